// Picks on every screen that picks, in the CAD stand-in through the library's controls. Every way
// out of a pick, taken while the CAD asks for the third point: the pick ends as a cancel ends it
// (the CAD back at its command prompt, no control let go while it asks for a point), the two
// points picked are kept wherever the screen keeps them, the screen is hidden or gone, and the
// screen opened again picks its next points, and only those. And what the user does in the
// program during a pick: the points land where the pick was asked for, or nowhere.
#include "tests/vantor/workflow/watched_pellix.h"
#include "tests/vantor/workflow/workflow_fixture.h"

#include "vantor/geometry/coordinates/座標変換.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/section_tables.h"
#include "vantor/sections/earthwork/面積計算選択画面.h"
#include "vantor/sections/editors/切盛ライン設定画面.h"
#include "vantor/sections/editors/現況横断図.h"

#include <QWidget>

#include <typeindex>

namespace workflow_test {
namespace {

using namespace 縦断bus;

using Texts = std::vector<std::string>;

// The points the user picks before leaving, and those of the next pick [mm].
const std::vector<Pick> kFirstPicks{{-2000, 100}, {-3000, 200}};
const std::vector<Pick> kNextPicks{{-5000, 400}, {-6000, -500}};

// A screen that picks, as the user reaches it.
struct PickingScreen {
    std::type_index type;
    forms::Form& (*open)();
    void (*pick)(forms::Form&); // arms the pick
    const PickSession& (*session)(forms::Form&);
    // The first three points where the screen keeps them (x, y as shown); none while they went
    // with the screen.
    std::optional<std::vector<Texts>> (*points)();
    // kFirstPicks and kNextPicks as the screen keeps them.
    std::vector<Texts> first, next;
};

forms::Form* Loaded(const PickingScreen& screen) { return forms::FindForm(screen.type); }

template <class Screen>
Screen& As(forms::Form& form) {
    return static_cast<Screen&>(form);
}

// The first three rows of a grid, columns x and y.
std::vector<Texts> GridPoints(const forms::FlexGrid& grid, int x) {
    std::vector<Texts> points;
    for (int r = 1; r <= 3; ++r) points.push_back({grid.TextMatrix(r, x), grid.TextMatrix(r, x + 1)});
    return points;
}

// Points 1 .. 3 of the left side of station 1 of a section point table.
std::vector<Texts> LeftPoints(const decltype(genkyouhidari)& table) {
    std::vector<Texts> points;
    for (int p = 0; p < 3; ++p) points.push_back({table(1, p, 1), table(1, p, 2)});
    return points;
}

template <class Screen>
const PickSession& SessionOf(forms::Form& form) {
    return As<Screen>(form).Picks();
}

template <class Editor>
void PickLeftSide(forms::Form& form) {
    Editor& editor = As<Editor>(form);
    editor.左右(0).SetValue(true);
    editor.受信ボタン_Click();
}

const std::vector<Texts> kAlignmentShown{{"-2", "0.1"}, {"-3", "0.2"}, {"", ""}};
const std::vector<Texts> kAlignmentNext{{"-5", "0.4"}, {"-6", "-0.5"}, {"", ""}};
const std::vector<Texts> kSectionShown{{"2", "0.1"}, {"3", "0.2"}, {"", ""}};
const std::vector<Texts> kSectionNext{{"5", "0.4"}, {"6", "-0.5"}, {"", ""}};

const PickingScreen kIpInput{typeid(IP入力画面),
                             []() -> forms::Form& {
                                 forms::Get<作図画面>().IP入力ボタン_Click();
                                 return forms::Get<IP入力画面>();
                             },
                             [](forms::Form& s) { As<IP入力画面>(s).自動入力_Click(); },
                             SessionOf<IP入力画面>,
                             []() -> std::optional<std::vector<Texts>> {
                                 if (!forms::IsLoaded<IP入力画面>()) return std::nullopt;
                                 return GridPoints(forms::Get<IP入力画面>().グリッド, 0);
                             },
                             kAlignmentShown,
                             kAlignmentNext};

const PickingScreen kConversion{typeid(座標変換),
                                []() -> forms::Form& {
                                    forms::Get<作図画面>().変換ボタン_Click();
                                    return forms::Get<座標変換>();
                                },
                                [](forms::Form& s) { As<座標変換>(s).変換種類_Click(2); }, // the kind 任意の座標値
                                SessionOf<座標変換>,
                                []() -> std::optional<std::vector<Texts>> {
                                    if (!forms::IsLoaded<座標変換>()) return std::nullopt;
                                    return GridPoints(forms::Get<座標変換>().マス, 1);
                                },
                                kAlignmentShown,
                                kAlignmentNext};

const PickingScreen kExistingGround{typeid(現況横断図),
                                    []() -> forms::Form& {
                                        forms::Get<面積計算選択画面>().選択ボタン_Click(0);
                                        return forms::Get<現況横断図>();
                                    },
                                    PickLeftSide<現況横断図>,
                                    SessionOf<現況横断図>,
                                    []() -> std::optional<std::vector<Texts>> { return LeftPoints(genkyouhidari); },
                                    kSectionShown,
                                    kSectionNext};

const PickingScreen kCutFillLine{typeid(切盛ライン設定画面),
                                 []() -> forms::Form& {
                                     forms::Get<面積計算選択画面>().選択ボタン_Click(1);
                                     return forms::Get<切盛ライン設定画面>();
                                 },
                                 PickLeftSide<切盛ライン設定画面>,
                                 SessionOf<切盛ライン設定画面>,
                                 []() -> std::optional<std::vector<Texts>> { return LeftPoints(kirimorihidari); },
                                 kSectionShown,
                                 kSectionNext};

// How the user leaves the screen while the CAD asks for a point.
enum class Leaves {
    Screen,     // the screen is hidden or let go of; the program goes on
    EveryScreen // every screen goes: the program starts again afterwards
};

struct WayOut {
    const char* name; // the test's name
    const PickingScreen* screen;
    void (*leave)(forms::Form& screen);
    Leaves leaves = Leaves::Screen;
    // What else the way out does once the pick has ended.
    void (*afterwards)() = nullptr;
};

void CloseBox(forms::Form& screen) { screen.Window()->close(); }
void UnloadEveryScreen(forms::Form&) { forms::UnloadAll(); }
// The main window's close box: the program ends (counted here, where it cannot end the test),
// and its event loop, left, unloads every screen.
void EndTheProgram(forms::Form&) {
    const int ends = forms::script::EndCount();
    forms::Get<親画面>().Window()->close();
    ASSERT_EQ(forms::script::EndCount(), ends + 1);
    forms::UnloadAll();
}

// clang-format off
const WayOut kWaysOut[] = {
    {"IpInput_CloseBox", &kIpInput, CloseBox},
    {"IpInput_Cancel", &kIpInput, [](forms::Form& s) { As<IP入力画面>(s).キャンセルボタン_Click(); }},
    {"IpInput_Finish", &kIpInput,
     [](forms::Form& s) { As<IP入力画面>(s).Toolbar1_ButtonClick(As<IP入力画面>(s).Toolbar1.Buttons("完了")); },
     Leaves::Screen,
     [] { // the two points become the alignment's start and end
         EXPECT_TRUE(forms::Get<作図画面>().Visible());
         EXPECT_EQ(ipsuu, 0);
         EXPECT_EQ(std::vector<float>({ipx(0), ipy(0), ipx(1), ipy(1)}),
                   std::vector<float>({-2000, 100, -3000, 200}));
     }},
    {"IpInput_UnloadingEveryScreen", &kIpInput, UnloadEveryScreen, Leaves::EveryScreen},
    {"IpInput_ProgramEnd", &kIpInput, EndTheProgram, Leaves::EveryScreen},

    {"Conversion_CloseBox", &kConversion, CloseBox},
    {"Conversion_Return", &kConversion, [](forms::Form& s) { As<座標変換>(s).戻ボタン_Click(); }},
    {"Conversion_UnloadingEveryScreen", &kConversion, UnloadEveryScreen, Leaves::EveryScreen},
    {"Conversion_ProgramEnd", &kConversion, EndTheProgram, Leaves::EveryScreen},

    {"ExistingGround_CloseBox", &kExistingGround, CloseBox},
    {"ExistingGround_Return", &kExistingGround, [](forms::Form& s) { As<現況横断図>(s).Command1_Click(); }},
    {"ExistingGround_CutFill", &kExistingGround, [](forms::Form& s) { As<現況横断図>(s).切盛ボタン_Click(); }},
    {"ExistingGround_UnloadingEveryScreen", &kExistingGround, UnloadEveryScreen, Leaves::EveryScreen},
    {"ExistingGround_ProgramEnd", &kExistingGround, EndTheProgram, Leaves::EveryScreen},

    {"CutFillLine_CloseBox", &kCutFillLine, CloseBox},
    {"CutFillLine_Return", &kCutFillLine, [](forms::Form& s) { As<切盛ライン設定画面>(s).戻るボタン_Click(); }},
    {"CutFillLine_Areas", &kCutFillLine, [](forms::Form& s) { As<切盛ライン設定画面>(s).面積表示ボタン_Click(); }},
    {"CutFillLine_UnloadingEveryScreen", &kCutFillLine, UnloadEveryScreen, Leaves::EveryScreen},
    {"CutFillLine_ProgramEnd", &kCutFillLine, EndTheProgram, Leaves::EveryScreen},
};
// clang-format on

class PickLeavingTest : public WorkflowTest {
protected:
    void SetUp() override {
        WorkflowTest::SetUp();
        StartDrawing();
        WatchedPellix::PlaceWatched(true);
    }
    void TearDown() override {
        WatchedPellix::PlaceWatched(false);
        WorkflowTest::TearDown();
    }

