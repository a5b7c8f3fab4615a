/*
 * Computes each offset line's plan point at every plan station: the station point, its normals,
 * the line's width and side go to OffsetToward together with the line's x and y at that station.
 */
#include "vantor/shoulder3d/shoulder/keisanrokatasen.h"

#include "vantor/drawings/plan/station_direction.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/shoulder3d/shoulder/offset_lines.h"

namespace 縦断bus {

void keisanrokatasen() {
    const int n = heimensokutensuu;
    for (int station = 1; station <= n; ++station) {
        const Normals normals = SetStationDirection(station);
        for (int k = 0; k < kOffsetLines; ++k) {
            const OffsetLine& line = OffsetLineOf(k);
            // A width of 3.5 gives a distance of 3500.
            const double distance = OffsetWidth(line, station) * 1000.0f;
            OffsetToward(sokutenx(station), sokuteny(station), distance, normals, line.left, line.x(station),
                         line.y(station));
        }
    }
}

} // namespace 縦断bus
