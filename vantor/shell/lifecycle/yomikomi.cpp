/*
 * Reloads the profile from the document's workbook behind a wait screen, then recomputes, redraws
 * the grid and shows the input screen. A failure while making the window visible or reading
 * unloads the wait screen and reports the reason, with nothing recomputed.
 */
#include "vantor/shell/lifecycle/document_lifecycle.h"

#include "vantor/geometry/grid/hyoujitate.h"
#include "vantor/geometry/profile/keisantate.h"
#include "vantor/geometry/grid/入出力画面.h"
#include "vantor/geometry/profile/警告表示画面.h"
#include "vantor/model/document.h"
#include "vantor/shell/lifecycle/failure_reason.h"
#include "vantor/shell/lifecycle/lifecycle_messages.h"
#include "vantor/shell/lifecycle/profile_rows.h"
#include "vantor/model/sheet_messages.h"
#include "vantor/shell/待表示.h"

#include <exception>

namespace 縦断bus {

void yomikomi() {
    // Without a held workbook there is no sheet to read: the user is told and nothing changes.
    if (!HasDocument()) {
        sheet_messages::TellNoWorkbook();
        return;
    }
    待表示& wait = forms::Get<待表示>();
    wait.ShowState("しばらくお待ちください・・", true);
    try {
        // The workbook's first window is made visible before reading; an exception from either
        // step lands in the catch below.
        xlbook->Parent()->Windows(1)->SetVisible(true);
        ReadProfileRows();
    } catch (const std::exception& e) {
        forms::Unload<待表示>();
        lifecycle_messages::TellReloadFailed(FailureReason(e));
        return;
    }
    wait.ShowState("お待たせしました・・", false);
    keisantate();
    hyoujitate();
    forms::Get<入出力画面>().Show();
    forms::Unload<待表示>();
    TellProfileStopped();
}

} // namespace 縦断bus
