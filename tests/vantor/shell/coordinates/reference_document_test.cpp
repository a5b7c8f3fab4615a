// The reference points belong to the document: each document opened shows and transfers its
// own, and a transfer leaves the rest of 座標値ｼｰﾄ as it found it.
#include "tests/vantor/geometry/coordinates/coordinate_fixture.h"
#include "platform/dde/dde_server.h"
#include "vantor/screens/作図画面.h"
#include "vantor/model/bus/document_state.h"
#include "vantor/model/bus/model3d_tables.h"
#include "vantor/model/sheet_names.h"
#include "vantor/model/sheets/coordinate_sheet.h"
#include "vantor/shell/lifecycle/document_lifecycle.h"

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace {

using namespace 縦断bus;
using coordinates_test::CoordinateTest;

using Rows = std::vector<std::vector<std::string>>; // G, H, I, J texts from row 5; "" leaves a cell empty

class ReferenceDocument : public CoordinateTest {
protected:
    void TearDown() override {
        CoordinateTest::TearDown();
        for (const std::string& file : files_) std::filesystem::remove(file);
    }

    static void PutReferenceRows(const Rows& rows) {
        auto sheet = Sheet(kCoordinateSheet);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].empty())
                    sheet->Cells(5 + static_cast<int>(r), 7 + static_cast<int>(c))->SetValue(rt::Val(rows[r][c]));
    }
    // The sheet's G-J texts of rows 5 + first .. 4 + last.
    static Rows ReferenceRows(int last, int first = 0) {
        Rows rows;
        for (int r = first; r < last; ++r) {
            rows.emplace_back();
            for (int c = 7; c <= 10; ++c) rows.back().push_back(Cell(kCoordinateSheet, 5 + r, c));
        }
        return rows;
    }
    static Rows GridRows(int count) {
        Rows rows;
        for (int r = 1; r <= count; ++r) {
            rows.emplace_back();
            for (int c = 1; c <= 4; ++c) rows.back().push_back(Screen().グリッド.TextMatrix(r, c));
        }
        return rows;
    }

    // A document file holding these reference points and nothing else.
    std::string SavedDocument(const std::string& name, const Rows& rows) {
        OpenDocument();
        PutReferenceRows(rows);
        files_.push_back((std::filesystem::temp_directory_path() /
                          ("vantor_reference_" + rt::CStr(static_cast<long long>(getpid())) + "_" + name + ".xls"))
                             .string());
        xlbook->SaveAs(files_.back());
        xlbook->Close();
        ReleaseDocument();
        return files_.back();
    }
    static void Open(const std::string& path) {
        forms::script::QueueFileName(path);
        hiraku();
        ASSERT_EQ(fairumei, path);
    }

    std::vector<std::string> files_;
};

