/*
 * Tests of the program's state just after start. SetUp resets the program and calls Main(), and
 * TearDown resets it again, so each TEST_F sees a fresh start. They check the initial settings and
 * tables, which toolbar buttons and menus of 親画面 are enabled, and that the equation and warning
 * screens are loaded but hidden. A separate test points HOME at folders that cannot hold the
 * desktop folder and checks what DesktopUsable tells the user.
 */
#include "tests/support/program_reset.h"
#include "vantor/geometry/equations/方程式画面.h"
#include "vantor/geometry/profile/警告表示画面.h"
#include "vantor/model/bus/document_state.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/station_tables.h"
#include "vantor/model/縦断bus.h"
#include "vantor/shell/Main.h"
#include "vantor/shell/desktop_check.h"
#include "vantor/shell/親画面.h"

#include "platform/desktop/files.h"
#include "platform/desktop/testing.h"
#include "platform/forms/script.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using namespace 縦断bus;

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::ResetProgram();
        // Main() is called only for what it does at start; the tests then read the state it leaves
        // behind.
        Main();
    }
    void TearDown() override { test_support::ResetProgram(); }
    static 親画面& window() { return forms::Get<親画面>(); }
};

TEST_F(StartupTest, SettingsAndTablesStartEmpty) {
    EXPECT_EQ(ketasuu, 2);
    EXPECT_EQ(xhyouji, "v");
    EXPECT_EQ(yhyouji, "v");
    EXPECT_EQ(bukkujoutai, 0);
    EXPECT_EQ(koubaisetteiflg, 1);
    // Unlike yokodata, every cell of tatedata, including row 0 and column 0, stays 0.
    for (int r = 0; r <= 500; ++r)
        for (int c = 0; c <= 8; ++c) ASSERT_EQ(tatedata(r, c), 0.0f) << r << "," << c;
}

TEST_F(StartupTest, EveryCrossSlopeRowIsEmptied) {
    // Only rows 1 to 500 and columns 1 to 10 are set to kEmpty.
    for (int r = 1; r <= 500; ++r)
        for (int c = 1; c <= 10; ++c) ASSERT_EQ(yokodata(r, c), kEmpty) << r << "," << c;
    // Row 0 and column 0 are not used and stay 0.
    EXPECT_EQ(yokodata(0, 1), 0.0f);
    EXPECT_EQ(yokodata(500, 0), 0.0f);
}

TEST_F(StartupTest, OnlyNewOpenAndEndAreEnabledOnTheToolbar) {
    const std::vector<std::pair<std::string, bool>> expected = {
        {"新規", true},    {"開く", true},    {"保存", false},         {"行挿入", false}, {"行削除", false},
        {"縦断図", false}, {"関数式", false}, {"ｴｸｾﾙ画面入力", false}, {"読込", false},   {"転送", false},
        {"表示", false},   {"非表示", false}, {"終了", true},
    };
    // The count is asserted first so the loop below cannot ask for a button index past the end;
    // buttons are matched by their 1-based position.
    ASSERT_EQ(window().Toolbar1.ButtonCount(), 13);
    for (int index = 1; index <= 13; ++index) {
        const forms::ToolbarButton& b = window().Toolbar1.Buttons(index);
        EXPECT_EQ(b.Key(), expected[index - 1].first);
        EXPECT_EQ(b.Enabled(), expected[index - 1].second) << b.Key();
    }
    EXPECT_EQ(window().Toolbar1.Buttons("ｴｸｾﾙ画面入力").Caption(), "Ｅ画面");
    EXPECT_EQ(window().Toolbar1.Buttons("新規").ToolTipText(), "新規に縦断計算をする。");
}

TEST_F(StartupTest, MainWindowShowsWithTheExcelMenuDisabled) {
    EXPECT_TRUE(window().Visible());
    // The menus are read by name and by index: E, f1(3), g1(0) and E1(1) are expected disabled,
    // the rest enabled.
    EXPECT_FALSE(window().E.Enabled());
    EXPECT_TRUE(window().f.Enabled());
    EXPECT_TRUE(window().lt.Enabled());
    EXPECT_TRUE(window().f1(0).Enabled());
    EXPECT_FALSE(window().f1(3).Enabled());
    EXPECT_FALSE(window().g1(0).Enabled());
    EXPECT_TRUE(window().入力.Enabled());
    EXPECT_FALSE(window().E1(1).Enabled());
}

