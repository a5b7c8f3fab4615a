// The desktop folder and its registry file are the user's own: one that another user owns or may
// write is neither read nor written, and the user is told which and why, on real files. Rows
// that need another user's files run as root only and skip with the reason otherwise.
#include "desktop_fixture.h"

#include "platform/desktop/ownership.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

using namespace desk;
namespace fs = std::filesystem;

namespace {

constexpr uid_t kOtherUser = 1234;
constexpr gid_t kSharedGroup = 65534; // the primary group of the user "nobody"
constexpr gid_t kLonelyGroup = 4242;  // no member, no one's primary group

bool IsRoot() { return ::geteuid() == 0; }

void Chown(const fs::path& path, uid_t uid, gid_t gid) { ASSERT_EQ(::chown(path.c_str(), uid, gid), 0) << path; }

std::string ReadString(const char* key, const char* name) {
    HKEY h;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, key, 0, KEY_READ, &h) != ERROR_SUCCESS) return "(no key)";
    char data[512];
    DWORD size = sizeof data, type = 0;
    const LONG e = RegQueryValueEx(h, name, nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(h);
    return e == ERROR_SUCCESS ? std::string(data) : "(no value)";
}

void Plant(const char* key, const char* name, const std::string& value) {
    HKEY h;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueEx(h, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>(value.size() + 1)),
              ERROR_SUCCESS);
    ASSERT_EQ(RegFlushKey(h), ERROR_SUCCESS);
    RegCloseKey(h);
}

// Runs `body` in a child process as the user `uid` (group `uid`) with the environment's desktop
// variables unset, and returns what it wrote into the pipe.
template <class Body>
std::string AsUser(uid_t uid, Body body) {
    int pipe[2];
    if (::pipe(pipe) != 0) return "(no pipe)";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        if (::setgid(uid) != 0 || ::setuid(uid) != 0) ::_exit(2);
        for (const char* name : {"HOME", "VANTOR_DESKTOP_ROOT", "XDG_DATA_HOME"}) ::unsetenv(name);
        const std::string out = body();
        const bool written = ::write(pipe[1], out.data(), out.size()) == static_cast<ssize_t>(out.size());
        ::_exit(written ? 0 : 3);
    }
    ::close(pipe[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : "(child failed)";
}

} // namespace

using DesktopFolderTest = DesktopTest;

namespace {

struct Row {
    const char* name;
    bool needsRoot;
    std::function<void(const fs::path& folder)> make; // turns a fresh 0700 folder of this user
    std::optional<OwnershipFault> fault;
    const char* words; // in the message
    bool registryFile; // the registry file is the one refused
};
const Row kFolderRows[] = {
    {"this user's own", false, [](const fs::path&) {}, std::nullopt, "", false},
    {"writable by others", false, [](const fs::path& f) { fs::permissions(f, fs::perms::all); },
     OwnershipFault::kOthersMayWrite, "だれでも書き込める", false},
    {"registry file writable by others", false,
     [](const fs::path& f) {
         std::ofstream(f / "registry.txt") << "VANTOR REGISTRY 1\n";
         fs::permissions(f / "registry.txt", fs::perms::all);
     },
     OwnershipFault::kOthersMayWrite, "だれでも書き込める", true},
    {"owned by another user", true, [](const fs::path& f) { Chown(f, kOtherUser, kOtherUser); },
     OwnershipFault::kOtherOwner, "ほかのユーザー (uid 1234)", false},
    {"registry file of another user", true,
     [](const fs::path& f) {
         std::ofstream(f / "registry.txt") << "VANTOR REGISTRY 1\n";
         Chown(f / "registry.txt", kOtherUser, kOtherUser);
     },
     OwnershipFault::kOtherOwner, "ほかのユーザー", true},
    {"writable by a group with other members", true,
     [](const fs::path& f) {
         Chown(f, ::geteuid(), kSharedGroup);
         fs::permissions(f, fs::perms::owner_all | fs::perms::group_all);
     },
     OwnershipFault::kGroupMayWrite, "のほかのメンバーも書き込める", false},
    {"writable by a group of this user alone (umask 002)", true,
     [](const fs::path& f) {
         Chown(f, ::geteuid(), kLonelyGroup);
         fs::permissions(f, fs::perms::owner_all | fs::perms::group_all);
     },
     std::nullopt, "", false},
};

} // namespace

// Each row is a test of its own; one that needs another user's files reports itself skipped.
class DesktopFolderRowTest : public DesktopTest, public ::testing::WithParamInterface<int> {};

