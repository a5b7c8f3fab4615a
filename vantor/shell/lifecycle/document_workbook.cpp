/*
 * Builds the document workbook: a new spreadsheet object gets seven named sheets, becomes the held
 * xlbook and xlsheets, and is formatted by the six sheet formatters. MakeWorkbookFromTables then
 * writes what only the in-memory tables hold: the existing-ground and cut-fill section points and
 * the coordinate sheet's reference points.
 */
#include "vantor/shell/lifecycle/document_workbook.h"

#include "platform/workbook/workbook.h"
#include "vantor/geometry/coordinates/coordinate_output.h"
#include "vantor/model/bus/coordinate_tables.h"
#include "vantor/model/document.h"
#include "vantor/model/sheet_cells.h"
#include "vantor/model/sheet_names.h"
#include "vantor/model/sheets/coordinate_sheet.h"
#include "vantor/model/sheets/cross_slope_sheet.h"
#include "vantor/model/sheets/ip_sheet.h"
#include "vantor/model/sheets/profile_sheet.h"
#include "vantor/model/sheets/section_point_sheets.h"
#include "vantor/model/sheets/shoulder_sheet.h"
#include "vantor/sections/editors/section_point_tables.h"

#include <algorithm>
#include <vector>

namespace 縦断bus {

void CreateDocumentWorkbook() {
    auto book = xl::CreateObject("Excel.sheet");
    auto sheets = book->Worksheets();
    book->Parent()->Windows(1)->SetVisible(true);
    sheets->Item("Sheet1")->SetName("座標値ｼｰﾄ");
    for (const char* name : {"路肩ｼｰﾄ", "ＩＰ座標入力", "横断ｼｰﾄ", "縦断ｼｰﾄ", "現況横断ｼｰﾄ", "切盛ﾗｲﾝ入力ｼｰﾄ"}) {
        book->Sheets()->Add();
        sheets->Item(1)->SetName(name);
    }
    // xlbook and xlsheets are set only after every sheet is named, so a failure above leaves the
    // previously held workbook in place.
    xlbook = book;
    xlsheets = sheets;
}

void FormatDocumentSheets() {
    shoshikitate();
    shoshikiip();
    shoshikigenkyou();
    shoshikizahyou();
    shoshikiyoko();
    shoshikirokata();
}

namespace {

void WriteSectionPoints(const SectionPointSet& set) {
    // Each editable station from 1 to EditableStations() is counted before the sheet write uses
    // the set's left and right counts.
    for (int s = 1; s <= EditableStations(); ++s) CountStation(set, s);
    WriteSectionPointSheet(set.sheet, set.left, set.right, set.leftCount, set.rightCount);
}

std::vector<coordinates::ReferenceRow> ReferenceRows() {
    std::vector<coordinates::ReferenceRow> rows;
    // Rows stop at the smaller of zahyousuu and the table's first upper bound: with zahyousuu 5
    // and bound 3, three rows are written; empty cells stay default in the row.
    for (int r = 1; r <= std::min(zahyousuu, static_cast<int>(zahyoudata.UBound(1))); ++r) {
        coordinates::ReferenceRow row;
        for (int c = 1; c <= 4; ++c)
            if (zahyoudata(r, c) != kEmpty) row[c - 1] = zahyoudata(r, c);
        rows.push_back(row);
    }
    return rows;
}

} // namespace

void MakeWorkbookFromTables() {
    CreateDocumentWorkbook();
    FormatDocumentSheets();
    WriteSectionPoints(ExistingGround());
    WriteSectionPoints(CutFillLine());
    coordinates::WriteReferencePoints(*sheet_cells::SheetNamed(kCoordinateSheet), ReferenceRows());
}

} // namespace 縦断bus
