/*
 * Plots one station's sections in metres and runs keisandotsubo over that plot to get the cut,
 * fill and backfill areas. It steps between stations, takes typed areas and zooms or reads points
 * with the mouse. The current station is the shared danmenbangou, which every drawing routine
 * reads. boxStation_ and plotStation_ record the stations the area boxes and the plot actually
 * show, so typed areas return to the station they were filled for, and a station moved elsewhere
 * is redrawn before it is computed. StoreAreas runs before every station move or exit, and a
 * refused number stops the move. Document notices either clear the screen or keep it on the
 * stations it shows.
 */
#include "vantor/sections/earthwork/土坪画面.h"

#include "platform/runtime/conversion.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/typed_number.h"
#include "vantor/model/bus/earthwork_tables.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/section_tables.h"
#include "vantor/sections/earthwork/keisandotsubo.h"
#include "vantor/sections/earthwork/section_reach.h"
#include "vantor/sections/earthwork/面積計算選択画面.h"
#include "vantor/sections/editors/section_point_tables.h"

#include <algorithm>
#include <cmath>

using namespace 縦断bus;

namespace {

constexpr long kAxes = forms::RGB(0, 255, 0);
// Used for both axes, so the full view is 60 m square around the centre line and the ground level
// 0.
constexpr float kView = 30; // the full view reaches 30 m each way

// Stations the screen can compute: the section tables end at station 50.
int LastStation() { return std::min(sokutensuu, kSectionStations); }

// This is only a warning: callers go on and work up to LastStation.
void TellStationCap() {
    forms::MsgBox("測点が" + rt::CStr(kSectionStations) + "を超えています。横断の点と土坪は" +
                      rt::CStr(kSectionStations) + "番目の測点までしか扱えません。",
                  forms::vbExclamation);
}

// The station text is the chainage from the profile table, not the row number.
std::string StationText(int station) { return rt::CStr(tatedata(station, tate_col::kStation)); }

// "測点 20（左）" for each station with a side left out; the stations without any point,
// whose stored areas were kept, after them.
void TellLackingSides(const std::vector<std::pair<int, SidesLacking>>& lacking, const std::vector<int>& kept = {}) {
    // A side can be added to lacking only when at least one side is missing, so the final "右"
    // covers the case where only the right side is missing.
    std::string text;
    if (!lacking.empty()) {
        text = "現況横断の点が2点未満か切盛ラインの点がないため、次の側の面積を0としました。";
        for (const auto& [station, sides] : lacking)
            text += "\n測点 " + StationText(station) + "（" +
                    (sides.left && sides.right ? "左右"
                     : sides.left              ? "左"
                                               : "右") +
                    "）";
    }
    if (!kept.empty()) {
        // A blank line separates the two parts only when the first part was written.
        text += std::string(text.empty() ? "" : "\n\n") +
                "横断の点がないため、次の測点の面積は記録されている値のままです。";
        for (int station : kept) text += "\n測点 " + StationText(station);
    }
    // When both lists are empty, no message appears.
    if (!text.empty()) forms::MsgBox(text, forms::vbInformation);
}

// A station whose sections hold no point at all on either side: nothing to compute from.
bool HasNoSectionPoints(int station) {
    return genkyouhidarisuu(station) == 0 && genkyoumigisuu(station) == 0 && kirimorihidarisuu(station) == 0 &&
           kirimorimigisuu(station) == 0;
}

void TellBeyondReach(int station) {
    forms::MsgBox("測点 " + StationText(station) + " の横断に、中心線から" + rt::CStr(kSectionReachOffset) +
                      " mより遠い点か、高さが" + rt::CStr(kSectionReachHeight) +
                      " mを超える点があります。入力の誤りと見て、面積を計算しません。現況横断と切盛ラインの点を確かめて"
                      "ください。",
                  forms::vbExclamation);
}

} // namespace

