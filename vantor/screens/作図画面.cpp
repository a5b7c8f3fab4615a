/*
 * Wires the screen's handlers, lays out its three pages, fills the setting defaults, and holds the
 * number helpers the pages share, all of which read boxes through the typed-number reader. The
 * plan and cross-section pages' handlers call KeepSettings, the one path from the setting boxes
 * into planSettings, sectionSettings and stationListSettings. The tab strip numbers its tabs from
 * 1 and 絵 numbers its pages from 0, so a click raises the page one below the selected tab. A new
 * document reruns shokidl, so the default datum follows the document held.
 */
#include "vantor/screens/作図画面.h"

#include "platform/runtime/conversion.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/typed_number.h"
#include "vantor/channel/cad_channel.h"
#include "vantor/drawings/profile_sheet/band_defaults.h"
#include "vantor/model/drawing_home.h"
#include "vantor/model/drawing_settings.h"
#include "vantor/model/main_window.h"

using namespace 縦断bus;

// Wiring runs in the constructor, ahead of Form_Load, so every page's handlers are in place
// whichever page is used first.
作図画面::作図画面() : forms::Form(forms::FormKind::Apart) { Wire(); }

作図画面::~作図画面() = default;

double 作図画面::Number(const forms::TextBox& box) { return rt::ReadTypedNumber(box.Text()).value; }

// An empty box gives 0, not the kept value. Example: 縮尺 holding "abc" while planSettings.scale is
// 500 returns 500 and writes the refusal into `refused`; a later refused box leaves that text as
// it is.
double 作図画面::KeptNumber(const forms::TextBox& box, double kept, std::string& refused) {
    if (rt::Trim(box.Text()).empty()) return 0;
    const rt::TypedNumber read = rt::ReadTypedNumber(box.Text());
    if (read.taken) return read.value;
    // Only the first refusal is kept, so the message tells of the first refused box in the order
    // the caller reads them.
    if (refused.empty()) refused = read.refusal;
    return kept;
}

std::string 作図画面::NumberText(const forms::TextBox& box) { return rt::ReadTypedNumber(box.Text()).text; }

// Stops at the first refused box, so at most one message shows per call and the boxes after it are
// not read.
bool 作図画面::RefuseNonNumbers(std::initializer_list<const forms::TextBox*> boxes) {
    for (const forms::TextBox* box : boxes) {
        const rt::TypedNumber read = rt::ReadTypedNumber(box->Text());
        if (read.taken) continue;
        forms::MsgBox(read.refusal, forms::vbExclamation);
        return true;
    }
    return false;
}

// Example: TooMany("ＩＰ", 52, 49) shows "ＩＰが52あります。49までしか扱えません。".
void 作図画面::TooMany(const std::string& what, int count, int limit) {
    forms::MsgBox(what + "が" + rt::CStr(count) + "あります。" + rt::CStr(limit) + "までしか扱えません。",
                  forms::vbExclamation);
}

void 作図画面::Wire() {
    タブ図面.OnClick = [this] { タブ図面_Click(); };
    取り消し.OnClick = [this] { 取り消し_Click(); };
    WireProfilePage();
    WireSectionPage();
    WirePlanPage();
}

// captions_ owns the label, so it lives as long as the screen; it sits 30 below `top` and is 270
// high.
forms::Label& 作図画面::Legend(forms::Container& on, const std::string& text, int left, int top, int width) {
    captions_.push_back(std::make_unique<forms::Label>(on));
    forms::Label& label = *captions_.back();
    label.SetCaption(text);
    label.Move(left, top + 30, width, 270);
    return label;
}

// Positions and captions; what the screen's design holds.
void 作図画面::LayOut() {
    SetCaption("作図");
    Move(1200, 900, 9600, 7500);
    タブ図面.Move(120, 120, 9240, 6300);
    取り消し.SetCaption("戻　る");
    取り消し.Move(7800, 6540, 1560, 450);
    LayOutProfilePage();
    LayOutSectionPage();
    LayOutPlanPage();
}

