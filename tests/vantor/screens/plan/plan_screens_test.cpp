// The plan options screen and the single-station plot of the drawing screen, as the user
// meets them: what the buttons send, what they refuse, and that a plot leaves the stations
// and the end of the road as the next plan drawing needs them.
#include "tests/vantor/drawings/plan/plan_fixture.h"
#include "tests/support/typed_numbers.h"
#include "vantor/drawings/plan/作図選択画面.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/drawing_tables.h"
#include "vantor/screens/作図画面.h"
#include "vantor/sections/横断勾配入力画面.h"

namespace {

using namespace 縦断bus;

class PlanScreens : public plan_test::PlanTest {
protected:
    static 作図選択画面& Choice() { return forms::Get<作図選択画面>(); }
    static 作図画面& Drawing() { return forms::Get<作図画面>(); }

    std::vector<std::string> Sent() {
        std::vector<std::string> lines = Lines(cad_);
        cad_.executes.clear();
        return lines;
    }
    std::vector<std::string> Plot(const std::string& station) {
        Drawing().測点.SetText(station);
        Drawing().測点プロット_Click();
        return Sent();
    }

    plan_test::RecordingCad cad_;
};

TEST_F(PlanScreens, OptionsScreenAsCreated) {
    作図選択画面& s = Choice();
    EXPECT_EQ(s.Caption(), "作図選択画面");
    const char* captions[] = {"センター", "幅　　　員", "測点文字"};
    for (int box = 0; box <= 2; ++box) {
        EXPECT_EQ(s.作図ボタン(box).Caption(), captions[box]);
        EXPECT_EQ(s.作図ボタン(box).Value(), forms::vbUnchecked);
    }
    EXPECT_EQ(s.作図.Caption(), "作図");
    EXPECT_EQ(s.戻るボタン.Caption(), "戻る");
}

TEST_F(PlanScreens, CrossSlopeScreensDrawingButtonShowsTheOptions) {
    Drawing();
    横断勾配入力画面& slopes = forms::Get<横断勾配入力画面>();
    slopes.Toolbar1_ButtonClick(slopes.Toolbar1.Buttons("作図"));
    EXPECT_TRUE(Choice().Visible());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PlanScreens, DrawingTwiceSendsThePlanTwiceAndBackKeepsTheChoice) {
    Drawing();
    作図選択画面& s = Choice();
    s.Show();
    s.作図_Click();
    EXPECT_TRUE(Sent().empty()); // nothing chosen
    s.作図ボタン(0).SetValue(forms::vbChecked);
    s.作図_Click();
    const std::vector<std::string> first = Sent();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), "LINE 0,0 100000,0 \r");
    s.作図_Click();
    EXPECT_EQ(Sent(), first);
    EXPECT_TRUE(s.Visible());

    s.戻るボタン_Click();
    EXPECT_FALSE(s.Visible());
    EXPECT_EQ(s.作図ボタン(0).Value(), forms::vbChecked);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PlanScreens, SizesComeFromTheDrawingScreen) {
    Drawing().縮尺.SetText("");
    Choice().作図ボタン(2).SetValue(forms::vbChecked);
    Choice().作図_Click();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{"縮尺には０より大きい数値を入力してください。"});

    forms::script::Reset();
    Drawing().縮尺.SetText("1000");
    Drawing().文字サイズ.SetText("2.5");
    Choice().作図_Click();
    const std::vector<std::string> lines = Sent();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[2], "0,20000\r"); // 1000 × 20 out along the normal
    EXPECT_EQ(lines[3], "2500\r");
}

