/*
 * Places one plan station's road edge points and sends its chainage label as the answers of a text
 * command that is already running. PlaceStationEdges sets the direction scratch values that
 * SendStationLabel reads for the rotation, so it has to run first, as sakuzusokuten does.
 */
#include "vantor/drawings/plan/station_label.h"

#include "platform/runtime/number_text.h"
#include "vantor/channel/cad_channel.h"
#include "vantor/drawings/plan/station_direction.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/drawing_tables.h"
#include "vantor/model/bus/station_tables.h"

#include <cmath>

namespace 縦断bus {

namespace channel = cad_channel;

Normals PlaceStationEdges(int k) {
    const Normals normals = SetStationDirection(k);
    // Widths in yokodata are multiplied by 1000 into the millimetres of the plan coordinates.
    OffsetToward(sokutenx(k), sokuteny(k), double(yokodata(k, yoko_col::kLeftWidth)) * 1000, normals, true,
                 fukuinhidarix(k), fukuinhidariy(k));
    OffsetToward(sokutenx(k), sokuteny(k), double(yokodata(k, yoko_col::kRightWidth)) * 1000, normals, false,
                 fukuinmigix(k), fukuinmigiy(k));
    return normals;
}

void SendStationLabel(float x, float y, float chainage, const Normals& normals) {
    PointToward(x, y, mojiichi, normals.left, mojix, mojiy);
    channel::Send(channel::Point(mojix, mojiy));
    channel::Send(rt::CStr(mojidaka));
    // The rotation is the left normal left by the last SetDirection call, so it must have been
    // this station's direction.
    channel::Send(rt::CStr(wkhidarikaku));
    channel::Send(channel::TextAnswer(StationLabelText(chainage)));
    channel::CloseTextEntry();
}

std::string StationLabelText(float chainage) {
    const double metres = chainage / 1000.0;
    const double whole = std::floor(metres);
    const float pastWhole = static_cast<float>(std::fabs(metres - whole));
    // For example, 12004 mm gives 12.004 m, 0.004 past the whole metre, so "+ 12.00"; 12345.4 mm
    // rounds to 12345 and gives the text of 12.345.
    if (pastWhole < 0.009f) return "+ " + rt::CStr(whole) + ".00";
    return "+ " + rt::CStr(std::floor(double(chainage) + 0.5) / 1000);
}

void sakuzusokuten() {
    const int k = sokutenbangou;
    const Normals normals = PlaceStationEdges(k);
    SendStationLabel(sokutenx(k), sokuteny(k), sokutenkyori(k), normals);
}

} // namespace 縦断bus
