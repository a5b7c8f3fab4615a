/*
 * Edits the IP table's points: X, Y and an optional curve radius. The grid shows them in metres,
 * while the tables ipx, ipy and iphankei hold millimetres, with grid row r matching index r - 1. A
 * cell edit stores its whole row through Text1_LostFocus. 転送 and 完了 validate the grid, then copy
 * every row into the tables and set ipsuu to the row count less 2. Points can also come from the
 * CAD through session_: Pellix1 picks a series from row 1 on, and Pellix2 picks one point again
 * for a clicked row. If 完了 is pressed while a pick runs, it waits through finishAfterPick_ until
 * the pick's handler has ended.
 */
#include "vantor/screens/ip_input/IP入力画面.h"

#include "platform/runtime/conversion.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/typed_number.h"
#include "vantor/screens/AutoCad設定画面.h"
#include "vantor/screens/作図画面.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/document.h"
#include "vantor/model/sheet_messages.h"
#include "vantor/model/sheets/ip_sheet.h"
#include "vantor/pellix/point_pick.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace 縦断bus;

namespace {

constexpr int kMetre = 1000; // millimetres
// Wide enough for the longest text a point shows in metres, such as "-0.0479452".
constexpr int kColumnWidth = 1200; // twips
// The headers carry a leading space for display, while kColumnNames names the same three columns
// in messages.
const char* const kHeaders[] = {" ｘ座標", " Ｙ座標", " 半　径"};
const char* const kColumnNames[] = {"ｘ座標", "Ｙ座標", "半径"};

// Row 0 is the header, so grid rows 1..kPointRows cover every index of ipx from 0 up to its upper
// bound.
static_assert(IP入力画面::kPointRows == decltype(ipx)::UBound(1) + 1, "a grid row for every point of the table");

// For example, 12345 mm is shown as the text of 12.345.
std::string Metres(float millimetres) { return rt::CStr(static_cast<float>(millimetres / kMetre)); }

// Typed metres, which the tables hold as millimetres.
rt::TypedNumber ReadMetres(const std::string& text) { return rt::ReadTypedNumber(text, kMetre); }

// For example, a cell read as 12.345 m becomes 12345 mm.
float Millimetres(const rt::TypedNumber& metres) { return static_cast<float>(metres.value * kMetre); }

void TellRefused(int row, int column, const rt::TypedNumber& read) {
    // The message gives the row number, the column's name and the reader's own refusal text.
    forms::MsgBox(rt::CStr(row) + "行目の" + kColumnNames[column] + "の" + read.refusal, forms::vbExclamation);
}

// The edited row is kept as a float in gyou, so it is rounded to a whole row here; for example,
// 3.0 gives 3.
int RoundedRow(float row) { return static_cast<int>(std::lround(row)); }

bool Filled(const forms::FlexGrid& grid, int row, int column) { return !grid.TextMatrix(row, column).empty(); }

} // namespace

IP入力画面::IP入力画面() : forms::Form(forms::FormKind::Apart) {
    Toolbar1.OnButtonClick = [this](forms::ToolbarButton& b) { Toolbar1_ButtonClick(b); };
    グリッド.OnClick = [this] { グリッド_Click(); };
    // The editor's store event saves the row that was just edited into the tables.
    editor_.OnStore = [this] { Text1_LostFocus(); };
    自動入力.OnClick = [this] { 自動入力_Click(); };
    修正ボタン.OnClick = [this] { 修正ボタン_Click(); };
    キャンセルボタン.OnClick = [this] { キャンセルボタン_Click(); };
    // The two controls sit side by side. The first picks a series and the second picks again the
    // point of one row.
    UsePellix(PlacePellix(*this, "Pellix1", 3720, 4680), PlacePellix(*this, "Pellix2", 4260, 4680));
}

