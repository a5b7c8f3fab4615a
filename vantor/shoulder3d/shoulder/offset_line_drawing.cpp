/*
 * Sends one offset line to the CAD between consecutive stations, as LINE segments or as
 * centre-based arcs where a curve holds the segment at an unchanged width, using the x and y the
 * line holds at each station.
 */
#include "vantor/shoulder3d/shoulder/offset_line_drawing.h"

#include "vantor/channel/cad_channel.h"
#include "vantor/drawings/plan/plan_geometry.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/shoulder3d/shoulder/offset_lines.h"

namespace 縦断bus {

namespace channel = cad_channel;

void DrawOffsetLine(int k) {
    const OffsetLine& line = OffsetLineOf(k);
    const auto point = [&line](int station) { return channel::Point(line.x(station), line.y(station)); };
    const int n = heimensokutensuu;
    for (int from = 1; from <= n - 1; ++from) {
        const int to = from + 1;
        const float width = OffsetWidth(line, from);
        // A width of 0 at either end leaves the segment out, so the line breaks where it is
        // absent.
        if (width == 0 || OffsetWidth(line, to) == 0) continue;
        // An arc only when the width stays the same; a width that changes on a curve gets a
        // straight chord.
        const int curve = width == OffsetWidth(line, to) ? CurveHolding(from) : 0;
        if (curve == 0) {
            channel::Send("LINE " + point(from) + " " + point(to) + " ");
            continue;
        }
        // Counter-clockwise about the centre: from the earlier station on a left curve.
        const bool left = TurnsLeftAt(curve);
        channel::Send("arc");
        channel::Send(point(left ? from : to));
        channel::Send("c");
        channel::Send(channel::Point(chuushinx(curve), chuushiny(curve)) + " " + point(left ? to : from));
    }
}

} // namespace 縦断bus