// A desktop folder that is not this user's own is refused with one text naming it and the reason;
// a folder of this user, or of a group of this user alone, is used.
TEST_P(DesktopFolderRowTest, AFolderOrRegistryFileOthersMayChangeIsRefusedNamingIt) {
    const Row& row = kFolderRows[GetParam()];
    SCOPED_TRACE(row.name);
    if (row.needsRoot && !IsRoot()) GTEST_SKIP() << row.name << ": giving a file to another user needs root";
    const fs::path folder = root_ / "desktops" / row.name;
    fs::create_directories(folder.parent_path());
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    row.make(folder);
    const auto problem = CheckDesktopFolder(folder, true);
    ASSERT_EQ(problem.has_value(), row.fault.has_value());
    if (!problem) return;
    EXPECT_EQ(problem->fault, *row.fault);
    const fs::path refused = row.registryFile ? folder / "registry.txt" : folder;
    EXPECT_EQ(problem->path, refused);
    const std::string text = DesktopProblemText(*problem);
    EXPECT_NE(text.find(refused.string() + " は使えません。"), std::string::npos) << text;
    EXPECT_NE(text.find(row.words), std::string::npos) << text;
    EXPECT_NE(text.find("VANTOR_DESKTOP_ROOT"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(, DesktopFolderRowTest, ::testing::Range(0, static_cast<int>(std::size(kFolderRows))));

// A registry planted in a folder others may write is not read, and nothing is written there:
// the desktop keeps its registry in memory and has no drive C:.
TEST_F(DesktopFolderTest, ARefusedFolderIsNeitherReadNorWritten) {
    const fs::path folder = root_ / "shared";
    desk::testing::Reset(folder);
    Plant("Software\\Planted", "Server", "/tmp/planted.so");
    EXPECT_EQ(ReadString("Software\\Planted", "Server"), "/tmp/planted.so");
    fs::permissions(folder, fs::perms::all);
    const auto planted = fs::last_write_time(folder / "registry.txt");

    desk::testing::Reset(folder);
    ASSERT_TRUE(DesktopProblem());
    EXPECT_EQ(DesktopProblem()->path, folder);
    EXPECT_EQ(ReadString("Software\\Planted", "Server"), "(no key)");
    HKEY h;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Mine", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegFlushKey(h), static_cast<LONG>(ERROR_ACCESS_DENIED));
    RegCloseKey(h);
    EXPECT_EQ(fs::last_write_time(folder / "registry.txt"), planted);
    EXPECT_TRUE(ToNativePath("C:\\WINDOWS").empty());

    fs::permissions(folder, fs::perms::owner_all);
    desk::testing::Reset(folder);
    EXPECT_FALSE(DesktopProblem());
    EXPECT_EQ(ReadString("Software\\Planted", "Server"), "/tmp/planted.so");
}

// Without HOME the home comes from the password database, so two users never share a desktop
// folder; a user without a home there has none, and is told so. A desktop folder in a shared
// place made by one user is refused to the other.
TEST_F(DesktopFolderTest, WithoutHomeEachUserHasADesktopFolderOfItsOwn) {
    if (!IsRoot()) GTEST_SKIP() << "running as other users needs root";
    const auto rootAndFault = [] {
        const fs::path root = DefaultDesktopRoot();
        const auto problem = CheckDesktopFolder(root, true);
        return root.string() + "|" + (problem ? DesktopProblemText(*problem) : "usable");
    };
    const std::string nobody = AsUser(65534, rootAndFault);
    EXPECT_EQ(nobody.substr(0, nobody.find('|')), "/nonexistent/.local/share/vantor") << nobody;
    EXPECT_NE(nobody.find("デスクトップのフォルダー /nonexistent/.local/share/vantor を作れません。"),
              std::string::npos)
        << nobody;
    const std::string stranger = AsUser(kOtherUser, rootAndFault);
    EXPECT_EQ(stranger.substr(0, stranger.find('|')), "") << stranger;
    EXPECT_NE(stranger.find("環境変数 HOME がなく、パスワードデータベースにもこのユーザー (uid 1234)"),
              std::string::npos)
        << stranger;

    // A data folder everyone shares, as /tmp (reached by both users, so not in this test's own
    // folder): the first user's desktop folder is its own.
    std::string pattern = (fs::path(std::getenv("TMPDIR")).parent_path() / "vantor-shared-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path shared = pattern;
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const auto inShared = [&shared] {
        ::setenv("XDG_DATA_HOME", shared.c_str(), 1);
        const auto problem = CheckDesktopFolder(DefaultDesktopRoot(), true);
        return problem ? DesktopProblemText(*problem) : "usable";
    };
    EXPECT_EQ(AsUser(kOtherUser, inShared), "usable");
    const std::string second = AsUser(2000, inShared);
    EXPECT_NE(second.find((shared / "vantor").string() + " は使えません。ほかのユーザー (uid 1234) のものです。"),
              std::string::npos)
        << second;
    fs::remove_all(shared);
}
