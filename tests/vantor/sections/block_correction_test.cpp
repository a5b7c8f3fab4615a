// The planned-block correction screen: its sends for one station (hand-worked), the station
// it stands on, registering the drawn shape as a block in the CAD, and 変更.
#include "tests/vantor/sections/section_fixture.h"
#include "tests/support/output_path.h"
#include "tests/support/typed_numbers.h"
#include "vantor/model/bus/section_tables.h"
#include "vantor/model/bus/station_tables.h"
#include "vantor/sections/計画ブロック修正画面.h"
#include "vantor/sections/横断図作図データー設定画面.h"

#include <QApplication>
#include <QLabel>

#include <optional>

namespace {

using namespace 縦断bus;
using section_test::FixtureCad;
using section_test::RecordingCad;

class BlockCorrection : public section_test::SectionTest {
protected:
    static 計画ブロック修正画面& Screen() { return forms::Get<計画ブロック修正画面>(); }
    static void OpenScreen() {
        OpenChannel();
        Screen().Open();
    }
};

TEST_F(BlockCorrection, SendsOfOneStationWithWindowsAboutThePlannedSection) {
    SetRoad({{0, 10, 10}, {20, 10, 11.234f, 3, 2, 3.5f, 2.3f}});
    RecordingCad cad;
    OpenScreen();
    Screen().移動ボタン_Click(0); // station 1 stays and is drawn
    // clang-format off
    const std::vector<std::string> expected = {
        "erase\r", "W\r", "-50000,30000\r", "50000,-30000\r", "\r",
        "-insert\r", "KEI1 0,0 1 1 0\r",
        "zoom\r", "-45000,15000\r", "45000,-15000\r",
        "explode\r", "W -45000,15000 45000,-15000\r\r",
        "stretch\r", "c\r", "10000,-10000\r", "100,10000\r\r", "3000,-60 3500,-87.5\r",
        "stretch\r", "c\r", "-100,-10000\r", "-10000,10000\r\r", "-3000,-60 -3000,-60\r",
        "-insert\r", "GEN1 0,0 1 1 0\r"};
    // clang-format on
    EXPECT_EQ(cad.executes, expected);

    // Station 2: 1.234 m of fill, H = 1234.0002 as a single; the other windows stand about
    // (0, H), written in double precision; the 2.3 % slope shows its single-precision error.
    cad.executes.clear();
    Screen().移動ボタン_Click(1);
    const auto& e = cad.executes;
    ASSERT_EQ(e.size(), expected.size());
    EXPECT_EQ(e[6], "KEI1 0,1234 1 1 0\r");
    EXPECT_EQ(e[8], "-45000,16234.0002441406\r");
    EXPECT_EQ(e[9], "45000,-15000\r");
    EXPECT_EQ(e[11], "W -45000,16234.0002441406 45000,-13765.9997558594\r\r");
    EXPECT_EQ(e[14], "10000,-8765.99975585938\r");
    EXPECT_EQ(e[15], "100,11234.0002441406\r\r");
    EXPECT_EQ(e[16], "3000,-60 3500,-80.4999983310699\r");
    cad.executes.clear();
    Screen().移動ボタン_Click(1);                            // the last station stays and is drawn again
    EXPECT_EQ(cad.executes[2], "-50000,31234.0002441406\r"); // the erase takes in the last section
    EXPECT_EQ(Screen().測点.Text(), "20");
}

TEST_F(BlockCorrection, AStationWhoseBlocksCannotBeDrawnIsToldSendsNothingAndKeepsTheErasedHeight) {
    SetRoad({{0, 10, 11.234f}, {20, 10, 10}});
    yokosakuzudata(2, sakuzu_col::kPlannedBlock) = "未設定";
    RecordingCad cad;
    OpenScreen();
    Screen().移動ボタン_Click(0); // station 1 drawn, H = 1234
    cad.executes.clear();
    Screen().移動ボタン_Click(1);
    EXPECT_TRUE(cad.executes.empty());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0],
              "測点 20 の計画断面を表示できません。ブロック名（現況・計画）が未設定か、使えない文字を含みます。");
    Screen().新ブロック名.SetText("KEI2");
    Screen().ブロック自動ボタン_Click(); // nothing of station 2 stands to make a block from
    EXPECT_TRUE(cad.executes.empty());
    EXPECT_EQ(Messages().size(), 2u);
    Screen().移動ボタン_Click(0);
    ASSERT_GT(cad.executes.size(), 2u);
    EXPECT_EQ(cad.executes[2], "-50000,31234.0002441406\r"); // the erase still takes in station 1's section
}

