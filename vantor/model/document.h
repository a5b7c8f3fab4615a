#pragma once
// The document: one workbook of the spreadsheet, held from New or Open until it is let go.
// Every sheet formatter, reader and writer fetches its sheet by name through xlsheets.
#include "platform/workbook/workbook.h"

#include <memory>

namespace 縦断bus {

inline std::shared_ptr<xl::Workbook> xlbook; // the document workbook; empty when none is held
inline std::shared_ptr<xl::Sheets> xlsheets; // its worksheet collection
// True once the user has changed data while no workbook was held (after 継続 let go of it).
inline bool changedWithoutWorkbook = false;

// True while a workbook is held.
bool HasDocument();
// True when 継続 has let go of the workbook of the document in the tables (its file is
// fairumei): a workbook came from New or Open and none is held.
bool WorkbookLetGo();
// Drops both references (nothing is changed since); the spreadsheet is not told anything.
void ReleaseDocument();
// The user changed data that Save writes into the workbook (a typed cell, an inserted row):
// the held workbook now counts as holding unsaved changes, so End, New and Open ask first;
// with none held, changedWithoutWorkbook is set.
void MarkDocumentChanged();

} // namespace 縦断bus
