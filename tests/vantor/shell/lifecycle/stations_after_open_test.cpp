// A road saved with the stations ｾﾝﾀｰ・測点作図 generated, opened again in a fresh run: the
// station list stays as saved until the user asks for a new one, and every command that reads
// the stations' plan positions draws after 開く alone what it draws after ｾﾝﾀｰ・測点作図.
#include "tests/support/drawing_fixture.h"
#include "platform/forms/forms.h"
#include "platform/forms/script.h"
#include "platform/runtime/number_text.h"
#include "tests/support/run_python.h"
#include "tests/vantor/shell/lifecycle/lifecycle_fixture.h"
#include "vantor/drawings/plan/作図選択画面.h"
#include "vantor/screens/作図画面.h"
#include "vantor/geometry/coordinates/座標変換.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/station_tables.h"
#include "vantor/model/sheet_names.h"
#include "vantor/pellix/detached_pellix.h"
#include "vantor/pellix/place_pellix.h"
#include "vantor/sections/keisanyokokoubai.h"
#include "vantor/sections/横断勾配入力画面.h"
#include "vantor/shoulder3d/model3d/設定3D画面.h"
#include "vantor/shoulder3d/shoulder/路肩作図設定画面.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace 縦断bus;
using lifecycle_test::E;

class StationsAfterOpen : public lifecycle_test::LifecycleTest {
protected:
    void SetUp() override {
        LifecycleTest::SetUp();
        DetachControls();
    }
    void TearDown() override {
        LifecycleTest::TearDown();
        SetPellixPlacement(nullptr);
    }

    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& m : forms::script::Messages()) texts.push_back(m.prompt);
        return texts;
    }

    static void DetachControls() {
        SetPellixPlacement(
            [](forms::Form&, const std::string&, int, int) { return std::make_unique<DetachedPellix>(); });
    }

    // A fresh run with the document opened in it.
    void OpenInFreshRun(const std::string& path) {
        Restart();
        DetachControls();
        Open(path);
        forms::script::Reset();
    }

    static void AskForRegularStations() {
        作図画面& drawing = forms::Get<作図画面>();
        drawing.基準チェックボタン.SetValue(forms::vbChecked);
        drawing.基準チェックボタン_Click();
        drawing.測点間隔.SetText("20");
    }

    // A one-curve road (BC 50 m, EC 128.54 m, end 178.54 m) surveyed at 0, 70 and 150 m, its
    // stations made with ｾﾝﾀｰ・測点作図 at 20 m, widths 3 / 3.5 m everywhere, reference slopes
    // at the start and the end, saved.
    std::string SavedRoad() {
        縦断bus::shinki();
        ipsuu = 1;
        const float points[3][3] = {{0, 0, 0}, {100000, 0, 50000}, {100000, 100000, 0}};
        for (int p = 0; p < 3; ++p) {
            ipx(p) = points[p][0];
            ipy(p) = points[p][1];
            iphankei(p) = points[p][2];
        }
        sokutensuu = profile_test::PutRows({{0, 10, 10}, {70, 11}, {150, 12, 13}});
        AskForRegularStations();
        forms::Get<作図画面>().作図平面_Click();
        EXPECT_EQ(sokutensuu, 15);
        for (int r = 1; r <= sokutensuu; ++r) {
            yokodata(r, 2) = 3;
            yokodata(r, 9) = 3.5f;
        }
        yokodata(1, 4) = 2, yokodata(1, 7) = 2.5f;
        yokodata(sokutensuu, 4) = -3, yokodata(sokutensuu, 7) = 1;
        EXPECT_TRUE(keisanyokokoubai());
        const std::string path = PathOf("road.xls");
        forms::script::QueueFileName(path);
        縦断bus::hozon();
        return path;
    }

    static std::vector<float> StationList() {
        std::vector<float> list;
        for (int r = 1; r <= sokutensuu; ++r) list.push_back(tatedata(r, 1));
        return list;
    }

    drawing_test::RecordingCad cad_; // the CAD at the other end of the command channel

    // Columns C (left slope), E (station), F (planned height) and H (right slope) of 横断ｼｰﾄ.
    static std::string CrossSlopeColumns(const std::string& path) {
        const std::string cells = test_support::RunPython(
            VANTOR_SOURCE_DIR "/tests/vantor/shell/lifecycle/filled_cells.py '" + path + "' 横断ｼｰﾄ");
        std::istringstream lines(cells);
        std::string line, kept;
        while (std::getline(lines, line)) {
            const std::string place = line.substr(0, line.find('\t'));
            const std::string column = place.substr(place.find(',') + 1);
            if (column == "3" || column == "5" || column == "6" || column == "8") kept += line + "\n";
        }
        return kept;
    }
};