// The instruction is longer than one line of the label: it wraps, and every line it wraps to
// lies inside the label and the label inside the screen.
TEST_F(BlockCorrection, TheWholeInstructionIsShown) {
    OpenScreen();
    const auto* label = static_cast<const QLabel*>(Screen().説明.Widget());
    EXPECT_TRUE(label->wordWrap());
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
    EXPECT_LE(label->geometry().bottom(), Screen().ClientWidget()->height());
    EXPECT_LE(label->geometry().right(), Screen().ClientWidget()->width());
}

TEST_F(BlockCorrection, StartsOnStationOneAndListsTheCurrentStations) {
    SetRoad({{0, 10, 10}, {20, 10, 10}});
    RecordingCad cad;
    OpenScreen();
    EXPECT_EQ(danmenbangou, 1);
    EXPECT_EQ(Screen().ShownStation(), 1);
    EXPECT_EQ(Screen().幅員(3).Text(), "3.5");
    EXPECT_EQ(Screen().勾配(2).Text(), "2");
    EXPECT_TRUE(cad.executes.empty()); // showing draws nothing
    Screen().Hide();
    SetRoad({{0, 10, 10}, {20, 10, 10}, {-5, 10, 10}});
    Screen().Open();
    ASSERT_EQ(Screen().測点リスト.ListCount(), 3);
    EXPECT_EQ(Screen().測点リスト.List(1), " 20");
    EXPECT_EQ(Screen().測点リスト.List(2), "-5");
    Screen().測点リスト.SetListIndex(1);
    Screen().測点リスト_Click();
    EXPECT_EQ(danmenbangou, 2);
    EXPECT_FALSE(cad.executes.empty());

    // The close box goes back to the drawing data screen, as 戻る does.
    Screen().CloseBox_Click();
    EXPECT_FALSE(Screen().Visible());
    EXPECT_TRUE(forms::IsLoaded<横断図作図データー設定画面>() && forms::Get<横断図作図データー設定画面>().Visible());
}

TEST_F(BlockCorrection, TheListMarksTheStationShownSoItsFocusKeepsWhatWasTyped) {
    SetRoad({{0, 10, 10}, {20, 10, 10}, {40, 10, 10}, {60, 10, 10}});
    tatedata(4, 1) = kEmpty; // a row inserted, its station not typed yet
    RecordingCad cad;
    OpenScreen();
    EXPECT_EQ(Screen().測点リスト.List(3), "");
    Screen().移動ボタン_Click(1);
    EXPECT_EQ(Screen().測点リスト.ListIndex(), 1);
    Screen().ブロック名(1).SetText("KEI9");
    Screen().測点リスト.SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(Screen().ShownStation(), 2);
    EXPECT_EQ(Screen().ブロック名(1).Text(), "KEI9");
}

