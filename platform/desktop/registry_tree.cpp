/*
 * Keeps the registry's key tree in memory and moves it to and from a line-based text file: a
 * header line, then one bracketed line per key path, each followed by its values in name=type:data
 * form. LoadRegistry parses the file into the three root keys held by a Registry, seeds a fresh
 * machine's keys when there is no file, and moves a damaged file aside. SaveRegistry writes the
 * whole tree back through rt::ReplaceFile and clears the dirty flag. TheRegistry makes one
 * process-wide Registry on its first call and saves it at exit if it is dirty;
 * WriteUnwrittenRegistry lets code that ends without static destructors do the same. Keys are
 * found through their upper-cased names, and a double-byte character counts as one character of a
 * name.
 */
#include "platform/desktop/registry_tree.h"

#include "platform/desktop/files.h"
#include "platform/desktop/ownership.h"
#include "platform/desktop/registry.h"
#include "platform/runtime/cp932.h"
#include "platform/runtime/file_replace.h"
#include "platform/runtime/number_text.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace desk::detail {

namespace {

// Must match the file's first line exactly; Parse rejects anything else, a trailing carriage
// return included.
constexpr const char* kHeader = "VANTOR REGISTRY 1";
// Root names in the order machine, current user, users; Parse matches them exactly, case included,
// and SaveRegistry writes the roots in this order.
const char* const kRoots[] = {"HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER", "HKEY_USERS"};

std::shared_ptr<RegKey> NewKey(const std::string& name) {
    auto key = std::make_shared<RegKey>();
    key->name = name;
    return key;
}

std::shared_ptr<RegKey> Child(RegKey& key, const std::string& name) {
    // The slot is found through the upper-cased name, so "software" and "SOFTWARE" reach one key,
    // which keeps the spelling it was first created with; operator[] inserts an empty slot when
    // there is none.
    auto& slot = key.subkeys[RegUpper(name)];
    if (!slot) {
        slot = NewKey(name);
        // A key's depth is one more than its parent's; the roots made by NewKey keep depth 0.
        slot->depth = key.depth + 1;
    }
    return slot;
}

void SetString(RegKey& key, const std::string& name, const std::string& text) {
    // String data carries its terminating zero byte, so "C:\Program Files" is stored as 17 bytes
    // and written as sz:"C:\\Program Files\x00". The value is appended even when a value of that
    // name already exists.
    key.values.push_back(RegValue{name, REG_SZ, text + '\0'});
}

// Moves the damaged file `file` to the first unused name of registry.txt.bad, registry.txt.bad.1,
// .2, ..., never over a file kept aside earlier. Returns the name, empty when none could be taken.
std::filesystem::path SetAside(const std::filesystem::path& file) {
    // Tries up to 1000 names (.bad, then .bad.1 to .bad.999) and gives an empty path when all are
    // taken.
    for (int n = 0; n < 1000; ++n) {
        std::filesystem::path bad = file;
        bad += ".bad";
        if (n > 0) bad += "." + rt::CStr(static_cast<long long>(n));
        // RENAME_NOREPLACE makes the rename fail with EEXIST instead of overwriting a file kept
        // aside earlier.
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, bad.c_str(), RENAME_NOREPLACE) == 0) return bad;
        if (errno == EEXIST) continue;
        // EINVAL or ENOSYS means the kernel or file system lacks the flag; any other error ends
        // the search and leaves errno for the caller's message.
        if (errno != EINVAL && errno != ENOSYS) return {};
        // A file system without a no-replace rename: a hard link is made only under an unused name.
        if (::link(file.c_str(), bad.c_str()) == 0) {
            ::unlink(file.c_str());
            return bad;
        }
        // EEXIST from link means this name is taken, so the next number is tried; any other error
        // gives up.
        if (errno != EEXIST) return {};
    }
    return {};
}

// Gives a new registry the keys and two path strings of a fresh machine; dirty is set so the next
// save writes them out.
void SeedFreshMachine(Registry& r) {
    auto version = Child(*Child(*Child(*Child(*r.machine, "SOFTWARE"), "Microsoft"), "Windows"), "CurrentVersion");
    SetString(*version, "ProgramFilesDir", "C:\\Program Files");
    SetString(*version, "CommonFilesDir", "C:\\Program Files\\Common Files");
    Child(*Child(*r.machine, "SOFTWARE"), "Classes");
    Child(*r.user, "Software");
    r.dirty = true;
}

std::string Hex2(unsigned char c) {
    const char* digits = "0123456789ABCDEF";
    // High nibble first, in upper-case digits: 0x5D gives "5D".
    return {digits[c >> 4], digits[c & 15]};
}

