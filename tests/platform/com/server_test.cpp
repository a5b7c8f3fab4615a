/*
 * Tests the in-process COM layer against a registered gauge control server. One test reads the
 * registry entries that self-registration writes and unregistration removes. Others cover how
 * objects and factory locks keep the server loaded, and the errors returned when a class lookup
 * fails. Another reads the registered type library and the object's own type information. The
 * remaining tests cover the loader's checks before it maps a server: the file's owner and mode,
 * every folder on its path, a symbolic link at its name, and a file swapped during the load, told
 * apart by comparing inodes.
 */
#include "com_fixture.h"

#include "platform/com/checked_library.h"
#include "platform/desktop/registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

using namespace com;

namespace {

// A REG_SZ of HKEY_CLASSES_ROOT, "(none)" when the key or value is missing.
std::string Classes(const std::string& key, const char* name = "") {
    // Reads a value into a 512-byte buffer; the empty name reads the key's default value. A
    // failure to open the key or to read the value both give "(none)".
    desk::HKEY h;
    if (desk::RegOpenKeyEx(desk::HKEY_CLASSES_ROOT, key.c_str(), 0, desk::KEY_READ, &h) != desk::ERROR_SUCCESS)
        return "(none)";
    char data[512];
    desk::DWORD size = sizeof data, type = 0;
    const auto e = desk::RegQueryValueEx(h, name, nullptr, &type, reinterpret_cast<desk::BYTE*>(data), &size);
    // The key is closed before either result is returned.
    desk::RegCloseKey(h);
    return e == desk::ERROR_SUCCESS ? std::string(data) : "(none)";
}

// For keys checked only for being there, such as Control, which hold no value to compare.
bool ClassesKeyExists(const std::string& key) {
    desk::HKEY h;
    if (desk::RegOpenKeyEx(desk::HKEY_CLASSES_ROOT, key.c_str(), 0, desk::KEY_READ, &h) != desk::ERROR_SUCCESS)
        return false;
    desk::RegCloseKey(h);
    return true;
}

// The gauge class's key, read by the registration test and rewritten by the owner test.
const std::string kClassKey = "CLSID\\{5E0D3C41-7A2B-4C19-9F3E-1B2C3D4E5F60}";

} // namespace

TEST_F(ComTest, SelfRegistrationWritesTheControlsEntriesAndUnregistrationRemovesThem) {
    const std::string server = std::filesystem::path(kServer).string();
    EXPECT_EQ(Classes(kClassKey), "Gauge Control");
    EXPECT_EQ(Classes(kClassKey + "\\InprocServer32"), server);
    EXPECT_EQ(Classes(kClassKey + "\\InprocServer32", "ThreadingModel"), "(none)"); // single-threaded
    EXPECT_EQ(Classes(kClassKey + "\\ProgID"), "GaugeLib.Gauge");
    EXPECT_TRUE(ClassesKeyExists(kClassKey + "\\Control"));
    EXPECT_EQ(Classes(kClassKey + "\\MiscStatus"), "0");
    EXPECT_EQ(Classes(kClassKey + "\\ToolboxBitmap32"), server + ",1");
    EXPECT_EQ(Classes(kClassKey + "\\TypeLib"), "{5E0D3C40-7A2B-4C19-9F3E-1B2C3D4E5F60}");
    EXPECT_EQ(Classes(kClassKey + "\\Version"), "1.10");
    EXPECT_EQ(Classes("GaugeLib.Gauge\\CLSID"), "{5E0D3C41-7A2B-4C19-9F3E-1B2C3D4E5F60}");
    EXPECT_EQ(Classes("TypeLib\\{5E0D3C40-7A2B-4C19-9F3E-1B2C3D4E5F60}\\1.a\\0\\win32"), server); // version in hex
    EXPECT_EQ(Classes("TypeLib\\{5E0D3C40-7A2B-4C19-9F3E-1B2C3D4E5F60}\\1.a\\FLAGS"), "2");
    EXPECT_EQ(Classes("Interface\\{5E0D3C43-7A2B-4C19-9F3E-1B2C3D4E5F60}"), "IGaugeEvents");

    CLSID clsid;
    ASSERT_EQ(CLSIDFromProgID("gaugelib.gauge", &clsid), S_OK); // names ignore case
    EXPECT_EQ(clsid, gauge::kClsid);
    std::string progId;
    ASSERT_EQ(ProgIDFromCLSID(gauge::kClsid, &progId), S_OK);
    EXPECT_EQ(progId, "GaugeLib.Gauge");

    ASSERT_EQ(UnregisterServer(kServer), S_OK);
    for (const std::string& key :
         {kClassKey, std::string("GaugeLib.Gauge"), std::string("TypeLib\\{5E0D3C40-7A2B-4C19-9F3E-1B2C3D4E5F60}"),
          std::string("Interface\\{5E0D3C42-7A2B-4C19-9F3E-1B2C3D4E5F60}")})
        EXPECT_FALSE(ClassesKeyExists(key)) << key;
    ComPtr<IDispatch> none;
    // By ProgID the failure is CO_E_CLASSSTRING; by CLSID it is REGDB_E_CLASSNOTREG.
    EXPECT_EQ(CreateObject(gauge::kProgId, IDispatch::Id, none.PutVoid()), CO_E_CLASSSTRING);
    EXPECT_EQ(CoCreateInstance(gauge::kClsid, nullptr, CLSCTX_INPROC_SERVER, IDispatch::Id, none.PutVoid()),
              REGDB_E_CLASSNOTREG);
    EXPECT_FALSE(none);
}

