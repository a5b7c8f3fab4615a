/*
 * Draws band 10 of the profile sheet. Each curve whose BC lies between the first and last drawn
 * station gets a bracket, offset from the band's middle by sayuu(j) times a height taken from the
 * band. Then come the middle-line straights between curves and out to the ends. CurveDataText
 * formats a curve's values for its label.
 */
#include "vantor/drawings/profile_sheet/horizontal_curves.h"

#include "vantor/channel/cad_channel.h"
#include "vantor/drawings/profile_sheet/sheet_coordinates.h"
#include "vantor/drawings/profile_sheet/sheet_send.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/drawing_tables.h"
#include "vantor/model/bus/profile_tables.h"

#include <cmath>

namespace 縦断bus::profile_sheet {

namespace {

using cad_channel::Point;

// In metres, hence the × 1000 wherever it meets a BC chainage in millimetres.
float LastStation() { return tatedata(sakuzusokutensuu, tate_col::kStation); }

// Rounds to 100 mm: 12345 gives floor(123.45 + 0.5) × 100 = 12300.
float ToDecimetres(float millimetres) { return static_cast<float>(std::floor(millimetres / 100 + 0.5) * 100); }

} // namespace

bool CurveInside(int j) { return FirstStation() * 1000 <= bcsokuten(j) && bcsokuten(j) <= LastStation() * 1000; }

// Every alignment with at least one IP gets its band; the straight before the first curve
// and after the last one close it to the ends of the stations.
void SendCurveBand() {
    if (ipsuu < 1) return;
    // Half the band height in sheet millimetres, less 3: a band height of 2 gives 7.
    const float g = obitakasa(10) * 5 - 3;
    const double y = BandMiddle(10);
    for (int j = 1; j <= ipsuu; ++j) {
        if (!CurveInside(j)) continue;
        // The sign of sayuu(j) puts the bracket above or below the middle line.
        const double e = sayuu(j) * g, b = Xmm(bcsokuten(j)), ec = Xmm(ecsokuten(j));
        SendPline({Point(b, y + e), Point(ec, y + e)});
        SendPline({Point(b, y + e), Point(b, y)});
        SendPline({Point(ec, y + e), Point(ec, y)});
    }
    // A straight from EC i to BC i + 1 is drawn whenever curve i is inside.
    for (int i = 1; i <= ipsuu - 1; ++i)
        if (CurveInside(i)) SendPline({Point(Xmm(ecsokuten(i)), y), Point(Xmm(bcsokuten(i + 1)), y)});
    // The first straight starts at sheet x 0, the first drawn station.
    if (FirstStation() * 1000 <= bcsokuten(1)) SendPline({Point(0.0, y), Point(Xmm(bcsokuten(1)), y)});
    // The closing straight ends at the last station's sheet x, (last − first) × 1000 / SH.
    if (LastStation() * 1000 >= bcsokuten(ipsuu))
        SendPline({Point(Xmm(ecsokuten(ipsuu)), y),
                   Point(static_cast<float>(LastStation() * 1000 - FirstStation() * 1000) / boxes.SH, y)});
}

std::string CurveDataText(int j) {
    // To three decimals: 23.45678 gives 23.457.
    const float angle = static_cast<float>(std::floor(koukaku(j) * 1000 + 0.5) / 1000);
    const float tangent = ToDecimetres(setsusenchou(j)), length = ToDecimetres(kyokusenchou(j)),
                radius = ToDecimetres(iphankei(j));
    return "I=" + rt::CStr(angle) + "  T.L= " + rt::CStr(tangent / 1000) + "m  C.L= " + rt::CStr(length / 1000) +
           "m  R= " + rt::CStr(radius / 1000) + " m";
}

} // namespace 縦断bus::profile_sheet
