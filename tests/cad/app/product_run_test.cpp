// The products running on the desktop, driven as the control library drives them.
#include "desktop_fixture.h"

#include "cad/app/registry_access.h"
#include "cad/dxf/dxf_reader.h"
#include "platform/dde/dde_link.h"

#include "../../support/run_python.h"

#include <fstream>
#include <iterator>

using namespace cad;
using namespace cad::app;
using namespace cad::app::testing;

namespace {

// Starts the CAD products on the emulated desktop and drives them the way the control library
// does: commands arrive by WM_COPYDATA, posted keys, DDE, window messages and mouse clicks. Each
// test then checks the windows, registry values, lock file, drawing entities or written files. The
// fixture's SetUp has already seeded the desktop and registry, and Start launches a product and
// returns its window handles. FindInstance maps a process id to the in-process Instance, so a test
// can read the drawing straight after typing. kLt2002Key is the machine record of the LT 2002
// product, and its CurVer value names the subkey that holds the per-version data.
const std::string kLt2002Key = "SOFTWARE\\Autodesk\\AutoCAD LT\\R8";

// The part of the history after its last cancel mark, without a leading idle prompt: what
// the library takes as the echo of the command it typed.
std::string Echo(const std::string& history, const std::string& mark, const std::string& prompt) {
    // rfind finds the last mark, so earlier cancelled commands are dropped. For example, with
    // history "aMARKP:xy", mark "MARK" and prompt "P:", the mark is at 1, the text after it is
    // "P:xy", and the result is "xy".
    const std::size_t at = history.rfind(mark);
    // With no mark, the whole history counts as the echo.
    std::string echo = at == std::string::npos ? history : history.substr(at + mark.size());
    // rfind with start 0 only matches at the front, so this is a starts-with test and removes just
    // one leading prompt.
    if (echo.rfind(prompt, 0) == 0) echo.erase(0, prompt.size());
    return echo;
}

// The expected strings are converted with Cp932 because the product's windows are read back in
// that code page.
struct ProductRun : DesktopFixture {
    const std::string idle = Cp932("ｺﾏﾝﾄﾞ: ");
    const std::string cancel = Cp932("*ｷｬﾝｾﾙ*");
};

} // namespace

TEST_F(ProductRun, FirstStartSeedsAnInstalledLt2002OnceAndTheRecordSurvivesARestart) {
    // SetUp already prepared the desktop, so a second call reports that it had nothing to seed.
    EXPECT_FALSE(PrepareDesktop()); // already there since SetUp
    // Reloading the registry from its store checks that the seeded record outlives a restart and
    // is not only held in memory.
    desk::testing::ReloadRegistry();
    const auto curVer = ReadRegString(desk::HKEY_LOCAL_MACHINE, kLt2002Key, "CurVer");
    ASSERT_TRUE(curVer);
    // The install folder lives under the version subkey that CurVer names, not under the product
    // key itself.
    const auto folder = ReadRegString(desk::HKEY_LOCAL_MACHINE, kLt2002Key + "\\" + *curVer, "Location");
    ASSERT_TRUE(folder);
    EXPECT_EQ(*folder, "C:\\Program Files\\AutoCAD LT 2002");
    EXPECT_EQ(InstalledExecutable(*FindProduct(kAutoCadLt2002)), *folder + "\\ACLT.EXE");
    // The profile value is per user, so it is read from HKEY_CURRENT_USER under the same version
    // subkey.
    const auto sdi =
        ReadRegDword(desk::HKEY_CURRENT_USER,
                     kLt2002Key + "\\" + *curVer + "\\Profiles\\<<Unnamed Profile>>\\Drawing Window", "SDIMode");
    EXPECT_EQ(sdi, 0u);
    // The loop starts at 1, so product 0 is never looked up, and LT 2002 is skipped because it is
    // the one product expected to be installed.
    for (int other = 1; other < kProductCount; ++other) {
        if (other == kAutoCadLt2002) continue;
        EXPECT_EQ(InstalledExecutable(*FindProduct(other)), "") << other;
    }
}

