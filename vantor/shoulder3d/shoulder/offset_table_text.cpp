/*
 * Converts between table values and the shoulder grid's cell texts. CellText rounds a value for
 * display. WithCurveLabel tags a station text that equals a curve's BC or EC chainage text. Read
 * turns a typed text into an Entry, taking a curve-point name to that curve's chainage.
 */
#include "vantor/shoulder3d/shoulder/offset_table_text.h"

#include "platform/runtime/conversion.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/typed_number.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/document_state.h"

#include <algorithm>
#include <cmath>

namespace 縦断bus::offset_table_text {

namespace {

// Chainages are divided by 1000 to the metre text of the grid, so 123450 gives the text of 123.45.
std::string ChainageText(float chainage) { return rt::CStr(static_cast<float>(chainage / 1000.0)); }

Entry Refused(std::string why) { return {false, 0, std::move(why)}; }

Entry CurvePoint(const std::string& text) {
    // The curve number is the three characters after the first three, rounded: "B.C 3 (123.45)"
    // gives " 3 ", read as 3.
    const int curve = static_cast<int>(std::lround(rt::Val(text.size() > 3 ? text.substr(3, 3) : std::string())));
    const int curves = std::min(ipsuu, bcsokuten.UBound());
    if (curve < 1 || curve > curves)
        return Refused("「" + text + "」の曲線番号はありません。" +
                       (curves < 1 ? std::string("曲線がありません。")
                                   : "1～" + rt::CStr(static_cast<long long>(curves)) + "で指定してください。"));
    const float chainage = text[0] == 'B' ? bcsokuten(curve) : ecsokuten(curve);
    return {true, static_cast<float>(chainage / 1000.0), {}};
}

} // namespace

std::string CellText(float value, int gridColumn) {
    // An empty station row (the profile's empty marker) shows empty rather than as a number.
    if (value == kEmpty || (value == 0 && gridColumn != kStationColumn)) return "";
    const double scale = ketasuu == 2 ? 100 : 1000;
    // Rounds half up at the scale: with ketasuu 2, 1.236 becomes 123.6, floor(124.1) = 124, and
    // shows as 1.24.
    return rt::CStr(std::floor(double(static_cast<float>(value * static_cast<float>(scale))) + 0.5) / scale);
}

std::string WithCurveLabel(const std::string& text) {
    const int curves = ipsuu;
    for (int j = 1; j <= curves; ++j) {
        const std::string number = rt::CStr(static_cast<long long>(j));
        if (text == ChainageText(bcsokuten(j))) return "B.C " + number + " (" + text + ")";
        if (text == ChainageText(ecsokuten(j))) return "E.C " + number + " (" + text + ")";
    }
    return text;
}

Entry Read(const std::string& text, int gridColumn) {
    if (rt::Trim(text).empty()) return {true, 0, {}};
    const bool curvePoint = text[0] == 'B' || text[0] == 'E';
    // Outside the station column a leading B or E is no curve point and goes to the number reader.
    if (curvePoint && gridColumn == kStationColumn) return CurvePoint(text);
    const rt::TypedNumber read = rt::ReadTypedNumber(text);
    if (read.taken) return {true, static_cast<float>(read.value), {}};
    return Refused(read.refusal + (gridColumn == kStationColumn ? "測点" : "幅") + "を数値（ｍ）で入力してください。");
}

} // namespace 縦断bus::offset_table_text
