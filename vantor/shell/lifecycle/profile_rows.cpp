/*
 * Fills the profile table tatedata either from what yomikomitate reads or with kEmptyStations
 * blank rows, and copies the profile across with utsushiyoko before slopes are computed only when
 * yuukousokutensuu is above zero.
 */
#include "vantor/shell/lifecycle/profile_rows.h"

#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/sheets/cross_slope_sheet.h"
#include "vantor/model/sheets/profile_sheet.h"
#include "vantor/sections/keisanyokokoubai.h"
#include "vantor/shell/lifecycle/main_window_states.h"

namespace 縦断bus {

namespace {
constexpr int kEmptyStations = 100;
} // namespace

void EmptyProfileRows() {
    // sokutensuu becomes 100 although every cell holds kEmpty, and each column up to the table's
    // second bound is cleared in rows 1 to 100.
    sokutensuu = kEmptyStations;
    for (int row = 1; row <= kEmptyStations; ++row)
        for (int column = 1; column <= tatedata.UBound(2); ++column) tatedata(row, column) = kEmpty;
}

void ReadProfileRows() {
    if (yomikomitate()) EnableAfterProfileRead();
    // Checked whether or not the read succeeded: any read that leaves zero stations falls back to
    // the empty rows.
    if (sokutensuu == 0) EmptyProfileRows();
}

void ComputeCrossSlopesOfDocument() {
    utsushiyoko();
    // A document without stations has no slopes to compute: its rows stay empty.
    if (yuukousokutensuu > 0) ComputeCrossSlopes();
}

} // namespace 縦断bus
