#pragma once
// The reference slopes of the cross-slope table (yokodata column 4 left, 7 right) kept with
// their stations across a rebuild of the station list, which makes the stations it generates
// anew without them and keeps only the surviving row's when it merges two.
#include <string>
#include <vector>

namespace 縦断bus {

class StationReferenceSlopes {
public:
    struct Reference {
        float station;
        float slope; // [%]
    };

    // The reference slopes of the current list with their stations (tatedata column 1).
    static StationReferenceSlopes Take();

    struct Outcome {
        std::vector<float> lost; // stations, ascending, whose reference slope no station took
    };
    // Gives every station of the current list without a reference slope on a side the one
    // taken at the same station (the nearest within the 0.04 m the rebuild merges); a
    // reference the station holds itself stays.
    Outcome GiveBackToCurrentList() const;

    // The stations whose reference slopes are gone, with what the user may do; empty when none is.
    static std::string LossNotice(const Outcome& outcome);

private:
    std::vector<Reference> left_, right_;
};

} // namespace 縦断bus
