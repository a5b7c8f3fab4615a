#pragma once
// Whether what decides the code this user's program runs is this user's own. The desktop folder
// holds the registry, whose values name the libraries the program loads: a desktop folder or
// registry file that another user owns or may write is not used (as ssh refuses a key others
// may write), nor a library that anyone but this user or root may write. A folder this user
// cannot write is told in the same words.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace desk {

enum class OwnershipFault {
    kNoHome,         // no HOME, and the password database knows no home for this user
    kCannotMake,     // the folder is missing and cannot be made (`error`, at `where`)
    kNotAFolder,     // a file stands where the folder should be
    kNotAFile,       // a folder, link loop or device stands where the file should be
    kNotWritable,    // this user may not write it (`error`)
    kOtherOwner,     // it belongs to the user `owner`
    kOthersMayWrite, // everyone may write it
    kGroupMayWrite,  // its group `group`, which has other members, may write it
};

struct OwnershipProblem {
    OwnershipFault fault = OwnershipFault::kNoHome;
    std::filesystem::path path;  // the folder or file refused
    std::filesystem::path where; // kCannotMake: the first name on the way that stopped it
    int error = 0;               // kCannotMake, kNotWritable: the system's error number
    uid_t owner = 0;
    gid_t group = 0;
};

// Whether anyone but this user may change the existing file or folder `path` (links followed):
// it belongs to another user (root is trusted when `rootTrusted`), everyone may write it, or its
// group may and has a member besides this user (in the group's list or as a primary group in
// the password database; a group of this user alone, as umask 002 leaves, is allowed).
std::optional<OwnershipProblem> OthersMayChange(const std::filesystem::path& path, bool rootTrusted);
// The same for the open file or folder `fd`, named `path` in a problem. A folder that keeps its
// entries to their owners (sticky) may be written by others: they cannot take its names from
// this user or root.
std::optional<OwnershipProblem> OthersMayChange(int fd, const std::filesystem::path& path, bool rootTrusted);

// What a problem found by OthersMayChange is, in words (Japanese, UTF-8, no closing stop).
std::string OwnershipReason(const OwnershipProblem& problem);

// Why the desktop folder `root` and the registry file in it may not be used: the folder cannot
// be made (it is made, for this user only, when `make` and missing), is no folder, is not this
// user's own or cannot be written; the registry file is no file or not this user's own. Nothing
// when both may be used (a missing folder, when not `make`, holds nothing to refuse).
std::optional<OwnershipProblem> CheckDesktopFolder(const std::filesystem::path& root, bool make);

// The one message telling the user why a desktop folder or registry file is not used, naming it
// and what to do, in Japanese (UTF-8).
std::string DesktopProblemText(const OwnershipProblem& problem);

// The problem of the desktop in use, found when its folder was chosen; the program then keeps
// its registry in memory only and maps no drive C:.
std::optional<OwnershipProblem> DesktopProblem();

} // namespace desk