// Document A: three points at 30° and one still without its drawing point; document B two
// other points. Each, opened in turn, shows and writes back its own.
TEST_F(ReferenceDocument, TwoDocumentsOpenedInTurnEachTransferTheirOwn) {
    const Rows a = {{"100", "50", "1111.60254037844", "1993.30127018922"},
                    {"180", "90", "1200.88457268119", "1987.94228634059"},
                    {"250", "20", "1226.50635094611", "1892.32050807569"},
                    {"-35150.125", "12500.5", "", ""}};
    const Rows b = {{"5000", "-2000", "5", "-2"}, {"5100", "-2000", "105", "-2"}};
    const std::string fileA = SavedDocument("a", a), fileB = SavedDocument("b", b);

    Open(fileA);
    forms::Get<作図画面>().変換ボタン_Click();
    座標変換& screen = Screen();
    EXPECT_EQ(GridRows(4), a);
    screen.解放_Click(); // the fourth row is no reference point yet
    EXPECT_NEAR(rt::Val(screen.度.Caption()), 30, 1e-9);
    screen.転送ボタン_Click();
    EXPECT_EQ(ReferenceRows(5), (Rows{a[0], a[1], a[2], a[3], {"", "", "", ""}}));

    forms::script::QueueMsgBoxAnswer(forms::vbNo); // A's transfer is not saved
    Open(fileB);
    forms::Get<作図画面>().変換ボタン_Click();
    EXPECT_EQ(GridRows(4), (Rows{b[0], b[1], {"", "", "", ""}, {"", "", "", ""}}));
    EXPECT_FALSE(screen.Fit()); // A's fit went with A's points
    EXPECT_EQ(screen.度.Caption(), "0");
    screen.解放_Click();
    EXPECT_NEAR(screen.Transform().p3, 4995, 1e-9);
    screen.転送ボタン_Click();
    EXPECT_EQ(ReferenceRows(3), (Rows{b[0], b[1], {"", "", "", ""}}));

    // Shown again with the same document: what was typed stays.
    screen.グリッド.SetTextMatrix(3, 1, "5200");
    forms::Get<作図画面>().変換ボタン_Click();
    EXPECT_EQ(screen.グリッド.TextMatrix(3, 1), "5200");
    EXPECT_TRUE(screen.Fit());
}

// A fitted, converted, named and picking; then B opened, or New, while the screen stands open.
// The row typed in A and never transferred is asked about (and let go); then the screen shows
// the document now held (New's has no points, though it keeps A's workbook): no fit, no kind,
// an empty point grid and name, the pick ended. What is typed next is that document's: the next
// buttons keep it, choosing a kind keeps the fit, and 転送 writes it.
TEST_F(ReferenceDocument, NewAndOpenShowTheDocumentNowHeld) {
    const Rows a = {{"100", "50", "1111.60254037844", "1993.30127018922"},
                    {"180", "90", "1200.88457268119", "1987.94228634059"}};
    const Rows b = {{"5000", "-2000", "5", "-2"}, {"5100", "-2000", "105", "-2"}};
    const std::string fileA = SavedDocument("a", a), fileB = SavedDocument("b", b);
    const Rows empty = {{"", "", "", ""}, {"", "", "", ""}};
    // Two points typed afterwards, on B's shift: X = x - 4995, Y = y + 1998.
    const Rows typed = {{"5200", "-1900", "205", "98"}, {"5300", "-2100", "305", "-102"}};
    const struct {
        const char* name;
        std::function<void()> change;
        Rows points; // the reference points of the document then held
    } changes[] = {
        {"開く", [&] { Open(fileB); }, b},
        {"新規", [] { shinki(); }, empty},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        if (HasDocument()) { // each round starts from A as saved
            xlbook->Close();
            ReleaseDocument();
        }
        Open(fileA);
        forms::Get<作図画面>().変換ボタン_Click();
        座標変換& screen = Screen();
        auto [p1, p2] = ScriptedControls();
        screen.解放_Click();
        ASSERT_TRUE(screen.Fit());
        screen.グリッド.SetTextMatrix(3, 1, "7777"); // typed in A, never transferred
        SetStations(2);
        screen.変換種類(0).SetValue(true);
        screen.現地座標ボタン_Click();
        screen.名称.SetText("A路線");
        Click(screen.グリッド, 1, 3);
        screen.読込_Click();
        ASSERT_TRUE(screen.Picks().Armed());
        const std::size_t told = Messages().size();

        change.change(); // the question's first answer: let the typed row go
        ASSERT_EQ(Messages().size(), told + 1);
        // Row 1 lost its drawing point to the pick.
        EXPECT_NE(Messages().back().find("基準点 1、3 はブックに転送していません"), std::string::npos);
        EXPECT_EQ(GridRows(4), (Rows{change.points[0], change.points[1], empty[0], empty[0]}));
        EXPECT_FALSE(screen.Fit());
        EXPECT_EQ(screen.度.Caption(), "0");
        EXPECT_EQ(screen.x軸.Caption(), "0");
        for (int k = 0; k <= 3; ++k) EXPECT_FALSE(screen.変換種類(k).Value()) << k;
        EXPECT_EQ(screen.名称.Text(), "");
        EXPECT_EQ(screen.マス.Rows(), 51);
        EXPECT_EQ(screen.マス.TextMatrix(1, 0), " 1");
        EXPECT_EQ(screen.マス.TextMatrix(1, 1), "");
        EXPECT_EQ(screen.マス.TextMatrix(1, 3), "");
        EXPECT_FALSE(screen.Text1.Visible());
        EXPECT_FALSE(screen.Picks().Armed());
        EXPECT_TRUE(!p2.enabled && !p2.cmdIdle);
        EXPECT_TRUE(p2.commands.empty()); // the CAD was asked nothing

        for (int r = 3; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c) screen.グリッド.SetTextMatrix(r, c, typed[r - 3][c - 1]);
        screen.解放_Click();
        EXPECT_EQ(Messages().size(), told + 1);
        EXPECT_EQ(GridRows(4), (Rows{change.points[0], change.points[1], typed[0], typed[1]}));
        ASSERT_TRUE(screen.Fit());
        EXPECT_NEAR(screen.Transform().p3, 4995, 1e-6);
        SetStations(2); // placed on this document's alignment
        screen.変換種類(0).SetValue(true);
        EXPECT_TRUE(screen.Fit());
        screen.転送ボタン_Click();
        Rows written = change.points[0][0].empty() ? typed : Rows{b[0], b[1], typed[0], typed[1]};
        written.push_back(empty[0]);
        EXPECT_EQ(ReferenceRows(static_cast<int>(written.size())), written);
        EXPECT_EQ(Messages().size(), told + 1);
    }
}

