/*
 * Holds the headless replies and a record of every dialog the run asks for, in one State built on
 * first use. Tests queue answers through the Queue functions. ScriptedMsgBox and
 * ScriptedFileDialog log each call and take answers first in, first out. Tests then read the logs
 * back, and Reset returns everything to empty.
 */
#include "platform/forms/script.h"

#include "platform/forms/internal.h"
#include "platform/forms/msgbox.h"

#include <QGuiApplication>

#include <deque>

namespace forms::script {

namespace {
struct State {
    std::deque<int> msgBoxAnswers;
    std::deque<std::optional<std::string>> fileAnswers;
    std::vector<Message> messages;
    std::vector<FileDialogCall> fileDialogs;
    int helpCount = 0;
    int endCount = 0;
};
State& Script() {
    static State state;
    return state;
}

// The leftmost button of the style is the answer given when nothing is queued: style 4 (Yes, No)
// gives vbYes.
int FirstButton(int buttons) {
    switch (buttons & 7) {
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNoCancel:
    case vbYesNo: return vbYes;
    case vbRetryCancel: return vbRetry;
    default: return vbOK;
    }
}
} // namespace

bool Headless() {
    // The application is created before its platform name is read.
    internal::EnsureApplication();
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

void QueueMsgBoxAnswer(int answer) { Script().msgBoxAnswers.push_back(answer); }
void QueueFileName(const std::string& path) { Script().fileAnswers.emplace_back(path); }
void QueueFileCancel() { Script().fileAnswers.emplace_back(std::nullopt); }

const std::vector<Message>& Messages() { return Script().messages; }
const std::vector<FileDialogCall>& FileDialogs() { return Script().fileDialogs; }
int HelpCount() { return Script().helpCount; }
int EndCount() { return Script().endCount; }

void Reset() {
    // Assigning a fresh State empties both queues and all records and zeroes the counters.
    Script() = State{};
    internal::ForgetDialogFolders();
}

} // namespace forms::script

namespace forms::internal {

using script::Script;

int ScriptedMsgBox(const std::string& prompt, int buttons, const std::string& title) {
    // The call is logged before the answer is chosen, so a box answered by default is still
    // recorded.
    Script().messages.push_back({prompt, buttons, title});
    if (Script().msgBoxAnswers.empty()) return script::FirstButton(buttons);
    const int answer = Script().msgBoxAnswers.front();
    Script().msgBoxAnswers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedFileDialog(bool save, const std::string& filter, const std::string& initDir,
                                              const std::string& fileName) {
    Script().fileDialogs.push_back({save, filter, initDir, fileName});
    // An empty queue means a cancel; open and save dialogs draw from the one queue.
    if (Script().fileAnswers.empty()) return std::nullopt;
    auto answer = Script().fileAnswers.front();
    Script().fileAnswers.pop_front();
    return answer;
}

void RecordHelp() { ++Script().helpCount; }
void RecordEnd() { ++Script().endCount; }

} // namespace forms::internal
