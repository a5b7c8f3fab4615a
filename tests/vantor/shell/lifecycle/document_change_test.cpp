// A change of document (New, Open of another file, Open of the held file, 継続 then Save, End)
// as every screen that keeps its own copy of document data sees it: input not yet in the
// document is asked about in one question, キャンセル keeps everything, and once another
// document is held each screen shows it, so that its 転送 writes what it shows.
#include "tests/vantor/shell/lifecycle/lifecycle_fixture.h"

#include "vantor/screens/作図画面.h"
#include "vantor/geometry/coordinates/座標変換.h"
#include "vantor/geometry/equations/hyoujihouteishiki.h"
#include "vantor/geometry/equations/方程式画面.h"
#include "vantor/geometry/graph/keisangurafu.h"
#include "vantor/geometry/grid/hyoujitate.h"
#include "vantor/geometry/graph/グラフ.h"
#include "vantor/geometry/graph/目盛設定画面.h"
#include "vantor/screens/ip_input/IP入力画面.h"
#include "vantor/model/bus/coordinate_tables.h"
#include "vantor/model/bus/cross_slope_tables.h"
#include "vantor/model/bus/profile_graph_tables.h"
#include "vantor/model/bus/section_tables.h"
#include "vantor/model/bus/station_tables.h"
#include "vantor/model/sheet_names.h"
#include "tests/vantor/pellix/scripted_pellix.h"
#include "vantor/pellix/detached_pellix.h"
#include "vantor/pellix/place_pellix.h"
#include "vantor/sections/earthwork/土坪画面.h"
#include "vantor/sections/editors/切盛ライン設定画面.h"
#include "vantor/sections/editors/現況横断図.h"
#include "vantor/sections/横断勾配入力画面.h"
#include "vantor/sections/横断図作図データー設定画面.h"
#include "vantor/sections/計画ブロック修正画面.h"
#include "vantor/shoulder3d/shoulder/路肩作図設定画面.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace lifecycle_test {
namespace {

using namespace 縦断bus;

// The second road: the crest 100 m higher, on a straight 300 m long.
const std::initializer_list<Row> kHighCrest = {{0, 147, 148}, {70, 148},  {85, 149},         {100, 149.5f, 150, 60},
                                               {130, 149},    {150, 148}, {200, 147.5f, 149}};

std::string SheetText(std::string_view sheet, int row, int column) {
    return xlsheets->Item(std::string(sheet))->Cells(row, column)->Value().Text();
}

// Every cell of a grid, row by row.
std::vector<std::string> Cells(const forms::FlexGrid& grid) {
    std::vector<std::string> cells;
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c) cells.push_back(grid.TextMatrix(r, c));
    return cells;
}

// What a loaded screen shows, and what the same screen shows when it is loaded afresh.
template <typename Screen>
std::pair<std::vector<std::string>, std::vector<std::string>>
ShownAndAfresh(const std::function<std::vector<std::string>(Screen&)>& shown,
               const std::function<void(Screen&)>& open) {
    std::vector<std::string> before = shown(forms::Get<Screen>());
    forms::Get<Screen>().Unload();
    open(forms::Get<Screen>());
    return {before, shown(forms::Get<Screen>())};
}

class DocumentChangeTest : public LifecycleTest {
protected:
    void SetUp() override {
        LifecycleTest::SetUp();
        SetPellixPlacement(
            [](forms::Form&, const std::string&, int, int) { return std::make_unique<DetachedPellix>(); });
        a_ = SavedDocument("a.xls", kCrest);
        shinki();
        Fill(kHighCrest);
        ipx(1) = 300000;
        b_ = PathOf("b.xls");
        forms::script::QueueFileName(b_);
        hozon();
        Restart();
    }
    void TearDown() override {
        forms::UnloadAll();
        SetPellixPlacement(nullptr);
        LifecycleTest::TearDown();
    }

