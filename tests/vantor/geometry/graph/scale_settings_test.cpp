/*
 * Tests of the scale settings screen over a computed graph. After keisangurafu the screen shows
 * the current intervals. Pressing the set button either takes the typed intervals, redraws the
 * grid and hides the screen, or shows exactly one message and changes nothing. VerticalGridLines
 * measures the result on the graph's drawn picture.
 */
#include "tests/vantor/geometry/graph/graph_fixture.h"
#include "tests/support/typed_numbers.h"
#include "vantor/geometry/graph/目盛設定画面.h"
#include "vantor/model/bus/document_state.h"
#include "vantor/model/bus/profile_graph_tables.h"

using namespace 縦断bus;

namespace {
// Counts the yellow (255, 255, 0) draw commands whose two x ends are equal, that is, vertical grid
// lines; each bool match adds 0 or 1.
long VerticalGridLines() {
    long n = 0;
    for (const forms::DrawCommand& d : forms::Get<グラフ>().図.Commands())
        n += d.color == forms::RGB(255, 255, 0) && d.x1 == d.x2;
    return n;
}
} // namespace

TEST_F(GraphTest, ScaleScreenShowsTheIntervalsAndSwitchesTheGrid) {
    Compute({{0, 20, 20.3f}, {250, 25, 31.7f}, {500, 30, 25}});
    // Both flags start at 'v'; choosing option 1 of x表示 turns xhyouji to "s", and the redraw then
    // has no vertical yellow line.
    xhyouji = yhyouji = 'v';
    keisangurafu();
    目盛設定画面& s = forms::Get<目盛設定画面>();
    EXPECT_EQ(s.x間隔.Text(), " 9.999999");
    EXPECT_TRUE(s.x表示(0).Value());

    s.x表示(1).SetValue(true);
    s.設定ボタン_Click();
    EXPECT_EQ(xhyouji, "s");
    EXPECT_EQ(VerticalGridLines(), 0);
    EXPECT_FALSE(s.Visible());
}

TEST_F(GraphTest, ScaleScreenRefusesIntervalsThatCannotGrid) {
    DrawStraight();
    目盛設定画面& s = forms::Get<目盛設定画面>();
    s.Show();
    struct Case {
        const char* x;
        const char* y;
        std::string message;
    };
    const Case cases[] = {
        {"0", " .1", kMemoriZero},
        {"abc", " .1", "「abc」は数値ではありません。"},
        {"", " .1", kMemoriZero}, // an empty box: 0
        {"-1", " .1", kMemoriZero},
        {"－１", " .1", kMemoriZero},                         // full-width digits and sign: -1
        {" 1", "0.00001", kMemoriKomakasugi},                 // 240000 lines over 9.8 .. 12.2
        {"1e39", " .1", test_support::TooLargeWords("1e39")}, // beyond single precision
        {" 1", "－1e39", test_support::TooLargeWords("－1e39")},
    };
    // Every refused case must raise exactly one message, so the recorded messages are cleared
    // first; the screen stays open for the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        forms::script::Reset();
        s.x間隔.SetText(c.x);
        s.Y間隔.SetText(c.y);
        s.設定ボタン_Click();
        ASSERT_EQ(forms::script::Messages().size(), 1u);
        EXPECT_EQ(forms::script::Messages()[0].prompt, c.message);
        EXPECT_NEAR(xmemori, 1, 1e-6); // nothing taken
        EXPECT_NEAR(ymemori, 0.1, 1e-6);
        EXPECT_TRUE(s.Visible());
    }
    s.x間隔.SetText(" ５"); // full-width digits are their ASCII ones
    s.Y間隔.SetText(" ．１");
    s.設定ボタン_Click();
    // The full-width " ５" reads as 5, and " ．１" as 0.1.
    EXPECT_EQ(xmemori, 5);
    EXPECT_EQ(VerticalGridLines(), 5); // -2, 3, 8, 13, 18
}
