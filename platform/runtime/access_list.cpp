/*
 * Reads and rewrites access lists in their stored byte layout. EntriesOf splits a list into
 * host-order entries after the header, and ListOf writes them back behind a fixed header; the
 * public functions edit the entry vector between the two. NarrowGroup caps the group's rights by
 * those of everyone else. ListLetsWrite checks a user's named entry against the mask, and
 * ListWithReader adds reading for one user without widening any other entry.
 */
#include "platform/runtime/access_list.h"

#include <endian.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace rt {

namespace {

constexpr std::uint16_t kOwner = 0x01, kNamedUser = 0x02, kOwningGroup = 0x04, kMask = 0x10, kOthers = 0x20;
constexpr std::uint16_t kRead = 4, kWrite = 2;
constexpr std::uint32_t kNoId = 0xFFFFFFFF;
constexpr std::size_t kHeader = 4, kEntry = 8;

struct Entry {
    std::uint16_t tag;
    std::uint16_t perms;
    std::uint32_t id;
};

std::vector<Entry> EntriesOf(const std::string& list) {
    std::vector<Entry> entries;
    // Bytes after the last whole 8-byte entry are dropped, and a list no longer than the header
    // gives no entries.
    for (std::size_t at = kHeader; at + kEntry <= list.size(); at += kEntry) {
        Entry e{};
        std::memcpy(&e.tag, list.data() + at, sizeof e.tag);
        std::memcpy(&e.perms, list.data() + at + 2, sizeof e.perms);
        std::memcpy(&e.id, list.data() + at + 4, sizeof e.id);
        entries.push_back({le16toh(e.tag), le16toh(e.perms), le32toh(e.id)});
    }
    return entries;
}

std::string ListOf(const std::vector<Entry>& entries) {
    std::string list("\x02\0\0\0", kHeader);
    for (const Entry& e : entries) {
        const Entry stored{htole16(e.tag), htole16(e.perms), htole32(e.id)};
        char bytes[kEntry];
        std::memcpy(bytes, &stored.tag, 2);
        std::memcpy(bytes + 2, &stored.perms, 2);
        std::memcpy(bytes + 4, &stored.id, 4);
        list.append(bytes, kEntry);
    }
    return list;
}

} // namespace

// Group bits are ANDed with the others bits moved into the group position: 0775 gives 0755, and
// 0757 stays 0757.
mode_t NarrowGroup(mode_t mode) { return (mode & ~S_IRWXG) | (mode & S_IRWXG & ((mode & S_IRWXO) << 3)); }

void NarrowGroup(std::string& list) {
    std::vector<Entry> entries = EntriesOf(list);
    // With no entry for everyone else this stays 0, and the owning group loses every permission.
    std::uint16_t others = 0;
    for (const Entry& e : entries)
        if (e.tag == kOthers) others = e.perms;
    for (Entry& e : entries)
        if (e.tag == kOwningGroup) e.perms &= others;
    list = ListOf(entries);
}

bool ListLetsWrite(const std::string& list, uid_t uid) {
    bool named = false, masked = false;
    for (const Entry& e : EntriesOf(list)) {
        // Only a named entry for this user counts, not the owner's or a group's. The last matching
        // entry and the last mask decide, and with no mask the named entry alone decides.
        if (e.tag == kNamedUser && e.id == uid) named = e.perms & kWrite;
        if (e.tag == kMask) masked = !(e.perms & kWrite);
    }
    return named && !masked;
}

std::string ListWithReader(const std::string& list, mode_t mode, uid_t uid) {
    std::vector<Entry> entries = EntriesOf(list);
    // An empty list is rebuilt from the mode, so 0640 gives owner 6, owning group 4 and others 0.
    if (entries.empty())
        entries = {{kOwner, static_cast<std::uint16_t>((mode >> 6) & 7), kNoId},
                   {kOwningGroup, static_cast<std::uint16_t>((mode >> 3) & 7), kNoId},
                   {kOthers, static_cast<std::uint16_t>(mode & 7), kNoId}};
    auto named = std::find_if(entries.begin(), entries.end(),
                              [uid](const Entry& e) { return e.tag == kNamedUser && e.id == uid; });
    if (named != entries.end()) named->perms |= kRead;
    else entries.push_back({kNamedUser, kRead, static_cast<std::uint32_t>(uid)});
    // A list with a named entry has a mask; a new one lets what the owning group may, and reading.
    auto mask = std::find_if(entries.begin(), entries.end(), [](const Entry& e) { return e.tag == kMask; });
    if (mask != entries.end()) {
        // The entries the mask bounds keep what they let under the old mask.
        const std::uint16_t old = mask->perms;
        // The owning group and other named users are cut to the old mask, so widening the mask
        // lets them no more than before. The uid's own entry is skipped so that its new read
        // stays.
        for (Entry& e : entries)
            if (e.tag != kOwner && e.tag != kOthers && e.tag != kMask && !(e.tag == kNamedUser && e.id == uid))
                e.perms &= old;
        mask->perms |= kRead;
    } else {
        std::uint16_t group = 0;
        for (const Entry& e : entries)
            if (e.tag == kOwningGroup) group = e.perms;
        // Example: with 0640 and a new reader the mask is 4 | 4 = 4, so the group keeps its read
        // and the new entry can read.
        entries.push_back({kMask, static_cast<std::uint16_t>(group | kRead), kNoId});
    }
    // Sorting by tag, then by id, gives owner, named users, owning group, mask, others.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.tag != b.tag ? a.tag < b.tag : a.id < b.id; });
    return ListOf(entries);
}

} // namespace rt
