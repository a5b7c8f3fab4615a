#pragma once
// The one rebuild of the station list, which the user asks for with ｾﾝﾀｰ・測点作図, and every
// step that follows from it: the alignment, the list with the shoulder widths, reference slopes
// and section points carried to their stations, the profile over it, the plan position of every
// station, the stations and planned heights copied into the cross-slope table and the cross
// slopes interpolated. No step is left to a later screen, so a rebuild leaves no station without its
// slopes. What the rebuild lost is told.
#include "vantor/model/drawing_settings.h"

namespace 縦断bus {

struct StationListRebuild {
    bool rebuilt = false;         // false: refused and told, with the list as it was
    bool profileComputed = false; // false: the profile stopped, shown on the warning screen
    bool crossSlopes = false;     // false: the cross slopes were refused and told
};

StationListRebuild RebuildStationList(const StationListSettings& settings);

} // namespace 縦断bus