土坪画面::土坪画面() : forms::Form(forms::FormKind::Apart) {
    一括計算.OnClick = [this] { 一括計算_Click(); };
    計算ボタン.OnClick = [this] { 計算ボタン_Click(); };
    ライン確認ボタン.OnClick = [this] { ライン確認ボタン_Click(); };
    移動ボタン.OnClick = [this](int index) { 移動ボタン_Click(index); };
    戻るボタン.OnClick = [this] { 戻るボタン_Click(); };
    図.OnMouseDown = [this](int b, int s, float x, float y) { 図_MouseDown(b, s, x, y); };
    図.OnMouseMove = [this](int b, int s, float x, float y) { 図_MouseMove(b, s, x, y); };
    図.OnMouseUp = [this](int b, int s, float x, float y) { 図_MouseUp(b, s, x, y); };
}

void 土坪画面::Form_Load() {
    LayOut();
    // The full view from the start, so that a first 計算 plots in metres.
    図.Scale(-kView, kView, kView, -kView);
}

void 土坪画面::LayOut() {
    SetCaption("土坪計算画面");
    Move(600, 300, 8820, 9480);
    const char* captions[] = {"起点側", "終点側", "切盛ﾗｲﾝ確認", "計算", "戻る", "一括計算"};
    forms::CommandButton* row[] = {&移動ボタン(0), &移動ボタン(1), &ライン確認ボタン,
                                   &計算ボタン,    &戻るボタン,    &一括計算};
    for (int b = 0; b < 6; ++b) {
        row[b]->SetCaption(captions[b]);
        row[b]->Move(120 + b * 1400, 90, 1320, 450);
    }
    図.Move(120, 660, 8400, 8400);
    図.SetBackColor(forms::vbWhite);

    itixy.Move(120, 120, 2400, 270);
    itixy.SetBackColor(forms::vbWhite);
    itixy.SetVisible(false);
    Frame1.Move(3000, 90, 2100, 660);
    Label1.SetCaption("測　点");
    Label1.Move(120, 240, 700, 270);
    測点.Move(840, 180, 1140, 330);
    Frame2.Move(5700, 90, 2580, 1380);
    const struct {
        forms::Label& label;
        const char* caption;
        long back, fore;
    } areas[] = {{Label2, "切土", forms::RGB(0, 64, 0), forms::vbWhite},
                 {Label3, "盛土", forms::RGB(0, 255, 0), forms::vbBlack},
                 {Label4, "埋戻", forms::RGB(255, 255, 0), forms::vbBlack}};
    for (int a = 0; a < 3; ++a) {
        areas[a].label.SetCaption(areas[a].caption);
        areas[a].label.SetBackColor(areas[a].back);
        areas[a].label.SetForeColor(areas[a].fore);
        areas[a].label.Move(120, 240 + a * 360, 700, 300);
        土坪text(a).Move(900, 225 + a * 360, 1200, 330);
    }
}

// ---- Computing ----

void 土坪画面::一括計算_Click() {
    if (sokutensuu > kSectionStations) TellStationCap();
    // A non-zero value is the first station out of reach; one such station stops the whole batch
    // before anything is drawn or stored.
    if (const int beyond = FirstStationBeyondReach(LastStation())) {
        TellBeyondReach(beyond);
        return;
    }
    std::vector<std::pair<int, SidesLacking>> lacking;
    std::vector<int> kept;
    for (danmenbangou = 1; danmenbangou <= LastStation(); ++danmenbangou) {
        itixy.SetVisible(false);
        sakuzujiku();
        sakuzugenkyou();
        sakuzukirimori();
        // A station without points keeps the areas stored for it, typed ones included.
        const bool noPoints = HasNoSectionPoints(danmenbangou);
        mensekiflg = noPoints ? 0 : 1;
        const SidesLacking sides = keisandotsubo(図);
        if (noPoints) kept.push_back(danmenbangou);
        else if (sides.Any()) lacking.emplace_back(danmenbangou, sides);
        // After the loop, the boxes show the last station computed.
        ShowAreas(danmenbangou);
    }
    danmenbangou = std::max(1, LastStation());
    // One message at the end covers every station of the batch.
    TellLackingSides(lacking, kept);
}

