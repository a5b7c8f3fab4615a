#pragma once
// A file mapped read-only into memory. Reading a workbook this way puts no copy of the file
// in freshly allocated memory, whose first touch is what costs most when opening one. A save
// that rewrites the file in place (rt::ReplaceFile) is waited for, and waits while it is mapped,
// each for rt::kLockWaitLimit at most.
#include <cstdint>
#include <span>
#include <string>

namespace xl::detail {

class MappedFile {
public:
    // Raises 1004 naming the file when it is no regular file, is larger than `maxSize` bytes
    // (told before anything is read), is held by another program's save longer than a user waits,
    // or cannot be opened or mapped.
    MappedFile(const std::string& path, std::size_t maxSize);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::uint8_t> Bytes() const { return {data_, size_}; }

private:
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    int fd_ = -1; // open for the lock that holds off a rewrite in place
};

} // namespace xl::detail