TEST_F(ProductRun, LineTypedThroughCopyDataIsDrawnAndTheIdlePromptReadsBack) {
    const Started s = Start();
    // Every handle that later steps use must be found, or the test stops here.
    ASSERT_TRUE(s.mainFrame && s.textFrame && s.textHeadlands && s.textMountTam && s.commandHeadlands && s.controlBar &&
                s.graphicsView);
    // Only the first 10 characters are compared, so the rest of the caption may vary.
    EXPECT_EQ(CaptionOf(s.mainFrame).substr(0, 10), "AutoCAD LT");
    EXPECT_EQ(ClassOf(desk::GetWindow(s.textFrame, desk::GW_CHILD)), "AfxFrameOrView42");
    EXPECT_EQ(s.dialog, nullptr);
    // Among all top-level windows, the run index takes the text window as the product's entry.
    std::vector<desk::HWND> entries;
    // A top-level window counts as an entry only if its class starts with the Afx prefix, its
    // first child is the view class and that view's first child is captioned "Marin". Exactly one
    // window, the text frame, may match.
    desk::EnumWindows(
        [&](desk::HWND h, desk::LPARAM) {
            const desk::HWND view = desk::GetWindow(h, desk::GW_CHILD);
            if (ClassOf(h).rfind("Afx:400000:b:", 0) == 0 && ClassOf(view) == "AfxFrameOrView42" &&
                CaptionOf(desk::GetWindow(view, desk::GW_CHILD)) == "Marin")
                entries.push_back(h);
            return true;
        },
        0);
    EXPECT_EQ(entries, std::vector<desk::HWND>{s.textFrame});
    // The lock file is held while the product runs.
    const std::string lock = "C:\\Program Files\\AutoCAD LT 2002\\ACLT.xmx";
    // With share mode 0 the open fails while another handle is held, so the sharing violation
    // proves the running product keeps the lock file open.
    EXPECT_EQ(desk::CreateFile(lock.c_str(), desk::GENERIC_READ | desk::GENERIC_WRITE, 0, nullptr, desk::OPEN_EXISTING,
                               0, nullptr),
              desk::INVALID_HANDLE_VALUE);
    EXPECT_EQ(desk::GetLastError(), desk::ERROR_SHARING_VIOLATION);

    // A nonzero result means the frame took the text. The command is handled before the call
    // returns, so the entity can be checked at once.
    EXPECT_NE(SendCopyData(s.mainFrame, "LINE 0,0 100,100 \r"), 0);
    Instance* cad = FindInstance(s.process.dwProcessId);
    ASSERT_NE(cad, nullptr);
    ASSERT_EQ(cad->drawing().Entities().size(), 1u);
    // std::get throws if the first entity is not a Line, which fails the test.
    const auto& line = std::get<Line>(cad->drawing().Entities()[0].shape);
    EXPECT_EQ(line.b.x, 100);
    EXPECT_EQ(line.b.y, 100);
    // Both prompt windows must be back at the idle prompt once LINE has ended.
    EXPECT_EQ(ReadText(s.textHeadlands), idle);
    EXPECT_EQ(ReadText(s.commandHeadlands), idle);

    // Keys posted to the graphics view go to the same command line.
    for (char c : std::string("CIRCLE 0,0 5\r"))
        desk::PostMessage(s.graphicsView, desk::WM_CHAR, static_cast<unsigned char>(c), 0x004F0001);
    // Running the message loop for a while lets the queued keys be processed before the count is
    // checked.
    desk::testing::RunFor(50);
    EXPECT_EQ(cad->drawing().Entities().size(), 2u);
}

