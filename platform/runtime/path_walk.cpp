/*
 * Resolves a path one element at a time, keeping a queue of the elements still to walk and an
 * O_PATH handle on the folder reached so far. Each element is looked at without following links. A
 * link's target is put in front of the queue. A folder is opened from the current handle and, once
 * `check` allows it, becomes the current one. The last element comes back as a name in its folder.
 * An element that changes between the look and the open goes back on the queue, within the same
 * bound as links.
 */
#include "platform/runtime/path_walk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <string_view>

#include "platform/runtime/file_replace.h"

namespace rt {

namespace {

// Bounds the links followed and, counted apart, the elements looked at again because they changed.
constexpr int kMaxLinks = 40; // as many as the kernel follows in one path

// Reads the target of `name` in `folder` into `to`. readlinkat truncates without saying so, so a
// result that fills the buffer may be cut short; the buffer doubles until the text leaves a byte
// to spare. An empty target gives ENOENT.
int ReadLink(int folder, const std::string& name, std::string& to) {
    to.resize(256);
    for (;;) {
        ssize_t n = ::readlinkat(folder, name.c_str(), to.data(), to.size());
        // No longer a link: something took its place since it was looked at.
        if (n < 0) return errno == EINVAL ? kReplaceChanged : errno;
        if (static_cast<std::size_t>(n) < to.size()) {
            to.resize(static_cast<std::size_t>(n));
            return to.empty() ? ENOENT : 0;
        }
        to.resize(to.size() * 2);
    }
}

// Puts the elements of `path` before those still to walk; a path ending in "/" names a folder,
// so it ends in ".".
void PutFirst(std::string_view path, std::deque<std::string>& left) {
    std::deque<std::string> parts;
    // `start` runs up to path.size() itself so that a last element with no slash after it is
    // taken; empty pieces are skipped, so "a//b/" gives a, b and ".".
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    if (path.ends_with('/')) parts.emplace_back(".");
    left.insert(left.begin(), parts.begin(), parts.end());
}

} // namespace

void Descriptor::Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}

int SharedFolderRule(int folder, uid_t owner) {
    struct stat holder {};
    if (::fstat(folder, &holder) != 0) return errno;
    const bool shared = (holder.st_mode & S_ISVTX) && (holder.st_mode & S_IWOTH);
    return !shared || owner == ::geteuid() || owner == holder.st_uid ? 0 : EACCES;
}

int WalkPath(const std::string& path, Place& place, const FolderCheck& check, bool followLast) {
    if (path.empty()) return ENOENT;
    Descriptor folder;
    // Makes `next` the folder the walk is in, once `check` lets it.
    auto enter = [&](Descriptor next) {
        if (!next) return errno;
        if (check)
            if (int error = check(next.Get())) return error;
        folder = std::move(next);
        return 0;
    };
    // An absolute path starts at the root and any other at the current folder; an absolute link
    // target starts the walk again at the root.
    auto start = [](bool root) { return Descriptor(::open(root ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC)); };
    if (int error = enter(start(path.starts_with('/')))) return error;
    std::deque<std::string> left;
    PutFirst(path, left);
    int links = 0, changes = 0;
    // Puts a changed element back at the front; false once the whole walk has made more than
    // kMaxLinks such retries.
    auto again = [&](std::string& name) {
        left.push_front(std::move(name));
        return ++changes <= kMaxLinks;
    };
    while (!left.empty()) {
        std::string name = std::move(left.front());
        left.pop_front();
        const bool last = left.empty();
        // A "." or ".." as the last element names a folder rather than a name in one. ".." is
        // opened from the handle, so it leads to the parent of the folder actually reached, which
        // after a link is the parent of the target's folder.
        if (name == "." || name == "..") {
            if (last) return EISDIR;
            if (name == "..")
                if (int error = enter(Descriptor(::openat(folder.Get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC))))
                    return error;
            continue;
        }
        struct stat info {};
        // A missing last element is allowed: `info` stays zeroed, so the element is returned as a
        // name that does not yet exist.
        if (::fstatat(folder.Get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (!last || errno != ENOENT) return errno;
        } else if (S_ISLNK(info.st_mode) && (!last || followLast)) {
            // The rule is checked on the link's folder and the link's owner before its target is
            // read.
            if (int error = SharedFolderRule(folder.Get(), info.st_uid)) return error;
            std::string to;
            if (int error = ReadLink(folder.Get(), name, to)) {
                // kReplaceChanged here means readlinkat found the entry no longer a link.
                if (error == kReplaceChanged && again(name)) continue;
                return error;
            }
            if (++links > kMaxLinks) return ELOOP;
            if (to.starts_with('/'))
                if (int error = enter(start(true))) return error;
            PutFirst(to, left);
            continue;
        }
        if (last) {
            place = {std::move(folder), std::move(name)};
            return 0;
        }
        Descriptor next(::openat(folder.Get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next) {
            const int error = errno;
            // fstatat saw a folder, but the open without following failed as it does on a
            // non-folder or a link, so the entry was replaced in between and is looked at again.
            if (S_ISDIR(info.st_mode) && (error == ENOTDIR || error == ELOOP)) {
                if (again(name)) continue;
                return kReplaceChanged;
            }
            return error;
        }
        if (int error = enter(std::move(next))) return error;
    }
    return EISDIR; // a path of "/" alone
}

} // namespace rt
