/*
 * Tests the desktop's INI functions and its version-resource reader and writer on files under the
 * emulated C: drive. Each test first makes C:\ACLT, then checks results both through the API and
 * through the bytes found at ToNativePath of the same name. The INI tests cover case-blind section
 * and key lookup, in-place edits and removals, and a bare name resolving into C:\WINDOWS. The
 * version test appends one VS_FIXEDFILEINFO block after the program bytes, which a second write
 * replaces.
 */
#include "desktop_fixture.h"

#include <fstream>

using namespace desk;

namespace {

// Returns "(default)" whenever the lookup fails, so a missing file, section or key all read alike.
std::string Read(const char* section, const char* key, const char* file) {
    char buffer[64];
    GetPrivateProfileString(section, key, "(default)", buffer, sizeof buffer, file);
    return buffer;
}

} // namespace

TEST_F(DesktopTest, PrivateProfileReadsWritesAndRemoves) {
    const char* ini = "C:\\ACLT\\ACLT.INI";
    CreateDirectory("C:\\ACLT", nullptr);
    EXPECT_EQ(Read("General", "SDIMode", ini), "(default)"); // no file yet
    // The read trims spaces around key and value and drops the quotes, and GetPrivateProfileInt
    // takes the leading digits, so "12px" gives 12.
    Touch(ini, "; settings\r\n[General]\r\n  Color = \"blue\"  \r\nSize=12px\r\n\r\n[Other]\r\nx=1\r\n");
    EXPECT_EQ(Read("general", "COLOR", ini), "blue");
    EXPECT_EQ(GetPrivateProfileInt("General", "Size", 5, ini), 12u);
    EXPECT_EQ(GetPrivateProfileInt("General", "Missing", 5, ini), 5u);

    EXPECT_TRUE(WritePrivateProfileString("General", "SDIMode", "1", ini));
    EXPECT_TRUE(WritePrivateProfileString("General", "size", "14", ini));
    EXPECT_TRUE(WritePrivateProfileString("New", "Key", "v", ini));
    // A null key removes the whole [Other] section; a null value, as in the next line, removes
    // only that key.
    EXPECT_TRUE(WritePrivateProfileString("Other", nullptr, nullptr, ini));
    EXPECT_TRUE(WritePrivateProfileString("General", "Color", nullptr, ini));
    std::ifstream in(ToNativePath(ini), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The replaced key takes the spelling of the latest write ("size"), a new key goes at the end
    // of its section, the blank line stays, and [New] is appended last.
    EXPECT_EQ(text, "; settings\r\n[General]\r\nsize=14\r\nSDIMode=1\r\n\r\n[New]\r\nKey=v\r\n");

    // A name without a folder is in the Windows folder.
    EXPECT_TRUE(WritePrivateProfileString("S", "k", "w", "WIN.INI"));
    EXPECT_EQ(Read("S", "k", "C:\\WINDOWS\\WIN.INI"), "w");
}

TEST_F(DesktopTest, VersionResourceGivesTheFixedVersionFields) {
    const char* exe = "C:\\ACLT\\ACLT.EXE";
    CreateDirectory("C:\\ACLT", nullptr);
    Touch(exe, "MZ program bytes");
    EXPECT_FALSE(ReadVersionResource(exe));
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_DATA_NOT_FOUND);

    VS_FIXEDFILEINFO info;
    info.dwFileVersionMS = 0x000F0000;
    info.dwProductVersionMS = 0x000F0000; // 15.0
    // HIWORD 0x0006 is 6 and LOWORD 0x0059 is 89.
    info.dwProductVersionLS = 0x00060059; // 6.89
    ASSERT_TRUE(WriteVersionResource(exe, info));
    info.dwProductVersionLS = 0x0006005A; // writing again replaces the block
    ASSERT_TRUE(WriteVersionResource(exe, info));

    // A lower-case path finds the same file, since names match ignoring case.
    const auto read = ReadVersionResource("c:\\aclt\\aclt.exe");
    ASSERT_TRUE(read);
    // The writer fills in the signature; the test never sets it.
    EXPECT_EQ(read->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(HIWORD(read->dwProductVersionMS), 15);
    EXPECT_EQ(LOWORD(read->dwProductVersionMS), 0);
    EXPECT_EQ(HIWORD(read->dwProductVersionLS), 6);
    EXPECT_EQ(LOWORD(read->dwProductVersionLS), 90);
    // The program's own bytes stay in front of the block.
    std::ifstream in(ToNativePath(exe), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The size is 16 program bytes plus exactly one block, which shows the second write replaced
    // the first.
    EXPECT_EQ(bytes.size(), 16 + sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(bytes.substr(0, 16), "MZ program bytes");
}

// The INI writer replaces the file as every writer does: a link at the name is kept and the file
// it leads to written, the file's permissions stay, and a link planted at a temporary's name is
// not written through.
TEST_F(DesktopTest, PrivateProfileWriteKeepsLinksAndPermissionsAndWritesNoPlantedLink) {
    namespace fs = std::filesystem;
    CreateDirectory("C:\\ACLT", nullptr);
    const fs::path folder = ToNativePath("C:\\ACLT");
    std::ofstream(folder / "real.ini") << "[General]\r\nx=1\r\n";
    fs::create_symlink("real.ini", folder / "LINKED.INI");
    std::ofstream(folder / "SHARED.INI") << "[General]\r\nx=1\r\n";
    fs::permissions(folder / "SHARED.INI", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::ofstream(folder / "victim.txt") << "private";
    // The link sits at the writer's temporary name, "SHARED.INI.saving"; afterwards victim.txt
    // must still read "private".
    fs::create_symlink("victim.txt", folder / "SHARED.INI.saving");

    for (const char* ini : {"C:\\ACLT\\LINKED.INI", "C:\\ACLT\\SHARED.INI"}) {
        SCOPED_TRACE(ini);
        EXPECT_TRUE(WritePrivateProfileString("General", "x", "2", ini));
        EXPECT_EQ(GetPrivateProfileInt("General", "x", 0, ini), 2u);
    }
    EXPECT_TRUE(fs::is_symlink(folder / "LINKED.INI"));
    EXPECT_EQ(fs::status(folder / "SHARED.INI").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::ifstream victim(folder / "victim.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "private");
    EXPECT_TRUE(fs::is_symlink(folder / "SHARED.INI.saving"));
}
