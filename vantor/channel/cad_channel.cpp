/*
 * Opens and drives the single DDE conversation with the CAD. ddesetsuzoku opens a link only when
 * the flag ddeflg or the link's mode says it is closed, and a failure is shown to the user with
 * ddeflg left at 0. Every cad_channel send goes through the one link from acadtext(): Send
 * converts the line from UTF-8 to code page 932 and adds a carriage return. Execute turns a
 * refused send into a user error that quotes the line as it was written. RunDrawing opens the link
 * before running a drawing and reports the first error that escapes it.
 */
#include "vantor/channel/cad_channel.h"

#include "platform/forms/msgbox.h"
#include "platform/runtime/cp932.h"
#include "platform/runtime/error.h"
#include "vantor/model/bus/drawing_tables.h"

namespace 縦断bus {

namespace {

constexpr int kErrInvalidCall = 5;

std::string LinkFailureText(std::string_view topic) {
    return "ＣＡＤとの通信（" + std::string(topic) +
           "）を開けませんでした。ＣＡＤを起動してから、もう一度作図してください。";
}

} // namespace

bool ddesetsuzoku(dde::Link& link, std::string_view application, std::string_view topic) {
    // Both the flag and the link's own mode must say open, so a link closed elsewhere is opened
    // again.
    if (ddeflg != 0 && link.LinkMode() != dde::kLinkNone) return true;
    ddeflg = 0;
    const std::string linkTopic = std::string(application) + "|" + std::string(topic);
    try {
        // The link is closed before its topic changes and is put into manual mode after.
        link.SetLinkMode(dde::kLinkNone);
        link.SetLinkTopic(linkTopic);
        link.SetLinkMode(dde::kLinkManual);
    } catch (const rt::Error&) {
        forms::MsgBox(LinkFailureText(linkTopic), forms::vbExclamation);
        return false;
    }
    // The flag is set only after all three steps went through.
    ddeflg = 1;
    return true;
}

} // namespace 縦断bus

namespace 縦断bus::cad_channel {

namespace {

void Execute(const std::string& bytes, std::string_view shown) {
    try {
        acadtext().LinkExecute(bytes);
    } catch (const rt::Error& e) {
        // The DDE error number is kept, and the message quotes the readable text, not the
        // converted bytes.
        throw rt::UserError(e.Number(), "ＣＡＤが次の入力を受け付けませんでした：「" + std::string(shown) + "」（" +
                                            e.Description() + "）");
    }
}

} // namespace

dde::Link& acadtext() {
    // A function-local static, so the program has one link, created on the first call.
    static dde::Link link;
    return link;
}

bool Open() { return ddesetsuzoku(acadtext(), kApplication, kTopic); }

bool RunDrawing(const std::function<void()>& draw) {
    if (!Open()) return false;
    try {
        draw();
    } catch (const rt::Error& e) {
        forms::MsgBox("作図を中止しました。" + e.Description(), forms::vbExclamation);
        return false;
    }
    return true;
}

void Send(std::string_view line) { Execute(rt::Utf8ToCp932(line) + "\r", line); }

void CloseTextEntry() { Execute("\r\r", "（空行）"); }

// Example: "A\r\nB" becomes "AB".
std::string TextAnswer(std::string_view text) {
    std::string answer;
    for (char c : text)
        if (c != '\r' && c != '\n') answer += c;
    return answer;
}

bool IsTypableBlockName(std::string_view name) {
    if (name.empty()) return false;
    for (unsigned char c : name)
        if (c <= ' ' || c == 0x7F) return false;
    return true;
}

std::string InsertAnswer(std::string_view blockName, const std::string& point) {
    if (!IsTypableBlockName(blockName))
        rt::Raise(kErrInvalidCall,
                  "ブロック名「" + TextAnswer(blockName) + "」は空白か制御文字を含むため、ＣＡＤに入力できません。");
    return std::string(blockName) + " " + point + " 1 1 0";
}

} // namespace 縦断bus::cad_channel
