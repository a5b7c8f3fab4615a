/*
 * Builds the Japanese text of a workbook file fault and raises it as a user error numbered
 * errApplication. The cause may be a system error number, a file replacement's refusal or a
 * content fault. One table for reading and one for saving each map a cause to what went wrong and
 * to what the user can do. FileFaultText joins the two halves into one sentence, and a caller's
 * detail replaces only the first half.
 */
#include "platform/workbook/file_fault.h"

#include <cerrno>

#include "platform/runtime/file_replace.h"
#include "platform/runtime/number_text.h"

namespace xl {

namespace {

// `what` fills the sentence after the file name; `advice` follows it.
struct Words {
    std::string what;
    std::string advice;
};

constexpr const char* kChooseWorkbook = "Excel 97-2003 形式 (.xls) のブックを選んでください。";
constexpr const char* kResaveWorkbook =
    "ファイルが壊れているおそれがあります。表計算ソフトで Excel 97-2003 形式 (.xls) に保存し直すか、"
    "別のファイルを選んでください。";
constexpr const char* kLinksGoRound = "リンクが循環しています (リンクの行き先をたどると元のリンクに戻ります)";

constexpr const char* kInUse = "ほかのプログラムかユーザーが使用中です";

// A cause the table does not know is shown by its number. For example, cause 5 reads "ファイルを開けません
// (エラー番号 5)".
Words ReadWords(int cause) {
    switch (cause) {
    case ENOENT:
    case ENOTDIR: return {"ファイルがありません", "ファイル名と場所を確かめてください。"};
    case EACCES:
    case EPERM: return {"読み込みが許されていません", "読み込めるファイルを選んでください。"};
    case ELOOP: return {kLinksGoRound, "リンクを直すか、別のファイルを選んでください。"};
    case EISDIR: return {"これはフォルダーです", kChooseWorkbook};
    case rt::kReplaceNotAFile: return {"普通のファイルではありません", kChooseWorkbook};
    case kNotAWorkbook: return {"Excel 97-2003 形式のブックではありません", kChooseWorkbook};
    case kOldWorkbook:
        return {"Excel 97 より前の形式のブックは読めません",
                "表計算ソフトで Excel 97-2003 形式 (.xls) に保存し直してください。"};
    case kDamagedWorkbook: return {"ブックの中身が壊れています", kResaveWorkbook};
    case kTooLarge: return {"ファイルが大きすぎます", kChooseWorkbook};
    case rt::kReplaceInUse: return {kInUse, "何も変更していません。しばらくしてから、もう一度開いてください。"};
    default:
        return {"ファイルを開けません (エラー番号 " + rt::CStr(cause) + ")",
                "ファイルの場所を確かめて、開き直してください。"};
    }
}

// ENOSPC and EDQUOT share one text, as do EACCES and EPERM.
Words SaveWords(int cause) {
    switch (cause) {
    case EACCES:
    case EPERM: return {"書き込みが許されていません", "書き込みのできる保存先を選んでください。"};
    case EROFS: return {"読み取り専用の場所です", "書き込みのできる保存先を選んでください。"};
    case ENOSPC:
    case EDQUOT: return {"ディスクの空きが足りません", "空きを作るか、別の保存先を選んでください。"};
    case ENAMETOOLONG: return {"ファイル名が長すぎます", "短い名前 (255 バイトまで) を付けて保存し直してください。"};
    case ENOENT:
    case ENOTDIR: return {"保存先のフォルダーがありません", "あるフォルダーを選んでください。"};
    case EISDIR: return {"同じ名前のフォルダーがあります", "別の名前を付けて保存してください。"};
    case ELOOP: return {kLinksGoRound, "リンクを直すか、別の保存先を選んでください。"};
    case rt::kReplaceNotAFile:
        return {"普通のファイルではありません (パイプや装置などです)", "別の名前を付けて保存してください。"};
    case rt::kReplaceReadOnly: return {"読み取り専用のファイルです", "別の名前を付けて保存してください。"};
    case rt::kReplaceInUse:
        return {
            kInUse,
            "ファイルは何も変更していません。入力した内容もそのままです。しばらくしてから、もう一度保存してください。"};
    case rt::kReplaceChanged:
        return {"保存しているあいだに、ファイルかそこへのリンクが置き換えられました",
                "保存先を確かめて、もう一度保存してください。"};
    default:
        return {"書き込みに失敗しました (エラー番号 " + rt::CStr(cause) + ")",
                "保存先とディスクの空きを確かめて、保存し直してください。"};
    }
}

} // namespace

std::string FileFaultText(FileAction action, const std::string& path, int cause, const std::string& detail) {
    // Any action other than kRead takes its words from the save table.
    const Words words = action == FileAction::kRead ? ReadWords(cause) : SaveWords(cause);
    // A detail keeps the table's advice. For example, an oversized file's detail carries the MB
    // limit but still ends with kChooseWorkbook.
    const std::string what = detail.empty() ? words.what : detail;
    return "ファイル \"" + path + "\" " + (action == FileAction::kRead ? "を読み込めません。" : "に保存できません。") +
           what + "。" + words.advice;
}

std::string InUseBy(const std::string& user) {
    // An empty result lets FileFaultText fall back to the table's own words for kReplaceInUse.
    return user.empty() ? std::string() : "ユーザー " + user + " のプログラムが使用中です";
}

FileFault::FileFault(FileAction action, const std::string& path, int cause, const std::string& detail)
        : rt::UserError(rt::errApplication, FileFaultText(action, path, cause, detail)) {}

} // namespace xl
