/*
 * Builds fixed-width label texts from profile numbers so that decimal points line up. LabelText
 * pads with blanks and fills in missing decimals. seikeisuuchi rounds a value to hundredths before
 * formatting it at width 3. seikeitate formats five columns of every station row of tatedata into
 * tatemoji.
 */
#include "vantor/channel/label_text.h"

#include "platform/runtime/conversion.h"
#include "platform/runtime/number_text.h"
#include "vantor/model/bus/drawing_tables.h"
#include "vantor/model/bus/profile_tables.h"

#include <cmath>

namespace 縦断bus {

std::string LabelText(double x, std::string s, int width) {
    // Fraction example: x=3.5, s="3.5", width 4 gives p=2, which becomes "3.50" with 4+1-2=3
    // blanks in front. Whole example: s="12", width 4 gives "  12.00".
    if (x - std::floor(x) != 0) {
        const std::size_t point = s.find('.');
        if (point == std::string::npos) return s; // exponent form: left as it is
        const int p = static_cast<int>(point) + 1;
        const std::size_t decimals = s.size() - point - 1;
        if (decimals == 0) s += "00";
        else if (decimals == 1) s += "0";
        if (p <= width) s.insert(0, static_cast<std::size_t>(width + 1 - p), ' ');
        return s;
    }
    const int n = static_cast<int>(s.size());
    if (n < width) return std::string(static_cast<std::size_t>(width - n), ' ') + s + ".00";
    if (n == width) return s + ".00";
    return s;
}

namespace {

std::string RoundedLabel(double hundredfold) {
    // Example: 123.45 gives floor(123.96)/100 = 1.23, and 123.49 gives floor(124.00)/100 = 1.24.
    const float x = static_cast<float>(std::floor(hundredfold + 0.51) / 100);
    return LabelText(x, rt::CStr(x), 3);
}

} // namespace

std::string seikeisuuchi(float value) { return RoundedLabel(static_cast<float>(value * 100.0f)); }

std::string seikeisuuchi(std::string_view value) { return RoundedLabel(rt::Val(value) * 100); }

void seikeitate() {
    const int n = sokutensuu;
    for (int r = 1; r <= n; ++r) {
        for (int c : {tate_col::kStation, tate_col::kGround, tate_col::kPlannedHeight, tate_col::kPlannedMinusGround,
                      tate_col::kDistanceFromPrevious}) {
            const bool difference = c == tate_col::kPlannedMinusGround;
            // Only the planned-minus-ground column is unsigned. It and the distance column use
            // width 2, the others width 4.
            const float x = difference ? std::fabs(tatedata(r, c)) : tatedata(r, c);
            tatemoji(r, c) = LabelText(x, rt::CStr(x), difference || c == tate_col::kDistanceFromPrevious ? 2 : 4);
        }
    }
}

} // namespace 縦断bus
