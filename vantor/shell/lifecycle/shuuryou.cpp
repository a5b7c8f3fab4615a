#include "vantor/shell/lifecycle/document_lifecycle.h"

#include "platform/forms/application.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/error.h"
#include "platform/workbook/workbook.h"
#include "vantor/model/bus/document_state.h"
#include "vantor/model/document.h"
#include "vantor/shell/lifecycle/document_change.h"
#include "vantor/shell/lifecycle/lifecycle_messages.h"

namespace 縦断bus {

namespace {

// True when the held workbook has changes that were never saved, or the user changed data
// after 継続 let go of the workbook.
bool HoldsUnsavedChanges() {
    if (!HasDocument()) return WorkbookLetGo() && changedWithoutWorkbook;
    try {
        return !xlbook->Saved();
    } catch (const rt::Error&) {
        return false; // the spreadsheet has already gone: nothing is left to save
    }
}

} // namespace

bool MayLetGoOfChanges(const lifecycle_messages::LettingGo& what) {
    if (!HoldsUnsavedChanges()) return true;
    switch (lifecycle_messages::AskSaveBefore(HasDocument() ? xlbook->FullName() : fairumei, what)) {
    case forms::vbYes: {
        const bool letGo = WorkbookLetGo();
        hozon();
        if (HoldsUnsavedChanges()) return false;
        // Saved from where 継続 left it: let go of the file again, so that the command finds
        // the document as it was (New makes a new workbook).
        if (letGo) ReleaseOpenedWorkbook();
        return true;
    }
    case forms::vbNo: return true;
    default: return false;
    }
}

void ReleaseOpenedWorkbook() {
    if (xlshuuryouflg != -1 || !HasDocument()) return;
    try {
        xlbook->Application()->Quit();
    } catch (const rt::Error&) {
        // The spreadsheet has already gone: nothing is left to quit.
    }
    ReleaseDocument();
    xlshuuryouflg = 0;
}

bool shuuryou() {
    if (!MayDropInputNotInDocument(lifecycle_messages::kEnding) || !MayLetGoOfChanges(lifecycle_messages::kEnding))
        return false;
    if (CadMayEnd && !CadMayEnd()) return false;
    ReleaseOpenedWorkbook();
    forms::End();
    return true;
}

} // namespace 縦断bus
