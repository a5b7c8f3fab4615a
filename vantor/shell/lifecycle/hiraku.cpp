#include "vantor/shell/lifecycle/document_lifecycle.h"

#include "platform/forms/msgbox.h"
#include "platform/runtime/error.h"
#include "platform/runtime/file_replace.h"
#include "platform/workbook/workbook.h"
#include "vantor/geometry/alignment/keisanip.h"
#include "vantor/geometry/grid/入出力画面.h"
#include "vantor/geometry/profile/keisantate.h"
#include "vantor/geometry/profile/警告表示画面.h"
#include "vantor/model/bus/document_state.h"
#include "vantor/model/document.h"
#include "vantor/model/sheet_messages.h"
#include "vantor/model/station_rows.h"
#include "vantor/model/sheets/coordinate_sheet.h"
#include "vantor/model/sheets/cross_slope_sheet.h"
#include "vantor/model/sheets/ip_sheet.h"
#include "vantor/model/sheets/section_point_sheets.h"
#include "vantor/model/sheets/shoulder_sheet.h"
#include "vantor/shell/lifecycle/document_change.h"
#include "vantor/shell/lifecycle/document_snapshot.h"
#include "vantor/shell/lifecycle/file_checks.h"
#include "vantor/shell/lifecycle/file_dialog.h"
#include "vantor/shell/lifecycle/lifecycle_messages.h"
#include "vantor/shell/lifecycle/main_window_states.h"
#include "vantor/shell/lifecycle/profile_rows.h"
#include "vantor/shell/待表示.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

