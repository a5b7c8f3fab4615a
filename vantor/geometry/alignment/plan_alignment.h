#pragma once
// The plan command in two steps, which callers compose: the station list prepared (the
// alignment with its sheet output, the list rebuilt with the shoulder offset widths and the
// reference slopes carried to their stations, the profile over it and its grid), then every
// station placed on the plan.
// Each step runs only once the one before has succeeded. The cross slopes (keisanyokokoubai)
// are left to be computed for the new list.
#include "vantor/geometry/alignment/tsuikasokuten.h"
#include "vantor/model/drawing_settings.h"
#include "vantor/model/station_reference_slopes.h"
#include "vantor/model/station_widths.h"

#include <string>

namespace 縦断bus {

struct PreparedStationList {
    // The alignment was computed and the list rebuilt; `widths` and `references` tell what
    // became of the shoulder offset widths and the reference slopes. False when the alignment
    // or the list was refused (told to the user) or an IP is to be checked, with the list, the
    // profile and the positions as they were.
    bool rebuilt = false;
    StationWidths::Outcome widths;
    StationReferenceSlopes::Outcome references;
    StationListLoss list; // carriageway widths and surveyed stations
    // The profile over the rebuilt list was computed too, and the stations may be placed;
    // false when it stopped, shown on the warning screen.
    bool profileComputed = false;
};

// The first step, with the regular stations the drawing screen asks for.
PreparedStationList PrepareStationList(const StationListSettings& settings);

// The stations whose shoulder or carriageway widths or reference slopes the rebuild lost, and
// the surveyed stations it merged into others; empty when none.
std::string LossNotice(const PreparedStationList& prepared);

// The alignment with the drawing screen's sheet output; true when the later steps may run.
bool ComputePlanAlignment();

// The chainage of stations 1..count into sokutenkyori and, with `onPlan`, their plan positions
// on the computed alignment with the auxiliary points hojokyori either side; sokutenbangou is
// then left at count + 1.
void PlaceStations(int count, bool onPlan = true);

// Plan position and auxiliary points 1 mm either side of every station of the list;
// sokutenbangou is left at sokutensuu + 1.
void PlaceAllStations();

// What a command that needs the stations' plan positions says where no alignment of the IP
// table as it stands has been computed.
extern const char kNoPlanAlignment[];

// Makes sure every station of the list as it stands has its plan position: kept when it has
// one on the alignment the tables hold, otherwise placed on that alignment when it was
// computed from the IP table as it stands (as Open computes it), without rebuilding the list.
// False, with nothing changed or told, where no such alignment is computed.
bool EnsurePlanPositions();
// EnsurePlanPositions for a command of a screen: where it fails the user is told kNoPlanAlignment.
bool EnsurePlanPositionsOrTell();

} // namespace 縦断bus
