/*
 * Records each alignment computation as a generation counter, a completion flag and a snapshot of
 * the IP points and radii it used, which AlignmentOfIpTable compares with the current IP table.
 */
#include "vantor/geometry/alignment/computed_alignment.h"

#include "vantor/model/bus/alignment_tables.h"

#include <algorithm>

namespace 縦断bus {

namespace {

// The points 0 .. ipsuu + 1 the tables hold, or none.
int LastPoint() { return std::clamp(ipsuu + 1, -1, ipx.UBound()); }

} // namespace

void NoteAlignmentComputed(bool complete) {
    ++heimenkeisankaisuu;
    keisanzumi = complete ? 1 : 0;
    keisanipsuu = ipsuu;
    for (int p = 0; p <= LastPoint(); ++p) {
        keisanipx(p) = ipx(p);
        keisanipy(p) = ipy(p);
        keisaniphankei(p) = iphankei(p);
    }
}

int AlignmentGeneration() { return heimenkeisankaisuu; }

bool AlignmentOfIpTable() {
    // A change in the IP count decides the answer before any point is compared, and an incomplete
    // computation never matches.
    if (keisanzumi != 1 || keisanipsuu != ipsuu) return false;
    for (int p = 0; p <= LastPoint(); ++p)
        if (keisanipx(p) != ipx(p) || keisanipy(p) != ipy(p) || keisaniphankei(p) != iphankei(p)) return false;
    return true;
}

} // namespace 縦断bus
