#include "platform/workbook/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/runtime/file_lock.h"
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
    // A save that rewrites the file in place holds a lock on it until the new content is whole:
    // the file is read after it, never half written nor cut off under the mapping (which would
    // end this process). The lock holds the rewrite off as long as the file is mapped. One held
    // longer than a user waits is told, with its holder where known.
    if (const int error = rt::WaitForLock(fd, F_RDLCK)) {
        const std::string holder = error == rt::kReplaceInUse ? rt::LockHolderName(fd, F_RDLCK) : std::string();
        ::close(fd);
        throw FileFault(FileAction::kRead, path, error, InUseBy(holder));
    }
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        RefuseOpen(path, error);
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
        if (data == MAP_FAILED) {
            ::close(fd);
            RefuseOpen(path, error);
        }
        data_ = static_cast<const std::uint8_t*>(data);
    }
    fd_ = fd;
}

MappedFile::~MappedFile() {
    if (data_) ::munmap(const_cast<std::uint8_t*>(data_), size_);
    ::close(fd_);
}

} // namespace xl::detail
