// Every writer of the document's sheets writes all its cells or none: a number that is not
// finite or a text longer than a cell takes stops it before the first cell changes, with words
// that name the sheet and the cell. Each writer first writes good values; then an early value
// changes and a later one goes bad, so a writer that went cell by cell would leave the sheet
// half written.
#include "platform/runtime/error.h"
#include "tests/support/drawing_fixture.h"
#include "vantor/geometry/alignment/ip_alignment_run.h"
#include "vantor/geometry/coordinates/coordinate_output.h"
#include "vantor/geometry/equations/方程式画面.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/cross_slope_tables.h"
#include "vantor/model/bus/model3d_tables.h"
#include "vantor/model/bus/section_tables.h"
#include "vantor/model/sheets/coordinate_sheet.h"
#include "vantor/model/sheets/cross_slope_sheet.h"
#include "vantor/model/sheets/ip_sheet.h"
#include "vantor/model/sheets/profile_sheet.h"
#include "vantor/model/sheets/section_point_sheets.h"
#include "vantor/model/sheets/shoulder_sheet.h"
#include "vantor/sections/横断図作図データー設定画面.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace 縦断bus;

// The infinities and the NaN are the values that are not finite which the spoil steps put into a
// later cell; the cross slope case uses negative infinity, so both signs are covered.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();
// One character more than a cell holds.
const std::string kLongText(32768, 'x');

// Each case runs on a freshly opened document, because the test's loop tears the fixture down and
// sets it up again after every case.
class SheetWrites : public drawing_test::DrawingTest {
protected:
    // OpenDocument comes after the base SetUp, so every writer below finds a document and its
    // sheets to write into.
    void SetUp() override {
        DrawingTest::SetUp();
        OpenDocument();
    }

    // The texts of the sheet's first 60 rows and 20 columns.
    static std::vector<std::string> Snapshot(std::string_view sheet) {
        // The window covers 60 × 20 = 1200 cells, and it holds every cell the cases name: K6 is
        // column 11 of row 6, and C57 is row 57.
        std::vector<std::string> texts;
        for (int row = 1; row <= 60; ++row)
            for (int column = 1; column <= 20; ++column) texts.push_back(Cell(sheet, row, column));
        return texts;
    }

    // The words the writer ends with: the error it raises, else the messages it showed.
    static std::string Words(const std::function<void()>& write) {
        // The reset comes before the write, so the messages gathered below follow this write
        // alone.
        forms::script::Reset();
        // An rt::Error ends the write, and its text is returned at once; messages shown before the
        // throw are not added to it.
        try {
            write();
        } catch (const rt::Error& e) {
            return e.what();
        }
        // Without an error, every message shown is joined into one string; an empty result means
        // the write finished without raising an error or showing a message.
        std::string words;
        for (const std::string& m : Messages()) words += m;
        return words;
    }
};

// Sets sokutensuu to the number of stations and puts each station in column 1 of tatedata,
// counting rows from 1; for example, {0, 20} gives sokutensuu 2, tatedata(1, 1) = 0 and
// tatedata(2, 1) = 20.
void SetStations(std::initializer_list<float> stations) {
    sokutensuu = 0;
    for (float station : stations) tatedata(++sokutensuu, 1) = station;
}

