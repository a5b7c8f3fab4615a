// The road edges of the plan follow the road where the station list merged a curve's BC or EC
// into a station just beside it: a BC 0.03 m after a regular station, a surveyed station 0.02 m
// before a BC, reverse curves 0.03 m apart, a first BC 0.01 m after the start. Each road is
// drawn near the origin and some 9 km from it (where the seven digits of a sent number still
// give millimetres), and the DXF is read back by ezdxf and checked against the edges worked
// out there.
#include "tests/support/cad_end.h"
#include "tests/support/output_path.h"
#include "tests/vantor/drawings/plan/plan_fixture.h"
#include "vantor/channel/cad_channel.h"
#include "vantor/drawings/plan/sakuzuheimen.h"
#include "vantor/geometry/alignment/tsuikasokuten.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace 縦断bus;

class PlanEdges : public plan_test::PlanTest, protected test_support::CadEnd {};

struct Road {
    const char* name;
    std::vector<std::array<double, 3>> points; // x, y, radius [m]
    std::vector<float> surveyed;               // stations with a ground height [m]
    bool regular20;                            // regular stations every 20 m
};

const Road kRoads[] = {
    {"BC 0.03 m after a regular station", {{0, 0, 0}, {110.03, 0, 50}, {110.03, 100, 0}}, {}, true},
    {"surveyed station 0.02 m before a BC", {{0, 0, 0}, {100, 0, 50}, {100, 100, 0}}, {49.98f}, false},
    {"reverse curves 0.03 m apart", {{0, 0, 0}, {100, 0, 50}, {100, 90.03, 40}, {200, 90.03, 0}}, {}, false},
    {"first BC 0.01 m after the start", {{0, 0, 0}, {50.01, 0, 50}, {50.01, 80, 0}}, {}, false},
};

TEST_F(PlanEdges, EdgesFollowCurvesBesideTheirStations) {
    std::string roads;
    int k = 0;
    for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {-9000.0, 4000.0}})
        for (const Road& road : kRoads) {
            SCOPED_TRACE(road.name);
            // Each road on its own ground, 1 km from the next.
            const double ox = dx + 1000.0 * k++, oy = dy;
            ipsuu = static_cast<int>(road.points.size()) - 2;
            std::string points, radii;
            for (int p = 0; p < static_cast<int>(road.points.size()); ++p) {
                const auto& [x, y, r] = road.points[p];
                ipx(p) = static_cast<float>((ox + x) * 1000);
                ipy(p) = static_cast<float>((oy + y) * 1000);
                iphankei(p) = static_cast<float>(r * 1000);
                points += std::string(p ? "," : "") + "[" + std::to_string((ox + x) * 1000) + "," +
                          std::to_string((oy + y) * 1000) + "]";
                radii += std::string(p ? "," : "") + std::to_string(r * 1000);
            }
            roads +=
                std::string(roads.empty() ? "" : ",") + R"({"points": [)" + points + R"(], "radii": [)" + radii + "]}";
            ASSERT_EQ(ComputeIpAlignment().status, IpAlignmentResult::Status::Computed);
            sokutensuu = 0;
            for (float station : road.surveyed) {
                ++sokutensuu;
                tatedata(sokutensuu, 1) = station;
                tatedata(sokutensuu, 2) = 10;
                tatedata(sokutensuu, 3) = tatedata(sokutensuu, 4) = kEmpty;
                for (int c = 2; c <= 9; ++c) yokodata(sokutensuu, c) = kEmpty;
            }
            ASSERT_TRUE(tsuikasokuten(road.regular20, "20"));
            for (int r = 1; r <= sokutensuu; ++r) {
                yokodata(r, 2) = 3;
                yokodata(r, 9) = 3.5f;
            }
            PlaceAllStations();
            ASSERT_TRUE(cad_channel::RunDrawing([] { DrawPlan({500, 2, 20, 0.2}, {false, true, false}); }));
        }
    ExpectIdleAndClean();

    const std::string dxf = test_support::OutputPath("tests/vantor/drawings/plan", "edges_beside_curves.dxf");
    const std::string json = dxf + ".json";
    std::ofstream(json) << R"({"left": 3000, "right": 3500, "roads": [)" << roads << "]}";
    cad::dxf::WriteDxf(drawing, dxf);
    const std::string report = test_support::RunPython(
        VANTOR_SOURCE_DIR "/tests/vantor/drawings/plan/check_plan_edges.py " + dxf + " " + json);
    EXPECT_EQ(report.substr(report.find(':') + 2), "ok\n") << report;
    EXPECT_GT(std::stoi(report), 8 * 2 * 3); // both edges of at least three intervals per road
}

} // namespace
