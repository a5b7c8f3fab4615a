#pragma once
// The control library beside the program registers itself at a start where the registry does
// not send the control to it: on the first start, and after the registered library was removed
// or another folder's build registered its own.
#include <filesystem>

namespace 縦断bus {

// Registers the library "libpellixlib.so" of `folder` unless the control is registered from
// that very file; true when it is (already, or now).
bool RegisterPellixLibrary(const std::filesystem::path& folder);

} // namespace 縦断bus
