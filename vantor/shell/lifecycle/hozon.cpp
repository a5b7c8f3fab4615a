#include "vantor/shell/lifecycle/document_lifecycle.h"

#include "platform/workbook/workbook.h"
#include "vantor/model/bus/document_state.h"
#include "vantor/model/document.h"
#include "vantor/model/sheet_messages.h"
#include "vantor/model/sheets/save_writer.h"
#include "vantor/shell/lifecycle/document_workbook.h"
#include "vantor/shell/lifecycle/failure_reason.h"
#include "vantor/shell/lifecycle/file_checks.h"
#include "vantor/shell/lifecycle/file_dialog.h"
#include "vantor/shell/lifecycle/lifecycle_messages.h"
#include "vantor/shell/待表示.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace 縦断bus {

namespace {

// Binds the file the document came from again, without reading it: the tables stay as the
// user left them, and the sheets Save does not write keep what the file holds. Holds it as an
// opened workbook, so that the next 継続 lets go of it again. When it cannot be bound (moved,
// deleted, spoilt), the user is told so and a new workbook is made from the tables, as a New
// workbook, to be saved under a name the user chooses. False when neither could be held (the
// user has been told).
bool BindLetGoWorkbookAgain() {
    std::shared_ptr<xl::Workbook> book;
    std::shared_ptr<xl::Sheets> sheets;
    std::string failure;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fairumei, ec)) {
        failure = "ファイルが見つかりません（移すか消すかされたようです）。";
    } else {
        try {
            book = xl::GetObject(fairumei);
            sheets = book->Worksheets();
        } catch (const std::exception& e) {
            failure = FailureReason(e);
        }
    }
    if (!failure.empty()) {
        lifecycle_messages::TellRebindFailed(fairumei, failure);
        const bool edited = changedWithoutWorkbook;
        try {
            MakeWorkbookFromTables();
        } catch (const std::exception& e) {
            if (HasDocument()) xlbook->Close();
            ReleaseDocument();
            changedWithoutWorkbook = edited; // nothing was saved
            lifecycle_messages::TellNewFailed(FailureReason(e));
            return false;
        }
        bukkujoutai = 1;
        return true;
    }
    xlbook = book;
    xlsheets = sheets;
    bukkujoutai = 2;
    xlshuuryouflg = -1;
    xlbook->Parent()->Windows(1)->SetVisible(true);
    return true;
}

} // namespace

void hozon() {
    const bool bindAgain = WorkbookLetGo();
    if (bindAgain && !BindLetGoWorkbookAgain()) return;
    if (!HasDocument()) {
        sheet_messages::TellNoWorkbook();
        return;
    }
    待表示& wait = forms::Get<待表示>();
    wait.ShowState("しばらくお待ちください。", true);
    wait.休み.SetCaption("保存の準備中です。");

    std::optional<std::string> path;
    try {
        tensouzenbu();
        path = ChooseFile(FileDialogKind::Save, {}, fairumei);
        if (!path) {
            wait.Hide();
            return;
        }
        if (const auto refusal = SaveRefusal(*path)) {
            wait.Hide();
            sheet_messages::Tell(*refusal);
            return;
        }
        xlbook->SaveAs(*path);
    } catch (const std::exception& e) {
        wait.Hide();
        lifecycle_messages::TellSaveFailed(path.value_or(""), e);
        return;
    }
    fairumei = *path;

    wait.ShowState("保存が完了したよ ﾁｭｰﾁｭｰ・・", false);
    wait.起きる.SetVisible(true);
    wait.終了ボタン.SetVisible(true);
    wait.継続ボタン.SetVisible(true);
}

} // namespace 縦断bus
