// ｾﾝﾀｰ・測点作図 end to end on a right-angle alignment: the alignment, the rebuilt station list
// with its profile and plan positions, the cross slopes over the new stations and the
// cross-slope screen shown; and where it stops.
#include "tests/support/drawing_fixture.h"
#include "platform/runtime/number_text.h"
#include "vantor/screens/作図画面.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/cross_slope_tables.h"
#include "vantor/model/bus/document_state.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/station_tables.h"
#include "vantor/model/sheet_messages.h"
#include "vantor/sections/横断勾配入力画面.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace 縦断bus;

constexpr char kAddedStations[] =
    "場合によっては、計算により追加される測点（BC,EC等）があります。そこの箇所には未入力と表示されるので、"
    "幅員を入力した後、作図ボタンを押してください。";

class PlanCommand : public drawing_test::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        OpenDocument();
        // Start, one IP with a 50 m curve turning through a right angle, end.
        const float points[3][3] = {{0, 0, 0}, {100, 0, 50}, {100, 100, 0}};
        ipsuu = 1;
        for (int p = 0; p < 3; ++p) {
            ipx(p) = points[p][0] * 1000;
            ipy(p) = points[p][1] * 1000;
            iphankei(p) = points[p][2] * 1000;
        }
        // Two surveyed stations with reference heights; the left slope changes from 2 % to
        // 4 % between them, the right side has one change point only.
        SetProfile({{0, 10}, {150, 13}});
        for (int r = 1; r <= 2; ++r) tatedata(r, 3) = tatedata(r, 5);
        yokodata(1, 2) = 3;
        yokodata(1, 4) = 2;
        yokodata(2, 4) = 4;
        yokodata(1, 7) = 2.5f;
    }
};

TEST_F(PlanCommand, RightAngleAlignmentEndToEnd) {
    作図画面& screen = forms::Get<作図画面>();
    screen.Show();
    forms::script::Reset();
    screen.作図平面_Click();

    EXPECT_EQ(Messages(), std::vector<std::string>{kAddedStations});
    EXPECT_EQ(koubaisetteiflg, 0);
    // Start, BC at 50 m, middle, EC at 128.54 m, the surveyed 150 m and the end at 178.54 m.
    ASSERT_GE(sokutensuu, 5);
    EXPECT_EQ(heimensokutensuu, sokutensuu);
    EXPECT_EQ(sokutenbangou, sokutensuu + 1);
    EXPECT_EQ(Cell(kIpSheet, 6, 8), "50"); // BC X written by the drawing screen's run
    bool bcFound = false;
    for (int r = 1; r <= sokutensuu; ++r) {
        const float station = tatedata(r, 1);
        EXPECT_EQ(sokutenkyori(r), station * 1000) << r;
        EXPECT_EQ(yokodata(r, 5), station) << r; // copied to the cross-slope table
        EXPECT_EQ(yokodata(r, 6), tatedata(r, 5)) << r;
        if (station == 50) {
            bcFound = true;
            EXPECT_NEAR(sokutenx(r), 50000, 1);
            EXPECT_NEAR(sokuteny(r), 0, 1);
        }
        if (station <= 150) {
            // Planned height and left slope linear between the two surveyed stations.
            EXPECT_NEAR(tatedata(r, 5), 10 + station * 3 / 150, 0.006) << station;
            EXPECT_NEAR(yokodata(r, 3), 2 + station * 2 / 150, 0.0001) << station;
        }
    }
    EXPECT_TRUE(bcFound);
    EXPECT_EQ(hidarikijunsuu, 2);
    EXPECT_EQ(migikijunsuu, 1);

    横断勾配入力画面& slopes = forms::Get<横断勾配入力画面>();
    EXPECT_TRUE(slopes.Visible());
    EXPECT_FALSE(screen.Visible());
    EXPECT_EQ(slopes.グリッド.Rows(), sokutensuu + 1);
    EXPECT_EQ(slopes.グリッド.TextMatrix(0, 4), "   測 　　点");
    EXPECT_TRUE(slopes.Toolbar1.Buttons("作図").Enabled());
    EXPECT_NE(slopes.注意.Caption().find("右側の基準勾配が２点未満"), std::string::npos);
    EXPECT_TRUE(screen.作図平面.Enabled());
    EXPECT_TRUE(screen.測点プロットボタン.Enabled());
    EXPECT_TRUE(screen.D3ボタン.Enabled());
}