// Key names: bytes that would break a key line are written %HH.
std::string EncodeName(const std::string& name) {
    std::string out;
    for (unsigned char c : name) {
        // Control bytes, DEL, the escape sign, the path separator and the closing bracket are
        // escaped, so "a]b" becomes "a%5Db"; every other byte passes as it is.
        if (c < 0x20 || c == 0x7F || c == '%' || c == '\\' || c == ']') out += "%" + Hex2(c);
        else out += static_cast<char>(c);
    }
    return out;
}

// Value names and strings: quoted, with \\, \" and \xHH escapes.
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        // Only backslash, double quote and control bytes change; a newline byte becomes \x0A, and
        // Unquote reverses each form.
        if (c == '\\') out += "\\\\";
        else if (c == '"') out += "\\\"";
        else if (c < 0x20 || c == 0x7F) out += "\\x" + Hex2(c);
        else out += static_cast<char>(c);
    }
    return out + "\"";
}

// Accepts both cases, though the writers in this file emit only upper-case digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool DecodeName(const std::string& text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // A % needs two hex digits after it; a "%4" at the end or a "%G1" makes the whole name
        // invalid.
        if (i + 2 >= text.size() || HexDigit(text[i + 1]) < 0 || HexDigit(text[i + 2]) < 0) return false;
        out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
        i += 2;
    }
    return true;
}

// Reads a quoted text starting at `at`; `at` ends after the closing quote.
bool Unquote(const std::string& line, std::size_t& at, std::string& out) {
    out.clear();
    if (at >= line.size() || line[at] != '"') return false;
    for (++at; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '"') {
            ++at;
            return true;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash at the end of the line, or one followed by anything but \\, \" or x with two
        // hex digits, rejects the text.
        if (++at >= line.size()) return false;
        if (line[at] == '\\' || line[at] == '"') {
            out += line[at];
        } else if (line[at] == 'x' && at + 2 < line.size() && HexDigit(line[at + 1]) >= 0 &&
                   HexDigit(line[at + 2]) >= 0) {
            out += static_cast<char>(HexDigit(line[at + 1]) * 16 + HexDigit(line[at + 2]));
            at += 2;
        } else {
            return false;
        }
    }
    // Reaching the end of the line without a closing quote fails.
    return false;
}

void WriteValues(std::ostream& out, const RegKey& key) {
    for (const auto& v : key.values) {
        // An empty value name is the default value and is written as @; a quoted empty name reads
        // back as the same empty name.
        out << (v.name.empty() ? std::string("@") : Quote(v.name)) << '=';
        if (v.type == REG_DWORD && v.data.size() == 4) {
            DWORD d = 0;
            // The four data bytes are taken lowest first, so the bytes 78 56 34 12 give d =
            // 0x12345678 and the line dword:12345678. All eight digits are always written, which
            // ParseValue requires.
            for (int i = 3; i >= 0; --i) d = (d << 8) | static_cast<unsigned char>(v.data[static_cast<std::size_t>(i)]);
            std::string hex;
            for (int shift = 28; shift >= 0; shift -= 4) hex += "0123456789ABCDEF"[(d >> shift) & 15];
            out << "dword:" << hex << '\n';
        } else if (v.type == REG_SZ) {
            out << "sz:" << Quote(v.data) << '\n';
        } else {
            // Any other type, and a REG_DWORD whose data is not four bytes long, is written as its
            // type number in decimal followed by comma-separated hex pairs, e.g. hex(3):01,FF.
            out << "hex(" << rt::CStr(static_cast<long long>(v.type)) << "):";
            for (std::size_t i = 0; i < v.data.size(); ++i)
                out << (i ? "," : "") << Hex2(static_cast<unsigned char>(v.data[i]));
            out << '\n';
        }
    }
}

// Writes the key and everything below it, depth first, with a stack of its own rather than
// the call stack; the path grows and shrinks by one name per level.
void WriteKey(std::ostream& out, const std::string& rootName, const RegKey& root) {
    // One entry per key whose subkeys are being written: `next` is the subkey to visit next, and
    // `pathLength` is the length of that key's own path text.
    struct Level {
        const RegKey* key;
        std::map<std::string, std::shared_ptr<RegKey>>::const_iterator next;
        std::size_t pathLength;
    };
    std::string path = rootName;
    out << '[' << path << "]\n";
    WriteValues(out, root);
    // No recursion: a tree nested to kMaxKeyDepth levels only grows this vector.
    std::vector<Level> levels{{&root, root.subkeys.begin(), path.size()}};
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next == level.key->subkeys.end()) {
            levels.pop_back();
            continue;
        }
        // The iterator is advanced before push_back, because push_back may reallocate the vector
        // and leave `level` dangling.
        const RegKey& sub = *(level.next++)->second;
        // Cutting the path back to the parent's length drops the previous sibling's name: after
        // [HKEY_CURRENT_USER\Software], a sibling Zeta is written as [HKEY_CURRENT_USER\Zeta].
        // Siblings come out in the map's order of upper-cased names.
        path.resize(level.pathLength);
        path += '\\' + EncodeName(sub.name);
        out << '[' << path << "]\n";
        WriteValues(out, sub);
        levels.push_back({&sub, sub.subkeys.begin(), path.size()});
    }
}

