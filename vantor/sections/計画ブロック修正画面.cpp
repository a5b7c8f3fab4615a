#include "vantor/sections/計画ブロック修正画面.h"

#include "vantor/geometry/grid/hyoujitate.h"

#include "platform/runtime/conversion.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/typed_number.h"
#include "vantor/channel/cad_channel.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/section_tables.h"
#include "vantor/model/bus/station_tables.h"
#include "vantor/sections/planned_block_view.h"
#include "vantor/sections/section_checks.h"
#include "vantor/sections/横断図作図データー設定画面.h"

#include <algorithm>
#include <cctype>

using namespace 縦断bus;
namespace channel = 縦断bus::cad_channel;

namespace {

int Stations() { return std::min(sokutensuu, decltype(yokosakuzudata)::UBound(1)); }

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void Tell(const std::string& text) { forms::MsgBox(text, forms::vbExclamation); }

} // namespace

計画ブロック修正画面::計画ブロック修正画面() : forms::Form(forms::FormKind::Apart) {
    測点リスト.OnClick = [this] { 測点リスト_Click(); };
    移動ボタン.OnClick = [this](int index) { 移動ボタン_Click(index); };
    決定ボタン.OnClick = [this] { 決定ボタン_Click(); };
    ブロック自動ボタン.OnClick = [this] { ブロック自動ボタン_Click(); };
    戻るボタン.OnClick = [this] { 戻るボタン_Click(); };
}

forms::Label& 計画ブロック修正画面::Caption(forms::Container& on, const std::string& text, int left, int top,
                                            int width) {
    captions_.push_back(std::make_unique<forms::Label>(on));
    captions_.back()->SetCaption(text);
    captions_.back()->Move(left, top, width, 270);
    return *captions_.back();
}

void 計画ブロック修正画面::LayOut() {
    SetCaption("横断計画ﾌﾞﾛｯｸ名修正画面");
    Move(900, 900, 9000, 6300);
    Caption(*this, "測点", 240, 180, 1500);
    測点リスト.Move(240, 480, 1800, 4200);
    Caption(*this, "表示中の測点", 2280, 180, 1500);
    測点.Move(2280, 480, 1500, 330);
    移動ボタン(0).Move(2280, 960, 1500, 420);
    移動ボタン(1).Move(2280, 1500, 1500, 420);

    新規枠.SetCaption("ブロック新規登録");
    新規枠.Move(4080, 180, 4680, 1800);
    Caption(新規枠, "現在", 180, 360, 900);
    ブロック名ラベル.Move(1200, 360, 3000, 270);
    Caption(新規枠, "新ブロック名", 180, 780, 1200);
    新ブロック名.Move(1500, 750, 2900, 330);
    ブロック自動ボタン.SetCaption("自動作成");
    ブロック自動ボタン.Move(2900, 1230, 1500, 420);

    変更枠.SetCaption("ブロックの変更");
    変更枠.Move(4080, 2100, 4680, 2700);
    Caption(変更枠, "現　在", 1200, 300, 1500);
    Caption(変更枠, "修正名", 2900, 300, 1500);
    Caption(変更枠, "ﾌﾞﾛｯｸ名", 180, 630, 1000);
    ブロック名(0).Move(1200, 600, 1500, 330);
    ブロック名(1).Move(2900, 600, 1500, 330);
    Caption(変更枠, "幅員", 180, 1080, 500);
    Caption(変更枠, "勾配", 180, 1500, 500);
    // Per side: the current (standard) value and the corrected (station's) value.
    for (int side = 0; side <= 1; ++side) {
        const int left = 1200 + side * 1700;
        幅員(2 * side).Move(left, 1050, 720, 330);
        幅員(2 * side + 1).Move(left + 780, 1050, 720, 330);
        勾配(2 * side).Move(left, 1470, 720, 330);
        勾配(2 * side + 1).Move(left + 780, 1470, 720, 330);
    }
    Caption(変更枠, "左：現在／修正値", 1200, 1860, 1650);
    Caption(変更枠, "右：現在／修正値", 2900, 1860, 1650);
    決定ボタン.SetCaption("変　更");
    決定ボタン.Move(2900, 2190, 1500, 420);

    戻るボタン.SetCaption("戻る");
    戻るボタン.Move(240, 4800, 1800, 420);
    説明.SetCaption("画面上でブロック形状を修正したら、新しいブロック名を入力後自動作成ボタンを押してください。"
                    "現況図はブロックに含めずに残します。");
    説明.SetWordWrap(true);
    説明.Move(2280, 4800, 6500, 840);
}

void 計画ブロック修正画面::Form_Load() { LayOut(); }

void 計画ブロック修正画面::Open() {
    FillStations();
    Show();
}