void IP入力画面::UsePellix(std::unique_ptr<Pellix> pellix1, std::unique_ptr<Pellix> pellix2) {
    pellix1_ = std::move(pellix1);
    pellix2_ = std::move(pellix2);
    const auto finish = [this] {
        // std::exchange clears the flag as it reads it, so 完了 runs at most once for each request
        // and only when 完了 was pressed while a pick was running.
        if (std::exchange(finishAfterPick_, false)) 完了();
    };
    session_.UseControls(
        {{*pellix1_, kPointRows, [this](const PickOutcome& o, const PickTarget& t) { TakeSeries(o, t); }, finish},
         {*pellix2_, 1, [this](const PickOutcome& o, const PickTarget& t) { TakeRepick(o, t); }, finish}});
    pellix1_->OnAcadCmdWait = [this] { Pellix1_OnAcadCmdWait(); };
    pellix2_->OnAcadCmdWait = [this] { Pellix2_OnAcadCmdWait(); };
    // Whenever the CAD's active document changes, the main CAD control is locked again, as
    // Form_Load left it.
    pellix1_->OnActiveChange = [this](std::int32_t lost, std::int32_t active, bool& reload) {
        Pellix1_OnActiveChange(lost, active, reload);
    };
}

void IP入力画面::LayOut() {
    SetCaption("ＩＰ入力画面");
    for (const char* key : {"読込", "挿入", "削除", "転送", "完了"}) Toolbar1.AddButton(key, key);
    const int top = Toolbar1.Height();
    Move(600, 600, 5865, 6900 + top);
    // The grid's width is three columns of kColumnWidth plus a margin of 330.
    グリッド.Move(120, top + 120, kColumnWidth * 3 + 330, 6240);
    Text1.SetVisible(false);
    自動入力.SetCaption("自動入力");
    自動入力.Move(4185, top + 120, 1500, 450);
    修正ボタン.SetCaption("修正");
    修正ボタン.Move(4185, top + 690, 1500, 450);
    キャンセルボタン.SetCaption("ｷｬﾝｾﾙ");
    キャンセルボタン.Move(4185, top + 5910, 1500, 450);
}

void IP入力画面::Form_Load() {
    LayOut();
    // One extra row for the headers at row 0.
    グリッド.SetRows(kPointRows + 1);
    グリッド.SetCols(3);
    グリッド.SetColWidth(-1, kColumnWidth);
    グリッド.SetRowHeight(-1, 450);
    グリッド.SetFixedCols(0);
    for (int c = 0; c < 3; ++c) グリッド.SetTextMatrix(0, c, kHeaders[c]);
    FillFromTable();
    // The program-wide CAD control on the start screen is locked while this screen is in use.
    forms::Get<AutoCad設定画面>().Pellix1().SetAcadLocked(true);
    Show();
}

void IP入力画面::FillFromTable() {
    // The table's point count is ipsuu + 2 (完了 stores rows - 2). For example, ipsuu 3 fills rows 1
    // to 5 and clears rows 6 on.
    gyousuu = std::clamp(ipsuu + 2, 0, kPointRows);
    for (int r = 1; r <= kPointRows; ++r) {
        if (r > gyousuu) {
            ClearRow(r);
            continue;
        }
        グリッド.SetTextMatrix(r, 0, Metres(ipx(r - 1)));
        グリッド.SetTextMatrix(r, 1, Metres(ipy(r - 1)));
        // A radius of 0 means no curve and is shown as an empty cell.
        グリッド.SetTextMatrix(r, 2, iphankei(r - 1) == 0 ? std::string() : Metres(iphankei(r - 1)));
    }
}

// A cell counts as the table's when both are empty (an empty radius: no curve, 0) or its text
// reads as the millimetres the table holds, as a typed cell is stored.
std::vector<int> IP入力画面::RowsNotInDocument() const {
    // The same number of held rows as FillFromTable shows, so a row past it counts as the table's
    // only when all its cells are empty.
    const int held = std::clamp(ipsuu + 2, 0, kPointRows);
    std::vector<int> rows;
    for (int r = 1; r <= kPointRows; ++r) {
        const float table[3] = {ipx(r - 1), ipy(r - 1), iphankei(r - 1)};
        bool same = true;
        for (int c = 0; c < 3 && same; ++c) {
            const std::string text = グリッド.TextMatrix(r, c);
            const bool tableEmpty = r > held || (c == 2 && table[c] == 0);
            // When either side is empty, the cell matches only when both are. For example, "1.5"
            // matches a table value of 1500, and "" matches a radius of 0.
            if (text.empty() || tableEmpty) same = text.empty() == tableEmpty;
            else {
                const rt::TypedNumber read = ReadMetres(text);
                same = read.taken && Millimetres(read) == table[c];
            }
        }
        if (!same) rows.push_back(r);
    }
    return rows;
}

