// New, a profile typed into the grid, Save, End; a new run opens the file and shows the same.
#include "tests/vantor/shell/lifecycle/lifecycle_fixture.h"

#include "platform/forms/events.h"
#include "tests/support/run_python.h"
#include "vantor/geometry/alignment/plan_alignment.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/coordinate_tables.h"
#include "vantor/model/bus/document_state.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/section_tables.h"
#include "vantor/model/bus/station_tables.h"
#include "vantor/model/sheet_names.h"
#include "vantor/model/sheets/cross_slope_sheet.h"

#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace lifecycle_test {
namespace {

using namespace 縦断bus;

// Collects the text of grid rows 1 to `rows` of 入出力画面, leaving out row 0, as one string per row.
// Each of the first eight columns is followed by "|", so an empty cell keeps its place and whole
// rows can be compared.
std::vector<std::string> GridRows(int rows) {
    std::vector<std::string> texts;
    for (int r = 1; r <= rows; ++r) {
        std::string line;
        for (int c = 0; c < 8; ++c) line += forms::Get<入出力画面>().グリッド.TextMatrix(r, c) + "|";
        texts.push_back(line);
    }
    return texts;
}

// Runs read_profile.py on the file and returns what it prints. As the expectations show, that is
// one tab-separated line per station of 縦断ｼｰﾄ, so the saved file is checked by a reader other than
// the program itself.
std::string ProfileReadByXlrd(const std::string& file) {
    return test_support::RunPython(VANTOR_SOURCE_DIR "/tests/vantor/shell/lifecycle/read_profile.py '" + file + "'");
}

// Every table a document is read into.
auto DocumentTables() {
    // std::make_tuple copies each table, so the result is a snapshot that can be compared by ==
    // with a later call after the tables have been replaced.
    return std::make_tuple(sokutensuu, tatedata, yokodata, yokosakuzudata, rokatadata, ipsuu, ipx, ipy, iphankei,
                           genkyouhidari, genkyoumigi, kirimorihidari, kirimorimigi, zahyoudata, zahyousuu);
}

TEST_F(LifecycleTest, NewDocumentSavedUnchangedOpensSilentlyAndTheSame) {
    shinki();
    // Taken right after New and before Save, so the comparison after Restart and Open shows that
    // the file brings back exactly what New made.
    const auto made = DocumentTables();
    const auto shown = GridRows(100);
    const std::string path = PathOf("empty.xls");
    // The name is queued before hozon, which takes it as the answer of its file dialog instead of
    // asking.
    forms::script::QueueFileName(path);
    hozon();
    ASSERT_TRUE(forms::script::Messages().empty()) << LastMessage();

    Restart();
    Open(path);
    EXPECT_TRUE(forms::script::Messages().empty()) << LastMessage();
    // -2 is what New leaves, the count for no IP point, so Open must read it back as is.
    EXPECT_EQ(ipsuu, -2);
    EXPECT_EQ(sokutensuu, 100);
    EXPECT_TRUE(DocumentTables() == made);
    EXPECT_EQ(GridRows(100), shown);
}

TEST_F(LifecycleTest, ProfileTypedIntoANewDocumentComesBackFromItsFile) {
    shinki();
    // Columns 0 to 2 of rows 1 to 7 are station, ground height, and a change-point height only at
    // 0, 100 and 200. An empty text is not typed, so those cells stay blank.
    const std::vector<std::array<const char*, 3>> entered = {
        {"0", "47", "48"}, {"70", "48", ""},  {"85", "49", ""},     {"100", "49.5", "50"},
        {"130", "49", ""}, {"150", "48", ""}, {"200", "47.5", "49"}};
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 3; ++c)
            if (*entered[r][c]) Type(r + 1, c, entered[r][c]);
    // Row 4, station 100, also gets 60 in column 3, and the planned heights below bend near that
    // change point.
    Type(4, 3, "60");
    ASSERT_EQ(keikokuflg, 0);

    // Straight grades from 48 at 0 to 50 at 100 to 49 at 200 are 2 and -1 per 100. So 70 gives 48
    // + 1.4 = 49.4 and 150 gives 50 - 0.5 = 49.5. Stations 85 and 100 drop to 49.64 and 49.78 from
    // the straight 49.7 and 50.
    const char* planned[] = {"48", "49.4", "49.64", "49.78", "49.7", "49.5", "49"};
    // Column 6 is planned minus ground. For example, row 3 is 49.64 - 49 = 0.64 and row 4 is 49.78
    // - 49.5 = 0.28.
    const char* fill[] = {"1", "1.4", "0.64", "0.28", "0.7", "1.5", "1.5"};
    // Column 7 holds the grade of the stretch the row lies in. Station 100 still counts with the
    // rising one.
    const char* gradient[] = {"2", "2", "2", "2", "-1", "-1", "-1"};
    for (int r = 1; r <= 7; ++r) {
        EXPECT_EQ(Cell(r, 4), planned[r - 1]) << r;
        EXPECT_EQ(Cell(r, 5), "") << r;
        EXPECT_EQ(Cell(r, 6), fill[r - 1]) << r;
        EXPECT_EQ(Cell(r, 7), gradient[r - 1]) << r;
    }
    const auto shown = GridRows(7);