TEST_F(ProductRun, IdWithAScriptedPickReportsThePointInTheHistory) {
    const Started s = Start();
    Instance* cad = FindInstance(s.process.dwProcessId);
    ASSERT_NE(cad, nullptr);
    // The two leading Ctrl+C bytes cancel any pending input, which also leaves the cancel mark in
    // the history that Echo cuts at.
    SendCopyData(s.mainFrame, "\x03\x03_iD\r");
    EXPECT_EQ(ReadText(s.textHeadlands), Cp932("点を指定: "));
    // The pick is scheduled 100 ticks ahead and RunFor(200) covers it, so the command is waiting
    // at its point prompt when the pick arrives.
    desk::testing::At(desk::GetTickCount() + 100, [cad] { cad->Pick({12.5, -7, 0}); });
    desk::testing::RunFor(200);
    EXPECT_EQ(ReadText(s.textHeadlands), idle);
    const std::string echo = Echo(ReadText(s.textMountTam), cancel, idle);
    EXPECT_EQ(echo.substr(0, 3), "_iD");
    // If "X =" were missing, find would return npos and substr would throw, failing the test.
    EXPECT_EQ(echo.substr(echo.find("X =")), "X = 12.5000     Y = -7.0000     Z = 0.0000");

    // The library's precise re-read: precision 8 at the LUPREC prompt, then LASTPOINT.
    SendCopyData(s.mainFrame, "\x03\x03_LUPREC ");
    EXPECT_EQ(ReadText(s.textHeadlands), Cp932("LUPREC の新しい値を入力 <4>: "));
    SendCopyData(s.mainFrame, "8\r\x03\x03_LASTPOINT ");
    // At precision 8 the default point shows eight decimals: 12.5 reads 12.50000000.
    EXPECT_EQ(ReadText(s.textHeadlands), Cp932("LASTPOINT の新しい値を入力 <12.50000000,-7.00000000,0.00000000>: "));
    // One cancel abandons the open LASTPOINT prompt without changing it. LUPREC is then set back
    // to 4 so later reads use the normal precision.
    SendCopyData(s.mainFrame, "\x03_LUPREC 4\r\x03\x03_DWGNAME ");
    EXPECT_EQ(ReadText(s.textHeadlands), idle);
    // The echo holds the command name twice, once typed and once from the reply, followed by the
    // value and its read-only note.
    EXPECT_EQ(Echo(ReadText(s.textMountTam), cancel, idle),
              Cp932("_DWGNAME_DWGNAME = \"Drawing1.dwg\" (読み込み専用)"));
    EXPECT_EQ(cad->Variables().luprec, 4);
}

TEST_F(ProductRun, InsertFindsTheShippedSectionBlocksOnTheSearchPath) {
    const Started s = Start();
    Instance* cad = FindInstance(s.process.dwProcessId);
    ASSERT_NE(cad, nullptr);
    SendCopyData(s.mainFrame, "-insert\rKEI1 0,0 1 1 0\r-insert\rGEN1 100,0 1 1 0\r");
    ASSERT_EQ(cad->drawing().Entities().size(), 2u);
    EXPECT_EQ(std::get<Insert>(cad->drawing().Entities()[0].shape).block, "KEI1");
    EXPECT_EQ(std::get<Insert>(cad->drawing().Entities()[1].shape).block, "GEN1");
    // A zero rejection count shows that both block names were accepted from the search path and no
    // input was refused.
    EXPECT_EQ(cad->commandLine().RejectionCount(), 0u);
}