document_notice::Input IP入力画面::NotInDocumentInput() const {
    std::string rows;
    // For example, rows 2 and 5 give "2、5".
    for (int r : RowsNotInDocument()) rows += (rows.empty() ? "" : "、") + rt::CStr(r);
    // A pick the CAD still runs: its points reach the grid when it ends.
    const bool picking = session_.Running();
    // An empty result means there is nothing to warn about: every row matches the tables and no
    // pick is running.
    if (rows.empty() && !picking) return {};
    std::string what = rows.empty() ? "IP入力画面" : "IP入力画面の " + rows + " 行目の点";
    if (picking) what += (rows.empty() ? "で " : "と ") + std::string("CAD から受信中の点");
    return {what, std::string(picking ? "CAD で点の指示を終えてから" : "") + "IP入力画面の「完了」で表に入れて"};
}

void IP入力画面::TakeDocument() {
    // Dropping the pick keeps a running pick's points out of the newly filled grid. Clearing
    // finishAfterPick_ keeps its end from finishing the input of another document.
    session_.Drop();
    finishAfterPick_ = false;
    Text1.SetVisible(false);
    // With gyou at 0, a later store or 修正 refers to no row until a cell is clicked again.
    gyou = retsu = 0;
    FillFromTable();
}

void IP入力画面::ClearRow(int row) {
    for (int c = 0; c < 3; ++c) グリッド.SetTextMatrix(row, c, "");
}

// ---- In-cell editing ----

void IP入力画面::グリッド_Click() {
    // A click on the header row opens no editor.
    if (グリッド.Row() < 1) return;
    gyou = static_cast<float>(グリッド.Row());
    retsu = static_cast<float>(グリッド.Col());
    editor_.Open();
}

// The row edited last goes into the IP table; an empty radius is no curve, an empty coordinate
// 0. A row with a text refused as a number is not stored, and the refusal told.
void IP入力画面::Text1_LostFocus() {
    const int r = RoundedRow(gyou);
    // Without a clicked row there is nothing to store.
    if (r < 1 || r > kPointRows) return;
    float values[3] = {0, 0, 0};
    for (int c = 0; c < 3; ++c) {
        const std::string text = グリッド.TextMatrix(r, c);
        // An empty radius stays 0, which means no curve.
        if (c == 2 && text.empty()) continue;
        if (rt::Trim(text).empty()) continue; // a point still being typed: 0 until then
        const rt::TypedNumber read = ReadMetres(text);
        // The refusal is told before any value is written, so the tables keep the whole row as it
        // was.
        if (!read.taken) return TellRefused(r, c, read);
        values[c] = Millimetres(read);
    }
    ipx(r - 1) = values[0];
    ipy(r - 1) = values[1];
    iphankei(r - 1) = values[2];
}

// ---- Toolbar ----

void IP入力画面::Toolbar1_ButtonClick(forms::ToolbarButton& button) {
    const std::string& key = button.Key();
    if (key == "読込") {
        if (!HasDocument()) {
            sheet_messages::TellNoWorkbook();
            return;
        }
        yomikomiip();
        // The grid is refilled from what yomikomiip has read into the tables.
        FillFromTable();
        Show();
    } else if (key == "挿入") {
        gyousounyuuip();
    } else if (key == "削除") {
        gyousakujoip();
    } else if (key == "転送") {
        if (!HasDocument()) {
            sheet_messages::TellNoWorkbook();
            return;
        }
        const auto points = GridPoints();
        // When a row is missing a coordinate or holds text that is not a number, GridPoints has
        // already told the user, and nothing is stored or sent.
        if (!points) return;
        StorePoints(*points);
        // The table now holds these points: the count follows them, as after 完了.
        ipsuu = gyousuu - 2;
        if (!WriteIpPoints(gyousuu)) return;
        // The workbook's application is shown only after the points were written.
        xlbook->Application()->SetVisible(true);
    } else if (key == "完了") {
        // A pick that waits in the CAD ends first; its points come into the grid when its
        // handler has ended it, and the input is finished then.
        finishAfterPick_ = session_.Running();
        session_.Leave();
        // Leave has already put an armed but idle control back to rest, so finishing now cannot
        // race a pick.
        if (!finishAfterPick_) 完了();
    }
}