    const std::string path = PathOf("crest.xls");
    forms::script::QueueFileName(path);
    hozon();
    // After Save, the 待表示 form offers 終了ボタン. Clicking it must end the program exactly once, which
    // EndCount records.
    ASSERT_TRUE(forms::Get<待表示>().終了ボタン.Visible());
    forms::Get<待表示>().終了ボタン_Click();
    EXPECT_EQ(forms::script::EndCount(), 1);

    Restart();
    Open(path);
    // Seven typed rows plus row 0, so Open made no extra rows from the file.
    EXPECT_EQ(forms::Get<入出力画面>().グリッド.Rows(), 8);
    EXPECT_EQ(GridRows(7), shown);

    // Each line holds station, ground, change-point height, the column-3 value and the planned
    // height, so the computed planned line is in the file too.
    EXPECT_EQ(ProfileReadByXlrd(path), "0\t47\t48\t\t48\n"
                                       "70\t48\t\t\t49.4\n"
                                       "85\t49\t\t\t49.64\n"
                                       "100\t49.5\t50\t60\t49.78\n"
                                       "130\t49\t\t\t49.7\n"
                                       "150\t48\t\t\t49.5\n"
                                       "200\t47.5\t49\t\t49\n");
}

} // namespace
} // namespace lifecycle_test

namespace lifecycle_test {
namespace {

TEST_F(LifecycleTest, DocumentSavedByNewAndSaveOpensSilently) {
    // With no point, and with the start and end point both at (0, 0) as New + Save wrote them
    // while the program started with an empty road of two points.
    for (int ipsuu : {-2, 0}) {
        Restart();
        縦断bus::shinki();
        // The loop variable shadows the ipsuu brought in by the using-directive, so the global is
        // named with 縦断bus:: here. Restart at the top of each pass makes every case start from a
        // fresh program.
        縦断bus::ipsuu = ipsuu;
        const std::string path = PathOf("new.xls");
        forms::script::QueueFileName(path);
        縦断bus::hozon();
        Restart();
        Open(path);
        EXPECT_TRUE(forms::script::Messages().empty()) << ipsuu << ": " << LastMessage();
        // 2 is what an opened file leaves in bukkujoutai, whereas New alone leaves 1.
        EXPECT_EQ(縦断bus::bukkujoutai, 2);
    }
}

} // namespace
} // namespace lifecycle_test

