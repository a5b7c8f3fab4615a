#include "vantor/geometry/rows/gyouidou.h"

#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/station_tables.h"

namespace 縦断bus {

namespace {

template <typename T, typename V>
void Empty(T& table, int lastColumn, int r, const V& value) {
    // The cross-section text table holds fewer rows (200) than the others (500).
    if (r > table.UBound(1)) return;
    for (int c = 1; c <= lastColumn; ++c) table(r, c) = value;
}

} // namespace

void gyouwokesu(int r, const std::string& moji) {
    Empty(tatedata, 7, r, kEmpty);
    Empty(yokodata, 10, r, kEmpty);
    Empty(yokosakuzudata, 6, r, moji);
    Empty(rokatadata, 9, r, 0.0f);
}

} // namespace 縦断bus
