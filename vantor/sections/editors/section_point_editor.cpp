#include "vantor/sections/editors/section_point_editor.h"

#include "platform/runtime/conversion.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/typed_number.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/section_tables.h"
#include "vantor/sections/editors/section_point_preview.h"
#include "vantor/sections/editors/section_point_sheet.h"

#include <algorithm>
#include <utility>

using namespace 縦断bus;

namespace {

constexpr int kFirstPointRow = 2; // grid row of point 1
constexpr int kSidePoints = 20;   // points one side of a station holds
constexpr int kLeftOffset = 0, kLeftHeight = 1, kNumber = 2, kRightOffset = 3, kRightHeight = 4;
constexpr int kLeftSide = 0, kRightSide = 1; // the kind of a pick: the side its points go to
// Wide enough for the longest text a point shows in metres, such as "-0.0003425", sign and all.
constexpr int kValueColumnWidth = 1200; // twips
constexpr int kNumberColumnWidth = 480; // the header " No" whole
constexpr int kGridWidth = 4 * kValueColumnWidth + kNumberColumnWidth + 110;
// The preview and the buttons stand right of the grid.
constexpr int kRight = 120 + kGridWidth + 180;

int GridRow(int point) { return point + kFirstPointRow; }

} // namespace

SectionPointEditor::SectionPointEditor(SectionPointSet set, Captions captions)
        : forms::Form(forms::FormKind::Apart), set_(set), captions_(std::move(captions)) {
    グリッド.OnClick = [this] { グリッド_Click(); };
    editor_.OnStore = [this] { Text1_LostFocus(); };
    移動ボタン.OnClick = [this](int index) { 移動ボタン_Click(index); };
    受信ボタン.OnClick = [this] { 受信ボタン_Click(); };
    読込ボタン.OnClick = [this] { 読込ボタン_Click(); };
    転送ボタン.OnClick = [this] { 転送ボタン_Click(); };
    UsePellix(PlacePellix(*this, "Pellix1", kRight + 4320, 5100));
}

void SectionPointEditor::UsePellix(std::unique_ptr<Pellix> control) {
    pellix_ = std::move(control);
    session_.UseControls(
        {{*pellix_, kSidePoints, [this](const PickOutcome& o, const PickTarget& t) { TakePicked(o, t); }}});
    pellix_->OnAcadCmdWait = [this] { Pellix1_OnAcadCmdWait(); };
}

void SectionPointEditor::Tell(const std::string& text) { forms::MsgBox(text, forms::vbExclamation); }

void SectionPointEditor::LayOut() {
    SetCaption(captions_.screen);
    Move(600, 600, kRight + 5040, 8220);
    グリッド.Move(120, 120, kGridWidth, 7500);
    Text1.SetVisible(false);
    図.Move(kRight, 120, 4800, 4800);
    図.SetBackColor(forms::vbWhite);
    測点ラベル.SetCaption("測　点");
    測点ラベル.Move(kRight, 5160, 900, 270);
    測点.Move(kRight + 960, 5100, 1500, 330);
    移動ボタン(0).Move(kRight, 5580, 1500, 420);
    移動ボタン(1).Move(kRight + 1620, 5580, 1500, 420);
    左右(0).Move(kRight, 6120, 900, 330);
    左右(1).Move(kRight + 960, 6120, 900, 330);
    受信ボタン.SetCaption(captions_.receive);
    受信ボタン.Move(kRight, 6540, 1500, 420);
    読込ボタン.SetCaption(captions_.read);
    読込ボタン.Move(kRight + 1620, 6540, 1500, 420);
    転送ボタン.SetCaption(captions_.transfer);
    転送ボタン.Move(kRight + 3240, 6540, 1500, 420);
    LayOutOwnButtons(kRight, 7080);
}

void SectionPointEditor::Form_Load() {
    LayOut();
    danmensuu = sokutensuu + 1;
    グリッド.SetRows(kSectionPoints + kFirstPointRow);
    グリッド.SetCols(5);
    グリッド.SetFixedCols(0);
    グリッド.SetColWidth(-1, kValueColumnWidth);
    グリッド.SetColWidth(kNumber, kNumberColumnWidth);
    グリッド.SetRowHeight(-1, 330);
    グリッド.SetTextMatrix(0, kLeftOffset, " 左側");
    グリッド.SetTextMatrix(0, kNumber, " No");
    グリッド.SetTextMatrix(0, kRightOffset, " 右側");
    for (int c : {kLeftOffset, kRightOffset}) {
        グリッド.SetTextMatrix(1, c, " ｘ座標");
        グリッド.SetTextMatrix(1, c + 1, " Ｙ座標");
    }
    for (int p = 0; p < kSectionPoints; ++p) グリッド.SetTextMatrix(GridRow(p), kNumber, rt::CStr(p + 1));
    danmenbangou = 1;
    ShowStation();
}

