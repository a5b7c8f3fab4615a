// Save after 継続 has let go of an opened workbook: the file the document came from is bound
// again, not read, so that what the user typed since is saved and the sheets Save does not
// write keep what the file holds.
#include "tests/vantor/shell/lifecycle/lifecycle_fixture.h"

#include "tests/support/run_python.h"
#include "vantor/model/bus/document_state.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/sheet_messages.h"

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

namespace lifecycle_test {
namespace {

using namespace 縦断bus;

// The texts of `cells` ("sheet!A1") in the file, as xlrd reads them (empty for an empty cell).
std::map<std::string, std::string> CellsReadByXlrd(const std::string& file, const std::vector<std::string>& cells) {
    std::string arguments = VANTOR_SOURCE_DIR "/tests/vantor/model/sheets/xlrd_cells.py '" + file + "'";
    for (const auto& cell : cells) arguments += " '" + cell + "'";
    std::map<std::string, std::string> texts;
    std::istringstream lines(test_support::RunPython(arguments));
    for (std::string line; std::getline(lines, line);) {
        const auto tab = line.find('\t');
        if (tab != std::string::npos) texts[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return texts;
}

// Every filled cell of `sheets` in the file, as xlrd reads them.
std::string SheetsReadByXlrd(const std::string& file, const std::vector<std::string>& sheets) {
    std::string arguments = VANTOR_SOURCE_DIR "/tests/vantor/shell/lifecycle/filled_cells.py '" + file + "'";
    for (const auto& sheet : sheets) arguments += " '" + sheet + "'";
    return test_support::RunPython(arguments);
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What only the file holds: the tables are not written back into these cells by Save.
const std::map<std::string, std::string> kKeptByTheFile = {
    {"座標値ｼｰﾄ!G5", "101.5"},      {"座標値ｼｰﾄ!H5", "202.25"},      {"座標値ｼｰﾄ!I5", "-301"},
    {"座標値ｼｰﾄ!J5", "402"},        {"座標値ｼｰﾄ!G6", "111"},         {"座標値ｼｰﾄ!J6", "412.5"},
    {"現況横断ｼｰﾄ!A8", "-4.5"},     {"現況横断ｼｰﾄ!B8", "47.2"},      {"現況横断ｼｰﾄ!C8", "3.25"},
    {"現況横断ｼｰﾄ!D9", "47.9"},     {"切盛ﾗｲﾝ入力ｼｰﾄ!A8", "-6"},     {"切盛ﾗｲﾝ入力ｼｰﾄ!B8", "46.8"},
    {"切盛ﾗｲﾝ入力ｼｰﾄ!E8", "-2.75"}, {"切盛ﾗｲﾝ入力ｼｰﾄ!H9", "48.125"},
};

class SaveAfterContinueTest : public LifecycleTest {
protected:
    // A document saved by the program, given reference points and section points as a user
    // types them into the sheets.
    std::string DocumentWithSheetData(const std::string& name) {
        const std::string path = SavedDocument(name, kCrest);
        auto book = xl::GetObject(path);
        for (const auto& [where, text] : kKeptByTheFile) {
            const auto bang = where.find('!');
            auto cell = book->Worksheets(where.substr(0, bang))->Range(where.substr(bang + 1));
            if (where.rfind("座標値ｼｰﾄ", 0) == 0) cell->SetValue(std::stod(text));
            else cell->SetValue(text); // the section sheets keep their points as texts
        }
        book->SaveAs(path);
        book->Close();
        return path;
    }

    // Open `path`, Save it over itself, 継続: the workbook is let go of.
    void OpenSaveContinue(const std::string& path) {
        Open(path);
        forms::script::QueueFileName(path);
        hozon();
        ASSERT_TRUE(forms::script::Messages().empty()) << LastMessage();
        ASSERT_TRUE(forms::Get<待表示>().継続ボタン.Visible());
        forms::Get<待表示>().継続ボタン_Click();
        ASSERT_FALSE(HasDocument());
    }
};

TEST_F(SaveAfterContinueTest, EditAfterContinueIsSavedIntoTheFileWithWhatOnlyTheFileHolds) {
    const std::string path = DocumentWithSheetData("road.xls");
    OpenSaveContinue(path);
    EXPECT_EQ(Logged("Quit"), 1);
    Type(2, 1, "48.5"); // the ground height at station 70

    const std::size_t dialogs = forms::script::FileDialogs().size();
    forms::script::QueueFileName(path);
    hozon();
    EXPECT_TRUE(forms::script::Messages().empty()) << LastMessage();
    // The file was proposed, in its folder.
    ASSERT_EQ(forms::script::FileDialogs().size(), dialogs + 1);
    EXPECT_TRUE(forms::script::FileDialogs().back().save);
    EXPECT_EQ(forms::script::FileDialogs().back().initDir, folder_.string());
    EXPECT_EQ(forms::script::FileDialogs().back().fileName, "road.xls");
    // Held as an opened workbook of that file; the file was not read into the tables.
    ASSERT_TRUE(HasDocument());
    EXPECT_TRUE(std::filesystem::equivalent(xlbook->FullName(), path));
    EXPECT_EQ(bukkujoutai, 2);
    EXPECT_EQ(xlshuuryouflg, -1);
    EXPECT_EQ(tatedata(2, 2), 48.5f);
    EXPECT_TRUE(forms::Get<待表示>().継続ボタン.Visible());

    std::vector<std::string> asked{"縦断ｼｰﾄ!A6", "縦断ｼｰﾄ!B6", "縦断ｼｰﾄ!B7"};
    for (const auto& [cell, text] : kKeptByTheFile) asked.push_back(cell);
    const auto saved = CellsReadByXlrd(path, asked);
    EXPECT_EQ(saved.at("縦断ｼｰﾄ!A6"), "70");
    EXPECT_EQ(saved.at("縦断ｼｰﾄ!B6"), "48.5");
    EXPECT_EQ(saved.at("縦断ｼｰﾄ!B7"), "49");
    for (const auto& [cell, text] : kKeptByTheFile) EXPECT_EQ(saved.at(cell), text) << cell;

    // The next 継続 lets go of it again, and the next Save binds it again.
    forms::Get<待表示>().継続ボタン_Click();
    EXPECT_EQ(Logged("Quit"), 2);
    EXPECT_FALSE(HasDocument());
    EXPECT_EQ(xlshuuryouflg, 0);
    Type(3, 1, "50.5");
    const std::string copy = PathOf("copy.xls");
    forms::script::QueueFileName(copy);
    hozon();
    EXPECT_TRUE(forms::script::Messages().empty()) << LastMessage();
    const auto copied = CellsReadByXlrd(copy, {"縦断ｼｰﾄ!B6", "縦断ｼｰﾄ!B7", "座標値ｼｰﾄ!G5", "現況横断ｼｰﾄ!A8"});
    EXPECT_EQ(copied.at("縦断ｼｰﾄ!B6"), "48.5");
    EXPECT_EQ(copied.at("縦断ｼｰﾄ!B7"), "50.5");
    EXPECT_EQ(copied.at("座標値ｼｰﾄ!G5"), "101.5");
    EXPECT_EQ(copied.at("現況横断ｼｰﾄ!A8"), "-4.5");
}

// A file that cannot be bound again: the user is told why and that a new workbook is made from
// the tables; the dialog cancelled, nothing is written, and once the file is back Save binds it.
TEST_F(SaveAfterContinueTest, FileThatCannotBeBoundAgainIsNamedAndANewWorkbookOffered) {
    const std::string path = DocumentWithSheetData("road.xls");
    const std::string good = FileText(path);
    struct Case {
        const char* what;
        void (*spoil)(const std::string& path);
        const char* reason; // part of the message
        int filesLeft;      // in the folder
    } cases[] = {
        {"gone", [](const std::string& p) { std::filesystem::remove(p); }, "ファイルが見つかりません", 0},
        {"not a workbook", [](const std::string& p) { std::ofstream(p) << "not a workbook"; }, "", 1},
    };
    for (const Case& c : cases) {
        Restart();
        std::ofstream(path, std::ios::binary) << good;
        OpenSaveContinue(path);
        Type(2, 1, "48.5");
        c.spoil(path);
        const std::string spoilt = FileText(path);
        forms::script::Reset();
        xl::ClearCallLog();

        hozon(); // the dialog cancelled
        ASSERT_EQ(forms::script::Messages().size(), 2u) << c.what;
        const std::string message = forms::script::Messages().front().prompt;
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_NE(message.find("新しいブックを作って保存します"), std::string::npos) << message;
        ASSERT_EQ(forms::script::FileDialogs().size(), 1u) << c.what;
        EXPECT_EQ(forms::script::FileDialogs().front().fileName, "road.xls") << c.what;
        EXPECT_EQ(FileText(path), spoilt) << c.what;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), c.filesLeft) << c.what;
        EXPECT_EQ(tatedata(2, 2), 48.5f) << c.what;
        EXPECT_FALSE(forms::Get<待表示>().Visible()) << c.what;
    }
}

// An edit after 継続 is asked about before End lets go of it, as one in a held workbook is;
// saving binds the file again. Without an edit nothing is asked.
TEST_F(SaveAfterContinueTest, EndAsksAboutAnEditAfterContinue) {
    const std::string path = DocumentWithSheetData("road.xls");
    struct Case {
        bool edit;
        int answer;
        bool ends;
        const char* savedHeight; // B6 of the file afterwards
    } cases[] = {
        {false, forms::vbYes, true, "48"},
        {true, forms::vbCancel, false, "48"},
        {true, forms::vbNo, true, "48"},
        {true, forms::vbYes, true, "48.5"},
    };
    const std::string good = FileText(path);
    for (const Case& c : cases) {
        Restart();
        std::ofstream(path, std::ios::binary) << good;
        OpenSaveContinue(path);
        if (c.edit) Type(2, 1, "48.5");
        forms::script::Reset();
        forms::script::QueueMsgBoxAnswer(c.answer);
        forms::script::QueueFileName(path);
        EXPECT_EQ(shuuryou(), c.ends) << c.edit << c.answer;
        if (c.edit) {
            ASSERT_FALSE(forms::script::Messages().empty());
            const std::string question = forms::script::Messages().front().prompt;
            EXPECT_NE(question.find("終了する前に保存しますか"), std::string::npos) << question;
            EXPECT_NE(question.find(path), std::string::npos) << question;
        } else {
            EXPECT_TRUE(forms::script::Messages().empty()) << LastMessage();
        }
        EXPECT_EQ(CellsReadByXlrd(path, {"縦断ｼｰﾄ!B6"}).at("縦断ｼｰﾄ!B6"), c.savedHeight) << c.edit << c.answer;
        EXPECT_EQ(tatedata(2, 2), c.edit ? 48.5f : 48.0f);
    }

    // New saves the edit first, then makes a new workbook as it does after 継続.
    Restart();
    std::ofstream(path, std::ios::binary) << good;
    OpenSaveContinue(path);
    Type(2, 1, "48.5");
    forms::script::QueueMsgBoxAnswer(forms::vbYes);
    forms::script::QueueFileName(path);
    shinki();
    EXPECT_EQ(CellsReadByXlrd(path, {"縦断ｼｰﾄ!B6"}).at("縦断ｼｰﾄ!B6"), "48.5");
    EXPECT_EQ(Logged("Quit"), 2);
    EXPECT_EQ(Logged("CreateObject(Excel.sheet)"), 1);
    EXPECT_EQ(ipsuu, -2); // the new workbook's empty tables
    EXPECT_EQ(bukkujoutai, 1);
}

// After 継続 no workbook is held, so 新規 makes a new one and empties every table: a file
// saved then holds no more than a file New makes in a program just started.
TEST_F(SaveAfterContinueTest, NewAfterContinueSavesOnlyTitlesAndHeaders) {
    shinki();
    const std::string fresh = PathOf("fresh.xls");
    forms::script::QueueFileName(fresh);
    hozon();
    Restart();

    const std::string path = DocumentWithSheetData("road.xls");
    OpenSaveContinue(path);
    shinki();
    const std::string renewed = PathOf("renewed.xls");
    forms::script::QueueFileName(renewed);
    hozon();
    ASSERT_TRUE(forms::script::Messages().empty()) << LastMessage();

    const std::vector<std::string> sheets{"ＩＰ座標入力", "横断ｼｰﾄ", "座標値ｼｰﾄ"};
    const std::string titles = SheetsReadByXlrd(fresh, sheets);
    EXPECT_NE(titles.find("ＩＰ座標入力!"), std::string::npos) << titles;
    EXPECT_NE(SheetsReadByXlrd(path, sheets), titles);
    EXPECT_EQ(SheetsReadByXlrd(renewed, sheets), titles);
}

} // namespace
} // namespace lifecycle_test
