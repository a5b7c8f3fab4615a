/*
 * Tests of hozon that drive the save dialog through forms::script. Each test queues a file name or
 * a cancel before calling hozon, then checks the messages shown, the files in the fixture's
 * folder_, fairumei and the 待表示 wait screen. Every test first calls shinki() or opens a saved
 * document, so there is a document to save. A successful save records the full path in fairumei
 * and leaves the wait screen showing. A cancelled, refused or failed save hides the screen, leaves
 * fairumei empty and writes nothing.
 */
#include "tests/vantor/shell/lifecycle/lifecycle_fixture.h"

#include "vantor/model/bus/document_state.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/shell/lifecycle/lifecycle_messages.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace lifecycle_test {
namespace {

using namespace 縦断bus;

TEST_F(LifecycleTest, SaveShowsTheFinishedWaitScreen) {
    shinki();
    Fill(kCrest);
    forms::script::QueueFileName(PathOf("doc.xls"));
    hozon();
    EXPECT_TRUE(forms::script::Messages().empty()) << LastMessage();
    EXPECT_TRUE(std::filesystem::exists(PathOf("doc.xls")));
    EXPECT_EQ(fairumei, PathOf("doc.xls"));
    // wait is a reference, so the checks after the second shinki read the same screen object that
    // the save showed.
    待表示& wait = forms::Get<待表示>();
    EXPECT_TRUE(wait.Visible());
    EXPECT_EQ(wait.Caption(), "保存が完了したよ ﾁｭｰﾁｭｰ・・");
    EXPECT_FALSE(wait.休み.Visible());
    EXPECT_FALSE(wait.寝る.Visible());
    EXPECT_TRUE(wait.起きる.Visible());
    EXPECT_TRUE(wait.継続ボタン.Visible());
    EXPECT_TRUE(wait.終了ボタン.Visible());

    // New in between shows them with its own caption.
    shinki();
    EXPECT_EQ(wait.Caption(), "お待たせしました・・");
    EXPECT_TRUE(wait.起きる.Visible());
    EXPECT_TRUE(wait.継続ボタン.Visible());
    EXPECT_TRUE(wait.終了ボタン.Visible());
}

// The extension is added to the typed name, and fairumei holds the extended path rather than the
// name that was queued.
TEST_F(LifecycleTest, SaveWithoutExtensionWritesAnXlsFile) {
    shinki();
    forms::script::QueueFileName(PathOf("doc"));
    hozon();
    EXPECT_TRUE(std::filesystem::exists(PathOf("doc.xls")));
    EXPECT_EQ(fairumei, PathOf("doc.xls"));
}

TEST_F(LifecycleTest, CancelledOrFailedSaveHidesTheWaitScreenAndKeepsTheDocument) {
    shinki();
    const auto book = xlbook;
    const std::string unwritable = PathOf("no/such/folder/doc.xls");
    // The three ways a save ends without a file are: the dialog cancelled, an empty name, and a
    // name inside a folder that does not exist. The first two give the same kCancelled message,
    // and each message is compared only by its start.
    struct Case {
        bool cancel;
        std::string name;
        std::string message; // the start of it
    } cases[] = {
        {true, "", std::string(lifecycle_messages::kCancelled)},
        {false, "", std::string(lifecycle_messages::kCancelled)},
        {false, unwritable, "ファイル \"" + unwritable + "\" に保存できません。保存先のフォルダーがありません。"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh script, so LastMessage and the queued answer belong to
        // this case alone.
        forms::script::Reset();
        c.cancel ? forms::script::QueueFileCancel() : forms::script::QueueFileName(c.name);
        hozon();
        EXPECT_EQ(LastMessage().substr(0, c.message.size()), c.message) << LastMessage();
        待表示& wait = forms::Get<待表示>();
        EXPECT_FALSE(wait.Visible());
        EXPECT_EQ(wait.Caption(), "しばらくお待ちください。");
        EXPECT_EQ(wait.休み.Caption(), "保存の準備中です。");
        // After every failure the book and the chosen name stay as they were, and bukkujoutai is
        // expected to still be 1.
        EXPECT_EQ(xlbook, book);
        EXPECT_EQ(bukkujoutai, 1);
        EXPECT_EQ(fairumei, "");
    }
    // The folder is empty, so no case wrote a file under any name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 0);
}

// Names that cannot make the file asked for are refused before anything is written, each with
// one piece of advice.
TEST_F(LifecycleTest, SaveRefusesNamesThatCannotWorkAndSaysWhatToDo) {
    shinki();
    // Three names that cannot be saved over: a read-only file holding "earlier", a directory
    // called folder.xls, and a link loop.xls whose target is itself.
    const std::string protectedFile = PathOf("protected.xls");
    std::ofstream(protectedFile) << "earlier";
    std::filesystem::permissions(protectedFile,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    std::filesystem::create_directory(PathOf("folder.xls"));
    std::filesystem::create_symlink("loop.xls", PathOf("loop.xls"));
    const std::pair<std::string, std::string> cases[] = {
        {folder_.string() + "/", "ファイル名を入力してください。"},
        {PathOf(".xls"), "ファイル名を入力してください。"},
        {PathOf(".XLS"), "ファイル名を入力してください。"},
        {PathOf("folder.xls"), "同じ名前のフォルダーがあります。別の名前を付けて保存してください。"},
        {protectedFile, "読み取り専用のファイルです。別の名前を付けて保存してください。"},
        {PathOf(std::string(300, 'a') + ".xls"), "ファイル名が長すぎます"},
        {PathOf("loop.xls"), "リンクが循環しています"},
    };
    for (const auto& [name, text] : cases) {
        forms::script::Reset();
        forms::script::QueueFileName(name);
        hozon();
        ASSERT_EQ(forms::script::Messages().size(), 1u) << name;
        EXPECT_NE(LastMessage().find(text), std::string::npos) << LastMessage();
        // The second search starts just after the first "ください。". If there is no first one, npos +
        // 1 wraps to 0 and the search still finds nothing, so the check allows at most one piece
        // of advice.
        const auto advice = LastMessage().find("ください。");
        EXPECT_EQ(LastMessage().find("ください。", advice + 1), std::string::npos) << LastMessage();
        EXPECT_EQ(fairumei, "") << name;
        EXPECT_FALSE(forms::Get<待表示>().Visible());
    }
    std::ifstream written(protectedFile);
    // The read-only file still holds exactly what was written before the cases ran.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "earlier");
    // Only the protected file, the folder and the link are there: nothing was saved under another name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 3);
    // Gives the owner all rights to the file again once the checks are done.
    std::filesystem::permissions(protectedFile, std::filesystem::perms::owner_all);
}

TEST_F(LifecycleTest, SaveWhoseSheetWriterFailsSaysWhyAndWritesNoFile) {
    shinki();
    // Renaming 横断ｼｰﾄ makes the sheet writer fail; the message must then name the sheet it looked
    // for.
    xlsheets->Item("横断ｼｰﾄ")->SetName("横断");
    forms::script::QueueFileName(PathOf("doc.xls"));
    hozon();
    ASSERT_EQ(forms::script::Messages().size(), 1u);
    // rfind with position 0 returns 0 only when the message starts with the given line.
    EXPECT_EQ(LastMessage().rfind("保存できませんでした。\n", 0), 0u) << LastMessage();
    EXPECT_NE(LastMessage().find("横断ｼｰﾄ"), std::string::npos) << LastMessage();
    EXPECT_FALSE(forms::Get<待表示>().Visible());
    EXPECT_EQ(fairumei, "");
    EXPECT_FALSE(std::filesystem::exists(PathOf("doc.xls")));
}

// The document is changed after opening and the save dialog is cancelled with cancel errors off,
// so hozon must not fall back to the opened path.
TEST_F(LifecycleTest, CancelledSaveNeverWritesOverTheFileLastChosen) {
    const std::string path = SavedDocument("a.xls", kCrest);
    Open(path);
    const auto written = std::filesystem::last_write_time(path);
    Main().CommonDialog1.SetCancelError(false);
    forms::script::QueueFileCancel();
    tatedata(1, 2) = 40;
    hozon();
    EXPECT_EQ(LastMessage(), lifecycle_messages::kCancelled);
    EXPECT_EQ(std::filesystem::last_write_time(path), written);
}

} // namespace
} // namespace lifecycle_test