    // The question before the change, when one was asked.
    static std::string Question() {
        for (const auto& m : forms::script::Messages())
            if (m.prompt.find("ブックに転送していません") != std::string::npos) return m.prompt;
        return {};
    }

    std::string a_, b_;
};

// One screen holding input that is in no workbook: how it is typed or picked, how the question
// names it, what the screen shows of it, what the tables hold there, and its 転送 with the cell
// that then holds it (IP入力画面: 完了, which takes the grid into the table Save writes).
struct PendingScreen {
    const char* name;
    std::function<void()> load;
    std::function<void()> edit;
    const char* named; // in the question
    std::function<std::string()> shown;
    std::function<std::string()> inTables;
    std::function<void()> transfer;    // nothing: the screen's input goes into the tables only
    std::function<std::string()> cell; // where 転送 wrote the shown value
};

std::vector<PendingScreen> PendingScreens() {
    const auto sectionEditor = [](auto& screen, SectionPoints& left, std::string_view sheet, const char* named) {
        return PendingScreen{
            named,
            [&screen] { screen.Open(); },
            [&screen] {
                screen.グリッド.SetRow(2);
                screen.グリッド.SetCol(0);
                screen.グリッド_Click();
                screen.Text1.SetText("3.5");
                screen.Text1_LostFocus();
            },
            named,
            [&screen] { return screen.グリッド.TextMatrix(2, 0) + "@" + screen.測点.Text(); },
            [&left] { return left(1, 0, 1) + "@" + rt::CStr(tatedata(1, 1)); },
            [&screen] { screen.転送ボタン_Click(); },
            [sheet] { return SheetText(sheet, 7, 1); },
        };
    };
    auto& ground = forms::Get<現況横断図>();
    auto& cutFill = forms::Get<切盛ライン設定画面>();
    auto& ip = forms::Get<IP入力画面>();
    auto& block = forms::Get<計画ブロック修正画面>();
    auto& conversion = forms::Get<座標変換>();
    // The same screen with its point picked in the CAD, not typed.
    PendingScreen picked = sectionEditor(ground, genkyouhidari, kExistingGroundSheet, "現況横断入力画面の測点 0 の点");
    picked.name = "現況横断入力画面（CAD で指示）";
    picked.edit = [&ground] {
        auto control = std::make_unique<pellix_test::ScriptedPellix>();
        pellix_test::ScriptedPellix& cad = *control;
        ground.UsePellix(std::move(control));
        cad.picks = {std::pair{-3500.0, 200.0}};
        ground.左右(0).SetValue(true);
        ground.受信ボタン_Click();
        cad.Ticks(2);
    };
    return {
        picked,
        sectionEditor(ground, genkyouhidari, kExistingGroundSheet, "現況横断入力画面の測点 0 の点"),
        sectionEditor(cutFill, kirimorihidari, kCutFillSheet, "切盛画面の測点 0 の点"),
        {"IP入力画面", [&ip] { ip.Show(); }, [&ip] { ip.グリッド.SetTextMatrix(3, 0, "150"); },
         "IP入力画面の 3 行目の点", [&ip] { return ip.グリッド.TextMatrix(3, 0) + "|" + ip.グリッド.TextMatrix(2, 0); },
         [] {
             return std::string(ipsuu >= 1 ? rt::CStr(ipx(2) / 1000) : "") + "|" +
                    (ipsuu >= 0 ? rt::CStr(ipx(1) / 1000) : "");
         },
         [&ip] {
             ip.グリッド.SetTextMatrix(3, 1, "0");
             ip.Toolbar1_ButtonClick(ip.Toolbar1.Buttons("完了"));
         },
         [] { return rt::CStr(ipx(2) / 1000); }},
        {"計画ブロック修正画面", [&block] { block.Open(); }, [&block] { block.ブロック名(1).SetText("NEWBLK"); },
         "横断計画ﾌﾞﾛｯｸ名修正画面の測点 0 の修正",
         [&block] { return block.ブロック名(1).Text() + "@" + block.測点.Text(); },
         [] { return "@" + GridCellText(tatedata(1, 1)); }, nullptr, nullptr},
        {"座標変換", [&conversion] { conversion.Show(); },
         [&conversion] {
             for (int c = 1; c <= 4; ++c) conversion.グリッド.SetTextMatrix(1, c, rt::CStr(10 * c));
         },
         "座標変換画面の基準点 1", [&conversion] { return conversion.グリッド.TextMatrix(1, 1); },
         [] { return zahyousuu >= 1 ? rt::CStr(zahyoudata(1, 1)) : std::string(); },
         [&conversion] { conversion.転送ボタン_Click(); }, [] { return SheetText(kCoordinateSheet, 5, 7); }},
    };
}

