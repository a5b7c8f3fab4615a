/*
 * Sets up the desktop the CAD products run on. For one product it creates the folder, writes a
 * small executable that carries the product's version resource, and records where that file lives,
 * either under the machine key's CurVer subkey or as a classes-root command. InstalledExecutable
 * reads those records back and accepts the file only if it exists and its version matches.
 * PrepareDesktop installs the seed product when it is not found, then registers the image of each
 * installed product, so that starting it creates a running instance.
 */
#include "cad/app/install.h"

#include "cad/app/instance.h"
#include "cad/app/registry_access.h"
#include "platform/desktop/files.h"
#include "platform/desktop/process.h"
#include "platform/desktop/version.h"
#include "platform/runtime/error.h"
#include "platform/runtime/file_replace.h"
#include "platform/runtime/number_text.h"

#include <exception>

namespace cad::app {

namespace {

constexpr std::string_view kSeedFolder = "C:\\Program Files\\AutoCAD LT 2002";

// Indexes up to 6 get the first prefix and higher ones get the second; the rest of the name is
// fixed.
std::string CurVerName(const Product& p) {
    return std::string(p.index <= 6 ? "ACLT-" : "ACAD-") + rt::CStr(p.index) + "001:411";
}

void CreateFolders(const std::string& folder) {
    // Creates each folder on the path from the top down and skips those that exist. For "C:\A\B"
    // the search starts at 3, past "C:\", finds the slash at 4 and makes "C:\A". It then finds
    // none and makes the whole path through substr(0, npos).
    for (std::size_t i = folder.find('\\', 3);; i = folder.find('\\', i + 1)) {
        const std::string part = folder.substr(0, i);
        if (desk::GetFileAttributes(part.c_str()) == desk::INVALID_FILE_ATTRIBUTES &&
            !desk::CreateDirectory(part.c_str(), nullptr))
            throw rt::Error(rt::errApplication, "Cannot create the folder " + part);
        if (i == std::string::npos) break;
    }
}

void WriteExecutable(const Product& p, const std::string& path) {
    std::string native;
    try {
        native = desk::ToNativePath(path).string();
    } catch (const std::exception&) {}
    // The file is a text beginning "MZ " and the product name. A path with no native file counts
    // as a failure.
    const bool ok = !native.empty() && rt::ReplaceFile(native, "MZ " + std::string(p.name) + "\r\n") == 0;
    desk::VS_FIXEDFILEINFO info;
    // The major version goes in the high 16 bits and the minor in the low ones; release and build
    // are packed the same way in the low double word.
    info.dwProductVersionMS = info.dwFileVersionMS = (desk::DWORD{p.version.major} << 16) | p.version.minor;
    info.dwProductVersionLS = info.dwFileVersionLS = (desk::DWORD{p.version.release} << 16) | p.version.build;
    if (!ok || !desk::WriteVersionResource(path.c_str(), info))
        throw rt::Error(rt::errApplication, "Cannot write " + path);
}

// Whether the file's product version is the product's (major, minor, release).
bool HasVersionOf(const std::string& path, const Product& p) {
    const auto info = desk::ReadVersionResource(path.c_str());
    // The build, in the low 16 bits, is not compared, so any build of the same release matches.
    return info && info->dwProductVersionMS == ((desk::DWORD{p.version.major} << 16) | p.version.minor) &&
           (info->dwProductVersionLS >> 16) == p.version.release;
}

} // namespace

std::string SettingsKey(const Product& p) {
    const auto curVer = ReadRegString(desk::HKEY_LOCAL_MACHINE, std::string(p.machineKey), "CurVer");
    // Empty when the product has no CurVer value, which InstalledExecutable and ProfileKey treat
    // as not installed.
    return curVer ? std::string(p.machineKey) + "\\" + *curVer : std::string();
}

std::string InstallProduct(int index, const std::string& folder) {
    const Product* p = FindProduct(index);
    if (!p) throw rt::Error(rt::errApplication, "No product " + rt::CStr(index));
    CreateFolders(folder);
    const std::string exe = folder + "\\" + std::string(p->exeName);
    WriteExecutable(*p, exe);
    // The location and product name go under the CurVer subkey in the machine hive, and the user's
    // profile list gets the default profile. An MDI product also gets SDIMode 0 in that profile.
    if (IsRegistryProduct(*p)) {
        const std::string machine(p->machineKey);
        const std::string curVer = CurVerName(*p);
        WriteRegString(desk::HKEY_LOCAL_MACHINE, machine, "CurVer", curVer);
        WriteRegString(desk::HKEY_LOCAL_MACHINE, machine + "\\" + curVer, std::string(p->locationValue), folder);
        WriteRegString(desk::HKEY_LOCAL_MACHINE, machine + "\\" + curVer, "ProductName", std::string(p->name));
        const std::string profiles = machine + "\\" + curVer + "\\Profiles";
        WriteRegString(desk::HKEY_CURRENT_USER, profiles, "", std::string(kProfileName));
        if (p->mdi)
            WriteRegDword(desk::HKEY_CURRENT_USER, profiles + "\\" + std::string(kProfileName) + "\\Drawing Window",
                          "SDIMode", 0);
    } else {
        WriteRegString(desk::HKEY_CLASSES_ROOT, std::string(p->classesRootCommand), "", exe);
    }
    // Registered last, so a start of exe creates an Instance of this product.
    RegisterProductImage(*p, exe);
    return exe;
}

std::string InstalledExecutable(const Product& p) {
    std::optional<std::string> exe;
    if (IsRegistryProduct(p)) {
        const std::string key = SettingsKey(p);
        if (key.empty()) return {};
        const auto folder = ReadRegString(desk::HKEY_LOCAL_MACHINE, key, std::string(p.locationValue));
        if (folder) exe = *folder + "\\" + std::string(p.exeName);
    } else {
        exe = ReadRegString(desk::HKEY_CLASSES_ROOT, std::string(p.classesRootCommand), "");
    }
    // Empty when nothing is recorded, the file is missing, or its version is not the product's.
    if (!exe || desk::GetFileAttributes(exe->c_str()) == desk::INVALID_FILE_ATTRIBUTES || !HasVersionOf(*exe, p))
        return {};
    return *exe;
}

// Returns whether the seed product had to be installed. Other products are only registered, and
// only when already installed.
bool PrepareDesktop() {
    const Product& lt2002 = *FindProduct(kAutoCadLt2002);
    const bool seed = InstalledExecutable(lt2002).empty();
    if (seed) InstallProduct(kAutoCadLt2002, std::string(kSeedFolder));
    for (int i = 1; i < kProductCount; ++i) {
        const Product& p = *FindProduct(i);
        const std::string exe = InstalledExecutable(p);
        if (!exe.empty()) RegisterProductImage(p, exe);
    }
    return seed;
}

} // namespace cad::app
