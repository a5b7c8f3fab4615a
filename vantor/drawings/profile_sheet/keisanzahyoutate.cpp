/*
 * Converts the drawn stations and both ends of every vertical curve to sheet millimetres through X
 * and Y, and narrows each result to single precision for the tables the line drawings read.
 */
#include "vantor/drawings/profile_sheet/keisanzahyoutate.h"

#include "vantor/drawings/profile_sheet/sheet_coordinates.h"
#include "vantor/geometry/profile/planned_line.h"
#include "vantor/model/bus/profile_tables.h"

namespace 縦断bus::profile_sheet {

void keisanzahyoutate() {
    for (int i = 1; i <= sakuzusokutensuu; ++i) {
        // Column 1 holds x, and columns kGround to kPlannedHeight hold y under the same index as
        // the tatedata columns they come from.
        zahyoutate(i, 1) = static_cast<float>(X(tatedata(i, tate_col::kStation)));
        for (int c = tate_col::kGround; c <= tate_col::kPlannedHeight; ++c)
            zahyoutate(i, c) = static_cast<float>(Y(tatedata(i, c)));
    }
    for (int j = 1; j <= kyokusensuu; ++j) {
        const Parabola curve{keisuua(j), keisuub(j), keisuuc(j)};
        vcbx(j) = static_cast<float>(X(vcb(j)));
        vcex(j) = static_cast<float>(X(vce(j)));
        // The curve end heights are evaluated on the curve's parabola at its start and end
        // chainages.
        vcby(j) = static_cast<float>(Y(curve.HeightAt(vcb(j))));
        vcey(j) = static_cast<float>(Y(curve.HeightAt(vce(j))));
    }
}

} // namespace 縦断bus::profile_sheet
