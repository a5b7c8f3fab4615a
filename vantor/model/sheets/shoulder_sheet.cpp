/*
 * Lays out the shoulder width sheet (L4 to L1 left in columns A to D, the station in E, L1 to L4
 * right in F to I) and moves it to and from rokatadata. Reading gathers every row that has a
 * station and hands the rows to StationWidths, which places them in the current station list. Rows
 * it cannot place, and rows with widths but no station, are listed to the user. Writing puts
 * stations from tatedata and widths from rokatadata, after clearing A1 down to the table's last
 * row.
 */
#include "vantor/model/sheets/shoulder_sheet.h"

#include "platform/runtime/number_text.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/station_tables.h"
#include "vantor/model/sheet_cells.h"
#include "vantor/model/sheet_messages.h"
#include "vantor/model/sheet_names.h"
#include "vantor/model/station_widths.h"

#include <algorithm>

namespace 縦断bus {

using namespace sheet_cells;

namespace {

constexpr int kFirstRow = 5;
constexpr int kColumns = 9;
constexpr int kStationColumn = 5;
constexpr int kLastRow = kFirstRow + decltype(rokatadata)::UBound(1) - 1;

const SheetLayout kLayout{
    .titleRow = 1,
    .titleColumn = 2,
    .title = "路肩幅員入力",
    // clang-format off
    .headers = {{4, 1, {"Ｌ４（左）", "Ｌ３（左）", "Ｌ２（左）", "Ｌ１（左）", "測　点", "Ｌ１（右）",
                        "Ｌ２（右）", "Ｌ３（右）", "Ｌ４（右）"}}},
    // clang-format on
    .box = "A4:I105",
    .shading = {{"A4:I4", 40}, {"E5:E105", 36}},
};

// The array is indexed by column number 1 to 9, and index 0 is unused. A width of 0 counts as
// none, the same as a blank cell.
bool HasWidth(const std::array<float, 10>& widths) {
    for (int c = 1; c <= kColumns; ++c)
        if (c != kStationColumn && widths[c] != 0) return true;
    return false;
}

std::string RowsNotInTheList(const std::vector<std::string>& rows) {
    std::string text = "路肩ｼｰﾄの次の行は測点が今の測点の並びにないので、幅を読み込みませんでした：";
    // Entries are joined with "、", with none before the first.
    for (std::size_t k = 0; k < rows.size(); ++k) text += (k ? "、" : "") + rows[k];
    return text + "\n縦断の測点か路肩ｼｰﾄの測点を直してから読み込んでください。";
}

} // namespace

void shoshikirokata() { LayOutDocumentSheet(kShoulderSheet, kLayout); }

void yomikomirokata() {
    Sheet sheet = DocumentSheet(kShoulderSheet);
    if (!sheet) return;
    // Every cell is read before the table changes, so that a refused cell leaves it whole.
    std::vector<StationWidths::Row> rows;
    std::vector<std::string> withoutStation;
    // Stops at the sheet's last used row or at the table's last row, whichever comes first.
    const int last = std::min(LastUsedRow(*sheet), kLastRow);
    for (int row = kFirstRow; row <= last; ++row) {
        // Each row starts with station 0 and all widths at 0, and keeps its sheet row so it can be
        // named if it is lost.
        StationWidths::Row read{0, {}, row};
        for (int column = 1; column <= kColumns; ++column)
            if (!IsBlank(*sheet, row, column))
                read.widths[column] = static_cast<float>(LeadingNumber(*sheet, row, column));
        if (!IsBlank(*sheet, row, kStationColumn)) {
            // The station is the number read from column E, so a text there has already gone
            // through LeadingNumber.
            read.station = read.widths[kStationColumn];
            rows.push_back(read);
        } else if (HasWidth(read.widths)) {
            withoutStation.push_back(rt::CStr(row) + "行目（測点なし）");
        }
    }
    const StationWidths::Outcome outcome = StationWidths::Of(rows).GiveToCurrentList();
    std::vector<std::string> notRead;
    for (const StationWidths::Row& lost : outcome.lost)
        notRead.push_back(rt::CStr(lost.source) + "行目（" + rt::CStr(lost.station) + "）");
    // Rows whose station was not placed are listed first, then rows that have no station.
    notRead.insert(notRead.end(), withoutStation.begin(), withoutStation.end());
    if (!notRead.empty()) sheet_messages::Tell(RowsNotInTheList(notRead));
}

// True only when yomikomirokata raised no rt::Error.
bool ReadShoulderSheet() { return sheet_messages::ReadTellingFailure(yomikomirokata); }

void tensourokata() {
    Sheet sheet = DocumentSheet(kShoulderSheet);
    if (!sheet) return;
    // Every row the table can hold, so that no row of an earlier, longer list stays.
    CellBatch cells;
    // Only stations 1 to sokutensuu are put, and the rest of A1 down to the last table row is left
    // cleared.
    for (int station = 1; station <= sokutensuu; ++station)
        for (int column = 1; column <= kColumns; ++column)
            cells.PutNumberOrEmpty(station + kFirstRow - 1, column,
                                   column == kStationColumn ? tatedata(station, tate_col::kStation)
                                                            : rokatadata(station, column));
    cells.WriteOver(*sheet, [&] {
        SelectAndClear(*sheet, "A1:" + CellAddress(kLastRow, kColumns));
        LayOut(*sheet, kLayout);
    });
}

} // namespace 縦断bus
