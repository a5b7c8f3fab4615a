#include "vantor/drawings/plan/plan_geometry.h"

#include "vantor/channel/cad_channel.h"
#include "vantor/geometry/alignment/tsuikasokuten.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/station_match.h"

namespace 縦断bus {

bool TurnsLeftAt(int i) {
    const double turn = (double(ipx(i)) - ipx(i - 1)) * (double(ipy(i + 1)) - ipy(i)) -
                        (double(ipy(i)) - ipy(i - 1)) * (double(ipx(i + 1)) - ipx(i));
    return static_cast<float>(turn) > 0;
}

std::string LinePoint(float x, float y) { return cad_channel::Point(x, y) + " "; }

int CurveHolding(int from) {
    // The station list merges a BC or an EC into a station up to kSameStation away, which keeps
    // its own station: an interval that starts or ends that near the curve runs on it.
    const double start = tatedata(from, tate_col::kStation), end = tatedata(from + 1, tate_col::kStation);
    for (int j = 1; j <= ipsuu; ++j) {
        if (iphankei(j) == 0) continue; // an angle point has no curve
        const double bc = static_cast<float>(ToStation(bcsokuten(j)));
        const double ec = static_cast<float>(ToStation(ecsokuten(j)));
        if (bc - start <= kSameStation && end - ec <= kSameStation) return j;
    }
    return 0;
}

} // namespace 縦断bus