namespace lifecycle_test {
namespace {

// Stations and IP points past the tables' rows: Open says so and Save leaves those rows as
// they are in the file.
TEST_F(LifecycleTest, RowsPastTheTablesAreReportedOnOpenAndKeptBySave) {
    const std::string path = SavedDocument("long.xls", kCrest);
    {
        auto book = xl::GetObject(path);
        auto profile = book->Worksheets("縦断ｼｰﾄ");
        // Rows 5 to 506 are 502 stations, 10 apart. Open reads 500 of them (rows 5 to 504, up to
        // 4990), leaving rows 505 and 506 as the 2 points its message names.
        for (int row = 5; row <= 506; ++row) {
            profile->Cells(row, 1)->SetValue(10.0 * (row - 5));
            profile->Cells(row, 2)->SetValue(50.0);
        }
        auto ip = book->Worksheets("ＩＰ座標入力");
        // Rows 5 to 57 are 53 IP points. Rows 5 to 55 give the 51 read, and rows 56 and 57 are not
        // read. Odd rows get 0 in column C, so row 57 holds 5200 and 0.
        for (int row = 5; row <= 57; ++row) {
            ip->Cells(row, 1)->SetValue(row - 4);
            ip->Cells(row, 2)->SetValue(100.0 * (row - 5));
            ip->Cells(row, 3)->SetValue(row % 2 == 0 ? 10.0 : 0.0);
        }
        book->SaveAs(path);
        book->Close();
    }
    Open(path);
    // One message per sheet, 縦断ｼｰﾄ first and then ＩＰ座標入力. The ASSERT keeps the two index reads
    // below in range.
    ASSERT_EQ(forms::script::Messages().size(), 2u) << LastMessage();
    const std::string profileNote = forms::script::Messages()[0].prompt;
    const std::string ipNote = forms::script::Messages()[1].prompt;
    for (const char* part : {"縦断ｼｰﾄ", "500 点まで", "505 行目から先の 2 点は読み込んでいません"})
        EXPECT_NE(profileNote.find(part), std::string::npos) << profileNote;
    for (const char* part : {"ＩＰ座標入力", "51 点まで", "56 行目から先の 2 点は読み込んでいません"})
        EXPECT_NE(ipNote.find(part), std::string::npos) << ipNote;
    EXPECT_EQ(sokutensuu, 500);
    // The count read less two: 51 - 2 = 49. This matches -2 for no point and 0 for a start and end
    // point only.
    EXPECT_EQ(ipsuu, 49);
    // The plan alignment puts its total length below the points that were not read.
    ASSERT_TRUE(ComputePlanAlignment());
    auto held = xlbook->Worksheets("ＩＰ座標入力");
    // The unread row 57 still holds what the file had, and the total length label goes two rows
    // below it, at B59, not below row 55.
    EXPECT_EQ(held->Range("B57")->Value().Text(), "5200");
    EXPECT_EQ(held->Range("C57")->Value().Text(), "0");
    EXPECT_EQ(held->Range("B59")->Value().Text(), std::string(kTotalLengthLabel));

    const std::string copy = PathOf("copy.xls");
    forms::script::QueueFileName(copy);
    hozon();
    auto saved = xl::GetObject(copy);
    auto profile = saved->Worksheets("縦断ｼｰﾄ");
    // Rows 504 and 506 of the copy hold 4990, the last station read, and 5010, the last one not
    // read, which is kept as the file had it.
    EXPECT_EQ(profile->Range("A504")->Value().Text(), "4990");
    EXPECT_EQ(profile->Range("A506")->Value().Text(), "5010");
    EXPECT_EQ(profile->Range("B506")->Value().Text(), "50");
    auto ip = saved->Worksheets("ＩＰ座標入力");
    EXPECT_EQ(ip->Range("B55")->Value().Text(), "5000");
    EXPECT_EQ(ip->Range("B57")->Value().Text(), "5200");
    EXPECT_EQ(ip->Range("C57")->Value().Text(), "0");
    // Unlike the held sheet, the copy Save writes has nothing at B59.
    EXPECT_EQ(ip->Range("B59")->Value().Text(), "");
}

// Rows of 横断ｼｰﾄ below the stations' rows: Open says so and Save keeps them.
TEST_F(LifecycleTest, CrossSlopeRowsPastTheStationsAreReportedOnOpenAndKeptBySave) {
    const std::string path = SavedDocument("cross.xls", kCrest); // 7 stations: rows 5 .. 11
    {
        auto book = xl::GetObject(path);
        auto sheet = book->Worksheets("横断ｼｰﾄ");
        // With 7 stations, rows 5 to 11 are read. Rows 14 and 15 lie past them, so the message
        // counts 2 rows from row 12 on, although rows 12 and 13 are empty.
        for (int row = 14; row <= 15; ++row) {
            sheet->Cells(row, 2)->SetValue(3.5);
            sheet->Cells(row, 11)->SetValue(std::string("GEN9"));
        }
        book->SaveAs(path);
        book->Close();
    }
    Open(path);
    ASSERT_EQ(forms::script::Messages().size(), 1u);
    const std::string note = forms::script::Messages()[0].prompt;
    for (const char* part : {"横断ｼｰﾄ", "（7 点）", "12 行目から先の 2 行は読み込んでいません"})
        EXPECT_NE(note.find(part), std::string::npos) << note;

    const std::string copy = PathOf("cross-copy.xls");
    forms::script::QueueFileName(copy);
    hozon();
    auto sheet = xl::GetObject(copy)->Worksheets("横断ｼｰﾄ");
    for (const char* cell : {"B14", "B15"}) EXPECT_EQ(sheet->Range(cell)->Value().Text(), "3.5") << cell;
    for (const char* cell : {"K14", "K15"}) EXPECT_EQ(sheet->Range(cell)->Value().Text(), "GEN9") << cell;
}

} // namespace
} // namespace lifecycle_test

