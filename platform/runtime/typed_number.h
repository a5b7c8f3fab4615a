#pragma once
// Numbers the user types into a screen's boxes and cells. The Japanese input method types
// full-width digits, signs and decimal points as easily as ASCII ones, and they mean the same
// number; its slips (the long-vowel mark or the minus sign for the minus, the ideographic full
// stop for the point) are read as meant. A comma only groups thousands. The tables hold single
// precision: a value beyond it is refused with words that say the largest number that can be
// entered. Sheet readers and stored texts keep Val.
#include <string>
#include <string_view>

namespace rt {

// What a typed text is: the number it shows, or the words that refuse it.
struct TypedNumber {
    bool taken = false;
    double value = 0;      // the number, when taken
    std::string text{};    // the number as the ASCII text typed ("-2.5" for "ー２．５"), when taken
    std::string refusal{}; // why the text is refused, when not taken
};

// The one reading of a typed text. Blanks of either width around it are left out; the rest
// must be a number as a whole. `scale` is what the table multiplies the number by before it
// holds it (1000 for metres held as millimetres): the bound and its words follow it.
TypedNumber ReadTypedNumber(std::string_view typed, double scale = 1);

// The text with full-width digits, signs, points and exponent letters, and the input method's
// minus and point slips, as ASCII; other text stays.
std::string HalfWidthDigits(std::string_view typed);
// Whether single precision holds the value: finite and no larger than its largest number.
bool FitsSingle(double value);
// 「typed」は大きすぎるため入力できません。 with the largest number that can be entered where
// the table holds it multiplied by `scale`.
std::string TooLargeToEnter(std::string_view typed, double scale = 1);

} // namespace rt