TEST_F(SheetWrites, ABadValueLeavesEverySheetAsItWas) {
    using coordinates::ReferenceRow;
    // These locals are captured by reference by the lambdas below, so what fill and spoil assign
    // is what write later reads.
    std::vector<ReferenceRow> references;
    std::vector<coordinates::ConvertedRow> points;
    std::string listName;
    std::vector<std::pair<std::string, std::string>> curves;
    const auto equations = [&] {
        方程式画面& screen = forms::Get<方程式画面>();
        screen.Houteishikiwooku(curves);
        screen.転送_Click();
    };
    const auto dataScreen = [] {
        横断図作図データー設定画面& screen = forms::Get<横断図作図データー設定画面>();
        screen.Toolbar1_ButtonClick(screen.Toolbar1.Buttons("転送"));
    };
    // Each case names the writer for the trace and the sheet and cell expected in the error text.
    // fill sets good values, spoil changes an early value and makes a later one bad, and write
    // runs the writer.
    struct Case {
        const char* writer;
        std::string_view sheet;
        const char* cell;
        std::function<void()> fill, spoil, write;
    };
    // In every spoil step the first assignment changes a value that was good, and only the second
    // one is bad. For example, in the profile case tatedata(1, 2) becomes 12 before tatedata(2, 2)
    // becomes NaN, so a writer that wrote cell by cell would already have changed the sheet.
    const Case cases[] = {
        {"profile", kProfileSheet, "B6",
         [] {
             SetProfile({{0, 10}, {20, 11}});
         },
         [] { tatedata(1, 2) = 12, tatedata(2, 2) = kNotANumber; }, [] { tensoutate(); }},
        {"shoulder", kShoulderSheet, "A6",
         [] {
             SetStations({0, 20}), rokatadata(1, 1) = rokatadata(2, 1) = 1;
         },
         [] { rokatadata(1, 1) = 2, rokatadata(2, 1) = kInfinity; }, tensourokata},
        {"cross slope numbers", kCrossSlopeSheet, "B6",
         [] {
             SetStations({0, 20}), yokodata(1, 2) = yokodata(2, 2) = 3;
         },
         [] { yokodata(1, 2) = 4, yokodata(2, 2) = -kInfinity; }, tensouyoko},
        {"cross slope texts", kCrossSlopeSheet, "K6",
         [] {
             SetStations({0, 20}), yokosakuzudata(1, 1) = yokosakuzudata(2, 1) = "GEN1";
         },
         [] { yokosakuzudata(1, 1) = "GEN2", yokosakuzudata(2, 1) = kLongText; }, tensouyoko},
        {"IP points", kIpSheet, "B6", [] { ipsuu = 0, ipx(0) = 1000, ipx(1) = 2000; },
         [] { ipx(0) = 3000, ipx(1) = kInfinity; }, [] { WriteIpSheet(); }},
        {"IP points from a pick", kIpSheet, "B6", [] { ipsuu = 0, ipx(0) = 1000, ipx(1) = 2000; },
         [] { ipx(0) = 3000, ipx(1) = kNotANumber; }, [] { WriteIpPoints(2); }},
        {"IP alignment", kIpSheet, "F7", [] { ipsuu = 1, ipkyori(1) = ipkyori(2) = 10000; },
         [] { ipkyori(1) = 20000, ipkyori(2) = kInfinity; },
         [] { WriteIpSheet(*Sheet(kIpSheet), IpAlignmentResult{}, IpSheetColumns::LegsAndAngles); }},
        {"station coordinates", kCoordinateSheet, "C6",
         [] {
             SetStations({0, 20}), sokutenx(1) = sokutenx(2) = 1000;
         },
         [] { sokutenx(1) = 2000, sokutenx(2) = kInfinity; },
         [] { WriteStationCoordinates(*Sheet(kCoordinateSheet)); }},
        {"reference points", kCoordinateSheet, "H6",
         [&] {
             // The spoil step below keeps two rows: it changes the first field of row 1 from 1 to
             // 9 and makes the second field of row 2 not a number.
             references = {{1, 2, 3, 4}, {5, 6, 7, 8}};
         },
         [&] {
             references = {{9, 2, 3, 4}, {5, std::nan(""), 7, 8}};
         },
         [&] { coordinates::WriteReferencePoints(*Sheet(kCoordinateSheet), references); }},
        {"point list", kCoordinateSheet, "C57",
         [&] {
             points = {{"1", "2"}, {"3", "4"}};
         },
         [&] {
             points = {{"5", "2"}, {kLongText, "4"}};
         },
         [&] { coordinates::WritePointList(*Sheet(kCoordinateSheet), "道路", points); }},
        {"list name", kCoordinateSheet, "B53",
         [&] {
             points = {{"1", "2"}}, listName = "道路";
         },
         [&] {
             points = {{"3", "2"}}, listName = kLongText;
         },
         [&] { coordinates::WritePointList(*Sheet(kCoordinateSheet), listName, points); }},
        {"road edges", kCoordinateSheet, "B57",
         [] {
             SetStations({0, 20});
             d3sokutensuu = 2;
             d3chuushin(1, 0, 1) = d3chuushin(2, 0, 1) = 1000;
         },
         [] { d3chuushin(1, 0, 1) = 2000, d3chuushin(2, 0, 2) = kInfinity; },
         [] { coordinates::WriteRoadEdgeTable(*Sheet(kCoordinateSheet), "道路", {}); }},
        {"section points", kExistingGroundSheet, "C7",
         [] {
             SetStations({0, 20});
             genkyouhidarisuu(1) = genkyoumigisuu(1) = 1;
             genkyouhidari(1, 0, 1) = genkyoumigi(1, 0, 1) = "1";
         },
         [] { genkyouhidari(1, 0, 1) = "2", genkyoumigi(1, 0, 1) = kLongText; },
         [] {
             WriteSectionPointSheet(kExistingGroundSheet, genkyouhidari, genkyoumigi, genkyouhidarisuu, genkyoumigisuu);
         }},
        {"curve equations", kProfileSheet, "B10",
         [&] {
             curves = {{"y=1", "0-20"}, {"y=2", "20-40"}};
         },
         [&] {
             curves = {{"y=3", "0-20"}, {kLongText, "20-40"}};
         },
         equations},
        {"section drawing data", kCrossSlopeSheet, "K6",
         [] {
             SetStations({0, 20}), yokosakuzudata(1, 1) = yokosakuzudata(2, 1) = "GEN1";
         },
         [] { yokosakuzudata(1, 1) = "GEN2", yokosakuzudata(2, 1) = kLongText; }, dataScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writer);
        c.fill();
        // The good values must write without any words; this also leaves them on the sheet, so the
        // snapshot below has something that a partial write would change.
        EXPECT_EQ(Words(c.write), "") << "the good values";
        c.spoil();
        // The snapshot is taken after spoil, which only changes the tables, and before the failing
        // write, so it holds what the good write left.
        const auto before = Snapshot(c.sheet);
        const std::string words = Words(c.write);
        // The expected words are the sheet name, then " のセル ", the cell and the ending; on a
        // mismatch only the first 300 characters of the words are printed.
        EXPECT_NE(words.find(std::string(c.sheet) + " のセル " + c.cell + " に書き込めませんでした"), std::string::npos)
            << words.substr(0, 300);
        // The whole window must be unchanged, including the cell whose value spoil changed before
        // the bad one.
        EXPECT_EQ(Snapshot(c.sheet), before);
        // Tearing the fixture down and setting it up again gives the next case a new document, so
        // one case's tables and cells cannot reach into another's.
        TearDown();
        SetUp();
    }
}

} // namespace
