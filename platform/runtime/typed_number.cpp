/*
 * Reads the text a user typed as a number, or returns the words that refuse it. The trimmed text
 * is first folded to ASCII by HalfWidthDigits, then its thousands commas are taken out. The ASCII
 * text must then be numeric as a whole and, once multiplied by the table's scale, must fit single
 * precision. Each step that fails gives its own refusal, which quotes the trimmed text as typed.
 */
#include "platform/runtime/typed_number.h"

#include "platform/runtime/conversion.h"
#include "platform/runtime/number_text.h"

#include <cmath>
#include <limits>

namespace rt {

namespace {

struct Fold {
    std::string_view from;
    char to;
};

// Full-width ＋ － ． ， Ｅ ｅ, the long-vowel marks ー and ｰ and the minus sign −, the
// ideographic full stops 。 and ｡. The digits ０-９ are folded by their code.
constexpr Fold kFolds[] = {{"\xEF\xBC\x8B", '+'}, {"\xEF\xBC\x8D", '-'}, {"\xEF\xBC\x8E", '.'}, {"\xEF\xBC\x8C", ','},
                           {"\xEF\xBC\xA5", 'E'}, {"\xEF\xBD\x85", 'e'}, {"\xE3\x83\xBC", '-'}, {"\xEF\xBD\xB0", '-'},
                           {"\xE2\x88\x92", '-'}, {"\xE3\x80\x82", '.'}, {"\xEF\xBD\xA1", '.'}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Takes the commas out of a number whose whole part groups its digits by thousands
// ("1,000", "-12,345.5"); false when a comma stands anywhere else.
bool WithoutThousandsCommas(std::string& text) {
    if (text.find(',') == std::string::npos) return true;
    std::size_t p = (text[0] == '+' || text[0] == '-') ? 1 : 0;
    std::size_t group = 0;
    bool grouped = false;
    std::string plain = text.substr(0, p);
    for (; p < text.size() && (IsDigit(text[p]) || text[p] == ','); ++p) {
        if (text[p] == ',') {
            // The first group may hold one to three digits and each later group exactly three, so
            // "1,234,567" passes while ",5", "1234,567" and "1,23" fail.
            if (group == 0 || (grouped && group != 3) || (!grouped && group > 3)) return false;
            grouped = true;
            group = 0;
            continue;
        }
        ++group;
        plain += text[p];
    }
    // The loop ends at the first character that is neither a digit nor a comma, so the last group
    // is checked here.
    if (grouped && group != 3) return false;
    const std::string rest = text.substr(p);
    // A comma after the whole part, as in "1.5,0", is refused.
    if (rest.find(',') != std::string::npos) return false;
    text = plain + rest;
    return true;
}

} // namespace

std::string HalfWidthDigits(std::string_view typed) {
    std::string text;
    for (std::size_t i = 0; i < typed.size();) {
        const std::string_view at = typed.substr(i);
        // ０-９: U+FF10-FF19, EF BC 90 .. EF BC 99 in UTF-8.
        if (at.size() >= 3 && at.substr(0, 2) == "\xEF\xBC" && static_cast<unsigned char>(at[2]) >= 0x90 &&
            static_cast<unsigned char>(at[2]) <= 0x99) {
            // The digit is the third byte's distance from 0x90, so 0x93 gives '3'.
            text += static_cast<char>('0' + (static_cast<unsigned char>(at[2]) - 0x90));
            i += 3;
            continue;
        }
        bool folded = false;
        // The first entry whose bytes begin the rest is used. A byte matching no entry is copied
        // as it is, so other multibyte characters pass through byte by byte.
        for (const Fold& fold : kFolds) {
            if (at.substr(0, fold.from.size()) != fold.from) continue;
            text += fold.to;
            i += fold.from.size();
            folded = true;
            break;
        }
        if (!folded) text += typed[i++];
    }
    return text;
}

TypedNumber ReadTypedNumber(std::string_view typed, double scale) {
    // The refusals quote this trimmed text, not the folded ASCII one.
    const std::string shown(Trim(typed));
    if (shown.empty()) return {.refusal = "数値が入力されていません。"};
    std::string ascii = HalfWidthDigits(shown);
    if (!WithoutThousandsCommas(ascii))
        return {.refusal = "「" + shown +
                           "」は数値として読めません。「，」は3桁ごとの区切りです。小数点は「．」で入力してください。"};
    if (!IsNumeric(ascii)) return {.refusal = "「" + shown + "」は数値ではありません。"};
    const double value = CDbl(ascii);
    // The bound applies to the value as the table holds it: with scale 1000, 4e35 becomes 4e38,
    // which is above the float maximum of about 3.4e38, so it is refused though 4e35 alone would
    // fit.
    if (!FitsSingle(value * scale)) return {.refusal = TooLargeToEnter(shown, scale)};
    // `text` is the folded ASCII with its commas removed, e.g. "1234" for "１，２３４".
    return {.taken = true, .value = value, .text = ascii};
}

// NaN and the infinities fail isfinite and so are refused.
bool FitsSingle(double value) { return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max(); }

std::string TooLargeToEnter(std::string_view typed, double scale) {
    // The largest number that can be typed is the float maximum divided by `scale`, about 3.4e35
    // for scale 1000.
    const float largest = static_cast<float>(std::numeric_limits<float>::max() / scale);
    return "「" + std::string(typed) + "」は大きすぎるため入力できません。入力できるのは絶対値 " + CStr(largest) +
           " までの数値です。";
}

} // namespace rt
