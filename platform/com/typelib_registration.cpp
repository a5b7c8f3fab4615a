/*
 * Records a type library description under the registry's classes root, removes it again, and
 * loads it back by opening the server library that the registration names. RegisterTypeLib writes
 * the TypeLib\{libid}\{major.minor} key with its help text, the server path under 0\win32, and
 * FLAGS. It also writes one Interface\{iid} key per interface, pointing back at the library id and
 * version. A failed write removes the whole registration again through UnRegisterTypeLib.
 * LoadRegTypeLib reads the 0\win32 path back, loads that library and calls its exported
 * DllGetTypeLibrary for the description.
 */
#include "platform/com/checked_library.h"
#include "platform/com/registration.h"
#include "platform/com/registry_access.h"
#include "platform/runtime/cp932.h"
#include "platform/runtime/error.h"

#include <dlfcn.h>

#include <cstdio>

namespace com {

using detail::DeleteClassesTree;
using detail::ReadClassesString;
using detail::WriteClassesString;

namespace {

// Type library versions are written in hexadecimal: "1.8", "1.a".
std::string VersionKey(WORD major, WORD minor) {
    // Two 16-bit values in hex need at most "ffff.ffff" plus the zero, ten bytes, so sixteen never
    // truncates; major 1, minor 10 gives "1.a".
    char text[16];
    std::snprintf(text, sizeof text, "%x.%x", major, minor);
    return text;
}

std::string LibraryKey(REFGUID libid, WORD major, WORD minor) {
    // Registration, removal and loading all build the key this way, so they agree on where one
    // version lives.
    return "TypeLib\\" + GuidToString(libid) + "\\" + VersionKey(major, minor);
}

} // namespace

HRESULT RegisterTypeLib(const TypeLibraryDescription& library, const std::filesystem::path& server) {
    std::string path;
    try {
        // The registry keeps narrow CP932 text. A path that CP932 cannot hold makes the conversion
        // throw, which becomes E_INVALIDARG before anything is written.
        path = rt::Utf8ToCp932(server.string());
    } catch (const rt::Error&) {
        return E_INVALIDARG;
    }
    const std::string key = LibraryKey(library.libid, library.majorVersion, library.minorVersion);
    const std::string version = VersionKey(library.majorVersion, library.minorVersion);
    // The library key's default value is the help text, or the name when the help is empty; FLAGS
    // is "2" when library.control is set, else "0".
    bool ok = WriteClassesString(key, "", library.help.empty() ? library.name : library.help) &&
              WriteClassesString(key + "\\0\\win32", "", path) &&
              WriteClassesString(key + "\\FLAGS", "", library.control ? "2" : "0");
    for (const auto& i : library.interfaces) {
        const std::string ikey = "Interface\\" + GuidToString(i.iid);
        // Once ok is false, the short-circuit skips every later write, so the remaining interfaces
        // are not registered.
        ok = ok && WriteClassesString(ikey, "", i.name) &&
             WriteClassesString(ikey + "\\TypeLib", "", GuidToString(library.libid)) &&
             WriteClassesString(ikey + "\\TypeLib", "Version", version);
    }
    if (ok) return S_OK;
    // Removes whatever was written before the failure; the cleanup's own result is not checked,
    // and E_FAIL is returned either way.
    UnRegisterTypeLib(library);
    return E_FAIL;
}

HRESULT UnRegisterTypeLib(const TypeLibraryDescription& library) {
    // Only this version's subtree goes first; the libid key above it may still hold other
    // versions.
    bool ok = DeleteClassesTree(LibraryKey(library.libid, library.majorVersion, library.minorVersion));
    // The library's key goes with its last version.
    const std::string libraryKey = "TypeLib\\" + GuidToString(library.libid);
    desk::HKEY h;
    // When the libid key cannot be opened, this step is skipped and ok is left as it is.
    if (desk::RegOpenKeyEx(desk::HKEY_CLASSES_ROOT, libraryKey.c_str(), 0, desk::KEY_READ, &h) == desk::ERROR_SUCCESS) {
        char name[64];
        desk::DWORD size = sizeof name;
        // Failing to enumerate index 0 means no subkey is left; any enumeration failure is treated
        // as empty.
        const bool empty =
            desk::RegEnumKeyEx(h, 0, name, &size, nullptr, nullptr, nullptr, nullptr) != desk::ERROR_SUCCESS;
        desk::RegCloseKey(h);
        // The delete is called before the && so it still runs after an earlier failure.
        if (empty) ok = DeleteClassesTree(libraryKey) && ok;
    }
    // Every interface key is deleted whatever happened before; S_OK only if all deletes succeeded.
    for (const auto& i : library.interfaces) ok = DeleteClassesTree("Interface\\" + GuidToString(i.iid)) && ok;
    return ok ? S_OK : E_FAIL;
}

HRESULT LoadRegTypeLib(REFGUID libid, WORD major, WORD minor, std::shared_ptr<const TypeLibraryDescription>* library) {
    if (!library) return E_POINTER;
    // Cleared first, so every failure leaves *library empty.
    library->reset();
    const auto stored = ReadClassesString(LibraryKey(libid, major, minor) + "\\0\\win32");
    // A missing value and an empty path both count as not registered.
    if (!stored || stored->empty()) return TYPE_E_LIBNOTREGISTERED;
    std::filesystem::path path;
    try {
        path = rt::Cp932ToUtf8(*stored);
    } catch (const rt::Error&) {
        return TYPE_E_LIBNOTREGISTERED;
    }
    void* handle = nullptr;
    // A load failure's HRESULT is passed through unchanged.
    if (const HRESULT hr = LoadCheckedLibrary(path, &handle); FAILED(hr)) return hr;
    const auto get = reinterpret_cast<DllGetTypeLibraryFunction>(dlsym(handle, "DllGetTypeLibrary"));
    const TypeLibraryDescription* description = nullptr;
    // A missing export, a failing HRESULT or a null description all unload the library and give
    // CO_E_ERRORINDLL.
    if (!get || FAILED(get(&description)) || !description) {
        UnloadCheckedLibrary(handle);
        return CO_E_ERRORINDLL;
    }
    // The description is the server's data: the server stays loaded while it is held.
    std::shared_ptr<void> module(handle, [](void* h) { UnloadCheckedLibrary(h); });
    *library = std::shared_ptr<const TypeLibraryDescription>(module, description);
    return S_OK;
}

} // namespace com