// Reference rows typed and not transferred are in no workbook: New, Open and End ask first,
// naming 転送. キャンセル stops the command with the rows, the document and the program as they
// were; OK lets the rows go and the command goes on.
TEST_F(ReferenceDocument, UntransferredRowsAreAskedAboutBeforeNewOpenOrEnd) {
    const Rows a = {{"100", "50", "10", "5"}, {"180", "90", "18", "9"}};
    const Rows b = {{"5000", "-2000", "5", "-2"}};
    const std::string fileA = SavedDocument("a", a), fileB = SavedDocument("b", b);
    const Rows none = {{"", "", "", ""}, {"", "", "", ""}};
    const Rows typedA = {a[0], a[1], {"250", "20", "", ""}};
    const struct {
        const char* name;
        std::function<void()> run;
        // Once the command has gone on: the grid's rows 1 .. 3, the file held, ends, the state.
        Rows rows;
        std::string file;
        int ends;
        int state;
    } commands[] = {
        {"新規", [] { shinki(); }, {none[0], none[0], none[0]}, "", 0, 1},
        {"開く",
         [&] {
             forms::script::QueueFileName(fileB);
             hiraku();
         },
         {b[0], none[0], none[0]},
         fileB,
         0,
         2},
        {"終了", [] { shuuryou(); }, typedA, fileA, 1, 2},
    };
    for (const auto& command : commands)
        for (const bool goOn : {false, true}) {
            SCOPED_TRACE(std::string(command.name) + (goOn ? " OK" : " キャンセル"));
            if (HasDocument()) {
                xlbook->Close();
                ReleaseDocument();
            }
            Open(fileA);
            forms::Get<作図画面>().変換ボタン_Click();
            Screen().グリッド.SetTextMatrix(3, 1, "250");
            Screen().グリッド.SetTextMatrix(3, 2, "20");
            const std::size_t told = Messages().size();
            const int ends = forms::script::EndCount();

            forms::script::QueueMsgBoxAnswer(goOn ? forms::vbOK : forms::vbCancel);
            command.run();
            ASSERT_EQ(Messages().size(), told + 1);
            const forms::script::Message& asked = forms::script::Messages().back();
            EXPECT_NE(asked.prompt.find("基準点 3 はブックに転送していません"), std::string::npos) << asked.prompt;
            EXPECT_NE(asked.prompt.find("「転送」でブックに書いて"), std::string::npos);
            EXPECT_EQ(asked.buttons, forms::vbOKCancel | forms::vbExclamation | forms::vbDefaultButton2);
            EXPECT_EQ(GridRows(3), goOn ? command.rows : typedA);
            EXPECT_EQ(fairumei, goOn ? command.file : fileA);
            EXPECT_EQ(forms::script::EndCount(), ends + (goOn ? command.ends : 0));
            EXPECT_EQ(bukkujoutai, goOn ? command.state : 2);
        }
}

