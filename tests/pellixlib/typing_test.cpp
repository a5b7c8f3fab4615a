// Typing into a running product through its windows, and the whole road from launch to the
// idle prompt read back.
#include "pellix_fixture.h"

using namespace pellix;
using namespace pellix::testing;

namespace {

using LoggedMessage = desk::testing::LoggedMessage;

// send and read are buffers reused by the typing and reading helpers across each test's calls.
struct Typing : PellixDesktop {
    TTextBuffer send, read;

    Launched Start(bool withStartupDialog) {
        Install(6, "C:\\Program Files\\AutoCAD LT 2002");
        if (withStartupDialog) {
            // SDIMode 1 under the profile's Drawing Window key turns on the start-up dialog used
            // by the refusal test.
            EXPECT_TRUE(RegWriteInteger(desk::HKEY_CURRENT_USER, GetInstProfileKey(6) + "\\Drawing Window", "SDIMode",
                                        1, true));
        }
        return Launch(6);
    }
    // The client rectangle starts at 0,0, so its right and bottom are the width and height used
    // for the centre below.
    desk::RECT Client(desk::HWND w) {
        desk::RECT r;
        desk::GetClientRect(w, &r);
        return r;
    }
};

// Keeps each WM_COPYDATA payload up to its first NUL, since the payload carries the terminator:
// "LINE \0" becomes "LINE ".
std::vector<std::string> CopyDataTexts(const std::vector<LoggedMessage>& log) {
    std::vector<std::string> texts;
    for (const LoggedMessage& m : log)
        if (m.message == desk::WM_COPYDATA) texts.push_back(m.data.substr(0, m.data.find('\0')));
    return texts;
}

} // namespace

TEST_F(Typing, AFrameThatRefusesTheTextGetsItElevenTimes) {
    const Launched l = Start(true); // the start-up dialog keeps the command line from taking input
    const desk::HWND frame = l.windows.MainWnd;
    desk::testing::LogMessages(frame);
    EXPECT_FALSE(SendCopyDataText(frame, "LINE ", Client(frame), send));
    const std::vector<LoggedMessage> log = desk::testing::MessageLog(frame);

    // Indexes of the WM_COPYDATA messages in the log, so each try's neighbours can be checked.
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < log.size(); ++i)
        if (log[i].message == desk::WM_COPYDATA) at.push_back(i);
    ASSERT_EQ(at.size(), 11u);
    for (std::size_t i : at) {
        // At least two earlier messages are needed before reading log[i - 2].
        ASSERT_GE(i, 2u);
        EXPECT_EQ(log[i - 2].message, desk::WM_NCACTIVATE);
        EXPECT_EQ(log[i - 1].message, desk::WM_EXITMENULOOP);
        // wParam carries the frame's own handle.
        EXPECT_EQ(log[i].wParam, reinterpret_cast<desk::WPARAM>(frame));
        // Six bytes: the text and its terminating NUL.
        EXPECT_EQ(log[i].data, std::string("LINE \0", 6));
        ASSERT_LT(i + 1, log.size());
        EXPECT_EQ(log[i + 1].message, desk::EM_GETSEL);
    }
    // Counts messages that match both the number and how they were delivered: posted, sent or
    // notified.
    const auto count = [&log](desk::UINT message, LoggedMessage::How how) {
        return std::count_if(log.begin(), log.end(),
                             [&](const LoggedMessage& m) { return m.message == message && m.how == how; });
    };
    EXPECT_EQ(count(desk::WM_NULL, LoggedMessage::How::Posted), 11);
    EXPECT_EQ(count(desk::WM_SETCURSOR, LoggedMessage::How::Notified), 1);
    const desk::RECT c = Client(frame);
    for (const LoggedMessage& m : log) {
        if (m.message == desk::WM_MOUSEMOVE) {
            // The mouse move goes to the centre of the client area, x in the low word and y in the
            // high word: an 800×600 area gives (400, 300).
            EXPECT_EQ(m.lParam,
                      desk::MAKELPARAM(static_cast<desk::WORD>(c.right / 2), static_cast<desk::WORD>(c.bottom / 2)));
        }
    }
    EXPECT_EQ(count(desk::WM_MOUSEMOVE, LoggedMessage::How::Posted), 1);
    // Nothing is drawn, since every try was refused.
    EXPECT_TRUE(InstanceOf(l)->drawing().Entities().empty());
}