namespace lifecycle_test {
namespace {

// The texts of `cells` of `sheet` in the file, as xlrd reads them (empty for an empty cell).
std::map<std::string, std::string> CellsReadByXlrd(const std::string& file, const std::string& sheet,
                                                   const std::vector<std::string>& cells) {
    // Each cell goes to xlrd_cells.py as 'sheet!cell'. Each printed line is read as sheet!cell, a
    // tab and the text, and the key kept is the cell name alone, so one call serves one sheet.
    std::string arguments = VANTOR_SOURCE_DIR "/tests/vantor/model/sheets/xlrd_cells.py '" + file + "'";
    for (const auto& cell : cells) arguments += " '" + sheet + "!" + cell + "'";
    std::map<std::string, std::string> texts;
    std::istringstream lines(test_support::RunPython(arguments));
    for (std::string line; std::getline(lines, line);) {
        // Lines lacking a '!' or a tab are dropped, which is why callers compare the map's size
        // with the number of cells asked.
        const auto bang = line.find('!'), tab = line.find('\t');
        if (bang != std::string::npos && tab != std::string::npos)
            texts[line.substr(bang + 1, tab - bang - 1)] = line.substr(tab + 1);
    }
    return texts;
}

// New in a workbook opened with reference points (more than the 20 read): the points are gone
// from the tables, from the file Save writes and from the next Open; what else 座標値ｼｰﾄ holds
// stays with the workbook.
TEST_F(LifecycleTest, NewInAHeldWorkbookLeavesNoReferencePointsToSaveOrOpen) {
    const std::string path = SavedDocument("points.xls", kCrest);
    {
        auto book = xl::GetObject(path);
        auto sheet = book->Worksheets(kCoordinateSheet);
        for (int row = 5; row <= 26; ++row)
            for (int column = 7; column <= 10; ++column) sheet->Cells(row, column)->SetValue(100.0 * row + column);
        sheet->Cells(5, 2)->SetValue(20.0);                   // a station's coordinates
        sheet->Cells(53, 2)->SetValue(std::string("旧路線")); // the converted points' name
        sheet->Cells(56, 7)->SetValue(12.5);                  // a road-edge table's column G
        book->SaveAs(path);
        book->Close();
    }
    Open(path);
    ASSERT_EQ(zahyousuu, 20);

    shinki();
    EXPECT_EQ(zahyousuu, 0);
    const std::string copy = PathOf("copy.xls");
    forms::script::QueueFileName(copy);
    hozon();
    Restart();
    Open(copy);
    EXPECT_TRUE(forms::script::Messages().empty()) << LastMessage();
    EXPECT_EQ(zahyousuu, 0);

    std::vector<std::string> referencePoints;
    // Rows 5 to 52 are asked, well past the 26 filled, so no point of the earlier workbook may
    // appear anywhere in that range.
    for (int row = 5; row <= 52; ++row)
        for (const char* column : {"G", "H", "I", "J"}) referencePoints.push_back(column + std::to_string(row));
    std::vector<std::string> asked = referencePoints;
    asked.insert(asked.end(), {"B5", "B53", "G56"});
    const auto cells = CellsReadByXlrd(copy, std::string(kCoordinateSheet), asked);
    ASSERT_EQ(cells.size(), asked.size());
    // Nothing of the earlier document's sheet either: New gives a workbook of its own.
    for (const auto& cell : asked) EXPECT_EQ(cells.at(cell), "") << cell;
}

} // namespace
} // namespace lifecycle_test

