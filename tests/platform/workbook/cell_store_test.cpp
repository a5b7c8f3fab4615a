// The compact cell storage: overwriting and compacting texts leaves the other cells alone,
// the used extent shrinks as cells are emptied, and rows are given room only where cells are.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/runtime/number_text.h"
#include "platform/workbook/cell_store.h"

namespace xl::detail {
namespace {

TEST(CellStoreTest, OverwritingCellsLeavesTheOtherCellsAlone) {
    CellStore cells;
    cells.SetValue(Area{1, 1, 1, 3}, CellValue("a"));
    cells.SetValue(Area{1, 2, 1, 2}, CellValue("longer than any short string buffer"));
    cells.SetValue(Area{1, 1, 1, 1}, CellValue(7));     // A1's text goes back to the table
    cells.SetValue(Area{2, 1, 2, 2}, CellValue("new")); // and is taken again
    cells.SetValue(Area{1, 3, 1, 3}, CellValue(2.5f));
    cells.ClearValues(Area{2, 2, 2, 2});
    cells.SetValue(Area{3, 1, 3, 1}, CellValue("x"));

    struct Expected {
        int row, column;
        ValueKind kind;
        const char* text;
    } expected[] = {
        // clang-format off
        {1, 1, ValueKind::Integer, "7"},
        {1, 2, ValueKind::Text, "longer than any short string buffer"},
        {1, 3, ValueKind::Single, "2.5"},
        {2, 1, ValueKind::Text, "new"},
        {2, 2, ValueKind::Empty, ""},
        {3, 1, ValueKind::Text, "x"},
        // clang-format on
    };
    for (const auto& e : expected) {
        CellValue v = cells.Value(e.row, e.column);
        EXPECT_EQ(v.Kind(), e.kind) << e.row << "," << e.column;
        EXPECT_EQ(v.Text(), e.text) << e.row << "," << e.column;
    }
}

TEST(CellStoreTest, TextsSurviveTheBufferBeingCompacted) {
    CellStore cells;
    const std::string keep(100, 'k');
    cells.SetValue(Area{1, 1, 1, 1}, CellValue(keep));
    // Overwriting a row of texts again and again leaves garbage behind, which is collected.
    for (int round = 0; round < 200; ++round) {
        cells.SetValue(Area{2, 1, 2, 50}, CellValue(std::string(50, static_cast<char>('a' + round % 26))));
        cells.SetValue(Area{3, 1 + round % 50, 3, 1 + round % 50}, CellValue(round));
    }
    EXPECT_EQ(cells.Value(1, 1).Text(), keep);
    for (int c = 1; c <= 50; ++c) {
        EXPECT_EQ(cells.Value(2, c).Text(), std::string(50, static_cast<char>('a' + 199 % 26))) << c;
        EXPECT_EQ(cells.Value(3, c).Kind(), ValueKind::Integer) << c;
    }
}

TEST(CellStoreTest, TheExtentFollowsValuesAndFormats) {
    CellStore cells;
    EXPECT_EQ(cells.LastRow(), 0);
    cells.SetValue(Area{2, 2, 3, 4}, CellValue(1));
    cells.EditFormats(Area{10, 6, 10, 6}, [](CellFormat& f, int, int) { f.fontTwips = 440; });
    EXPECT_EQ(cells.LastRow(), 10);
    EXPECT_EQ(cells.LastColumn(), 6);

    // A format set back to the default leaves nothing behind.
    cells.EditFormats(Area{10, 6, 10, 6}, [](CellFormat& f, int, int) { f = CellFormat{}; });
    EXPECT_EQ(cells.LastRow(), 3);
    EXPECT_EQ(cells.LastColumn(), 4);
    EXPECT_EQ(cells.Find(10, 6), nullptr);

    cells.EditFormats(Area{3, 4, 3, 4}, [](CellFormat& f, int, int) { f.pattern = xlPatternSolid; });
    cells.ClearValues(Area{1, 1, kMaxRows, kMaxColumns});
    EXPECT_EQ(cells.LastRow(), 3); // the formatted cell stays
    EXPECT_EQ(cells.LastColumn(), 4);
    EXPECT_EQ(cells.Format(3, 4).pattern, xlPatternSolid);
    int visited = 0;
    cells.ForEach([&](int row, int column, const StoredCell& cell) {
        ++visited;
        EXPECT_EQ(row, 3);
        EXPECT_EQ(column, 4);
        EXPECT_EQ(cell.kind, ValueKind::Empty);
    });
    EXPECT_EQ(visited, 1);
}

// A file may give its cells in any order and anywhere on the sheet: each keeps its place,
// they are visited row by row and column by column, and the extent follows the cells held.
TEST(CellStoreTest, CellsAnywhereKeepTheirPlacesWhateverOrderTheyCome) {
    CellStore cells;
    CellFormat large;
    large.fontTwips = 440;
    const std::uint32_t formatted = cells.FormatIndex(large);
    struct Put {
        int row, column;
    } puts[] = {{5, 3}, {5, 1}, {kMaxRows, 1}, {5, kMaxColumns}, {2, 200}, {5, 2}, {kMaxRows, kMaxColumns}};
    for (const auto& p : puts) cells.PutNumber(p.row, p.column, 0, ValueKind::Integer, p.row * 1000.0 + p.column);
    cells.PutBlank(2, 100, formatted);
    cells.PutText(2, 150, 0, "x");
    cells.PutBlank(2, 150, 0); // a blank without format is no cell

    std::vector<std::pair<int, int>> visited;
    cells.ForEach([&](int row, int column, const StoredCell&) { visited.emplace_back(row, column); });
    const std::vector<std::pair<int, int>> expected = {
        {2, 100}, {2, 200}, {5, 1}, {5, 2}, {5, 3}, {5, kMaxColumns}, {kMaxRows, 1}, {kMaxRows, kMaxColumns}};
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(cells.Value(5, 2).Text(), "5002");
    EXPECT_EQ(cells.Find(2, 150), nullptr);
    EXPECT_EQ(cells.RowExtent(5), std::make_pair(1, kMaxColumns));
    EXPECT_EQ(cells.RowExtent(3), std::make_pair(0, 0));
    EXPECT_EQ(cells.NextRowWithValue(2, 1), 5);
    EXPECT_EQ(cells.NextRowWithValue(1, 100), 0); // a format holds no value
    EXPECT_EQ(cells.LastRow(), kMaxRows);
    EXPECT_EQ(cells.LastColumn(), kMaxColumns);

    // Emptying the far cells brings the extent back to the cells that remain.
    cells.ClearValues(Area{kMaxRows, 1, kMaxRows, kMaxColumns});
    cells.ClearValues(Area{1, kMaxColumns, kMaxRows, kMaxColumns});
    cells.ClearValues(Area{2, 200, 2, 200});
    EXPECT_EQ(cells.LastRow(), 5);
    EXPECT_EQ(cells.LastColumn(), 100);
    EXPECT_EQ(cells.RowExtent(5), std::make_pair(1, 3));
}

// Rows are reached in blocks of consecutive rows: rows on either side of a block's bounds and
// far apart are found, visited in order and followed down a column, and the extent falls back
// over emptied rows and blocks, to none and back again.
TEST(CellStoreTest, RowsOnBothSidesOfBlockBoundsAreFoundVisitedAndEmptied) {
    CellStore cells;
    const std::vector<int> rows = {1, 255, 256, 257, 512, 513, 40000, kMaxRows};
    for (int row : {513, 1, kMaxRows, 256, 40000, 255, 512, 257}) cells.PutNumber(row, 3, 0, ValueKind::Integer, row);

    std::vector<int> visited;
    cells.ForEach([&](int row, int column, const StoredCell&) {
        visited.push_back(row);
        EXPECT_EQ(column, 3);
    });
    EXPECT_EQ(visited, rows);
    std::vector<int> down;
    for (int row = cells.NextRowWithValue(0, 3); row != 0; row = cells.NextRowWithValue(row, 3)) down.push_back(row);
    EXPECT_EQ(down, rows);
    const std::set<int> held(rows.begin(), rows.end());
    for (int row : {0, 1, 2, 254, 255, 256, 257, 258, 511, 512, 513, 514, 39999, 40000, kMaxRows - 1, kMaxRows})
        EXPECT_EQ(cells.Value(row, 3), held.count(row) ? CellValue(row) : CellValue()) << row;

    // Emptied from the bottom, the last row is the one above that still holds a cell.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        EXPECT_EQ(cells.LastRow(), *row);
        cells.ClearValues(Area{*row, 1, *row, kMaxColumns});
    }
    EXPECT_EQ(cells.LastRow(), 0);
    EXPECT_EQ(cells.LastColumn(), 0);
    cells.SetValue(Area{300, 2, 300, 2}, CellValue("again"));
    EXPECT_EQ(cells.LastRow(), 300);
    EXPECT_EQ(cells.Value(300, 2).Text(), "again");
}

// A row's cell is found whether the row runs without gaps up to it or not.
TEST(CellStoreTest, EveryColumnOfARowWithGapsIsFoundOrNot) {
    CellStore cells;
    const std::set<int> columns = {2, 3, 4, 9, 10, 11, 12, 100, 101, 255, kMaxColumns};
    for (int column : {100, 2, 12, 3, kMaxColumns, 4, 11, 9, 255, 10, 101})
        cells.PutNumber(7, column, 0, ValueKind::Integer, column);
    for (int column = 0; column <= kMaxColumns + 1; ++column) {
        const StoredCell* cell = cells.Find(7, column);
        EXPECT_EQ(cell ? cell->column : 0, columns.count(column) ? column : 0) << column;
    }
}

// Rows are held in blocks of 256 from a block's first row holding a cell to its last: an edit
// that leaves rows empty gives them no room, a lone cell costs as much far down as in row 1, and
// emptied rows and blocks give their memory back.
TEST(CellStoreTest, RowsAreHeldOnlyFromTheFirstToTheLastCellOfTheirBlock) {
    CellStore cells;
    const Area tall{1, 1, kMaxRows, 3};
    std::size_t heldWhileEditing = 0;
    cells.EditFormats(tall,
                      [&](CellFormat&, int, int) { heldWhileEditing = std::max(heldWhileEditing, cells.HeldRows()); });
    cells.SetValue(tall, CellValue());
    cells.ClearValues(tall);
    EXPECT_EQ(heldWhileEditing, 0u);
    EXPECT_EQ(cells.HeldRows(), 0u);
    EXPECT_EQ(cells.HeldBytes(), 0u);
    EXPECT_EQ(cells.LastRow(), 0);

    cells.SetValue(Area{1, 1, 1, 1}, CellValue(1));
    const std::size_t lone = cells.HeldBytes();
    cells.ClearValues(Area{1, 1, 1, 1});
    EXPECT_EQ(cells.HeldBytes(), 0u);
    cells.SetValue(Area{kMaxRows, 1, kMaxRows, 1}, CellValue(2));
    EXPECT_EQ(cells.HeldBytes(), lone);
    cells.SetValue(Area{1, 1, 1, 1}, CellValue(1));
    EXPECT_EQ(cells.HeldRows(), 2u);
    const std::size_t two = cells.HeldBytes();

    // Filled and emptied between the two, by values and by formats.
    const Area between{2, 1, kMaxRows - 1, 2};
    cells.SetValue(between, CellValue("x"));
    EXPECT_EQ(cells.HeldRows(), std::size_t{kMaxRows});
    EXPECT_GT(cells.HeldBytes(), 2 * kMaxRows * sizeof(StoredCell));
    cells.ClearValues(between);
    EXPECT_EQ(cells.HeldRows(), 2u);
    EXPECT_EQ(cells.HeldBytes(), two);
    cells.EditFormats(between, [](CellFormat& f, int, int) { f.fontTwips = 440; });
    cells.EditFormats(between, [](CellFormat& f, int, int) { f = CellFormat{}; });
    EXPECT_EQ(cells.HeldRows(), 2u);
    EXPECT_EQ(cells.HeldBytes(), two);

    // A block is held from its first row holding a cell, whichever way it comes to be first.
    cells.SetValue(Area{300, 2, 300, 2}, CellValue(3));
    cells.SetValue(Area{260, 2, 260, 2}, CellValue(4));
    EXPECT_EQ(cells.HeldRows(), 2u + (300 - 260 + 1));
    cells.ClearValues(Area{kMaxRows, 1, kMaxRows, 1});
    cells.ClearValues(Area{1, 1, 260, kMaxColumns});
    EXPECT_EQ(cells.LastRow(), 300);
    EXPECT_EQ(cells.HeldRows(), 1u);
    EXPECT_EQ(cells.Value(300, 2), CellValue(3));
    EXPECT_EQ(cells.Value(260, 2), CellValue());
}

// Random edits at and around block bounds, inside blocks and anywhere, in any order so that rows
// come above a block's first as well as below its last, compared after each with a plain map of
// the cells: values, formats, the order of visits, the extent, the next value down a column and
// the rows held. Emptied at the end, the store holds no memory.
TEST(CellStoreTest, RandomEditsAgreeWithAPlainMapOfTheCells) {
    struct Cell {
        CellValue value;
        bool large = false; // formatted with a large font
    };
    using Place = std::pair<int, int>;
    std::map<Place, Cell> model;
    CellStore cells;
    CellFormat largeFormat;
    largeFormat.fontTwips = 440;
    const std::uint32_t large = cells.FormatIndex(largeFormat);

    std::mt19937 random(54321);
    auto pick = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
    const int rowBases[] = {1, 128, 256, 300, 512, 40000, kMaxRows - 255, kMaxRows - 128, kMaxRows};
    const int columns[] = {1, 2, 3, 255, kMaxColumns};
    auto row = [&] {
        if (random() % 8 == 0) return 1 + static_cast<int>(random() % kMaxRows);
        return std::clamp(pick(rowBases) + static_cast<int>(random() % 5) - 2, 1, kMaxRows);
    };
    auto rows = [&](bool tall) {
        int top = row(), bottom = tall ? row() : std::min(top + static_cast<int>(random() % 3), kMaxRows);
        return std::pair{std::min(top, bottom), std::max(top, bottom)};
    };
    auto area = [&](bool tall, bool wide) {
        auto [top, bottom] = rows(tall);
        int left = pick(columns), right = std::min(left + static_cast<int>(random() % 3), kMaxColumns);
        if (wide) left = 1, right = kMaxColumns;
        return Area{top, left, bottom, right};
    };
    auto eachCell = [](const Area& a, auto&& f) {
        for (int r = a.top; r <= a.bottom; ++r)
            for (int c = a.left; c <= a.right; ++c) f(Place{r, c});
    };
    auto tidy = [&](const Place& place) {
        auto it = model.find(place);
        if (it != model.end() && it->second.value.IsEmpty() && !it->second.large) model.erase(it);
    };
    auto setCell = [&](const Place& place, const CellValue& value, std::optional<bool> largeFont) {
        Cell& cell = model[place];
        cell.value = value;
        if (largeFont) cell.large = *largeFont;
        tidy(place);
    };

    for (int step = 0; step < 3000; ++step) {
        const int op = static_cast<int>(random() % 8);
        const CellValue value = random() % 2 ? CellValue(step) : CellValue("t" + rt::CStr(step));
        const int r = row(), c = pick(columns);
        switch (op) {
        case 0:
        case 1: {
            Area a = area(false, false);
            cells.SetValue(a, value);
            eachCell(a, [&](const Place& p) { setCell(p, value, std::nullopt); });
            break;
        }
        case 2: {
            Area a = area(random() % 2, random() % 4 == 0);
            cells.ClearValues(a);
            for (auto it = model.lower_bound({a.top, 0}); it != model.end() && it->first.first <= a.bottom; ++it)
                if (it->first.second >= a.left && it->first.second <= a.right) it->second.value = CellValue();
            std::erase_if(model, [](const auto& kv) { return kv.second.value.IsEmpty() && !kv.second.large; });
            break;
        }
        case 3:
        case 4: { // formats set on a few rows, or taken off a tall area
            const bool largeFont = op == 3;
            Area a = area(!largeFont, false);
            cells.EditFormats(a, [&](CellFormat& f, int, int) { f = largeFont ? largeFormat : CellFormat{}; });
            if (largeFont) eachCell(a, [&](const Place& p) { model[p].large = true; });
            else
                for (auto it = model.lower_bound({a.top, 0}); it != model.end() && it->first.first <= a.bottom;) {
                    auto next = std::next(it);
                    if (it->first.second >= a.left && it->first.second <= a.right) {
                        it->second.large = false;
                        tidy(it->first);
                    }
                    it = next;
                }
            break;
        }
        case 5:
            if (value.IsText()) cells.PutText(r, c, large, value.Text());
            else cells.PutNumber(r, c, large, ValueKind::Integer, step);
            setCell({r, c}, value, true);
            break;
        case 6:
            cells.PutBlank(r, c, large);
            setCell({r, c}, CellValue(), true);
            break;
        case 7:
            cells.PutBlank(r, c, 0); // a blank without a format empties the cell, keeping its format
            setCell({r, c}, CellValue(), std::nullopt);
            break;
        }

        using Visit = std::tuple<int, int, CellValue, bool>;
        std::vector<Visit> visited, expected;
        cells.ForEach([&](int vr, int vc, const StoredCell& cell) {
            visited.emplace_back(vr, vc, cells.ValueOf(cell), cells.FormatOf(cell.format).fontTwips == 440);
        });
        int lastRow = 0, lastColumn = 0;
        std::map<int, std::pair<int, int>> heldInBlock; // block -> its first and last row holding a cell
        for (const auto& [place, cell] : model) {
            expected.emplace_back(place.first, place.second, cell.value, cell.large);
            lastRow = place.first;
            lastColumn = std::max(lastColumn, place.second);
            auto [held, added] = heldInBlock.try_emplace((place.first - 1) / 256, place.first, place.first);
            held->second.second = place.first;
        }
        std::size_t held = 0;
        for (const auto& [block, bounds] : heldInBlock)
            held += static_cast<std::size_t>(bounds.second - bounds.first + 1);
        int below = 0;
        for (auto it = model.upper_bound({r, kMaxColumns}); it != model.end() && !below; ++it)
            if (it->first.second == c && !it->second.value.IsEmpty()) below = it->first.first;

        ASSERT_EQ(visited, expected) << "step " << step;
        ASSERT_EQ(cells.LastRow(), lastRow) << "step " << step;
        ASSERT_EQ(cells.LastColumn(), lastColumn) << "step " << step;
        ASSERT_EQ(cells.HeldRows(), held) << "step " << step;
        ASSERT_EQ(cells.NextRowWithValue(r, c), below) << "step " << step << " row " << r << " column " << c;
        auto there = model.find({r, c});
        ASSERT_EQ(cells.Value(r, c), there == model.end() ? CellValue() : there->second.value)
            << "step " << step << " row " << r << " column " << c;
    }

    const Area all{1, 1, kMaxRows, kMaxColumns};
    cells.ClearValues(all);
    cells.EditFormats(all, [](CellFormat& f, int, int) { f = CellFormat{}; });
    EXPECT_EQ(cells.LastRow(), 0);
    EXPECT_EQ(cells.HeldRows(), 0u);
    EXPECT_EQ(cells.HeldBytes(), 0u);
}

} // namespace
} // namespace xl::detail
