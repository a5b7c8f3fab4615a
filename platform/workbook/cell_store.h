#pragma once
// The cells of one sheet, kept sparsely: each row a vector of the cells it holds in column
// order. A cell is 16 bytes: its value (a text as its place in the sheet's text buffer), the
// number of its format in the sheet's format table and its column. Rows are reached by number
// through blocks of consecutive rows, found in a short index of the blocks that hold a cell, each
// block holding its rows only from the first one that holds a cell to the last, with room for
// more below as rows are added in order. Memory thus follows the cells that exist wherever they
// lie, a sheet of a few cells costs about what they do, a full sheet a few allocations per row
// rather than one per cell, and a cell is found without a search of rows.
//
// Kept tidy after every change: no cell is kept that is empty and unformatted, a row without
// cells holds no memory, a block begins and ends in a row holding a cell and a block without
// cells is not kept, so the used extent is known without a walk over the cells. Rows are
// 1 .. kMaxRows and columns 1 .. kMaxColumns.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/workbook/cell_format.h"
#include "platform/workbook/cell_value.h"
#include "platform/workbook/workbook.h"

namespace xl::detail {

// Where a cell's text lies in the sheet's text buffer. A cell text has at most 32767
// characters of up to 4 bytes in UTF-8, or 65535 UTF-16 units when read from a file.
struct TextPlace {
    std::uint64_t offset : 46;
    std::uint64_t length : 18;
};

struct StoredCell {
    union {
        double number = 0; // a double, or a single as the exact double of the float
        long long integer;
        TextPlace text;
    };
    std::uint32_t format = 0; // index into the sheet's formats; 0 is the default format
    ValueKind kind = ValueKind::Empty;
    std::uint16_t column = 0; // 1-based

    bool IsDefault() const { return kind == ValueKind::Empty && format == 0; }
};
static_assert(sizeof(StoredCell) == 16);

class CellStore {
public:
    CellStore();

    // The cell at (row, column), or null when it is empty and unformatted.
    const StoredCell* Find(int row, int column) const;
    CellValue Value(int row, int column) const;
    const CellFormat& Format(int row, int column) const;
    CellValue ValueOf(const StoredCell& cell) const;
    std::string_view TextOf(const StoredCell& cell) const {
        return {texts_.data() + cell.text.offset, cell.text.length};
    }
    const CellFormat& FormatOf(std::uint32_t format) const { return formats_[format]; }
    std::size_t FormatCount() const { return formats_.size(); }

    // The last row and column holding a cell; 0 when there is none.
    int LastRow() const { return blocks_.empty() ? 0 : blocks_.back().LastRow(); }
    int LastColumn() const;
    // The rows held in blocks, with or without cells: what reaching rows by number costs.
    std::size_t HeldRows() const;
    // The bytes the block index, the blocks' rows and the rows' cells take from the heap, room
    // not yet used included; the texts and the formats aside.
    std::size_t HeldBytes() const;

    // Calls f(row, column, cell) on every cell that is not empty and unformatted, row by row.
    template <class F>
    void ForEach(F&& f) const {
        ForEachInRows(1, LastRow(), f);
    }
    // The same for the rows top .. bottom.
    template <class F>
    void ForEachInRows(int top, int bottom, F&& f) const {
        ForEachRow(*this, top, bottom, [&](int row, const Row& cells) {
            for (const StoredCell& cell : cells) f(row, static_cast<int>(cell.column), cell);
            return false;
        });
    }
    // The columns of the first and the last cell of the row; {0, 0} when it holds none.
    std::pair<int, int> RowExtent(int row) const;
    // The first row below `row` whose cell in `column` holds a value; 0 when there is none.
    int NextRowWithValue(int row, int column) const;

    // Sets the value of every cell of the area; the empty value empties them.
    void SetValue(const Area& area, const CellValue& value);
    // Empties the cells of the area, keeping their formats.
    void ClearValues(const Area& area);
    // Calls edit(format, row, column) on a copy of each cell's format and stores the result.
    void EditFormats(const Area& area, const std::function<void(CellFormat&, int, int)>& edit);

    // The number of `format` in the format table, entered when new.
    std::uint32_t FormatIndex(const CellFormat& format);
    // Stores one cell as a file gives it; `format` comes from FormatIndex.
    void PutText(int row, int column, std::uint32_t format, std::string_view text);
    void PutNumber(int row, int column, std::uint32_t format, ValueKind kind, double value);
    void PutBlank(int row, int column, std::uint32_t format);

private:
    // The cells of one row that are not empty and unformatted, by column.
    using Row = std::vector<StoredCell>;
    // Rows 1 + k * kBlockRows .. (k + 1) * kBlockRows are block k, held from its first row
    // holding a cell to its last; the index holds only blocks holding a cell.
    static constexpr int kBlockRows = 256;
    struct Block {
        std::uint16_t number = 0; // k
        std::uint16_t first = 0;  // the place in the block of rows[0]
        std::vector<Row> rows;    // its capacity is the room given to rows below the last

        // The number of the row before the block's first: rows[i] is row RowBefore() + 1 + i.
        int RowBefore() const { return number * kBlockRows + first; }
        int LastRow() const { return RowBefore() + static_cast<int>(rows.size()); }
    };