TEST_F(BlockCorrection, AutoCreateDefinesTheBlockWithoutTheGroundAndNamesItAfterwards) {
    SetRoad({{0, 10, 11.234f}, {20, 10, 10, 3, 2, 4, 3}});
    FixtureCad cad;
    cad.drawing.Add(cad::Insert{"KEINEW", {200000, 0}}); // an insert of the name to come
    OpenScreen();
    Screen().移動ボタン_Click(0);
    Screen().新ブロック名.SetText("KEINEW");
    Screen().ブロック自動ボタン_Click();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(yokosakuzudata(1, 2), "KEINEW");
    const cad::Block* block = cad.drawing.FindBlock("KEINEW");
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->entities.size(), 1u); // the planned polyline, not the ground
    EXPECT_TRUE(std::holds_alternative<cad::Polyline>(block->entities[0].shape));
    EXPECT_EQ(block->base.y, 1234);
    ASSERT_EQ(cad.All<cad::Insert>().size(), 2u); // the ground reference stays in the drawing
    EXPECT_EQ(cad.All<cad::Insert>()[1].block, "GEN1");
    EXPECT_EQ(cad.commandLine.RejectionCount(), 1u); // the "Y" for a block that was new
    EXPECT_EQ(cad.commandLine.Rejections()[0].input, "Y");

    // Redefining from station 2 (right edge 4 m out) updates the insert placed before.
    Screen().移動ボタン_Click(1);
    Screen().新ブロック名.SetText("KEINEW");
    Screen().ブロック自動ボタン_Click();
    EXPECT_EQ(yokosakuzudata(2, 2), "KEINEW");
    EXPECT_EQ(cad.commandLine.RejectionCount(), 1u);
    const cad::Rect box = cad::ShapeExtents(cad.drawing, cad.drawing.Entities()[0].shape);
    EXPECT_NEAR(box.maxX, 204000, 1e-6);
    EXPECT_NEAR(box.minY, -120, 1e-6);
}

// The user's hand edits well beyond the planned section, a ditch 11 to 12 m out and a wall
// reaching 11.5 m down from the centre line, go into the block with the section; the
// existing-ground reference stays in the drawing. Read back from the CAD's DXF.
TEST_F(BlockCorrection, AutoCreateTakesTheUsersEditsAnywhereInTheWindowAndLeavesTheGround) {
    SetRoad({{0, 10, 11.234f}});
    FixtureCad cad;
    OpenScreen();
    Screen().移動ボタン_Click(0);
    cad.commandLine.Type("LINE 11000,1234 11500,734 12000,1234 \r");
    cad.commandLine.Type("LINE -10500,1234 -10500,-10266 \r");
    Screen().新ブロック名.SetText("KEI9");
    Screen().ブロック自動ボタン_Click();
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(cad.commandLine.IsIdle());
    EXPECT_EQ(cad.commandLine.RejectionCount(), 1u); // the "Y" for a block that was new
    const std::string report = cad.ReadBackDxf(test_support::OutputPath("tests/vantor/sections", "auto_create.dxf"), R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
block = doc.blocks.get('KEI9')
print('base', round(block.block.dxf.base_point.x), round(block.block.dxf.base_point.y))
def at(p):
    return '%g,%g' % (round(p[0], 1), round(p[1], 1))
shapes = []
for e in block:
    if e.dxftype() == 'LINE':
        shapes.append('LINE ' + at(e.dxf.start) + ' ' + at(e.dxf.end))
    elif e.dxftype() == 'LWPOLYLINE':
        shapes.append('LWPOLYLINE ' + ' '.join(at(p) for p in e.get_points('xy')))
    else:
        shapes.append(e.dxftype())
for s in sorted(shapes):
    print(s)
print('model', ' '.join(sorted(e.dxftype() + ':' + (e.dxf.name if e.dxftype() == 'INSERT' else '') for e in doc.modelspace())))
)");
    // The section at H = 1234 with the station's 3 m / 2 % left and 3.5 m / 2.5 % right.
    EXPECT_EQ(report, "base 0 1234\n"
                      "LINE -10500,1234 -10500,-10266\n"
                      "LINE 11000,1234 11500,734\n"
                      "LINE 11500,734 12000,1234\n"
                      "LWPOLYLINE -3000,1174 0,1234 3500,1146.5\n"
                      "model INSERT:GEN1\n");

    // With the reference deleted by hand the pick at the origin finds nothing: the block is
    // still made, of KEI9 drawn again (section, ditch and wall), and the CAD is back at its prompt.
    Screen().移動ボタン_Click(0);
    cad.commandLine.Type("erase 15000,1200 \r");
    ASSERT_TRUE(cad.All<cad::Insert>().empty());
    Screen().新ブロック名.SetText("KEI9");
    Screen().ブロック自動ボタン_Click();
    EXPECT_TRUE(cad.commandLine.IsIdle()) << cad.commandLine.Prompt();
    EXPECT_EQ(cad.commandLine.RejectionCount(), 1u);
    EXPECT_TRUE(cad.drawing.Entities().empty());
    ASSERT_NE(cad.drawing.FindBlock("KEI9"), nullptr);
    EXPECT_EQ(cad.drawing.FindBlock("KEI9")->entities.size(), 4u);
}