enum class Change { New, OpenAnother, OpenHeld, ContinueThenSave, End };

// Every screen with input not in the document, across every change: the question names it,
// キャンセル (the default button) keeps it, OK drops it and the screen shows the tables; 転送
// then writes what the screen shows.
TEST_F(DocumentChangeTest, InputNotInTheDocumentIsAskedAboutAndTheScreenThenShowsTheTables) {
    struct Case {
        Change change;
        const char* label;
    } changes[] = {{Change::New, "新規"},
                   {Change::OpenAnother, "開く（別のファイル）"},
                   {Change::OpenHeld, "開く（開いているファイル）"},
                   {Change::ContinueThenSave, "継続・保存"},
                   {Change::End, "終了"}};
    const std::size_t screens = PendingScreens().size();
    for (std::size_t k = 0; k < screens; ++k)
        for (const Case& c : changes) {
            Restart();
            Open(a_);
            PendingScreen screen = PendingScreens()[k];
            const std::string where = std::string(screen.name) + " / " + c.label;
            screen.load();
            screen.edit();
            const std::string typed = screen.shown();

            const auto run = [&](int answer) {
                forms::script::Reset();
                forms::script::QueueMsgBoxAnswer(answer);
                switch (c.change) {
                case Change::New: shinki(); break;
                case Change::OpenAnother: Open(b_); break;
                case Change::OpenHeld: Open(a_); break;
                case Change::ContinueThenSave:
                    forms::script::QueueFileName(a_);
                    hozon();
                    forms::Get<待表示>().継続ボタン_Click();
                    forms::script::QueueFileName(a_);
                    hozon();
                    break;
                case Change::End: shuuryou(); break;
                }
            };
            if (c.change == Change::ContinueThenSave) {
                // The document stays: nothing is asked, the input stays on the screen, and 転送
                // works on the workbook Save bound again.
                run(forms::vbOK);
                EXPECT_EQ(Question(), "") << where;
                EXPECT_EQ(screen.shown(), typed) << where;
                ASSERT_TRUE(HasDocument()) << where;
            } else {
                run(forms::vbCancel);
                const std::string question = Question();
                EXPECT_NE(question.find(screen.named), std::string::npos) << where << "\n" << question;
                EXPECT_EQ(screen.shown(), typed) << where;
                EXPECT_TRUE(std::filesystem::equivalent(fairumei, a_)) << where;
                EXPECT_EQ(forms::script::EndCount(), 0) << where;
                if (c.change == Change::End) {
                    run(forms::vbOK);
                    EXPECT_EQ(forms::script::EndCount(), 1) << where;
                    continue;
                }
                run(forms::vbOK);
                EXPECT_EQ(screen.shown(), screen.inTables()) << where;
                forms::script::Reset();
                screen.edit();
            }
            // A new document has no IP before the third row typed: 完了 refuses the gap.
            if (!screen.transfer || (c.change == Change::New && std::string(screen.name) == "IP入力画面")) continue;
            const std::string shown = screen.shown();
            screen.transfer();
            EXPECT_EQ(screen.cell(), shown.substr(0, shown.find_first_of("@|"))) << where << LastMessage();
            // Transferred: nothing left to ask about.
            forms::script::Reset();
            shinki();
            EXPECT_EQ(Question(), "") << where;
        }
}

