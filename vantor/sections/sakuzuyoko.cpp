/*
 * Draws the cross-section sheet in the CAD. Each station that passes FindSectionFault is assembled
 * at a fixed work origin from its planned and existing-ground blocks, stretched to the station's
 * widths and slopes, and then moved into its cell. sakuzuyoko checks the settings, the tier count
 * and the station bound before anything is sent. It then works out every cell, tells the skipped
 * stations in one message, and inside one RunDrawing call sends all sections first and then all
 * labels through one running text command. ShownHeightDifference works out D.H from the shown
 * height texts in whole billionths.
 */
#include "vantor/sections/sakuzuyoko.h"

#include "platform/forms/msgbox.h"
#include "platform/runtime/conversion.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/typed_number.h"
#include "vantor/channel/cad_channel.h"
#include "vantor/channel/label_text.h"
#include "vantor/model/bus/drawing_tables.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/section_tables.h"
#include "vantor/model/bus/station_tables.h"
#include "vantor/sections/section_checks.h"
#include "vantor/sections/section_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace 縦断bus {

namespace {

using cad_channel::Point;
using cad_channel::Send;

// Stations are indexed 1..bound into the area tables that SendStationLabels reads, so sakuzuyoko
// refuses any count above this bound.
constexpr int kMaxStations = decltype(kiridomenseki)::UBound(); // the area tables' bound
// Every section is assembled here, away from the sheet's cells, and only then moved into its cell.
constexpr int kWorkX = -100000;                                 // the work origin

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx), so a full-width character
// counts once; e.g. "No.1+20" gives 7.
int CharacterCount(const std::string& utf8) {
    int count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// The planned block at the work origin, exploded and stretched to station k's widths and
// slopes; the existing-ground block with it; both moved to the cell centre.
void SendSection(int k, const SectionSettings& s, CellCentre cell) {
    const double sx = s.cellHalfWidth * 1000, sy = s.cellHalfHeight * 1000;
    const double pw = s.plannedHalfWidth * 1000, ph = s.plannedHalfHeight * 1000;
    const float h = tatedata(k, tate_col::kPlannedMinusGround) * 1000; // where the planned block's centre line stands

    Send("-insert");
    Send(cad_channel::InsertAnswer(yokosakuzudata(k, sakuzu_col::kPlannedBlock), Point(kWorkX, h)));
    // The zoom and explode window spans ±sx, ±sy about (kWorkX, h), where the planned block now
    // stands.
    const std::string upperLeft = Point(kWorkX - sx, h + sy), lowerRight = Point(sx + kWorkX, h - sy);
    Send("zoom");
    Send(upperLeft);
    Send(lowerRight);
    Send("explode");
    Send("W " + upperLeft + " " + lowerRight + "\r");

    // Right side: vertices from 100 units right of the centre line out to the window's width.
    const double widthR = rt::Val(yokosakuzudata(k, sakuzu_col::kRightStandardWidth)),
                 slopeR = rt::Val(yokosakuzudata(k, sakuzu_col::kRightStandardSlope));
    // The crossing window takes the vertices from 100 to pw right of the centre line within ±ph of
    // h; they are displaced from the standard edge to the station's edge. E.g. standard 3.5 m at 2
    // % and station 4.0 m at 2.5 % give (kWorkX+3500, h−70) to (kWorkX+4000, h−100), a move of
    // (500, −30).
    Send("stretch");
    Send("c");
    Send(Point(pw + kWorkX, h - ph));
    Send(Point(kWorkX + 100, h + ph) + "\r");
    const float actualWidthR = yokodata(k, yoko_col::kRightWidth) * 1000;
    Send(Point(widthR * 1000 + kWorkX, h - slopeR * 1000 * 0.01 * widthR) + " " +
         Point(double(actualWidthR) + kWorkX,
               h - double(yokodata(k, yoko_col::kRightCrossSlope)) * 1000 * 0.01 * yokodata(k, yoko_col::kRightWidth)));

    const double widthL = rt::Val(yokosakuzudata(k, sakuzu_col::kLeftStandardWidth)),
                 slopeL = rt::Val(yokosakuzudata(k, sakuzu_col::kLeftStandardSlope));
    // The left side mirrors the right, with x running negative from the work origin.
    Send("stretch");
    Send("c");
    Send(Point(kWorkX - 100, h - ph));
    Send(Point(kWorkX - pw, h + ph) + "\r");
    const float actualWidthL = yokodata(k, yoko_col::kLeftWidth) * 1000;
    Send(Point(kWorkX - widthL * 1000, h - slopeL * 1000 * 0.01 * widthL) + " " +
         Point(kWorkX - double(actualWidthL),
               h - double(yokodata(k, yoko_col::kLeftCrossSlope)) * 1000 * 0.01 * yokodata(k, yoko_col::kLeftWidth)));

    Send("-insert");
    Send(cad_channel::InsertAnswer(yokosakuzudata(k, sakuzu_col::kGroundBlock), Point(kWorkX, 0)));
    // This window lies about (kWorkX, 0), not about h, so the move carries the planned section
    // only where it stays within ±sy; FindSectionFault checks this before a station reaches here.
    const std::string originWindow = "W " + Point(kWorkX - sx, -sy) + " " + Point(sx + kWorkX, sy) + "\r";
    Send("explode");
    Send(originWindow);
    Send("move");
    Send(originWindow);
    // The base point is the work origin and the second point is the cell centre, so the ground's
    // origin lands on the centre.
    Send(Point(kWorkX, 0) + " " + Point(cell.x, cell.y));
}

// A height label of the sheet, blanks and a plain decimal ("  100.583"), as a whole number of
// billionths; nothing for any other text (an exponent form) and for more than nine digits on
// either side of the point, which a whole number of billionths could not hold.
constexpr int kLabelDigits = 9;

std::optional<long long> LabelBillionths(std::string_view text) {
    text = rt::Trim(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point),
                           decimals = point == std::string_view::npos ? "" : text.substr(point + 1);
    // Refuses "", "-" and "." as well as either side longer than nine digits.
    if ((whole.empty() && decimals.empty()) || whole.size() > kLabelDigits || decimals.size() > kLabelDigits)
        return std::nullopt;
    long long units = 0;
    // Reads the whole part, then exactly nine decimals padded with zeros; e.g. "  100.583" gives
    // 100583000000. At most 18 digits are read, so the value fits a long long.
    for (std::size_t i = 0; i < whole.size() + kLabelDigits; ++i) {
        const char c = i < whole.size()                     ? whole[i]
                       : i - whole.size() < decimals.size() ? decimals[i - whole.size()]
                                                            : '0';
        // Any non-digit, such as a second sign, a second point or an exponent, refuses the whole
        // label.
        if (c < '0' || c > '9') return std::nullopt;
        units = units * 10 + (c - '0');
    }
    return negative ? -units : units;
}

// D.H of station k; heights whose labels are not plain decimals are taken as held.
double HeightDifference(int k) {
    if (const std::optional<double> shown =
            ShownHeightDifference(tatemoji(k, tatemoji_col::kPlannedHeight), tatemoji(k, tatemoji_col::kGround)))
        return *shown;
    // Rounds half up from the stored float heights, so the result can differ from the shown labels
    // by their representation error.
    return std::floor((double(tatedata(k, tate_col::kPlannedHeight)) - tatedata(k, tate_col::kGround)) * 100 + 0.5) /
           100;
}

// One label of the running text command: start point, height, rotation 0, text, then the
// closing whose second carriage return starts the next label.
template <class X, class Y>
void Label(X x, Y y, const char* height, const std::string& text) {
    // Needs a text command that is already running; sakuzuyoko opens it before the first label.
    Send(Point(x, y));
    Send(height);
    Send("0");
    Send(cad_channel::TextAnswer(text));
    cad_channel::CloseTextEntry();
}

void SendSlopeLabels(int k, CellCentre cell) {
    // qy is the planned centre line's height in the cell, with H in metres scaled by 1000 as in
    // SendSection.
    const float qx = cell.x, qy = cell.y + tatedata(k, tate_col::kPlannedMinusGround) * 1000;
    Label(qx + 1000, qy + 100, "200", rt::CStr(yokodata(k, yoko_col::kRightCrossSlope)) + " %");
    Label(qx - 1500, qy + 100, "200", rt::CStr(yokodata(k, yoko_col::kLeftCrossSlope)) + " %");
}

void SendStationLabels(int k, CellCentre cell, double cellHeight, bool withSection) {
    // Labels hang from cellHeight × 400 above the cell centre, e.g. 8000 for a cellHeight of 20.
    const double t = cell.y + cellHeight * 400;
    // The station text starts 240 to the left per character, e.g. 1680 for seven characters.
    Label(double(cell.x) - CharacterCount(tatemoji(k, tatemoji_col::kStation)) * 240, t, "800",
          tatemoji(k, tatemoji_col::kStation));
    // Stations skipped by FindSectionFault keep only their station label.
    if (!withSection) return;
    Label(cell.x, t - 900, "400", "G.H =" + tatemoji(k, tatemoji_col::kGround));
    Label(cell.x, t - 1500, "400", "Ｆ.H =" + tatemoji(k, tatemoji_col::kPlannedHeight));
    Label(cell.x, t - 2100, "400", "D.H =" + rt::CStr(HeightDifference(k)));
    const float areaX = cell.x + 10000;
    Label(areaX, t - 2000, "200", "C =" + rt::CStr(kiridomenseki(k)));
    Label(areaX, t - 2300, "200", "C'=");
    Label(areaX, t - 2600, "200", "B =" + rt::CStr(moridomenseki(k)));
    Label(areaX, t - 2900, "200", "B'=" + rt::CStr(umemodoshimenseki(k)));
}

} // namespace