TEST_F(ComTest, ServerStaysLoadedWhileAnObjectOrALockLivesAndGoesAfterwards) {
    ASSERT_FALSE(ServerLoaded());
    ComPtr<IDispatch> gauge = NewGauge();
    ASSERT_TRUE(gauge);
    ASSERT_TRUE(ServerLoaded());
    // RTLD_NOLOAD returns a handle only when the server is already mapped; it adds a reference
    // that is dropped at once.
    void* handle = dlopen(kServer, RTLD_NOW | RTLD_NOLOAD);
    const auto canUnloadNow = reinterpret_cast<DllCanUnloadNowFunction>(dlsym(handle, "DllCanUnloadNow"));
    dlclose(handle); // the layer's own reference keeps it loaded
    // S_FALSE while an object lives, so CoFreeUnusedLibraries leaves the server mapped and
    // canUnloadNow stays callable.
    EXPECT_EQ(canUnloadNow(), S_FALSE);
    CoFreeUnusedLibraries();
    EXPECT_TRUE(ServerLoaded());

    // The factory's lock keeps it too, after the object has gone.
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(CoGetClassObject(gauge::kClsid, CLSCTX_INPROC_SERVER, IClassFactory::Id, factory.PutVoid()), S_OK);
    // The lock counts apart from any pointer, so releasing both the factory and the object still
    // leaves the server in use.
    factory->LockServer(true);
    factory = nullptr;
    gauge = nullptr;
    EXPECT_EQ(canUnloadNow(), S_FALSE);
    CoFreeUnusedLibraries();
    ASSERT_TRUE(ServerLoaded());
    // The first factory pointer was released, so a fresh one is fetched to drop the lock.
    ASSERT_EQ(CoGetClassObject(gauge::kClsid, CLSCTX_INPROC_SERVER, IClassFactory::Id, factory.PutVoid()), S_OK);
    factory->LockServer(false);
    factory = nullptr;
    // With no object and no lock the answer turns to S_OK, and the next CoFreeUnusedLibraries
    // unloads the server.
    EXPECT_EQ(canUnloadNow(), S_OK);
    CoFreeUnusedLibraries();
    EXPECT_FALSE(ServerLoaded());

    // Loaded again on demand.
    EXPECT_TRUE(NewGauge());
}