// Every screen that shows document data, loaded while one road is open, shows the other once it
// is opened, and the new document after New.
TEST_F(DocumentChangeTest, EveryLoadedScreenShowsTheDocumentNowHeld) {
    Open(a_);
    作図画面& drawing = forms::Get<作図画面>();
    // The block correction before the cross slopes: it shows the slopes the tables hold, whatever
    // screen is loaded after it.
    forms::Get<計画ブロック修正画面>().Open();
    forms::Get<横断勾配入力画面>().Show();
    forms::Get<横断図作図データー設定画面>().Show();
    forms::Get<路肩作図設定画面>().Show();
    keisangurafu();
    forms::Get<目盛設定画面>().Show();
    forms::Get<目盛設定画面>().x表示(1).SetValue(true); // the vertical grid lines hidden
    forms::Get<目盛設定画面>().x表示_Click(1);
    hyoujihouteishiki();
    土坪画面& earthwork = forms::Get<土坪画面>();
    earthwork.Show();
    earthwork.一括計算_Click();
    forms::Get<IP入力画面>().Show();
    forms::Get<現況横断図>().Open();
    forms::Get<切盛ライン設定画面>().Open();
    EXPECT_EQ(drawing.DL.Text(), "40");
    const std::string earlierEquation = forms::Get<方程式画面>().方程式(0).Caption();
    ASSERT_FALSE(earlierEquation.empty());
    // A block name of the first road, shown on the drawing data screen.
    yokosakuzudata(2, 1) = "ROAD_A";
    forms::Get<横断図作図データー設定画面>().FillGrid();

    forms::script::Reset();
    xlbook->SetSaved(true);
    Open(b_);
    for (const auto& m : forms::script::Messages()) ADD_FAILURE() << m.prompt;
    EXPECT_EQ(drawing.DL.Text(), "140"); // (147.5 - 2) / 10, down to the ten
    EXPECT_EQ(forms::Get<横断勾配入力画面>().グリッド.Rows(), sokutensuu + 1);
    EXPECT_EQ(forms::Get<計画ブロック修正画面>().測点リスト.ListCount(), sokutensuu);
    EXPECT_EQ(forms::Get<路肩作図設定画面>().グリッド.Rows(), sokutensuu + 1);
    EXPECT_EQ(forms::Get<IP入力画面>().グリッド.TextMatrix(2, 0), "300");
    EXPECT_NE(forms::Get<方程式画面>().方程式(0).Caption(), earlierEquation);
    EXPECT_EQ(forms::Get<方程式画面>().方程式(0).Caption(), houteishikimoji(1));
    EXPECT_TRUE(forms::Get<グラフ>().Visible());
    EXPECT_EQ(forms::Get<グラフ>().Text4.Text().empty(), false);
    EXPECT_EQ(forms::Get<目盛設定画面>().x間隔.Text(), rt::Str(xmemori));
    EXPECT_EQ(earthwork.測点.Text(), "");
    EXPECT_EQ(earthwork.土坪text(0).Text(), "");
    // The screens that show a station's data show what they show when opened afresh.
    const auto dataScreen = ShownAndAfresh<横断図作図データー設定画面>(
        [](auto& screen) { return Cells(screen.グリッド); }, [](auto& screen) { screen.Show(); });
    ASSERT_EQ(dataScreen.first.size(), std::size_t(7 * (sokutensuu + 1)));
    EXPECT_EQ(dataScreen.first[7 * 2], "70"); // the second road's second station
    EXPECT_NE(dataScreen.first[7 * 2 + 1], "ROAD_A");
    EXPECT_EQ(dataScreen.first, dataScreen.second);
    const auto blockScreen = ShownAndAfresh<計画ブロック修正画面>(
        [](auto& screen) {
            std::vector<std::string> shown;
            for (int k = 0; k <= 3; ++k) shown.push_back(screen.幅員(k).Text() + "/" + screen.勾配(k).Text());
            return shown;
        },
        [](auto& screen) { screen.Open(); });
    EXPECT_EQ(blockScreen.first, blockScreen.second);

    // New: 100 empty stations, nothing for the graph to draw.
    shinki();
    EXPECT_EQ(drawing.DL.Text(), "0");
    EXPECT_FALSE(forms::Get<グラフ>().Visible());
    EXPECT_EQ(forms::Get<方程式画面>().方程式(0).Visible(), kyokusensuu >= 1);
    EXPECT_EQ(forms::Get<現況横断図>().測点.Text(), rt::CStr(tatedata(1, 1)));
    const auto scale = ShownAndAfresh<目盛設定画面>(
        [](auto& screen) {
            return std::vector<std::string>{screen.x間隔.Text(), screen.Y間隔.Text(), rt::CStr(screen.x表示(0).Value()),
                                            rt::CStr(screen.Y表示(0).Value())};
        },
        [](auto& screen) { screen.Show(); });
    EXPECT_EQ(scale.first, scale.second);
    const auto dataAfterNew = ShownAndAfresh<横断図作図データー設定画面>(
        [](auto& screen) { return Cells(screen.グリッド); }, [](auto& screen) { screen.Show(); });
    EXPECT_EQ(dataAfterNew.first, dataAfterNew.second);
}