void 計画ブロック修正画面::FillStations() {
    測点リスト.Clear();
    const int n = Stations();
    for (int i = 1; i <= n; ++i) {
        // A row whose station is not typed yet lists empty, as the profile grid shows it.
        const std::string station = GridCellText(tatedata(i, tate_col::kStation));
        測点リスト.AddItem((station.empty() || station[0] == '-' ? "" : " ") + station);
    }
    if (danmenbangou < 1 || danmenbangou > n) danmenbangou = n >= 1 ? 1 : 0;
    if (danmenbangou != shown_) drawn_ = false;
    ShowStation();
}

document_notice::Input 計画ブロック修正画面::UndecidedInput() const {
    const int s = shown_;
    const std::string name = ブロック名(1).Text();
    if (s < 1 || name.empty() || name == yokosakuzudata(s, sakuzu_col::kPlannedBlock)) return {};
    const std::string screen = forms::Form::Caption();
    return {screen + "の測点 " + rt::CStr(tatedata(s, tate_col::kStation)) + " の修正",
            screen + "の「" + 決定ボタン.Caption() + "」で表に入れて"};
}

void 計画ブロック修正画面::TakeDocument() {
    for (forms::TextBox* box : {&測点, &新ブロック名, &ブロック名(0), &ブロック名(1), &幅員(0), &幅員(1), &幅員(2),
                                &幅員(3), &勾配(0), &勾配(1), &勾配(2), &勾配(3)})
        box->SetText("");
    ブロック名ラベル.SetCaption("");
    shown_ = 0;
    drawn_ = false;
    danmenbangou = 1;
    FillStations();
}

void 計画ブロック修正画面::FollowShownStation() {
    if (shown_ < 1) return FillStations();
    const document_notice::RowNow now = document_notice::RowNowHolding(shownStation_, shown_, Stations());
    forms::TextBox* const typed[] = {&新ブロック名, &ブロック名(1), &幅員(1), &幅員(3), &勾配(1), &勾配(3)};
    std::vector<std::string> texts;
    for (const forms::TextBox* box : typed) texts.push_back(box->Text());
    const bool drawn = drawn_ && now.sameStation;
    danmenbangou = now.row;
    FillStations();
    drawn_ = drawn;
    if (!now.sameStation) return;
    for (std::size_t k = 0; k < texts.size(); ++k) typed[k]->SetText(texts[k]);
}

void 計画ブロック修正画面::ShowStation() {
    shown_ = danmenbangou;
    shownStation_ = shown_ >= 1 ? tatedata(shown_, tate_col::kStation) : kEmpty;
    // The list marks the station shown. A list without a current row takes its first row as soon
    // as it gets the focus, which would go to the first station and drop what was typed.
    if (shown_ >= 1 && 測点リスト.ListIndex() != shown_ - 1) {
        markingList_ = true;
        測点リスト.SetListIndex(shown_ - 1);
        markingList_ = false;
    }
    ShowFields();
}

void 計画ブロック修正画面::ShowFields() {
    const int s = shown_;
    if (s < 1) return;
    const auto text = [](float v) { return rt::CStr(v); };
    測点.SetText(GridCellText(tatedata(s, tate_col::kStation)));
    ブロック名(0).SetText(yokosakuzudata(s, sakuzu_col::kPlannedBlock));
    ブロック名(1).SetText("");
    ブロック名ラベル.SetCaption(yokosakuzudata(s, sakuzu_col::kPlannedBlock));
    新ブロック名.SetText("");
    幅員(0).SetText(yokosakuzudata(s, sakuzu_col::kLeftStandardWidth));
    幅員(2).SetText(yokosakuzudata(s, sakuzu_col::kRightStandardWidth));
    幅員(1).SetText(text(yokodata(s, yoko_col::kLeftWidth)));
    幅員(3).SetText(text(yokodata(s, yoko_col::kRightWidth)));
    勾配(0).SetText(yokosakuzudata(s, sakuzu_col::kLeftStandardSlope));
    勾配(2).SetText(yokosakuzudata(s, sakuzu_col::kRightStandardSlope));
    勾配(1).SetText(text(yokodata(s, yoko_col::kLeftCrossSlope)));
    勾配(3).SetText(text(yokodata(s, yoko_col::kRightCrossSlope)));
}

// The shown station's section in the CAD; a station whose blocks cannot be drawn clears the
// view and is told.
void 計画ブロック修正画面::DrawStation() {
    const int s = shown_;
    if (s < 1) return;
    drawn_ = false; // while the command runs
    const Stretch stretch{yokodata(s, yoko_col::kLeftWidth), yokodata(s, yoko_col::kLeftCrossSlope),
                          yokodata(s, yoko_col::kRightWidth), yokodata(s, yoko_col::kRightCrossSlope)};
    drawn_ = DrawStationSection(s, drawnHeight_);
    if (drawn_) drawnStretch_ = stretch;
}