TEST_F(ProductRun, SecondInstanceRunsBesideAndTakesTheDdeServiceWhenTheFirstHasGone) {
    const Started first = Start();
    const Started second = Start();
    ASSERT_NE(first.mainFrame, second.mainFrame);
    // Different thread ids show that each instance runs its own message loop.
    ASSERT_NE(first.process.dwThreadId, second.process.dwThreadId);
    Instance* a = FindInstance(first.process.dwProcessId);
    Instance* b = FindInstance(second.process.dwProcessId);
    ASSERT_TRUE(a && b);
    SendCopyData(second.mainFrame, "LINE 0,0 1,1 \r");
    EXPECT_TRUE(a->drawing().Entities().empty());
    EXPECT_EQ(b->drawing().Entities().size(), 1u);
    // Only the first instance registers the DDE service, and the second runs without it.
    EXPECT_TRUE(a->OffersDde());
    EXPECT_FALSE(b->OffersDde());

    dde::Link link;
    link.SetLinkTopic("AutoCAD LT.DDE|System");
    // In manual mode the execute goes out on request, and here it reaches only the first
    // instance's drawing.
    link.SetLinkMode(dde::kLinkManual);
    link.LinkExecute("CIRCLE 0,0 3\r");
    EXPECT_EQ(a->drawing().Entities().size(), 1u);

    // N answers the save question, so the process ends without writing.
    SendCopyData(first.mainFrame, "_QUIT\rN\r"); // the circle is dropped
    EXPECT_EQ(desk::WaitForSingleObject(first.process.hProcess, 1000), desk::WAIT_OBJECT_0);
    EXPECT_FALSE(desk::IsWindow(first.mainFrame));
    // The survivor needs message-loop time to notice that the service and lock are free and take
    // them over.
    desk::testing::RunFor(50);
    // The same Instance pointer shows that the second process kept running and was not restarted.
    ASSERT_EQ(FindInstance(second.process.dwProcessId), b);
    EXPECT_TRUE(b->OffersDde());
    EXPECT_TRUE(b->HoldsLock());
    dde::Link again;
    again.SetLinkTopic("AutoCAD LT.DDE|System");
    again.SetLinkMode(dde::kLinkManual);
    again.LinkExecute("CIRCLE 0,0 3\r");
    // The new link is served by the second instance, whose drawing now has its earlier line and
    // the circle.
    EXPECT_EQ(b->drawing().Entities().size(), 2u);
}

TEST_F(ProductRun, StartupDialogInSingleDocumentModeDisablesTheFrameUntilClosed) {
    const auto curVer = ReadRegString(desk::HKEY_LOCAL_MACHINE, kLt2002Key, "CurVer");
    ASSERT_TRUE(curVer);
    const std::string drawingWindow = kLt2002Key + "\\" + *curVer + "\\Profiles\\<<Unnamed Profile>>\\Drawing Window";
    // The profile value is written before Start because the start-up dialog is chosen from it
    // while the product starts.
    WriteRegDword(desk::HKEY_CURRENT_USER, drawingWindow, "SDIMode", 1);
    Started s = Start();
    ASSERT_NE(s.dialog, nullptr);
    EXPECT_EQ(CaptionOf(s.dialog), Cp932("ｽﾀｰﾄｱｯﾌﾟ"));
    EXPECT_EQ(desk::GetWindow(s.dialog, desk::GW_OWNER), s.mainFrame);
    EXPECT_FALSE(desk::IsWindowEnabled(s.mainFrame));
    // A zero result shows the disabled frame refuses the text while the dialog is open.
    EXPECT_EQ(SendCopyData(s.mainFrame, "LINE 0,0 1,1 \r"), 0); // no typing while it is open
    bool hasStatic = false;
    for (desk::HWND c : Descendants(s.dialog)) hasStatic |= ClassOf(c) == "Static" && !CaptionOf(c).empty();
    EXPECT_TRUE(hasStatic);

    // SendNotifyMessage does not wait for the dialog's thread to handle WM_CLOSE, so the loop is
    // run before the checks.
    desk::SendNotifyMessage(s.dialog, desk::WM_CLOSE, 0, 0);
    desk::testing::RunFor(50);
    EXPECT_FALSE(desk::IsWindow(s.dialog));
    EXPECT_TRUE(desk::IsWindowEnabled(s.mainFrame));
    EXPECT_NE(SendCopyData(s.mainFrame, "LINE 0,0 1,1 \r"), 0);
    // The variable was read from the profile value set above.
    EXPECT_EQ(FindInstance(s.process.dwProcessId)->Variables().sdimode, 1);
    SendCopyData(s.mainFrame, "_SDIMODE 0\r"); // the variable is the profile's setting
    // Setting the variable writes it back to the same registry value.
    EXPECT_EQ(ReadRegDword(desk::HKEY_CURRENT_USER, drawingWindow, "SDIMode"), 0u);
    // The value is set to 1 again so the next Start shows the dialog once more.
    WriteRegDword(desk::HKEY_CURRENT_USER, drawingWindow, "SDIMode", 1);

    // Another start shows it again; a click on its OK button closes it too.
    Started next = Start();
    ASSERT_NE(next.dialog, nullptr);
    desk::HWND ok = nullptr;
    // If no OK button is found, ok stays null, GetWindowRect fails and the assertion stops the
    // test.
    for (desk::HWND c : Descendants(next.dialog))
        if (ClassOf(c) == "Button" && CaptionOf(c) == "OK") ok = c;
    desk::RECT r;
    ASSERT_TRUE(desk::GetWindowRect(ok, &r));
    // The cursor goes to the button's centre: for example, left 100 and right 180 give x = 140.
    desk::SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // Without MOUSEEVENTF_MOVE the coordinates are not used, so the press and release land where
    // SetCursorPos put the cursor.
    desk::mouse_event(desk::MOUSEEVENTF_LEFTDOWN | desk::MOUSEEVENTF_ABSOLUTE, 0, 0, 0, 0);
    desk::mouse_event(desk::MOUSEEVENTF_LEFTUP | desk::MOUSEEVENTF_ABSOLUTE, 0, 0, 0, 0);
    desk::testing::RunFor(50);
    EXPECT_FALSE(desk::IsWindow(next.dialog));
    EXPECT_TRUE(desk::IsWindowEnabled(next.mainFrame));
}

