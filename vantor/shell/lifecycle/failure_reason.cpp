/*
 * Turns a caught exception into the text the user reads: an rt::UserError's text as it is, an
 * rt::Error mapped by number to a Japanese meaning, anything else a generic meaning, with
 * non-empty what() text added as the detail.
 */
#include "vantor/shell/lifecycle/failure_reason.h"

#include "platform/runtime/error.h"
#include "platform/runtime/number_text.h"

namespace 縦断bus {

namespace {

std::string MeaningOf(int number) {
    switch (number) {
    case rt::errOverflow: return "数値が大きすぎます。";
    case rt::errSubscript: return "データの数が表に入る数を超えているか、必要なシートがありません。";
    case rt::errTypeMismatch: return "数値が入るところに数値でない値があります。";
    case rt::errNoObject: return "表計算ソフトとのつながりが切れています。ブックを開き直してください。";
    case rt::errApplication: return "表計算ソフトがこの操作を受け付けませんでした。";
    // Unlisted numbers are named in the text, so 53 gives the general message carrying 53.
    default: return "エラーが起きました（番号 " + rt::CStr(number) + "）。";
    }
}

} // namespace

std::string FailureReason(const std::exception& e) {
    const std::string text = e.what();
    if (dynamic_cast<const rt::UserError*>(&e)) return text;
    const auto* error = dynamic_cast<const rt::Error*>(&e);
    const std::string meaning = error ? MeaningOf(error->Number()) : "予期しないエラーが起きました。";
    return text.empty() ? meaning : meaning + "（詳細：" + text + "）";
}

} // namespace 縦断bus
