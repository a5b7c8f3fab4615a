#pragma once
// The commands that make, open, re-read, save and let go of the document workbook.
#include "vantor/shell/lifecycle/lifecycle_messages.h"

#include <functional>

namespace 縦断bus {

// New: a new workbook of seven formatted sheets and 100 empty stations, with every variable of
// the document empty, whatever was held before (the held workbook is closed). Input the loaded screens hold that is in no
// workbook, then unsaved changes, are asked about first; every loaded screen then shows the
// new document.
void shinki();
// Open: a workbook chosen in the open dialog, read into the tables and computed. Nothing
// changes when the dialog is cancelled or the file cannot be read completely. Input the
// loaded screens hold that is in no workbook, then unsaved changes of the held document, are
// asked about before the file replaces them; every loaded screen then shows the opened document.
void hiraku();
// Reload: the profile sheet of the held workbook read again and computed.
void yomikomi();
// Save: the tables written into the held workbook, which is saved under the name chosen in
// the save dialog; the dialog proposes the document's file (none for a document of New). When
// 継続 has let go of the workbook, its file is bound again (not read); when it cannot be bound, nothing is saved.
void hozon();
// End: input the loaded screens hold that is in no workbook is asked about first (cancel: nothing happens). When the document's workbook holds changes not saved, asks
// whether to save them (yes: Save, and the program ends only once it has saved; no: they are
// dropped; cancel: nothing happens). Then the CAD running in the program ends with it, asking
// about its own unsaved drawing (CadMayEnd); the program stays when the CAD stays. Then lets go
// of a workbook that came from Open and ends the program. False when the program keeps running.
bool shuuryou();

// Ends the CAD that runs in the program's process as the program ends, the CAD asking about
// its unsaved drawing; false when the CAD stays (the user went on drawing). Set at start-up.
inline std::function<bool()> CadMayEnd;

// Before the document is let go of (End, New, Open of another file): when the held workbook
// has changes not saved, asks whether to save them first, as a spreadsheet asks. True when
// the caller may go on: nothing to save, the user chose not to save, or Save succeeded.
// Changes made after 継続 let go of the workbook count too; saved, its file is let go again.
bool MayLetGoOfChanges(const lifecycle_messages::LettingGo& what);

// Lets go of a workbook that came from Open, telling the spreadsheet to quit; a workbook made
// by New is kept. Afterwards no workbook is held, so the next New makes one; the workbook
// state stays, so that Save binds the file again.
void ReleaseOpenedWorkbook();

} // namespace 縦断bus