TEST_F(ProductRun, EachProductIsFoundByItsOwnRecordAndVersion) {
    // Each install writes the product's record with its folder, and InstalledExecutable then joins
    // that folder to the product's own executable name.
    InstallProduct(1, "C:\\ACLT95");
    InstallProduct(11, "C:\\Program Files\\ACAD2002");
    EXPECT_EQ(InstalledExecutable(*FindProduct(1)), "C:\\ACLT95\\ACLT.EXE");
    EXPECT_EQ(InstalledExecutable(*FindProduct(11)), "C:\\Program Files\\ACAD2002\\ACAD.EXE");
    // 2000, 2000i and 2002 share one record; the executable's version tells them apart.
    EXPECT_EQ(InstalledExecutable(*FindProduct(9)), "");
    EXPECT_EQ(InstalledExecutable(*FindProduct(10)), "");
    const Started full = Start(11);
    // The full product shows the drawing name in its caption and uses an English prompt.
    EXPECT_EQ(CaptionOf(full.mainFrame), "AutoCAD 2002 - [Drawing1.dwg]");
    EXPECT_EQ(ReadText(full.textHeadlands), "Command: ");
    EXPECT_FALSE(FindInstance(full.process.dwProcessId)->OffersDde()); // only the LT products serve DDE
}

TEST_F(ProductRun, CloseSequenceSavesTheDrawingAndEndsTheProcess) {
    const Started s = Start();
    SendCopyData(s.mainFrame, "LINE 0,0 100,100 \r");
    char temp[desk::MAX_PATH] = {};
    desk::GetTempPath(desk::MAX_PATH, temp);
    const std::string file = std::string(temp) + "~AC090000.dwg";
    // FILEDIA 0 makes SAVEAS read the file name from the command line, and the name is quoted so
    // that path spaces do not end the input. FILEDIA is restored before QSAVE and QUIT.
    SendCopyData(s.mainFrame, "\x03\x03_FILEDIA 0\r_SAVEAS\r\r\"" + file + "\"\r_FILEDIA 1\rQSAVE\r_QUIT\r");
    EXPECT_EQ(desk::WaitForSingleObject(s.process.hProcess, 1000), desk::WAIT_OBJECT_0);
    EXPECT_FALSE(desk::IsWindow(s.mainFrame));
    const std::string native = desk::ToNativePath(file).string();
    ASSERT_TRUE(std::filesystem::exists(native));
    // The saved file is read both by the product's own reader and by ezdxf through Python, and
    // each must see exactly one LINE.
    EXPECT_EQ(dxf::ReadDxf(native).drawing.Entities().size(), 1u);
    EXPECT_EQ(test_support::RunPython("-c \"import ezdxf,sys; d=ezdxf.readfile(sys.argv[1]); "
                                      "print(len(d.modelspace().query('LINE')))\" '" +
                                      native + "'"),
              "1\n");
    // Gone, the product no longer holds its lock file.
    const desk::HANDLE lock =
        desk::CreateFile("C:\\Program Files\\AutoCAD LT 2002\\ACLT.xmx", desk::GENERIC_READ | desk::GENERIC_WRITE, 0,
                         nullptr, desk::OPEN_EXISTING, 0, nullptr);
    // Once the process is gone an exclusive open succeeds, and the handle is closed so it does not
    // hold the file.
    EXPECT_NE(lock, desk::INVALID_HANDLE_VALUE);
    desk::CloseHandle(lock);
}