// What counts as not transferred: a row whose cells differ, as numbers, from what the workbook
// holds of it, since the document was shown or the rows last transferred. A row the transfer
// leaves out (no complete site point) is still not in the workbook.
TEST_F(ReferenceDocument, UntransferredRowsAreThoseTheWorkbookDoesNotHold) {
    const Rows a = {{"100", "50", "10", "5"}, {"180", "90", "18", "9"}};
    const std::string fileA = SavedDocument("a", a);
    const struct {
        const char* name;
        std::function<void(座標変換&)> edit;
        const char* named; // the rows the question names; nullptr: no question
    } cases[] = {
        {"nothing typed", [](座標変換&) {}, nullptr},
        {"the same number typed anew", [](座標変換& s) { s.グリッド.SetTextMatrix(1, 1, "100.0"); }, nullptr},
        {"a drawing point changed", [](座標変換& s) { s.グリッド.SetTextMatrix(1, 4, "5.5"); }, "1"},
        {"a row emptied",
         [](座標変換& s) {
             for (int c = 1; c <= 4; ++c) s.グリッド.SetTextMatrix(2, c, "");
         },
         "2"},
        {"rows typed and transferred",
         [](座標変換& s) {
             TypeReference(5, 1, 2, 3, 4);
             s.転送ボタン_Click();
         },
         nullptr},
        {"transferred but for a row without its site y",
         [](座標変換& s) {
             TypeReference(4, 1, 2, 3, 4);
             s.グリッド.SetTextMatrix(6, 1, "7");
             s.転送ボタン_Click();
         },
         "6"},
        {"changed after the transfer",
         [](座標変換& s) {
             s.転送ボタン_Click();
             s.グリッド.SetTextMatrix(2, 2, "91");
             s.グリッド.SetTextMatrix(8, 3, "1");
         },
         "2、8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (HasDocument()) {
            xlbook->Close();
            ReleaseDocument();
        }
        Open(fileA);
        forms::Get<作図画面>().変換ボタン_Click();
        c.edit(Screen());
        forms::script::Reset();
        forms::script::QueueMsgBoxAnswer(forms::vbCancel); // the discard question, or the save question
        shinki();
        const std::vector<std::string> told = Messages();
        const bool asked = !told.empty() && told.front().find("はブックに転送していません") != std::string::npos;
        EXPECT_EQ(asked, c.named != nullptr) << (told.empty() ? "" : told.front());
        if (asked && c.named) {
            EXPECT_NE(told.front().find(std::string("基準点 ") + c.named + " は"), std::string::npos) << told.front();
        }
    }
}

