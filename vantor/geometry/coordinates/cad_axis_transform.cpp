/*
 * Turns a fit's shift (p3, p4, in metres) and angle into CAD commands that move all objects and
 * rotate them about the origin, sent line by line in one drawing run.
 */
#include "vantor/geometry/coordinates/cad_axis_transform.h"

#include "platform/runtime/number_text.h"
#include "vantor/channel/cad_channel.h"
#include "vantor/model/bus/drawing_tables.h"

namespace 縦断bus::coordinates {

std::vector<std::string> CadAxisLines(double p3, double p4, double degrees) {
    using rt::CStr;
    // Shifts are scaled by 1000, so p3 = 1.5 gives base "-1500" and relative move "@1500". "ALL\r"
    // selects everything, then ends the selection.
    return {"move",
            "ALL\r",
            CStr(-1000 * p3) + "," + CStr(-1000 * p4),
            "@" + CStr(1000 * p3) + "," + CStr(1000 * p4),
            "rotate",
            "ALL\r",
            "0,0",
            CStr(degrees)};
}

bool SendCadAxisTransform(double p3, double p4, double degrees) {
    const std::vector<std::string> lines = CadAxisLines(p3, p4, degrees);
    return cad_channel::RunDrawing([&lines] {
        for (const std::string& line : lines) {
            komando = line;
            cad_channel::Send(komando);
        }
    });
}

} // namespace 縦断bus::coordinates
