#pragma once
// Replacing a file on the disk, the one way every writer of the system does it: the new content
// goes into a temporary file of its own beside the file, is flushed to the disk, and takes the
// file's place in one rename, after which the folder is flushed. A failed or killed replacement
// leaves the earlier file whole; nothing is ever written through or waited on that the
// replacement did not make itself, and nothing removed but the temporaries of replacements of
// the same file that stopped before they could finish (each replacement removes those it finds)
// and, once it has gone through, the copies its user's stopped rewrites in place left (those
// carrying the mark of this program's copies).
//
// - A file whose owner, group or group access the new file could not keep (this user is named in
//   its access control list or is in its group, but does not own it) is rewritten in place
//   instead ("backup by copying" rather than by renaming), so that it stays its owner's with all
//   its permissions: its old content first goes into a copy beside it (made and flushed as a
//   temporary, then, whole, named "<name>.<process id>.<digits>.kept"), the file is then emptied,
//   written and flushed under a lock on it that a reader may wait for (F_RDLCK) and that waits for
//   readers holding it, each for rt::kLockWaitLimit at most, and the copy removed. A write that
//   fails puts the old content back. A replacement killed or cut off by a power failure meanwhile
//   cannot promise what the rename does: the file may be half written, and the copy stays with the
//   whole earlier content (StoppedSaveCopies finds it), marked as this program's copy, readable by
//   the file's owner (an entry of its access control list where its maker cannot give it away),
//   until a later save by its maker goes through. A file this user may not read cannot be copied
//   and is replaced by rename, its group getting no more than everyone else.
//
// - A symbolic link at the name is followed (the file it leads to is replaced, the link kept),
//   link by link, and only where the kernel's rule for protected links (fs.protected_symlinks)
//   lets this user follow it whatever the machine's setting: in a folder that everyone may write
//   and that keeps its entries to their owners (as /tmp), a link is followed only when it belongs
//   to this user or to the folder's owner; any other is refused with EACCES. So is a file there
//   that belongs to neither (the rule for protected regular files, fs.protected_regular), also to
//   the superuser. Both rules are rt::SharedFolderRule, the walk is rt::WalkPath.
// - The folder is opened once; every step works in that folder, so a folder swapped for
//   another while the file is written does not split the replacement.
// - The new file keeps the replaced one's permissions (without set-user-id, set-group-id and
//   sticky bits), owner and group, its access control list (none when it had none) and the user.*
//   attributes this user may read.
// - The temporary's name ends in ".saving" and holds the process id and random digits that no
//   one can foresee; a lock on it shows, to any process of any machine sharing the folder, that
//   its replacement is still running. Where getrandom is refused, the digits come from the
//   system's random device or the clock; a name found taken is drawn again.
// - The folder is flushed also when this user may write but not read it (with its file system).
//   Temporaries left in a folder this user may not list cannot be found; they go with the next
//   replacement by a user who may.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Refusals that the system has no error number for, numbered above the system's own numbers.
enum ReplaceRefusal : int {
    kReplaceNotAFile = 0x10000, // a pipe, device or socket stands at the name
    kReplaceReadOnly,           // the file is marked read-only, or this user may not write it
    kReplaceChanged,            // the file or a link on the way to it changed between two checks
    kReplaceInUse,              // another program held a lock on the file for longer than a user waits
};

// Writes the new content into `fd`, a new empty file open for writing; returns 0, or the error
// number of the write that failed. It may raise instead: the file then stays as it was and the
// exception goes on to the caller.
using ContentWriter = std::function<int(int fd)>;

// Puts what `write` writes in the place of the file `path` names (made when there is none).
// Returns 0, or the error number or refusal that stopped it: before anything is written, a name
// longer than a folder entry takes (ENAMETOOLONG), a link that may not be followed (EACCES),
// links that go round (ELOOP), a folder (EISDIR) or another non-regular file, a read-only file,
// a file rewritten in place that another program holds (kReplaceInUse).
int ReplaceFile(const std::string& path, const ContentWriter& write);
// The same with `content` as the new file.
int ReplaceFile(const std::string& path, std::string_view content);

// Removes the temporaries that replacements of `path` left when their process ended before they
// could finish: only those whose lock this process can take. A temporary it cannot open is left.
void RemoveStoppedReplacements(const std::string& path);

// A copy of the old content of a file that a rewrite in place left when it stopped.
struct StoppedSaveCopy {
    std::string path;  // full path
    bool readable;     // whether this user may read it
    std::string owner; // the name of the user it belongs to, when this user may not read it
};

// The copies of the old content that rewrites in place of `path` left when they stopped before
// they could finish: the file may be half written, each copy is whole. Only files this program
// marked as its copies (where the file system keeps such marks; one this user may not read is
// named whatever it is). In a folder that everyone may write and that keeps its entries to their
// owners, only copies whose owner may have written the file: the superuser, this user, the
// folder's or the file's owner, a member of its group where the group may write, a user its
// access control list lets write.
std::vector<StoppedSaveCopy> StoppedSaveCopies(const std::string& path);

} // namespace rt