void IP入力画面::完了() {
    const auto points = GridPoints();
    if (!points) return;
    // For example, with only row 1 filled nothing is stored; rows 1 and 2 give ipsuu 0.
    if (points->size() < 2) {
        forms::MsgBox("始点と終点の少なくとも2点を入力してください。", forms::vbExclamation);
        return;
    }
    StorePoints(*points);
    ipsuu = gyousuu - 2;
    forms::Get<作図画面>().Show();
    Hide();
}

int IP入力画面::LastUsedRow() const {
    for (int r = kPointRows; r >= 1; --r)
        if (Filled(グリッド, r, 0) || Filled(グリッド, r, 1)) return r;
    return 0;
}

// Every row from 1 to the last used row must hold both X and Y, so an empty row in between stops
// the whole read with a message; the radius may be empty.
std::optional<std::vector<IP入力画面::GridPoint>> IP入力画面::GridPoints() const {
    const int last = LastUsedRow();
    std::vector<GridPoint> points;
    for (int r = 1; r <= last; ++r) {
        float values[3] = {0, 0, 0};
        for (int c = 0; c < 3; ++c) {
            const std::string text = グリッド.TextMatrix(r, c);
            if (c == 2 && text.empty()) continue; // no curve at this point
            if (rt::Trim(text).empty()) {
                forms::MsgBox(rt::CStr(r) + "行目の" + kColumnNames[c] +
                                  "がありません。点は1行目から間をあけずに入力してください。",
                              forms::vbExclamation);
                return std::nullopt;
            }
            const rt::TypedNumber read = ReadMetres(text);
            if (!read.taken) {
                TellRefused(r, c, read);
                return std::nullopt;
            }
            values[c] = Millimetres(read);
        }
        points.push_back({values[0], values[1], values[2]});
    }
    return points;
}

void IP入力画面::StorePoints(const std::vector<GridPoint>& points) {
    // gyousuu follows the number of points copied into the tables.
    gyousuu = static_cast<int>(points.size());
    for (int p = 0; p < gyousuu; ++p) {
        ipx(p) = points[p].x;
        ipy(p) = points[p].y;
        iphankei(p) = points[p].radius;
    }
}

void IP入力画面::gyousounyuuip() {
    // The grid's current row is where a row is inserted; the last used row bounds the shift.
    const int c = グリッド.Row();
    const int m = LastUsedRow();
    gyousuu = m;
    // A click on the header or below the last point inserts nothing, but gyousuu is still set to
    // the rows in use.
    if (c < 1 || m < c) return;
    if (m == kPointRows) {
        forms::MsgBox("点は" + rt::CStr(kPointRows) + "点までです。行を挿入するには、先に不要な行を削除してください。",
                      forms::vbExclamation);
        return;
    }
    // Rows are copied from the bottom up so that none is overwritten before it moves. For example,
    // with c = 2 and m = 4, rows 4, 3 and 2 move to 5, 4 and 3, row 2 is emptied and gyousuu
    // becomes 5.
    for (int r = m; r >= c; --r)
        for (int col = 0; col < 3; ++col) グリッド.SetTextMatrix(r + 1, col, グリッド.TextMatrix(r, col));
    ClearRow(c);
    gyousuu = m + 1;
    // Only 修正's pick is bound to a single row; a series armed on Pellix1 starts at row 1 whatever
    // moves.
    if (session_.ArmedFor(*pellix2_)) session_.RowsMoved(c, 1); // 修正's row moves with the rows
    Text1.SetText("");
}

void IP入力画面::gyousakujoip() {
    const int c = グリッド.Row();
    const int m = LastUsedRow();
    gyousuu = m;
    if (c < 1 || m < c) return;
    // Rows are copied from the top down. For example, with c = 2 and m = 4, rows 3 and 4 move to 2
    // and 3, row 4 is emptied and gyousuu becomes 3.
    for (int r = c; r < m; ++r)
        for (int col = 0; col < 3; ++col) グリッド.SetTextMatrix(r, col, グリッド.TextMatrix(r + 1, col));
    ClearRow(m);
    gyousuu = m - 1;
    // A pick armed for the deleted row is dropped, and one armed below it moves up a row.
    if (session_.ArmedFor(*pellix2_)) session_.RowsMoved(c, -1);
    // The editor takes the text that has moved into the current cell.
    Text1.SetText(グリッド.Text());
}

