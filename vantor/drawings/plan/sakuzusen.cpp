/*
 * Draws both road edges of the plan, one interval between consecutive stations at a time, from the
 * edge points already kept in the edge tables. Each side of each interval becomes one LINE or one
 * arc command on the CAD channel. CurveHolding of the interval's first station decides which.
 */
#include "vantor/drawings/plan/sakuzusen.h"

#include "vantor/channel/cad_channel.h"
#include "vantor/drawings/plan/plan_geometry.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/drawing_tables.h"
#include "vantor/model/bus/station_tables.h"

namespace 縦断bus {

namespace {

namespace channel = cad_channel;

// One side of the road: its edge point tables and the yokodata column holding its width, so that
// DrawEdge serves both sides.
struct EdgeSide {
    Table<float, 500>& x;
    Table<float, 500>& y;
    int widthColumn;
};

void DrawEdge(const EdgeSide& side, int from, int curve) {
    const int to = from + 1;
    // A kEmpty width at either end leaves this side of the interval undrawn.
    if (yokodata(from, side.widthColumn) == kEmpty || yokodata(to, side.widthColumn) == kEmpty) return;
    if (curve == 0) {
        channel::Send("LINE " + LinePoint(side.x(from), side.y(from)) + LinePoint(side.x(to), side.y(to)));
        return;
    }
    const bool left = TurnsLeftAt(curve);
    // The arc is sent as start, "c", centre, end; on a left-turning curve it runs from `from` to
    // `to`, otherwise from `to` to `from`.
    const int start = left ? from : to, end = left ? to : from;
    channel::Send("arc");
    channel::Send(channel::Point(side.x(start), side.y(start)));
    channel::Send("c");
    channel::Send(channel::Point(chuushinx(curve), chuushiny(curve)) + " " + channel::Point(side.x(end), side.y(end)));
}

} // namespace

void sakuzusen() {
    const EdgeSide left{fukuinhidarix, fukuinhidariy, yoko_col::kLeftWidth};
    const EdgeSide right{fukuinmigix, fukuinmigiy, yoko_col::kRightWidth};
    const int n = heimensokutensuu;
    // Interval `from` joins stations from and from + 1, so fewer than two stations send nothing.
    for (int from = 1; from <= n - 1; ++from) {
        const int curve = CurveHolding(from);
        DrawEdge(left, from, curve);
        DrawEdge(right, from, curve);
    }
}

} // namespace 縦断bus