    static std::size_t BlockOf(int row) { return static_cast<std::size_t>(row - 1) / kBlockRows; }
    static std::size_t PlaceInBlock(int row) { return static_cast<std::size_t>(row - 1) % kBlockRows; }

    // The first block numbered `number` or after. `Blocks` is the index, const or not.
    template <class Blocks>
    static auto BlockFrom(Blocks& blocks, std::size_t number) {
        // Blocks are numbered upwards from 0: block k lies at k unless blocks before it are missing.
        if (number < blocks.size() && blocks[number].number == number) return blocks.begin() + number;
        auto end = blocks.begin() + std::min(number, blocks.size());
        return std::lower_bound(blocks.begin(), end, number,
                                [](const Block& block, std::size_t n) { return block.number < n; });
    }

    // The block numbered `number`, or null.
    template <class Blocks>
    static auto BlockNumbered(Blocks& blocks, std::size_t number) -> decltype(blocks.data()) {
        if (number < blocks.size() && blocks[number].number == number) return blocks.data() + number;
        auto block = BlockFrom(blocks, number);
        return block != blocks.end() && block->number == number ? &*block : nullptr;
    }

    // Calls f(row, cells) on each row of top .. bottom that a block holds, its cells possibly
    // none, top to bottom, until f returns true; f leaves the blocks as they are. `Self` is
    // CellStore or const CellStore.
    template <class Self, class F>
    static void ForEachRow(Self& self, int top, int bottom, F&& f) {
        top = std::max(top, 1);
        bottom = std::min(bottom, self.LastRow());
        if (top > bottom) return;
        for (auto block = BlockFrom(self.blocks_, BlockOf(top)); block != self.blocks_.end(); ++block) {
            const int before = block->RowBefore();
            if (before >= bottom) return;
            const int last = std::min(bottom, block->LastRow());
            for (int row = std::max(top, before + 1); row <= last; ++row)
                if (f(row, block->rows[static_cast<std::size_t>(row - before - 1)])) return;
        }
    }

    // The cell of `column` among the row's cells, or null.
    static const StoredCell* FindIn(const Row& cells, int column);
    // The cells of the row; null when no block holds it. `Self` is CellStore or const CellStore.
    template <class Self>
    static auto RowIn(Self& self, int row) -> decltype(self.blocks_.front().rows.data()) {
        auto* block = BlockNumbered(self.blocks_, BlockOf(row)); // none for rows below 1
        if (!block) return nullptr;
        std::size_t place = PlaceInBlock(row) - block->first; // beyond the rows for rows above the first
        return place < block->rows.size() ? block->rows.data() + place : nullptr;
    }
    const Row* RowIfAny(int row) const { return RowIn(*this, row); }
    // The row, its block made or given room to hold it when it does not.
    Row& RowAt(int row) {
        if (Block* block = BlockNumbered(blocks_, BlockOf(row))) {
            std::vector<Row>& rows = block->rows;
            std::size_t place = PlaceInBlock(row) - block->first;
            if (place < rows.size()) return rows[place];
            // The row below the last, as rows read in order come, takes the room given before.
            if (place == rows.size() && place < rows.capacity()) return rows.emplace_back();
        }
        return MakeRow(row);
    }
    Row& MakeRow(int row);
    // The cell at (row, column), created empty when there is none.
    StoredCell& Slot(int row, int column);
    // Calls edit(cell, column) on each cell of columns left .. right of the row (an empty,
    // unformatted one where there is none) and keeps the cells that are then not default.
    template <class F>
    void EditRow(int row, int left, int right, F&& edit);
    // Frees the row's memory when it holds no cell.
    static void DropIfEmpty(Row& cells);
    // Counts a cell added to the column.
    void CountCell(int column) {
        auto index = static_cast<std::size_t>(column);
        if (index >= columnCells_.size()) columnCells_.resize(index + 1);
        ++columnCells_[index];
    }
    // Lets the blocks of the rows top .. bottom, some of whose rows may have lost their cells,
    // begin and end in a row holding a cell, and drops those left without one.
    void DropEmptyEnds(int top, int bottom);
    void SetText(StoredCell& cell, std::string_view text);
    void SetNumber(StoredCell& cell, ValueKind kind, double value);
    // Empties the cell's value; its text becomes garbage in the text buffer.
    void Release(StoredCell& cell);
    // Copies the texts in use to a new buffer once the garbage outweighs them.
    void CollectGarbage();

    // The blocks holding a cell, by number.
    std::vector<Block> blocks_;
    std::size_t lastPutCells_ = 0; // the cells of the row a cell was last added to at its end
    // The number of cells each column holds, by column number, up to the last column a cell
    // was added to.
    std::vector<std::uint32_t> columnCells_;
    // EditRow's cells of the area, kept for its next call.
    Row edited_;
    std::string texts_;       // the cells' texts one after another
    std::size_t garbage_ = 0; // bytes of texts_ no cell refers to
    std::vector<CellFormat> formats_;
    std::unordered_map<CellFormat, std::uint32_t, CellFormatHash> formatIndex_;
};

} // namespace xl::detail
