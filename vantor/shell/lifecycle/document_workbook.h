#pragma once
// The document workbook as the program makes it: seven named sheets, formatted.
namespace 縦断bus {

// A new workbook whose sheets carry the document's seven names, held as the document's
// workbook (xlbook, xlsheets).
void CreateDocumentWorkbook();
// The six sheet formatters over the held workbook.
void FormatDocumentSheets();
// A new formatted workbook holding what the tables hold, also on the sheets Save does not write
// (the section points and the reference points): the workbook of a document whose own file is
// gone. Raises what the spreadsheet raises.
void MakeWorkbookFromTables();

} // namespace 縦断bus
