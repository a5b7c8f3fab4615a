/*
 * Turns text into numbers under two regimes that share one scanner, NumberLength. Val and
 * BeginsWithNumber first drop every blank and read the longest number at the start. IsNumeric and
 * CDbl only trim the ends and need the scanner to cover the whole text. Parse then hands the span
 * to strtod, with a D exponent turned into E.
 */
#include "platform/runtime/conversion.h"

#include "platform/runtime/error.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace rt {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest number at the start of `s` (sign, digits, point, exponent).
std::size_t NumberLength(std::string_view s) {
    std::size_t p = 0;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) ++p;
    std::size_t digits = 0;
    while (p < s.size() && IsDigit(s[p])) ++p, ++digits;
    if (p < s.size() && s[p] == '.') {
        ++p;
        while (p < s.size() && IsDigit(s[p])) ++p, ++digits;
    }
    // A sign or point with no digit is no number, so "+" and "." give 0.
    if (digits == 0) return 0;
    if (p < s.size() && (s[p] == 'E' || s[p] == 'e' || s[p] == 'D' || s[p] == 'd')) {
        std::size_t q = p + 1;
        if (q < s.size() && (s[q] == '+' || s[q] == '-')) ++q;
        std::size_t e = q;
        while (q < s.size() && IsDigit(s[q])) ++q;
        // An exponent letter with no digits after it is not taken: "1e" and "2D+" have length 1.
        if (q > e) p = q;
    }
    return p;
}

double Parse(std::string_view number) {
    std::string s(number);
    for (char& c : s)
        if (c == 'D' || c == 'd') c = 'E';
    return std::strtod(s.c_str(), nullptr);
}

} // namespace

std::string_view Trim(std::string_view text) {
    static constexpr std::string_view kFullWidthBlank = "\xE3\x80\x80";
    for (;;) {
        // One blank comes off per turn, so any run of ASCII and full-width blanks at either end
        // goes.
        if (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
        else if (text.substr(0, 3) == kFullWidthBlank) text.remove_prefix(3);
        else if (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
        else if (text.size() >= 3 && text.substr(text.size() - 3) == kFullWidthBlank) text.remove_suffix(3);
        else return text;
    }
}

namespace {

// Blanks are skipped wherever they stand: "1 234" reads as 1234.
std::string WithoutBlanks(std::string_view text) {
    std::string packed;
    for (char c : text)
        if (!IsBlank(c)) packed += c;
    return packed;
}

} // namespace

double Val(std::string_view text) {
    const std::string packed = WithoutBlanks(text);
    std::size_t n = NumberLength(packed);
    // Example: "- 1 2.5d1x" packs to "-12.5d1x", the scanner stops before x at length 7, and Parse
    // reads -12.5E1, giving -125.
    return n == 0 ? 0.0 : Parse(std::string_view(packed).substr(0, n));
}

bool BeginsWithNumber(std::string_view text) { return NumberLength(WithoutBlanks(text)) > 0; }

bool IsNumeric(std::string_view text) {
    text = Trim(text);
    // Inner blanks are not skipped here, so "1 234" is not numeric though Val reads 1234.
    return !text.empty() && NumberLength(text) == text.size();
}

double CDbl(std::string_view text) {
    std::string_view t = Trim(text);
    if (t.empty() || NumberLength(t) != t.size())
        Raise(errTypeMismatch, "\"" + std::string(text) + "\" is not a number");
    return Parse(t);
}

float CSng(std::string_view text) { return static_cast<float>(CDbl(text)); }

short CInt(double v) {
    double r = std::nearbyint(v); // the default rounding mode is to nearest, ties to even
    // The check is negated so that NaN fails it too; 2.5 rounds to 2 and 3.5 to 4.
    if (!(r >= -32768.0 && r <= 32767.0)) Raise(errOverflow);
    return static_cast<short>(r);
}

short CInt(std::string_view text) { return CInt(CDbl(text)); }

double RoundHalfUp(double v, int decimals) {
    double scale = std::pow(10.0, decimals);
    // Negative halves go up: -2.5 with no decimals gives -2.
    return std::floor(v * scale + 0.5) / scale;
}

double RoundToStep(double x, double step) { return std::floor(x / step + 0.5) * step; }

} // namespace rt
