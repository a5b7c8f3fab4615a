// A road of 50 stations with every per-station table filled, 行挿入 and 行削除 at three places
// and a rebuild that adds and drops stations, then saved: read back by xlrd, every value lies on
// its station's row.
#include "tests/support/run_python.h"
#include "tests/vantor/shell/lifecycle/lifecycle_fixture.h"
#include "vantor/geometry/rows/gyousakujo.h"
#include "vantor/geometry/rows/gyousounyuu.h"
#include "vantor/model/bus/section_tables.h"
#include "vantor/model/bus/station_tables.h"
#include "vantor/sections/editors/section_point_sheet.h"
#include "vantor/sections/station_list_rebuild.h"

namespace lifecycle_test {
namespace {

using namespace 縦断bus;

// Row r holds station s, with values typed at it that tell s; a generated station (an earlier
// rebuild's, without a ground height) holds no ground.
void Station(int r, float s, bool surveyed) {
    tatedata(r, 1) = s;
    tatedata(r, 2) = surveyed ? 100 + s / 100 : kEmpty;
    tatedata(r, 3) = tatedata(r, 4) = kEmpty;
    for (int c = 1; c <= 10; ++c) yokodata(r, c) = kEmpty;
    yokodata(r, 2) = 3 + s / 1000;
    yokodata(r, 9) = 4 + s / 1000;
    const std::string name = rt::CStr(s);
    yokosakuzudata(r, 1) = "G" + name;
    yokosakuzudata(r, 2) = "P" + name;
    for (int c = 1; c <= 9; ++c) rokatadata(r, c) = c == 5 ? s : (c < 5 ? 5 - c : c - 4) + s / 1000;
    if (r > kSectionStations) return;
    for (auto* side : {&genkyouhidari, &genkyoumigi}) {
        (*side)(r, 0, 1) = "1";
        (*side)(r, 0, 2) = "0";
        (*side)(r, 1, 1) = "2";
        (*side)(r, 1, 2) = name;
    }
    CountStation(ExistingGround(), r);
}

TEST_F(LifecycleTest, FiftyStationsMovedAndRebuiltAreSavedEachOnItsRow) {
    shinki();
    // A straight road of 490 m; stations every 10 m, those at 40, 140, .. 440 generated.
    ipsuu = 0;
    ipx(1) = 490000;
    sokutensuu = 50;
    for (int r = 1; r <= 50; ++r) Station(r, 10.0f * (r - 1), (r - 1) % 10 != 4);
    tatedata(1, 3) = 100;
    tatedata(50, 3) = 104.9f;
    // 行削除 and 行挿入 at three places, each new row typed with a station of its own.
    for (const auto& [removed, inserted, station] : {std::tuple{3, 10, 85.0f}, {20, 30, 275.0f}, {50, 40, 365.0f}}) {
        sakujogyou(removed);
        ASSERT_EQ(sounyuugyou(inserted), "");
        Station(inserted, station, true);
    }
    // The rebuild drops the five generated stations and adds 245 and the end, 490, whose row the
    // last 行削除 took.
    const auto rebuilt = RebuildStationList({true, "245"});
    ASSERT_TRUE(rebuilt.rebuilt);
    EXPECT_EQ(sokutensuu, 50 - 5 + 2);
    ASSERT_TRUE(WriteSectionPoints(ExistingGround())); // 転送
    const std::string path = PathOf("fifty.xls");
    forms::script::QueueFileName(path);
    hozon();
    EXPECT_EQ(
        test_support::RunPython(VANTOR_SOURCE_DIR "/tests/vantor/shell/lifecycle/stations_saved.py '" + path + "'"),
        "47 stations\n");
}

} // namespace
} // namespace lifecycle_test