void IP入力画面::キャンセルボタン_Click() {
    // The pick is ended or disarmed before the screen is hidden, so a running pick ends without
    // showing the screen again.
    session_.Leave();
    Hide();
}

// ---- Picking in the CAD ----

void IP入力画面::自動入力_Click() { shutokujunbi1(); }

void IP入力画面::修正ボタン_Click() {
    const int r = RoundedRow(gyou);
    // gyou keeps the last clicked row; 0 means none has been clicked since loading or the last
    // document change.
    if (r < 1 || r > kPointRows) {
        forms::MsgBox("取り直す点の行を表でクリックしてから修正を押してください。", forms::vbExclamation);
        return;
    }
    shutokujunbi2(r);
}

// A series from row 1 on.
void IP入力画面::shutokujunbi1() {
    // `prepare` runs only when the control actually arms, so shutokusuu and the target change only
    // then.
    session_.Arm(*pellix1_, [this] {
        shutokusuu = 0;
        return PickTarget{1, 0, {}};
    });
}

// Emptied until the point comes; a pick that brings none puts the old point back.
void IP入力画面::shutokujunbi2(int r) { session_.ArmRow(*pellix2_, グリッド, editor_, r, 0, shutokusuu); }

// Each control's idle event goes to the session, which runs the pick only for the armed control
// and ends it either way.
void IP入力画面::Pellix1_OnAcadCmdWait() { session_.OnAcadCmdWait(*pellix1_); }

void IP入力画面::Pellix2_OnAcadCmdWait() { session_.OnAcadCmdWait(*pellix2_); }

// Unloaded while the CAD waits for a point: the pick is ended first, and the screen goes when
// the pick's handler has put the CAD and the control back to rest.
bool IP入力画面::ReadyToUnload() { return session_.ReadyToUnload(); }

void IP入力画面::TakeSeries(const PickOutcome& outcome, const PickTarget& target) {
    // shutokusuu counts the points this pick brought, even those past the last row.
    shutokusuu = static_cast<int>(outcome.points.size());
    for (int q = 1; q <= shutokusuu; ++q) {
        const int r = target.row + q - 1;
        // Points beyond the last grid row are not placed. A series armed at row 1 with capacity
        // kPointRows stops when it is full.
        if (r > kPointRows) break;
        shutokuten(r, 1) = outcome.points[q - 1].x;
        shutokuten(r, 2) = outcome.points[q - 1].y;
        グリッド.SetTextMatrix(r, 0, Metres(shutokuten(r, 1)));
        グリッド.SetTextMatrix(r, 1, Metres(shutokuten(r, 2)));
    }
    // The full notice is skipped when the screen was left, because a left pick shows nothing.
    if (outcome.full && !outcome.left)
        forms::MsgBox("点は" + rt::CStr(kPointRows) + "点まで取得できます。" + rt::CStr(kPointRows) +
                          "点を取得したので終了しました。",
                      forms::vbInformation);
}

void IP入力画面::TakeRepick(const PickOutcome& outcome, const PickTarget& target) {
    const int r = target.row;
    // With no point, each X or Y cell still empty gets back the text held when it was armed, while
    // a cell typed meanwhile keeps the user's text.
    if (outcome.points.empty()) {
        // Cells the user has not filled meanwhile get back what they held.
        for (int c = 0; c <= 1; ++c)
            if (グリッド.TextMatrix(r, c).empty()) editor_.SetCell(r, c, target.held[c]);
        return;
    }
    shutokuten(r, 1) = outcome.points.front().x;
    shutokuten(r, 2) = outcome.points.front().y;
    const std::string x = Metres(shutokuten(r, 1)), y = Metres(shutokuten(r, 2));
    // Writing through the editor sets the cell's text, and its store event saves the row into the
    // tables.
    editor_.SetCell(r, 0, x);
    editor_.SetCell(r, 1, y);
}

// Whatever the CAD's active document changes to, the main CAD control is locked again.
void IP入力画面::Pellix1_OnActiveChange(std::int32_t, std::int32_t, bool&) { pellix1_->SetAcadLocked(true); }