// The screen's check box asks for regular stations at the interval its box holds.
TEST_F(PlanCommand, RegularStationsAsTheScreenAsks) {
    作図画面& screen = forms::Get<作図画面>();
    screen.基準チェックボタン.SetValue(forms::vbChecked);
    screen.測点間隔.SetText("40");
    screen.作図平面_Click();
    std::vector<float> stations;
    for (int r = 1; r <= sokutensuu; ++r) stations.push_back(tatedata(r, 1));
    EXPECT_EQ(stations, (std::vector<float>{0, 40, 50, 80, 89.3f, 120, 128.54f, 150, 160, 178.54f}));
}

// Widths and reference slopes typed for a station that the rebuilt list drops are told in one
// message before the note on added stations.
TEST_F(PlanCommand, TellsOfLostWidthsAndReferenceSlopesFirst) {
    SetProfile({{0, 10}, {20, kEmpty}, {150, 13}}); // 20 m generated earlier, dropped
    for (int r : {1, 3}) tatedata(r, 3) = tatedata(r, 5);
    tatedata(2, 3) = tatedata(2, 4) = kEmpty;
    rokatadata(2, 4) = 9;
    rokatadata(2, 5) = 20;
    yokodata(2, 4) = 4; // the left reference slope of the fixture's second row, now at 20 m
    作図画面& screen = forms::Get<作図画面>();
    forms::script::Reset();
    screen.作図平面_Click();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"幅のあった次の測点はなくなりました：20\n"
                                                    "基準勾配のあった次の測点はなくなりました：20"
                                                    "。必要なら横断勾配入力画面で近くの測点に入力し直してください。",
                                                    kAddedStations}));
    EXPECT_TRUE(forms::Get<横断勾配入力画面>().Visible());
}

// 座標値転送 writes the positions of the station list as it stands: a station moved since
// ｾﾝﾀｰ・測点作図, with the profile sheet drawn after it (which, with fewer than four IPs, takes
// the stations' chainages without placing them), is placed on the alignment again first. An IP
// moved since, with no alignment of it computed, leaves the sheet as it was.
TEST_F(PlanCommand, CoordinateTransferWritesPositionsOfTheCurrentList) {
    drawing_test::RecordingCad cad;
    作図画面& screen = forms::Get<作図画面>();
    screen.作図平面_Click();
    forms::script::Reset();
    screen.座標転送_Click();
    EXPECT_TRUE(Messages().empty());
    int surveyed = 0;
    for (int r = 1; r <= sokutensuu; ++r) {
        EXPECT_EQ(Cell(kCoordinateSheet, 4 + r, 2), rt::CStr(tatedata(r, 1))) << r;
        EXPECT_EQ(Cell(kCoordinateSheet, 4 + r, 3), rt::CStr(static_cast<float>(sokutenx(r) / 1000.0))) << r;
        if (tatedata(r, 1) == 150) surveyed = r;
    }
    ASSERT_GT(surveyed, 0);
    EXPECT_EQ(Cell(kCoordinateSheet, 4 + surveyed, 3), "100"); // on the second leg, x = 100 m
    const double y150 = std::stod(Cell(kCoordinateSheet, 4 + surveyed, 4));

    tatedata(surveyed, 1) = 140;
    screen.作図開始ボタン_Click();
    ASSERT_FALSE(cad.executes.empty());
    const int stations = sokutensuu;
    forms::script::Reset();
    screen.座標転送_Click();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(sokutensuu, stations);
    EXPECT_EQ(Cell(kCoordinateSheet, 4 + surveyed, 2), "140");
    EXPECT_EQ(Cell(kCoordinateSheet, 4 + surveyed, 3), "100");
    EXPECT_NEAR(std::stod(Cell(kCoordinateSheet, 4 + surveyed, 4)), y150 - 10, 0.001);

    ipx(1) += 1000;
    tatedata(surveyed, 1) = 130;
    forms::script::Reset();
    screen.座標転送_Click();
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"平面線形が計算されていないため、測点の平面位置がありません。作図画面の平"
                                       "面図で「ＩＰ入力」を押してから「ｾﾝﾀｰ・測点作図」を押して平面線形を計算"
                                       "してください。"});
    EXPECT_EQ(Cell(kCoordinateSheet, 4 + surveyed, 2), "140");
}

