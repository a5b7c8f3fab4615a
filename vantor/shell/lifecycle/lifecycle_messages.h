#pragma once
// What the workbook commands tell the user.
#include "vantor/model/document_notice.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace 縦断bus::lifecycle_messages {

inline constexpr std::string_view kCancelled = "キャンセルボタンが押されましたので戻ります。";
// Open's first step, binding the chosen file.
inline constexpr std::string_view kFileStep = "ファイルの読み込み";

// The file dialog was cancelled.
void TellCancelled();
// Opening `path` failed at `step` with `failure`: a file that could not be read in the words of its
// fault, anything else with the step and its reason. `documentKept`: the previous document is as
// it was; otherwise its workbook was let go of (reading its own file again) and only its tables
// stay.
void TellOpenFailed(const std::string& path, std::string_view step, const std::exception& failure,
                    bool documentKept = true);
// Open chose the file of the held workbook, which has unsaved changes: vbYes drops them and
// reads the file again, vbNo keeps everything.
int AskReopenDroppingChanges(const std::string& path);
// Saving as `path` failed with `failure`; the document is as it was. An empty `path`: the
// failure came before a name was chosen. A file that could not be written is told in the words
// of its fault, which say what to do.
void TellSaveFailed(const std::string& path, const std::exception& failure);
// Save could not bind again the file `path` of the workbook 継続 let go of, for `reason`: a new
// workbook is made from the tables instead, and what only that file held is named.
void TellRebindFailed(const std::string& path, const std::string& reason);
// Reading the profile sheet again failed for `reason`.
void TellReloadFailed(const std::string& reason);
// What is about to let go of the document: its texts in the question about unsaved changes.
struct LettingGo {
    const char* before; // "終了する": ...する前に保存しますか
    const char* goesOn; // "終了します": 保存してから / 保存せずに ...
    const char* stays;  // "終了せずに": ... 作業を続けます
};
inline constexpr LettingGo kEnding{"終了する", "終了します", "終了せずに"};
inline constexpr LettingGo kMakingNew{"新規作成する", "新規作成します", "新規作成せずに"};
inline constexpr LettingGo kOpeningAnother{"別のファイルを開く", "開きます", "開かずに"};
inline constexpr LettingGo kReopening{"ファイルを読み直す", "読み直します", "読み直さずに"};
// The workbook `name` holds unsaved changes. Returns vbYes (save), vbNo (go on without
// saving) or vbCancel (keep working).
int AskSaveBefore(const std::string& name, const LettingGo& what);
// Screens hold input that is in no workbook, each item naming it and how to keep it. Returns
// vbOK (drop it all and go on) or vbCancel (keep working), which Enter answers.
int AskDropInputNotInDocument(const std::vector<document_notice::Input>& items, const LettingGo& what);
// The spreadsheet could not make the new document's workbook.
void TellNewFailed(const std::string& reason);

} // namespace 縦断bus::lifecycle_messages
