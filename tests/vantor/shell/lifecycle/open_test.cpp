/*
 * Checks Open and the related read commands. It covers a successful read and the commands it
 * enables, and the messages for notes, stopped saves, files already open and unusable paths. It
 * also covers how exceptions map to Japanese failure reasons, and that a cancelled or failed Open
 * leaves the earlier document, its tables and its menus exactly as they were. WithText derives a
 * faulty document from a good one by writing text into a single cell. Each test compares bus
 * variables, the spreadsheet call log and the recorded message boxes, and resets forms::script
 * before any Open whose messages it counts.
 */
#include "tests/vantor/shell/lifecycle/lifecycle_fixture.h"

#include "platform/runtime/error.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/coordinate_tables.h"
#include "vantor/model/bus/document_state.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/station_tables.h"
#include "vantor/shell/lifecycle/failure_reason.h"
#include "vantor/shell/lifecycle/lifecycle_messages.h"

#include <sys/xattr.h>

#include <cstring>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace lifecycle_test {
namespace {

using namespace 縦断bus;

// A copy of the document at `from`, saved as `name`, whose `sheet` holds `text` in `cell`.
std::string WithText(const std::string& from, const std::string& name, const char* sheet, const char* cell,
                     const char* text) {
    // replace_filename keeps from's folder, so the copy sits beside the source. The book is closed
    // after SaveAs so the spreadsheet no longer holds it when a test opens the copy.
    const std::string path = std::filesystem::path(from).replace_filename(name).string();
    auto book = xl::GetObject(from);
    book->Worksheets(sheet)->Range(cell)->SetValue(text);
    book->SaveAs(path);
    book->Close();
    return path;
}

TEST_F(LifecycleTest, OpenReadsComputesAndEnablesTheDocumentCommands) {
    const std::string path = SavedDocument("a.xls", kCrest);
    Open(path);
    EXPECT_TRUE(forms::script::Messages().empty()) << LastMessage();
    ASSERT_EQ(forms::script::FileDialogs().size(), 1u);
    EXPECT_EQ(forms::script::FileDialogs()[0].filter, "*.xls");
    EXPECT_FALSE(forms::script::FileDialogs()[0].initDir.empty());

    EXPECT_EQ(sokutensuu, 7);
    EXPECT_EQ(ipsuu, 0); // the straight road of start and end point
    EXPECT_EQ(ipx(1), 200000.0f);
    // The table's columns are one ahead of the grid's: tatedata(4, 5) is displayed in grid cell
    // (4, 4).
    EXPECT_EQ(tatedata(4, 5), 49.78f);
    EXPECT_EQ(Cell(4, 4), "49.78");
    // A successful Open sets hirakuflg 1, bukkujoutai 2 and xlshuuryouflg -1, and fairumei keeps
    // the path exactly as it was given.
    EXPECT_EQ(hirakuflg, 1);
    EXPECT_EQ(bukkujoutai, 2);
    EXPECT_EQ(xlshuuryouflg, -1);
    EXPECT_EQ(fairumei, path);
    EXPECT_TRUE(forms::Get<入出力画面>().Visible());
    待表示& wait = forms::Get<待表示>();
    EXPECT_FALSE(wait.Visible());
    EXPECT_EQ(wait.Caption(), "しばらくお待ちください・・");
    EXPECT_EQ(wait.休み.Caption(), "読み込みチューです。");
    EXPECT_TRUE(wait.休み.Visible());
    EXPECT_TRUE(wait.寝る.Visible());
    EXPECT_TRUE(Main().E.Enabled());
    for (forms::Menu* item : {&Main().g1(0), &Main().g1(1), &Main().E1(0), &Main().E1(1), &Main().f1(3)})
        EXPECT_TRUE(item->Enabled()) << item->Caption();
    for (const char* key : {"保存", "行挿入", "行削除", "縦断図", "関数式", "読込", "転送"})
        EXPECT_TRUE(ButtonEnabled(key)) << key;
    // ｴｸｾﾙ画面入力 is enabled after shinki but not after Open.
    EXPECT_FALSE(ButtonEnabled("ｴｸｾﾙ画面入力"));
}

// Row 5, columns 7 to 10, first gets numbers, so the text later written to H5 is the only
// non-number there. Open reports H5 in exactly one message and still reads the profile, but
// zahyousuu stays 0.
TEST_F(LifecycleTest, ANoteAmongTheReferencePointsIsToldAndTheDocumentOpens) {
    const std::string saved = SavedDocument("a.xls", kCrest);
    {
        auto book = xl::GetObject(saved);
        auto sheet = book->Worksheets("座標値ｼｰﾄ");
        for (int c = 7; c <= 10; ++c) sheet->Cells(5, c)->SetValue(10.0 * c);
        book->SaveAs(saved);
        book->Close();
    }
    const std::string path = WithText(saved, "note.xls", "座標値ｼｰﾄ", "H5", "未測");
    Open(path);
    ASSERT_EQ(forms::script::Messages().size(), 1u);
    EXPECT_NE(LastMessage().find("H5"), std::string::npos) << LastMessage();
    EXPECT_EQ(fairumei, path);
    EXPECT_EQ(hirakuflg, 1);
    EXPECT_EQ(sokutensuu, 7);
    EXPECT_EQ(tatedata(4, 5), 49.78f);
    EXPECT_EQ(zahyousuu, 0);
    EXPECT_TRUE(ButtonEnabled("保存"));
}

// Each exception is rethrown and caught as std::exception before FailureReason sees it. The same
// errTypeMismatch yields different text depending on the type: a UserError's message is shown
// alone, while an rt::Error gets a sentence chosen by its number followed by （詳細：...）.
TEST_F(LifecycleTest, FailureReasonsAreJapaneseAndKeepTheDetail) {
    const struct {
        std::exception_ptr error;
        std::string reason;
    } cases[] = {
        {std::make_exception_ptr(rt::Error(rt::errSubscript, "Subscript out of range")),
         "データの数が表に入る数を超えているか、必要なシートがありません。（詳細：Subscript out of range）"},
        {std::make_exception_ptr(rt::Error(rt::errApplication, "a cell cannot hold inf")),
         "表計算ソフトがこの操作を受け付けませんでした。（詳細：a cell cannot hold inf）"},
        {std::make_exception_ptr(rt::UserError(rt::errTypeMismatch, "縦断ｼｰﾄ のセル A5 が数値ではありません。")),
         "縦断ｼｰﾄ のセル A5 が数値ではありません。"},
        {std::make_exception_ptr(rt::Error(rt::errTypeMismatch, "セル A5")),
         "数値が入るところに数値でない値があります。（詳細：セル A5）"},
        {std::make_exception_ptr(std::runtime_error("bad")), "予期しないエラーが起きました。（詳細：bad）"},
    };
    for (const auto& c : cases) {
        try {
            std::rethrow_exception(c.error);
        } catch (const std::exception& e) {
            EXPECT_EQ(FailureReason(e), c.reason);
        }
    }
    // A file that is no workbook: the user is told once which kind of file to choose.
    const std::string garbage = PathOf("garbage.xls");
    std::ofstream(garbage) << "not a workbook";
    Open(garbage);
    EXPECT_EQ(LastMessage().rfind(
                  "ファイル \"" + garbage + "\" を読み込めません。Excel 97-2003 形式のブックではありません", 0),
              0u)
        << LastMessage();
    const auto advice =
        LastMessage().find("Excel 97-2003 形式 (.xls) のブックを選んでください。\n開く前の状態のままです。");
    EXPECT_NE(advice, std::string::npos) << LastMessage();
    EXPECT_EQ(LastMessage().find("ください。"), LastMessage().rfind("ください。")) << LastMessage();
}

// Refused before the document is touched, in the words the spreadsheet uses when it tries.
TEST_F(LifecycleTest, OpenOfAFolderAMissingFileOrLinksGoingRoundSaysSoAndChangesNothing) {
    // A link that points to itself makes path resolution loop. Each path is refused, and the exact
    // message is checked against what xl::GetObject throws for that same path.
    std::filesystem::create_symlink("loop.xls", PathOf("loop.xls"));
    const std::pair<std::string, std::string> cases[] = {
        {folder_.string(), "これはフォルダーです。Excel 97-2003 形式 (.xls) のブックを選んでください。"},
        {PathOf("missing.xls"), "ファイルがありません。ファイル名と場所を確かめてください。"},
        {PathOf("loop.xls"), "リンクが循環しています (リンクの行き先をたどると元のリンクに戻ります)。リンクを直すか、"
                             "別のファイルを選んでください。"}};
    for (const auto& [path, text] : cases) {
        forms::script::Reset();
        Open(path);
        ASSERT_EQ(forms::script::Messages().size(), 1u) << path;
        EXPECT_EQ(LastMessage(), "ファイル \"" + path + "\" を読み込めません。" + text);
        try {
            // GetObject must throw here; its what() must equal the message Open showed.
            xl::GetObject(path);
            ADD_FAILURE() << "the spreadsheet read " << path;
        } catch (const std::exception& e) {
            EXPECT_EQ(LastMessage(), e.what());
        }
        EXPECT_FALSE(HasDocument());
        EXPECT_EQ(hirakuflg, 0);
    }
}

// A save that rewrote the document in place and was stopped left the earlier content beside it,
// marked as the program's copy: Open names that copy and how to put its content back while the
// document stays its owner's, and still opens the document. A file of the user's merely named like
// a copy is not named, where the file system keeps the mark.
TEST_F(LifecycleTest, OpenNamesTheCopyAStoppedSaveLeft) {
    // Both files are named path plus .n.n.kept, but only copy gets the attribute; 10 is the byte
    // length of shared.xls, written without a terminating zero. If setxattr fails, the two files
    // cannot be told apart and two messages are expected instead of one.
    const std::string path = SavedDocument("shared.xls", kCrest);
    const std::string copy = path + ".4242.17.kept", named = path + ".1.2.kept";
    std::filesystem::copy_file(path, copy);
    std::filesystem::copy_file(path, named);
    const bool marks = ::setxattr(copy.c_str(), "user.vantor.kept-copy", "shared.xls", 10, 0) == 0;
    Open(path);
    ASSERT_EQ(forms::script::Messages().size(), marks ? 1u : 2u);
    EXPECT_EQ(forms::script::Messages()[0].prompt,
              "ファイル " + path + " の前回の保存は、書き込みの途中で止まりました。保存する前の内容は " + copy +
                  " に残っています。\n開いた内容が正しくないとき、または開けないときは、この写しを開いて「保存」で "
                  "shared.xls を選んで上書きするか、写しの中身を shared.xls "
                  "にコピーしてください（ファイルの持ち主、グループ、アクセス権はそのまま残ります）。\n写しの名前を"
                  "変えて置き換えないでください（ファイルの持ち主が変わります）。\n開いた内容が正しいときは、この写し"
                  "を削除してください。");
    EXPECT_TRUE(HasDocument());
    // Open only names the copy; the file stays in place.
    EXPECT_TRUE(std::filesystem::exists(copy));
}

TEST_F(LifecycleTest, OpeningTheFileAlreadyOpenReadsItFromDisk) {
    const std::string path = SavedDocument("a.xls", kCrest);
    Open(path);
    // The ground height of station 2 changed in the sheet and never saved.
    xlsheets->Item("縦断ｼｰﾄ")->Range("B6")->SetValue(99.5f);
    // B6 is station 2's second column, since station 1 starts on row 5. tatedata(2, 2) still holds
    // the value from disk because the sheet was changed directly and never read back.
    const float onDisk = tatedata(2, 2);

    // Asked first: no keeps the workbook and its change.
    forms::script::Reset();
    forms::script::QueueMsgBoxAnswer(forms::vbNo);
    Open(path);
    ASSERT_EQ(forms::script::Messages().size(), 1u);
    // Only yes and no are offered here, with no cancel.
    EXPECT_EQ(forms::script::Messages()[0].buttons & 7, forms::vbYesNo);
    EXPECT_NE(LastMessage().find(path), std::string::npos) << LastMessage();
    EXPECT_EQ(xlsheets->Item("縦断ｼｰﾄ")->Range("B6")->Value().Text(), "99.5");

    // Yes reads the file.
    forms::script::Reset();
    forms::script::QueueMsgBoxAnswer(forms::vbYes);
    Open(path);
    // The one message is the question answered yes. B6 now shows the disk value as rt::CStr
    // formats it.
    EXPECT_EQ(forms::script::Messages().size(), 1u) << LastMessage();
    EXPECT_EQ(tatedata(2, 2), onDisk);
    EXPECT_EQ(xlsheets->Item("縦断ｼｰﾄ")->Range("B6")->Value().Text(), rt::CStr(onDisk));
    EXPECT_EQ(bukkujoutai, 2);

    // Without changes it is read again without a question, and from disk.
    forms::script::Reset();
    // With the workbook unchanged, the file is read again without any question.
    Open(path);
    EXPECT_TRUE(forms::script::Messages().empty()) << LastMessage();
    EXPECT_EQ(tatedata(2, 2), onDisk);
}

// A cancelled dialog and an empty file name must behave alike: kCancelled is shown with OK only,
// the state stays at zero, and no spreadsheet call is logged.
TEST_F(LifecycleTest, CancelledOpenChangesNothing) {
    for (bool cancel : {true, false}) {
        cancel ? forms::script::QueueFileCancel() : forms::script::QueueFileName("");
        hiraku();
        EXPECT_EQ(LastMessage(), lifecycle_messages::kCancelled);
        EXPECT_EQ(forms::script::Messages().back().buttons, forms::vbOKOnly);
        EXPECT_EQ(hirakuflg, 0);
        EXPECT_EQ(bukkujoutai, 0);
        EXPECT_FALSE(Main().E.Enabled());
        EXPECT_FALSE(HasDocument());
        EXPECT_TRUE(xl::CallLog().empty());
    }
}

TEST_F(LifecycleTest, FailedOpenLeavesThePreviousDocumentAsItWas) {
    const std::string good = SavedDocument("good.xls", kCrest);
    // A workbook with a profile of its own but without the other sheets.
    const std::string partial = PathOf("partial.xls");
    {
        auto book = xl::CreateObject("Excel.sheet");
        auto sheet = book->Worksheets(1);
        sheet->SetName("縦断ｼｰﾄ");
        sheet->Cells(5, 1)->SetValue(5.0f);
        sheet->Cells(6, 1)->SetValue(15.0f);
        book->SaveAs(partial);
        book->Close();
    }
    const std::string garbage = PathOf("garbage.xls");
    std::ofstream(garbage) << "not a workbook";
    // Complete documents with one cell that is not a number.
    const std::string badSlope = WithText(good, "bad_slope.xls", "横断ｼｰﾄ", "C7", "2%勾配");
    // Clearing the log keeps WithText's own Close out of the counts, so each Close logged at the
    // end comes from a failing Open.
    xl::ClearCallLog();

    Open(good);
    ASSERT_TRUE(forms::script::Messages().empty()) << LastMessage();
    // Tables that the failing documents would empty or replace.
    yokodata(1, 1) = 2.5f;
    zahyousuu = 1;
    zahyoudata(1, 1) = 3;
    // The tables are copied whole and later compared byte for byte with memcmp, so even a partial
    // overwrite by a failing read is detected.
    const auto table = tatedata;
    const auto slopes = yokodata;
    const auto points = zahyoudata;
    const auto ips = ipx;
    const auto book = xlbook;
    const bool deleteEnabled = Main().g1(1).Enabled();
    const std::string planned = Cell(4, 4);

    const std::pair<std::string, std::string> cases[] = {{PathOf("missing.xls"), ""},
                                                         {garbage, ""},
                                                         {partial, ""},
                                                         {badSlope, "横断ｼｰﾄ のセル C7 が数値ではありません。"}};
    // An empty reason is found at position 0 of any message, so the first three cases check only
    // that the path is named.
    for (const auto& [path, reason] : cases) {
        forms::script::Reset();
        Open(path);
        ASSERT_EQ(forms::script::Messages().size(), 1u) << path;
        EXPECT_NE(LastMessage().find(path), std::string::npos) << LastMessage();
        EXPECT_NE(LastMessage().find(reason), std::string::npos) << LastMessage();
        EXPECT_EQ(sokutensuu, 7) << path;
        EXPECT_EQ(std::memcmp(&tatedata, &table, sizeof table), 0) << path;
        EXPECT_EQ(std::memcmp(&yokodata, &slopes, sizeof slopes), 0) << path;
        EXPECT_EQ(std::memcmp(&zahyoudata, &points, sizeof points), 0) << path;
        EXPECT_EQ(zahyousuu, 1) << path;
        EXPECT_EQ(std::memcmp(&ipx, &ips, sizeof ips), 0) << path;
        EXPECT_EQ(ipsuu, 0) << path;
        EXPECT_EQ(xlbook, book);
        // FullName is absolute and lexically normal, while fairumei holds good exactly as it was
        // passed.
        EXPECT_EQ(xlbook->FullName(), std::filesystem::absolute(good).lexically_normal().string());
        EXPECT_EQ(fairumei, good);
        EXPECT_EQ(hirakuflg, 1);
        EXPECT_EQ(bukkujoutai, 2);
        EXPECT_EQ(xlshuuryouflg, -1);
        EXPECT_EQ(Main().g1(1).Enabled(), deleteEnabled);
        EXPECT_EQ(Cell(4, 4), planned);
        EXPECT_FALSE(forms::Get<待表示>().Visible());
    }
    // The workbooks bound by the failing Opens were let go again: opening one anew reads the
    // file, not a leftover.
    for (const char* name : {"partial.xls", "bad_slope.xls"})
        EXPECT_EQ(Logged("Close(" + std::string(name) + ")"), 1) << name;
}

TEST_F(LifecycleTest, FailedOpenFromNoDocumentOrANewOneLeavesStateAndMenus) {
    // Its profile sheet reads (which enables the profile commands), the next sheet is missing.
    const std::string partial = PathOf("partial.xls");
    {
        auto book = xl::CreateObject("Excel.sheet");
        book->Worksheets(1)->SetName("縦断ｼｰﾄ");
        book->Worksheets(1)->Cells(5, 1)->SetValue(5.0f);
        book->SaveAs(partial);
        book->Close();
    }
    // Run once from a fresh program and once after shinki. The enabled flags of the menus and of
    // every toolbar button are joined into one string, so any single change shows up in the
    // comparison.
    for (bool afterNew : {false, true}) {
        Restart();
        if (afterNew) shinki();
        const auto book = xlbook;
        const int state = bukkujoutai, opening = hirakuflg;
        const auto enabled = [] {
            std::string states;
            for (forms::Menu* item :
                 {&Main().E, &Main().g1(0), &Main().g1(1), &Main().E1(0), &Main().E1(1), &Main().f1(3)})
                states += item->Enabled() ? '1' : '0';
            for (int b = 1; b <= Main().Toolbar1.ButtonCount(); ++b)
                states += Main().Toolbar1.Buttons(b).Enabled() ? '1' : '0';
            return states;
        };
        const std::string before = enabled();

        Open(partial);
        EXPECT_EQ(forms::script::Messages().size(), 1u) << LastMessage();
        EXPECT_EQ(enabled(), before) << afterNew;
        EXPECT_EQ(xlbook, book) << afterNew;
        EXPECT_EQ(bukkujoutai, state) << afterNew;
        EXPECT_EQ(hirakuflg, opening) << afterNew;
        EXPECT_EQ(xlshuuryouflg, 0) << afterNew;
        // The workbook bound by the failing Open was closed exactly once.
        EXPECT_EQ(Logged("Close(partial.xls)"), 1) << afterNew;
    }
}

// The workbook shinki made is still named Book1 after Open(a). Opening b closes a's workbook,
// whose handle then throws errNoObject, without quitting the spreadsheet; b's two rows give two
// stations.
TEST_F(LifecycleTest, OpenLetsGoOfAnEarlierOpenedWorkbookButNotOfANewOne) {
    const std::string a = SavedDocument("a.xls", kCrest);
    const std::string b = SavedDocument("b.xls", {{0, 10, 10}, {100, 11, 12}});

    shinki();
    const auto made = xlbook;
    Open(a);
    EXPECT_EQ(made->Name(), "Book1"); // still there
    const auto opened = xlbook;
    Open(b);
    EXPECT_EQ(sokutensuu, 2);
    EXPECT_EQ(Logged("Quit"), 0);
    try {
        opened->Name();
        ADD_FAILURE() << "the earlier workbook is still open";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number(), rt::errNoObject);
    }
    EXPECT_EQ(xlbook->Name(), "b.xls");
}