// Opening the shoulder screen changes nothing: the saved stations with their slopes and
// planned heights are saved again as they were.
TEST_F(StationsAfterOpen, TheShoulderScreenKeepsTheSavedStations) {
    const std::string path = SavedRoad();
    const std::string saved = CrossSlopeColumns(path);
    ASSERT_NE(saved.find("横断ｼｰﾄ!"), std::string::npos);

    OpenInFreshRun(path);
    const std::vector<float> opened = StationList();
    ASSERT_EQ(opened.size(), 15u);
    forms::Get<作図画面>().路肩法尻_Click();
    EXPECT_TRUE(forms::Get<路肩作図設定画面>().Visible());
    EXPECT_EQ(forms::Get<路肩作図設定画面>().グリッド.Rows(), 16);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(StationList(), opened);
    forms::script::QueueFileName(path);
    縦断bus::hozon();
    EXPECT_EQ(CrossSlopeColumns(path), saved);
}

// Each command that reads the plan positions, run in a fresh run right after 開く and again
// after ｾﾝﾀｰ・測点作図 with the settings the road was made with: the same output, from the
// same station list.
TEST_F(StationsAfterOpen, PlanPositionCommandsDrawAsAfterThePlanCommand) {
    const std::string path = SavedRoad();
    using Output = std::function<std::string()>;
    const auto drawn = [this](const std::function<void()>& draw) {
        cad_.executes.clear();
        draw();
        std::string all;
        for (const std::string& e : cad_.executes) all += e + "\n";
        return all;
    };
    const struct {
        const char* name;
        Output output;
    } commands[] = {
        {"座標値転送",
         [] {
             forms::Get<作図画面>().座標転送_Click();
             std::string cells;
             for (int r = 5; r < 5 + sokutensuu; ++r)
                 for (int c = 2; c <= 4; ++c)
                     cells += xlsheets->Item(std::string(kCoordinateSheet))->Cells(r, c)->Value().Text() + " ";
             return cells;
         }},
        {"横断勾配入力画面 作図, then 測点ﾌﾟﾛｯﾄ",
         [&] {
             return drawn([] {
                 forms::Get<作図画面>().Command1_Click();
                 横断勾配入力画面& slopes = forms::Get<横断勾配入力画面>();
                 slopes.Toolbar1_ButtonClick(slopes.Toolbar1.Buttons("作図"));
                 作図選択画面& choice = forms::Get<作図選択画面>();
                 for (int box = 0; box <= 2; ++box) choice.作図ボタン(box).SetValue(forms::vbChecked);
                 choice.作図_Click();
                 作図画面& drawing = forms::Get<作図画面>();
                 drawing.測点.SetText("95.5");
                 drawing.測点プロット_Click();
             });
         }},
        {"路肩法尻作図",
         [&] {
             return drawn([] {
                 forms::Get<作図画面>().路肩法尻_Click();
                 路肩作図設定画面& shoulder = forms::Get<路肩作図設定画面>();
                 for (int r = 1; r <= sokutensuu; ++r) rokatadata(r, 4) = 2;
                 shoulder.LINEチェック(0).SetValue(forms::vbChecked);
                 shoulder.Toolbar1_ButtonClick(shoulder.Toolbar1.Buttons("作図"));
             });
         }},
        {"３Ｄ作図",
         [&] {
             return drawn([] {
                 // The model takes the cross slopes' change points from the cross-slope screen.
                 forms::Get<作図画面>().Command1_Click();
                 設定3D画面& model = forms::Get<設定3D画面>();
                 model.DL.SetText("5");
                 model.D3ボタン_Click();
             });
         }},
        {"座標変換 測点",
         [] {
             座標変換& conversion = forms::Get<座標変換>();
             conversion.変換種類_Click(0);
             std::string rows;
             for (int r = 1; r < conversion.マス.Rows(); ++r)
                 for (int c = 0; c <= 2; ++c) rows += conversion.マス.TextMatrix(r, c) + " ";
             return rows;
         }},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.name);
        OpenInFreshRun(path);
        const std::vector<float> list = StationList();
        const std::string afterOpen = command.output();
        EXPECT_EQ(Messages(), std::vector<std::string>{});
        EXPECT_EQ(StationList(), list);
        EXPECT_NE(afterOpen.find_first_not_of(" \n"), std::string::npos);

        OpenInFreshRun(path);
        AskForRegularStations();
        forms::Get<作図画面>().作図平面_Click();
        ASSERT_EQ(StationList(), list);
        forms::script::Reset();
        const std::string afterPlan = command.output();
        EXPECT_EQ(afterPlan, afterOpen);
        EXPECT_EQ(Messages(), std::vector<std::string>{});
    }
}

} // namespace
