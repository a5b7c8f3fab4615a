/*
 * Drives the lifecycle commands through the shared LifecycleTest fixture and checks the state each
 * leaves behind. shinki builds a fresh workbook with empty stations. shuuryou either ends the
 * program or keeps it running, depending on unsaved changes, the user's answers and the CAD hook.
 * The wait screen's continue button releases an opened workbook. Each test queues its message box
 * answers and file names in forms::script before the command that uses them, then reads the
 * recorded messages, the spreadsheet call log through Logged, and the bus variables; Restart gives
 * a fresh program between the cases of the table-driven tests.
 */
#include "tests/vantor/shell/lifecycle/lifecycle_fixture.h"
#include "vantor/geometry/rows/gyousounyuu.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/document_state.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/sheets/profile_sheet.h"

#include <functional>
#include <vector>

namespace lifecycle_test {
namespace {

using namespace 縦断bus;

// Checks the wait screen as loaded, before any command has changed its caption, label or button
// visibility.
TEST_F(LifecycleTest, WaitScreenLoadsWithItsCaptionAndPlace) {
    待表示& wait = forms::Get<待表示>();
    EXPECT_EQ(wait.Caption(), "しばらくお待ちください。．．．");
    EXPECT_EQ(wait.休み.Caption(), "あわてないでね");
    EXPECT_TRUE(wait.休み.Visible());
    EXPECT_FALSE(wait.継続ボタン.Visible());
    EXPECT_FALSE(wait.終了ボタン.Visible());
    EXPECT_EQ(wait.継続ボタン.Caption(), "継続");
    EXPECT_EQ(wait.終了ボタン.Caption(), "終了");
    EXPECT_EQ(wait.Left(), 3500);
    EXPECT_EQ(wait.Top(), 2000);
    EXPECT_EQ(wait.Width(), 2200);
    EXPECT_EQ(wait.Height(), 1800);
}

// shinki on a program with no document must produce seven sheets in a fixed tab order and 100
// stations, with the grid one row longer than the station count.
TEST_F(LifecycleTest, NewMakesSevenSheetsAndAHundredEmptyStations) {
    shinki();
    ASSERT_TRUE(HasDocument());
    const char* tabs[] = {"切盛ﾗｲﾝ入力ｼｰﾄ", "現況横断ｼｰﾄ", "縦断ｼｰﾄ",  "横断ｼｰﾄ",
                          "ＩＰ座標入力",   "路肩ｼｰﾄ",     "座標値ｼｰﾄ"};
    ASSERT_EQ(xlsheets->Count(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(xlsheets->Item(i + 1)->Name(), tabs[i]);
    EXPECT_EQ(xlbook->Worksheets("縦断ｼｰﾄ")->Cells(2, 2)->Value().Text(), "縦 断 曲 線 計 算 調 書");
    // bukkujoutai is 1 after shinki, 2 after a successful Open and 0 with no document; hirakuflg
    // stays 0 because nothing was read from a file.
    EXPECT_EQ(bukkujoutai, 1);
    EXPECT_EQ(hirakuflg, 0);
    EXPECT_EQ(sokutensuu, 100);
    EXPECT_EQ(tatedata(100, 8), E);
    EXPECT_EQ(forms::Get<入出力画面>().グリッド.Rows(), 101);
    for (int c = 0; c < 8; ++c) EXPECT_EQ(Cell(100, c), "");
    EXPECT_TRUE(forms::Get<入出力画面>().Visible());
    待表示& wait = forms::Get<待表示>();
    EXPECT_FALSE(wait.Visible());
    EXPECT_EQ(wait.Caption(), "お待たせしました・・");
    EXPECT_FALSE(wait.休み.Visible());
    EXPECT_FALSE(wait.寝る.Visible());

    EXPECT_TRUE(Main().E.Enabled());
    EXPECT_FALSE(Main().E1(0).Enabled());
    EXPECT_FALSE(Main().E1(1).Enabled());
    EXPECT_FALSE(Main().f1(3).Enabled());
    // Every document command is enabled on a made workbook; only 表示 stays disabled.
    for (const char* key : {"保存", "行挿入", "行削除", "縦断図", "関数式", "読込", "転送", "ｴｸｾﾙ画面入力"})
        EXPECT_TRUE(ButtonEnabled(key)) << key;
    EXPECT_FALSE(ButtonEnabled("表示"));

    // New again: a workbook of its own, nothing of the earlier one, which is closed.
    tatedata(1, 1) = 5;
    // Kept to compare handles: a second shinki must create a new workbook object, so CreateObject
    // is logged twice in all and the 5 written to tatedata(1, 1) is gone.
    const auto earlier = xlbook;
    shinki();
    EXPECT_EQ(Logged("CreateObject(Excel.sheet)"), 2);
    EXPECT_NE(xlbook, earlier);
    EXPECT_EQ(xlsheets->Count(), 7);
    EXPECT_EQ(tatedata(1, 1), E);
}

// EndCount is read right after each shuuryou; Quit is logged only for the workbook that Open
// bound, never for the one shinki made.
TEST_F(LifecycleTest, EndQuitsTheSpreadsheetOnlyForAnOpenedWorkbook) {
    shinki();
    shuuryou();
    EXPECT_EQ(forms::script::EndCount(), 1);
    EXPECT_EQ(Logged("Quit"), 0);

    Open(SavedDocument("a.xls", kCrest));
    shuuryou();
    EXPECT_EQ(forms::script::EndCount(), 1);
    EXPECT_EQ(Logged("Quit"), 1);
    EXPECT_FALSE(HasDocument());
}

// After hozon, the continue button lets go of the opened workbook: the spreadsheet is quit once
// and xlshuuryouflg is cleared, while bukkujoutai keeps its 2.
TEST_F(LifecycleTest, ContinueLetsGoOfTheOpenedWorkbookAndNewMakesAnother) {
    Open(SavedDocument("a.xls", kCrest));
    forms::script::QueueFileName(PathOf("b.xls"));
    hozon();
    待表示& wait = forms::Get<待表示>();
    wait.継続ボタン_Click();
    EXPECT_EQ(Logged("Quit"), 1);
    EXPECT_FALSE(HasDocument());
    EXPECT_EQ(xlshuuryouflg, 0);
    EXPECT_EQ(bukkujoutai, 2); // kept, so that Save binds the file again
    EXPECT_FALSE(wait.Visible());
    EXPECT_FALSE(wait.継続ボタン.Visible());
    EXPECT_FALSE(wait.終了ボタン.Visible());

    shinki();
    EXPECT_TRUE(HasDocument());
    EXPECT_EQ(bukkujoutai, 1);
    EXPECT_EQ(Logged("CreateObject(Excel.sheet)"), 1);
    EXPECT_EQ(ipsuu, -2); // the new workbook gets nothing of the released document

    // The Quit count stays at 1, because ending on a made workbook does not quit the spreadsheet
    // again.
    shuuryou();
    EXPECT_EQ(Logged("Quit"), 1);
    EXPECT_EQ(forms::script::EndCount(), 1);
}

// The CAD in the program's process is asked at the end: when it stays (its drawing's question
// cancelled) the program and its document stay too; when it goes, the program ends.
TEST_F(LifecycleTest, EndStaysWhenTheCadStays) {
    // CadMayEnd is called once per shuuryou and answers from this list in order: the CAD stays,
    // then it goes. It is reset to nullptr at the end so later tests see no hook.
    std::vector<bool> answers{false, true};
    int asked = 0;
    CadMayEnd = [&] { return answers[asked++]; };
    Open(SavedDocument("a.xls", kCrest));
    // shuuryou returns false when the program keeps running; the document stays bound and the
    // spreadsheet is not quit.
    EXPECT_FALSE(shuuryou());
    EXPECT_EQ(forms::script::EndCount(), 0);
    EXPECT_TRUE(HasDocument());
    EXPECT_EQ(Logged("Quit"), 0);
    EXPECT_TRUE(shuuryou());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(forms::script::EndCount(), 1);
    CadMayEnd = nullptr;
}

TEST_F(LifecycleTest, EndWithoutUnsavedChangesDoesNotAsk) {
    const std::string path = SavedDocument("a.xls", kCrest);
    shinki();
    EXPECT_TRUE(shuuryou());
    Open(path);
    EXPECT_TRUE(shuuryou());
    EXPECT_EQ(forms::script::EndCount(), 2);
    EXPECT_TRUE(forms::script::Messages().empty()) << LastMessage();
}

TEST_F(LifecycleTest, EndWithUnsavedChangesAsksAndDoesWhatTheAnswerSays) {
    const std::string original = SavedDocument("a.xls", kCrest);
    const std::string copy = PathOf("b.xls");
    // vbCancel keeps the program running, and vbNo ends it without saving. vbYes saves to copy
    // through the file dialog and ends; if that dialog is cancelled, the program keeps running and
    // nothing is written.
    struct Case {
        std::vector<int> answers; // the question's answer, then one for Save's question
        bool saveDialogCancelled;
        bool ends;
        bool savedCopy;
    } cases[] = {
        {{forms::vbCancel}, false, false, false},
        {{forms::vbNo}, false, true, false},
        {{forms::vbYes}, false, true, true},
        {{forms::vbYes}, true, false, false},
    };
    for (const Case& c : cases) {
        Restart();
        std::filesystem::remove(copy);
        Open(original);
        // A change the user transferred: the profile written into the sheet.
        tensoutate();
        for (int answer : c.answers) forms::script::QueueMsgBoxAnswer(answer);
        c.saveDialogCancelled ? forms::script::QueueFileCancel() : forms::script::QueueFileName(copy);
        EXPECT_EQ(shuuryou(), c.ends);
        ASSERT_FALSE(forms::script::Messages().empty());
        const auto& question = forms::script::Messages().front();
        // Masking with 7 keeps only the button-set bits of the message box style, so an added icon
        // flag does not affect the comparison.
        EXPECT_EQ(question.buttons & 7, forms::vbYesNoCancel);
        EXPECT_NE(question.prompt.find(original), std::string::npos) << question.prompt;
        EXPECT_NE(question.prompt.find("保存"), std::string::npos) << question.prompt;
        EXPECT_EQ(forms::script::EndCount(), c.ends ? 1 : 0);
        EXPECT_EQ(std::filesystem::exists(copy), c.savedCopy);
        // A program that keeps running keeps its document.
        if (!c.ends) {
            EXPECT_TRUE(HasDocument());
        }
    }
}

// A value typed into the grid is in the tables only until Save writes it: End, New and Open
// of another file ask first, and cancel keeps it; a row inserted counts as a change too.
TEST_F(LifecycleTest, TypedDataIsAskedAboutBeforeEndNewOrOpenLetsGoOfIt) {
    // Each command runs twice, once after a typed value and once after a row insert, with its
    // question answered vbCancel. The value, the workbook path and the running program must all
    // stay as they were.
    const std::string other = SavedDocument("other.xls", kCrest);
    const std::string mine = SavedDocument("mine.xls", kCrest);
    struct Case {
        const char* command;
        std::function<void()> run;
        const char* asked; // part of the question
    } cases[] = {
        {"End", [] { shuuryou(); }, "終了する前に保存しますか"},
        {"New", [] { shinki(); }, "新規作成する前に保存しますか"},
        {"Open", [&] { Open(other); }, "別のファイルを開く前に保存しますか"},
    };
    for (const Case& c : cases) {
        for (bool insertRow : {false, true}) {
            Restart();
            Open(mine);
            if (insertRow) {
                forms::Get<入出力画面>().グリッド.SetRow(2);
                gyousounyuu();
            } else {
                Type(2, 1, "123.5");
            }
            // Grid column 1 lands in tatedata column 2, so Type fills tatedata(2, 2) with 123.5.
            // An insert at grid row 2 leaves that cell kEmpty.
            const float typed = insertRow ? kEmpty : 123.5f;
            // Counting from before isolates the single question the command adds, whatever Open
            // already recorded.
            const std::size_t before = forms::script::Messages().size();
            forms::script::QueueMsgBoxAnswer(forms::vbCancel);
            c.run();
            ASSERT_EQ(forms::script::Messages().size(), before + 1) << c.command;
            EXPECT_NE(LastMessage().find(c.asked), std::string::npos) << LastMessage();
            EXPECT_EQ(forms::script::EndCount(), 0) << c.command;
            EXPECT_EQ(tatedata(2, 2), typed) << c.command;
            // Compared with equivalent, because FullName is stored as an absolute, normalized path
            // while mine may be written differently.
            EXPECT_TRUE(std::filesystem::equivalent(xlbook->FullName(), mine)) << c.command;
        }
    }
    // Saved, nothing is asked any more.
    Restart();
    Open(mine);
    Type(2, 1, "123.5");
    // Saving over mine itself makes the typed value part of the file, so a later Open of other has
    // nothing to ask about.
    forms::script::QueueFileName(mine);
    hozon();
    const std::size_t before = forms::script::Messages().size();
    Open(other);
    EXPECT_EQ(forms::script::Messages().size(), before) << LastMessage();
}

} // namespace
} // namespace lifecycle_test
