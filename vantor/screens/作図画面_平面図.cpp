// The drawing screen's plan page: the IP input, the plan command, the station plot, the
// station coordinates sent to the workbook and the screens that draw along the plan.
#include "vantor/screens/作図画面.h"

#include "platform/runtime/typed_number.h"
#include "vantor/channel/cad_channel.h"
#include "vantor/drawings/plan/station_plot.h"
#include "vantor/geometry/alignment/plan_alignment.h"
#include "vantor/geometry/coordinates/座標変換.h"
#include "vantor/screens/ip_input/IP入力画面.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/document_state.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/station_tables.h"
#include "vantor/model/document.h"
#include "vantor/model/drawing_settings.h"
#include "vantor/model/sheet_cells.h"
#include "vantor/model/sheet_messages.h"
#include "vantor/model/sheet_names.h"
#include "vantor/model/sheets/coordinate_sheet.h"
#include "vantor/sections/station_list_rebuild.h"
#include "vantor/sections/横断勾配入力画面.h"
#include "vantor/shoulder3d/model3d/設定3D画面.h"
#include "vantor/shoulder3d/shoulder/路肩作図設定画面.h"

#include <string>
#include <utility>

using namespace 縦断bus;

namespace {

// 49 IPs plus start and end points fill the 51 point rows of the IP input screen.
constexpr int kMaxIps = 49; // IPs the point tables hold besides start and end

constexpr char kAddedStationsMessage[] =
    "場合によっては、計算により追加される測点（BC,EC等）があります。そこの箇所には未入力と表示さ"
    "れるので、幅員を入力した後、作図ボタンを押してください。";

} // namespace

// Every plan setting box and the interval combo go through KeepSettings on each change, so the
// drawings read what the boxes show at that moment.
void 作図画面::WirePlanPage() {
    for (forms::TextBox* box : {&縮尺, &文字サイズ, &文字位置, &径}) box->OnChange = [this] { KeepSettings(); };
    基準チェックボタン.OnClick = [this] { 基準チェックボタン_Click(); };
    // The chained assignment gives the combo's click and its change the same handler.
    測点間隔.OnClick = 測点間隔.OnChange = [this] { KeepSettings(); };
    IP入力ボタン.OnClick = [this] { IP入力ボタン_Click(); };
    作図平面.OnClick = [this] { 作図平面_Click(); };
    Command1.OnClick = [this] { Command1_Click(); };
    測点プロットボタン.OnClick = [this] { 測点プロットボタン_Click(); };
    キャンセル.OnClick = [this] { キャンセル_Click(); };
    座標転送.OnClick = [this] { 座標転送_Click(); };
    測点プロット.OnClick = [this] { 測点プロット_Click(); };
    D3ボタン.OnClick = [this] {
        forms::Get<設定3D画面>().Show();
        Hide();
    };
    路肩法尻.OnClick = [this] { 路肩法尻_Click(); };
    変換ボタン.OnClick = [this] { 変換ボタン_Click(); };
}

// Eight buttons in two rows of four: b = 5 (路肩法尻) goes to left 240 + 2160 × 1 = 2400, top 240 +
// 600 × 1 = 840.
void 作図画面::LayOutPlanPage() {
    const std::pair<forms::CommandButton*, const char*> buttons[] = {
        {&IP入力ボタン, "ＩＰ入力"}, {&作図平面, "ｾﾝﾀｰ・測点作図"},
        {&Command1, "横断勾配設定"}, {&測点プロットボタン, "測点ﾌﾟﾛｯﾄ"},
        {&座標転送, "座標値転送"},   {&路肩法尻, "路肩法尻作図"},
        {&D3ボタン, "３Ｄ作図"},     {&変換ボタン, "変換"}};
    for (int b = 0; b < 8; ++b) {
        buttons[b].first->SetCaption(buttons[b].second);
        buttons[b].first->Move(240 + 2160 * (b % 4), 240 + 600 * (b / 4), 2040, 480);
    }
    const std::pair<forms::TextBox*, const char*> settings[] = {
        {&縮尺, "縮尺　Ｓ＝１："}, {&文字サイズ, "文字サイズ"}, {&文字位置, "文字の位置"}, {&径, "測点表示円の大きさ"}};
    // The scale has no unit, so only rows 1 to 3 get an "mm" legend.
    for (int s = 0; s < 4; ++s) {
        Legend(絵(2), settings[s].second, 240, 1560 + 450 * s, 2100);
        settings[s].first->Move(2400, 1560 + 450 * s, 1200, 330);
        if (s > 0) Legend(絵(2), "mm", 3700, 1560 + 450 * s, 500);
    }
    文字位置.SetToolTipText("測点表示からの離れ");
    基準チェックボタン.SetCaption("基準測点");
    基準チェックボタン.Move(240, 3480, 1500, 330);
    ラベル.SetCaption("測点間隔");
    ラベル.Move(1860, 3510, 1000, 270);
    // The interval label and combo stay hidden until 基準測点 is checked.
    ラベル.SetVisible(false);
    測点間隔.Move(2880, 3480, 1100, 330);
    測点間隔.SetVisible(false);
    窓.SetCaption("測点ﾌﾟﾛｯﾄ");
    窓.Move(4560, 1500, 4320, 1500);
    窓.SetVisible(false);
    Legend(窓, "測点", 180, 390, 600);
    測点.Move(900, 390, 1500, 330);
    測点プロット.SetCaption("作　図");
    測点プロット.Move(2580, 330, 1560, 450);
    キャンセル.SetCaption("ｷｬﾝｾﾙ");
    キャンセル.Move(2580, 870, 1560, 450);
    // These start disabled; IP入力ボタン enables 作図平面, and a station list rebuild that reaches the
    // cross slopes enables all three.
    作図平面.SetEnabled(false);
    測点プロットボタン.SetEnabled(false);
    D3ボタン.SetEnabled(false);
}