TEST_F(LifecycleTest, ReloadReadsTheProfileSheetAgain) {
    Open(SavedDocument("a.xls", kCrest));
    xlbook->Worksheets("縦断ｼｰﾄ")->Cells(6, 2)->SetValue(47.0f); // ground at station 70
    // yomikomi reads 縦断ｼｰﾄ of the current workbook again: Cells(6, 2) is station 2's ground, so
    // tatedata(2, 2) becomes 47.
    yomikomi();
    EXPECT_EQ(tatedata(2, 2), 47.0f);
    EXPECT_EQ(Cell(2, 6), "2.4"); // fill recomputed
    EXPECT_FALSE(forms::IsLoaded<待表示>());

    // A sheet without stations gives the empty rows of a new document.
    xlbook->Worksheets("縦断ｼｰﾄ")->Range("A5:D11")->ClearContents();
    yomikomi();
    EXPECT_EQ(sokutensuu, 100);
    EXPECT_EQ(tatedata(1, 1), E);
    EXPECT_EQ(forms::Get<入出力画面>().グリッド.Rows(), 101);

    // The user renamed the sheet in the spreadsheet: told so, the profile stays.
    xlsheets->Item("縦断ｼｰﾄ")->SetName("縦断");
    // The 5 written first shows that a failed read leaves the table as it was.
    tatedata(1, 1) = 5;
    yomikomi();
    EXPECT_EQ(LastMessage().rfind("縦断ｼｰﾄを読み込めませんでした。\n", 0), 0u) << LastMessage();
    EXPECT_EQ(tatedata(1, 1), 5.0f);
    EXPECT_EQ(sokutensuu, 100);
    EXPECT_FALSE(forms::IsLoaded<待表示>());
}

} // namespace
} // namespace lifecycle_test
