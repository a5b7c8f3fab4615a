#pragma once
// A workbook file that could not be read or saved: what was being done, the file, and the
// system's error number, the file replacement's refusal or a fault of the content choose the
// words from the one table for such faults (what went wrong with which file and what the user
// can do about it, in Japanese). Callers tell the user those words; they tell such a fault from
// other failures by its type alone.
#include "platform/runtime/error.h"

#include <string>

namespace xl {

enum class FileAction { kRead, kSave };

// Faults of a file's content, numbered above the system's error numbers and the replacement's
// refusals.
enum FileContentFault : int {
    kNotAWorkbook = 0x10100, // no workbook of the kind this program reads
    kOldWorkbook,            // a workbook older than Excel 97
    kDamagedWorkbook,        // a workbook whose content is damaged or cut short
    kTooLarge,               // larger than a workbook may be
};

// 「ファイル "path" を読み込めません。<what>。<advice>」 or 「ファイル "path" に保存できません。
// <what>。<advice>」 from the table; `detail`, when given, says more precisely what went wrong.
std::string FileFaultText(FileAction action, const std::string& path, int cause, const std::string& detail = {});

// The words for a file another program held (rt::kReplaceInUse) when the user `user` runs that
// program; nothing, for the table's own words, when no user is known.
std::string InUseBy(const std::string& user);

// Raised with the number 1004 and the table's text.
class FileFault : public rt::UserError {
public:
    FileFault(FileAction action, const std::string& path, int cause, const std::string& detail = {});
};

} // namespace xl