// A block made from a section stretched to the station's widths and slopes is drawn at them:
// drawing the station again leaves every vertex where it was. Standard 3 m / 2 % on both
// sides; the station has 2.75 m / 1.5 % on the left and 3.5 m / 2.5 % on the right, 7.5 m of
// fill at station 12 km.
TEST_F(BlockCorrection, AStationDrawnFromItsNewBlockLooksAsBeforeAutoCreate) {
    SetRoad({{12000, 100, 107.5f, 2.75f, 1.5f, 3.5f, 2.5f}});
    FixtureCad cad;
    OpenScreen();
    const double h = 7500;
    const std::vector<cad::Point> expected = {{-2750, h - 2750 * 0.015}, {0, h}, {3500, h - 3500 * 0.025}};
    const auto expectSection = [&](const char* when) {
        const auto lines = cad.All<cad::Polyline>();
        ASSERT_EQ(lines.size(), 1u) << when;
        ASSERT_EQ(lines[0].vertices.size(), expected.size()) << when;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(lines[0].vertices[i].x, expected[i].x, 0.5) << when << " vertex " << i;
            EXPECT_NEAR(lines[0].vertices[i].y, expected[i].y, 0.5) << when << " vertex " << i;
        }
    };
    Screen().移動ボタン_Click(0);
    expectSection("drawn from KEI1");
    Screen().新ブロック名.SetText("KEI2");
    Screen().ブロック自動ボタン_Click();
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(cad.All<cad::Polyline>().empty()); // the section went into the block
    EXPECT_EQ(yokosakuzudata(1, 2), "KEI2");
    EXPECT_EQ(yokosakuzudata(1, 3), "2.75");
    EXPECT_EQ(yokosakuzudata(1, 4), "1.5");
    EXPECT_EQ(yokosakuzudata(1, 5), "3.5");
    EXPECT_EQ(yokosakuzudata(1, 6), "2.5");
    EXPECT_EQ(Screen().ブロック名ラベル.Caption(), "KEI2");
    EXPECT_EQ(Screen().幅員(0).Text(), "2.75");
    EXPECT_EQ(Screen().新ブロック名.Text(), "");
    Screen().移動ボタン_Click(0);
    expectSection("drawn from KEI2");
    EXPECT_TRUE(cad.commandLine.IsIdle());
    EXPECT_EQ(cad.commandLine.RejectionCount(), 1u); // the "Y" for a block that was new
}

// 自動作成 under the name of a block other stations draw (the CAD redefines it): they now
// stretch the new shape from the widths and slopes it was drawn at, so each still shows its own.
// Station 1 has 2.75 m / 1.5 % and 3.5 m / 2.5 %; station 2, 2 m of fill, 3 m / 2 % each side.
TEST_F(BlockCorrection, AutoCreateUnderASharedNameKeepsTheOtherStationsSections) {
    SetRoad({{0, 100, 107.5f, 2.75f, 1.5f, 3.5f, 2.5f}, {20, 100, 102, 3, 2, 3, 2}});
    FixtureCad cad;
    OpenScreen();
    Screen().移動ボタン_Click(0);
    Screen().新ブロック名.SetText("kei1");
    Screen().ブロック自動ボタン_Click();
    EXPECT_TRUE(Messages().empty());
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(yokosakuzudata(s, 3), "2.75") << s;
        EXPECT_EQ(yokosakuzudata(s, 4), "1.5") << s;
        EXPECT_EQ(yokosakuzudata(s, 5), "3.5") << s;
        EXPECT_EQ(yokosakuzudata(s, 6), "2.5") << s;
    }
    EXPECT_EQ(yokosakuzudata(2, 2), "KEI1");
    Screen().移動ボタン_Click(1);
    const auto lines = cad.All<cad::Polyline>();
    ASSERT_EQ(lines.size(), 1u);
    const double h = 2000;
    const std::vector<cad::Point> expected = {{-3000, h - 60}, {0, h}, {3000, h - 60}};
    ASSERT_EQ(lines[0].vertices.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(lines[0].vertices[i].x, expected[i].x, 0.5) << i;
        EXPECT_NEAR(lines[0].vertices[i].y, expected[i].y, 0.5) << i;
    }
}