namespace 縦断bus {

namespace {

struct ReadStep {
    const char* what; // named in the message when the step fails
    void (*run)();
};

// The sheets read and the results computed, in order.
// clang-format off
constexpr ReadStep kReadSteps[] = {
    {"縦断ｼｰﾄの読み込み", ReadProfileRows},
    {"縦断の計算", [] { keisantate(); }},
    {"横断ｼｰﾄの読み込み", ReadCrossSlopeNumbers},
    {"横断ｼｰﾄの読み込み", yomikomiyokomei},
    {"ＩＰ座標入力の読み込み", yomikomiip},
    {"路肩ｼｰﾄの読み込み", yomikomirokata},
    {"横断勾配の計算", ComputeCrossSlopesOfDocument},
    {"平面線形の計算", keisanip},
    {"現況横断ｼｰﾄの読み込み", yomikomigenkyou},
    {"切盛ﾗｲﾝ入力ｼｰﾄの読み込み", yomikomikirimori},
    {"座標値ｼｰﾄの読み込み", yomikomizahyou},
};
// clang-format on

std::string DefaultFolder() {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

// The workbook's path, or the empty text when there is none or it has already gone.
std::string PathOf(const std::shared_ptr<xl::Workbook>& book) {
    if (!book) return {};
    try {
        return book->FullName();
    } catch (const rt::Error&) {
        return {};
    }
}

bool SameWorkbook(const std::shared_ptr<xl::Workbook>& a, const std::shared_ptr<xl::Workbook>& b) {
    const std::string path = PathOf(a);
    return !path.empty() && path == PathOf(b);
}

// True when `path` names the file of the held workbook.
bool IsHeldFile(const std::string& path) {
    const std::string held = PathOf(xlbook);
    std::error_code ec;
    return !held.empty() && std::filesystem::equivalent(path, held, ec);
}

// Lets go of the held workbook so that the file is read from disk, not from what is held.
// Unsaved changes are dropped only when the user agrees. False when Open is to stop.
bool LetGoOfHeldFile(const std::string& path) {
    if (!xlbook->Saved() && lifecycle_messages::AskReopenDroppingChanges(path) != forms::vbYes) return false;
    xlbook->Close();
    return true;
}

// Binds `path` and reads the whole document from it into fresh tables, holding it as the
// document workbook. Raises at the first step that fails; `step` then names it.
void ReadDocument(const std::string& path, const char*& step) {
    // Shown from the start: the file may be held by a save of another program meanwhile.
    待表示& wait = forms::Get<待表示>();
    wait.ShowState("しばらくお待ちください・・", true);
    wait.休み.SetCaption("読み込みチューです。");

    step = lifecycle_messages::kFileStep.data();
    auto book = xl::GetObject(path);
    xlbook = book;
    xlsheets = book->Worksheets();
    xlbook->Parent()->Windows(1)->SetVisible(true);

    ClearDocumentVariables();
    for (const ReadStep& s : kReadSteps) {
        step = s.what;
        s.run();
    }
}

// A save that rewrote the file in place and stopped before it finished left the earlier content
// in a copy beside it: each such copy is named, with what to do. The content goes back through a
// save or a copy, which keep the document its owner's; a copy renamed into its place would make
// it the copy's maker's.
void TellStoppedSaveCopies(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    for (const rt::StoppedSaveCopy& copy : rt::StoppedSaveCopies(path)) {
        const std::string restore =
            "この写しを開いて「保存」で " + name + " を選んで上書きするか、写しの中身を " + name +
            " にコピーしてください（ファイルの持ち主、グループ、アクセス権はそのまま残ります）。"
            "\n写しの名前を変えて置き換えないでください（ファイルの持ち主が変わります）。";
        const std::string what =
            copy.readable
                ? "開いた内容が正しくないとき、または開けないときは、" + restore +
                      "\n開いた内容が正しいときは、この写しを削除してください。"
                : "この写しはユーザー " + copy.owner +
                      " のもので、読むことが許されていません。開いた内容が正しくないとき、または開けないときは、" +
                      copy.owner + " に写しを読めるようにしてもらってから、" + restore;
        forms::MsgBox("ファイル " + path + " の前回の保存は、書き込みの途中で止まりました。保存する前の内容は " +
                          copy.path + " に残っています。\n" + what,
                      forms::vbExclamation);
    }
}

} // namespace

void hiraku() {
    const auto path = ChooseFile(FileDialogKind::Open, DefaultFolder());
    if (!path) return;
    if (const auto refusal = OpenRefusal(*path)) {
        sheet_messages::Tell(*refusal);
        return;
    }
    TellStoppedSaveCopies(*path);
    const bool reopening = HasDocument() && IsHeldFile(*path);
    // The file 継続 let go of, chosen again: its edits are asked about as a reading again.
    std::error_code ec;
    const bool readingAgain = reopening || (WorkbookLetGo() && std::filesystem::equivalent(*path, fairumei, ec));
    const auto& what = readingAgain ? lifecycle_messages::kReopening : lifecycle_messages::kOpeningAnother;
    if (!MayDropInputNotInDocument(what)) return;
    if (reopening && !LetGoOfHeldFile(*path)) return;
    if (!reopening && !MayLetGoOfChanges(what)) return;

    const DocumentSnapshot before = DocumentSnapshot::Capture();
    const MainWindowStates menus = MainWindowStates::Capture();
    const auto previous = xlbook;
    const bool previousFromOpen = xlshuuryouflg == -1;
    const char* step = "";
    try {
        ReadDocument(*path, step);
    } catch (const std::exception& e) {
        // Let go of what this Open bound, unless it is the workbook already held.
        if (!PathOf(xlbook).empty() && !SameWorkbook(xlbook, previous)) xlbook->Close();
        before.Restore();
        menus.Restore();
        // The workbook let go of for reading the file again is gone: its tables stay, unbound.
        if (reopening) {
            ReleaseDocument();
            bukkujoutai = 0;
            xlshuuryouflg = 0;
        }
        forms::Get<待表示>().Hide();
        lifecycle_messages::TellOpenFailed(*path, step, e, !reopening);
        return;
    }
    if (previousFromOpen && !PathOf(previous).empty() && !SameWorkbook(previous, xlbook)) previous->Close();

    // What Open wrote into the workbook (the alignment's results) comes from the file itself.
    xlbook->SetSaved(true);
    fairumei = *path;
    hirakuflg = 1;
    bukkujoutai = 2;
    xlshuuryouflg = -1;
    ShowDocumentOnScreens();
    forms::Get<入出力画面>().Show();
    forms::Get<待表示>().Hide();
    EnableAfterOpen();
    TellProfileStopped();
}

} // namespace 縦断bus
