/*
 * Checks the plan settings and the IP count, then makes sure the stations' plan positions exist.
 * After that it sets the text height, circle size and label offset globals and sends the chosen
 * parts to the CAD in a fixed order: centre line, labels, edges. A failed check shows a message,
 * sends nothing and leaves the globals unchanged. sakuzuheimen takes the three part choices from
 * the selection screen's check boxes.
 */
#include "vantor/drawings/plan/sakuzuheimen.h"

#include "platform/forms/msgbox.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/typed_number.h"
#include "vantor/channel/cad_channel.h"
#include "vantor/drawings/plan/plan_geometry.h"
#include "vantor/drawings/plan/sakuzusen.h"
#include "vantor/drawings/plan/station_direction.h"
#include "vantor/drawings/plan/station_label.h"
#include "vantor/drawings/plan/作図選択画面.h"
#include "vantor/geometry/alignment/plan_alignment.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/drawing_tables.h"

#include <cmath>
#include <vector>

namespace 縦断bus {

namespace {

namespace channel = cad_channel;

constexpr int kTextHeightLimit = 32767; // the text height is a 16-bit integer

// The centre point followed by enkei, the circle size set by DrawPlan, as the next answer.
std::string Circle(float x, float y) { return channel::Point(x, y) + " " + rt::CStr(enkei); }

void SendCircle(float x, float y) {
    channel::Send("CIRCLE");
    channel::Send(Circle(x, y));
}

void DrawCentreLine() {
    // Points 0 to ipsuu+1 hold the start, the IPs and the end. Example: ipsuu=2 gives 4 points and
    // 3 LINE sends, one per leg.
    const int points = ipsuu + 2;
    std::vector<std::string> point(points);
    for (int p = 0; p < points; ++p) point[p] = LinePoint(ipx(p), ipy(p));
    for (int leg = 1; leg < points; ++leg) channel::Send("LINE " + point[leg - 1] + point[leg]);
    channel::Send(" \r"); // a blank and two carriage returns

    for (int i = 1; i <= ipsuu; ++i) SendCircle(bczahyou(i, point_col::kX), bczahyou(i, point_col::kY));
    for (int i = 1; i <= ipsuu; ++i) SendCircle(eczahyou(i, point_col::kX), eczahyou(i, point_col::kY));
    for (int i = 1; i <= ipsuu; ++i) SendCircle(chuushinx(i), chuushiny(i));

    // The stations, with the start before them and the end of the road after them when the
    // station computation placed it; a point that coincides with its neighbour station once.
    sokutenx(0) = ipx(0);
    // Station 0 is set to the alignment's start so the loop below circles the start too.
    sokuteny(0) = ipy(0);
    const int n = heimensokutensuu;
    const int last = HasEndOfRoadEntry() ? n + 1 : n;
    auto same = [](int a, int b) { return sokutenx(a) == sokutenx(b) && sokuteny(a) == sokuteny(b); };
    for (int k = 0; k <= last; ++k) {
        // Exact coordinate equality skips a start or an end of road that lies on its neighbour
        // station.
        if (k == 0 && n >= 1 && same(0, 1)) continue;
        if (k == n + 1 && same(n, n + 1)) continue;
        SendCircle(sokutenx(k), sokuteny(k));
    }

    // An IP without a radius is an angle point: it has no arc.
    for (int i = 1; i <= ipsuu; ++i) {
        if (iphankei(i) == 0) continue;
        // Arcs run counter-clockwise, so a left curve goes from BC to EC and a right curve from EC
        // to BC, both around the centre given after "c".
        const bool left = TurnsLeftAt(i);
        const auto& from = left ? bczahyou : eczahyou;
        const auto& to = left ? eczahyou : bczahyou;
        channel::Send("arc");
        channel::Send(channel::Point(from(i, 1), from(i, 2)));
        channel::Send("c");
        channel::Send(channel::Point(chuushinx(i), chuushiny(i)) + " " + channel::Point(to(i, 1), to(i, 2)));
    }
}

void DrawLabels() {
    // The global sokutenbangou is the loop counter, so it holds the current station number while
    // sakuzusokuten runs.
    channel::Send("DTEXT ");
    channel::CloseTextEntry();
    const int n = heimensokutensuu;
    for (sokutenbangou = 1; sokutenbangou <= n; ++sokutenbangou) sakuzusokuten();
    channel::CloseTextEntry();
}

void PlaceAllEdges() {
    const int n = heimensokutensuu;
    for (sokutenbangou = 1; sokutenbangou <= n; ++sokutenbangou) PlaceStationEdges(sokutenbangou);
}

// Rounds to the nearest integer in the current rounding mode; under the default mode 2.5 gives 2.
double TextHeight(const PlanSettings& settings) { return std::nearbyint(settings.scale * settings.textSize); }

} // namespace

std::string PlanSettingsFault(const PlanSettings& settings) {
    const std::string positive = "には０より大きい数値を入力してください。";
    // A text already refused at entry is reported before any numeric check.
    if (!settings.refused.empty()) return settings.refused;
    if (!(settings.scale > 0)) return "縮尺" + positive;
    if (!(settings.textSize > 0)) return "文字サイズ" + positive;
    // The CAD takes the circle's size and the labels' offset as single-precision numbers: a size
    // that becomes 0 there draws nothing, an offset beyond it places nothing.
    if (!(settings.circleSize > 0) || !(static_cast<float>(settings.scale * settings.circleSize) > 0))
        return "測点表示円の大きさ" + positive;
    // Products that overflow single precision are refused before they are cast at the lines that
    // set enkei and mojiichi.
    if (!rt::FitsSingle(settings.scale * settings.circleSize))
        return rt::TooLargeToEnter(rt::CStr(settings.circleSize), settings.scale);
    if (!rt::FitsSingle(settings.scale * settings.labelOffset))
        return rt::TooLargeToEnter(rt::CStr(settings.labelOffset), settings.scale);
    const double height = TextHeight(settings);
    // The range 1..32767 keeps the int16 cast below exact.
    if (!(height >= 1 && height <= kTextHeightLimit))
        return "文字の高さ（縮尺×文字サイズ＝" + rt::CStr(settings.scale * settings.textSize) + "）は1から" +
               rt::CStr(kTextHeightLimit) + "までにしてください。";
    return {};
}

bool DrawPlan(const PlanSettings& settings, const PlanOptions& options) {
    if (const std::string fault = PlanSettingsFault(settings); !fault.empty()) {
        forms::MsgBox(fault, forms::vbExclamation);
        return false;
    }
    // The centre line reads ipx(ipsuu+1) and TurnsLeftAt reads i+1, so ipsuu may be at most the
    // upper bound minus 1.
    const int maxIps = ipx.UBound() - 1;
    if (ipsuu > maxIps) {
        forms::MsgBox("ＩＰが" + rt::CStr(ipsuu) + "あります。" + rt::CStr(maxIps) + "までしか扱えません。",
                      forms::vbExclamation);
        return false;
    }
    // Every part reads the stations' plan positions; none of another station list is drawn.
    if (!EnsurePlanPositionsOrTell()) return false;
    mojidaka = static_cast<std::int16_t>(TextHeight(settings));
    enkei = static_cast<float>(settings.scale * settings.circleSize);
    mojiichi = static_cast<float>(settings.scale * settings.labelOffset);

    if (options.centre) DrawCentreLine();
    if (options.labels) DrawLabels();
    if (options.edges) {
        // When labels are not drawn, PlaceStationEdges is run for each station before sakuzusen.
        if (!options.labels) PlaceAllEdges();
        sakuzusen();
    }
    return true;
}

bool sakuzuheimen(const PlanSettings& settings) {
    const 作図選択画面& choice = forms::Get<作図選択画面>();
    auto checked = [&](int box) { return choice.作図ボタン(box).Value() == forms::vbChecked; };
    // Boxes 0, 1 and 2 choose the centre line, the labels and the edges.
    return DrawPlan(settings, PlanOptions{checked(0), checked(1), checked(2)});
}

} // namespace 縦断bus
