#pragma once
// Access control lists as the kernel keeps them in the attribute "system.posix_acl_access": a
// 4-byte version, then entries of a 2-byte tag, 2-byte permissions and a 4-byte id, little-endian,
// in the order of their tags and, within a tag, of their ids.
#include <sys/types.h>

#include <string>

namespace rt {

inline constexpr const char* kAccessList = "system.posix_acl_access";

// The permissions of the group that everyone else has at most.
mode_t NarrowGroup(mode_t mode);
// The same in a list: the owning group's entry gets no more than the entry for everyone else.
void NarrowGroup(std::string& list);

// Whether the list lets the user `uid` write (its entry for that user, within the mask).
bool ListLetsWrite(const std::string& list, uid_t uid);

// `list` (or, when empty, the list that says what `mode` says) with an entry that lets the user
// `uid` read, the mask widened to let it; every other entry keeps what it lets.
std::string ListWithReader(const std::string& list, mode_t mode, uid_t uid);

} // namespace rt
