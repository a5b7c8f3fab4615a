#pragma once
// The points of both section point tables kept with their stations across a rebuild of the
// station list. The tables hold a station's points by its row, and the rebuild adds, drops and
// reorders rows, so the points are taken by chainage before it and given back after it.
#include "vantor/sections/editors/section_point_tables.h"

#include <string>
#include <vector>

namespace 縦断bus {

class SectionPointCarry {
public:
    // The stations of the current list with points, or with points not transferred, in either
    // table.
    static SectionPointCarry Take();

    struct Outcome {
        std::vector<float> lost; // stations with points that are not in the current list
    };
    // Gives every station of the current list the points of the taken station within 0.04 m,
    // none where there is none. A row whose points now differ from those its sheet block holds
    // (they changed row, or were not transferred) is marked not transferred, so that 転送 writes
    // the sheet as the list now stands.
    Outcome GiveBackToCurrentList() const;

    // The stations whose points are gone; empty when none is.
    static std::string LossNotice(const Outcome& outcome);

    struct Side {
        std::vector<std::string> offsets, heights; // kSectionPoints each
    };
    struct Station {
        int row;
        float station;
        Side sides[2][2]; // [table: existing ground, cut/fill][left, right]
        bool untransferred[2];
        bool HasPoints() const;
    };

private:
    std::vector<Station> stations_;
};

} // namespace 縦断bus
