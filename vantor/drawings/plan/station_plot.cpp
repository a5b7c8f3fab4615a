/*
 * Plots one typed chainage on the plan without changing the station tables. Place borrows the last
 * entry of the station tables and points sokutenbangou at it. It lets keisansokutenzahyou compute
 * that entry's plan point, then puts back the entry, its auxiliary points, the side values and the
 * counter. PlotStation sends a circle of the plan's size enkei at that point, then the label
 * turned to the direction at that chainage.
 */
#include "vantor/drawings/plan/station_plot.h"

#include "platform/forms/msgbox.h"
#include "platform/runtime/number_text.h"
#include "vantor/channel/cad_channel.h"
#include "vantor/drawings/plan/station_direction.h"
#include "vantor/drawings/plan/station_label.h"
#include "vantor/geometry/alignment/keisansokutenzahyou.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/drawing_tables.h"

namespace 縦断bus {

namespace {

namespace channel = cad_channel;

// The last entry of the station tables: beyond every station and its end-of-road entry while
// the stations fit the tables, and put back after use in any case.
constexpr int kScratch = sokutenx.UBound();

// A plan point in drawing millimetres.
struct Placed {
    float x, y;
};

// Plan point of a chainage [mm], computed in the scratch entry.
Placed Place(float chainage) {
    // Everything below is put back after the computation: the counter, the scratch entry's
    // chainage, point and auxiliary points, and the side values sayuu and sayuumoji.
    const int counter = sokutenbangou;
    const float saved[] = {sokutenkyori(kScratch),
                           sokutenx(kScratch),
                           sokuteny(kScratch),
                           hojox(kScratch, hojo_col::kBefore),
                           hojox(kScratch, hojo_col::kAfter),
                           hojoy(kScratch, hojo_col::kBefore),
                           hojoy(kScratch, hojo_col::kAfter)};
    const auto savedSides = sayuu;
    const std::string savedSide = sayuumoji;

    // The computation is run for station sokutenbangou, so the counter points at the scratch entry
    // during the call.
    sokutenbangou = kScratch;
    sokutenkyori(kScratch) = chainage;
    keisansokutenzahyou();
    // The result is read before the scratch entry is restored.
    const Placed placed{sokutenx(kScratch), sokuteny(kScratch)};

    sokutenbangou = counter;
    sokutenkyori(kScratch) = saved[0];
    sokutenx(kScratch) = saved[1];
    sokuteny(kScratch) = saved[2];
    hojox(kScratch, hojo_col::kBefore) = saved[3];
    hojox(kScratch, hojo_col::kAfter) = saved[4];
    hojoy(kScratch, hojo_col::kBefore) = saved[5];
    hojoy(kScratch, hojo_col::kAfter) = saved[6];
    sayuu = savedSides;
    sayuumoji = savedSide;
    return placed;
}

} // namespace

bool ReadyToPlotStation() {
    if (HasPlanSizes()) return true;
    forms::MsgBox("測点表示円と文字の大きさがまだ決まっていません。先に平面図を作図してください。",
                  forms::vbExclamation);
    return false;
}

void PlotStation(double metres) {
    // Metres to the millimetres of the station chainages.
    const float chainage = static_cast<float>(metres * 1000);
    const Placed station = Place(chainage);
    channel::Send("CIRCLE");
    channel::Send(channel::Point(station.x, station.y) + " " + rt::CStr(enkei));
    // The text command is started and its entry closed before the label, the state
    // SendStationLabel expects.
    channel::Send("DTEXT ");
    channel::CloseTextEntry();
    // SetDirectionAt runs before SendStationLabel, so wkhidarikaku holds this chainage's left
    // normal when the rotation is sent.
    SendStationLabel(station.x, station.y, chainage, SetDirectionAt(chainage));
    channel::CloseTextEntry();
}

} // namespace 縦断bus
