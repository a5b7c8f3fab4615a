/*
 * Checks a chosen path with std::filesystem before Open or Save uses it. Open refusals go through
 * xl::FileFaultText with an errno code, so they read like the spreadsheet's own file faults.
 */
#include "vantor/shell/lifecycle/file_checks.h"

#include "platform/workbook/file_fault.h"

#include <cerrno>
#include <filesystem>

namespace 縦断bus {

namespace fs = std::filesystem;

namespace {

bool IsExtensionAlone(const std::string& name) {
    if (name.size() != 4 || name[0] != '.') return false;
    std::string lower;
    // Only ASCII letters are lowered, so ".XLS" and ".Xls" match too.
    for (char c : name) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower == ".xls";
}

} // namespace

std::string WithWorkbookExtension(const std::string& path) {
    fs::path target(path);
    const std::string name = target.filename().string();
    // std::filesystem treats ".xls" as a stem with no extension, hence IsExtensionAlone;
    // "plan.xlsx" is kept, "plan" becomes "plan.xls", and "dir/" or ".xls" pass through for
    // SaveRefusal.
    if (name.empty() || name == "." || name == ".." || IsExtensionAlone(name) || target.has_extension()) return path;
    return path + ".xls";
}

std::optional<std::string> OpenRefusal(const std::string& path) {
    std::error_code ec;
    // The error_code overload does not throw; a folder is reported first, then a link loop seen
    // only through ec, then a missing file.
    const fs::file_status status = fs::status(path, ec);
    // Told in the words the spreadsheet would use when it tried.
    if (fs::is_directory(status)) return xl::FileFaultText(xl::FileAction::kRead, path, EISDIR);
    if (ec == std::errc::too_many_symbolic_link_levels) return xl::FileFaultText(xl::FileAction::kRead, path, ELOOP);
    if (!fs::exists(status)) return xl::FileFaultText(xl::FileAction::kRead, path, ENOENT);
    return std::nullopt;
}

std::optional<std::string> SaveRefusal(const std::string& path) {
    const fs::path target(path);
    const std::string name = target.filename().string();
    if (name.empty() || name == "." || name == ".." || IsExtensionAlone(name))
        return "保存するファイルの名前がありません（" + path + "）。ファイル名を入力してください。";
    return std::nullopt;
}

} // namespace 縦断bus
