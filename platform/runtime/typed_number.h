#pragma once
// Numbers the user types into a screen's boxes and cells. The Japanese input method types
// full-width digits, signs and decimal points as easily as ASCII ones, and they mean the same
// number. The tables hold single precision: a value beyond it is refused, with these words,
// and the box or cell keeps its previous value. Sheet readers and stored texts keep Val.
#include <string>
#include <string_view>

namespace rt {

// The text with full-width digits (０-９), signs (＋, －) and decimal points (．) as ASCII.
std::string HalfWidthDigits(std::string_view typed);
// The number a typed text begins with, read as Val reads it after HalfWidthDigits: 0 when it
// begins with no number.
double TypedVal(std::string_view typed);
// Whether the text, after HalfWidthDigits, is a number as a whole (IsNumeric).
bool IsTypedNumeric(std::string_view typed);
// Whether single precision holds the value: finite and no larger than its largest number.
bool FitsSingle(double value);
// 「typed」は大きすぎるため入力できません。
std::string TooLargeToEnter(std::string_view typed);

} // namespace rt
