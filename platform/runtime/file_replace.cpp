#include "platform/runtime/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/access_list.h"
#include "platform/runtime/file_lock.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/path_walk.h"

namespace rt {

namespace {

constexpr std::size_t kMaxNameBytes = 255;
constexpr std::string_view kSuffix = ".saving";
// The old content of a file rewritten in place, kept until the new content is on the disk.
constexpr std::string_view kCopySuffix = ".kept";
// The mark this program sets on its copies, holding the name of the file they are a copy of: a
// file of the user's that is merely named like one is no copy.
constexpr const char* kCopyMark = "user.vantor.kept-copy";
// ".<process id>.<random digits>" at their longest, and the "~<hash>" of a shortened name.
constexpr std::size_t kNumberBytes = 22;
constexpr std::size_t kHashBytes = 11;
// Names found taken before giving up; random names meet a taken one only by a fault.
constexpr int kAttempts = 100;

// The part of a temporary's name that tells the file it is for: the file's name, or, when that
// leaves no room for the rest, its start (cut at a whole UTF-8 character) with a hash of the
// whole name, so that long names sharing their start keep stems of their own.
std::string StemFor(const std::string& name) {
    if (name.size() + kNumberBytes + kSuffix.size() <= kMaxNameBytes) return name;
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    std::string stem = name.substr(0, kMaxNameBytes - kNumberBytes - kSuffix.size() - kHashBytes);
    while (!stem.empty() && (static_cast<unsigned char>(stem.back()) & 0xC0) == 0x80) stem.pop_back();
    if (!stem.empty() && (static_cast<unsigned char>(stem.back()) & 0x80)) stem.pop_back();
    return stem + "~" + CStr(static_cast<long long>(hash));
}

// Random digits for a name. Where getrandom is refused (an old kernel, a sandbox), the system's
// random device, and without that the clock: a name someone foresaw is only taken, and the
// exclusive creation that follows draws again.
int Draw(std::uint32_t& digits) {
    ssize_t got;
    do got = ::getrandom(&digits, sizeof digits, 0);
    while (got < 0 && errno == EINTR);
    if (got == static_cast<ssize_t>(sizeof digits)) return 0;
    if (got >= 0 || (errno != ENOSYS && errno != EPERM)) return got < 0 ? errno : EIO;
    Descriptor device(::open("/dev/urandom", O_RDONLY | O_CLOEXEC));
    if (device && ::read(device.Get(), &digits, sizeof digits) == static_cast<ssize_t>(sizeof digits)) return 0;
    static std::atomic<std::uint32_t> drawn{0};
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    digits = static_cast<std::uint32_t>(now.tv_nsec) ^ static_cast<std::uint32_t>(now.tv_sec) * 2654435761u ^
             (drawn++ * 40503u);
    return 0;
}

// "<stem>.<process id>.<random digits><suffix>": no one can foresee it, so no name put in its
// way beforehand can stop a replacement.
int TemporaryName(const std::string& stem, std::string_view suffix, std::string& name) {
    std::uint32_t digits = 0;
    if (int error = Draw(digits)) return error;
    name = stem + "." + CStr(static_cast<long long>(::getpid())) + "." + CStr(static_cast<long long>(digits)) +
           std::string(suffix);
    return 0;
}

// Whether `name` is the name of a temporary (or, with kCopySuffix, a kept copy) for the file
// whose stem is `stem`.
bool IsTemporaryOf(std::string_view name, std::string_view stem, std::string_view suffix = kSuffix) {
    if (name.size() <= stem.size() + suffix.size() || !name.starts_with(stem) || !name.ends_with(suffix)) return false;
    name = name.substr(stem.size(), name.size() - stem.size() - suffix.size()); // ".<pid>.<digits>"
    auto digits = [&name](std::size_t most) {
        if (name.empty() || name.front() != '.') return false;
        std::size_t n = 1;
        while (n < name.size() && name[n] >= '0' && name[n] <= '9') ++n;
        const bool fits = n > 1 && n - 1 <= most;
        name.remove_prefix(n);
        return fits;
    };
    return digits(9) && digits(10) && name.empty();
}

// Whether `name` in `folder` is still the file `file` (and not something put in its place).
bool IsStillAt(int folder, const std::string& name, const struct stat& file) {
    struct stat now {};
    return ::fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == file.st_dev &&
           now.st_ino == file.st_ino;
}

// The value of the extended attribute `name` of `fd`; `present` false when it has none.
int ReadAttribute(int fd, const char* name, std::string& value, bool& present) {
    present = false;
    for (;;) {
        ssize_t size = ::fgetxattr(fd, name, nullptr, 0);
        if (size < 0) return errno == ENODATA || errno == EOPNOTSUPP ? 0 : errno;
        value.resize(static_cast<std::size_t>(size));
        size = ::fgetxattr(fd, name, value.data(), value.size());
        if (size >= 0) {
            value.resize(static_cast<std::size_t>(size));
            present = true;
            return 0;
        }
        if (errno != ERANGE) return errno == ENODATA || errno == EOPNOTSUPP ? 0 : errno; // grown meanwhile: again
    }
}

// Gives `to` every user.* attribute of `from` that this user may read: a file its owner may
// write but not read keeps attributes only they can see once they may read it again.
int CopyUserAttributes(int from, int to) {
    std::string names;
    for (;;) {
        ssize_t size = ::flistxattr(from, nullptr, 0);
        if (size < 0) return errno == EOPNOTSUPP ? 0 : errno;
        names.resize(static_cast<std::size_t>(size));
        size = ::flistxattr(from, names.data(), names.size());
        if (size >= 0) {
            names.resize(static_cast<std::size_t>(size));
            break;
        }
        if (errno != ERANGE) return errno;
    }
    for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
        const std::string name = names.c_str() + at;
        if (!name.starts_with("user.")) continue;
        std::string value;
        bool present = false;
        if (int error = ReadAttribute(from, name.c_str(), value, present)) {
            if (error == EACCES || error == EPERM) continue;
            return error;
        }
        if (present && ::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0) return errno;
    }
    return 0;
}

// The file being replaced, open for reading its content and attributes (for writing only when
// this user may not read it).
struct Replaced {
    Descriptor fd;
    struct stat info {};
    bool readable = false;
};

// Looks at what stands at `name`: nothing (`replaced` stays closed), or a regular file this user
// may write, opened. Refuses anything else.
int Inspect(int folder, const std::string& name, Replaced& replaced) {
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT ? 0 : errno;
    if (S_ISLNK(info.st_mode)) return kReplaceChanged;
    if (S_ISDIR(info.st_mode)) return EISDIR;
    if (!S_ISREG(info.st_mode)) return kReplaceNotAFile;
    if (int error = SharedFolderRule(folder, info.st_uid)) return error;
    // A file marked read-only for everyone is refused also to a user the system would let write it.
    if ((info.st_mode & 0222) == 0) return kReplaceReadOnly;
    if (::faccessat(folder, name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
        return errno == EACCES ? kReplaceReadOnly : errno;
    // Not blocking: should a pipe take the file's place meanwhile, it is refused, not waited on.
    constexpr int kLook = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    replaced.fd.Reset(::openat(folder, name.c_str(), O_RDONLY | kLook));
    replaced.readable = static_cast<bool>(replaced.fd);
    if (!replaced.fd && errno == EACCES) replaced.fd.Reset(::openat(folder, name.c_str(), O_WRONLY | kLook));
    if (!replaced.fd) return errno == ELOOP || errno == ENOENT ? kReplaceChanged : errno;
    if (::fstat(replaced.fd.Get(), &replaced.info) != 0) return errno;
    return S_ISREG(replaced.info.st_mode) ? 0 : kReplaceChanged;
}

// Gives the new file `fd` the owner, group, permissions, access control list and user.*
// attributes of the replaced file, as far as this user may set them. Not the set-user-id,
// set-group-id and sticky bits: a file written by this program runs nothing as anyone.
int GiveAccessOf(const Replaced& replaced, int fd) {
    const struct stat& document = replaced.info;
    // Another user's file becomes this user's; it stays in its group when this user is in it.
    const bool groupKept = ::fchown(fd, document.st_uid, document.st_gid) == 0 ||
                           ::fchown(fd, static_cast<uid_t>(-1), document.st_gid) == 0;
    if (int error = CopyUserAttributes(replaced.fd.Get(), fd)) return error;
    std::string list;
    bool hasList = false;
    if (int error = ReadAttribute(replaced.fd.Get(), kAccessList, list, hasList)) return error;
    // A new file takes the folder's default list: gone when the replaced file had none.
    if (!hasList && ::fremovexattr(fd, kAccessList) != 0 && errno != ENODATA && errno != EOPNOTSUPP) return errno;
    const mode_t mode = document.st_mode & 0777;
    if (::fchmod(fd, groupKept ? mode : NarrowGroup(mode)) != 0) return errno;
    if (hasList) {
        if (!groupKept) NarrowGroup(list);
        if (::fsetxattr(fd, kAccessList, list.data(), list.size(), 0) != 0) return errno;
    }
    return 0;
}

// This replacement's temporary file (or the copy of the old content of a file rewritten in
// place), locked while it is open; removed when it goes, unless it is kept.
class Temporary {
public:
    explicit Temporary(int folder) : folder_(folder) {}
    ~Temporary() { Remove(); }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    int Make(const std::string& stem, std::string_view suffix, mode_t mode) {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            if (int error = TemporaryName(stem, suffix, name_)) return error;
            fd_.Reset(::openat(folder_, name_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
            if (!fd_) {
                if (errno == EEXIST) continue;
                return errno;
            }
            if (::fstat(fd_.Get(), &made_) != 0) {
                const int error = errno;
                Remove();
                return error;
            }
            // A cleanup that met the file before the lock holds it, or has removed it: another name.
            // A file system without these locks leaves the file untested, so no cleanup removes it.
            if (!Busy(TakeLock(fd_.Get(), F_WRLCK)) && IsStillAt(folder_, name_, made_)) return 0;
            Remove();
        }
        return EEXIST;
    }

    // Gives the file, whole now, a name of `stem` ending in `suffix` that no file had, its lock held.
    int Rename(const std::string& stem, std::string_view suffix) {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            std::string name;
            if (int error = TemporaryName(stem, suffix, name)) return error;
            int error = ::renameat2(folder_, name_.c_str(), folder_, name.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
            // A file system that cannot rename without replacing: a second link, then the first goes.
            if (error == EINVAL || error == ENOSYS) {
                error = ::linkat(folder_, name_.c_str(), folder_, name.c_str(), 0) == 0 ? 0 : errno;
                if (error == 0) ::unlinkat(folder_, name_.c_str(), 0);
            }
            if (error == EEXIST) continue;
            if (error != 0) return error;
            name_ = std::move(name);
            return 0;
        }
        return EEXIST;
    }

    int Fd() const { return fd_.Get(); }
    const std::string& Name() const { return name_; }
    // The file stays under its name (or has taken the replaced file's name); its lock goes.
    void Keep() { fd_.Reset(-1); }
    void Remove() {
        if (!fd_) return;
        // Only this replacement's own file: whatever another program put at its name stays.
        if (IsStillAt(folder_, name_, made_)) ::unlinkat(folder_, name_.c_str(), 0);
        fd_.Reset(-1);
    }

private:
    int folder_;
    std::string name_;
    Descriptor fd_;
    struct stat made_ {};
};

// The folder of `place` opened for flushing and listing; else (a folder this user may write but
// not read) the handle it was found by.
Descriptor OpenFolder(Place& place) {
    Descriptor folder(::openat(place.folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder ? std::move(folder) : std::move(place.folder);
}

// Puts the folder's entries on the disk. A folder that cannot be opened for this is flushed with
// the whole file system of `file`, a file in it.
void FlushFolder(int folder, int file) {
    if (::fsync(folder) != 0 && errno == EBADF) ::syncfs(file);
}

std::size_t FileNameBytes(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path.size() : path.size() - slash - 1;
}

// What a temporary or kept copy found in a folder is.
enum class Left { kStopped, kRunning, kUntested };

// Calls `found` with the name of each regular file of `folder` whose name is that of a temporary
// (or a kept copy, by `suffix`) for the file of `stem`, the file opened for reading (-1 when this
// user may not read it), and whether its replacement stopped (no one holds its lock), still runs
// (or the file was replaced meanwhile), or cannot be tested. A folder this user may not read
// lists nothing.
template <class Found>
void EachLeftOf(int folder, const std::string& stem, std::string_view suffix, Found found) {
    DIR* dir = ::fdopendir(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir) return;
    const int at = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryOf(entry->d_name, stem, suffix)) continue;
        struct stat file {};
        if (::fstatat(at, entry->d_name, &file, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(file.st_mode)) continue;
        Descriptor fd(::openat(at, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        const int lock = fd ? TakeLock(fd.Get(), F_RDLCK) : EBADF;
        if (lock == 0 && IsStillAt(at, entry->d_name, file)) found(at, entry->d_name, fd.Get(), Left::kStopped);
        else if (lock == 0 || Busy(lock)) found(at, entry->d_name, fd.Get(), Left::kRunning);
        else found(at, entry->d_name, fd.Get(), Left::kUntested); // unreadable, or without these locks
    }
    ::closedir(dir);
}

// Removes the temporaries of `stem` left by replacements that stopped: only those whose lock
// this process can take. A running replacement holds its lock; one that cannot be tested stays.
void RemoveStopped(int folder, const std::string& stem) {
    EachLeftOf(folder, stem, kSuffix, [](int at, const char* name, int, Left left) {
        if (left == Left::kStopped) ::unlinkat(at, name, 0);
    });
}

// Whether `fd` carries the mark of this program's copies; `unknown` whether its file system keeps
// no marks, where the name alone tells.
bool HasCopyMark(int fd, bool& unknown) {
    const bool marked = ::fgetxattr(fd, kCopyMark, nullptr, 0) >= 0;
    unknown = !marked && errno == EOPNOTSUPP;
    return marked;
}

// After a save that went through: removes the copies of `stem` that rewrites in place by this
// user left when they stopped, whose content the saved document has replaced. Only marked ones:
// a file merely named like a copy is the user's.
void RemoveStoppedCopies(int folder, const std::string& stem) {
    EachLeftOf(folder, stem, kCopySuffix, [](int at, const char* name, int fd, Left left) {
        struct stat copy {};
        bool unknown = false;
        if (left == Left::kStopped && ::fstat(fd, &copy) == 0 && copy.st_uid == ::geteuid() && HasCopyMark(fd, unknown))
            ::unlinkat(at, name, 0);
    });
}

// A copy that its maker could not give to the document's owner stays the maker's: an entry of its
// access control list lets the owner read it. Where the file system keeps no lists, the copy has
// the document's mode and, where its maker is in the document's group, its group (GiveAccessOf).
int LetOwnerRead(const Replaced& replaced, int copy) {
    struct stat made {};
    if (::fstat(copy, &made) != 0) return errno;
    if (made.st_uid == replaced.info.st_uid) return 0;
    std::string list;
    bool hasList = false;
    if (int error = ReadAttribute(copy, kAccessList, list, hasList)) return error;
    list = ListWithReader(hasList ? list : std::string(), made.st_mode, replaced.info.st_uid);
    if (::fsetxattr(copy, kAccessList, list.data(), list.size(), 0) != 0 && errno != EOPNOTSUPP) return errno;
    return 0;
}

// Marks `copy` as this program's copy of the file `name`. A file system that keeps no marks is
// no failure; any other refusal stops the save before it changes anything.
int MarkAsCopy(int copy, const std::string& name) {
    return ::fsetxattr(copy, kCopyMark, name.data(), name.size(), 0) == 0 || errno == EOPNOTSUPP ? 0 : errno;
}

int CopyContent(int from, int to) {
    if (::lseek(from, 0, SEEK_SET) < 0 || ::lseek(to, 0, SEEK_SET) < 0) return errno;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) return 0;
        for (ssize_t done = 0; done < got;) {
            const ssize_t n = ::write(to, buffer + done, static_cast<std::size_t>(got - done));
            if (n < 0 && errno != EINTR) return errno;
            if (n > 0) done += n;
        }
    }
}

// Puts the kept old content back into the file rewritten in place; false when it could not.
bool PutBack(int copy, int file) {
    return ::ftruncate(file, 0) == 0 && CopyContent(copy, file) == 0 && ::fsync(file) == 0;
}

// Rewrites the replaced file itself ("backup by copying"), so that its owner, group, permissions,
// access control list and attributes stay as they are: its old content first goes into a copy
// beside it, flushed, which goes when the new content is on the disk. A failed write puts the old
// content back; a replacement stopped meanwhile leaves the copy (see StoppedSaveCopies).
int ReplaceInPlace(int folder, const std::string& name, const std::string& stem, const Replaced& replaced,
                   const ContentWriter& write) {
    // Made as a temporary and named as a copy only when whole: a replacement stopped while it
    // copies leaves a temporary, which goes as any other, never a part copy Open would name.
    Temporary copy(folder);
    if (int error = copy.Make(stem, kSuffix, 0600)) return error;
    Descriptor file(::openat(folder, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file) return errno == ELOOP || errno == ENOENT ? kReplaceChanged : errno;
    struct stat now {};
    if (::fstat(file.Get(), &now) != 0) return errno;
    if (now.st_dev != replaced.info.st_dev || now.st_ino != replaced.info.st_ino) return kReplaceChanged;
    // One rewrite at a time, from the copy on: another saver's waits until this one is done, so
    // that no copy holds the half of another rewrite; nor while an Open reads the file. A lock
    // held longer than a user waits leaves the file as it was.
    if (int error = WaitForLock(file.Get(), F_WRLCK)) return error;
    if (int error = GiveAccessOf(replaced, copy.Fd())) return error;
    if (int error = LetOwnerRead(replaced, copy.Fd())) return error;
    if (int error = MarkAsCopy(copy.Fd(), name)) return error;
    if (int error = CopyContent(replaced.fd.Get(), copy.Fd())) return error;
    if (::fsync(copy.Fd()) != 0) return errno;
    if (int error = copy.Rename(stem, kCopySuffix)) return error;
    FlushFolder(folder, copy.Fd());
    if (::ftruncate(file.Get(), 0) != 0) return errno;
    int error = 0;
    try {
        error = write(file.Get());
        if (error == 0 && ::fsync(file.Get()) != 0) error = errno;
    } catch (...) {
        if (!PutBack(copy.Fd(), file.Get())) copy.Keep();
        throw;
    }
    if (error != 0) {
        if (!PutBack(copy.Fd(), file.Get())) copy.Keep();
        return error;
    }
    copy.Remove();
    FlushFolder(folder, file.Get());
    return 0;
}

} // namespace

int ReplaceFile(const std::string& path, const ContentWriter& write) {
    if (FileNameBytes(path) > kMaxNameBytes) return ENAMETOOLONG;
    Place place;
    if (int error = WalkPath(path, place)) return error;
    const Descriptor folder = OpenFolder(place);
    Replaced replaced;
    if (int error = Inspect(folder.Get(), place.name, replaced)) return error;
    const std::string stem = StemFor(place.name);
    // Readable by this user alone until it has the replaced file's permissions.
    Temporary temporary(folder.Get());
    if (int error = temporary.Make(stem, kSuffix, replaced.fd ? 0600 : 0666)) return error;
    if (replaced.fd) {
        // A new file that could not keep the owner and group (or a group's access control list)
        // would take the file from them: such a file is rewritten in place. One this user may not
        // read cannot be copied first; it is replaced, its group getting no more than others.
        const bool keepsOwner = ::fchown(temporary.Fd(), replaced.info.st_uid, replaced.info.st_gid) == 0;
        if (!keepsOwner && replaced.readable) {
            temporary.Remove();
            const int error = ReplaceInPlace(folder.Get(), place.name, stem, replaced, write);
            if (error == 0) {
                RemoveStopped(folder.Get(), stem);
                RemoveStoppedCopies(folder.Get(), stem);
            }
            return error;
        }
        if (int error = GiveAccessOf(replaced, temporary.Fd())) return error;
    }
    if (int error = write(temporary.Fd())) return error;
    // On the disk before it replaces the file, so that a power cut leaves one or the other.
    if (::fsync(temporary.Fd()) != 0) return errno;
    if (::renameat(folder.Get(), temporary.Name().c_str(), folder.Get(), place.name.c_str()) != 0) return errno;
    // The file is in place already: a folder that cannot be flushed is no failed replacement.
    FlushFolder(folder.Get(), temporary.Fd());
    temporary.Keep();
    RemoveStopped(folder.Get(), stem);
    RemoveStoppedCopies(folder.Get(), stem);
    return 0;
}

void RemoveStoppedReplacements(const std::string& path) {
    Place place;
    if (WalkPath(path, place) != 0) return;
    RemoveStopped(place.folder.Get(), StemFor(place.name));
}

std::vector<StoppedSaveCopy> StoppedSaveCopies(const std::string& path) {
    std::vector<StoppedSaveCopy> copies;
    Place place;
    if (WalkPath(path, place) != 0) return copies;
    // The folder's path as the kernel knows it, for naming the copy to the user.
    std::string folder(4096, '\0');
    const std::string self = "/proc/self/fd/" + CStr(static_cast<long long>(place.folder.Get()));
    const ssize_t n = ::readlink(self.c_str(), folder.data(), folder.size());
    folder.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    if (!folder.empty() && folder.back() != '/') folder += '/';
    // In a folder that everyone may write and that keeps its entries to their owners, a copy is
    // named only when its owner may have written the document: anyone else may put a file there,
    // but not take the document's place, and no copy of theirs is offered in its stead.
    struct stat holder {
    }, document{};
    const bool shared =
        ::fstat(place.folder.Get(), &holder) == 0 && (holder.st_mode & S_ISVTX) && (holder.st_mode & S_IWOTH);
    const bool hasDocument = ::fstatat(place.folder.Get(), place.name.c_str(), &document, AT_SYMLINK_NOFOLLOW) == 0;
    std::string list;
    bool hasList = false;
    if (shared && hasDocument) {
        Descriptor fd(::openat(place.folder.Get(), place.name.c_str(),
                               O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (fd) ReadAttribute(fd.Get(), kAccessList, list, hasList);
    }
    auto mayHaveWritten = [&](const struct stat& copy) {
        if (!shared || copy.st_uid == 0 || copy.st_uid == ::geteuid() || copy.st_uid == holder.st_uid) return true;
        if (!hasDocument) return false;
        return copy.st_uid == document.st_uid || (document.st_mode & S_IWOTH) ||
               (copy.st_gid == document.st_gid && (document.st_mode & S_IWGRP)) ||
               (hasList && ListLetsWrite(list, copy.st_uid));
    };
    EachLeftOf(place.folder.Get(), StemFor(place.name), kCopySuffix, [&](int at, const char* name, int fd, Left left) {
        struct stat copy {};
        if (::fstatat(at, name, &copy, AT_SYMLINK_NOFOLLOW) != 0 || !mayHaveWritten(copy)) return;
        // A copy that cannot be tested is named too: it may hold the only whole content. One that
        // cannot be read cannot show its mark: it is named with its owner.
        bool unknown = false;
        if (left == Left::kRunning || (fd >= 0 && !HasCopyMark(fd, unknown) && !unknown)) return;
        StoppedSaveCopy found{folder + name, fd >= 0, {}};
        if (!found.readable) {
            const passwd* owner = ::getpwuid(copy.st_uid);
            found.owner = owner ? owner->pw_name : "uid " + CStr(static_cast<long long>(copy.st_uid));
        }
        copies.push_back(std::move(found));
    });
    return copies;
}

int ReplaceFile(const std::string& path, std::string_view content) {
    return ReplaceFile(path, [content](int fd) {
        for (std::size_t done = 0; done < content.size();) {
            const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
            if (n < 0 && errno != EINTR) return errno;
            if (n > 0) done += static_cast<std::size_t>(n);
        }
        return 0;
    });
}

} // namespace rt
