/*
 * Maps a style number onto a QMessageBox and maps its answer back onto the result codes, counting
 * every box shown. MsgBox bumps the counter, then either hands the prompt and caption to the
 * scripted answers when headless or runs a modal box. The style's low three bits choose the
 * buttons, the bits under 0x70 choose the icon, and vbDefaultButton2 moves the default button.
 */
#include "platform/forms/msgbox.h"

#include "platform/forms/application.h"
#include "platform/forms/internal.h"
#include "platform/forms/script.h"

#include <QMessageBox>

namespace forms {

namespace {
// Values 6 and 7 of the low bits fall to a lone OK button, as vbOKOnly does.
QMessageBox::StandardButtons ButtonsOf(int style) {
    switch (style & 7) {
    case vbOKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case vbAbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case vbYesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case vbYesNo: return QMessageBox::Yes | QMessageBox::No;
    case vbRetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
    }
}

// The second button of a style, as the buttons stand left to right.
QMessageBox::StandardButton SecondOf(int style) {
    switch (style & 7) {
    case vbAbortRetryIgnore: return QMessageBox::Retry;
    case vbYesNoCancel:
    case vbYesNo: return QMessageBox::No;
    case vbOKCancel:
    case vbRetryCancel: return QMessageBox::Cancel;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconOf(int style) {
    switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Any button not listed, OK included, answers vbOK.
int ResultOf(int button) {
    switch (button) {
    case QMessageBox::Cancel: return vbCancel;
    case QMessageBox::Abort: return vbAbort;
    case QMessageBox::Retry: return vbRetry;
    case QMessageBox::Ignore: return vbIgnore;
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    default: return vbOK;
    }
}
int messageBoxesShown = 0;
} // namespace

int internal::MessageBoxesShown() { return messageBoxesShown; }

int MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    const std::string caption = title.empty() ? AppTitle() : title;
    // The count rises before the headless branch, so scripted boxes count too.
    ++messageBoxesShown;
    if (script::Headless()) return internal::ScriptedMsgBox(prompt, buttons, caption);
    QMessageBox box(IconOf(buttons), internal::Q(caption), internal::Q(prompt), ButtonsOf(buttons));
    // Example: 292 is vbYesNo | vbQuestion | vbDefaultButton2 (4 + 32 + 256), giving Yes and No
    // with the question icon, and No answers Enter.
    if (buttons & vbDefaultButton2) box.setDefaultButton(SecondOf(buttons));
    return ResultOf(box.exec());
}

} // namespace forms
