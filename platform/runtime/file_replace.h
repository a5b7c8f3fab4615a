#pragma once
// Replacing a file on the disk, the one way every writer of the system does it: the new content
// goes into a temporary file of its own beside the file, is flushed to the disk, and takes the
// file's place in one rename, after which the folder is flushed. A failed or killed replacement
// leaves the earlier file whole; nothing is ever written through, waited on or removed that the
// replacement did not make itself.
//
// - A symbolic link at the name is followed (the file it leads to is replaced, the link kept),
//   link by link, and only where the kernel's rule for protected links lets this user follow it
//   whatever the machine's setting: in a folder that everyone may write and that keeps its
//   entries to their owners (as /tmp), a link is followed only when it belongs to this user or
//   to the folder's owner; any other is refused with EACCES.
// - The folder is opened once; every step works in that folder, so a folder swapped for
//   another while the file is written does not split the replacement.
// - The new file keeps the replaced one's permissions, owner and group as far as this user may
//   set them, its access control list (none when it had none) and its user.* attributes. When
//   the group cannot be kept, the new file's group gets no more access than everyone else had.
// - The temporary's name ends in ".saving" and holds the process id and random digits that no
//   one can foresee; a lock on it shows, to any process of any machine sharing the folder, that
//   its replacement is still running.
#include <functional>
#include <string>
#include <string_view>

namespace rt {

// Refusals that the system has no error number for, numbered above the system's own numbers.
enum ReplaceRefusal : int {
    kReplaceNotAFile = 0x10000, // a pipe, device or socket stands at the name
    kReplaceReadOnly,           // the file is marked read-only, or this user may not write it
    kReplaceChanged,            // the file or a link on the way to it changed between two checks
};

// Writes the new content into `fd`, a new empty file open for writing; returns 0, or the error
// number of the write that failed. It may raise instead: the file then stays as it was and the
// exception goes on to the caller.
using ContentWriter = std::function<int(int fd)>;

// Puts what `write` writes in the place of the file `path` names (made when there is none).
// Returns 0, or the error number or refusal that stopped it: before anything is written, a name
// longer than a folder entry takes (ENAMETOOLONG), a link that may not be followed (EACCES),
// links that go round (ELOOP), a folder (EISDIR) or another non-regular file, a read-only file.
int ReplaceFile(const std::string& path, const ContentWriter& write);
// The same with `content` as the new file.
int ReplaceFile(const std::string& path, std::string_view content);

// Removes the temporaries that replacements of `path` left when their process ended before they
// could finish: only those whose lock this process can take. A temporary it cannot open is left.
void RemoveStoppedReplacements(const std::string& path);

} // namespace rt
