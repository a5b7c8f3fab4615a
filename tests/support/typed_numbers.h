#pragma once
// What a user types into a number box or cell, and what the screen is to make of it: full-width
// digits, signs and points read as ASCII ones, a number beyond single precision refused with
// the profile grid's words and the previous value kept, a number below it taken as the single
// it becomes.
#include <optional>
#include <string>

namespace test_support {

struct TypedNumber {
    const char* typed;
    const char* ascii;           // the same number in ASCII digits
    std::optional<float> stored; // nothing: refused
};

inline const TypedNumber kTypedNumbers[] = {
    {"５０", "50", 50.0f}, {"－２．５", "-2.5", -2.5f}, {"1e39", "1e39", std::nullopt}, {"1e-300", "1e-300", 0.0f}};

inline std::string TooLargeWords(const char* typed) {
    return "「" + std::string(typed) + "」は大きすぎるため入力できません。";
}

} // namespace test_support