void 計画ブロック修正画面::測点リスト_Click() {
    const int index = 測点リスト.ListIndex();
    if (index < 0 || markingList_) return;
    // The list holds the stations in row order: its index is the row.
    if (index + 1 <= Stations()) danmenbangou = index + 1;
    ShowStation();
    DrawStation();
}

void 計画ブロック修正画面::移動ボタン_Click(int index) {
    const int n = Stations();
    if (danmenbangou < 1 || danmenbangou > n) danmenbangou = std::min(1, n);
    else if (index == 0 && danmenbangou > 1) --danmenbangou;
    else if (index == 1 && danmenbangou < n) ++danmenbangou;
    ShowStation();
    DrawStation();
}

// 変更: the corrected block name and the widths and slopes it is drawn at become the station's.
void 計画ブロック修正画面::決定ボタン_Click() {
    const int s = shown_;
    if (s < 1) return;
    if (!IsUsableBlockName(ブロック名(1).Text())) {
        Tell("修正名にブロック名を入力してください（空白と < > / \\ \" : ; ? * | , = ` は使えません）。");
        return;
    }
    // The numbers are kept as the ASCII texts of what was typed.
    std::string texts[4];
    int b = 0;
    for (forms::TextBox* box : {&幅員(1), &幅員(3), &勾配(1), &勾配(3)}) {
        const rt::TypedNumber read = rt::ReadTypedNumber(box->Text());
        if (!read.taken && !rt::Trim(box->Text()).empty()) {
            Tell(read.refusal);
            return;
        }
        texts[b++] = read.text;
    }
    for (const std::string& text : texts) {
        if (!IsGivenNumberText(text)) {
            Tell("幅員と勾配の修正値を数値で入力してください（空欄と 99999 は使えません）。");
            return;
        }
    }
    yokosakuzudata(s, sakuzu_col::kPlannedBlock) = ブロック名(1).Text();
    yokosakuzudata(s, sakuzu_col::kLeftStandardWidth) = texts[0];
    yokosakuzudata(s, sakuzu_col::kRightStandardWidth) = texts[1];
    yokosakuzudata(s, sakuzu_col::kLeftStandardSlope) = texts[2];
    yokosakuzudata(s, sakuzu_col::kRightStandardSlope) = texts[3];
}

// 自動作成: what is drawn about the section, less the existing-ground reference, becomes the
// block of the new name, based at the planned block's insertion point. Once that went through,
// the station names it with the widths and slopes the section was drawn at, which are now the
// block's own: the next drawing stretches it from there and leaves it as it is.
void 計画ブロック修正画面::ブロック自動ボタン_Click() {
    const int s = shown_;
    const std::string name = 新ブロック名.Text();
    if (s < 1) return;
    if (name.empty()) {
        Tell("新ブロック名を入力してください。");
        return;
    }
    if (!IsUsableBlockName(name)) {
        Tell("新ブロック名「" + channel::TextAnswer(name) +
             "」は使えません（空白と < > / \\ \" : ; ? * | , = ` は使えません）。");
        return;
    }
    if (Upper(name) == Upper(yokosakuzudata(s, sakuzu_col::kGroundBlock))) {
        Tell("新ブロック名「" + name + "」はこの測点の現況ブロックの名前です。別の名前を入力してください。");
        return;
    }
    if (!drawn_) {
        Tell("測点 " + rt::CStr(tatedata(s, tate_col::kStation)) + " の計画断面を表示してから自動作成してください。");
        return;
    }
    const bool defined = channel::RunDrawing([&] {
        channel::Send("-block");
        channel::Send(name);
        channel::Send("Y");
        channel::Send("0," + rt::CStr(drawnHeight_));
        SendNewBlockSelection();
    });
    if (!defined) return;
    yokosakuzudata(s, sakuzu_col::kPlannedBlock) = name;
    // Other stations that draw a block of this name draw the new shape now (the CAD redefined
    // it): they stretch it from the same widths and slopes.
    for (int t = 1; t <= Stations(); ++t) {
        if (Upper(yokosakuzudata(t, sakuzu_col::kPlannedBlock)) != Upper(name)) continue;
        yokosakuzudata(t, sakuzu_col::kLeftStandardWidth) = rt::CStr(drawnStretch_.widthL);
        yokosakuzudata(t, sakuzu_col::kLeftStandardSlope) = rt::CStr(drawnStretch_.slopeL);
        yokosakuzudata(t, sakuzu_col::kRightStandardWidth) = rt::CStr(drawnStretch_.widthR);
        yokosakuzudata(t, sakuzu_col::kRightStandardSlope) = rt::CStr(drawnStretch_.slopeR);
    }
    drawn_ = false; // the drawn section went into the block
    ShowFields();   // the fields name the new block and its widths and slopes
}

void 計画ブロック修正画面::戻るボタン_Click() {
    Hide();
    forms::Get<横断図作図データー設定画面>().Show();
}