    // A new document, the CAD started from the menu (or found running) and three stations.
    void StartDrawing() {
        ClickTool("新規");
        if (cad::app::RunningInstances().empty()) StartCadFromMenu();
        else MainWindow().lt_Click();
        sokutensuu = 3;
        for (int r = 1; r <= 3; ++r) tatedata(r, tate_col::kStation) = 20.0f * (r - 1);
    }

    // Lets the desktop run until the CAD has had every answer and no pick is armed or asks for
    // a point; the CAD then stands at its command prompt.
    void WaitForTheEnd(const PickingScreen& screen) {
        const auto ended = [&] {
            forms::Form* form = Loaded(screen);
            return WatchedPellix::Asking() == 0 && !(form && screen.session(*form).Armed());
        };
        RunUntil([&] { return !AnswersLeft() && ended(); });
        ASSERT_FALSE(AnswersLeft());
        ASSERT_TRUE(ended());
        desk::testing::RunFor(1000);
        EXPECT_TRUE(Cad().commandLine().IsIdle()) << Cad().commandLine().Prompt();
    }
};

class LeavingAPick : public PickLeavingTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(LeavingAPick, EndsThePickAndTheNextPicksAreExact) {
    const WayOut& way = GetParam();
    const PickingScreen& screen = *way.screen;
    forms::Form* form = &screen.open();
    screen.pick(*form);
    PickInCadThen(kFirstPicks, [&] { way.leave(*form); });
    WaitForTheEnd(screen);
    if (const forms::Form* left = Loaded(screen)) {
        EXPECT_FALSE(left->Visible());
    }
    if (const auto kept = screen.points()) {
        EXPECT_EQ(*kept, screen.first);
    }
    if (way.afterwards) way.afterwards();

