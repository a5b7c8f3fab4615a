#pragma once
// Rebuilds the station list shared by tatedata, yokodata and yokosakuzudata from the current
// alignment: the surveyed stations (those with a ground height) and the gradient-change points
// (a reference height or curve length) are kept, a BC, a middle and an EC station are added
// for every curve, regular stations when they are wanted (at the interval given as a text in
// metres), the start and the end; the list is sorted and stations within 0.04 m of each other
// merged. A list the tables cannot hold, two change points that would merge into one, or a
// regular-station interval that is not positive, is refused with a message and the tables
// stay as they were; the result tells whether the list was rebuilt.
#include "vantor/model/station_rows.h"

#include <string>
#include <vector>

namespace 縦断bus {

// What a rebuild dropped of the user's input, for the notice of lost stations.
struct StationListLoss {
    // Stations, ascending, whose carriageway width (yokodata column 2 or 9) no station of the
    // new list took.
    std::vector<float> widths;
    // Surveyed stations merged into a station within 0.04 m: their ground height stays only
    // where that station had none.
    struct Merged {
        float station, ground; // the merged station and its ground height
        int into;              // row of the station it was merged into
    };
    std::vector<Merged> merged;
    // Stations, ascending, whose block names or standard widths no station of the new list took.
    std::vector<float> texts;
    // Computed values (areas) of stations no longer in the list, cleared.
    RowsLost computed;
};

bool tsuikasokuten(bool regularStations = false, const std::string& stationInterval = {},
                   StationListLoss* loss = nullptr);

// A chainage in millimetres as the station in metres the list gives it: half up to 0.01 m.
double ToStation(float chainage);

// The lines of the notice for what the rebuild dropped, read after it (the rows of `into`);
// empty when nothing was.
std::string StationListLossNotice(const StationListLoss& loss);

} // namespace 縦断bus