void SectionPointEditor::Open() {
    const int n = EditableStations();
    if (danmenbangou < 1 || (n >= 1 && danmenbangou > n)) danmenbangou = std::clamp(danmenbangou, 1, std::max(n, 1));
    if (danmenbangou != shown_) ShowStation();
    Show();
}

// The grid, the station text and the preview of the current station.
void SectionPointEditor::ShowStation() {
    shown_ = danmenbangou;
    Text1.SetVisible(false);
    const bool station = shown_ >= 1 && shown_ <= EditableStations();
    shownStation_ = station ? tatedata(shown_, tate_col::kStation) : kEmpty;
    測点.SetText(station ? rt::CStr(shownStation_) : std::string());
    ShowPoints();
    DrawPreview();
}

void SectionPointEditor::ShowPoints() {
    const int s = shown_;
    if (s < 1 || s > kSectionStations) return;
    for (int p = 0; p < kSectionPoints; ++p)
        for (int j = 1; j <= 2; ++j) {
            グリッド.SetTextMatrix(GridRow(p), j - 1, set_.left(s, p, j));
            グリッド.SetTextMatrix(GridRow(p), j + 2, set_.right(s, p, j));
        }
}

void SectionPointEditor::DrawPreview() { DrawSectionPoints(図, set_, shown_); }

void SectionPointEditor::グリッド_Click() {
    const int row = グリッド.Row();
    if (row < kFirstPointRow) return; // the header rows hold no point
    editRow_ = static_cast<float>(row);
    editColumn_ = static_cast<float>(グリッド.Col() == kNumber ? kRightOffset : グリッド.Col());
    グリッド.SetCol(static_cast<int>(editColumn_));
    editor_.Open();
}

// The edited row, both sides, into the shown station; a height redraws the preview.
void SectionPointEditor::Text1_LostFocus() {
    const int row = static_cast<int>(editRow_), column = static_cast<int>(editColumn_);
    const int p = row - kFirstPointRow, s = shown_;
    if (p < 0 || p >= kSectionPoints || s < 1 || s > kSectionStations) return;
    // Points stay texts, the number typed as ASCII: the drawings read them. An empty cell is a
    // point not given; a text refused as a number leaves the cell showing the point as it was.
    const std::string typed = グリッド.TextMatrix(row, column);
    if (!rt::Trim(typed).empty()) {
        const rt::TypedNumber read = rt::ReadTypedNumber(typed);
        if (!read.taken) {
            ShowPoints();
            Tell(read.refusal);
            return;
        }
        グリッド.SetTextMatrix(row, column, read.text);
    }
    set_.left(s, p, 1) = グリッド.TextMatrix(row, kLeftOffset);
    set_.left(s, p, 2) = グリッド.TextMatrix(row, kLeftHeight);
    set_.right(s, p, 1) = グリッド.TextMatrix(row, kRightOffset);
    set_.right(s, p, 2) = グリッド.TextMatrix(row, kRightHeight);
    set_.untransferred.insert(s);
    if (column == kLeftHeight || column == kRightHeight) DrawPreview();
}

bool SectionPointEditor::TellWhenStationsBeyondTables() {
    if (sokutensuu <= kSectionStations) return false;
    Tell("測点が " + rt::CStr(sokutensuu) + " あります。断面の点を扱えるのは最初の " + rt::CStr(kSectionStations) +
         " 測点までです。");
    return true;
}

void SectionPointEditor::移動ボタン_Click(int index) {
    const int n = EditableStations();
    if (n < 1) return;
    danmenbangou = std::clamp(danmenbangou, 1, n);
    if (index == 0 && danmenbangou > 1) --danmenbangou;
    else if (index == 1 && danmenbangou < n) ++danmenbangou;
    else if (index == 1) TellWhenStationsBeyondTables();
    ShowStation();
    DrawStationInCad(danmenbangou);
}

// Every station's points from the sheet; the screen goes back to station 1 and shows it.
void SectionPointEditor::読込ボタン_Click() {
    if (!ReadSectionPoints(set_)) return;
    set_.untransferred.clear();
    TellWhenStationsBeyondTables();
    danmenbangou = 1;
    ShowStation();
    if (EditableStations() >= 1) DrawStationInCad(danmenbangou);
}

