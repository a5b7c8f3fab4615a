// The command channel: opened when the drawing screen loads, one
// execute per send with its carriage return, failures told once, and the CAD's command line
// at the other end drawing what was sent.
#include "tests/support/drawing_fixture.h"
#include "cad/command/command_host.h"
#include "cad/command/command_line.h"
#include "cad/command/dde_endpoint.h"
#include "cad/drawing/drawing.h"
#include "platform/dde/dde_server.h"
#include "platform/runtime/cp932.h"
#include "platform/runtime/error.h"
#include "tests/cad/app/fake_host.h"
#include "vantor/channel/cad_channel.h"
#include "vantor/screens/作図画面.h"
#include "vantor/model/bus/drawing_tables.h"

#include <stdexcept>

namespace {

using namespace 縦断bus;
namespace channel = 縦断bus::cad_channel;

using drawing_test::RecordingCad;

// Adds nothing to the drawing fixture; each test builds its own CAD end, a RecordingCad or a
// command line behind a DDE endpoint, before the screen or a drawing opens the link.
class Channel : public drawing_test::DrawingTest {};

// Loading the screen while a CAD answers opens the link: ddeflg becomes 1 and the link is manual
// on the "AutoCAD LT.DDE|System" topic.
TEST_F(Channel, LoadOpensTheManualLinkOnce) {
    RecordingCad cad;
    forms::Get<作図画面>();
    const dde::Link& link = channel::acadtext();
    EXPECT_EQ(ddeflg, 1);
    EXPECT_EQ(link.LinkTopic(), "AutoCAD LT.DDE|System");
    EXPECT_EQ(link.LinkMode(), dde::kLinkManual);
    // An open link is left alone.
    EXPECT_TRUE(ddesetsuzoku(channel::acadtext(), "Other", "Topic"));
    // The topic is unchanged after ddesetsuzoku is asked for other names, so a call on an open
    // link succeeds without opening it again.
    EXPECT_EQ(link.LinkTopic(), "AutoCAD LT.DDE|System");
    EXPECT_TRUE(Messages().empty());
}

// Each Send becomes one execute with "\r" appended. CloseTextEntry alone gives "\r\r". Text is
// converted to CP932 first. A carriage return inside a send stays, and one more is still added at
// the end.
TEST_F(Channel, OneExecutePerSendWithItsCarriageReturn) {
    RecordingCad cad;
    EXPECT_TRUE(channel::RunDrawing([] {
        channel::Send("LINE " + channel::Point(0, 0) + " " + channel::Point(100.0f, 23.4f) + " ");
        channel::Send("DTEXT ");
        channel::CloseTextEntry();
        channel::Send("縦断図");
        channel::Send("_cecolor\rRed");
    }));
    EXPECT_EQ(cad.executes, (std::vector<std::string>{"LINE 0,0 100,23.4 \r", "DTEXT \r", "\r\r",
                                                      rt::Utf8ToCp932("縦断図") + "\r", "_cecolor\rRed\r"}));
}

TEST_F(Channel, NumbersInTheirOwnPrecision) {
    const float planned = 12.34f, datum = 10;
    // 12.34f is not exactly 12.34, so this double comes out as 23.4000015258789 and is printed
    // with all of those digits, while the float 23.4f in the send test prints as "23.4".
    const double y = (planned - datum) * 1000.0 / 100; // computed in double from single data
    EXPECT_EQ(channel::Point(-45, 0), "-45,0");
    EXPECT_EQ(channel::Point(150.0f, y), "150,23.4000015258789");
    EXPECT_EQ(channel::Point(0.5f, -0.5f, 4), "0.5,-0.5,4");
    // A float this large prints in exponent form with 7 significant digits, 1.234568E+07, while
    // the double 100.0 prints as plain "100".
    EXPECT_EQ(channel::Point(12345678.0f, 100.0), "1.234568E+07,100");
}

// With no CAD running, loading the screen fails to open the link: ddeflg stays 0, the mode is
// none, and exactly one message is shown.
TEST_F(Channel, AFailedOpeningIsToldAndTriedAgainAtTheNextDrawing) {
    forms::Get<作図画面>(); // no CAD runs
    EXPECT_EQ(ddeflg, 0);
    EXPECT_EQ(channel::acadtext().LinkMode(), dde::kLinkNone);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("ＣＡＤとの通信"), std::string::npos);

    bool drew = false;
    // RunDrawing tries to open the link again, fails, and adds a second message; the callback is
    // never run.
    EXPECT_FALSE(channel::RunDrawing([&] { drew = true; }));
    EXPECT_FALSE(drew); // nothing is sent without a link
    EXPECT_EQ(Messages().size(), 2u);

    // Once a CAD exists, the next drawing opens the link (ddeflg 1) and sends as usual.
    RecordingCad cad;
    EXPECT_TRUE(channel::RunDrawing([] { channel::Send("LINE 0,0 1,1 "); }));
    EXPECT_EQ(ddeflg, 1);
    EXPECT_EQ(cad.executes, std::vector<std::string>{"LINE 0,0 1,1 \r"});
}

