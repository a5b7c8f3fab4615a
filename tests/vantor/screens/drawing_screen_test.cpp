// The drawing screen: its defaults and default datum, the settings handlers, the buttons
// that lead on, the transfer of station coordinates and the plan command end to end.
#include "tests/support/drawing_fixture.h"
#include "tests/vantor/geometry/alignment/alignment_fixture.h"
#include "vantor/geometry/alignment/plan_alignment.h"
#include "vantor/screens/作図画面.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/drawing_tables.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/station_tables.h"
#include "vantor/model/drawing_settings.h"
#include "vantor/model/sheet_messages.h"
#include "vantor/sections/横断勾配入力画面.h"

#include <QWidget>

namespace {

using namespace 縦断bus;

// The exact message expected when the coordinates are transferred before a plan alignment has been
// computed.
constexpr char kNoPlanAlignment[] =
    "平面線形が計算されていないため、測点の平面位置がありません。作図画面の平面図で「ＩＰ入力」を押してから"
    "「ｾﾝﾀｰ・測点作図」を押して平面線形を計算してください。";

class DrawingScreen : public drawing_test::DrawingTest {
protected:
    // forms::Get loads the screen on first use, so the first call in a test runs its load.
    static 作図画面& Screen() { return forms::Get<作図画面>(); }
    // The page in front of its siblings.
    static bool InFront(const forms::Control& page) {
        // Qt keeps a parent's children in stacking order, with the last child on top, so the page
        // in front is the last child.
        return page.Widget()->parentWidget()->children().last() == page.Widget();
    }
};

TEST_F(DrawingScreen, DefaultsAfterLoad) {
    SetProfile({{0, 23.45f}, {20, 30}, {40, 41}});
    作図画面& s = Screen();
    EXPECT_EQ(s.Caption(), "作図");
    const std::pair<forms::TextBox*, const char*> boxes[] = {
        {&s.SH, "200"},       {&s.SV, "100"},      {&s.DL, "20"},    {&s.用紙高, "56"}, {&s.用紙幅, "81"},
        {&s.段数, "3"},       {&s.測点Y, "15"},    {&s.測点X, "45"}, {&s.計画高, "10"}, {&s.計画幅, "10"},
        {&s.左幅, "3"},       {&s.左勾配, "2"},    {&s.右幅, "3"},   {&s.右勾配, "2"},  {&s.縮尺, "500"},
        {&s.文字サイズ, "2"}, {&s.文字位置, "20"}, {&s.径, "0.2"},   {&s.測点, ""}};
    for (const auto& [box, text] : boxes) EXPECT_EQ(box->Text(), text);
    EXPECT_EQ(s.測点間隔.ListCount(), 3);
    EXPECT_EQ(s.測点間隔.List(2), "60");
    EXPECT_EQ(s.測点間隔.Text(), "");
    EXPECT_FALSE(s.測点間隔.Visible());
    EXPECT_FALSE(s.作図平面.Enabled());
    EXPECT_FALSE(s.測点プロットボタン.Enabled());
    EXPECT_FALSE(s.D3ボタン.Enabled());
    EXPECT_FALSE(s.窓.Visible());
    EXPECT_FALSE(s.Frame11.Visible());
    EXPECT_TRUE(s.Frame14.Visible());
    EXPECT_EQ(s.横断図データー設定画面表示ボタン.Caption(), "実　　行");
    // These values are set at load. The lowest and highest planned heights come from the profile,
    // 23.45 and 41. The datum 20 is 23.45 brought down to a multiple of ten, which is the rule the
    // datum test traces.
    EXPECT_EQ(taitorusaizu, 30);
    EXPECT_EQ(suujisaizu, 4);
    EXPECT_EQ(obitakasa(11), 2.5f);
    EXPECT_EQ(obimoji(2, 2), "  ");
    EXPECT_EQ(obimoji(11, 1), "拡");
    EXPECT_EQ(saishoudaka, 23.45f);
    EXPECT_EQ(saidaidaka, 41.0f);
    EXPECT_EQ(dlchi, 20.0f);
}

TEST_F(DrawingScreen, TabsBringTheirPageToTheFront) {
    作図画面& s = Screen();
    ASSERT_EQ(s.タブ図面.TabCount(), 3);
    EXPECT_EQ(s.タブ図面.TabCaption(1), "縦断図");
    EXPECT_EQ(s.タブ図面.TabCaption(2), "横断図");
    EXPECT_EQ(s.タブ図面.TabCaption(3), "平面図");
    EXPECT_TRUE(InFront(s.絵(0)));
    // Each page sits in the tab's client area, at its top and at its full width.
    EXPECT_EQ(s.絵(2).Top(), s.タブ図面.ClientTop());
    EXPECT_EQ(s.絵(2).Width(), s.タブ図面.ClientWidth());
    // Tab n brings picture n-1 to the front, in any order of selection.
    for (int tab : {3, 2, 1}) {
        s.タブ図面.SetSelectedItem(tab);
        EXPECT_TRUE(InFront(s.絵(tab - 1))) << tab;
    }
}

// The lowest planned height of any station, the last one included; empty heights do not count.
TEST_F(DrawingScreen, DefaultDatumFromTheLowestPlannedHeight) {
    const struct {
        std::initializer_list<std::pair<float, float>> profile;
        const char* datum;
    } cases[] = {
        {{{0, 23.45f}, {20, 25}}, "20"},
        {{{0, 7.5f}, {20, 9}}, "0"},
        {{{0, -3}, {20, 5}}, "-10"},
        {{{0, 30}, {20, 31}, {40, 12.5f}}, "10"}, // at the last station
        {{{0, kEmpty}, {20, 31}, {40, kEmpty}}, "20"},
        {{}, "0"},
    };
    // shokidl recomputes the datum from the profile each time. The cases show it rounds down, not
    // toward zero: -3 gives -10, not 0. Empty heights are skipped, so {kEmpty, 31, kEmpty} gives
    // 31 and then 20. An empty profile gives "0". dlchi must agree with the box.
    for (const auto& c : cases) {
        SetProfile(c.profile);
        Screen().shokidl();
        EXPECT_EQ(Screen().DL.Text(), c.datum);
        EXPECT_EQ(dlchi, static_cast<float>(std::atof(c.datum)));
    }
    // With the middle height empty, the lowest and highest are taken from 30 and 12.5 only.
    SetProfile({{0, 30}, {20, kEmpty}, {40, 12.5f}});
    Screen().shokidl();
    EXPECT_EQ(saishoudaka, 12.5f);
    EXPECT_EQ(saidaidaka, 30.0f);
}

// Only a change of the paper height recomputes the tiers. The section-height box is read at that
// moment and accepts full-width digits such as "１５".
TEST_F(DrawingScreen, PaperHeightGivesTheTiers) {
    作図画面& s = Screen();
    s.測点Y.SetText("10");
    EXPECT_EQ(s.段数.Text(), "3"); // the section height alone does not recompute
    s.用紙高.SetText("50");
    EXPECT_EQ(s.段数.Text(), "2");
    s.測点Y.SetText("");
    s.用紙高.SetText("90");
    EXPECT_EQ(s.段数.Text(), "2"); // no section height: left as it was
    s.測点Y.SetText("１５");
    s.用紙高.SetText("56");
    EXPECT_EQ(s.段数.Text(), "1");
}

// The drawings read the plan and cross-section boxes only through the drawing settings: they
// hold the screen's start-up values before it loads and follow every box typed in after.
TEST_F(DrawingScreen, EveryPlanAndSectionBoxIsKeptInTheDrawingSettings) {
    // These are read before Screen() first loads the form, so the settings already hold the
    // start-up values.
    EXPECT_EQ(sectionSettings.tiers, 3);
    EXPECT_EQ(planSettings.circleSize, 0.2);
    作図画面& s = Screen();
    const std::pair<forms::TextBox*, const double*> boxes[] = {{&s.縮尺, &planSettings.scale},
                                                               {&s.文字サイズ, &planSettings.textSize},
                                                               {&s.文字位置, &planSettings.labelOffset},
                                                               {&s.径, &planSettings.circleSize},
                                                               {&s.段数, &sectionSettings.tiers},
                                                               {&s.測点X, &sectionSettings.cellHalfWidth},
                                                               {&s.測点Y, &sectionSettings.cellHalfHeight},
                                                               {&s.計画幅, &sectionSettings.plannedHalfWidth},
                                                               {&s.計画高, &sectionSettings.plannedHalfHeight}};
    // The start-up values are in the same order as the boxes. The first four (k < 4) belong to the
    // plan settings, the rest to the section settings.
    const double start[] = {500, 2, 20, 0.2, 3, 45, 15, 10, 10};
    for (int k = 0; k < 9; ++k) {
        auto [box, value] = boxes[k];
        EXPECT_EQ(*value, start[k]) << k;
        // A full-width space and full-width digits are accepted and parsed as 7.5.
        box->SetText("　７．５");
        EXPECT_EQ(*value, 7.5) << k;
        box->SetText("7.5m"); // refused: the value kept, the refusal kept for the drawing
        EXPECT_EQ(*value, 7.5) << k;
        EXPECT_EQ(k < 4 ? planSettings.refused : sectionSettings.refused, "「7.5m」は数値ではありません。") << k;
        // An empty box sets the value to 0 rather than keeping the previous one.
        box->SetText("");
        EXPECT_EQ(*value, 0) << k;
    }
    // After the section height is set to 10, a paper height of 50 gives 2 tiers, and the sheet
    // height follows the box.
    s.測点Y.SetText("10");
    s.用紙高.SetText("50"); // the tiers follow the paper height
    EXPECT_EQ(sectionSettings.sheetHeight, 50);
    EXPECT_EQ(sectionSettings.tiers, 2);
}

TEST_F(DrawingScreen, SettingsThatShowAndHide) {
    作図画面& s = Screen();
    s.舗装厚(1).SetText("15");
    s.舗装(1).SetValue(forms::vbChecked);
    s.舗装(3).SetValue(forms::vbChecked);
    EXPECT_TRUE(s.舗装厚(1).Visible());
    EXPECT_TRUE(s.Label5(1).Visible());
    // hosousuu counts the ticked paving boxes: 1 and 3 give 2. Unticking hides the thickness box
    // but keeps its text.
    EXPECT_EQ(hosousuu, 2);
    s.舗装(1).SetValue(forms::vbUnchecked);
    EXPECT_FALSE(s.舗装厚(1).Visible());
    EXPECT_EQ(s.舗装厚(1).Text(), "15");
    EXPECT_EQ(hosousuu, 1);

    // The datum check box shows the label and the interval list together and hides them together.
    s.基準チェックボタン.SetValue(forms::vbChecked);
    s.測点間隔.SetText("40");
    EXPECT_TRUE(s.ラベル.Visible() && s.測点間隔.Visible());
    s.基準チェックボタン.SetValue(forms::vbUnchecked);
    EXPECT_FALSE(s.ラベル.Visible() || s.測点間隔.Visible());

    // 一括 swaps Frame11 in for Frame14 and 戻る swaps them back; the plot button shows the window,
    // and キャンセル hides it.
    s.一括ボタン.OnClick();
    EXPECT_TRUE(s.Frame11.Visible() && !s.Frame14.Visible());
    s.戻るボタン.OnClick();
    EXPECT_TRUE(!s.Frame11.Visible() && s.Frame14.Visible());
    s.測点プロットボタン.OnClick();
    EXPECT_TRUE(s.窓.Visible());
    s.キャンセル.OnClick();
    EXPECT_FALSE(s.窓.Visible());
}

TEST_F(DrawingScreen, IpButtonEnablesThePlanCommandOnly) {
    作図画面& s = Screen();
    s.測点プロットボタン.SetEnabled(true);
    // 50 IPs is one over the limit of 49. The click is refused with a message, leaves the plan
    // command off and does not touch the plot button it had enabled.
    ipsuu = 50;
    s.IP入力ボタン_Click();
    EXPECT_FALSE(s.作図平面.Enabled());
    EXPECT_TRUE(s.測点プロットボタン.Enabled());
    // The first message comes from opening the link at load, since no CAD runs in this test.
    ASSERT_EQ(Messages().size(), 2u); // the link, then the refusal
    EXPECT_EQ(Messages()[1], "ＩＰが50あります。49までしか扱えません。");
    ipsuu = 49;
    // At 49 the plan command is enabled, and the plot and 3D buttons are disabled until it has
    // run.
    s.IP入力ボタン_Click();
    EXPECT_TRUE(s.作図平面.Enabled());
    EXPECT_FALSE(s.測点プロットボタン.Enabled());
    EXPECT_FALSE(s.D3ボタン.Enabled());
}

TEST_F(DrawingScreen, StandardSectionAppliedToEveryStation) {
    SetProfile({{0, 10}, {20.5f, 11}});
    作図画面& s = Screen();
    yokosakuzudata(2, 2) = "KEI2";
    s.左幅.SetText("3.5");
    s.右勾配.SetText("-2");
    s.横断図データー設定画面表示ボタン_Click();
    // Each station gets a row: column 0 holds its distance, 20.5. Columns 3 and 4 take the left
    // width and slope, and column 6 the right slope. Column 2, already set to "KEI2", is kept.
    EXPECT_EQ(yokosakuzudata(2, 0), "20.5");
    EXPECT_EQ(yokosakuzudata(2, 3), "3.5");
    EXPECT_EQ(yokosakuzudata(2, 4), "2");
    EXPECT_EQ(yokosakuzudata(1, 6), "-2");
    EXPECT_EQ(yokosakuzudata(2, 2), "KEI2");

    // 201 stations is over the limit of 200: nothing is written and the limit is told.
    sokutensuu = 201;
    yokosakuzudata(1, 3) = "kept";
    forms::script::Reset();
    s.横断図データー設定画面表示ボタン_Click();
    EXPECT_EQ(yokosakuzudata(1, 3), "kept");
    EXPECT_EQ(Messages(), std::vector<std::string>{"測点が201あります。200までしか扱えません。"});
}

TEST_F(DrawingScreen, CoordinateTransfer) {
    作図画面& s = Screen();
    forms::script::Reset();
    s.座標転送_Click();
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string(sheet_messages::kNoWorkbook)});

    OpenDocument();
    // Rows 5 to 56 are marked so the test can see which ones the transfer clears and which it
    // leaves alone.
    for (int row = 5; row <= 56; ++row) Sheet(kCoordinateSheet)->Cells(row, 2)->SetValue("old");
    Sheet(kCoordinateSheet)->Cells(55, 3)->SetValue("conversion");
    SetProfile({{0, 10}, {20, 11}});
    // Without an alignment computed the list stays as it is.
    forms::script::Reset();
    s.座標転送_Click();
    EXPECT_EQ(Messages(), std::vector<std::string>{kNoPlanAlignment});
    EXPECT_EQ(Cell(kCoordinateSheet, 5, 2), "old");
    // A straight road: the stations placed, their points then set to show the numbers' form.
    alignment_test::SetPolygon({{0, 0}, {100, 0}});
    ASSERT_TRUE(ComputePlanAlignment());
    PlaceAllStations();
    // The coordinates are written divided by 1000: 1000.5 becomes "1.0005", -2000 becomes "-2" and
    // 3000.25 becomes "3.00025". Column 2 gets the distances 0 and 20.
    sokutenx(1) = 1000.5f;
    sokuteny(1) = -2000;
    sokutenx(2) = 21000;
    sokuteny(2) = 3000.25f;
    forms::script::Reset();
    s.座標転送_Click();
    EXPECT_EQ(Cell(kCoordinateSheet, 5, 2), "0");
    EXPECT_EQ(Cell(kCoordinateSheet, 5, 3), "1.0005");
    EXPECT_EQ(Cell(kCoordinateSheet, 5, 4), "-2");
    EXPECT_EQ(Cell(kCoordinateSheet, 6, 2), "20");
    EXPECT_EQ(Cell(kCoordinateSheet, 6, 4), "3.00025");
    EXPECT_EQ(Cell(kCoordinateSheet, 7, 2), ""); // a stale row of a longer list
    EXPECT_EQ(Cell(kCoordinateSheet, 52, 2), "");
    EXPECT_EQ(Cell(kCoordinateSheet, 53, 2), "old"); // the conversion's rows stay
    EXPECT_EQ(Cell(kCoordinateSheet, 55, 3), "conversion");
    EXPECT_TRUE(xlbook->Application()->Visible());

    // 49 stations placed: more than the rows above the conversion's.
    sokutensuu = 49;
    // The distances run 0, 2, …, 96.
    for (int r = 1; r <= 49; ++r) tatedata(r, 1) = 2.0f * (r - 1);
    PlaceAllStations();
    forms::script::Reset();
    s.座標転送_Click();
    // Rows 5 to 52 hold only 48 stations, so 49 are refused: the earlier "1.0005" at row 5 shows
    // that nothing was rewritten, and the message names the 48-station limit.
    EXPECT_EQ(Cell(kCoordinateSheet, 53, 2), "old");
    EXPECT_EQ(Cell(kCoordinateSheet, 5, 3), "1.0005");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("48測点まで"), std::string::npos);
}

} // namespace