// The kinds list only the points of the document held: a new document has no station placed on
// an alignment and no alignment point, and a document opened after another lists none of the
// other's; choosing such a kind lists nothing and says what to do first.
TEST_F(ReferenceDocument, KindsListOnlyPointsOfTheDocumentHeld) {
    const std::string withoutAlignment = SavedDocument("b", {});
    // The rows the kind lists: those with a drawing point.
    const auto choose = [](int kind) {
        Screen().変換種類(kind).SetValue(true);
        int listed = 0;
        for (int r = 1; r < Screen().マス.Rows(); ++r) listed += Screen().マス.TextMatrix(r, 1).empty() ? 0 : 1;
        return listed;
    };
    const auto told = [](const char* text) {
        return !Messages().empty() && Messages().back().find(text) != std::string::npos;
    };

    shinki();
    forms::Get<作図画面>().変換ボタン_Click();
    for (int kind : {0, 3}) {
        EXPECT_EQ(choose(kind), 0) << kind;
        EXPECT_TRUE(told("「ＩＰ入力」を押してから「ｾﾝﾀｰ・測点作図」")) << kind;
    }
    EXPECT_EQ(choose(1), 0);
    EXPECT_TRUE(told("ＩＰ座標がありません"));

    // The stations placed on this document's alignment are listed.
    SetStations(3);
    forms::script::Reset();
    EXPECT_EQ(choose(0), 3);
    EXPECT_EQ(Screen().マス.TextMatrix(3, 0), "40");
    EXPECT_EQ(Screen().マス.TextMatrix(3, 1), "124");
    EXPECT_TRUE(Messages().empty());

    if (!xlbook->Saved()) forms::script::QueueMsgBoxAnswer(forms::vbNo);
    Open(withoutAlignment);
    forms::Get<作図画面>().変換ボタン_Click();
    for (int r = 1; r < Screen().マス.Rows(); ++r)
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(Screen().マス.TextMatrix(r, c), "") << r << "," << c;
    EXPECT_EQ(choose(3), 0);
    EXPECT_TRUE(told("「ＩＰ入力」を押してから「ｾﾝﾀｰ・測点作図」"));
    EXPECT_EQ(choose(1), 0);
    EXPECT_TRUE(told("ＩＰ座標がありません"));
}

// A document with reference points down to row 60 (Open reads the first 20): the transfer
// rewrites those 20 and its list, and the further points in G25:J60 stay, also where the
// list's rows run beside them.
TEST_F(ReferenceDocument, FurtherReferencePointsStay) {
    OpenDocument();
    Rows points;
    for (int r = 0; r < 56; ++r)
        points.push_back({rt::CStr(1000 + r), rt::CStr(2000 + r), rt::CStr(3000 + r), rt::CStr(4000 + r)});
    PutReferenceRows(points);
    ReadReferencePoints();
    ASSERT_EQ(Messages().size(), 1u); // told that the rest was left
    SetStations(5);
    座標変換& screen = Screen();
    screen.変換種類(0).SetValue(true);
    screen.現地座標ボタン_Click();
    screen.転送ボタン_Click();
    EXPECT_EQ(Cell(kCoordinateSheet, 60, 1), "5");
    EXPECT_EQ(ReferenceRows(56), points);

    // A road-edge table of two stations writes G-H and J of its rows; the points below it and
    // column I stay. A point list after it takes the table away, and only the table.
    SetModelOnStations(2);
    screen.変換種類(3).SetValue(true);
    screen.転送ボタン_Click();
    EXPECT_NE(Cell(kCoordinateSheet, 56, 7), points[51][0]);
    EXPECT_EQ(Cell(kCoordinateSheet, 56, 9), points[51][2]);
    const Rows below(points.begin() + 53, points.end()); // rows 58 .. 60
    EXPECT_EQ(ReferenceRows(56, 53), below);
    screen.変換種類(0).SetValue(true);
    screen.現地座標ボタン_Click();
    screen.転送ボタン_Click();
    EXPECT_EQ(Cell(kCoordinateSheet, 56, 7), "");
    EXPECT_EQ(Cell(kCoordinateSheet, 56, 9), points[51][2]);
    EXPECT_EQ(ReferenceRows(56, 53), below);
    // Row 55, where the table had its headers, is the table's.
    EXPECT_EQ(ReferenceRows(50, 20), Rows(points.begin() + 20, points.begin() + 50));
}

} // namespace