// Points picked while the CAD still asks for more are in no table yet: a change of document
// meanwhile names them too. キャンセル lets the pick go on into the station it was started for;
// OK ends it, its points going nowhere.
TEST_F(DocumentChangeTest, APickStillRunningIsAskedAbout) {
    struct Case {
        Change change;
        int answer;
    } cases[] = {{Change::New, forms::vbCancel},
                 {Change::OpenAnother, forms::vbCancel},
                 {Change::End, forms::vbCancel},
                 {Change::OpenAnother, forms::vbOK}};
    for (const Case& c : cases) {
        Restart();
        Open(a_);
        auto& ground = forms::Get<現況横断図>();
        ground.Open();
        auto control = std::make_unique<pellix_test::ScriptedPellix>();
        pellix_test::ScriptedPellix& cad = *control;
        ground.UsePellix(std::move(control));
        cad.picks = {std::pair{-3500.0, 200.0}, std::pair{-3000.0, 201.0}, std::pair{-2000.0, 202.0}};
        std::string question;
        cad.duringPick = [&](int prompt) {
            if (prompt != 3) return;
            forms::script::Reset();
            forms::script::QueueMsgBoxAnswer(c.answer);
            switch (c.change) {
            case Change::New: shinki(); break;
            case Change::OpenAnother: Open(b_); break;
            default: shuuryou(); break;
            }
            question = Question();
        };
        ground.左右(0).SetValue(true);
        ground.受信ボタン_Click();
        cad.Ticks(2);
        const std::string where = std::to_string(static_cast<int>(c.change)) + "/" + std::to_string(c.answer);
        EXPECT_NE(question.find("現況横断入力画面で CAD から受信中の測点 0 の点"), std::string::npos)
            << where << question;
        if (c.answer == forms::vbCancel) {
            EXPECT_TRUE(std::filesystem::equivalent(fairumei, a_)) << where;
            EXPECT_EQ(forms::script::EndCount(), 0) << where;
            EXPECT_EQ(genkyouhidari(1, 2, 1), "2") << where; // the third point, 2 m left
            EXPECT_EQ(ground.UntransferredStations().count(1), 1u) << where;
        } else {
            EXPECT_TRUE(std::filesystem::equivalent(fairumei, b_)) << where;
            EXPECT_TRUE(ground.UntransferredStations().empty()) << where;
            EXPECT_EQ(genkyouhidari(1, 0, 1), "") << where;
        }
    }
    // IP入力画面's series (自動入力): its points reach the grid when the pick ends.
    for (const int answer : {forms::vbCancel, forms::vbOK}) {
        Restart();
        Open(a_);
        auto& ip = forms::Get<IP入力画面>();
        ip.Show();
        auto one = std::make_unique<pellix_test::ScriptedPellix>();
        pellix_test::ScriptedPellix& cad = *one;
        ip.UsePellix(std::move(one), std::make_unique<pellix_test::ScriptedPellix>());
        cad.picks = {std::pair{5000.0, 6000.0}, std::pair{7000.0, 8000.0}};
        std::string question;
        cad.duringPick = [&](int prompt) {
            if (prompt != 2) return;
            forms::script::Reset();
            forms::script::QueueMsgBoxAnswer(answer);
            Open(b_);
            question = Question();
        };
        ip.自動入力_Click();
        cad.Ticks(2);
        EXPECT_NE(question.find("IP入力画面で CAD から受信中の点"), std::string::npos) << answer << question;
        EXPECT_EQ(ip.グリッド.TextMatrix(1, 0), answer == forms::vbOK ? rt::CStr(ipx(0) / 1000) : "5") << answer;
        EXPECT_TRUE(std::filesystem::equivalent(fairumei, answer == forms::vbOK ? b_ : a_)) << answer;
    }
}

