/*
 * Raises user errors and names the places in a workbook that their texts point to: a sheet, or a
 * cell on it.
 */
#include "platform/workbook/refusal.h"

#include "platform/runtime/error.h"
#include "platform/workbook/book_model.h"
#include "platform/workbook/range_address.h"

namespace xl::detail {

void Refuse(int number, const std::string& text) { throw rt::UserError(number, text); }

std::string SheetPlace(const SheetData& sheet) {
    // The book is held weakly. Once it is gone, the place names only the sheet.
    auto book = sheet.book.lock();
    std::string place = book ? "ブック \"" + book->fullName + "\" の" : std::string();
    return place + "シート \"" + sheet.content.name + "\"";
}

std::string CellPlace(const SheetData& sheet, int row, int column) {
    return SheetPlace(sheet) + " のセル " + CellName(row, column);
}

} // namespace xl::detail
