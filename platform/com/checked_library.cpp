#include "platform/com/checked_library.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/com/error_info.h"
#include "platform/desktop/ownership.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/path_walk.h"

namespace com {

namespace {

namespace fs = std::filesystem;

// A loaded library: the path it was loaded by and the open files it was loaded through. Each
// stays open while the library is loaded: the loader knows the library by the name
// "/proc/self/fd/<n>", which must name no other file meanwhile.
struct Loaded {
    fs::path path;
    std::vector<int> files;
};

std::mutex loadedMutex;
std::map<void*, Loaded>& LoadedLibraries() {
    static std::map<void*, Loaded> loaded;
    return loaded;
}

std::string FdName(int fd) { return "/proc/self/fd/" + rt::CStr(static_cast<long long>(fd)); }

// The path of the open folder `fd` as the kernel knows it, for naming it to the user.
fs::path FolderPath(int fd) {
    std::error_code ec;
    const fs::path path = fs::read_symlink(FdName(fd), ec);
    return ec ? fs::path() : path;
}

HRESULT Refuse(const fs::path& path, const std::string& why) {
    SetErrorInfo({GUID_NULL, {}, "ライブラリ " + path.string() + " は読み込みません。" + why + "。"});
    return E_ACCESSDENIED;
}

} // namespace

HRESULT LoadCheckedLibrary(const fs::path& path, void** handle) {
    *handle = nullptr;
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    if (ec) return CO_E_DLLNOTFOUND;
    std::optional<desk::OwnershipProblem> problem;
    rt::Place place;
    const int walked = rt::WalkPath(
        absolute.string(), place,
        [&problem](int folder) {
            problem = desk::OthersMayChange(folder, FolderPath(folder), true);
            return problem ? EACCES : 0;
        },
        false);
    if (problem) return Refuse(problem->path, "フォルダーが" + desk::OwnershipReason(*problem));
    if (walked != 0) return CO_E_DLLNOTFOUND;
    const int file = ::openat(place.folder.Get(), place.name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0)
        return errno == ELOOP ? Refuse(path, "リンクです (ライブラリそのものを登録してください)") : CO_E_DLLNOTFOUND;
    struct stat info {};
    if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(file);
        return CO_E_DLLNOTFOUND;
    }
    if (const auto changeable = desk::OthersMayChange(file, path, true)) {
        ::close(file);
        return Refuse(path, desk::OwnershipReason(*changeable));
    }
    // Not under the lock: the library's constructors may ask for its path.
    *handle = dlopen(FdName(file).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!*handle) {
        ::close(file);
        return CO_E_DLLNOTFOUND;
    }
    std::lock_guard lock(loadedMutex);
    Loaded& loaded = LoadedLibraries()[*handle];
    if (loaded.files.empty()) loaded.path = absolute;
    loaded.files.push_back(file);
    return S_OK;
}

void UnloadCheckedLibrary(void* handle) {
    std::lock_guard lock(loadedMutex);
    auto it = LoadedLibraries().find(handle);
    dlclose(handle);
    if (it == LoadedLibraries().end()) return;
    // Its files are closed once the loader has let go of it: while it stays loaded (another
    // library needs it), its names must keep naming it.
    for (int file : it->second.files) {
        if (void* still = dlopen(FdName(file).c_str(), RTLD_NOW | RTLD_NOLOAD)) {
            dlclose(still);
            return;
        }
    }
    for (int file : it->second.files) ::close(file);
    LoadedLibraries().erase(it);
}

fs::path CheckedLibraryPath(void* handle) {
    std::lock_guard lock(loadedMutex);
    const auto it = LoadedLibraries().find(handle);
    return it == LoadedLibraries().end() ? fs::path() : it->second.path;
}

} // namespace com