void SectionPointEditor::転送ボタン_Click() {
    if (!WriteSectionPoints(set_)) return;
    set_.untransferred.clear();
    TellWhenStationsBeyondTables();
}

void SectionPointEditor::TakeDocument() {
    session_.Drop();
    danmensuu = sokutensuu + 1;
    danmenbangou = 1;
    ShowStation();
}

void SectionPointEditor::FollowShownStation() {
    // A pick armed or running goes on into its station at the row that station now has; when
    // the station is gone, the pick goes nowhere.
    if (session_.Armed()) {
        const document_notice::RowNow pick =
            document_notice::RowNowHolding(pickChainage_, pickRow_, EditableStations());
        if (!pick.sameStation) session_.Drop();
        else if (pick.row != pickRow_) session_.RowsMoved(std::min(pick.row, pickRow_), pick.row - pickRow_);
        pickRow_ = pick.row;
    }
    danmenbangou = document_notice::RowNowHolding(shownStation_, shown_, EditableStations()).row;
    ShowStation();
}

document_notice::Input SectionPointEditor::RunningPick() const {
    if (!session_.Running()) return {};
    const std::string screen(set_.named);
    return {screen + "で CAD から受信中の測点 " + rt::CStr(tatedata(session_.Target().row, tate_col::kStation)) +
                " の点",
            "CAD で点の指示を終えてから" + screen + "の「" + captions_.transfer + "」でブックに書いて"};
}

// Arms the pick for the shown station and the chosen side; the points come in the control's idle
// event and go there, whatever station or side is shown or chosen meanwhile.
void SectionPointEditor::受信ボタン_Click() {
    if (!左右(0).Value() && !左右(1).Value()) {
        Tell("点を取り込む側（左・右）を選んでから受信してください。");
        return;
    }
    if (shown_ < 1 || shown_ > EditableStations()) {
        Tell("点を取り込む測点がありません。");
        return;
    }
    const int station = shown_, side = 左右(0).Value() ? kLeftSide : kRightSide;
    const bool armed = session_.Arm(*pellix_, [this, station, side] {
        shutokusuu_ = 0;
        pickRow_ = station;
        pickChainage_ = shownStation_;
        return PickTarget{station, side, {}};
    });
    if (armed) Show();
}

void SectionPointEditor::Pellix1_OnAcadCmdWait() { session_.OnAcadCmdWait(*pellix_); }

// The points picked until the user cancelled, stored on the side and station armed. A pick that
// brings no point leaves the side as it was.
void SectionPointEditor::TakePicked(const PickOutcome& outcome, const PickTarget& target) {
    shutokusuu_ = static_cast<int>(outcome.points.size());
    if (outcome.points.empty()) return;
    StorePicked(outcome.points, target.row, target.kind == kLeftSide);
    if (outcome.full && !outcome.left)
        Tell("片側に取り込める点は " + rt::CStr(kSidePoints) + " 点までです。" + rt::CStr(kSidePoints) +
             " 点で取り込みを終えました。");
}

void SectionPointEditor::EndPickForLeaving() { session_.Leave(); }

// Unloaded while the CAD waits for a point: the pick is ended first, and the screen goes when
// the pick's handler has put the CAD and the control back to rest.
bool SectionPointEditor::ReadyToUnload() { return session_.ReadyToUnload(); }

// The picked points replace one side of station s: points 1..n in picking order, the rest empty.
// Offsets are distances from the centre line (x = 0 of the drawing) in metres.
void SectionPointEditor::StorePicked(const std::vector<PickedPoint>& points, int s, bool left) {
    SectionPoints& side = left ? set_.left : set_.right;
    const int offsetColumn = left ? kLeftOffset : kRightOffset;
    const bool shown = s == shown_;
    set_.untransferred.insert(s);
    for (int p = 0; p < kSectionPoints; ++p) {
        std::string offset, height;
        if (p < static_cast<int>(points.size())) {
            const float x = points[p].x, y = points[p].y;
            offset = rt::CStr(left ? -x / 1000.0f : x / 1000.0f);
            height = rt::CStr(y / 1000.0f);
        }
        side(s, p, 1) = offset;
        side(s, p, 2) = height;
        if (shown) {
            グリッド.SetTextMatrix(GridRow(p), offsetColumn, offset);
            グリッド.SetTextMatrix(GridRow(p), offsetColumn + 1, height);
        }
    }
    if (shown) DrawPreview();
}
