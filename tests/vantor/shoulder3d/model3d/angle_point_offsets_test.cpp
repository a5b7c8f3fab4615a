// Roads with an angle point (an IP without a curve) of 10° to the left and 90° to the right,
// near the origin and 35 km from it: the road edges of the plan, the eight shoulder lines and the
// edges of the 3D model turn at the corner where the two legs' offset lines meet. Each drawing
// is read back from the DXF by ezdxf and checked against the offset lines worked out there in
// double precision; the stored corner points are checked here against the corner worked out
// from the IPs with textbook relations.
#include "tests/support/cad_end.h"
#include "tests/support/output_path.h"
#include "tests/vantor/shoulder3d/model3d/model3d_fixture.h"
#include "vantor/channel/cad_channel.h"
#include "vantor/drawings/plan/sakuzuheimen.h"
#include "vantor/drawings/plan/station_direction.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/drawing_tables.h"
#include "vantor/model/bus/model3d_tables.h"
#include "vantor/shoulder3d/model3d/sakuzu3d.h"
#include "vantor/shoulder3d/shoulder/keisanrokatasen.h"
#include "vantor/shoulder3d/shoulder/offset_line_drawing.h"
#include "vantor/shoulder3d/shoulder/offset_lines.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace 縦断bus;

struct Road {
    const char* name;
    double deflection; // degrees, + to the left
    double x, y;       // start [m]
};

// Each road leaves its start at a bearing of 25° and turns at 100 m; the last 200 m.
constexpr double kBearing = 25 * M_PI / 180;
const Road kRoads[] = {{"10° left", 10, 0, 0},
                       {"90° right", -90, 1000, 0},
                       {"10° left 35 km out", 10, -35000, 12000},
                       {"90° right 35 km out", -90, -34000, 12000}};
constexpr int kIpStation = 6; // the station at 100 m

// Half a unit in the last place of a stored single.
double HalfUlp(double v) {
    const float f = static_cast<float>(std::fabs(v));
    return (std::nextafter(f, INFINITY) - f) / 2.0;
}

class AnglePoint : public model3d_test::Model3dTest, protected test_support::CadEnd {
protected:
    // The road's IPs as stored, its stations every 20 m, 3 m left and 3.5 m right.
    static void SetAnglePointRoad(const Road& road) {
        const double ix = road.x + 100 * std::cos(kBearing), iy = road.y + 100 * std::sin(kBearing);
        const double out = kBearing + road.deflection * M_PI / 180;
        const double points[3][2] = {{road.x, road.y}, {ix, iy}, {ix + 100 * std::cos(out), iy + 100 * std::sin(out)}};
        ipsuu = 1;
        for (int p = 0; p < 3; ++p) {
            ipx(p) = static_cast<float>(points[p][0] * 1000);
            ipy(p) = static_cast<float>(points[p][1] * 1000);
            iphankei(p) = 0;
        }
        ASSERT_EQ(ComputeIpAlignment().status, IpAlignmentResult::Status::Computed);
        std::vector<model3d_test::Row> rows;
        for (int k = 0; k <= 10; ++k) {
            model3d_test::Row row{20.0f * k, 10, {}, 3, 3.5f};
            if (k == 0 || k == 10) row.leftSlope = row.rightSlope = 2;
            rows.push_back(row);
        }
        SetRoad(rows);
        ASSERT_EQ(tatedata(kIpStation, 1), 100);
    }

    // The corner of the offset lines of width w [mm, + left] at the IP, from the stored IPs in
    // double precision.
    static std::pair<double, double> Corner(double w) {
        const double ax = ipx(0), ay = ipy(0), bx = ipx(1), by = ipy(1), cx = ipx(2), cy = ipy(2);
        const double li = std::hypot(bx - ax, by - ay), lo = std::hypot(cx - bx, cy - by);
        const double ix = (bx - ax) / li, iy = (by - ay) / li, ox = (cx - bx) / lo, oy = (cy - by) / lo;
        const double k = w / (1 + ix * ox + iy * oy);
        return {bx + k * (-iy - oy), by + k * (ix + ox)};
    }

    // The stored point (x, y) is the corner of width w, within 1 mm beyond its own rounding.
    static void ExpectCorner(float x, float y, double w, const std::string& what) {
        const auto [cx, cy] = Corner(w);
        const double tolerance = 1 + std::hypot(HalfUlp(x), HalfUlp(y));
        EXPECT_NEAR(x, cx, tolerance) << what;
        EXPECT_NEAR(y, cy, tolerance) << what;
    }

