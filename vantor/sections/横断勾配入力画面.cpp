/*
 * Runs the cross-slope screen. Form_Load lays out the controls, recomputes the slopes through
 * utsushiyoko and keisanyokokoubai, and fills the grid. A click on a data row opens the shared
 * cell editor over that cell; a click on a computed column opens it over that side's width
 * instead. When the editor stores, Text1_LostFocus parses the text into yokodata. The width frame
 * writes one right and one left width into every station row. Each edit marks the document changed
 * and reruns keisanyokokoubai.
 */
#include "vantor/sections/横断勾配入力画面.h"

#include "platform/runtime/conversion.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/typed_number.h"
#include "vantor/drawings/plan/作図選択画面.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/document_state.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/station_tables.h"
#include "vantor/model/document.h"
#include "vantor/model/drawing_home.h"
#include "vantor/model/sheets/cross_slope_sheet.h"
#include "vantor/sections/keisanyokokoubai.h"

#include <algorithm>

using namespace 縦断bus;

namespace {

// Grid column of the station. Only here may a B/E curve-point name be typed in place of a number.
constexpr int kStationColumn = 4;
constexpr const char* kHeaders[] = {" 路 肩（左）", " 幅 員（左）", " 勾 配（左）",    " 基準勾配（左）",
                                    "   測 　　点", " 計 画 高",    " 基準勾配（右）", " 勾 配（右）",
                                    " 幅 員（右）", " 路 肩（右）"};

// The computed columns are edited through the width of their side.
int EditedColumn(int column) {
    // A click on the left shoulder or left slope edits the left width in grid column 1 instead;
    // for example, column 2 gives 1.
    if (column == 0 || column == 2) return 1;
    // Likewise, the right slope (7) and the right shoulder (9) lead to the right width in column
    // 8.
    if (column == 7 || column == 9) return 8;
    return column;
}

// The chainage [m] that a station text "B.C j ..." / "E.C j ..." names. Curve numbers
// outside 1..ipsuu are refused with a message.
bool CurvePointChainage(const std::string& text, double& metres) {
    // The curve number is read from the three characters after the three-character prefix; for
    // example, "B.C  2" gives "  2", which is 2.
    const int j = static_cast<int>(rt::Val(text.size() > 3 ? text.substr(3, 3) : std::string()));
    // A number must lie within both the curve count and the BC table's bound, so the lookups below
    // stay inside the tables.
    const int curves = std::min(ipsuu, bcsokuten.UBound());
    if (j < 1 || j > curves) {
        forms::MsgBox(
            "「" + text + "」の曲線番号はありません。" +
                (curves < 1 ? std::string("曲線がありません。") : "1～" + rt::CStr(curves) + "で指定してください。"),
            forms::vbExclamation);
        return false;
    }
    // The tables hold millimetres, so 125400 becomes 125.4 m. A first letter of 'B' picks the BC
    // table; the caller passes only 'B' or 'E', so otherwise it is the EC table.
    metres = (text[0] == 'B' ? bcsokuten(j) : ecsokuten(j)) / 1000.0;
    return true;
}

} // namespace

// Routes each control's events to its handler. A store by the cell editor runs Text1_LostFocus.
横断勾配入力画面::横断勾配入力画面() : forms::Form(forms::FormKind::Apart) {
    Toolbar1.OnButtonClick = [this](forms::ToolbarButton& b) { Toolbar1_ButtonClick(b); };
    グリッド.OnClick = [this] { グリッド_Click(); };
    editor_.OnStore = [this] { Text1_LostFocus(); };
    幅員ボタン.OnClick = [this](int index) { 幅員ボタン_Click(index); };
}

void 横断勾配入力画面::LayOut() {
    SetCaption("横断勾配入力画面");
    for (const char* key : {"読込", "転送", "設定", "作図", "戻る"}) Toolbar1.AddButton(key, key);
    const int top = Toolbar1.Height();
    Move(300, 300, 12300, 8400);
    グリッド.Move(0, top, 12150, 6900);
    // Room for three lines under the grid: each notice of the interpolation may take two.
    注意.Move(120, top + 6960, 11900, 900);
    注意.SetWordWrap(true);
    注意.SetForeColor(forms::vbRed);
    // Stays hidden until ShowNotice gets a non-empty text.
    注意.SetVisible(false);
    Text1.SetVisible(false);

    // The width frame stays hidden until 設定 opens it. ShowRows and either frame button hide it
    // again.
    窓.Move(3600, top + 1200, 4200, 2100);
    窓.SetVisible(false);
    // The labels are owned by captions_, so they live as long as the form.
    const auto caption = [this](forms::Container& on, const std::string& text, int left, int top, int width) {
        captions_.push_back(std::make_unique<forms::Label>(on));
        captions_.back()->SetCaption(text);
        captions_.back()->Move(left, top, width, 270);
    };
    caption(窓, "幅員の一括設定", 240, 300, 2400);
    caption(窓, "右", 360, 720, 300);
    caption(窓, "左", 360, 1140, 300);
    caption(窓, "ｍ", 2040, 720, 300);
    caption(窓, "ｍ", 2040, 1140, 300);
    幅(0).Move(720, 660, 1200, 330);
    幅(1).Move(720, 1080, 1200, 330);
    幅(0).SetText("　");
    幅(1).SetText("　");
    幅員ボタン(0).Move(2640, 660, 1300, 380);
    幅員ボタン(1).Move(2640, 1080, 1300, 380);
}