TEST_F(BlockCorrection, AutoCreateRefusesNamesThatCannotBeTheStationsPlannedBlock) {
    SetRoad({{0, 10, 10}});
    std::optional<RecordingCad> cad(std::in_place);
    OpenScreen();
    Screen().新ブロック名.SetText("KEI2");
    Screen().ブロック自動ボタン_Click(); // nothing drawn yet
    for (const char* name : {"", "KEI 2", "gen1", "未設定"}) {
        Screen().移動ボタン_Click(0);
        cad->executes.clear();
        Screen().新ブロック名.SetText(name);
        Screen().ブロック自動ボタン_Click();
        EXPECT_TRUE(cad->executes.empty()) << name;
    }
    EXPECT_EQ(Messages().size(), 5u);
    EXPECT_EQ(yokosakuzudata(1, 2), "KEI1");

    // A refused execute stores nothing.
    Screen().移動ボタン_Click(0);
    cad.emplace(1);
    Screen().新ブロック名.SetText("KEI2");
    Screen().ブロック自動ボタン_Click();
    EXPECT_EQ(yokosakuzudata(1, 2), "KEI1");
}

TEST_F(BlockCorrection, ChangeStoresIntoTheShownStationAndRefusesMissingValues) {
    SetRoad({{0, 10, 10}, {20, 10, 10}});
    RecordingCad cad;
    OpenScreen();
    auto& screen = Screen();
    screen.ブロック名(1).SetText("KEI5");
    screen.幅員(3).SetText("99999");
    screen.決定ボタン_Click();
    screen.幅員(3).SetText("");
    screen.決定ボタン_Click();
    screen.幅員(3).SetText("3.5");
    screen.ブロック名(1).SetText("");
    screen.決定ボタン_Click();
    EXPECT_EQ(Messages().size(), 3u);
    EXPECT_EQ(yokosakuzudata(1, 2), "KEI1");

    danmenbangou = 2; // another section screen moved on meanwhile
    screen.ブロック名(1).SetText("KEI5");
    screen.決定ボタン_Click();
    EXPECT_EQ(yokosakuzudata(1, 2), "KEI5");
    EXPECT_EQ(yokosakuzudata(1, 5), "3.5");
    EXPECT_EQ(yokosakuzudata(1, 6), "2.5");
    EXPECT_EQ(yokosakuzudata(2, 2), "KEI1");
}

TEST_F(BlockCorrection, TypedWidthsAreKeptAsMeantOrRefused) {
    SetRoad({{0, 10, 10}, {20, 10, 10}});
    RecordingCad cad;
    OpenScreen();
    auto& screen = Screen();
    for (const auto& c : test_support::kTypedNumbers) {
        forms::script::Reset();
        yokosakuzudata(1, 5) = "3.5";
        screen.ブロック名(1).SetText("KEI5");
        screen.幅員(3).SetText(c.typed);
        screen.決定ボタン_Click();
        EXPECT_EQ(yokosakuzudata(1, 5), c.stored ? std::string(c.ascii) : "3.5") << c.typed;
        EXPECT_EQ(Messages(), c.stored ? std::vector<std::string>{} : std::vector<std::string>{std::string(c.refusal)});
    }
}

} // namespace