// Counts the current station's points; false, and the user told why, when there is no current
// station or its sections reach too far.
bool 土坪画面::CurrentStationComputable() {
    // The range is checked before counting because the section tables hold only kSectionStations
    // rows.
    if (danmenbangou < 1 || danmenbangou > kSectionStations) {
        forms::MsgBox("計算する測点が決まっていません。起点側・終点側で測点を選んでください。", forms::vbExclamation);
        return false;
    }
    // The point counts are refreshed before the reach check, so the check sees the current points.
    keisantensuu();
    keisantensuukirimori();
    if (!SectionWithinReach(danmenbangou)) {
        TellBeyondReach(danmenbangou);
        return false;
    }
    return true;
}

// A section editor may have moved the current station while the screen was hidden: the plot and
// the boxes then show another station, whose boxes go back to it as a station move does, and the
// current station is shown before anything is drawn over it.
void 土坪画面::ShowCurrentStationIfMoved() {
    if (plotStation_ == danmenbangou && boxStation_ == danmenbangou) return;
    // Typed areas go back to boxStation_ before ShowStation refills the boxes for the current
    // station.
    StoreAreas();
    ShowStation(danmenbangou);
}

void 土坪画面::計算ボタン_Click() {
    if (!CurrentStationComputable()) return;
    ShowCurrentStationIfMoved();
    // 計算 and ライン確認 differ only in this flag and in 計算 showing the areas and any lacking sides
    // afterwards.
    mensekiflg = 1;
    const SidesLacking sides = keisandotsubo(図);
    // The boxes show station dotsubobangou, not danmenbangou.
    ShowAreas(dotsubobangou);
    if (sides.Any()) TellLackingSides({{dotsubobangou, sides}});
}

void 土坪画面::ライン確認ボタン_Click() {
    if (!CurrentStationComputable()) return;
    ShowCurrentStationIfMoved();
    mensekiflg = 0;
    keisandotsubo(図);
}

// ---- Stations and boxes ----

void 土坪画面::ShowAreas(int station) {
    boxStation_ = station;
    // The chainage is kept so FollowShownStations can find the row that holds this station after
    // rows change.
    boxChainage_ = tatedata(station, tate_col::kStation);
    測点.SetText(StationText(station));
    土坪text(0).SetText(rt::CStr(kiridomenseki(station)));
    土坪text(1).SetText(rt::CStr(moridomenseki(station)));
    土坪text(2).SetText(rt::CStr(umemodoshimenseki(station)));
}

// The boxes go back into the station they were filled for, whichever station is current now.
// An empty box is no area; a text refused as a number is told, and the boxes show the areas kept.
bool 土坪画面::StoreAreas() {
    // When the boxes show no station, there is nothing to store and moving on is allowed.
    if (boxStation_ < 1) return true;
    double areas[3] = {0, 0, 0};
    for (int box = 0; box < 3; ++box) {
        // A blank box leaves that area at 0.
        if (rt::Trim(土坪text(box).Text()).empty()) continue;
        const rt::TypedNumber read = rt::ReadTypedNumber(土坪text(box).Text());
        areas[box] = read.value;
        // All three areas are written only after every box has passed. With "12.5", an empty box
        // and a refused text, the message appears, the boxes are refilled from the tables and
        // nothing is stored.
        if (read.taken) continue;
        forms::MsgBox(read.refusal, forms::vbExclamation);
        ShowAreas(boxStation_);
        return false;
    }
    kiridomenseki(boxStation_) = static_cast<float>(areas[0]);
    moridomenseki(boxStation_) = static_cast<float>(areas[1]);
    umemodoshimenseki(boxStation_) = static_cast<float>(areas[2]);
    return true;
}

void 土坪画面::ShowStation(int station) {
    // The shared current station is set first because the three drawing routines read it.
    danmenbangou = station;
    itixy.SetVisible(false);
    sakuzujiku();
    sakuzugenkyou();
    sakuzukirimori();
    ShowAreas(station);
}