// Expects a non-empty line; Parse skips empty lines before it calls this.
bool ParseValue(const std::string& line, RegValue& value) {
    std::size_t at = 0;
    if (line[0] == '@') {
        value.name.clear();
        at = 1;
    } else if (!Unquote(line, at, value.name)) {
        return false;
    }
    if (at >= line.size() || line[at] != '=') return false;
    const std::string rest = line.substr(at + 1);
    if (rest.rfind("dword:", 0) == 0) {
        // Exactly eight hex digits must follow the prefix: "dword:" is 6 characters, so the whole
        // text is 14 long.
        if (rest.size() != 14) return false;
        DWORD d = 0;
        for (std::size_t i = 6; i < 14; ++i) {
            if (HexDigit(rest[i]) < 0) return false;
            d = (d << 4) | static_cast<DWORD>(HexDigit(rest[i]));
        }
        value.type = REG_DWORD;
        // The four bytes of d are stored in the host's memory order.
        value.data.assign(reinterpret_cast<const char*>(&d), 4);
        return true;
    }
    if (rest.rfind("sz:", 0) == 0) {
        std::size_t q = 3;
        value.type = REG_SZ;
        // The quoted text must end the line, so sz:"a"x is rejected.
        return Unquote(rest, q, value.data) && q == rest.size();
    }
    if (rest.rfind("hex(", 0) == 0) {
        const std::size_t close = rest.find("):");
        // close == 4 means hex() with no type digits.
        if (close == std::string::npos || close == 4) return false;
        DWORD type = 0;
        for (std::size_t i = 4; i < close; ++i) {
            if (rest[i] < '0' || rest[i] > '9') return false;
            type = type * 10 + static_cast<DWORD>(rest[i] - '0');
        }
        value.type = type;
        value.data.clear();
        const std::string bytes = rest.substr(close + 2);
        // Each byte takes three characters, two hex digits and a comma; an empty list after "):"
        // gives empty data.
        for (std::size_t i = 0; i < bytes.size(); i += 3) {
            if (i + 1 >= bytes.size() || HexDigit(bytes[i]) < 0 || HexDigit(bytes[i + 1]) < 0) return false;
            if (i + 2 < bytes.size() && bytes[i + 2] != ',') return false;
            value.data += static_cast<char>(HexDigit(bytes[i]) * 16 + HexDigit(bytes[i + 1]));
        }
        return true;
    }
    return false;
}

// Fills the registry from the file's text; on a fault, `error` says where and what.
bool Parse(Registry& r, std::istream& in, std::string& error) {
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& what) {
        error = "line " + rt::CStr(number) + ": " + what;
        return false;
    };
    if (!std::getline(in, line) || line != kHeader) {
        number = 1;
        return fail("not a registry file");
    }
    number = 1;
    std::shared_ptr<RegKey> current;
    // `current` is the key that value lines go to, until the next key line.
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        if (line[0] == '[') {
            // A key line must end in ']'; because names escape ']', it can only be the closing
            // bracket.
            if (line.back() != ']') return fail("unclosed key name");
            const std::string path = line.substr(1, line.size() - 2);
            std::vector<std::string> parts;
            std::size_t start = 0;
            // Splits the path at each backslash; an empty part, from a doubled or trailing
            // backslash or from empty brackets, fails.
            while (start <= path.size()) {
                std::size_t end = path.find('\\', start);
                if (end == std::string::npos) end = path.size();
                std::string part;
                if (!DecodeName(path.substr(start, end - start), part) || part.empty()) return fail("bad key name");
                if (!IsNameLengthAllowed(part))
                    return fail("key name longer than " + rt::CStr(static_cast<long long>(kMaxNameLength)) +
                                " characters");
                parts.push_back(part);
                // parts[0] is the root, so up to kMaxKeyDepth names may follow it: 513 parts pass
                // and 514 fail.
                if (parts.size() - 1 > kMaxKeyDepth)
                    return fail("key nested deeper than " + rt::CStr(static_cast<long long>(kMaxKeyDepth)) + " levels");
                start = end + 1;
            }
            if (parts[0] == kRoots[0]) current = r.machine;
            else if (parts[0] == kRoots[1]) current = r.user;
            else if (parts[0] == kRoots[2]) current = r.users;
            else return fail("unknown root key " + parts[0]);
            // Each key line walks down from its root again and makes any missing keys, so a file
            // may list a child before its parent or repeat a key.
            for (std::size_t i = 1; i < parts.size(); ++i) current = Child(*current, parts[i]);
            continue;
        }
        if (!current) return fail("value outside a key");
        RegValue value;
        if (!ParseValue(line, value)) return fail("bad value");
        if (!IsNameLengthAllowed(value.name))
            return fail("value name longer than " + rt::CStr(static_cast<long long>(kMaxNameLength)) + " characters");
        // Values are appended in file order, so a name that appears twice is kept twice.
        current->values.push_back(std::move(value));
    }
    return true;
}

} // namespace