namespace lifecycle_test {
namespace {

TEST_F(LifecycleTest, AChangePointDeletedInTheGridLeavesThePlannedLineOfTheRestInTheFile) {
    shinki();
    const std::vector<std::array<const char*, 3>> entered = {
        {"0", "40", "48"}, {"50", "40", ""}, {"100", "40", "50"}, {"150", "40", ""}, {"200", "40", "49"}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            if (*entered[r][c]) Type(r + 1, c, entered[r][c]);
    // On the straight grade from 48 to 50 over 100, station 50 is 49.
    ASSERT_EQ(Cell(2, 4), "49");
    forms::Get<入出力画面>().グリッド.SetRow(3);
    Main().g1_Click(1); // 行削除
    // Deleting row 3 (station 100) leaves change points at 0 (48) and 200 (49), a grade of 0.5 per
    // 100. So 50 gives 48.25, and 150, now in row 3, gives 48.75.
    EXPECT_EQ(Cell(2, 4), "48.25");
    EXPECT_EQ(Cell(3, 4), "48.75");

    const std::string path = PathOf("deleted.xls");
    forms::script::QueueFileName(path);
    hozon();
    EXPECT_EQ(ProfileReadByXlrd(path), "0\t40\t48\t\t48\n"
                                       "50\t40\t\t\t48.25\n"
                                       "150\t40\t\t\t48.75\n"
                                       "200\t40\t49\t\t49\n");
}

} // namespace
} // namespace lifecycle_test

namespace lifecycle_test {
namespace {

// Block names of stations past the 200 the text table holds: Save writes back what it read
// and keeps the rest as the file has them.
TEST_F(LifecycleTest, BlockNamesOfEveryStationRowStayThroughSave) {
    shinki();
    Fill({});
    // 250 stations, 50 past the 200 named above, numbered 0, 10, and so on up to 2490.
    sokutensuu = 250;
    for (int i = 1; i <= sokutensuu; ++i) tatedata(i, 1) = 10.0f * (i - 1);
    const std::string path = PathOf("long.xls");
    forms::script::QueueFileName(path);
    hozon();
    std::vector<std::string> cells;
    {
        auto book = xl::GetObject(path);
        auto sheet = book->Worksheets("横断ｼｰﾄ");
        for (int row = 5; row <= 254; ++row)
            for (int column = 11; column <= 16; ++column) {
                // Rows 5 to 254 match the 250 stations. Columns K to P (11 to 16) get a text
                // naming row and column, so K5 holds GEN1-11, and the cell name is built from 'A'
                // + column - 1.
                sheet->Cells(row, column)->SetValue("GEN" + rt::CStr(row - 4) + "-" + rt::CStr(column));
                cells.push_back(std::string(1, static_cast<char>('A' + column - 1)) + rt::CStr(row));
            }
        book->SaveAs(path);
        book->Close();
    }
    Restart();
    Open(path);
    // Reset before the second Save, so the check below counts only what comes after it.
    forms::script::Reset();
    forms::script::QueueFileName(path);
    hozon();
    ASSERT_TRUE(forms::script::Messages().empty()) << LastMessage();
    const auto read = CellsReadByXlrd(path, "横断ｼｰﾄ", cells);
    ASSERT_EQ(read.size(), cells.size());
    for (int row = 5; row <= 254; ++row)
        for (int column = 11; column <= 16; ++column) {
            const std::string cell = std::string(1, static_cast<char>('A' + column - 1)) + rt::CStr(row);
            ASSERT_EQ(read.at(cell), "GEN" + rt::CStr(row - 4) + "-" + rt::CStr(column)) << cell;
        }
}

// A value no sheet can hold stops 転送 and Save before anything is cleared: the held sheet
// and the file keep what they had, and the message names the cell.
TEST_F(LifecycleTest, AValueNoSheetCanHoldLeavesTheSheetAndTheFileAsTheyWere) {
    const std::string path = SavedDocument("a.xls", kCrest);
    Open(path);
    for (int row = 1; row <= 7; ++row)
        for (int column = 1; column <= 10; ++column) yokodata(row, column) = 0.5f * row + column;
    forms::script::QueueFileName(path);
    hozon();
    auto held = xlsheets->Item("横断ｼｰﾄ");
    std::vector<std::string> cells;
    for (int row = 1; row <= 11; ++row)
        for (char column = 'A'; column <= 'P'; ++column) cells.push_back(column + rt::CStr(row));
    const auto texts = [&] {
        std::vector<std::string> shown;
        for (const auto& cell : cells) shown.push_back(held->Range(cell)->Value().Text());
        return shown;
    };
    const auto before = texts();
    ASSERT_EQ(held->Range("C7")->Value().Text(), "4.5");
    const auto fileBefore = CellsReadByXlrd(path, "横断ｼｰﾄ", cells);

    // By the same mapping, (3, 2) is cell B7, which both messages must name.
    yokodata(3, 2) = std::numeric_limits<float>::quiet_NaN();
    forms::script::Reset();
    forms::internal::Dispatch([] { tensouyoko(); }); // 転送 of the cross-slope screen
    ASSERT_EQ(forms::script::Messages().size(), 1u);
    EXPECT_NE(LastMessage().find("横断ｼｰﾄ のセル B7 に書き込めませんでした"), std::string::npos) << LastMessage();
    // All 176 cells A1 to P11 of the held sheet read as before the stopped 転送.
    EXPECT_EQ(texts(), before);

    forms::script::Reset();
    forms::script::QueueFileName(path);
    hozon();
    ASSERT_EQ(forms::script::Messages().size(), 1u);
    // rfind from position 0 tests that the message starts with that text.
    EXPECT_EQ(LastMessage().rfind("保存できませんでした。\n", 0), 0u) << LastMessage();
    EXPECT_NE(LastMessage().find("B7"), std::string::npos) << LastMessage();
    EXPECT_EQ(texts(), before);
    // xlrd reads the same texts from the file as before, so the stopped Save wrote nothing.
    EXPECT_EQ(CellsReadByXlrd(path, "横断ｼｰﾄ", cells), fileBefore);
}

} // namespace
} // namespace lifecycle_test