void 土坪画面::移動ボタン_Click(int index) {
    if (!StoreAreas()) return;
    // max(1, ...) keeps clamp's upper bound from falling below its lower bound when there are no
    // stations. For danmenbangou 0, index 1 and five stations, the clamp gives 1 and the step
    // gives 2.
    int station = std::clamp(danmenbangou, 1, std::max(1, LastStation()));
    if (index == 0 && station > 1) --station;
    if (index == 1) {
        if (station < LastStation()) ++station;
        else if (station < sokutensuu) TellStationCap();
    }
    ShowStation(station);
}

void 土坪画面::戻るボタン_Click() {
    // The screen can be left only after the boxes have been read.
    if (!StoreAreas()) return;
    forms::Get<面積計算選択画面>().Show();
    Hide();
}

// ---- The plot ----

void 土坪画面::sakuzujiku() {
    // The top is +30 and the bottom -30, so in the plot y grows upward and heights plot the right
    // way up. The axes stop 1 m short of the edges.
    図.Scale(-kView, kView, kView, -kView);
    図.SetForeColor(kAxes);
    図.Line(0, -29, 0, 29);
    図.Line(-29, 0, 29, 0);
}

namespace {

// Slot 1 of each point holds the offset and slot 2 the height, both as text read with Val. Points
// 0 to count-1 are joined in order, so a count below 2 draws nothing. A mirror of -1 puts
// left-side offsets on negative x.
void DrawPoints(forms::PictureBox& 図, const rt::Table<std::string, 50, 20, 2>& points, int count, float mirror) {
    for (int p = 1; p < count; ++p)
        図.Line(mirror * rt::Val(points(danmenbangou, p - 1, 1)), rt::Val(points(danmenbangou, p - 1, 2)),
                mirror * rt::Val(points(danmenbangou, p, 1)), rt::Val(points(danmenbangou, p, 2)));
}

// The axes span ±30 in the current scale, so in a zoomed view they reach the edges of the picture.
void DrawAxes(forms::PictureBox& 図) {
    図.SetForeColor(kAxes);
    図.Line(0, -kView, 0, kView);
    図.Line(-kView, 0, kView, 0);
}

} // namespace

void 土坪画面::sakuzugenkyou() {
    // Points are counted again here, and Cls also removes drag figures and zoom leftovers before
    // the plot is recorded as showing this station.
    keisantensuu();
    図.Cls();
    plotStation_ = danmenbangou;
    plotChainage_ = tatedata(plotStation_, tate_col::kStation);
    DrawAxes(図);
    図.SetForeColor(forms::vbBlack);
    DrawPoints(図, genkyouhidari, genkyouhidarisuu(danmenbangou), -1);
    DrawPoints(図, genkyoumigi, genkyoumigisuu(danmenbangou), 1);
}

// This draws without clearing, so it has to follow sakuzugenkyou to stay on the current station's
// ground.
void 土坪画面::sakuzukirimori() {
    keisantensuukirimori();
    図.SetForeColor(forms::vbBlue);
    DrawPoints(図, kirimorihidari, kirimorihidarisuu(danmenbangou), -1);
    DrawPoints(図, kirimorimigi, kirimorimigisuu(danmenbangou), 1);
}

void 土坪画面::kakudaijiku() {
    図.Cls();
    // Called only when the press is left of and above the release. The press point becomes the top
    // left of the view and the release point the bottom right.
    図.Scale(x0_, y0_, x1_, y1_);
    DrawAxes(図);
}

// Draws in the scale currently set, so a zoomed view stays zoomed.
void 土坪画面::Redraw() {
    sakuzugenkyou();
    sakuzukirimori();
}

// ---- Mouse gestures ----

// A line when the pointer is left of and above the press point, otherwise a box outline.
void 土坪画面::DrawFigure(float x, float y, double fromX, double fromY, double toX, double toY, long color) {
    // With the press at (2, 5), the pointer at (1, 7) gives a line and the pointer at (4, 3) gives
    // a box.
    const bool line = x < x0_ && y > y0_;
    図.Line(fromX, fromY, toX, toY, color, line ? forms::LineShape::Line : forms::LineShape::Box);
}