// Only ASCII a–z change; the byte after a lead byte is skipped, so a double-byte character whose
// second byte falls in a–z keeps that byte.
std::string RegUpper(const std::string& name) {
    std::string out = name;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (rt::IsLeadByte(static_cast<unsigned char>(out[i]))) {
            ++i;
            continue;
        }
        if (out[i] >= 'a' && out[i] <= 'z') out[i] = static_cast<char>(out[i] - 'a' + 'A');
    }
    return out;
}

bool IsNameLengthAllowed(const std::string& name) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i, ++characters)
        if (rt::IsLeadByte(static_cast<unsigned char>(name[i])) && i + 1 < name.size()) ++i;
    return characters <= kMaxNameLength;
}

namespace {

// The registry once read, for the write at the program's end.
std::atomic<Registry*> loaded{nullptr};

void WriteUnwritten(Registry& r) {
    // The dirty check and the save both run under r.m, so callers of this function, and any code
    // that takes r.m, are serialised with the save.
    std::lock_guard<std::mutex> lock(r.m);
    if (r.dirty) SaveRegistry(r);
}

} // namespace

Registry& TheRegistry() {
    // The lambda runs once, on the first call; the Registry is never deleted, so it outlives the
    // write at exit.
    static Registry* registry = [] {
        auto* r = new Registry;
        LoadRegistry(*r, DesktopRoot());
        loaded = r;
        return r;
    }();
    // Keys changed and never flushed are written when the program ends.
    static struct AtEnd {
        // Constructed after `registry` on the first call, so it is destroyed at exit and saves
        // then, unless the process ends without static destructors.
        ~AtEnd() { WriteUnwritten(*registry); }
    } atEnd;
    return *registry;
}

void LoadRegistry(Registry& r, const std::filesystem::path& root) {
    // Every part of r is reset before reading, so loading again discards the old keys and open
    // handles.
    r.file = root / "registry.txt";
    r.machine = NewKey(kRoots[0]);
    r.user = NewKey(kRoots[1]);
    r.users = NewKey(kRoots[2]);
    r.open.clear();
    r.dirty = false;
    // A desktop folder that is not this user's own is neither read nor written.
    if (CheckDesktopFolder(root, false)) r.file.clear();
    std::ifstream in(r.file, std::ios::binary);
    // A missing or unopenable file is not set aside; it gives a fresh machine's registry.
    if (!in) {
        SeedFreshMachine(r);
        return;
    }
    std::string error;
    if (Parse(r, in, error)) return;
    in.close();
    // The stream is closed first so the file is not held open while it is moved.
    const std::filesystem::path bad = SetAside(r.file);
    if (bad.empty())
        std::cerr << "desktop: the registry file " << r.file.string() << " cannot be read (" << error
                  << ") nor kept aside (" << std::strerror(errno) << "); the registry starts afresh\n";
    else
        std::cerr << "desktop: the registry file " << r.file.string() << " cannot be read (" << error
                  << "); it is kept as " << bad.string() << " and the registry starts afresh\n";
    // New roots drop whatever keys Parse had filled before the fault.
    r.machine = NewKey(kRoots[0]);
    r.user = NewKey(kRoots[1]);
    r.users = NewKey(kRoots[2]);
    SeedFreshMachine(r);
}

int SaveRegistry(Registry& r) {
    if (r.file.empty()) return EPERM;
    std::error_code ec;
    // The error code is not checked here; the result of rt::ReplaceFile reports whether the write
    // took place.
    std::filesystem::create_directories(r.file.parent_path(), ec);
    // The whole text is built in memory so that the file is replaced in one call.
    std::ostringstream out;
    out << kHeader << '\n';
    WriteKey(out, kRoots[0], *r.machine);
    WriteKey(out, kRoots[1], *r.user);
    WriteKey(out, kRoots[2], *r.users);
    if (const int error = rt::ReplaceFile(r.file.string(), out.view())) return error;
    // dirty is cleared only after a successful write, so a failed save is tried again at exit.
    r.dirty = false;
    return 0;
}

} // namespace desk::detail

namespace desk {

void WriteUnwrittenRegistry() {
    // Does nothing when TheRegistry was never called in this process.
    if (detail::Registry* r = detail::loaded.load()) detail::WriteUnwritten(*r);
}

} // namespace desk