// KeepSettings runs first, so stationListSettings.regularStations follows the new check state
// before the interval controls show or hide.
void 作図画面::基準チェックボタン_Click() {
    KeepSettings();
    const bool checked = 基準チェックボタン.Value() == forms::vbChecked;
    ラベル.SetVisible(checked);
    測点間隔.SetVisible(checked);
}

void 作図画面::IP入力ボタン_Click() {
    // Refused before the IP screen fills, since its rows could not hold more than kMaxIps IPs
    // besides start and end.
    if (ipsuu > kMaxIps) {
        TooMany("ＩＰ", ipsuu, kMaxIps);
        return;
    }
    作図平面.SetEnabled(true);
    // New IPs make the station list stale, so plotting and 3D stay off until keisanipheimen
    // rebuilds it.
    測点プロットボタン.SetEnabled(false);
    D3ボタン.SetEnabled(false);
    IP入力画面& ipScreen = forms::Get<IP入力画面>();
    ipScreen.FillFromTable();
    ipScreen.Show();
}

void 作図画面::作図平面_Click() { keisanipheimen(); }

void 作図画面::keisanipheimen() {
    // The flag is reset before any check, so it is 0 even when no document is held.
    koubaisetteiflg = 0;
    if (!HasDocument()) {
        sheet_messages::TellNoWorkbook();
        return;
    }
    const StationListRebuild rebuild = RebuildStationList(stationListSettings);
    // The added-stations message shows whenever the profile was computed, even when the cross
    // slopes then stop the flow.
    if (!rebuild.profileComputed) return;
    forms::MsgBox(kAddedStationsMessage);
    if (!rebuild.crossSlopes) return;
    作図平面.SetEnabled(true);
    測点プロットボタン.SetEnabled(true);
    D3ボタン.SetEnabled(true);
    forms::Get<横断勾配入力画面>().Show();
    Hide();
}

// Mode 0, the flag value keisanipheimen also sets; 勾配設定 uses mode 1.
void 作図画面::Command1_Click() { ShowCrossSlopeScreen(0); }

void 作図画面::路肩法尻_Click() {
    forms::Get<路肩作図設定画面>().Show();
    Hide();
}

void 作図画面::測点プロットボタン_Click() { 窓.SetVisible(true); }

void 作図画面::キャンセル_Click() { 窓.SetVisible(false); }

void 作図画面::測点プロット_Click() {
    if (!EnsurePlanPositionsOrTell()) return;
    if (!ReadyToPlotStation() || RefuseNonNumbers({&測点})) return;
    // The station is read only after the number check, and RunDrawing gets it by value.
    const double station = Number(測点);
    cad_channel::RunDrawing([station] { PlotStation(station); });
}

void 作図画面::座標転送_Click() {
    const sheet_cells::Sheet sheet = sheet_cells::DocumentSheet(kCoordinateSheet);
    // With no coordinate sheet in the document, nothing is written.
    if (!sheet) return;
    // Positions of another station list, or none, would pair stations with other points.
    if (!EnsurePlanPositionsOrTell()) return;
    // The workbook's application is made visible only when the write reports success.
    if (WriteStationCoordinates(*sheet)) xlbook->Application()->SetVisible(true);
}

void 作図画面::変換ボタン_Click() { forms::Get<座標変換>().Show(); }
