/*
 * Raises read and save faults as user errors numbered errApplication, each text being the file,
 * what went wrong and what the user can do. RefuseSaveForErrno chooses the save words from an
 * error number and shows any number it does not know.
 */
#include "platform/workbook/file_faults.h"

#include <cerrno>

#include "platform/runtime/error.h"
#include "platform/runtime/file_replace.h"
#include "platform/runtime/number_text.h"
#include "platform/workbook/refusal.h"

namespace xl::detail {

void RefuseRead(const std::string& path, const std::string& what, const char* advice) {
    Refuse(rt::errApplication, "ファイル \"" + path + "\" を読み込めません。" + what + "。" + advice);
}

void RefuseSave(const std::string& path, const std::string& what, const std::string& advice) {
    Refuse(rt::errApplication, "ファイル \"" + path + "\" に保存できません。" + what + "。" + advice);
}

// The cases need no break: each RefuseSave throws through Refuse and never returns, so no case
// runs on into the next.
void RefuseSaveForErrno(const std::string& path, int error) {
    switch (error) {
    case EACCES:
    case EPERM: RefuseSave(path, "書き込みが許されていません", "書き込みのできる保存先を選んでください。");
    case EROFS: RefuseSave(path, "読み取り専用の場所です", "書き込みのできる保存先を選んでください。");
    case ENOSPC:
    case EDQUOT: RefuseSave(path, "ディスクの空きが足りません", "空きを作るか、別の保存先を選んでください。");
    case ENAMETOOLONG:
        RefuseSave(path, "ファイル名が長すぎます", "短い名前 (255 バイトまで) を付けて保存し直してください。");
    case ENOENT:
    case ENOTDIR: RefuseSave(path, "保存先のフォルダーがありません", "あるフォルダーを選んでください。");
    case EISDIR: RefuseSave(path, "同じ名前のフォルダーがあります", "別の名前を付けて保存してください。");
    case ELOOP: RefuseSave(path, kLinksGoRound, "リンクを直すか、別の保存先を選んでください。");
    case rt::kReplaceNotAFile:
        RefuseSave(path, "普通のファイルではありません (パイプや装置などです)", "別の名前を付けて保存してください。");
    case rt::kReplaceReadOnly: RefuseSave(path, "読み取り専用のファイルです", "別の名前を付けて保存してください。");
    case rt::kReplaceChanged:
        RefuseSave(path, "保存しているあいだに、ファイルかそこへのリンクが置き換えられました",
                   "保存先を確かめて、もう一度保存してください。");
    // For example, error 5 gives "書き込みに失敗しました (エラー番号 5)".
    default:
        RefuseSave(path, "書き込みに失敗しました (エラー番号 " + rt::CStr(error) + ")",
                   "保存先とディスクの空きを確かめて、保存し直してください。");
    }
}

} // namespace xl::detail
