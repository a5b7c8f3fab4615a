/*
 * Sums band heights downward from y = -50; with bands of 10 and 15 mm, BandBottom(2) is -75.
 */
#include "vantor/drawings/profile_sheet/sheet_coordinates.h"

namespace 縦断bus::profile_sheet {

float BandBottom(int k) {
    float b = -50;
    for (int band = 1; band <= k; ++band) b -= obitakasazu(band);
    return b;
}

} // namespace 縦断bus::profile_sheet
