/*
 * Implements the desktop's file calls over Linux file descriptors and std::filesystem, resolving
 * virtual paths to native ones through the path helpers. Open files and directory searches live in
 * one process-wide FileTable, keyed by handle values from NewHandleValue and guarded by its mutex.
 * CreateFile checks sharing against every open entry for the same native path. DeleteFile,
 * MoveFile and CopyFile consult the same table, so a file held without the right sharing blocks
 * them. Each open file records the process that opened it, so CloseFilesOfProcess can close one
 * process's files.
 */
#include "platform/desktop/files.h"

#include "platform/desktop/desktop_state.h"
#include "platform/desktop/paths.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <unistd.h>

namespace desk {

using namespace detail;

namespace {

// One entry per handle from CreateFile: the native path string compared for sharing, the
// descriptor it owns, the requested access and share masks, and the opening process id.
struct OpenFile {
    std::string key; // the Linux path
    int fd = -1;
    DWORD access = 0;
    DWORD share = 0;
    DWORD process = 0;
};

// FindFirstFile gathers all results at once; next indexes the entry FindNextFile returns next.
struct FindState {
    std::vector<WIN32_FIND_DATA> found;
    std::size_t next = 0;
};

// Open files and searches share the handle numbering; CloseFileHandle and IsFileHandle look a
// value up in both maps, always under m.
struct FileTable {
    std::mutex m;
    std::map<std::uint32_t, OpenFile> files;
    std::map<std::uint32_t, FindState> finds;
};

FileTable& Files() {
    // Allocated and never destroyed, so the table stays usable during static destruction.
    static FileTable* table = new FileTable;
    return *table;
}

// Handle values are small integers widened through uintptr_t into the pointer-typed HANDLE.
HANDLE ToHandle(std::uint32_t value) { return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(value)); }

// Returns false so callers can write "return Fail(code), INVALID_HANDLE_VALUE" with the comma
// operator, or "x || Fail(code)".
bool Fail(DWORD error) {
    SetLastError(error);
    return false;
}

// Holds the desktop state lock only briefly; CreateFile calls this before it locks the file table.
DWORD CallerProcess() {
    State& s = S();
    Lock lk(s.m);
    return CurrentProcess(lk)->id;
}

// Only the owner's write bit is looked at, not the group or other bits.
bool Writable(const fs::path& p) {
    std::error_code ec;
    return (fs::status(p, ec).permissions() & fs::perms::owner_write) != fs::perms::none;
}

// Whether an open with this access and sharing can live beside the files already open.
bool SharingAllows(const FileTable& t, const std::string& key, DWORD access, DWORD share) {
    // Each existing open of the same path must share what the new open asks for, and the new open
    // must share what the existing one holds. For example, an existing open with FILE_SHARE_READ
    // only blocks a new GENERIC_WRITE open.
    for (const auto& [h, f] : t.files) {
        if (f.key != key) continue;
        if ((access & GENERIC_READ) && !(f.share & FILE_SHARE_READ)) return false;
        if ((access & GENERIC_WRITE) && !(f.share & FILE_SHARE_WRITE)) return false;
        if ((f.access & GENERIC_READ) && !(share & FILE_SHARE_READ)) return false;
        if ((f.access & GENERIC_WRITE) && !(share & FILE_SHARE_WRITE)) return false;
    }
    return true;
}

// True when any open of the path withheld FILE_SHARE_DELETE; DeleteFile and MoveFile refuse in
// that case.
bool OpenWithoutDeleteSharing(const FileTable& t, const std::string& key) {
    return std::any_of(t.files.begin(), t.files.end(), [&](const auto& entry) {
        return entry.second.key == key && !(entry.second.share & FILE_SHARE_DELETE);
    });
}

// Returns the length without the zero when text and zero fit, else the size needed with the zero.
// "C:\WINDOWS" (10 chars) into 10 bytes returns 11 and copies nothing; into 11 bytes it returns
// 10. A null buffer always asks for the size.
DWORD CopyOut(const std::string& text, char* buffer, DWORD size) {
    if (!buffer || text.size() + 1 > size) return static_cast<DWORD>(text.size() + 1);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<DWORD>(text.size());
}

// Resolves a path whose folder must exist; sets the last error otherwise.
std::optional<fs::path> ResolveInExistingFolder(const char* path) {
    auto native = Resolve(path);
    std::error_code ec;
    if (!native) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return std::nullopt;
    }
    // A missing parent gives ERROR_PATH_NOT_FOUND, so callers naming a new file can tell a bad
    // folder from a missing file.
    if (!fs::is_directory(native->parent_path(), ec)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return std::nullopt;
    }
    return native;
}

