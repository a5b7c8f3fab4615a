// What the cross-section sheet cannot draw right is named rather than drawn wrong: a standard
// width beyond the stretch window, a station wider than the move window, existing-ground points
// outside it. D.H is the difference of the two heights as the sheet shows them. The block
// correction's list goes to the clicked row.
#include "tests/vantor/sections/section_fixture.h"
#include "vantor/channel/label_text.h"
#include "vantor/model/bus/drawing_tables.h"
#include "vantor/model/bus/section_tables.h"
#include "vantor/sections/sakuzuyoko.h"
#include "vantor/sections/計画ブロック修正画面.h"

#include <random>

namespace {

using namespace 縦断bus;
using section_test::FixtureCad;
using section_test::RecordingCad;

class SheetLimits : public section_test::SectionTest {};

TEST_F(SheetLimits, SectionsTheWindowsCannotHoldAreNamed) {
    // clang-format off
    SetRoad({{0, 10, 10},
             {20, 10, 10, 3, 2, 11.5f, 2.5f},   // standard 11 m: beyond 計画幅 10 m
             {40, 10, 10},                      // ground points 50 m out: beyond 測点X 45 m
             {60, 10, 10, 46, 2},               // 46 m to the left: beyond 測点X
             {80, 10, 10}});                    // ground points 15 m out: drawn
    // clang-format on
    yokosakuzudata(2, 5) = "11";
    const char* points[][2][2] = {{{"0", "0"}, {"50", "-1"}}, {{"0", "0"}, {"15", "-1"}}};
    for (int p = 0; p < 2; ++p)
        for (int c = 0; c < 2; ++c) {
            genkyouhidari(3, p, c + 1) = points[0][p][c];
            genkyoumigi(5, p, c + 1) = points[1][p][c];
        }
    FixtureCad cad;
    OpenChannel();
    ASSERT_TRUE(sakuzuyoko(kSectionStart));
    ASSERT_EQ(Messages().size(), 1u);
    const std::string told = Messages()[0];
    for (const char* line : {"測点 20：標準の幅員が 計画断面ｻｲｽﾞの幅 を超える",
                             "測点 40：現況断面が作図枠に収まりません", "測点 60：計画断面が作図枠に収まりません"})
        EXPECT_NE(told.find(line), std::string::npos) << line << "\n" << told;
    for (const char* drawn : {"測点 0", "測点 80", "、80"}) EXPECT_EQ(told.find(drawn), std::string::npos) << told;
    EXPECT_EQ(cad.commandLine.RejectionCount(), 0u);
    // Stations 0 and 80 are drawn, each its planned and its ground polyline; nothing stays
    // behind at the work origin.
    EXPECT_EQ(cad.All<cad::Polyline>().size(), 2u);
    for (const cad::Entity& e : cad.drawing.Entities()) EXPECT_GT(cad::ShapeExtents(cad.drawing, e.shape).minX, -50000);
}

// 100,000 random pairs of heights with three decimals, as the profile holds them and the sheet
// labels them: D.H is the difference of the labels rounded to hundredths, halves up.
TEST_F(SheetLimits, HeightDifferenceIsTheDecimalRoundingOfTheLabels) {
    sokutensuu = 1;
    std::mt19937 random(67);
    std::uniform_int_distribution<long long> thousandths(-500'000, 2'000'000);
    int differing = 0;
    for (int n = 0; n < 100'000; ++n) {
        const long long ground = thousandths(random), planned = thousandths(random);
        tatedata(1, 2) = static_cast<float>(ground / 1000.0);
        tatedata(1, 5) = static_cast<float>(planned / 1000.0);
        seikeitate();
        const long long d = planned - ground + 5; // thousandths, half a hundredth added
        const long long hundredths = d >= 0 ? d / 10 : -((-d + 9) / 10);
        const std::optional<double> shown = ShownHeightDifference(tatemoji(1, 5), tatemoji(1, 2));
        ASSERT_TRUE(shown) << tatemoji(1, 5) << " " << tatemoji(1, 2);
        if (*shown != hundredths / 100.0 && ++differing <= 5)
            ADD_FAILURE() << tatemoji(1, 5) << " - " << tatemoji(1, 2) << ": " << *shown;
    }
    EXPECT_EQ(differing, 0);
    const struct {
        const char *planned, *ground;
        std::optional<double> difference;
    } cases[] = {{" 101.098", " 100.583", 0.52}, {" 100.583", " 101.098", -0.51},
                 {"   10.00", "   10.005", 0},   {"-1.5", "1", -2.5},
                 {"1E+07", "10", std::nullopt},  {"", "10", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ShownHeightDifference(c.planned, c.ground), c.difference) << c.planned;

    // On the sheet.
    SetRoad({{0, 100.583f, 101.098f}});
    RecordingCad cad;
    OpenChannel();
    ASSERT_TRUE(sakuzuyoko(kSectionStart));
    EXPECT_NE(std::find(cad.executes.begin(), cad.executes.end(), "D.H =0.52\r"), cad.executes.end());
}

// Stations whose list text does not read back as the station: the clicked row is shown.
TEST_F(SheetLimits, BlockCorrectionListGoesToTheClickedRow) {
    SetRoad({{0, 10, 10}, {1234.5677f, 10, 10}, {12345.6777f, 10, 10}});
    RecordingCad cad;
    OpenChannel();
    auto& screen = forms::Get<計画ブロック修正画面>();
    screen.Open();
    for (int row : {2, 3, 1}) {
        screen.測点リスト.SetListIndex(row - 1);
        screen.測点リスト_Click();
        EXPECT_EQ(danmenbangou, row);
        EXPECT_EQ(screen.ShownStation(), row);
        EXPECT_EQ(screen.測点.Text(), rt::CStr(tatedata(row, 1)));
    }
}

} // namespace
