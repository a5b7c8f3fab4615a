/*
 * Reads, writes and formats the document's cells, turning spreadsheet failures into user errors
 * that name the sheet and the cell. Sheets come by name through DocumentSheet, which tells the
 * user when no workbook is held, or SheetNamed, which throws. Numbers are read with LeadingNumber
 * or StrictNumber, both refusing values beyond single precision. Writers gather cells in a
 * CellBatch whose WriteOver checks them all before the sheet changes, and formatters apply a
 * SheetLayout through LayOut.
 */
#include "vantor/model/sheet_cells.h"

#include "platform/runtime/conversion.h"
#include "platform/runtime/cp932.h"
#include "platform/runtime/error.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/typed_number.h"
#include "vantor/model/bus/bus_table.h"
#include "vantor/model/document.h"
#include "vantor/model/sheet_messages.h"

#include <algorithm>
#include <cmath>

namespace 縦断bus::sheet_cells {

// Columns are counted in bijective base 26, letters prepended from the last: column 28 gives (27 %
// 26) = 'B', then c = 27 / 26 = 1 gives 'A', so row 5 reads "AB5"; column 26 gives 'Z' alone.
std::string CellAddress(int row, int column) {
    std::string letters;
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
    return letters + rt::CStr(row);
}

// No workbook gives an empty result after the user is told; a held workbook without the sheet
// still throws through SheetNamed.
Sheet DocumentSheet(std::string_view name) {
    if (!HasDocument()) {
        sheet_messages::TellNoWorkbook();
        return nullptr;
    }
    return SheetNamed(name);
}

Sheet SheetNamed(std::string_view name) {
    if (!HasDocument()) throw rt::UserError(rt::errNoObject, sheet_messages::NoWorkbook());
    try {
        return xlsheets->Item(name);
    } catch (const rt::Error& e) {
        // Only the subscript error of a missing name is reworded; any other error passes on
        // unchanged.
        if (e.Number() != rt::errSubscript) throw;
        throw rt::UserError(rt::errSubscript, sheet_messages::MissingSheet(name));
    }
}

std::string Text(const xl::Worksheet& sheet, int row, int column) { return sheet.Cells(row, column)->Value().Text(); }

int LastUsedRow(const xl::Worksheet& sheet) { return sheet.UsedRange()->Address().bottom; }

// Each column is walked from filled cell to filled cell: with values at rows 3 and 9 and row 1,
// cell 2 is empty so End jumps to 3, cell 4 is empty so it jumps to 9, and from 9 the jump lands
// on an empty last row, which ends the column.
std::vector<int> RowsWithValuesBelow(const xl::Worksheet& sheet, int row, int firstColumn, int lastColumn) {
    std::vector<int> rows;
    for (int column = firstColumn; column <= lastColumn; ++column)
        for (int r = row; r < xl::kMaxRows;) {
            // The next value down the column: the cell below, or where a move down from it ends.
            auto below = sheet.Cells(r + 1, column);
            r = below->Value().IsEmpty() ? below->End(xl::xlDown)->Row() : r + 1;
            if (sheet.Cells(r, column)->Value().IsEmpty()) break; // the last row, empty
            rows.push_back(r);
        }
    // Sorting and removing duplicates merges a row found in several columns into one entry.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

bool IsBlank(const xl::Worksheet& sheet, int row, int column) { return rt::Trim(Text(sheet, row, column)).empty(); }

namespace {

// The tables hold single precision: a number beyond it (or no number at all, as a damaged
// file may hold) raises error 6 naming the cell rather than entering them as infinity.
double WithinSingle(const xl::Worksheet& sheet, int row, int column, double number) {
    if (!rt::FitsSingle(number))
        throw rt::UserError(rt::errOverflow, sheet_messages::TooLarge(sheet.Name(), CellAddress(row, column)));
    return number;
}

} // namespace

// Checks run in order: a held number, then a blank text as 0, then a text that must begin with a
// number, whose leading number rt::Val takes.
double LeadingNumber(const xl::Worksheet& sheet, int row, int column) {
    // A number is taken as it is held, not through its shortened general-format text.
    xl::CellValue value = sheet.Cells(row, column)->Value();
    if (value.IsNumber()) return WithinSingle(sheet, row, column, value.Double());
    const std::string text = value.Text();
    if (rt::Trim(text).empty()) return 0.0;
    // A text such as "No.3+10" holds no number to take: reading it as 0 would pass for data.
    if (!rt::BeginsWithNumber(text))
        throw rt::UserError(rt::errTypeMismatch, sheet_messages::NotANumber(sheet.Name(), CellAddress(row, column)));
    return WithinSingle(sheet, row, column, rt::Val(text));
}

double StrictNumber(const xl::Worksheet& sheet, int row, int column) {
    xl::CellValue value = sheet.Cells(row, column)->Value();
    // Unlike LeadingNumber, the whole text must pass rt::IsNumeric before rt::CDbl converts it, so
    // a text with trailing letters raises error 13 here.
    if (value.IsNumber()) return WithinSingle(sheet, row, column, value.Double());
    if (rt::Trim(value.Text()).empty()) return 0.0;
    if (!rt::IsNumeric(value.Text()))
        throw rt::UserError(rt::errTypeMismatch, sheet_messages::NotANumber(sheet.Name(), CellAddress(row, column)));
    return WithinSingle(sheet, row, column, rt::CDbl(value.Text()));
}

void Put(const xl::Worksheet& sheet, int row, int column, const xl::CellValue& value) {
    try {
        sheet.Cells(row, column)->SetValue(value);
    } catch (const rt::Error& e) {
        // The spreadsheet's error number is kept; only the message gains the sheet and the cell.
        throw rt::UserError(e.Number(), sheet_messages::NotWritten(sheet.Name(), CellAddress(row, column), e.what()));
    }
}

void PutNumberOrEmpty(const xl::Worksheet& sheet, int row, int column, float value) {
    // Only a value exactly equal to kEmpty becomes an empty text cell; every other value is
    // written as a number.
    Put(sheet, row, column, value == kEmpty ? xl::CellValue("") : xl::CellValue(value));
}

// Nothing touches a sheet here: cells are only appended, in call order, until WriteOver.
void CellBatch::Put(int row, int column, const xl::CellValue& value) { cells_.push_back({row, column, value}); }

void CellBatch::PutNumberOrEmpty(int row, int column, float value) {
    Put(row, column, value == kEmpty ? xl::CellValue("") : xl::CellValue(value));
}

void CellBatch::Check(const xl::Worksheet& sheet) const {
    // 32767 characters is the longest text the check lets into a cell.
    constexpr int kLongestText = 32767;
    for (const Cell& cell : cells_) {
        const xl::ValueKind kind = cell.value.Kind();
        const bool number = kind == xl::ValueKind::Single || kind == xl::ValueKind::Double;
        if (number && !std::isfinite(cell.value.Double()))
            throw rt::Error(rt::errApplication,
                            sheet_messages::NotWritten(sheet.Name(), CellAddress(cell.row, cell.column),
                                                       cell.value.Text() + " は数値として入れられません"));
        if (kind == xl::ValueKind::Text && rt::Len(cell.value.Text()) > kLongestText)
            throw rt::Error(
                rt::errApplication,
                sheet_messages::NotWritten(sheet.Name(), CellAddress(cell.row, cell.column), "文字列が長すぎます"));
    }
}

// Check runs before clear, so a refused cell leaves the sheet untouched; clear runs before the
// puts, so what it empties cannot wipe the cells just written.
void CellBatch::WriteOver(const xl::Worksheet& sheet, const std::function<void()>& clear) const {
    Check(sheet);
    if (clear) clear();
    for (const Cell& cell : cells_) sheet_cells::Put(sheet, cell.row, cell.column, cell.value);
}

void SelectAndClear(xl::Worksheet& sheet, std::string_view address) {
    sheet.Select();
    (address.empty() ? sheet.Cells() : sheet.Range(address))->ClearContents();
}

void Title(const xl::Worksheet& sheet, int row, int column, std::string_view text) {
    auto cell = sheet.Cells(row, column);
    cell->Font()->SetSize(22);
    cell->SetValue(text);
}

void Headers(const xl::Worksheet& sheet, int row, int firstColumn, const std::vector<std::string_view>& texts) {
    int column = firstColumn;
    for (std::string_view text : texts) {
        if (!text.empty()) Put(sheet, row, column, text);
        // The column advances even for an empty text, so each text keeps its position in the row.
        ++column;
    }
}

void Box(const xl::Worksheet& sheet, std::string_view address) {
    auto range = sheet.Range(address);
    // Every line gets the same continuous style and automatic colour; only the weight differs
    // between the four edges and the inside lines.
    auto line = [&](int index, int weight) {
        auto border = range->Borders(index);
        border->SetLineStyle(xl::xlContinuous);
        border->SetWeight(weight);
        border->SetColorIndex(xl::xlColorIndexAutomatic);
    };
    for (int edge : {xl::xlEdgeLeft, xl::xlEdgeTop, xl::xlEdgeBottom, xl::xlEdgeRight}) line(edge, xl::xlThin);
    for (int inside : {xl::xlInsideVertical, xl::xlInsideHorizontal}) line(inside, xl::xlHairline);
}

namespace {
void Fill(const xl::Range& range, int colorIndex) {
    auto interior = range.Interior();
    interior->SetColorIndex(colorIndex);
    interior->SetPattern(xl::xlPatternSolid);
}
} // namespace

void Shade(const xl::Worksheet& sheet, std::string_view address, int colorIndex) {
    Fill(*sheet.Range(address), colorIndex);
}

void ShadeCells(const xl::Worksheet& sheet, int row, int firstColumn, int lastColumn, int colorIndex) {
    Fill(*sheet.Range(CellAddress(row, firstColumn) + ":" + CellAddress(row, lastColumn)), colorIndex);
}

void LayOut(const xl::Worksheet& sheet, const SheetLayout& layout) {
    // Widths are set through the cells of row 2.
    int column = layout.firstWidthColumn;
    for (double width : layout.widths) sheet.Cells(2, column++)->SetColumnWidth(width);
    Title(sheet, layout.titleRow, layout.titleColumn, layout.title);
    for (const auto& header : layout.headers) Headers(sheet, header.row, header.firstColumn, header.texts);
    Box(sheet, layout.box);
    for (const auto& [range, colorIndex] : layout.shading) Shade(sheet, range, colorIndex);
}

void LayOutDocumentSheet(std::string_view name, const SheetLayout& layout) {
    // An empty sheet means DocumentSheet has already told the user, so nothing is laid out.
    if (Sheet sheet = DocumentSheet(name)) LayOut(*sheet, layout);
}

} // namespace 縦断bus::sheet_cells