std::optional<double> ShownHeightDifference(std::string_view planned, std::string_view ground) {
    const std::optional<long long> p = LabelBillionths(planned), g = LabelBillionths(ground);
    if (!p || !g) return std::nullopt;
    constexpr long long kHundredth = 10'000'000; // billionths
    // Adding half a hundredth and then flooring rounds halves up: 2.385 gives 2.39, and −0.005
    // gives 0.
    const long long d = *p - *g + kHundredth / 2;
    // C++ division truncates toward zero, so one is taken off when the remainder is negative,
    // which floors instead; e.g. −0.006 gives d = −1,000,000, so 0 − 1 = −1, that is −0.01.
    const long long hundredths = d / kHundredth - (d % kHundredth < 0 ? 1 : 0);
    return static_cast<double>(hundredths) / 100;
}

bool sakuzuyoko(const SectionSettings& settings) {
    // The refusal text from the settings is shown and nothing is sent.
    if (!settings.refused.empty()) {
        forms::MsgBox(settings.refused, forms::vbExclamation);
        return false;
    }
    const std::optional<int> tiers = TierCount(settings.tiers);
    if (!tiers) {
        forms::MsgBox("段数を入力してください。", forms::vbOKOnly);
        return false;
    }
    const int n = sokutensuu;
    if (n > kMaxStations) {
        forms::MsgBox("測点が" + rt::CStr(n) + "あります。横断図は" + rt::CStr(kMaxStations) +
                          "測点までしか作図できません（土積の面積表が" + rt::CStr(kMaxStations) + "測点分です）。",
                      forms::vbExclamation);
        return false;
    }
    // Indexed 1..n with slot 0 unused. Cells are worked out for skipped stations too, since those
    // stations still get their station label.
    std::vector<CellCentre> cells(n + 1);
    std::vector<bool> drawn(n + 1);
    std::vector<SkippedSection> skipped;
    for (int k = 1; k <= n; ++k) {
        cells[k] = CellCentreOf(k, *tiers, settings);
        const SectionFault fault = FindSectionFault(k, settings);
        drawn[k] = fault == SectionFault::None;
        if (!drawn[k]) skipped.push_back({k, fault});
    }
    // The message is told once, before drawing, and the drawing goes ahead with the stations that
    // remain.
    if (!skipped.empty()) forms::MsgBox(SkippedSectionsMessage(skipped), forms::vbInformation);

    const double cellHeight = settings.sheetHeight / *tiers;
    // The result is whether RunDrawing ran the command.
    return cad_channel::RunDrawing([&] {
        for (int k = 1; k <= n; ++k)
            if (drawn[k]) SendSection(k, settings, cells[k]);
        // Opens the text command that every following Label answers within; each Label's closing
        // starts the next label.
        Send("DTEXT ");
        cad_channel::CloseTextEntry();
        for (int k = 1; k <= n; ++k)
            if (drawn[k]) SendSlopeLabels(k, cells[k]);
        seikeitate();
        // Covers every station, drawn or not; withSection limits the skipped ones to their station
        // label.
        for (int k = 1; k <= n; ++k) SendStationLabels(k, cells[k], cellHeight, drawn[k]);
        // Ends the text command after the last label.
        cad_channel::CloseTextEntry();
    });
}

} // namespace 縦断bus