TEST_F(StartupTest, EquationAndWarningScreensAreLoadedButHidden) {
    // IsLoaded is asserted before Get, because the point is that start-up loaded these screens,
    // not that Get loads them on request.
    ASSERT_TRUE(forms::IsLoaded<方程式画面>());
    ASSERT_TRUE(forms::IsLoaded<警告表示画面>());
    auto& equations = forms::Get<方程式画面>();
    EXPECT_FALSE(equations.Visible());
    for (int line = 0; line <= 15; ++line) {
        EXPECT_FLOAT_EQ(equations.方程式(line).FontSize(), 7.0f);
        EXPECT_FLOAT_EQ(equations.区間(line).FontSize(), 7.0f);
    }
    auto& warning = forms::Get<警告表示画面>();
    EXPECT_FALSE(warning.Visible());
    EXPECT_EQ(warning.Left(), 500);
    EXPECT_EQ(warning.Top(), 600);
}

// A start where the desktop folder cannot be made tells it once, in Japanese: the folder, why,
// and what to do.
TEST(DesktopAtStartTest, ADesktopFolderThatCannotBeWrittenIsToldOnceNamingIt) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(::testing::TempDir()) / "desktop-at-start";
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The desktop root and HOME are remembered here and put back at the end. HOME may be unset, in
    // which case it is unset again afterwards.
    const std::string desktop = std::getenv("VANTOR_DESKTOP_ROOT");
    const char* userHome = std::getenv("HOME");
    const std::string savedHome = userHome ? userHome : "";
    const struct {
        const char* name;
        bool rootWritesAnyway;
        void (*make)(const fs::path& home);
        // An empty why marks a row where the desktop folder can be made and nothing is told.
        const char* why; // after the home's name; empty: usable
    } rows[] = {
        {"HOME is a file", false, [](const fs::path& home) { std::ofstream(home) << "x"; },
         " がフォルダーではなくファイルです。"},
        {"HOME is a read-only folder", true,
         [](const fs::path& home) {
             fs::create_directory(home);
             // Read and execute but no write: the folder can be listed and entered, but nothing
             // can be made in it.
             fs::permissions(home, fs::perms::owner_read | fs::perms::owner_exec);
         },
         " に書き込みが許されていません。"},
        {"HOME is the user's own folder", false, [](const fs::path& home) { fs::create_directory(home); }, ""},
    };
    ::unsetenv("VANTOR_DESKTOP_ROOT");
    ::unsetenv("XDG_DATA_HOME");
    // n names each row's home folder home1, home2 and so on; skipped rows take no number.
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The root user can write into a read-only folder, so that row would not fail for root and
        // is skipped.
        if (row.rootWritesAnyway && ::geteuid() == 0) {
            std::cout << "skipped row \"" << row.name << "\": root may write a read-only folder\n";
            continue;
        }
        const fs::path home = folder / ("home" + std::to_string(++n));
        row.make(home);
        ::setenv("HOME", home.c_str(), 1);
        // With VANTOR_DESKTOP_ROOT and XDG_DATA_HOME unset, the default root follows the new HOME,
        // which gives the home/.local/share/vantor path expected below.
        desk::testing::Reset(desk::DefaultDesktopRoot());
        forms::script::Reset();
        // *row.why == 0 is true exactly when why is the empty string.
        EXPECT_EQ(縦断bus::DesktopUsable(), *row.why == 0);
        const auto& told = forms::script::Messages();
        if (*row.why == 0) {
            EXPECT_TRUE(told.empty());
            continue;
        }
        ASSERT_EQ(told.size(), 1u);
        // For the first row the message starts with the folder home1/.local/share/vantor, then the
        // home1 path followed by that row's why text.
        const std::string expected = "デスクトップのフォルダー " + (home / ".local/share/vantor").string() +
                                     " を作れません。" + home.string() + row.why;
        EXPECT_EQ(told[0].prompt.substr(0, expected.size()), expected) << told[0].prompt;
        EXPECT_TRUE(told[0].prompt.ends_with("起動し直してください。")) << told[0].prompt;
    }
    userHome ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
    ::setenv("VANTOR_DESKTOP_ROOT", desktop.c_str(), 1);
    desk::testing::Reset(desktop);
    fs::permissions(folder, fs::perms::owner_all);
    // Gives the owner all rights on the folder and on each home again, so remove_all can delete
    // the contents of the read-only home.
    for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry.path(), fs::perms::owner_all);
    fs::remove_all(folder);
}

} // namespace
