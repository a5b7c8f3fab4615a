// After 継続 has let go of the workbook: every command of the main window and of the drawing
// screen works or is refused in plain words naming 保存, never with a run-time error box; Save
// with the file gone writes a new workbook; Open of that file asks about reading it again.
#include "tests/vantor/shell/lifecycle/lifecycle_fixture.h"

#include "platform/forms/events.h"
#include "tests/support/run_python.h"
#include "vantor/screens/作図画面.h"
#include "vantor/model/bus/section_tables.h"
#include "vantor/model/sheet_messages.h"
#include "vantor/pellix/detached_pellix.h"
#include "vantor/pellix/place_pellix.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lifecycle_test {
namespace {

using namespace 縦断bus;

class ContinueTest : public LifecycleTest {
protected:
    void SetUp() override {
        LifecycleTest::SetUp();
        SetPellixPlacement(
            [](forms::Form&, const std::string&, int, int) { return std::make_unique<DetachedPellix>(); });
    }
    void TearDown() override {
        forms::UnloadAll();
        SetPellixPlacement(nullptr);
        LifecycleTest::TearDown();
    }

    // Open `path`, Save it over itself, 継続.
    static void OpenSaveContinue(const std::string& path) {
        Open(path);
        forms::script::QueueFileName(path);
        hozon();
        forms::Get<待表示>().継続ボタン_Click();
        ASSERT_FALSE(HasDocument());
    }
};

// Each command as the user starts it: through the event path that turns an escaping error into
// the run-time error box.
void Press(const std::function<void()>& handler) { forms::internal::Dispatch(handler); }

TEST_F(ContinueTest, NoCommandEndsInARunTimeErrorAfterContinue) {
    const std::string path = SavedDocument("road.xls", kCrest);
    OpenSaveContinue(path);
    Type(2, 1, "48.5");

    親画面& main = Main();
    std::vector<std::pair<std::string, std::function<void()>>> commands;
    // The commands that make, open, save or end a document have tests of their own.
    for (int b = 1; b <= main.Toolbar1.ButtonCount(); ++b) {
        forms::ToolbarButton& button = main.Toolbar1.Buttons(b);
        const std::string key = button.Key();
        if (key.empty() || key == "新規" || key == "開く" || key == "保存" || key == "終了") continue;
        commands.emplace_back("ツールバー " + key, [&main, &button] { main.Toolbar1_ButtonClick(button); });
    }
    for (int i : {0, 1}) commands.emplace_back("行制御 " + rt::CStr(i), [&main, i] { main.g1_Click(i); });
    for (int i : {0, 1, 3, 4}) commands.emplace_back("Ｅｘｃｅｌ " + rt::CStr(i), [&main, i] { main.E1_Click(i); });
    commands.emplace_back("入力", [&main] { main.入力_Click(); });
    commands.emplace_back("表示桁数", [&main] { main.i1_Click(5); });
    commands.emplace_back("作図", [&main] { main.lt_Click(); });

    作図画面& drawing = forms::Get<作図画面>();
    for (forms::CommandButton* button : {&drawing.設定ボタン,         &drawing.作図開始ボタン,
                                         &drawing.一括ボタン,         &drawing.横勾配設定ボタン,
                                         &drawing.断面作図ボタン,     &drawing.参照ボタン,
                                         &drawing.Command2,           &drawing.横断図データー設定画面表示ボタン,
                                         &drawing.戻るボタン,         &drawing.IP入力ボタン,
                                         &drawing.作図平面,           &drawing.Command1,
                                         &drawing.測点プロットボタン, &drawing.測点プロット,
                                         &drawing.キャンセル,         &drawing.座標転送,
                                         &drawing.路肩法尻,           &drawing.D3ボタン,
                                         &drawing.変換ボタン,         &drawing.取り消し})
        commands.emplace_back("作図画面 " + button->Caption(), [button] {
            if (button->OnClick) button->OnClick();
        });

    for (const auto& [name, run] : commands) {
        forms::script::Reset();
        Press(run);
        for (const auto& message : forms::script::Messages()) {
            EXPECT_EQ(message.prompt.find("実行時エラー"), std::string::npos) << name << "\n" << message.prompt;
            if (message.prompt.find("ワークブック") != std::string::npos) {
                EXPECT_EQ(message.prompt, sheet_messages::kWorkbookLetGo) << name;
            }
        }
    }
    // The edit is still there to be saved.
    EXPECT_EQ(tatedata(2, 2), 48.5f);
    EXPECT_TRUE(WorkbookLetGo());
}

// The file 継続 let go of is deleted: Save says so, offers the dialog, and writes a new
// workbook with the edit and what the tables hold of the sheets Save does not write.
TEST_F(ContinueTest, SaveWithTheFileDeletedWritesANewWorkbookHoldingTheEdit) {
    const std::string path = SavedDocument("road.xls", kCrest);
    OpenSaveContinue(path);
    Type(2, 1, "48.5");
    genkyouhidari(1, 0, 1) = "4.5";
    genkyouhidari(1, 0, 2) = "-0.25";
    std::filesystem::remove(path);

    forms::script::Reset();
    const std::string renewed = PathOf("renewed.xls");
    forms::script::QueueFileName(renewed);
    hozon();
    ASSERT_EQ(forms::script::Messages().size(), 1u);
    const std::string told = forms::script::Messages().front().prompt;
    EXPECT_NE(told.find(path), std::string::npos) << told;
    EXPECT_NE(told.find("新しいブック"), std::string::npos) << told;
    EXPECT_NE(told.find("関数式"), std::string::npos) << told; // what the new workbook cannot hold
    ASSERT_EQ(forms::script::FileDialogs().size(), 1u);
    EXPECT_TRUE(forms::script::FileDialogs().front().save);
    EXPECT_EQ(forms::script::FileDialogs().front().fileName, "road.xls");
    EXPECT_TRUE(forms::Get<待表示>().継続ボタン.Visible());
    EXPECT_FALSE(WorkbookLetGo());

    const std::string cells =
        test_support::RunPython(VANTOR_SOURCE_DIR "/tests/vantor/model/sheets/xlrd_cells.py '" + renewed +
                                "' '縦断ｼｰﾄ!B6' '縦断ｼｰﾄ!A6' '現況横断ｼｰﾄ!A7' '現況横断ｼｰﾄ!B7'");
    EXPECT_NE(cells.find("縦断ｼｰﾄ!B6\t48.5"), std::string::npos) << cells;
    EXPECT_NE(cells.find("縦断ｼｰﾄ!A6\t70"), std::string::npos) << cells;
    EXPECT_NE(cells.find("現況横断ｼｰﾄ!A7\t4.5"), std::string::npos) << cells;
    EXPECT_NE(cells.find("現況横断ｼｰﾄ!B7\t-0.25"), std::string::npos) << cells;
}

// Open of the file 継続 let go of, with an edit since: asked as reading the file again.
TEST_F(ContinueTest, OpeningTheLetGoFileAgainAsksAboutReadingItAgain) {
    const std::string path = SavedDocument("road.xls", kCrest);
    OpenSaveContinue(path);
    Type(2, 1, "48.5");
    forms::script::Reset();
    forms::script::QueueMsgBoxAnswer(forms::vbCancel);
    Open(path);
    ASSERT_FALSE(forms::script::Messages().empty());
    const std::string question = forms::script::Messages().front().prompt;
    EXPECT_NE(question.find("ファイルを読み直す前に保存しますか"), std::string::npos) << question;
    EXPECT_EQ(question.find("別のファイル"), std::string::npos) << question;
    EXPECT_EQ(tatedata(2, 2), 48.5f);
}

} // namespace
} // namespace lifecycle_test
