#pragma once
// Shared libraries named in the registry, loaded only when no one but this user or root may
// change them: whoever may write the file, or a folder on its way, chooses the code this process
// runs. The file is opened once (a link at its name is refused: a registration names the library
// itself), checked on that open file and on every folder of its path, and loaded from that same
// open file, so that a file renamed into its place meanwhile is never the one loaded.
#include "platform/com/hresult.h"

#include <filesystem>

namespace com {

// Loads the library at `path` (RTLD_NOW | RTLD_LOCAL): S_OK and its handle; CO_E_DLLNOTFOUND when
// there is no such file or it cannot be loaded; E_ACCESSDENIED when it is a link, or anyone but
// this user or root may change it or a folder on its way (a folder that keeps its entries to
// their owners excepted), the thread's error information then naming the file and why.
HRESULT LoadCheckedLibrary(const std::filesystem::path& path, void** handle);
// Lets go of a library LoadCheckedLibrary loaded.
void UnloadCheckedLibrary(void* handle);

// The path a library was loaded by, given its handle; empty for a library loaded otherwise.
std::filesystem::path CheckedLibraryPath(void* handle);

} // namespace com