// Hidden, system and other attributes are never reported.
DWORD AttributesOf(const fs::path& p) {
    std::error_code ec;
    if (fs::is_directory(p, ec)) return FILE_ATTRIBUTE_DIRECTORY;
    return FILE_ATTRIBUTE_ARCHIVE | (Writable(p) ? 0 : FILE_ATTRIBUTE_READONLY);
}

bool Matches(const std::string& pattern, const std::string& name) {
    // Wildcards * and ?, ignoring case.
    std::size_t p = 0, n = 0, star = std::string::npos, mark = 0;
    // Only ASCII letters fold; other bytes must match exactly.
    auto up = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    // When a character fails to match, star remembers the last * and mark the name position where
    // it began. The * then takes one more character and matching resumes after it. For "*.TXT"
    // against "a.txt", * first takes nothing and '.' fails against 'a'; then * takes 'a' and
    // ".txt" matches.
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || up(pattern[p]) == up(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Trailing stars match the empty rest, so "a*" matches "a".
    return p == pattern.size();
}

void CopyName(char* to, std::size_t size, const std::string& name) {
    // Truncates to fit and always terminates; size must be at least 1.
    const std::size_t n = std::min(name.size(), size - 1);
    std::memcpy(to, name.data(), n);
    to[n] = '\0';
}

} // namespace

namespace detail {

// Closes and drops only the files opened by processId; searches record no process and are kept.
void CloseFilesOfProcess(DWORD processId) {
    FileTable& t = Files();
    std::lock_guard<std::mutex> lock(t.m);
    for (auto it = t.files.begin(); it != t.files.end();) {
        if (it->second.process != processId) {
            ++it;
            continue;
        }
        ::close(it->second.fd);
        it = t.files.erase(it);
    }
}

// Closes every descriptor and drops all files and searches, whatever process owns them.
void ForgetOpenFiles() {
    FileTable& t = Files();
    std::lock_guard<std::mutex> lock(t.m);
    for (auto& [h, f] : t.files) ::close(f.fd);
    t.files.clear();
    t.finds.clear();
}

// A value is tried as an open file first, then as a search; false when neither holds it.
bool CloseFileHandle(std::uint32_t value) {
    FileTable& t = Files();
    std::lock_guard<std::mutex> lock(t.m);
    if (auto it = t.files.find(value); it != t.files.end()) {
        ::close(it->second.fd);
        t.files.erase(it);
        return true;
    }
    return t.finds.erase(value) > 0;
}

bool IsFileHandle(std::uint32_t value) {
    FileTable& t = Files();
    std::lock_guard<std::mutex> lock(t.m);
    return t.files.count(value) || t.finds.count(value);
}

} // namespace detail

