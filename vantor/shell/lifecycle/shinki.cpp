#include "vantor/shell/lifecycle/document_lifecycle.h"

#include "platform/workbook/workbook.h"
#include "vantor/geometry/grid/入出力画面.h"
#include "vantor/geometry/profile/keisantate.h"
#include "vantor/model/bus/document_state.h"
#include "vantor/model/document.h"
#include "vantor/model/station_rows.h"
#include "vantor/shell/lifecycle/document_change.h"
#include "vantor/shell/lifecycle/document_workbook.h"
#include "vantor/shell/lifecycle/failure_reason.h"
#include "vantor/shell/lifecycle/lifecycle_messages.h"
#include "vantor/shell/lifecycle/main_window_states.h"
#include "vantor/shell/lifecycle/profile_rows.h"
#include "vantor/shell/待表示.h"

#include <exception>

namespace 縦断bus {

void shinki() {
    if (!MayDropInputNotInDocument(lifecycle_messages::kMakingNew) ||
        !MayLetGoOfChanges(lifecycle_messages::kMakingNew))
        return;
    待表示& wait = forms::Get<待表示>();
    wait.ShowState("しばらくお待ちください・・", true);
    // A new document is an empty workbook of its own, whatever was held before: nothing of an
    // earlier document's data, file name or title goes into it.
    const auto previous = xlbook;
    const auto previousSheets = xlsheets;
    try {
        CreateDocumentWorkbook();
        FormatDocumentSheets();
    } catch (const std::exception& e) {
        if (xlbook && xlbook != previous) xlbook->Close();
        xlbook = previous;
        xlsheets = previousSheets;
        wait.Hide();
        lifecycle_messages::TellNewFailed(FailureReason(e));
        return;
    }
    // The earlier workbook's changes were asked about above.
    if (previous) {
        try {
            previous->Close();
        } catch (const std::exception&) {
            // Gone already: nothing of it is held any more.
        }
    }
    ClearDocumentVariables();
    bukkujoutai = 1;
    xlshuuryouflg = 0;      // the workbook is New's, as after a New before any Open
    xlbook->SetSaved(true); // its formats are New's own: nothing the user would lose
    hirakuflg = 0;
    EnableAfterNew();
    wait.ShowState("お待たせしました・・", false);

    EmptyProfileRows();
    keisantate();
    ShowDocumentOnScreens();
    forms::Get<入出力画面>().Show();
    wait.Hide();
}

} // namespace 縦断bus
