#include "platform/runtime/file_lock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/runtime/doevents.h"
#include "platform/runtime/file_replace.h"
#include "platform/runtime/number_text.h"

namespace rt {

namespace {

std::chrono::milliseconds waitLimit = kLockWaitLimit;

// How often a held lock is tried again: seldom enough to cost nothing, often enough that the
// file is taken soon after it is let go.
constexpr std::chrono::milliseconds kRetry{50};

} // namespace

int TakeLock(int fd, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0 ? 0 : errno;
}

bool Busy(int lockError) { return lockError == EAGAIN || lockError == EACCES; }

int WaitForLock(int fd, short type) {
    const auto deadline = std::chrono::steady_clock::now() + waitLimit;
    for (;;) {
        const int error = TakeLock(fd, type);
        if (error == EINTR) continue;
        if (!Busy(error)) return error;
        if (std::chrono::steady_clock::now() >= deadline) return kReplaceInUse;
        PaintPending();
        std::this_thread::sleep_for(kRetry);
    }
}

std::string LockHolderName(int fd, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    // An open file description's lock has no process (l_pid -1); a process's lock names it.
    if (::fcntl(fd, F_OFD_GETLK, &lock) != 0 || lock.l_type == F_UNLCK || lock.l_pid <= 0) return {};
    struct stat process {};
    const std::string proc = "/proc/" + CStr(static_cast<long long>(lock.l_pid));
    if (::stat(proc.c_str(), &process) != 0) return {};
    if (const passwd* user = ::getpwuid(process.st_uid)) return user->pw_name;
    return "uid " + CStr(static_cast<long long>(process.st_uid));
}

std::string LockHolderName(const std::string& path, short type) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string name = LockHolderName(fd, type);
    ::close(fd);
    return name;
}

void SetLockWaitLimitForTesting(std::chrono::milliseconds limit) { waitLimit = limit; }

} // namespace rt