TEST_F(Typing, LineByLineSendsEachLineWithItsCarriageReturnAndNoLineFeed) {
    const Launched l = Start(false);
    const desk::HWND frame = l.windows.MainWnd;
    desk::testing::LogMessages(frame);
    // Each "\r\n" loses its line feed, and the closing "\r" goes alone as a fourth text.
    EXPECT_TRUE(SendCommandString(frame, l.windows.CmdHeadlands, "LINE\r\n0,0\r\n100,50\r\r", send, true));
    EXPECT_EQ(CopyDataTexts(desk::testing::MessageLog(frame)),
              (std::vector<std::string>{"LINE\r", "0,0\r", "100,50\r", "\r"}));
    ASSERT_EQ(InstanceOf(l)->drawing().Entities().size(), 1u);

    // Only texts logged after this count are compared below.
    const std::size_t before = CopyDataTexts(desk::testing::MessageLog(frame)).size();
    // Text with no carriage return at all is refused line by line and sends nothing, so the texts
    // after before hold only CIRCLE's.
    EXPECT_FALSE(SendCommandString(frame, l.windows.CmdHeadlands, "LINE 0,0 1,1 ", send, true));
    // What follows the last carriage return goes last, on its own.
    EXPECT_TRUE(SendCommandString(frame, l.windows.CmdHeadlands, "CIRCLE\r0,0 5 ", send, true));
    const std::vector<std::string> sent = CopyDataTexts(desk::testing::MessageLog(frame));
    EXPECT_EQ(std::vector<std::string>(sent.begin() + static_cast<long>(before), sent.end()),
              (std::vector<std::string>{"CIRCLE\r", "0,0 5 "}));
    // Empty text counts as sent.
    EXPECT_TRUE(SendCommandString(frame, l.windows.CmdHeadlands, "", send, true));
    // A null frame is refused.
    EXPECT_FALSE(SendCommandString(nullptr, l.windows.CmdHeadlands, "LINE\r", send, false));
    // The line from the first call and the circle from the CIRCLE call.
    EXPECT_EQ(InstanceOf(l)->drawing().Entities().size(), 2u);
}

TEST_F(Typing, KeysAndMenuCommandsReachTheCommandLine) {
    const Launched l = Start(false);
    // Cp932 gives the strings in the code page the command line's text is read in.
    const std::string idle = Cp932("ｺﾏﾝﾄﾞ: ");
    for (char c : std::string("_ID\r")) EXPECT_TRUE(PostCharKey(l.windows.GraphWnd, c));
    // The posted keys are handled only as the clock runs, so 50 ms pass before the prompt is read.
    desk::testing::RunFor(50);
    EXPECT_EQ(ReadWindowText(l.windows.CmdHeadlands, read), Cp932("点を指定: "));
    EXPECT_TRUE(PostCharKey(l.windows.GraphWnd, '\x03'));
    desk::testing::RunFor(50);
    EXPECT_EQ(ReadWindowText(l.windows.CmdHeadlands, read), idle);
    EXPECT_FALSE(PostCharKey(nullptr, 'a'));

    // 作成(&D) | 円(&C): the menu types "^C^C_CIRCLE ".
    EXPECT_TRUE(ClickMenuPath(l.windows.MainWnd, "&d|&c"));
    desk::testing::RunFor(50);
    EXPECT_NE(ReadWindowText(l.windows.CmdHeadlands, read), idle);
    EXPECT_TRUE(SendCommandString(l.windows.MainWnd, l.windows.CmdHeadlands, "0,0 5\r", send, false));
    EXPECT_EQ(InstanceOf(l)->drawing().Entities().size(), 1u);
    // A path to an item that is not there is refused.
    EXPECT_FALSE(ClickMenuPath(l.windows.MainWnd, "&d|&z"));
}

TEST_F(Typing, LaunchDetectTypeAndReadTheIdlePromptBack) {
    Install(6, "C:\\Program Files\\AutoCAD LT 2002");
    ASSERT_TRUE(IsInstInstalled(6));
    ASSERT_TRUE(CanInstRun(6));
    // Refresh returns how many instances are found running: none before the launch, one after.
    EXPECT_EQ(AcadRunIndex()->Refresh(), 0);

    const Launched l = Launch(6);
    const TAcadWindowInfo& w = l.windows;
    ASSERT_EQ(w.AcadIndex, 6);
    EXPECT_EQ(AcadRunIndex()->Refresh(), 1);
    EXPECT_EQ(AcadRunIndex()->FLastWnd, w.TextFrame);
    EXPECT_TRUE(IsInstRunning(6));

    EXPECT_TRUE(SendCommandString(w.MainWnd, w.CmdHeadlands, "LINE 0,0 100,100 \r", send, false));
    const std::string line = ReadWindowText(w.CmdHeadlands, read);
    const std::string prompt = ReadWindowText(w.TextHeadlands, read);
    EXPECT_TRUE(IsPromptIdle(line, prompt)) << line << "|" << prompt;
    const std::string history = ReadWindowText(w.TextMountTam, read);
    // Cancel marks and the prompt are stripped before the history is checked to begin with the
    // LINE just typed.
    EXPECT_EQ(StripCommandPrompt(StripCancelMarks(history)).substr(0, 4), "LINE");
    ASSERT_EQ(InstanceOf(l)->drawing().Entities().size(), 1u);

    // Hidden text window, then back.
    desk::RECT screen{0, 0, desk::GetSystemMetrics(desk::SM_CXSCREEN), desk::GetSystemMetrics(desk::SM_CYSCREEN)};
    // Hidden, then shown again; the window is then expected back at 100,100.
    EXPECT_TRUE(PlaceTextWindow(6, w.TextFrame, screen, true));
    EXPECT_TRUE(PlaceTextWindow(6, w.TextFrame, screen, false));
    desk::RECT r;
    ASSERT_TRUE(desk::GetWindowRect(w.TextFrame, &r));
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 100);
}