HANDLE CreateFile(const char* path, DWORD access, DWORD shareMode, const void*, DWORD creationDisposition, DWORD,
                  HANDLE) {
    // The checks run in order: the folder exists, the name is not a folder, the disposition fits
    // the file's existence, the disposition is in range, write permission, then sharing. The first
    // failure sets the last error.
    auto native = ResolveInExistingFolder(path);
    if (!native) return INVALID_HANDLE_VALUE;
    std::error_code ec;
    const bool exists = fs::exists(*native, ec);
    if (fs::is_directory(*native, ec)) return Fail(ERROR_ACCESS_DENIED), INVALID_HANDLE_VALUE;
    if (creationDisposition == CREATE_NEW && exists) return Fail(ERROR_FILE_EXISTS), INVALID_HANDLE_VALUE;
    if ((creationDisposition == OPEN_EXISTING || creationDisposition == TRUNCATE_EXISTING) && !exists)
        return Fail(ERROR_FILE_NOT_FOUND), INVALID_HANDLE_VALUE;
    if (creationDisposition < CREATE_NEW || creationDisposition > TRUNCATE_EXISTING)
        return Fail(ERROR_INVALID_PARAMETER), INVALID_HANDLE_VALUE;
    // Truncating dispositions count as writing even without GENERIC_WRITE, so a file lacking the
    // owner write bit cannot be truncated.
    const bool writes =
        (access & GENERIC_WRITE) || creationDisposition == CREATE_ALWAYS || creationDisposition == TRUNCATE_EXISTING;
    if (exists && writes && !Writable(*native)) return Fail(ERROR_ACCESS_DENIED), INVALID_HANDLE_VALUE;
    // Read before the file table is locked, since it takes the desktop state lock.
    const DWORD process = CallerProcess();
    FileTable& t = Files();
    // Held until return, so the sharing check and the new entry happen together with no other
    // CreateFile in between.
    std::lock_guard<std::mutex> lock(t.m);
    const std::string key = native->string();
    if (!SharingAllows(t, key, access, shareMode)) return Fail(ERROR_SHARING_VIOLATION), INVALID_HANDLE_VALUE;
    int flags = O_CLOEXEC;
    // GENERIC_READ alone and no access bits at all both open read-only.
    flags |= (access & GENERIC_WRITE) ? ((access & GENERIC_READ) ? O_RDWR : O_WRONLY) : O_RDONLY;
    // O_EXCL makes open fail if the file appeared after the exists check; OPEN_EXISTING and
    // TRUNCATE_EXISTING never create.
    if (creationDisposition == CREATE_NEW) flags |= O_CREAT | O_EXCL;
    if (creationDisposition == CREATE_ALWAYS || creationDisposition == OPEN_ALWAYS) flags |= O_CREAT;
    // Truncated in place, as the platform does: a program holding the file (its handle, its
    // sharing mode, a lock file) keeps the same file. Files a user names or keeps are written
    // through rt::ReplaceFile instead, never through this call.
    if (creationDisposition == CREATE_ALWAYS || creationDisposition == TRUNCATE_EXISTING) {
        // O_TRUNC needs a writable descriptor, so a read-only request is widened to O_RDWR. The
        // recorded access stays as requested, so WriteFile still refuses this handle.
        if (!(access & GENERIC_WRITE)) flags = (flags & ~O_RDONLY) | O_RDWR;
        flags |= O_TRUNC;
    }
    const int fd = ::open(native->c_str(), flags, 0666);
    // Any open failure is reported as ERROR_ACCESS_DENIED.
    if (fd < 0) return Fail(ERROR_ACCESS_DENIED), INVALID_HANDLE_VALUE;
    const std::uint32_t value = NewHandleValue();
    t.files[value] = OpenFile{key, fd, access, shareMode, process};
    // Success still sets the last error: ERROR_ALREADY_EXISTS when CREATE_ALWAYS or OPEN_ALWAYS
    // found an existing file, else ERROR_SUCCESS.
    SetLastError(exists && (creationDisposition == CREATE_ALWAYS || creationDisposition == OPEN_ALWAYS)
                     ? ERROR_ALREADY_EXISTS
                     : ERROR_SUCCESS);
    return ToHandle(value);
}

namespace {

// Returns -1 for an unknown handle and -2 when the handle lacks the access bit need; need 0 skips
// that check.
int FdOf(HANDLE file, DWORD need) {
    FileTable& t = Files();
    std::lock_guard<std::mutex> lock(t.m);
    auto it = t.files.find(IdOf(file));
    if (it == t.files.end()) return -1;
    if (need && !(it->second.access & need)) return -2;
    return it->second.fd;
}

} // namespace