// Every plan box and the station box: a typed number draws as its ASCII digits draw, or is
// refused with words and nothing sent; nothing that is no finite number reaches the CAD.
TEST_F(PlanScreens, TypedNumbersDrawAsMeantOrAreRefused) {
    const auto finite = [](const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            if (line.find("nan") != std::string::npos || line.find("inf") != std::string::npos) return false;
        return true;
    };
    for (int box = 0; box <= 2; ++box) Choice().作図ボタン(box).SetValue(forms::vbChecked);
    forms::TextBox* boxes[] = {&Drawing().縮尺, &Drawing().文字サイズ, &Drawing().文字位置, &Drawing().径};
    const char* starts[] = {"500", "2", "20", "0.2"};
    for (int b = 0; b < 4; ++b)
        for (const auto& c : test_support::kTypedNumbers) {
            const auto draw = [&](const char* text) {
                for (int other = 0; other < 4; ++other) boxes[other]->SetText(starts[other]);
                boxes[b]->SetText(text);
                forms::script::Reset();
                Choice().作図_Click();
                return std::make_pair(Sent(), Messages());
            };
            const auto [lines, messages] = draw(c.typed);
            EXPECT_TRUE(finite(lines)) << b << " " << c.typed;
            if (!c.stored) {
                EXPECT_TRUE(lines.empty()) << b << " " << c.typed;
                EXPECT_EQ(messages, std::vector<std::string>{std::string(c.refusal)}) << b;
                continue;
            }
            EXPECT_EQ(std::make_pair(lines, messages), draw(c.ascii)) << b << " " << c.typed;
            EXPECT_TRUE(lines.empty() != messages.empty()) << b << " " << c.typed;
        }
    // A circle that becomes 0 in the CAD's single precision draws nothing: refused.
    Drawing().径.SetText("1e-300");
    forms::script::Reset();
    Choice().作図_Click();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{"測点表示円の大きさには０より大きい数値を入力してください。"});

    Drawing().径.SetText("0.2");
    Choice().作図_Click();
    Sent();
    for (const auto& c : test_support::kTypedNumbers) {
        forms::script::Reset();
        const std::vector<std::string> lines = Plot(c.typed);
        EXPECT_TRUE(finite(lines)) << c.typed;
        if (c.stored) EXPECT_EQ(lines, Plot(c.ascii)) << c.typed;
        else EXPECT_TRUE(lines.empty()) << c.typed;
        EXPECT_EQ(Messages(), c.stored ? std::vector<std::string>{} : std::vector<std::string>{std::string(c.refusal)});
    }
}

TEST_F(PlanScreens, StationPlotNeedsThePlanSizes) {
    EXPECT_TRUE(Plot("20").empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "測点表示円と文字の大きさがまだ決まっていません。先に平面図を作図してください。"});
}

// After a plan drawing: the circle and the label of the typed station; the stations, the end
// of the road in the entry after them and the station counter stay as they were, so the next
// plan drawing sends the same lines.
TEST_F(PlanScreens, StationPlotLeavesTheStationsAsTheyWere) {
    作図選択画面& s = Choice();
    for (int box = 0; box <= 2; ++box) s.作図ボタン(box).SetValue(forms::vbChecked);
    s.作図_Click();
    const std::vector<std::string> plan = Sent();
    const auto x = sokutenx, y = sokuteny, chainage = sokutenkyori;
    const auto hx = hojox, hy = hojoy;
    const auto left = fukuinhidarix, right = fukuinmigiy;
    const int counter = sokutenbangou;

    // clang-format off
    EXPECT_EQ(Plot("20"), (std::vector<std::string>{"CIRCLE\r", "20000,0 100\r", "DTEXT \r", "\r\r",
                                                    "20000,10000\r", "1000\r", "90\r", "+ 20.00\r", "\r\r", "\r\r"}));
    EXPECT_EQ(Plot("0"), (std::vector<std::string>{"CIRCLE\r", "0,0 100\r", "DTEXT \r", "\r\r",
                                                   "0,10000\r", "1000\r", "90\r", "+ 0.00\r", "\r\r", "\r\r"}));
    // clang-format on
    EXPECT_EQ(Plot("170")[1], "100000,91460 100\r");
    EXPECT_TRUE(x == sokutenx && y == sokuteny && chainage == sokutenkyori);
    EXPECT_TRUE(hx == hojox && hy == hojoy && left == fukuinhidarix && right == fukuinmigiy);
    EXPECT_EQ(sokutenbangou, counter);

    s.作図_Click();
    EXPECT_EQ(Sent(), plan);
    EXPECT_TRUE(Messages().empty());
}

} // namespace
