/*
 * Builds and shows the message boxes of the document commands: the Tell functions only inform, the
 * Ask functions return the button pressed. Failures raised as xl::FileFault are shown in their own
 * text, the others through FailureReason. The LettingGo texts before, goesOn and stays are spliced
 * into the sentences, so one question reads right for each command.
 */
#include "vantor/shell/lifecycle/lifecycle_messages.h"

#include "platform/forms/msgbox.h"
#include "platform/runtime/error.h"
#include "platform/workbook/file_fault.h"
#include "vantor/model/sheet_messages.h"
#include "vantor/shell/lifecycle/failure_reason.h"

namespace 縦断bus::lifecycle_messages {

void TellCancelled() { forms::MsgBox(std::string(kCancelled), forms::vbOKOnly); }

// documentKept picks the closing line: the state before Open is kept, or the held workbook was
// closed and only the tables remain.
void TellOpenFailed(const std::string& path, std::string_view step, const std::exception& failure, bool documentKept) {
    const std::string after =
        documentKept
            ? "\n開く前の状態のままです。"
            : "\n開いていたブックは閉じました（表の内容は残っています）。ファイルを直してから開き直してください。";
    // A file that could not be read is told in the words of its fault, which name the file and
    // say what to do.
    if (const auto* fault = dynamic_cast<const xl::FileFault*>(&failure)) {
        // Neither path nor step is added here; only the closing line follows the fault text.
        forms::MsgBox(fault->what() + after, forms::vbExclamation);
        return;
    }
    forms::MsgBox("ファイル " + path + " を開けませんでした。\n" + std::string(step) + "：" + FailureReason(failure) +
                      after,
                  forms::vbExclamation);
}

// Yes/No only; LetGoOfHeldFile treats anything but vbYes as keeping the held workbook.
int AskReopenDroppingChanges(const std::string& path) {
    return forms::MsgBox(
        "ファイル " + path +
            " は開いていて、保存していない変更があります。\n変更を捨てて、ファイルから読み直しますか？",
        forms::vbYesNo | forms::vbQuestion);
}

void TellSaveFailed(const std::string& path, const std::exception& failure) {
    if (const auto* fault = dynamic_cast<const xl::FileFault*>(&failure)) {
        forms::MsgBox(fault->what(), forms::vbExclamation);
        return;
    }
    // A failure of the program's or the spreadsheet's own says what went wrong where; any other
    // is an accident that another try may get past.
    const bool told = dynamic_cast<const rt::UserError*>(&failure) != nullptr;
    // With an empty path, as when the failure came before a name was chosen, the sentence starts
    // without a file name.
    const std::string where = path.empty() ? "" : "ファイル " + path + " に";
    forms::MsgBox(where + "保存できませんでした。\n" + FailureReason(failure) +
                      (told ? "" : "\nもう一度保存してください。"),
                  forms::vbExclamation);
}

void TellRebindFailed(const std::string& path, const std::string& reason) {
    forms::MsgBox("継続で閉じたブックのファイル " + path + " を、保存のために開き直せませんでした。\n" + reason +
                      "\n入力した内容から新しいブックを作って保存します。続けて保存先を選んでください。\n"
                      "元のファイルにだけあったもの（座標値ｼｰﾄ の測点座標と座標変換で書いた点の表、縦断ｼｰﾄ の関数式、"
                      "Excel で入力して読み込んでいない値）は新しいブックには入りません。",
                  forms::vbExclamation);
}

void TellReloadFailed(const std::string& reason) {
    forms::MsgBox("縦断ｼｰﾄを読み込めませんでした。\n" + reason + "\n表は読み込む前のままです。", forms::vbExclamation);
}

// Returns the pressed button of Yes, No or Cancel; the caller decides what each one does.
int AskSaveBefore(const std::string& name, const LettingGo& what) {
    return forms::MsgBox("ブック " + name + " には保存していない変更があります。" + what.before +
                             "前に保存しますか？\n「はい」保存してから" + what.goesOn + "。\n「いいえ」保存せずに" +
                             what.goesOn + "（変更は失われます）。\n「キャンセル」" + what.stays + "作業を続けます。",
                         forms::vbYesNoCancel | forms::vbExclamation);
}

int AskDropInputNotInDocument(const std::vector<document_notice::Input>& items, const LettingGo& what) {
    std::string text;
    // One item gets a sentence naming where to save it; several become a list, each with its own
    // save place, followed by one shared warning.
    if (items.size() == 1) {
        text = items.front().what + " はブックに転送していません（保存してもブックには入りません）。" + what.before +
               "と、この入力は失われます。\n残すには「キャンセル」を押し、" + items.front().keep +
               "から保存してください。";
    } else {
        text = "次の入力はブックに転送していません（保存してもブックには入りません）。";
        for (const auto& item : items) text += "\n・" + item.what + "（" + item.keep + "から保存）";
        text += "\n" + std::string(what.before) + "と、この入力は失われます。残すには「キャンセル」を押してください。";
    }
    // vbDefaultButton2 makes Cancel the default, so pressing Enter keeps the input.
    return forms::MsgBox(text + "\n「OK」入力を捨てて" + what.goesOn + "。\n「キャンセル」" + what.stays +
                             "作業を続けます。",
                         forms::vbOKCancel | forms::vbExclamation | forms::vbDefaultButton2);
}

void TellNewFailed(const std::string& reason) {
    forms::MsgBox("新規作成のためのブックを作れませんでした。\n" + reason +
                      "\nしばらくしてから、もう一度新規作成してください。",
                  forms::vbExclamation);
}

} // namespace 縦断bus::lifecycle_messages
