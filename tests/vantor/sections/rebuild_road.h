#pragma once
// A road whose station list a rebuild at 20 m changes: start, one IP with a 50 m curve turning
// through a right angle, end. 30 m was generated earlier (no ground height) and the rebuild drops
// it; the surveyed 85 m and 150 m stay, on other rows.
#include "tests/support/drawing_fixture.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/profile_tables.h"

namespace drawing_test {

class RebuildRoadTest : public DrawingTest {
protected:
    static void SetRebuildRoad() {
        using namespace 縦断bus;
        const float points[3][3] = {{0, 0, 0}, {100, 0, 50}, {100, 100, 0}};
        ipsuu = 1;
        for (int p = 0; p < 3; ++p) {
            ipx(p) = points[p][0] * 1000;
            ipy(p) = points[p][1] * 1000;
            iphankei(p) = points[p][2] * 1000;
        }
        SetProfile({{0, 10}, {30, kEmpty}, {85, 11}, {150, 13}});
        for (int r : {1, 3, 4}) tatedata(r, 3) = tatedata(r, 5);
        tatedata(2, 3) = tatedata(2, 4) = kEmpty;
    }

    // The row of `station`; 0 when no row holds it.
    static int RowOf(float station) {
        using namespace 縦断bus;
        for (int r = 1; r <= sokutensuu; ++r)
            if (tatedata(r, 1) == station) return r;
        return 0;
    }
};

} // namespace drawing_test
