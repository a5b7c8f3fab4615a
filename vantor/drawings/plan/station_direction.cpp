#include "vantor/drawings/plan/station_direction.h"

#include "vantor/geometry/alignment/plan_point.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/drawing_tables.h"

#include <cmath>
#include <numbers>

namespace 縦断bus {

namespace {

constexpr double kDegrees = 180 / std::numbers::pi;

// A component this small beside the unit direction is taken as none: the direction runs along
// an axis, up to the rounding of its bearing.
constexpr double kAlongAxis = 1e-12;

double Sign(double v) { return std::fabs(v) < kAlongAxis ? 0 : v; }

// Chainages are sums of pieces rounded to 10 mm, and a station at an IP is its chainage rounded
// to 10 mm: within half that step a chainage is the IP's. Stations lie at least 40 mm apart.
constexpr double kAtAnglePoint = 5; // mm

// The IP without a curve at `chainage`, or 0.
int AnglePointAt(double chainage) {
    for (int p = 1; p <= ipsuu; ++p)
        if (kukanchou(p, kukan_col::kCurve) == 0 && std::fabs(chainage - iptsuikakyori(p)) <= kAtAnglePoint) return p;
    return 0;
}

} // namespace

bool HasEndOfRoadEntry() {
    const int n = heimensokutensuu;
    if (n < 1 || n + 1 > sokutenx.UBound()) return false;
    const float last = sokutenkyori(n);
    return last >= 0 && last >= iptsuikakyori(ipsuu);
}

Normals SetDirection(double bearing) {
    const double dx = Sign(std::cos(bearing)), dy = Sign(std::sin(bearing));
    SetDirectionState(static_cast<float>(dx), static_cast<float>(dy));
    const double t = dx != 0 ? std::atan(std::fabs(dy / dx)) * kDegrees : 90;
    double left = wkhidarikaku, right = wkmigikaku;
    // clang-format off
    switch (wkshougen) {
    case 1: left = t + 90; right = t - 90; break;
    case 2: left = -t + 90; right = -t - 90; break;
    case 3: left = t - 90; right = t + 90; break;
    case 4: left = -t - 90; right = -t + 90; break;
    case 5: left = -180; right = 0; break;
    case 6: left = 0; right = -180; break;
    case 7: left = 90; right = -90; break;
    case 8: left = -90; right = 90; break;
    }
    // clang-format on
    if (dx != 0) wkhoukoukaku = static_cast<float>(t);
    wkhidarikaku = static_cast<float>(left);
    wkmigikaku = static_cast<float>(right);
    const double length = std::hypot(dx, dy);
    const Normal toLeft{-dy / length, dx / length};
    return {toLeft, {-toLeft.x, -toLeft.y}};
}

Normals SetDirectionAt(double chainage) {
    const int p = AnglePointAt(chainage);
    if (p == 0) return SetDirection(PlanBearing(chainage));
    const double in = LegBearing(p), turn = std::remainder(LegBearing(p + 1) - in, 2 * std::numbers::pi);
    const double half = std::cos(turn / 2);
    if (half < kAlongAxis) return SetDirection(LegBearing(p + 1));
    Normals normals = SetDirection(in + turn / 2);
    normals.stretch = 1 / half;
    return normals;
}

Normals SetStationDirection(int k) { return SetDirectionAt(sokutenkyori(k)); }

void PointToward(float x, float y, double distance, const Normal& normal, float& px, float& py) {
    px = static_cast<float>(x + distance * normal.x);
    py = static_cast<float>(y + distance * normal.y);
}

void OffsetToward(float x, float y, double width, const Normals& normals, bool left, float& px, float& py) {
    PointToward(x, y, width * normals.stretch, left ? normals.left : normals.right, px, py);
}

} // namespace 縦断bus