    // Draws every road with `draw`, checks the stored corners with `corners`, and checks the
    // DXF against the offset lines of `widths` [mm, + left].
    void CheckDrawing(const std::string& name, const std::vector<double>& widths, const std::function<void()>& draw,
                      const std::function<void()>& corners) {
        std::string roads;
        for (const Road& road : kRoads) {
            SCOPED_TRACE(road.name);
            SetAnglePointRoad(road);
            draw();
            corners();
            // A sent number has seven digits: 35 km out it is rounded to 10 mm.
            const double far = std::max(std::fabs(ipx(0)), std::fabs(ipy(0)));
            const double sentStep = std::pow(10.0, std::floor(std::log10(far)) + 1 - 7);
            const double tolerance = 1 + std::max(0.0, sentStep / 2) + 2 * HalfUlp(far);
            std::string points;
            for (int p = 0; p < 3; ++p)
                points += std::string(p ? "," : "") + "[" + std::to_string(double(ipx(p))) + "," +
                          std::to_string(double(ipy(p))) + "]";
            roads += std::string(roads.empty() ? "" : ",") + R"({"points": [)" + points + R"(], "tol": )" +
                     std::to_string(tolerance) + "}";
        }
        ExpectIdleAndClean();
        std::string list;
        for (double w : widths) list += std::string(list.empty() ? "" : ",") + std::to_string(w);
        const std::string dxf = test_support::OutputPath("tests/vantor/shoulder3d/model3d", name + ".dxf");
        std::ofstream(dxf + ".json") << R"({"widths": [)" << list << R"(], "roads": [)" << roads << "]}";
        cad::dxf::WriteDxf(drawing, dxf);
        const std::string report = test_support::RunPython(
            VANTOR_SOURCE_DIR "/tests/vantor/shoulder3d/model3d/check_angle_offsets.py " + dxf + " " + dxf + ".json");
        EXPECT_EQ(report.substr(report.find(':') + 2), "ok\n") << report;
        EXPECT_EQ(report.substr(report.find(',') + 2, report.find(':') - report.find(',') - 2),
                  std::to_string(4 * widths.size()) + " corners")
            << report;
    }
};

TEST_F(AnglePoint, PlanEdgesTurnAtTheCornerOfBothLegs) {
    CheckDrawing(
        "angle_point_edges", {3000, -3500},
        [] {
            ASSERT_TRUE(cad_channel::RunDrawing([] { DrawPlan({500, 2, 20, 0.2}, {false, true, false}); }));
        },
        [] {
            ExpectCorner(fukuinhidarix(kIpStation), fukuinhidariy(kIpStation), 3000, "left edge");
            ExpectCorner(fukuinmigix(kIpStation), fukuinmigiy(kIpStation), -3500, "right edge");
        });
}

TEST_F(AnglePoint, ShoulderLinesTurnAtTheCornerOfBothLegs) {
    const float widths[] = {2.5f, 5, 7.5f, 10}; // L1..L4
    CheckDrawing(
        "angle_point_shoulder_lines", {2500, 5000, 7500, 10000, -2500, -5000, -7500, -10000},
        [&widths] {
            for (int line = 0; line < kOffsetLines; ++line)
                for (int k = 1; k <= sokutensuu; ++k) rokatadata(k, OffsetLineOf(line).widthColumn) = widths[line % 4];
            keisanrokatasen();
            ASSERT_TRUE(cad_channel::RunDrawing([] {
                for (int line = 0; line < kOffsetLines; ++line) DrawOffsetLine(line);
            }));
        },
        [&widths] {
            for (int line = 0; line < kOffsetLines; ++line) {
                const OffsetLine& l = OffsetLineOf(line);
                ExpectCorner(l.x(kIpStation), l.y(kIpStation), widths[line % 4] * (l.left ? 1000.0 : -1000.0),
                             "shoulder line " + std::to_string(line));
            }
        });
}

TEST_F(AnglePoint, ModelEdgesTurnAtTheCornerOfBothLegs) {
    OpenChannel();
    CheckDrawing(
        "angle_point_model", {0, 3000, -3500},
        [] {
            ASSERT_TRUE(DrawModel3d({5, 500}, {}));
        },
        [] {
            ASSERT_EQ(SubPointChainage(kIpStation, 0), 100000);
            ExpectCorner(d3hidarix(kIpStation, 0), d3hidariy(kIpStation, 0), 3000, "3D left edge");
            ExpectCorner(d3migix(kIpStation, 0), d3migiy(kIpStation, 0), -3500, "3D right edge");
        });
}

} // namespace

namespace {

// Beyond a right angle the corner still lies on both legs' offset lines, ever farther out.
TEST_F(AnglePoint, CornerOfSharpTurns) {
    for (double deflection : {150.0, -170.0}) {
        SCOPED_TRACE(deflection);
        SetAnglePointRoad({"sharp", deflection, 0, 0});
        const Normals normals = SetStationDirection(kIpStation);
        EXPECT_NEAR(normals.stretch, 1 / std::cos(deflection * M_PI / 360), 1e-5);
        float x, y;
        OffsetToward(sokutenx(kIpStation), sokuteny(kIpStation), 2000, normals, true, x, y);
        ExpectCorner(x, y, 2000, "left corner");
    }
}

} // namespace
