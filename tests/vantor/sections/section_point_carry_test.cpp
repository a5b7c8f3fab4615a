// The rebuild of the station list keeps the points of both section point tables with their
// stations: a station that stays takes its points to its new row, marked not transferred where
// its sheet block no longer matches; points whose station is gone are named.
#include "tests/vantor/sections/rebuild_road.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/section_tables.h"
#include "vantor/sections/editors/section_point_tables.h"
#include "vantor/sections/editors/現況横断図.h"
#include "vantor/sections/station_list_rebuild.h"
#include "vantor/sections/横断勾配入力画面.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace 縦断bus;

class SectionPointCarryTest : public drawing_test::RebuildRoadTest {
protected:
    void SetUp() override {
        RebuildRoadTest::SetUp();
        OpenDocument();
        SetRebuildRoad();
    }

    static std::set<float> MarkedStations(const SectionPointSet& set) {
        std::set<float> stations;
        for (int r : set.untransferred) stations.insert(tatedata(r, 1));
        return stations;
    }
};

TEST_F(SectionPointCarryTest, PointsFollowTheirStationsThroughTheRebuild) {
    struct Case {
        bool cutFill, right;
        float station;
        std::vector<std::pair<std::string, std::string>> points;
        bool marked; // typed but not transferred before the rebuild
    };
    const Case cases[] = {
        {false, false, 0, {{"6", "10"}}, false},                   // stays on row 1
        {false, false, 85, {{"5", "10.2"}, {"8", "10.5"}}, false}, // row 3 to another row
        {false, true, 85, {{"4", "10.1"}}, false},
        {true, true, 85, {{"2", "10.9"}}, true},
        {true, false, 150, {{"7", "12.6"}}, false}, // row 4 to another row
        {false, false, 30, {{"3", "9.9"}}, false},  // gone: named
        {true, true, 30, {{"2", "9.8"}}, true},
    };
    for (const Case& c : cases) {
        const SectionPointSet set = c.cutFill ? CutFillLine() : ExistingGround();
        const int row = RowOf(c.station);
        for (std::size_t p = 0; p < c.points.size(); ++p) {
            (c.right ? set.right : set.left)(row, int(p), 1) = c.points[p].first;
            (c.right ? set.right : set.left)(row, int(p), 2) = c.points[p].second;
        }
        CountStation(set, row);
        if (c.marked) set.untransferred.insert(row);
    }

    // The existing-ground screen stands open on row 3, the 85 m station's.
    現況横断図& screen = forms::Get<現況横断図>();
    danmenbangou = 3;
    screen.Open();
    ASSERT_EQ(screen.グリッド.TextMatrix(2, 0), "5");

    const char notice[] = "横断の点のあった次の測点はなくなりました：30。必要なら現況横断入力画面か切盛ライン設定画面で"
                          "近くの測点に入力し直してください。";
    for (const char* told : {notice, ""}) { // a rerun at the same interval changes nothing
        SCOPED_TRACE(told);
        forms::script::Reset();
        ASSERT_TRUE(RebuildStationList({true, "20"}).rebuilt);
        ASSERT_EQ(RowOf(30), 0);
        ASSERT_GT(RowOf(85), 3);
        const std::vector<std::string> messages = Messages();
        EXPECT_EQ(std::count(messages.begin(), messages.end(), notice), *told ? 1 : 0);

        int pointsFound = 0;
        for (int t = 0; t < 2; ++t) {
            const SectionPointSet set = t ? CutFillLine() : ExistingGround();
            for (int r = 1; r <= kSectionStations; ++r)
                for (int p = 0; p < kSectionPoints; ++p)
                    pointsFound += !set.left(r, p, 1).empty() + !set.right(r, p, 1).empty();
        }
        int pointsKept = 0;
        for (const Case& c : cases) {
            if (c.station == 30) continue;
            SCOPED_TRACE(c.station);
            const SectionPointSet set = c.cutFill ? CutFillLine() : ExistingGround();
            const int row = RowOf(c.station);
            const SectionPoints& side = c.right ? set.right : set.left;
            for (std::size_t p = 0; p < c.points.size(); ++p) {
                EXPECT_EQ(side(row, int(p), 1), c.points[p].first);
                EXPECT_EQ(side(row, int(p), 2), c.points[p].second);
            }
            EXPECT_EQ(side(row, int(c.points.size()), 1), "");
            EXPECT_EQ((c.right ? set.rightCount : set.leftCount)(row), int(c.points.size()));
            pointsKept += int(c.points.size());
        }
        EXPECT_EQ(pointsFound, pointsKept);
        // The open screen still shows the 85 m station, on its new row, with its points.
        EXPECT_EQ(screen.測点.Text(), "85");
        EXPECT_EQ(screen.ShownStation(), RowOf(85));
        EXPECT_EQ(screen.グリッド.TextMatrix(2, 0), "5");
        EXPECT_EQ(screen.グリッド.TextMatrix(2, 3), "4");
        // Marked: the moved stations, and the rows whose sheet blocks still hold the points of
        // the stations that were there (20 and 40 on old rows 2 and 3, 50 on row 4).
        EXPECT_EQ(MarkedStations(ExistingGround()), (std::set<float>{20, 40, 85}));
        EXPECT_EQ(MarkedStations(CutFillLine()), (std::set<float>{20, 40, 50, 85, 150}));
    }
}

// The rebuild copies the new stations and planned heights into the cross-slope table and
// interpolates the slopes itself: the cross-slope screen, loaded before, does not do it again.
TEST_F(SectionPointCarryTest, TheRebuildGivesEveryNewStationItsCrossSlopes) {
    yokodata(1, yoko_col::kLeftReferenceSlope) = 2;
    yokodata(4, yoko_col::kLeftReferenceSlope) = 5; // at 150 m
    yokodata(1, yoko_col::kRightReferenceSlope) = yokodata(4, yoko_col::kRightReferenceSlope) = 2;
    forms::Get<横断勾配入力画面>().Show();
    ASSERT_TRUE(RebuildStationList({true, "20"}).crossSlopes);
    ASSERT_GT(sokutensuu, 8);
    for (int r = 1; r <= sokutensuu; ++r) {
        const double station = tatedata(r, tate_col::kStation);
        SCOPED_TRACE(station);
        EXPECT_EQ(yokodata(r, yoko_col::kStation), tatedata(r, tate_col::kStation));
        EXPECT_EQ(yokodata(r, yoko_col::kPlannedHeight), tatedata(r, tate_col::kPlannedHeight));
        // 2 % at 0 m to 5 % at 150 m, extended beyond, to four decimals.
        const double left = std::round((2 + 3 * station / 150) * 1e4) / 1e4;
        EXPECT_NEAR(yokodata(r, yoko_col::kLeftCrossSlope), left, 1e-4);
        EXPECT_NEAR(yokodata(r, yoko_col::kRightCrossSlope), 2, 1e-6);
    }
}

} // namespace