bool ReadFile(HANDLE file, void* buffer, DWORD toRead, DWORD* read, void*) {
    const int fd = FdOf(file, GENERIC_READ);
    if (fd == -1) return Fail(ERROR_INVALID_HANDLE);
    if (fd == -2) return Fail(ERROR_ACCESS_DENIED);
    // A single read: fewer bytes than asked, or zero at end of file, still counts as success.
    const ssize_t n = ::read(fd, buffer, toRead);
    if (n < 0) return Fail(ERROR_ACCESS_DENIED);
    if (read) *read = static_cast<DWORD>(n);
    return true;
}

bool WriteFile(HANDLE file, const void* buffer, DWORD toWrite, DWORD* written, void*) {
    const int fd = FdOf(file, GENERIC_WRITE);
    if (fd == -1) return Fail(ERROR_INVALID_HANDLE);
    if (fd == -2) return Fail(ERROR_ACCESS_DENIED);
    // A single write; a short write shows only in *written.
    const ssize_t n = ::write(fd, buffer, toWrite);
    if (n < 0) return Fail(ERROR_ACCESS_DENIED);
    if (written) *written = static_cast<DWORD>(n);
    return true;
}

DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD moveMethod) {
    const int fd = FdOf(file, 0);
    if (fd < 0) return Fail(ERROR_INVALID_HANDLE), INVALID_FILE_SIZE;
    // Without distanceHigh, distance is sign-extended, so -1 moves back one byte. With it, the
    // halves form one 64-bit offset: distance 0, high 1 seeks to 4 GiB.
    off_t offset = distance;
    if (distanceHigh)
        offset = static_cast<off_t>((static_cast<std::uint64_t>(static_cast<DWORD>(*distanceHigh)) << 32) |
                                    static_cast<DWORD>(distance));
    // Any other move method is treated as FILE_BEGIN.
    const int whence = moveMethod == FILE_CURRENT ? SEEK_CUR : moveMethod == FILE_END ? SEEK_END : SEEK_SET;
    const off_t at = ::lseek(fd, offset, whence);
    if (at < 0) return Fail(ERROR_INVALID_PARAMETER), INVALID_FILE_SIZE;
    // The low 32 bits of the new position are returned; the high 32 bits are written back when
    // asked.
    if (distanceHigh) *distanceHigh = static_cast<LONG>(static_cast<std::uint64_t>(at) >> 32);
    return static_cast<DWORD>(at);
}

DWORD GetFileSize(HANDLE file, DWORD* sizeHigh) {
    const int fd = FdOf(file, 0);
    if (fd < 0) return Fail(ERROR_INVALID_HANDLE), INVALID_FILE_SIZE;
    // Measures by seeking to the end and then restores the old position, so reads and writes
    // continue where they were.
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    const off_t end = ::lseek(fd, 0, SEEK_END);
    ::lseek(fd, at, SEEK_SET);
    if (sizeHigh) *sizeHigh = static_cast<DWORD>(static_cast<std::uint64_t>(end) >> 32);
    return static_cast<DWORD>(end);
}