TEST_F(ProductRun, MenuCommandTypesItsCommandAndAnOlderProductHasItsOwnCommandLineWindow) {
    InstallProduct(8, "C:\\ACADR14");
    Started s = Start(8);
    ASSERT_NE(s.mainFrame, nullptr);
    // This product has no control bar, so its command line must be found another way.
    EXPECT_EQ(s.controlBar, nullptr);
    EXPECT_NE(s.dialog, nullptr); // one drawing per window: the start-up dialog shows
    // SendMessage waits until the dialog has handled the close, so the prompt can be read straight
    // afterwards.
    desk::SendMessage(s.dialog, desk::WM_CLOSE, 0, 0);
    EXPECT_EQ(ReadText(s.textHeadlands), "Command: ");
    // The command line stands alone: an owned Afx frame > AfxWnd42 > "Marin".
    bool ownedCommandLine = false;
    // Only windows of the product's UI thread are searched. One window qualifies if the main frame
    // owns it and its child and grandchild match.
    desk::EnumThreadWindows(
        s.process.dwThreadId,
        [&](desk::HWND h, desk::LPARAM) {
            const desk::HWND host = desk::GetWindow(h, desk::GW_CHILD);
            ownedCommandLine |= desk::GetWindow(h, desk::GW_OWNER) == s.mainFrame && ClassOf(host) == "AfxWnd42" &&
                                CaptionOf(desk::GetWindow(host, desk::GW_CHILD)) == "Marin";
            return true;
        },
        0);
    EXPECT_TRUE(ownedCommandLine);
    // File > Exit as a menu selection ends with WM_COMMAND of the item.
    const desk::HMENU file = desk::GetSubMenu(desk::GetMenu(s.mainFrame), 0);
    desk::PostMessage(s.mainFrame, desk::WM_COMMAND, desk::GetMenuItemID(file, 4), 0);
    // The posted WM_COMMAND must end the process within a second.
    EXPECT_EQ(desk::WaitForSingleObject(s.process.hProcess, 1000), desk::WAIT_OBJECT_0);
}

// Closing the main frame ends an unchanged product at once; with changes the command line
// asks, as OPEN does before the file replaces them, and an opened drawing file names the
// drawing and counts as saved.
TEST_F(ProductRun, CloseWithUnsavedChangesAsksAtTheCommandLine) {
    const Started s = Start();
    Instance* cad = FindInstance(s.process.dwProcessId);
    // EXPORT writes the drawing as DXF but leaves it unsaved and keeps its name.
    SendCopyData(s.mainFrame, "LINE 0,0 10,0 \rEXPORT\rC:\\base.dxf\r");
    ASSERT_TRUE(std::filesystem::exists(desk::ToNativePath("C:\\base.dxf")));
    EXPECT_EQ(CaptionOf(s.mainFrame), "AutoCAD LT 2002 - [Drawing1.dwg]"); // exporting does not rename

    // With an unsaved line, closing asks at the command line and does not end the process.
    desk::SendMessage(s.mainFrame, desk::WM_CLOSE, 0, 0);
    EXPECT_EQ(ReadText(s.textHeadlands),
              Cp932("Drawing1.dwg への変更を保存しますか? [保存(Y)/保存しない(N)/キャンセル(C)] <Y>: "));
    // C cancels the close, so the product stays and returns to idle.
    SendCopyData(s.mainFrame, "C\r");
    EXPECT_EQ(ReadText(s.textHeadlands), idle);

    // OPEN asks the same save question before the file replaces the changed drawing.
    SendCopyData(s.mainFrame, "OPEN\rC:\\base.dxf\r");
    EXPECT_EQ(ReadText(s.textHeadlands),
              Cp932("Drawing1.dwg への変更を保存しますか? [保存(Y)/保存しない(N)/キャンセル(C)] <Y>: "));
    // TypeFromUser feeds the answer straight to the instance, and N opens the file without saving.
    cad->TypeFromUser("N\r");
    EXPECT_EQ(CaptionOf(s.mainFrame), "AutoCAD LT 2002 - [base.dxf]");
    EXPECT_EQ(std::as_const(cad->drawing()).Entities().size(), 1u); // reading, not taking for change
    // The right button in the graphics view is Enter: the last command, OPEN, again.
    desk::SendMessage(s.graphicsView, desk::WM_RBUTTONUP, 0, desk::MAKELPARAM(10, 10));
    EXPECT_EQ(ReadText(s.textHeadlands), Cp932("開く図面ファイルを入力: "));
    // One cancel leaves the repeated OPEN prompt, so the drawing stays as it was opened.
    SendCopyData(s.mainFrame, "\x03");
    EXPECT_FALSE(cad->HasUnsavedChanges());
    desk::SendMessage(s.mainFrame, desk::WM_CLOSE, 0, 0);
    // A zero timeout is enough because SendMessage returns only after the close is handled, and an
    // unchanged drawing ends the process at once.
    EXPECT_EQ(desk::WaitForSingleObject(s.process.hProcess, 0), desk::WAIT_OBJECT_0);
}

