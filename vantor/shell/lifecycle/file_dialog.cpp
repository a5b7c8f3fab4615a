/*
 * Drives the main window's common dialog for Open and Save and turns its outcome into an optional
 * path, running the set-up on the one dialog object of 親画面 on each call.
 */
#include "vantor/shell/lifecycle/file_dialog.h"

#include "platform/runtime/error.h"
#include "vantor/shell/lifecycle/file_checks.h"
#include "vantor/shell/lifecycle/lifecycle_messages.h"
#include "vantor/shell/親画面.h"

#include <filesystem>

namespace 縦断bus {

std::optional<std::string> ChooseFile(FileDialogKind kind, const std::string& initialFolder,
                                      const std::string& proposedFile) {
    forms::CommonDialog& dialog = forms::Get<親画面>().CommonDialog1;
    if (!initialFolder.empty()) dialog.SetInitDir(initialFolder);
    // Set second, a proposed file's folder wins over initialFolder.
    if (!proposedFile.empty()) dialog.SetInitDir(std::filesystem::path(proposedFile).parent_path().string());
    // The save dialog proposes the document's own file, or none: never the file chosen last.
    if (!proposedFile.empty() || kind == FileDialogKind::Save) dialog.SetFileName(proposedFile);
    dialog.SetFilter("*.xls");
    // With CancelError on, cancelling raises rt::Error with errDialogCancelled, caught below; any
    // other error propagates to the caller.
    dialog.SetCancelError(true);
    try {
        kind == FileDialogKind::Open ? dialog.ShowOpen() : dialog.ShowSave();
    } catch (const rt::Error& e) {
        if (e.Number() != rt::errDialogCancelled) throw;
        lifecycle_messages::TellCancelled();
        return std::nullopt;
    }
    const std::string path = dialog.FileName();
    if (path.empty()) {
        lifecycle_messages::TellCancelled();
        return std::nullopt;
    }
    // Only Save names get ".xls" added; an Open path is returned as chosen.
    return kind == FileDialogKind::Save ? WithWorkbookExtension(path) : path;
}

} // namespace 縦断bus
