#include "platform/runtime/typed_number.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(TypedNumber, FullWidthDigitsSignsAndPointsReadAsTheirAsciiOnes) {
    const struct {
        const char* typed;
        double value;
        bool whole;
    } cases[] = {{"５０", 50, true},    {"－２．５", -2.5, true}, {"＋１２", 12, true},
                 {"１e３", 1000, true}, {"3.5ｍ", 3.5, false},    {"Ｂ.Ｃ 1", 0, false},
                 {"５０　", 50, true},  {"あ５", 0, false},       {"1e-300", 1e-300, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(rt::TypedVal(c.typed), c.value) << c.typed;
        EXPECT_EQ(rt::IsTypedNumeric(c.typed), c.whole) << c.typed;
    }
    EXPECT_EQ(rt::HalfWidthDigits("測点５０．５"), "測点50.5"); // other full-width text stays
}

TEST(TypedNumber, SinglePrecisionBoundsWhatATableTakes) {
    EXPECT_TRUE(rt::FitsSingle(3e38));
    EXPECT_TRUE(rt::FitsSingle(-1e-300)); // becomes 0: the screen judges whether 0 will do
    EXPECT_FALSE(rt::FitsSingle(rt::TypedVal("1e39")));
    EXPECT_FALSE(rt::FitsSingle(-1e39));
    EXPECT_FALSE(rt::FitsSingle(std::nan("")));
    EXPECT_EQ(rt::TooLargeToEnter("1e39"), "「1e39」は大きすぎるため入力できません。");
}

} // namespace
