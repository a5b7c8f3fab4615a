/*
 * Checks the desktop folder; if it has a problem, it warns with that problem's text and returns
 * false.
 */
#include "vantor/shell/desktop_check.h"

#include "platform/desktop/ownership.h"
#include "platform/forms/msgbox.h"

namespace 縦断bus {

bool DesktopUsable() {
    const auto problem = desk::DesktopProblem();
    if (!problem) return true;
    forms::MsgBox(desk::DesktopProblemText(*problem), forms::vbExclamation);
    return false;
}

} // namespace 縦断bus
