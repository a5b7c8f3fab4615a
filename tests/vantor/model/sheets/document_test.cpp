// The Save writer and the saved file, and every sheet procedure without a workbook.
#include "tests/vantor/model/sheets/sheet_fixture.h"
#include "tests/support/run_python.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/coordinate_tables.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/section_tables.h"
#include "vantor/model/bus/station_tables.h"
#include "vantor/model/sheet_messages.h"
#include "vantor/model/sheets/coordinate_sheet.h"
#include "vantor/model/sheets/cross_slope_sheet.h"
#include "vantor/model/sheets/ip_sheet.h"
#include "vantor/model/sheets/profile_sheet.h"
#include "vantor/model/sheets/save_writer.h"
#include "vantor/model/sheets/section_point_sheets.h"
#include "vantor/model/sheets/shoulder_sheet.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

namespace sheets_test {
namespace {

using namespace 縦断bus;

// Runs the xlrd reader on `file` and returns cell -> value.
std::map<std::string, std::string> ReadWithXlrd(const std::string& file, const std::vector<std::string>& cells) {
    // The file and each cell go to the script inside single quotes, so a temporary path with
    // spaces and a sheet name such as 縦断ｼｰﾄ each reach it as one argument.
    std::string arguments = VANTOR_SOURCE_DIR "/tests/vantor/model/sheets/xlrd_cells.py '" + file + "'";
    for (const auto& cell : cells) arguments += " '" + cell + "'";
    const std::string out = test_support::RunPython(arguments);
    std::map<std::string, std::string> values;
    std::istringstream lines(out);
    // The script answers with one line per cell, as cell, tab, value. A line without a tab is
    // skipped, and the value keeps everything after the first tab. A cell reported twice keeps its
    // last value.
    for (std::string line; std::getline(lines, line);) {
        auto tab = line.find('\t');
        if (tab != std::string::npos) values[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return values;
}

TEST_F(SheetTest, SavedWorkbookShowsTitlesHeadersFormatsAndValues) {
    // One section block is set, so the two section sheets are headed with a single block; the
    // 現況横断ｼｰﾄ!B4~ entry below checks its shading.
    danmensuu = 1;
    // Every sheet is laid out first, so the saved file must carry titles, headers, borders and
    // shading as well as the values written below.
    for (auto format : {shoshikitate, shoshikiip, shoshikigenkyou, shoshikizahyou, shoshikiyoko, shoshikirokata})
        format();
    sokutensuu = 2;
    // Column 6 of row 2 holds -0.25, which the writer shows as a cut of 0.25 in F6. kEmpty cells
    // reach the file as empty cells, as C5 shows.
    const float profile[2][7] = {{12.5f, 100.3f, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty},
                                 {40, 100.5f, kEmpty, kEmpty, 100.25f, -0.25f, kEmpty}};
    for (int i = 1; i <= 2; ++i)
        for (int c = 1; c <= 7; ++c) tatedata(i, c) = profile[i - 1][c - 1];
    // With ipsuu 0 only the start and end points are written, on rows 5 and 6. The tables hold
    // millimetres and the sheet holds metres, so 1500 is read back as 1.5 and 2250 as 2.25. A
    // radius of 0 gives an empty E6.
    ipsuu = 0;
    ipx(0) = 1500;
    ipy(1) = 2250;
    iphankei(1) = 0;
    // One value goes to each remaining sheet: cross-slope row 1 lands on sheet row 5, and shoulder
    // station 2 on row 6.
    yokodata(1, 5) = 12.5f;
    yokosakuzudata(1, 2) = "未設定";
    rokatadata(2, 5) = 40;

    // The writer runs before SaveAs, so the file holds the values and not only the layout.
    tensouzenbu();
    std::string file = (std::filesystem::temp_directory_path() / "vantor_sheets_saved.xls").string();
    xlbook->SaveAs(file);

    // clang-format off
    const std::map<std::string, std::string> expected = {
        {"縦断ｼｰﾄ!B2", "縦 断 曲 線 計 算 調 書"}, {"縦断ｼｰﾄ!D4", "曲線長（Ｌｖ）"},
        {"縦断ｼｰﾄ!A5", "12.5"}, {"縦断ｼｰﾄ!B5", "100.3"}, {"縦断ｼｰﾄ!C5", ""},
        {"縦断ｼｰﾄ!F6", "0.25"}, {"ＩＰ座標入力!B1", "座標ﾃﾞｰﾀ入力表"}, {"ＩＰ座標入力!L4", "E.C.y座標"},
        {"ＩＰ座標入力!A6", "2"}, {"ＩＰ座標入力!B5", "1.5"}, {"ＩＰ座標入力!C6", "2.25"},
        {"ＩＰ座標入力!E6", ""}, {"横断ｼｰﾄ!B1", "横断勾配計算表"}, {"横断ｼｰﾄ!K3", "ﾌﾞﾛｯｸ名"},
        {"横断ｼｰﾄ!E5", "12.5"}, {"横断ｼｰﾄ!L5", "未設定"}, {"路肩ｼｰﾄ!B1", "路肩幅員入力"},
        {"路肩ｼｰﾄ!A4", "Ｌ４（左）"}, {"路肩ｼｰﾄ!E6", "40"}, {"座標値ｼｰﾄ!B2", "座標値データー表"},
        {"座標値ｼｰﾄ!D4", "Ｙ座標"}, {"現況横断ｼｰﾄ!B1", "現況横断データー入力表"},
        {"切盛ﾗｲﾝ入力ｼｰﾄ!B1", "切盛ラインデーター入力表"},
        // Borders left, top, bottom, right (1 thin, 7 hairline) and the fill's colour index.
        {"縦断ｼｰﾄ!A4~", "1 1 7 7 40"}, {"縦断ｼｰﾄ!I50~", "7 7 1 1 0"}, {"縦断ｼｰﾄ!C30~", "7 7 7 7 36"},
        {"横断ｼｰﾄ!E4~", "7 7 7 7 36"}, {"横断ｼｰﾄ!P3~", "7 1 7 1 40"}, {"ＩＰ座標入力!A25~", "1 7 1 7 35"},
        {"現況横断ｼｰﾄ!B4~", "0 0 0 0 35"}};
    // clang-format on
    std::vector<std::string> cells;
    // Keys ending in ~ ask the script for the borders and fill instead of the value. Comparing
    // whole maps also fails if the script leaves a cell out.
    for (const auto& entry : expected) cells.push_back(entry.first);
    EXPECT_EQ(ReadWithXlrd(file, cells), expected);
    // EXPECT_EQ does not stop the test, so the temporary file is removed even when the comparison
    // fails.
    std::filesystem::remove(file);
}

TEST_F(SheetTest, WithoutWorkbookEveryProcedureSaysSoAndDoesNothing) {
    // The workbook is released first. The counts are then given non-zero values, so the checks
    // after the loop show that no procedure cleared them.
    ReleaseDocument();
    sokutensuu = 3;
    ipsuu = 1;
    zahyousuu = 2;
    // clang-format off
    const std::vector<std::pair<const char*, void (*)()>> procedures = {
        {"shoshikitate", shoshikitate}, {"yomikomitate", [] { EXPECT_FALSE(yomikomitate()); }},
        {"tensoutate", [] { EXPECT_FALSE(tensoutate()); }},
        {"shoshikiip", shoshikiip}, {"yomikomiip", yomikomiip}, {"shoshikiyoko", shoshikiyoko},
        {"yomikomiyoko", yomikomiyoko}, {"yomikomiyokomei", yomikomiyokomei},
        {"tensouyoko", tensouyoko}, {"shoshikirokata", shoshikirokata},
        {"yomikomirokata", yomikomirokata}, {"tensourokata", tensourokata},
        {"shoshikizahyou", shoshikizahyou}, {"yomikomizahyou", yomikomizahyou},
        {"shoshikigenkyou", shoshikigenkyou}, {"yomikomigenkyou", yomikomigenkyou},
        {"yomikomikirimori", yomikomikirimori}, {"tensouzenbu", tensouzenbu}};
    // clang-format on
    for (const auto& [name, procedure] : procedures) {
        // yomikomitate and tensoutate return a result, so they are wrapped in captureless lambdas.
        // These convert to the plain function pointers the list holds, and they also check that
        // each call returns false.
        SCOPED_TRACE(name);
        // The recorded messages are reset before each call, so every procedure must leave exactly
        // the one no-workbook message and must not throw.
        forms::script::Reset();
        EXPECT_NO_THROW(procedure());
        EXPECT_EQ(Messages(), std::vector<std::string>{std::string(sheet_messages::kNoWorkbook)});
    }
    EXPECT_EQ(sokutensuu, 3);
    EXPECT_EQ(ipsuu, 1);
    EXPECT_EQ(zahyousuu, 2);
}

} // namespace
} // namespace sheets_test