bool DeleteFile(const char* path) {
    auto native = Resolve(path);
    std::error_code ec;
    // An unresolvable path gives ERROR_PATH_NOT_FOUND, a missing file ERROR_FILE_NOT_FOUND.
    if (!native || !fs::exists(*native, ec)) return Fail(native ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
    if (fs::is_directory(*native, ec) || !Writable(*native)) return Fail(ERROR_ACCESS_DENIED);
    FileTable& t = Files();
    std::lock_guard<std::mutex> lock(t.m);
    // Checked under the table lock, so no open can be added between this check and the remove.
    if (OpenWithoutDeleteSharing(t, native->string())) return Fail(ERROR_SHARING_VIOLATION);
    return fs::remove(*native, ec) || Fail(ERROR_ACCESS_DENIED);
}

bool MoveFile(const char* existing, const char* newName) {
    auto from = Resolve(existing);
    auto to = ResolveInExistingFolder(newName);
    std::error_code ec;
    if (!from || !fs::exists(*from, ec)) return Fail(ERROR_FILE_NOT_FOUND);
    if (!to) return false;
    // Renaming onto the same file is allowed; any other existing target gives
    // ERROR_ALREADY_EXISTS.
    if (fs::exists(*to, ec) && !fs::equivalent(*from, *to, ec)) return Fail(ERROR_ALREADY_EXISTS);
    FileTable& t = Files();
    std::lock_guard<std::mutex> lock(t.m);
    if (OpenWithoutDeleteSharing(t, from->string())) return Fail(ERROR_SHARING_VIOLATION);
    fs::rename(*from, *to, ec);
    return !ec || Fail(ERROR_ACCESS_DENIED);
}

bool CopyFile(const char* existing, const char* newName, bool failIfExists) {
    auto from = Resolve(existing);
    auto to = ResolveInExistingFolder(newName);
    std::error_code ec;
    if (!from || !fs::is_regular_file(*from, ec)) return Fail(ERROR_FILE_NOT_FOUND);
    if (!to) return false;
    if (fs::exists(*to, ec)) {
        if (failIfExists) return Fail(ERROR_FILE_EXISTS);
        if (!Writable(*to)) return Fail(ERROR_ACCESS_DENIED);
    }
    FileTable& t = Files();
    std::lock_guard<std::mutex> lock(t.m);
    // Sharing is checked as if the copy opened the source for reading with read sharing and the
    // target for writing with no sharing. So an open of the target blocks the copy unless that
    // open has neither read nor write access and shares writing.
    if (!SharingAllows(t, from->string(), GENERIC_READ, FILE_SHARE_READ)) return Fail(ERROR_SHARING_VIOLATION);
    if (!SharingAllows(t, to->string(), GENERIC_WRITE, 0)) return Fail(ERROR_SHARING_VIOLATION);
    // Always overwrites, because failIfExists was already enforced above.
    fs::copy_file(*from, *to, fs::copy_options::overwrite_existing, ec);
    return !ec || Fail(ERROR_ACCESS_DENIED);
}

bool CreateDirectory(const char* path, const void*) {
    auto native = ResolveInExistingFolder(path);
    if (!native) return false;
    std::error_code ec;
    // An existing file or folder of that name gives ERROR_ALREADY_EXISTS.
    if (fs::exists(*native, ec)) return Fail(ERROR_ALREADY_EXISTS);
    return fs::create_directory(*native, ec) || Fail(ERROR_ACCESS_DENIED);
}

bool RemoveDirectory(const char* path) {
    auto native = Resolve(path);
    std::error_code ec;
    if (!native || !fs::is_directory(*native, ec)) return Fail(ERROR_PATH_NOT_FOUND);
    // Checked first so the caller gets ERROR_DIR_NOT_EMPTY rather than access denied.
    if (!fs::is_empty(*native, ec)) return Fail(ERROR_DIR_NOT_EMPTY);
    return fs::remove(*native, ec) || Fail(ERROR_ACCESS_DENIED);
}

DWORD GetFileAttributes(const char* path) {
    auto native = Resolve(path);
    std::error_code ec;
    if (!native || !fs::exists(*native, ec)) return Fail(ERROR_FILE_NOT_FOUND), INVALID_FILE_ATTRIBUTES;
    return AttributesOf(*native);
}

bool SetFileAttributes(const char* path, DWORD attributes) {
    auto native = Resolve(path);
    std::error_code ec;
    if (!native || !fs::exists(*native, ec)) return Fail(ERROR_FILE_NOT_FOUND);
    // Folders accept any attributes and stay unchanged.
    if (fs::is_directory(*native, ec)) return true;
    const auto writeBits = fs::perms::owner_write;
    // Only the owner write bit moves: READONLY removes it, and any value without READONLY adds it
    // back.
    fs::permissions(*native, writeBits,
                    (attributes & FILE_ATTRIBUTE_READONLY) ? fs::perm_options::remove : fs::perm_options::add, ec);
    return !ec || Fail(ERROR_ACCESS_DENIED);
}

HANDLE FindFirstFile(const char* pattern, WIN32_FIND_DATA* data) {
    auto parsed = pattern ? ParseVirtualPath(pattern, CallerCurrentDirectory()) : std::nullopt;
    if (!parsed || parsed->names.empty()) return Fail(ERROR_FILE_NOT_FOUND), INVALID_HANDLE_VALUE;
    // The last name is the wildcard, and the folder above it is listed.
    const std::string wanted = parsed->names.back();
    parsed->names.pop_back();
    auto folder = NativeOf(*parsed);
    std::error_code ec;
    if (!folder || !fs::is_directory(*folder, ec)) return Fail(ERROR_PATH_NOT_FOUND), INVALID_HANDLE_VALUE;
    std::vector<std::string> names;
    // A listing error leaves names empty, which ends as ERROR_FILE_NOT_FOUND.
    for (const auto& e : fs::directory_iterator(*folder, ec)) names.push_back(e.path().filename().string());
    // Sorted by native name. Every match is collected before the handle exists, so later changes
    // to the folder are not seen by FindNextFile.
    std::sort(names.begin(), names.end());
    FindState state;
    for (const auto& name : names) {
        const std::string shortName = ShortNameOf(*folder, name);
        // An entry matches if its native name or its short name converted to UTF-8 does.
        if (!Matches(wanted, name) && !Matches(wanted, ToUtf8(shortName))) continue;
        WIN32_FIND_DATA found;
        const fs::path full = *folder / name;
        found.dwFileAttributes = AttributesOf(full);
        // Folders and other non-regular entries report size 0.
        const std::uint64_t size = fs::is_regular_file(full, ec) ? fs::file_size(full, ec) : 0;
        found.nFileSizeHigh = static_cast<DWORD>(size >> 32);
        found.nFileSizeLow = static_cast<DWORD>(size);
        const std::string longName = ToCp932(name);
        CopyName(found.cFileName, sizeof(found.cFileName), longName);
        // cAlternateFileName stays empty when the short name equals the long one.
        if (shortName != longName) CopyName(found.cAlternateFileName, sizeof(found.cAlternateFileName), shortName);
        state.found.push_back(found);
    }
    // No match, including an empty folder, fails without creating a handle.
    if (state.found.empty()) return Fail(ERROR_FILE_NOT_FOUND), INVALID_HANDLE_VALUE;
    *data = state.found.front();
    // The first entry is returned now, so the search continues at 1.
    state.next = 1;
    FileTable& t = Files();
    std::lock_guard<std::mutex> lock(t.m);
    const std::uint32_t value = NewHandleValue();
    t.finds[value] = std::move(state);
    return ToHandle(value);
}

bool FindNextFile(HANDLE find, WIN32_FIND_DATA* data) {
    FileTable& t = Files();
    std::lock_guard<std::mutex> lock(t.m);
    auto it = t.finds.find(IdOf(find));
    if (it == t.finds.end()) return Fail(ERROR_INVALID_HANDLE);
    // A finished search stays open until FindClose; each further call fails with
    // ERROR_NO_MORE_FILES.
    if (it->second.next >= it->second.found.size()) return Fail(ERROR_NO_MORE_FILES);
    *data = it->second.found[it->second.next++];
    return true;
}

bool FindClose(HANDLE find) {
    FileTable& t = Files();
    std::lock_guard<std::mutex> lock(t.m);
    return t.finds.erase(IdOf(find)) > 0 || Fail(ERROR_INVALID_HANDLE);
}

namespace {

// The existing path in long form and in short form, or nothing (last error set).
std::optional<std::pair<VirtualPath, std::string>> ExistingForms(const char* path) {
    auto parsed = path ? ParseVirtualPath(path, CallerCurrentDirectory()) : std::nullopt;
    if (!parsed) return Fail(ERROR_PATH_NOT_FOUND), std::nullopt;
    VirtualPath longForm;
    auto native = NativeOf(*parsed, &longForm);
    std::error_code ec;
    if (!native || !fs::exists(*native, ec)) return Fail(ERROR_FILE_NOT_FOUND), std::nullopt;
    std::string shortForm = std::string(1, longForm.drive) + ":\\";
    auto folder = NativeOf(VirtualPath{longForm.drive, {}});
    for (std::size_t i = 0; i < longForm.names.size(); ++i) {
        if (i) shortForm += '\\';
        shortForm += ShortNameOf(*folder, longForm.names[i]);
        *folder /= longForm.names[i];
    }
    return std::make_pair(longForm, shortForm);
}

} // namespace

DWORD GetShortPathName(const char* longPath, char* buffer, DWORD size) {
    auto forms = ExistingForms(longPath);
    return forms ? CopyOut(forms->second, buffer, size) : 0;
}

DWORD GetLongPathName(const char* shortPath, char* buffer, DWORD size) {
    auto forms = ExistingForms(shortPath);
    return forms ? CopyOut(FormatVirtualPath(forms->first), buffer, size) : 0;
}

DWORD GetFullPathName(const char* path, DWORD size, char* buffer, char** filePart) {
    auto parsed = path ? ParseVirtualPath(path, CallerCurrentDirectory()) : std::nullopt;
    if (!parsed) return Fail(ERROR_INVALID_PARAMETER), 0;
    const std::string full = FormatVirtualPath(*parsed);
    const DWORD n = CopyOut(full, buffer, size);
    // filePart is set only when the path fitted. It points just after the last backslash in
    // buffer, or is null when the path has no names after the drive.
    if (filePart && n < size) *filePart = parsed->names.empty() ? nullptr : buffer + full.rfind('\\') + 1;
    return n;
}

DWORD GetCurrentDirectory(DWORD size, char* buffer) { return CopyOut(CallerCurrentDirectory(), buffer, size); }

bool SetCurrentDirectory(const char* path) {
    auto parsed = path ? ParseVirtualPath(path, CallerCurrentDirectory()) : std::nullopt;
    if (!parsed) return Fail(ERROR_PATH_NOT_FOUND);
    VirtualPath longForm;
    auto native = NativeOf(*parsed, &longForm);
    std::error_code ec;
    if (!native || !fs::is_directory(*native, ec)) return Fail(ERROR_PATH_NOT_FOUND);
    State& s = S();
    Lock lk(s.m);
    // Stored in long form, so GetCurrentDirectory returns the long spelling even when a short name
    // was given.
    CurrentProcess(lk)->currentDirectory = FormatVirtualPath(longForm);
    return true;
}

UINT GetWindowsDirectory(char* buffer, UINT size) { return CopyOut("C:\\WINDOWS", buffer, size); }

UINT GetSystemDirectory(char* buffer, UINT size) { return CopyOut("C:\\WINDOWS\\SYSTEM32", buffer, size); }

DWORD GetTempPath(DWORD size, char* buffer) {
    std::string folder;
    // TMP wins over TEMP, and a value that is empty or does not fit in MAX_PATH is skipped. With
    // neither, C:\WINDOWS is used. A missing trailing backslash is added, so TEMP=C:\TEMP gives
    // C:\TEMP\.
    for (const char* name : {"TMP", "TEMP"}) {
        char value[MAX_PATH];
        const DWORD n = GetEnvironmentVariable(name, value, MAX_PATH);
        if (n > 0 && n < MAX_PATH) {
            folder = value;
            break;
        }
    }
    if (folder.empty()) folder = "C:\\WINDOWS";
    if (folder.back() != '\\') folder += '\\';
    return CopyOut(folder, buffer, size);
}

} // namespace desk