TEST_F(ComTest, ClassLookupFailuresAreTold) {
    ComPtr<IUnknown> object;
    const CLSID unknown = MakeGuid("{00000000-1111-2222-3333-444444444444}");
    EXPECT_EQ(CoCreateInstance(unknown, nullptr, CLSCTX_INPROC_SERVER, IUnknown::Id, object.PutVoid()),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(CreateObject("No.Such", IUnknown::Id, object.PutVoid()), CO_E_CLASSSTRING);

    // A class the registry places in a server that does not make it.
    ClassRegistration stray;
    stray.clsid = unknown;
    stray.className = "Stray";
    stray.progId = "Stray.Class";
    stray.server = kServer;
    ASSERT_EQ(RegisterClassEntries(stray), S_OK);
    EXPECT_EQ(CreateObject("Stray.Class", IUnknown::Id, object.PutVoid()), CLASS_E_CLASSNOTAVAILABLE);
    // ... or in a file that is missing.
    stray.server = root_ / "missing.so";
    ASSERT_EQ(RegisterClassEntries(stray), S_OK);
    // CreateObject also takes a CLSID in braces in place of a ProgID.
    EXPECT_EQ(CreateObject("{00000000-1111-2222-3333-444444444444}", IUnknown::Id, object.PutVoid()), CO_E_DLLNOTFOUND);
    EXPECT_FALSE(object);
    EXPECT_EQ(RegisterServer(root_ / "missing.so"), CO_E_DLLNOTFOUND);

    // The factory refuses aggregation and unknown interfaces.
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(CoGetClassObject(gauge::kClsid, CLSCTX_INPROC_SERVER, IClassFactory::Id, factory.PutVoid()), S_OK);
    // Any non-null outer object asks for aggregation, refused here with the factory itself passed
    // as the outer object.
    EXPECT_EQ(factory->CreateInstance(factory.Get(), IUnknown::Id, object.PutVoid()), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(factory->CreateInstance(nullptr, IClassFactory::Id, object.PutVoid()), E_NOINTERFACE);
    EXPECT_FALSE(object);
}

TEST_F(ComTest, RegisteredTypeLibraryDescribesInterfacesMembersAndEnumerations) {
    std::shared_ptr<const TypeLibraryDescription> library;
    // Only version 1.10 is registered, so asking for 1.8 fails.
    EXPECT_EQ(LoadRegTypeLib(gauge::kLibid, 1, 8, &library), TYPE_E_LIBNOTREGISTERED);
    ASSERT_EQ(LoadRegTypeLib(gauge::kLibid, 1, 10, &library), S_OK);
    EXPECT_EQ(library->name, "GaugeLib");
    EXPECT_TRUE(library->control);
    const auto* coclass = library->FindCoClass(gauge::kClsid);
    ASSERT_TRUE(coclass);
    ASSERT_EQ(coclass->interfaces.size(), 2u);
    // The second interface is the outgoing, event source one.
    EXPECT_TRUE(coclass->interfaces[1].isSource);
    EXPECT_EQ(coclass->interfaces[1].iid, gauge::kIGaugeEvents);

    const auto* events = library->FindInterface(gauge::kIGaugeEvents);
    ASSERT_TRUE(events);
    const auto* onAsk = events->Find(gauge::kOnAsk, MemberKind::Method);
    ASSERT_TRUE(onAsk);
    ASSERT_EQ(onAsk->params.size(), 2u);
    EXPECT_EQ(onAsk->params[1].name, "Close");
    EXPECT_EQ(onAsk->params[1].direction, ParamDirection::InOut);
    const auto* gaugeInterface = library->FindInterface(gauge::kIGauge);
    ASSERT_TRUE(gaugeInterface);
    EXPECT_TRUE(gaugeInterface->Find(gauge::kCount, MemberKind::PropertyPut));
    // Member names are looked up without regard to case.
    EXPECT_EQ(gaugeInterface->FindByName("SCALE")->id, gauge::kScale);
    // The Unit member's result enumeration is looked up by its type, and its second value read.
    const auto* unit = library->FindEnum(gaugeInterface->FindByName("Unit")->resultEnum);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->values.at(1).name, "unMillimetre");
    EXPECT_EQ(unit->values.at(1).value, 1);

    // The object describes its own interface too.
    ComPtr<IDispatch> object = NewGauge();
    UINT count = 0;
    ASSERT_EQ(object->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
    ComPtr<ITypeInfo> info;
    ASSERT_EQ(object->GetTypeInfo(0, 0, info.Put()), S_OK);
    EXPECT_EQ(info->Description().name, "IGauge");
    object = nullptr;
    info = nullptr;
    library.reset();
}

namespace {

// One owner and mode case for the server file, with the HRESULT that both creating the object and
// registering the copy must give.
struct OwnerRow {
    const char* name;
    bool needsRoot;
    std::filesystem::perms mode;
    // As uid_t and gid_t, ~0 is (uid_t)-1 and (gid_t)-1, which chown takes as leaving the owner or
    // group unchanged, so the copy keeps this user's.
    uid_t owner; // ~0: this user
    gid_t group; // ~0: this user's
    HRESULT expected;
};
using P = std::filesystem::perms;
// rwxr-xr-x: only the owner may write.
constexpr P kOwnOnly = P::owner_all | P::group_read | P::group_exec | P::others_read | P::others_exec;
const OwnerRow kOwnerRows[] = {
    {"this user's, written by it alone", false, kOwnOnly, ~0u, ~0u, S_OK},
    {"writable by others", false, kOwnOnly | P::others_write, ~0u, ~0u, E_ACCESSDENIED},
    {"another user's", true, kOwnOnly, 1234, 1234, E_ACCESSDENIED},
    {"writable by a group with other members", true, kOwnOnly | P::group_write, ~0u, 65534, E_ACCESSDENIED},
};

} // namespace

// Each row is a test of its own; one that gives the file to another user reports itself skipped.
class ServerOwnerTest : public ComTest, public ::testing::WithParamInterface<int> {};

// A server is loaded only from a file that no one but this user or root may write: whoever may
// write it chooses the code the process runs.
TEST_P(ServerOwnerTest, AServerFileOthersMayWriteIsNotLoaded) {
    // GetParam is the row's index into kOwnerRows.
    const OwnerRow& row = kOwnerRows[GetParam()];
    SCOPED_TRACE(row.name);
    if (row.needsRoot && ::geteuid() != 0) GTEST_SKIP() << row.name << ": giving a file to another user needs root";
    const auto copy = root_ / "server.so";
    std::filesystem::copy_file(kServer, copy);
    ASSERT_EQ(::chown(copy.c_str(), row.owner, row.group), 0);
    // The mode is set after chown, so the tested bits are exactly the row's.
    std::filesystem::permissions(copy, row.mode);
    desk::HKEY h;
    // The class's server entry is pointed at the copy; the size counts the terminating NUL.
    ASSERT_EQ(desk::RegOpenKeyEx(desk::HKEY_CLASSES_ROOT, (kClassKey + "\\InprocServer32").c_str(), 0,
                                 desk::KEY_ALL_ACCESS, &h),
              desk::ERROR_SUCCESS);
    ASSERT_EQ(desk::RegSetValueEx(h, "", 0, desk::REG_SZ, reinterpret_cast<const desk::BYTE*>(copy.c_str()),
                                  static_cast<desk::DWORD>(copy.string().size() + 1)),
              desk::ERROR_SUCCESS);
    desk::RegCloseKey(h);

    ComPtr<IUnknown> object;
    EXPECT_EQ(CreateObject(gauge::kProgId, IUnknown::Id, object.PutVoid()), row.expected);
    EXPECT_EQ(RegisterServer(copy), row.expected);
    // RTLD_NOLOAD only looks: the copy must be mapped exactly when the row expects success.
    void* loaded = dlopen(copy.c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(loaded != nullptr, row.expected == S_OK);
    if (loaded) dlclose(loaded);
    object = nullptr;
    // The object and the unused server are released so the next row starts unloaded.
    CoFreeUnusedLibraries();
}

// Range(0, 4) makes one test per row, with an empty instance prefix.
INSTANTIATE_TEST_SUITE_P(, ServerOwnerTest, ::testing::Range(0, static_cast<int>(std::size(kOwnerRows))));

namespace {

// The inode of the file mapped at `address` in this process, from the kernel's list of mappings.
ino_t MappedInode(const void* address) {
    std::ifstream maps("/proc/self/maps");
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range, perms, offset, device;
        ino_t inode = 0;
        fields >> range >> perms >> offset >> device >> inode;
        const auto dash = range.find('-');
        const auto start = std::stoull(range.substr(0, dash), nullptr, 16);
        const auto end = std::stoull(range.substr(dash + 1), nullptr, 16);
        if (at >= start && at < end) return inode;
    }
    return 0;
}

// 0 when stat fails.
ino_t InodeOf(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// The server `source` copied into `folder` (made as needed), with the folder's mode then set to
// `mode`.
std::filesystem::path ServerIn(const char* source, const std::filesystem::path& folder, std::filesystem::perms mode) {
    std::filesystem::create_directories(folder);
    const auto server = folder / "server.so";
    std::filesystem::copy_file(source, server);
    std::filesystem::permissions(folder, mode);
    return server;
}

} // namespace

// A server is loaded only when no folder on its way may be changed by anyone but this user or
// root (a folder that keeps its entries to their owners excepted), and not through a link at its
// name; a refusal names the folder or file and why.
TEST_F(ComTest, AServerInAFolderOthersMayWriteOrBehindALinkIsNotLoaded) {
    using P = std::filesystem::perms;
    // rwxr-xr-x, for folders and files only their owner may write.
    const P own = P::owner_all | P::group_read | P::group_exec | P::others_read | P::others_exec;
    struct Row {
        const char* name;
        std::filesystem::path folder; // the folder whose mode is set
        std::filesystem::path server; // the server's path under it
        P mode;
        HRESULT expected;
        const char* named; // the words of a refusal name this
    } rows[] = {
        {"a folder of this user's alone", root_ / "own", "server.so", own, S_OK, ""},
        {"a folder everyone may write", root_ / "open", "server.so", P::all, E_ACCESSDENIED, "open"},
        {"a folder everyone may write, keeping its entries to their owners", root_ / "sticky", "server.so",
         P::all | P::sticky_bit, S_OK, ""},
        {"a folder on the way everyone may write", root_ / "outer", "inner/server.so", P::all, E_ACCESSDENIED, "outer"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Only the server's own folder is made and given own here; the row's folder then gets the
        // row's mode, so for "outer" only the outer folder is writable by everyone.
        const auto server = ServerIn(kServer, (row.folder / row.server).parent_path(), own);
        std::filesystem::permissions(row.folder, row.mode);
        void* handle = nullptr;
        // Cleared first, so a refusal's description is this row's.
        ClearErrorInfo();
        EXPECT_EQ(LoadCheckedLibrary(server, &handle), row.expected);
        EXPECT_EQ(handle != nullptr, row.expected == S_OK);
        if (handle) {
            // The loaded code comes from the file that was asked for.
            EXPECT_EQ(ModulePathOf(dlsym(handle, "DllGetClassObject")), server);
            UnloadCheckedLibrary(handle);
        } else {
            ErrorInfo info;
            ASSERT_EQ(GetErrorInfo(&info), S_OK);
            // The refusal names the full path of the offending folder, along with the fixed words
            // it uses for that cause.
            EXPECT_NE(info.description.find((root_ / row.named).string()), std::string::npos) << info.description;
            EXPECT_NE(info.description.find("だれでも書き込める"), std::string::npos) << info.description;
        }
        // Own is restored so the next row and the cleanup can work in root_.
        std::filesystem::permissions(row.folder, own);
    }
    const auto server = root_ / "own" / "server.so", link = root_ / "own" / "link.so";
    // The relative target resolves inside own, to a server that passes every check by itself; the
    // link alone causes the refusal.
    std::filesystem::create_symlink("server.so", link);
    void* handle = nullptr;
    EXPECT_EQ(LoadCheckedLibrary(link, &handle), E_ACCESSDENIED);
    EXPECT_EQ(handle, nullptr);
}

// Another user's folder on the way is refused as theirs.
TEST_F(ComTest, AServerInAnotherUsersFolderIsNotLoaded) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs the superuser";
    // The folder is this user's only, then given to another owner below.
    const auto server = ServerIn(kServer, root_ / "theirs", std::filesystem::perms::owner_all);
    ASSERT_EQ(::chown((root_ / "theirs").c_str(), 1234, 1234), 0);
    void* handle = nullptr;
    EXPECT_EQ(LoadCheckedLibrary(server, &handle), E_ACCESSDENIED);
    EXPECT_EQ(handle, nullptr);
}

// A server whose name is swapped, again and again while it loads, with a file everyone may write:
// each load is of the file it checked (this user's own) or none, never of the other.
TEST_F(ComTest, AServerSwappedWhileItLoadsIsTheCheckedFileOrNone) {
    const auto good = ServerIn(kServer, root_ / "swap", std::filesystem::perms::owner_all);
    const auto other = root_ / "swap" / "other.so";
    std::filesystem::copy_file(good, other);
    // The planted copy is writable by everyone, so loading it would be refused if it were checked.
    std::filesystem::permissions(other, std::filesystem::perms::all);
    const ino_t checked = InodeOf(good), planted = InodeOf(other);
    std::atomic<bool> done{false};
    // RENAME_EXCHANGE swaps the two names in one step, so good always names one of the two files
    // while the loop runs.
    std::thread swapper([&] {
        while (!done) ::renameat2(AT_FDCWD, good.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE);
    });
    int loads = 0, refusals = 0;
    for (int i = 0; i < 300; ++i) {
        void* handle = nullptr;
        // Each load either maps the file it checked, this user's own, or is refused; the mapped
        // inode must never be the planted one.
        const HRESULT hr = LoadCheckedLibrary(good, &handle);
        if (hr == S_OK) {
            ++loads;
            const ino_t loaded = MappedInode(dlsym(handle, "DllGetClassObject"));
            EXPECT_EQ(loaded, checked) << "the planted file, " << planted << ", was loaded";
            UnloadCheckedLibrary(handle);
        } else {
            ++refusals;
            EXPECT_EQ(hr, E_ACCESSDENIED);
        }
    }
    done = true;
    swapper.join();
    // Both outcomes must occur at least once, showing that swaps really happened while loads ran.
    EXPECT_GT(loads, 0);
    EXPECT_GT(refusals, 0);
}
