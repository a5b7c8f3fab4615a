#include "platform/runtime/typed_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// What the user types with a Japanese input method, in either width, and what it gives: the
// number (and its ASCII text, which a sheet stores), or refused with words.
TEST(TypedNumber, ReadsTheNumberAsTypedOrRefusesIt) {
    const struct {
        const char* typed;
        bool taken;
        double value;
        const char* text;
    } cases[] = {
        {"\xE3\x80\x80５", true, 5, "5"}, // ideographic space, then a digit
        {"５\xE3\x80\x80", true, 5, "5"},
        {" ５０ ", true, 50, "50"},
        {"ー２．５", true, -2.5, "-2.5"}, // long-vowel mark for the minus
        {"−２．５", true, -2.5, "-2.5"},  // minus sign U+2212
        {"－２．５", true, -2.5, "-2.5"},
        {"ｰ3", true, -3, "-3"},       // half-width long-vowel mark
        {"２。５", true, 2.5, "2.5"}, // ideographic full stop for the point
        {"＋１２", true, 12, "+12"},
        {"１，０００", true, 1000, "1000"}, // the comma groups thousands
        {"-12,345,678.5", true, -12345678.5, "-12345678.5"},
        {"１e５", true, 100000, "1e5"},
        {"１ｅ－３", true, 0.001, "1e-3"},
        {"3.402823E+38", true, 3.402823e38, "3.402823E+38"},
        {"1e-300", true, 1e-300, "1e-300"}, // becomes 0: the screen judges whether 0 will do
        {"－", false, 0, ""},
        {"", false, 0, ""},
        {"\xE3\x80\x80", false, 0, ""},
        {"abc", false, 0, ""},
        {"3.5ｍ", false, 0, ""}, // a leading number is not taken for the whole
        {"1 234", false, 0, ""},
        {"２。５。", false, 0, ""},
        {"１，５", false, 0, ""}, // never the point
        {"1,00", false, 0, ""},
        {"1000,000", false, 0, ""},
        {",100", false, 0, ""},
        {"1.5,000", false, 0, ""},
        {"1e39", false, 0, ""},
        {"-1e39", false, 0, ""},
        {"1e999", false, 0, ""},
    };
    for (const auto& c : cases) {
        const rt::TypedNumber read = rt::ReadTypedNumber(c.typed);
        EXPECT_EQ(read.taken, c.taken) << c.typed;
        if (c.taken) {
            EXPECT_EQ(read.value, c.value) << c.typed;
            EXPECT_EQ(read.text, c.text) << c.typed;
            EXPECT_TRUE(read.refusal.empty()) << c.typed;
        } else {
            EXPECT_FALSE(read.refusal.empty()) << c.typed;
        }
    }
}

TEST(TypedNumber, RefusalsSayWhatIsWrong) {
    EXPECT_EQ(rt::ReadTypedNumber("1e39").refusal,
              "「1e39」は大きすぎるため入力できません。入力できるのは絶対値 3.402823E+38 までの数値です。");
    // Metres held as millimetres: the largest is a thousandth, and the one shown is taken.
    EXPECT_EQ(rt::ReadTypedNumber("4e35", 1000).refusal,
              "「4e35」は大きすぎるため入力できません。入力できるのは絶対値 3.402823E+35 までの数値です。");
    EXPECT_TRUE(rt::ReadTypedNumber("3.402823E+35", 1000).taken);
    EXPECT_EQ(rt::ReadTypedNumber("\xE3\x80\x80"
                                  "abc ")
                  .refusal,
              "「abc」は数値ではありません。");
    EXPECT_EQ(rt::ReadTypedNumber("１，５").refusal,
              "「１，５」は数値として読めません。「，」は3桁ごとの区切りです。小数点は「．」で入力してください。");
    EXPECT_EQ(rt::ReadTypedNumber("").refusal, "数値が入力されていません。");
    EXPECT_EQ(rt::HalfWidthDigits("測点５０．５"), "測点50.5"); // other full-width text stays
}

TEST(TypedNumber, SinglePrecisionBound) {
    EXPECT_TRUE(rt::FitsSingle(std::numeric_limits<float>::max()));
    EXPECT_TRUE(rt::FitsSingle(-1e-300));
    EXPECT_FALSE(rt::FitsSingle(-1e39));
    EXPECT_FALSE(rt::FitsSingle(std::nan("")));
}

} // namespace
