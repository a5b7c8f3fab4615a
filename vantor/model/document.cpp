/*
 * Tracks whether a workbook is held and records unsaved changes, on the workbook's saved flag when
 * one is held and otherwise in changedWithoutWorkbook, which ReleaseDocument clears.
 */
#include "vantor/model/document.h"

#include "vantor/model/bus/document_state.h"

namespace 縦断bus {

bool HasDocument() { return xlbook != nullptr && xlsheets != nullptr; }

bool WorkbookLetGo() { return !HasDocument() && bukkujoutai != 0 && !fairumei.empty(); }

void MarkDocumentChanged() {
    if (HasDocument()) xlbook->SetSaved(false);
    else changedWithoutWorkbook = true;
}

void ReleaseDocument() {
    xlsheets.reset();
    xlbook.reset();
    changedWithoutWorkbook = false;
}

} // namespace 縦断bus
