#pragma once
// What a user types into a number box or cell with a Japanese input method, and what the screen
// is to make of it: full-width digits, signs and points, blanks of either width around the
// number and the input method's slips read as meant, the comma as the thousands separator; a
// text that is not a number as a whole, or a number beyond single precision, refused with the
// words of the one reading of typed numbers and the previous value kept; a number below single
// precision taken as the single it becomes.
#include <optional>
#include <string>

namespace test_support {

struct TypedNumber {
    const char* typed;
    const char* ascii;           // the same number in ASCII digits
    std::optional<float> stored; // nothing: refused
    const char* refusal;         // the words of the refusal
};

inline const TypedNumber kTypedNumbers[] = {
    {"５０", "50", 50.0f, ""},
    {"－２．５", "-2.5", -2.5f, ""},
    {"\xE3\x80\x80５", "5", 5.0f, ""}, // the ideographic space the space bar types, then a digit
    {"５\xE3\x80\x80", "5", 5.0f, ""},
    {"ー２．５", "-2.5", -2.5f, ""}, // the long-vowel mark for the minus
    {"−２．５", "-2.5", -2.5f, ""},  // the minus sign
    {"２。５", "2.5", 2.5f, ""},     // the ideographic full stop for the point
    {"１，０００", "1000", 1000.0f, ""},
    {"１e５", "1e5", 100000.0f, ""},
    {"1e-300", "1e-300", 0.0f, ""},
    {"1e39", "", std::nullopt,
     "「1e39」は大きすぎるため入力できません。入力できるのは絶対値 3.402823E+38 までの数値です。"},
    {"１，５", "", std::nullopt,
     "「１，５」は数値として読めません。「，」は3桁ごとの区切りです。小数点は「．」で入力してください。"},
    {"3.5ｍ", "", std::nullopt, "「3.5ｍ」は数値ではありません。"},
};

inline std::string TooLargeWords(const char* typed) {
    return "「" + std::string(typed) +
           "」は大きすぎるため入力できません。入力できるのは絶対値 3.402823E+38 までの数値です。";
}

} // namespace test_support