// The attribute extract and the drawing are replaced as every file a user keeps: a link at the
// name is kept and leads to the file written, the file's permissions stay, a link planted at a
// temporary's name is not written through, and a temporary a killed write left goes.
TEST_F(ProductRun, ExtractAndDrawingKeepLinksAndPermissionsAndRemoveWhatKilledWritesLeft) {
    namespace fs = std::filesystem;
    const Started s = Start();
    Instance* cad = FindInstance(s.process.dwProcessId);
    ASSERT_NE(cad, nullptr);
    // The folder is created through the desktop and then reached by its native path for the
    // file-system setup.
    ASSERT_TRUE(desk::CreateDirectory("C:\\out", nullptr));
    const fs::path folder = desk::ToNativePath("C:\\out");
    std::ofstream(folder / "real.txt") << "old";
    // The link is relative, so writing through it must land in real.txt in the same folder.
    fs::create_symlink("real.txt", folder / "linked.txt");
    std::ofstream(folder / "shared.txt") << "old";
    // These permissions must still be set on the file after it is replaced.
    fs::permissions(folder / "shared.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::ofstream(folder / "victim.txt") << "private";
    // A link is planted at the name a save of shared.txt uses for its temporary, pointing at
    // victim.txt.
    fs::create_symlink("victim.txt", folder / "shared.txt.saving");
    // This is a leftover temporary from a killed write of plan.dxf, which the next save of that
    // drawing must remove.
    std::ofstream(folder / "plan.dxf.4242.17.saving") << "half a drawing";

    cad->WriteTextFile("C:\\out\\linked.txt", "'B1',1.50\r\n");
    cad->WriteTextFile("C:\\out\\shared.txt", "'B1',1.50\r\n");
    cad->WriteDrawing(cad->drawing(), "C:\\out\\plan.dxf", false);

    // Files are read in binary so the CR LF line ending is compared as written.
    auto bytes = [&](const char* name) {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_TRUE(fs::is_symlink(folder / "linked.txt"));
    EXPECT_EQ(bytes("real.txt"), "'B1',1.50\r\n");
    EXPECT_EQ(bytes("shared.txt"), "'B1',1.50\r\n");
    EXPECT_EQ(fs::status(folder / "shared.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // victim.txt keeps its content, so the save did not write through the planted link.
    EXPECT_EQ(bytes("victim.txt"), "private");
    EXPECT_TRUE(fs::is_symlink(folder / "shared.txt.saving"));
    EXPECT_TRUE(fs::exists(folder / "plan.dxf"));
    EXPECT_FALSE(fs::exists(folder / "plan.dxf.4242.17.saving"));
}