TEST_F(Channel, ADrawingStopsAtTheFirstRefusedSendAndSaysSoOnce) {
    RecordingCad cad(2);
    forms::Get<作図画面>();
    EXPECT_FALSE(channel::RunDrawing([] {
        for (int k = 0; k < 5; ++k) channel::Send("LINE 0,0 " + channel::Point(k, k) + " ");
    }));
    // Two executes were attempted but only one was recorded, so the second send (k = 1) was
    // refused and the loop's remaining three sends never reached the CAD.
    EXPECT_EQ(cad.count, 2);
    EXPECT_EQ(cad.executes.size(), 1u);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("LINE 0,0 1,1 "), std::string::npos);
}

TEST_F(Channel, AnswersAreMadeTypable) {
    // Carriage returns and line feeds are stripped from a typed answer. A block name is not
    // typable when it is empty or holds a space, tab or carriage return.
    EXPECT_EQ(channel::TextAnswer("No.1\r\n+20"), "No.1+20");
    for (const auto& [name, typable] : {std::pair{"KEIKAKU1", true},
                                        {"計画ブロック", true},
                                        {"A B", false},
                                        {"", false},
                                        {"A\tB", false},
                                        {"A\rB", false}})
        EXPECT_EQ(channel::IsTypableBlockName(name), typable) << name;
    // An insert answer is the name, the point and then "1 1 0"; a name that cannot be typed raises
    // rt::Error instead.
    EXPECT_EQ(channel::InsertAnswer("GENKYOU", channel::Point(10, 20)), "GENKYOU 10,20 1 1 0");
    EXPECT_THROW(channel::InsertAnswer("GEN KYOU", channel::Point(10, 20)), rt::Error);
}

// A real command line sits behind a DDE endpoint. DTEXT is answered in order with the start point
// 10,20, the height "4" and the rotation "0", then the text. One line to 100,50 and one text of
// height 4 must result, with no rejections.
TEST_F(Channel, LinesReachTheCadsCommandLine) {
    cad::Drawing drawing;
    cad::command::CommandLine commandLine{drawing};
    cad::command::DdeEndpoint server{commandLine, "AutoCAD LT.DDE", "System"};
    forms::Get<作図画面>();
    EXPECT_TRUE(channel::RunDrawing([] {
        channel::Send("LINE " + channel::Point(0, 0) + " " + channel::Point(100.0f, 50.0f) + " ");
        channel::Send("DTEXT ");
        channel::CloseTextEntry();
        channel::Send(channel::Point(10, 20));
        channel::Send("4");
        channel::Send("0");
        channel::Send(channel::TextAnswer("測点 No.1\r\n"));
        channel::CloseTextEntry();
        channel::CloseTextEntry();
    }));
    std::vector<cad::Line> lines;
    std::vector<cad::Text> texts;
    for (const cad::Entity& e : drawing.Entities()) {
        if (const auto* l = std::get_if<cad::Line>(&e.shape)) lines.push_back(*l);
        if (const auto* t = std::get_if<cad::Text>(&e.shape)) texts.push_back(*t);
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].b.x, 100);
    EXPECT_EQ(lines[0].b.y, 50);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "測点 No.1");
    EXPECT_EQ(texts[0].height, 4);
    EXPECT_EQ(commandLine.RejectionCount(), 0u);
}

// While the CAD asks whether to save its drawing, the profile sheet's lines are no answer:
// the CAD refuses them, the drawing stops and says so once, and the CAD still asks.
TEST_F(Channel, ADrawingSentWhileTheCadAsksToSaveIsRefusedAndTold) {
    cad::Drawing drawing;
    cad::command::CommandLine commandLine{drawing};
    cad::app::testing::FakeHost host;
    cad::command::HostAttachment attachment{commandLine, host};
    cad::command::DdeEndpoint server{commandLine, "AutoCAD LT.DDE", "System"};
    forms::Get<作図画面>();
    // With the drawing marked changed, QUIT makes the command line ask whether to save, which
    // AsksUser confirms before the drawing starts.
    host.changed = true;
    commandLine.Type("QUIT\r");
    ASSERT_TRUE(commandLine.AsksUser());
    EXPECT_FALSE(channel::RunDrawing([] {
        channel::Send("PLINE 0,-45 0,127 ");
        channel::Send("LINE 0,0 10,10 ");
    }));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("ＣＡＤが次の入力を受け付けませんでした：「PLINE 0,-45 0,127 」"), std::string::npos)
        << Messages()[0];
    // Nothing was drawn, no drawing was saved and QUIT did not finish; the question still stands.
    EXPECT_TRUE(drawing.Entities().empty());
    EXPECT_TRUE(host.drawings.empty());
    EXPECT_EQ(host.quits, 0);
    EXPECT_TRUE(commandLine.AsksUser());
}

} // namespace