// A road as Open leaves it: surveyed stations every 20 m to the end at 120 m, the straight IP
// stations 47 m and 93.7 m that an earlier run generated, and reference slopes L/R 2/2 at 0,
// -4/4 at 47, 4/-4 at 93.7 and 2/2 at 120.
class RoadWithReferenceSlopes : public drawing_test::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        OpenDocument();
        const float points[4][2] = {{0, 0}, {47, 0}, {47, 46.7f}, {73.3f, 46.7f}};
        ipsuu = 2;
        for (int p = 0; p < 4; ++p) {
            ipx(p) = points[p][0] * 1000;
            ipy(p) = points[p][1] * 1000;
            iphankei(p) = 0;
        }
        SetProfile({{0, 10},
                    {20, 10.5f},
                    {40, 11},
                    {47, kEmpty},
                    {60, 11.5f},
                    {80, 12},
                    {93.7f, kEmpty},
                    {100, 12.5f},
                    {120, 13}});
        for (int r = 1; r <= sokutensuu; ++r) {
            tatedata(r, 3) = tatedata(r, 4) = kEmpty;
            yokodata(r, 5) = tatedata(r, 1);
            yokodata(r, 2) = yokodata(r, 9) = 3;
        }
        tatedata(1, 3) = 10;
        tatedata(9, 3) = 13;
        for (const Reference& reference : kOpened) {
            const int r = Row(reference.station);
            yokodata(r, 4) = reference.left;
            yokodata(r, 7) = reference.right;
        }
    }

    struct Reference {
        float station, left, right;
    };
    static constexpr Reference kOpened[] = {{0, 2, 2}, {47, -4, 4}, {93.7f, 4, -4}, {120, 2, 2}};

    static int Row(float station) {
        for (int r = 1; r <= sokutensuu; ++r)
            if (tatedata(r, 1) == station) return r;
        return 0;
    }

    // The drawing screen's ｾﾝﾀｰ・測点作図 with regular stations at `interval`, after the
    // cross-slope screen's 戻る when that screen is open.
    static void RunPlanCommand(const char* interval) {
        if (forms::IsLoaded<横断勾配入力画面>())
            forms::Get<横断勾配入力画面>().Toolbar1_ButtonClick(
                forms::Get<横断勾配入力画面>().Toolbar1.Buttons("戻る"));
        作図画面& screen = forms::Get<作図画面>();
        screen.基準チェックボタン.SetValue(forms::vbChecked);
        screen.測点間隔.SetText(interval);
        forms::script::Reset();
        screen.作図平面_Click();
    }

    // The slope at `station` linear between the neighbouring references of one side.
    static double Interpolated(const std::vector<std::pair<double, double>>& references, double station) {
        for (std::size_t k = 1; k < references.size(); ++k) {
            const auto& [from, fromSlope] = references[k - 1];
            const auto& [to, toSlope] = references[k];
            if (station <= to) return fromSlope + (toSlope - fromSlope) * (station - from) / (to - from);
        }
        return references.back().second;
    }
};

