/*
 * Finds the left and right edge plan points of the current sub-point (d3kukan, d3bangou) by
 * offsetting its centre point by each side's width along the normals at its chainage.
 */
#include "vantor/shoulder3d/model3d/keisanhoukou.h"

#include "vantor/drawings/plan/station_direction.h"
#include "vantor/model/bus/model3d_tables.h"
#include "vantor/shoulder3d/model3d/model_build.h"

namespace 縦断bus {

void keisanhoukou() {
    const int i = d3kukan, s = d3bangou;
    const Normals normals = SetDirectionAt(SubPointChainage(i, s));
    const float x = d3chuushin(i, s, chuushin_col::kX), y = d3chuushin(i, s, chuushin_col::kY);
    OffsetToward(x, y, d3hidarifukuin(s), normals, true, d3hidarix(i, s), d3hidariy(i, s));
    OffsetToward(x, y, d3migifukuin(s), normals, false, d3migix(i, s), d3migiy(i, s));
}

} // namespace 縦断bus