// キャンセル keeps the input and the question that protects it: a second 開く asks again. A block
// name typed on the drawing data screen is in the tables Save writes, so the question is whether
// to save first.
TEST_F(DocumentChangeTest, TheQuestionIsAskedAgainAfterCancel) {
    struct Case {
        const char* name;
        std::function<void()> edit;
        const char* asked;
        std::function<std::string()> shown;
    } cases[] = {
        {"横断図作図データー設定画面",
         [] {
             auto& data = forms::Get<横断図作図データー設定画面>();
             data.Show();
             data.グリッド.SetRow(2);
             data.グリッド.SetCol(1);
             data.グリッド_Click();
             data.Text1.SetText("GENX");
             data.Text1_LostFocus();
         },
         "には保存していない変更があります。",
         [] {
             return forms::Get<横断図作図データー設定画面>().グリッド.TextMatrix(2, 1) + "|" + yokosakuzudata(2, 1);
         }},
        {"IP入力画面",
         [] {
             forms::Get<IP入力画面>().Show();
             forms::Get<IP入力画面>().グリッド.SetTextMatrix(3, 0, "150");
         },
         "IP入力画面の 3 行目の点", [] { return forms::Get<IP入力画面>().グリッド.TextMatrix(3, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Open(a_);
        c.edit();
        const std::string typed = c.shown();
        for (int attempt = 1; attempt <= 2; ++attempt) {
            forms::script::Reset();
            forms::script::QueueMsgBoxAnswer(forms::vbCancel);
            Open(b_);
            EXPECT_NE(LastMessage().find(c.asked), std::string::npos) << attempt << ": " << LastMessage();
            EXPECT_TRUE(std::filesystem::equivalent(fairumei, a_)) << attempt;
            EXPECT_EQ(c.shown(), typed) << attempt;
        }
    }
}

// Points waiting at many stations: the question names the first ten and counts the rest.
TEST_F(DocumentChangeTest, TheQuestionCountsStationsBeyondTheTenthItNames) {
    shinki();
    for (int s = 1; s <= 30; ++s) {
        tatedata(s, 1) = static_cast<float>(20 * (s - 1));
        ExistingGround().untransferred.insert(s);
    }
    forms::script::Reset();
    forms::script::QueueMsgBoxAnswer(forms::vbCancel);
    Open(a_);
    const std::string question = Question();
    EXPECT_NE(question.find("現況横断入力画面の測点 0、20、40、60、80、100、120、140、160、180 ほか 20 測点 の点 は"),
              std::string::npos)
        << question;
    // The button to press is named as the screen shows it.
    EXPECT_NE(question.find("現況横断入力画面の「転 送」でブックに書いて"), std::string::npos) << question;
}

} // namespace
} // namespace lifecycle_test
