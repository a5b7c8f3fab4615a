#include "vantor/shell/lifecycle/document_lifecycle.h"

#include "platform/workbook/workbook.h"
#include "vantor/geometry/grid/入出力画面.h"
#include "vantor/geometry/profile/keisantate.h"
#include "vantor/model/bus/coordinate_tables.h"
#include "vantor/model/bus/document_state.h"
#include "vantor/model/document.h"
#include "vantor/model/sheet_cells.h"
#include "vantor/model/sheet_names.h"
#include "vantor/model/sheets/coordinate_sheet.h"
#include "vantor/shell/lifecycle/document_change.h"
#include "vantor/shell/lifecycle/document_snapshot.h"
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
    const bool freshWorkbook = !HasDocument();
    try {
        if (freshWorkbook) CreateDocumentWorkbook();
        bukkujoutai = 1;
        FormatDocumentSheets();
        // The formatters keep the values of a held workbook; its reference points go with the
        // earlier document, or Save would write them and the next Open show them again.
        if (!freshWorkbook) ClearReferencePoints(*sheet_cells::SheetNamed(kCoordinateSheet));
    } catch (const std::exception& e) {
        wait.Hide();
        lifecycle_messages::TellNewFailed(FailureReason(e));
        return;
    }
    // A new workbook holds no data, and so neither does its document: nothing of an earlier
    // document (no alignment point either) is saved into it.
    if (freshWorkbook) {
        ClearDocumentTables();
        xlbook->SetSaved(true); // its formats are New's own: nothing the user would lose
    } else {
        // The held workbook's tables stay, but for its reference points (emptied in its sheet
        // above): the coordinate conversion would show them, or what its last fit counted, as
        // the new document's.
        zahyoudata.Fill(0);
        zahyousuu = 0;
    }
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