void 作図画面::Form_Load() {
    LayOut();

    for (const char* interval : {"20", "40", "60"}) 測点間隔.AddItem(interval);
    タブ図面.SetTabCaption(1, "縦断図");
    タブ図面.AddTab("横断図");
    タブ図面.AddTab("平面図");
    // The pages are sized to the tab strip's client area once its tabs exist, and page 0 is raised
    // so the profile page shows first.
    for (int page = 0; page <= 2; ++page)
        絵(page).Move(タブ図面.ClientLeft(), タブ図面.ClientTop(), タブ図面.ClientWidth(), タブ図面.ClientHeight());
    絵(0).ZOrder(0);
    // The channel is opened and the screen registered before shokidl computes the datum; the
    // screen is never unloaded, so this runs once per run.
    cad_channel::Open();
    drawing_home::Set(*this);
    shokidl();
    SH.SetText(rt::CStr(200));
    SV.SetText(rt::CStr(100));

    profile_sheet::SetBandDefaults();

    用紙高.SetText(rt::CStr(kSectionStart.sheetHeight));
    用紙幅.SetText(rt::CStr(81));
    段数.SetText(rt::CStr(kSectionStart.tiers));
    測点Y.SetText(rt::CStr(kSectionStart.cellHalfHeight));
    測点X.SetText(rt::CStr(kSectionStart.cellHalfWidth));
    計画高.SetText(rt::CStr(kSectionStart.plannedHalfHeight));
    計画幅.SetText(rt::CStr(kSectionStart.plannedHalfWidth));
    左幅.SetText(rt::CStr(3));
    左勾配.SetText(rt::CStr(2));
    右幅.SetText(rt::CStr(3));
    右勾配.SetText(rt::CStr(2));
    縮尺.SetText(rt::CStr(kPlanStart.scale));
    文字サイズ.SetText(rt::CStr(kPlanStart.textSize));
    文字位置.SetText(rt::CStr(kPlanStart.labelOffset));
    径.SetText(rt::CStr(kPlanStart.circleSize));
}

// The one reading of the setting boxes: the drawings below the screen take these values. A
// text refused as a number leaves the setting as it was; the drawing tells of it.
void 作図画面::KeepSettings() {
    // Each settings struct is built whole and then assigned, so its `refused` holds only this
    // reading's refusal and never one left from an earlier change.
    PlanSettings plan;
    plan.scale = KeptNumber(縮尺, planSettings.scale, plan.refused);
    plan.textSize = KeptNumber(文字サイズ, planSettings.textSize, plan.refused);
    plan.labelOffset = KeptNumber(文字位置, planSettings.labelOffset, plan.refused);
    plan.circleSize = KeptNumber(径, planSettings.circleSize, plan.refused);
    planSettings = plan;
    SectionSettings section;
    section.tiers = KeptNumber(段数, sectionSettings.tiers, section.refused);
    section.sheetHeight = KeptNumber(用紙高, sectionSettings.sheetHeight, section.refused);
    section.cellHalfWidth = KeptNumber(測点X, sectionSettings.cellHalfWidth, section.refused);
    section.cellHalfHeight = KeptNumber(測点Y, sectionSettings.cellHalfHeight, section.refused);
    section.plannedHalfWidth = KeptNumber(計画幅, sectionSettings.plannedHalfWidth, section.refused);
    section.plannedHalfHeight = KeptNumber(計画高, sectionSettings.plannedHalfHeight, section.refused);
    sectionSettings = section;
    // The interval is kept as the combo's text, with no number reading.
    stationListSettings = {.regularStations = 基準チェックボタン.Value() == forms::vbChecked,
                           .interval = 測点間隔.Text()};
}

// Tab 1 (縦断図) raises 絵(0), tab 3 (平面図) raises 絵(2).
void 作図画面::タブ図面_Click() { 絵(タブ図面.SelectedItem() - 1).ZOrder(0); }

void 作図画面::取り消し_Click() {
    main_window::SetWindowState(forms::vbMaximized);
    Hide();
}

// Only the datum is recomputed; the other setting boxes keep what they show.
void 作図画面::TakeDocument() { shokidl(); }
