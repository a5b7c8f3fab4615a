// Screens left open while the station rows change under them (行挿入, 行削除, the rebuild of
// the station list): each shows the rows as they now stand, and what is typed where a screen
// shows a station goes to that station's row.
#include "tests/vantor/pellix/scripted_pellix.h"
#include "tests/vantor/sections/rebuild_road.h"
#include "vantor/geometry/grid/hyoujitate.h"
#include "vantor/geometry/grid/入出力画面.h"
#include "vantor/geometry/rows/gyousakujo.h"
#include "vantor/geometry/rows/gyousounyuu.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/earthwork_tables.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/section_tables.h"
#include "vantor/model/bus/station_tables.h"
#include "vantor/model/drawing_settings.h"
#include "vantor/sections/earthwork/土坪画面.h"
#include "vantor/sections/editors/切盛ライン設定画面.h"
#include "vantor/sections/editors/現況横断図.h"
#include "vantor/sections/station_list_rebuild.h"
#include "vantor/sections/横断勾配入力画面.h"
#include "vantor/sections/横断図作図データー設定画面.h"
#include "vantor/sections/計画ブロック修正画面.h"
#include "vantor/shoulder3d/shoulder/路肩作図設定画面.h"

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace 縦断bus;

class StationRowsTest : public drawing_test::RebuildRoadTest {
protected:
    void SetUp() override {
        RebuildRoadTest::SetUp();
        OpenDocument();
    }

    // The grid row whose column `column` reads `text`; 0 when none does.
    static int GridRowReading(const forms::FlexGrid& grid, int column, const std::string& text) {
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, column) == text) return r;
        return 0;
    }
    template <typename Screen>
    static void TypeInto(Screen& screen, int row, int column, const std::string& text) {
        screen.グリッド.SetRow(row);
        screen.グリッド.SetCol(column);
        screen.グリッド_Click();
        screen.Text1.SetText(text);
        screen.Text1_LostFocus();
    }
};

// Stations 0, 20, 40, 60 on a straight (行挿入, 行削除), or a curved road whose station list the
// rebuild makes again at 20 m, the surveyed 85 m moving to another row. Every screen is opened on
// the station `followed` before the rows change.
TEST_F(StationRowsTest, OpenScreensShowTheRowsAsTheyStandAndStoreAtTheStationShown) {
    struct Case {
        const char* name;
        float followed;
        std::function<void()> change;
        bool curved = false;
    };
    const Case cases[] = {
        {"行挿入 on the row of 20", 20,
         [] {
             forms::Get<入出力画面>().グリッド.SetRow(2);
             gyousounyuu();
         }},
        {"行削除 of the row of 0", 20,
         [] {
             forms::Get<入出力画面>().グリッド.SetRow(1);
             gyousakujo();
         }},
        {"rebuild", 85,
         [] {
             ASSERT_TRUE(RebuildStationList({true, "20"}).rebuilt);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::UnloadAll();
        tatedata.Fill(kEmpty);
        yokosakuzudata.Fill("");
        rokatadata.Fill(0);
        kiridomenseki.Fill(0);
        for (SectionPoints* side : {&genkyouhidari, &kirimorihidari}) side->Fill("");
        if (c.curved) SetRebuildRoad();
        else SetProfile({{0, 10}, {20, 10.4f}, {40, 10.8f}, {60, 11.2f}});
        hyoujitate();
        const std::string followed = rt::CStr(c.followed);
        auto& earthwork = forms::Get<土坪画面>();
        earthwork.Show();
        danmenbangou = RowOf(c.followed) - 1;
        earthwork.移動ボタン_Click(1);
        ASSERT_EQ(earthwork.測点.Text(), followed);
        earthwork.土坪text(0).SetText("5.5");
        auto& ground = forms::Get<現況横断図>();
        auto& cutFill = forms::Get<切盛ライン設定画面>();
        danmenbangou = RowOf(c.followed);
        ground.Open();
        cutFill.Open();
        // A pick armed on the ground screen for the station, its point given after the change.
        auto control = std::make_unique<pellix_test::ScriptedPellix>();
        pellix_test::ScriptedPellix& cad = *control;
        ground.UsePellix(std::move(control));
        cad.picks = {std::pair{-4200.0, 300.0}};
        ground.左右(0).SetValue(true);
        ground.受信ボタン_Click();
        auto& shoulder = forms::Get<路肩作図設定画面>();
        shoulder.Show();
        auto& data = forms::Get<横断図作図データー設定画面>();
        data.Show();
        auto& block = forms::Get<計画ブロック修正画面>();
        block.Open();
        block.ブロック名(1).SetText("TYPED");
        auto& slopes = forms::Get<横断勾配入力画面>();
        slopes.Show();
        forms::script::Reset();

        c.change();
        const int row = RowOf(c.followed);
        ASSERT_GT(row, 0);

        // The section editors still show the station, and a point typed there is its own.
        for (const SectionPointEditor* editor :
             {static_cast<SectionPointEditor*>(&ground), static_cast<SectionPointEditor*>(&cutFill)}) {
            EXPECT_EQ(editor->測点.Text(), followed);
            EXPECT_EQ(editor->ShownStation(), row);
        }
        TypeInto(ground, 2, 0, "3.5");
        EXPECT_EQ(genkyouhidari(row, 0, 1), "3.5");
        TypeInto(cutFill, 2, 3, "2.5");
        EXPECT_EQ(kirimorimigi(row, 0, 1), "2.5");

        // The shoulder screen and the drawing data screen: one row per station, the station on
        // its row; a width or a block name typed on the row labelled with it is its own.
        EXPECT_EQ(shoulder.グリッド.Rows(), sokutensuu + 1);
        EXPECT_EQ(data.グリッド.Rows(), sokutensuu + 1);
        ASSERT_EQ(GridRowReading(shoulder.グリッド, 4, followed), row);
        TypeInto(shoulder, row, 5, "2.75");
        EXPECT_EQ(rokatadata(row, 6), 2.75f);
        ASSERT_EQ(GridRowReading(data.グリッド, 0, followed), row);
        TypeInto(data, row, 1, "GEN20");
        EXPECT_EQ(yokosakuzudata(row, 1), "GEN20");

        // The block correction: its list and station as they stand, the correction typed kept.
        EXPECT_EQ(block.測点リスト.ListCount(), sokutensuu);
        EXPECT_EQ(block.測点.Text(), followed);
        EXPECT_EQ(block.ShownStation(), row);
        EXPECT_EQ(block.ブロック名(1).Text(), "TYPED");

        EXPECT_EQ(slopes.グリッド.Rows(), sokutensuu + 1);

        // The earthwork boxes: the area typed for the station goes to it when the screen moves on.
        EXPECT_EQ(earthwork.測点.Text(), followed);
        earthwork.移動ボタン_Click(1);
        EXPECT_EQ(kiridomenseki(row), 5.5f);

        // The pick armed for the station: its point goes to the station's row.
        cad.Ticks(2);
        EXPECT_EQ(genkyouhidari(row, 0, 1), "4.2");
        EXPECT_EQ(genkyouhidari(row, 0, 2), "0.3");
    }
}

} // namespace