// References typed at generated stations (47, 93.7, a regular 30), at a surveyed one that a
// regular station merges with (100) and at the end (120) stay through reruns at the same and
// at another interval; the stations between get slopes interpolated between them. The one at
// 30 m is named when the next interval leaves no station there.
TEST_F(RoadWithReferenceSlopes, ReferencesStayThroughRerunsAndTheSlopesBetweenFollowThem) {
    std::vector<Reference> typed(std::begin(kOpened), std::end(kOpened));
    const struct {
        const char* interval;
        std::vector<Reference> typeAfter; // at the cross-slope screen after the run
        const char* loss;
    } runs[] = {
        {"20", {}, nullptr},
        {"20", {}, nullptr},
        {"30", {{30, -1, 1}, {100, 3, -3}}, nullptr},
        {"30", {}, nullptr},
        {"20",
         {},
         "基準勾配のあった次の測点はなくなりました：30"
         "。必要なら横断勾配入力画面で近くの測点に入力し直してください。"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(std::string("interval ") + run.interval);
        RunPlanCommand(run.interval);
        if (run.loss) {
            std::erase_if(typed, [](const Reference& r) { return r.station == 30; });
            EXPECT_EQ(Messages(), (std::vector<std::string>{run.loss, kAddedStations}));
        } else {
            EXPECT_EQ(Messages(), std::vector<std::string>{kAddedStations});
        }
        横断勾配入力画面& slopes = forms::Get<横断勾配入力画面>();
        ASSERT_TRUE(slopes.Visible());
        EXPECT_EQ(slopes.注意.Caption(), "");
        EXPECT_EQ(hidarikijunsuu, static_cast<int>(typed.size()));
        EXPECT_EQ(migikijunsuu, static_cast<int>(typed.size()));

        std::vector<std::pair<double, double>> left, right;
        for (const Reference& reference : typed) {
            const int r = Row(reference.station);
            ASSERT_GT(r, 0) << reference.station;
            EXPECT_EQ(yokodata(r, 4), reference.left) << reference.station;
            EXPECT_EQ(yokodata(r, 7), reference.right) << reference.station;
            left.emplace_back(reference.station, reference.left);
            right.emplace_back(reference.station, reference.right);
        }
        EXPECT_EQ(tatedata(sokutensuu, 1), 120.0f);
        for (int r = 1; r <= sokutensuu; ++r) {
            const double station = tatedata(r, 1);
            EXPECT_NEAR(yokodata(r, 3), Interpolated(left, station), 0.00006) << station;
            EXPECT_NEAR(yokodata(r, 8), Interpolated(right, station), 0.00006) << station;
        }
        if (typed[1].station == 47) { // 2 + (-4 - 2) 20 / 47
            EXPECT_NEAR(yokodata(Row(20), 3), -0.5532, 0.00006);
        }

        for (const Reference& reference : run.typeAfter) {
            const int r = Row(reference.station);
            ASSERT_GT(r, 0) << reference.station;
            for (const auto& [column, value] : {std::pair{3, reference.left}, {6, reference.right}}) {
                slopes.グリッド.SetRow(r);
                slopes.グリッド.SetCol(column);
                slopes.グリッド_Click();
                slopes.Text1.SetText(rt::CStr(value));
                slopes.Text1_LostFocus();
            }
            const auto at = std::find_if(typed.begin(), typed.end(),
                                         [&](const Reference& t) { return t.station >= reference.station; });
            if (at != typed.end() && at->station == reference.station) *at = reference;
            else typed.insert(at, reference);
        }
    }
}

TEST_F(PlanCommand, StopsAtAnIpToCheck) {
    ipy(1) = 100000; // start, IP and end on one straight line: parallel normals
    ipx(2) = 200000;
    ipy(2) = 200000;
    作図画面& screen = forms::Get<作図画面>();
    screen.Show();
    forms::script::Reset();
    screen.作図平面_Click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"ＩＰ位置の確認をしてください"});
    EXPECT_EQ(sokutensuu, 2);
    EXPECT_FALSE(forms::IsLoaded<横断勾配入力画面>());
    EXPECT_TRUE(screen.Visible());
    EXPECT_FALSE(screen.測点プロットボタン.Enabled());
}

TEST_F(PlanCommand, RefusedWithoutPointsOrWorkbook) {
    作図画面& screen = forms::Get<作図画面>();
    ipsuu = -2; // a document without alignment points
    forms::script::Reset();
    screen.作図平面_Click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("ＩＰ座標が足りません"), std::string::npos);
    EXPECT_FALSE(forms::IsLoaded<横断勾配入力画面>());

    xlbook->Application()->Quit();
    ReleaseDocument();
    ipsuu = 1;
    forms::script::Reset();
    screen.作図平面_Click();
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string(sheet_messages::kNoWorkbook)});
}

} // namespace
