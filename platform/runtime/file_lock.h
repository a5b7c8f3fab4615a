#pragma once
// Locks on a whole file that processes of any user share: the lock of an open file description
// (F_OFD_SETLK), held for as long as the file stays open in it; unlike a process's lock it holds
// across pid namespaces and, where the file system shares locks, across machines. No lock is
// waited for without a bound: one another process holds for longer than kLockWaitLimit is told
// as a file in use (kReplaceInUse), before anything has been changed.
#include <chrono>
#include <string>

namespace rt {

inline constexpr std::chrono::seconds kLockWaitLimit{10};

// Takes a lock of `type` (F_RDLCK, F_WRLCK) on the whole file at once: 0, or the error number
// (EAGAIN or EACCES when another holds a lock in its way).
int TakeLock(int fd, short type);
// Whether TakeLock's error says another holds a lock in the way.
bool Busy(int lockError);

// Takes the lock, waiting for another holder at most kLockWaitLimit, the user interface painted
// meanwhile (rt::PaintPending): 0, kReplaceInUse, or the error number.
int WaitForLock(int fd, short type);

// The name of the user whose process holds a lock on `fd` in the way of one of `type`: known
// only for a process's own lock (F_SETLK), as the program of another kind takes; "" otherwise.
std::string LockHolderName(int fd, short type);
// The same for the file `path` names.
std::string LockHolderName(const std::string& path, short type);

// Tests wait less than a user does.
void SetLockWaitLimitForTesting(std::chrono::milliseconds limit);

} // namespace rt
