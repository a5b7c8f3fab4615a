#pragma once
// Walking a path to the folder that holds its last name, element by element as the kernel does,
// but from one open folder to the next: what was looked at is what is then used, so a folder
// swapped for another meanwhile cannot split the work done in it. Links are followed under the
// kernel's rule for protected links whatever the machine's setting (fs.protected_symlinks).
#include <sys/stat.h>

#include <functional>
#include <string>
#include <utility>

namespace rt {

// An open descriptor, closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        Reset(std::exchange(other.fd_, -1));
        return *this;
    }
    ~Descriptor() { Reset(-1); }
    int Get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void Reset(int fd);

private:
    int fd_ = -1;
};

// Where a path leads: the folder holding the file (an O_PATH handle), and the file's name in it.
struct Place {
    Descriptor folder;
    std::string name;
};

// The kernel's rules for protected links and protected regular files (fs.protected_symlinks,
// fs.protected_regular), applied whatever this machine's settings and also to the superuser: in
// a folder that everyone may write and that keeps its entries to their owners (as /tmp), a link
// is followed, and a file written, only when it belongs to this user or to the folder's owner.
// `folder` holds the link or file, `owner` owns it. 0, or EACCES.
int SharedFolderRule(int folder, uid_t owner);

// Looks at each folder the walk enters (its handle); 0, or the error number that stops the walk.
using FolderCheck = std::function<int(int folder)>;

// Walks `path`, following each link only where SharedFolderRule lets it, and with `check` (when
// given) on every folder it enters. The last element is a name in the folder reached, which need
// not exist; a link there is followed unless `followLast` is false. An element that changes while it is looked at (a folder swapped for a link) is
// looked at again. 0, or the error number: ENOENT, ELOOP, EISDIR (the path names a folder),
// EACCES, kReplaceChanged (an element kept changing), or what `check` returned.
int WalkPath(const std::string& path, Place& place, const FolderCheck& check = {}, bool followLast = true);

} // namespace rt