    if (way.leaves == Leaves::EveryScreen) {
        StartProgram();
        StartDrawing();
    }
    form = &screen.open();
    screen.pick(*form);
    PickInCad(kNextPicks);
    WaitForTheEnd(screen);
    const auto next = screen.points();
    ASSERT_TRUE(next);
    EXPECT_EQ(*next, screen.next);
    EXPECT_TRUE(form->Visible());
}

// The conversion screen's other pick, of one reference point, left by 戻る at its prompt: the CAD
// is back at its command prompt, the control at rest, and the row's drawing cells stay as they
// were (empty).
TEST_F(PickLeavingTest, TheConversionScreensReferencePick) {
    座標変換& screen = As<座標変換>(kConversion.open());
    screen.グリッド.SetRow(1);
    screen.グリッド.SetCol(3);
    screen.グリッド_Click();
    screen.読込_Click();
    PickInCadThen({}, [&] { screen.戻ボタン_Click(); });
    WaitForTheEnd(kConversion);
    EXPECT_FALSE(screen.Visible());
    EXPECT_FALSE(screen.Pellix2().Enabled());
    EXPECT_EQ(screen.グリッド.TextMatrix(1, 3), "");
}

// ---- A pick lands where it was asked for ----
//
// What the user does in the program while the CAD asks for a point, on every screen that picks:
// clicks on another row or grid (a point-grid row past 20 included), another kind or side, or a
// cancel at the CAD. The points land in the row, station and side the pick was armed for, or
// nowhere; a cancelled pick leaves the row as it was; the CAD is back at its command prompt and
// no message box comes.
struct MidPick {
    const char* name;
    const PickingScreen* screen;
    void (*arm)(forms::Form&); // fills what the row holds, then arms the pick
    std::vector<Pick> before;  // answered before `during`
    void (*during)(forms::Form&) = nullptr;
    std::vector<Pick> after = {}; // answered after `during`, then two Ctrl+C unless the pick has ended
    bool duringEndsThePick = false;
    void (*check)(forms::Form&) = nullptr;
    bool singlePoint = false; // a pick of one point (読込, 修正)
};

template <class Screen>
void ClickCell(forms::FlexGrid Screen::*grid, void (Screen::*click)(), forms::Form& form, int row, int col) {
    Screen& screen = As<Screen>(form);
    (screen.*grid).SetRow(row);
    (screen.*grid).SetCol(col);
    (screen.*click)();
}

// 座標変換: reference row 2 holds site 10, 20 and drawing 7, 8; 読込 is pressed for it.
void ArmReferenceRow2(forms::Form& form) {
    座標変換& screen = As<座標変換>(form);
    const char* held[] = {"10", "20", "7", "8"};
    for (int c = 1; c <= 4; ++c) screen.グリッド.SetTextMatrix(2, c, held[c - 1]);
    ClickCell(&座標変換::グリッド, &座標変換::グリッド_Click, form, 2, 3);
    screen.読込_Click();
}
Texts ReferenceRow(int r) {
    const 座標変換& screen = forms::Get<座標変換>();
    return {screen.グリッド.TextMatrix(r, 3), screen.グリッド.TextMatrix(r, 4)};
}

// ＩＰ入力: rows 1 .. 4 hold points; 修正 is pressed for row 2.
void ArmIpRow2(forms::Form& form) {
    IP入力画面& screen = As<IP入力画面>(form);
    for (int r = 1; r <= 4; ++r) {
        screen.グリッド.SetTextMatrix(r, 0, rt::CStr(r * 10));
        screen.グリッド.SetTextMatrix(r, 1, rt::CStr(r * 100));
    }
    ClickCell(&IP入力画面::グリッド, &IP入力画面::グリッド_Click, form, 2, 0);
    screen.修正ボタン_Click();
}
Texts IpRow(int r) {
    const IP入力画面& screen = forms::Get<IP入力画面>();
    return {screen.グリッド.TextMatrix(r, 0), screen.グリッド.TextMatrix(r, 1)};
}

// A section editor: station 1 holds the point (1, 0.5) on both sides; 受信 for the left side.
template <class Editor>
void ArmLeftSideOfStation1(forms::Form& form) {
    Editor& editor = As<Editor>(form);
    editor.左右(0).SetValue(true);
    editor.受信ボタン_Click();
}
void HoldSectionPoint(decltype(genkyouhidari)& left, decltype(genkyouhidari)& right) {
    left(1, 0, 1) = right(1, 0, 1) = "1";
    left(1, 0, 2) = right(1, 0, 2) = "0.5";
}
Texts SectionPoint(const decltype(genkyouhidari)& side, int p) { return {side(1, p, 1), side(1, p, 2)}; }

template <class Editor>
void ChooseRightAndClickRow(forms::Form& form) {
    Editor& editor = As<Editor>(form);
    editor.左右(1).SetValue(true);
    ClickCell(&Editor::グリッド, &Editor::グリッド_Click, form, 6, 3);
}

// clang-format off
const MidPick kMidPicks[] = {
    {"Conversion_ReferenceRow_PointGridRowPast20Clicked", &kConversion, ArmReferenceRow2, {},
     [](forms::Form& f) { ClickCell(&座標変換::マス, &座標変換::マス_Click, f, 25, 1); },
     {{1000, 2000}}, false,
     [](forms::Form&) {
         EXPECT_EQ(ReferenceRow(2), (Texts{"1", "2"}));
         EXPECT_EQ(forms::Get<座標変換>().マス.TextMatrix(25, 1), "");
     }, true},
    {"Conversion_ReferenceRow_AnotherReferenceRowClicked", &kConversion, ArmReferenceRow2, {},
     [](forms::Form& f) { ClickCell(&座標変換::グリッド, &座標変換::グリッド_Click, f, 5, 3); },
     {{1000, 2000}}, false,
     [](forms::Form&) {
         EXPECT_EQ(ReferenceRow(2), (Texts{"1", "2"}));
         EXPECT_EQ(ReferenceRow(5), (Texts{"", ""}));
     }, true},
    {"Conversion_ReferenceRow_KindChosen", &kConversion, ArmReferenceRow2, {},
     [](forms::Form& f) { As<座標変換>(f).変換種類_Click(1); },
     {{1000, 2000}}, false,
     [](forms::Form&) { EXPECT_EQ(ReferenceRow(2), (Texts{"1", "2"})); }, true},
    {"Conversion_ReferenceRow_CancelledInTheCad", &kConversion, ArmReferenceRow2, {}, nullptr, {}, false,
     [](forms::Form&) { EXPECT_EQ(ReferenceRow(2), (Texts{"7", "8"})); }},
    // Two points picked for 任意の座標値, then the kind ＩＰ座標 chosen: the pick ends, the IPs
    // keep their own coordinates.
    {"Conversion_ArbitraryPoints_KindChanged", &kConversion,
     [](forms::Form& f) { As<座標変換>(f).変換種類_Click(2); },
     kFirstPicks, [](forms::Form& f) { As<座標変換>(f).変換種類_Click(1); }, {}, true,
     [](forms::Form&) {
         const forms::FlexGrid& grid = forms::Get<座標変換>().マス;
         EXPECT_EQ((Texts{grid.TextMatrix(1, 1), grid.TextMatrix(1, 2), grid.TextMatrix(2, 1), grid.TextMatrix(2, 2)}),
                   (Texts{"1", "2", "3", "4"}));
     }},
    {"Conversion_ArbitraryPoints_RowPast20Clicked", &kConversion,
     [](forms::Form& f) { As<座標変換>(f).変換種類_Click(2); },
     {kFirstPicks[0]}, [](forms::Form& f) { ClickCell(&座標変換::マス, &座標変換::マス_Click, f, 25, 1); },
     {kFirstPicks[1]}, false,
     [](forms::Form&) { EXPECT_EQ(GridPoints(forms::Get<座標変換>().マス, 1), kAlignmentShown); }},

    {"IpInput_Repick_AnotherCellClicked", &kIpInput, ArmIpRow2, {},
     [](forms::Form& f) { ClickCell(&IP入力画面::グリッド, &IP入力画面::グリッド_Click, f, 4, 1); },
     {{5000, 6000}}, false,
     [](forms::Form& f) {
         EXPECT_EQ(IpRow(2), (Texts{"5", "6"}));
         EXPECT_EQ(IpRow(4), (Texts{"40", "400"}));
         EXPECT_EQ(As<IP入力画面>(f).Text1.Text(), "400");
     }, true},
    {"IpInput_Repick_CancelledInTheCad", &kIpInput, ArmIpRow2, {}, nullptr, {}, false,
     [](forms::Form&) { EXPECT_EQ(IpRow(2), (Texts{"20", "200"})); }},
    {"IpInput_Series_RowPast20Clicked", &kIpInput, [](forms::Form& f) { As<IP入力画面>(f).自動入力_Click(); },
     {kFirstPicks[0]}, [](forms::Form& f) { ClickCell(&IP入力画面::グリッド, &IP入力画面::グリッド_Click, f, 30, 0); },
     {kFirstPicks[1]}, false,
     [](forms::Form&) { EXPECT_EQ(GridPoints(forms::Get<IP入力画面>().グリッド, 0), kAlignmentShown); }},

    {"ExistingGround_SideChangedAndRowClicked", &kExistingGround, ArmLeftSideOfStation1<現況横断図>, {kFirstPicks[0]},
     ChooseRightAndClickRow<現況横断図>, {kFirstPicks[1]}, false,
     [](forms::Form&) {
         EXPECT_EQ(LeftPoints(genkyouhidari), kSectionShown);
         EXPECT_EQ(SectionPoint(genkyoumigi, 0), (Texts{"1", "0.5"}));
     }},
    {"ExistingGround_CancelledInTheCad", &kExistingGround, ArmLeftSideOfStation1<現況横断図>, {}, nullptr, {}, false,
     [](forms::Form&) { EXPECT_EQ(SectionPoint(genkyouhidari, 0), (Texts{"1", "0.5"})); }},
    {"CutFillLine_SideChangedAndRowClicked", &kCutFillLine, ArmLeftSideOfStation1<切盛ライン設定画面>, {kFirstPicks[0]},
     ChooseRightAndClickRow<切盛ライン設定画面>, {kFirstPicks[1]}, false,
     [](forms::Form&) {
         EXPECT_EQ(LeftPoints(kirimorihidari), kSectionShown);
         EXPECT_EQ(SectionPoint(kirimorimigi, 0), (Texts{"1", "0.5"}));
     }},
    {"CutFillLine_CancelledInTheCad", &kCutFillLine, ArmLeftSideOfStation1<切盛ライン設定画面>, {}, nullptr, {}, false,
     [](forms::Form&) { EXPECT_EQ(SectionPoint(kirimorihidari, 0), (Texts{"1", "0.5"})); }},
};
// clang-format on

class APickLands : public PickLeavingTest, public ::testing::WithParamInterface<MidPick> {};

TEST_P(APickLands, WhereItWasAskedForOrNowhere) {
    const MidPick& mid = GetParam();
    const PickingScreen& screen = *mid.screen;
    // Two IPs for the kind ＩＰ座標: (1, 2) and (3, 4) m.
    ipsuu = 0;
    ipx(0) = 1000, ipy(0) = 2000, ipx(1) = 3000, ipy(1) = 4000;
    HoldSectionPoint(genkyouhidari, genkyoumigi);
    HoldSectionPoint(kirimorihidari, kirimorimigi);
    forms::Form& form = screen.open();
    forms::script::Reset();
    mid.arm(form);
    ASSERT_TRUE(screen.session(form).Armed());
    if (mid.during) {
        PickInCadThen(mid.before, [&] { mid.during(form); });
        if (mid.duringEndsThePick) {
        } else if (mid.singlePoint) {
            AnswerPoints(mid.after); // the point ends the pick by itself
        } else {
            PickInCad(mid.after);
        }
    } else {
        PickInCad(mid.before);
    }
    WaitForTheEnd(screen);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    mid.check(form);
}

INSTANTIATE_TEST_SUITE_P(EveryPickingScreen, APickLands, ::testing::ValuesIn(kMidPicks),
                         [](const ::testing::TestParamInfo<MidPick>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(EveryScreenEveryWay, LeavingAPick, ::testing::ValuesIn(kWaysOut),
                         [](const ::testing::TestParamInfo<WayOut>& info) { return std::string(info.param.name); });

} // namespace
} // namespace workflow_test
