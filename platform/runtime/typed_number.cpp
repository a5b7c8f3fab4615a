#include "platform/runtime/typed_number.h"

#include "platform/runtime/conversion.h"

#include <cmath>
#include <limits>

namespace rt {

std::string HalfWidthDigits(std::string_view typed) {
    // U+FF0B ＋, U+FF0D －, U+FF0E ．, U+FF10-FF19 ０-９: EF BC 8B .. EF BC 99 in UTF-8.
    std::string text;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (i + 2 < typed.size() && static_cast<unsigned char>(typed[i]) == 0xEF &&
            static_cast<unsigned char>(typed[i + 1]) == 0xBC) {
            const unsigned char last = static_cast<unsigned char>(typed[i + 2]);
            char ascii = 0;
            if (last >= 0x90 && last <= 0x99) ascii = static_cast<char>('0' + (last - 0x90));
            else if (last == 0x8B) ascii = '+';
            else if (last == 0x8D) ascii = '-';
            else if (last == 0x8E) ascii = '.';
            if (ascii) {
                text += ascii;
                i += 2;
                continue;
            }
        }
        text += typed[i];
    }
    return text;
}

double TypedVal(std::string_view typed) { return Val(HalfWidthDigits(typed)); }

bool IsTypedNumeric(std::string_view typed) { return IsNumeric(HalfWidthDigits(typed)); }

bool FitsSingle(double value) { return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max(); }

std::string TooLargeToEnter(std::string_view typed) {
    return "「" + std::string(typed) + "」は大きすぎるため入力できません。";
}

} // namespace rt