void 横断勾配入力画面::Form_Load() {
    LayOut();
    グリッド.SetCols(10);
    グリッド.SetFixedCols(0);
    // Row 0 holds the headers, and rows 1 to sokutensuu hold the stations.
    グリッド.SetRows(sokutensuu + 1);
    // Column -1 sets the width of every column; five columns are then widened.
    グリッド.SetColWidth(-1, 1045);
    for (const auto& [column, width] : {std::pair{2, 1170}, {3, 1350}, {4, 1370}, {6, 1350}, {9, 1170}})
        グリッド.SetColWidth(column, width);
    グリッド.SetRowHeight(-1, 500);
    for (int c = 0; c < 10; ++c) グリッド.SetTextMatrix(0, c, kHeaders[c]);
    // Opened, the screen computes the slopes from the stations and planned heights as they are.
    utsushiyoko();
    keisanyokokoubai();
    ShowRows();
}

void 横断勾配入力画面::ShowRows() {
    Text1.SetVisible(false);
    窓.SetVisible(false);
    FillCrossSlopeGrid(グリッド);
    // Drawing is offered only while koubaisetteiflg is 0.
    Toolbar1.Buttons("作図").SetEnabled(koubaisetteiflg == 0);
}

void 横断勾配入力画面::ShowNotice(const std::string& text) {
    注意.SetCaption(text);
    注意.SetVisible(!text.empty());
}

void 横断勾配入力画面::Toolbar1_ButtonClick(forms::ToolbarButton& button) {
    const std::string& key = button.Key();
    if (key == "読込") {
        // The slopes are recomputed from what was read.
        yomikomiyoko();
        keisanyokokoubai();
    } else if (key == "転送") {
        tensouyoko();
    } else if (key == "設定") {
        窓.SetVisible(true);
    } else if (key == "作図") {
        forms::Get<作図選択画面>().Show();
    } else if (key == "戻る") {
        Unload();
        drawing_home::Show();
    }
}

void 横断勾配入力画面::グリッド_Click() {
    const int row = グリッド.Row();
    // Row 0 is the header row and is never edited.
    if (row < 1) return;
    // The cell is remembered so that the later store writes to the clicked cell, even if the
    // grid's current cell moves meanwhile.
    editRow_ = static_cast<float>(row);
    editColumn_ = static_cast<float>(EditedColumn(グリッド.Col()));
    // Moving the current column makes the editor open over the redirected width cell.
    グリッド.SetCol(static_cast<int>(editColumn_));
    editor_.Open();
}

void 横断勾配入力画面::Text1_LostFocus() {
    int row = static_cast<int>(editRow_);
    const int column = static_cast<int>(editColumn_);
    // A row past the station count is clamped to the last station; a row below 1 is dropped.
    if (row > sokutensuu) row = sokutensuu;
    if (row < 1) return;
    const std::string text = Text1.Text();
    // Text that trims to nothing stores kEmpty.
    double value = kEmpty;
    if (column == kStationColumn && !text.empty() && (text[0] == 'B' || text[0] == 'E')) {
        // A curve point's name stands for its chainage in the station column only.
        if (!CurvePointChainage(text, value)) {
            // A refused curve number leaves yokodata unchanged.
            keisanyokokoubai();
            return;
        }
    } else if (!rt::Trim(text).empty()) {
        const rt::TypedNumber read = rt::ReadTypedNumber(text);
        if (!read.taken) {
            // The cell keeps what it had.
            keisanyokokoubai();
            forms::MsgBox(read.refusal, forms::vbExclamation);
            return;
        }
        value = read.value;
    }
    // yokodata columns are one past the grid's; for example, the station in grid column 4 goes to
    // yokodata column 5.
    yokodata(row, column + 1) = static_cast<float>(value);
    MarkDocumentChanged();
    keisanyokokoubai();
}

// The boxes start with a full-width blank that a user types after: blanks around the number
// are skipped, and a box left blank gives 0.
void 横断勾配入力画面::幅員ボタン_Click(int index) {
    // Index 0 is 設定. Index 1, the cancel button, only hides the frame.
    if (index == 0) {
        double typed[2] = {0, 0};
        for (int box = 0; box < 2; ++box) {
            if (rt::Trim(幅(box).Text()).empty()) continue;
            const rt::TypedNumber read = rt::ReadTypedNumber(幅(box).Text());
            // A refused text returns before any width is written, so the tables keep both old
            // widths.
            typed[box] = read.value;
            if (read.taken) continue;
            // The widths stay as they were, and the boxes stay open for another number.
            forms::MsgBox(read.refusal, forms::vbExclamation);
            return;
        }
        const float right = static_cast<float>(typed[0]), left = static_cast<float>(typed[1]);
        // Every station row gets the same pair of widths, and grid columns 1 and 8 show the stored
        // floats.
        for (int i = 1; i <= sokutensuu; ++i) {
            yokodata(i, yoko_col::kRightWidth) = right;
            yokodata(i, yoko_col::kLeftWidth) = left;
            グリッド.SetTextMatrix(i, 1, rt::CStr(yokodata(i, yoko_col::kLeftWidth)));
            グリッド.SetTextMatrix(i, 8, rt::CStr(yokodata(i, yoko_col::kRightWidth)));
        }
        MarkDocumentChanged();
        keisanyokokoubai();
    }
    窓.SetVisible(false);
}
