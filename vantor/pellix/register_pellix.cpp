#include "vantor/pellix/register_pellix.h"

#include "platform/com/inproc_server.h"
#include "vantor/pellix/pellix_ids.h"

namespace 縦断bus {

namespace {

// Whether the registry sends the control to `library` itself: a registration naming a library
// that is gone, or another folder's (an earlier or another build), is renewed.
bool RegisteredFrom(const std::filesystem::path& library) {
    com::CLSID clsid;
    if (com::FAILED(com::CLSIDFromProgID(pellix_ids::kProgId, &clsid))) return false;
    const auto server = com::InprocServerOf(clsid);
    std::error_code ec;
    return server && std::filesystem::equivalent(*server, library, ec);
}

} // namespace

bool RegisterPellixLibrary(const std::filesystem::path& folder) {
    const std::filesystem::path library = folder / "libpellixlib.so";
    if (RegisteredFrom(library)) return true;
    return com::SUCCEEDED(com::RegisterServer(library));
}

} // namespace 縦断bus
