#include "platform/workbook/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/runtime/file_replace.h"
#include "platform/runtime/number_text.h"
#include "platform/workbook/file_fault.h"

namespace xl::detail {

namespace {

[[noreturn]] void RefuseOpen(const std::string& path, int error) { throw FileFault(FileAction::kRead, path, error); }

} // namespace

MappedFile::MappedFile(const std::string& path, std::size_t maxSize) {
    // Not blocking, so that a pipe chosen by mistake is refused rather than waited on.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) RefuseOpen(path, errno);
    struct stat info {};
    int statError = ::fstat(fd, &info) != 0 ? errno : 0;
    if (statError != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        if (statError != 0) RefuseOpen(path, statError);
        RefuseOpen(path, S_ISDIR(info.st_mode) ? EISDIR : rt::kReplaceNotAFile);
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxSize) {
        ::close(fd);
        throw FileFault(FileAction::kRead, path, kTooLarge,
                        "ファイルが大きすぎます (" + rt::CStr(static_cast<long long>(maxSize >> 20)) + " MB まで)");
    }
    size_ = static_cast<std::size_t>(info.st_size);
    if (size_ > 0) {
        void* data = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        int error = errno;
        ::close(fd);
        if (data == MAP_FAILED) RefuseOpen(path, error);
        data_ = static_cast<const std::uint8_t*>(data);
    } else {
        ::close(fd);
    }
}

MappedFile::~MappedFile() {
    if (data_) ::munmap(const_cast<std::uint8_t*>(data_), size_);
}

} // namespace xl::detail