void 土坪画面::図_MouseDown(int, int, float x, float y) {
    itixy.SetVisible(false);
    // The redraw clears the previous drag figure and any leader line.
    Redraw();
    dragging_ = true;
    x0_ = x;
    y0_ = y;
    // PSet moves the current point to the press point, which the first MouseMove uses as the end
    // of the figure to erase.
    図.PSet(x0_, y0_);
}

void 土坪画面::図_MouseMove(int, int, float x, float y) {
    if (!dragging_) return;
    // The figure last drawn ended at the current point, so drawing white from there to the press
    // point rubs it out before the new figure is drawn from the press point to the pointer.
    DrawFigure(x, y, 図.CurrentX(), 図.CurrentY(), x0_, y0_, forms::vbWhite);
    DrawFigure(x, y, x0_, y0_, x, y, 図.ForeColor());
}

void 土坪画面::図_MouseUp(int, int, float x, float y) {
    if (dragging_) {
        x1_ = x;
        y1_ = y;
        DrawFigure(x, y, x0_, y0_, x1_, y1_, forms::vbBlack);
        dragging_ = false;
    }
    // In this scale y grows upward, so y0 > y1 means the release is below the press. Right and
    // down zooms, right and up returns to the full view, left and up reads a point, and anything
    // else only redraws. A press at (2, 5) and release at (8, 1) gives a view of x from 2 to 8 and
    // y from 5 to 1.
    if (x0_ < x1_ && y0_ > y1_) {
        kakudaijiku();
        Redraw();
    } else if (x0_ < x1_ && y0_ < y1_) {
        sakuzujiku();
        Redraw();
    } else if (x0_ > x1_ && y0_ < y1_) {
        // The label is a fifth of the view wide and a sixteenth high, so it keeps its size on
        // screen at any zoom.
        itixy.Move(x1_, y1_, std::abs(図.ScaleWidth()) / 5, std::abs(図.ScaleHeight()) / 16);
        // The reading is of the press point, rounded half up to 2 decimals, and it is placed at
        // the release point with a leader line between them.
        itixy.SetCaption("X = " + rt::CStr(rt::RoundHalfUp(x0_, 2)) + " Y = " + rt::CStr(rt::RoundHalfUp(y0_, 2)));
        itixy.SetVisible(true);
        Redraw();
        図.Line(x0_, y0_, x1_, y1_, forms::vbBlack);
    } else {
        Redraw();
    }
}

void 土坪画面::FollowShownStations() {
    // A row of 0 stays 0. Otherwise the row moves to wherever the recorded chainage now sits, or
    // becomes 0 when that station is gone.
    const auto follow = [](int& row, float chainage) {
        if (row < 1) return;
        const document_notice::RowNow now = document_notice::RowNowHolding(chainage, row, sokutensuu);
        row = now.sameStation ? now.row : 0;
    };
    follow(boxStation_, boxChainage_);
    follow(plotStation_, plotChainage_);
    // The boxes are cleared together with anything typed in them, and with boxStation_ at 0
    // StoreAreas writes nothing.
    if (boxStation_ < 1) {
        測点.SetText("");
        for (int k = 0; k <= 2; ++k) 土坪text(k).SetText("");
    }
    if (plotStation_ < 1) {
        itixy.SetVisible(false);
        図.Cls();
        sakuzujiku();
    }
}

// With boxStation_ at 0 nothing from the old document is stored into the new one.
// ShowCurrentStationIfMoved also finds the boxes differing from the current station, so the next
// 計算 redraws that station first.
void 土坪画面::TakeDocument() {
    boxStation_ = 0;
    測点.SetText("");
    for (int k = 0; k <= 2; ++k) 土坪text(k).SetText("");
    itixy.SetVisible(false);
    図.Cls();
    sakuzujiku();
}
