/*
 * Stores one sheet's cells sparsely. Reads go through Find, which finds the row's block and then
 * the column within the row. Cells loaded from a file are appended through Slot. Area edits
 * rebuild the affected part of each row through EditRow. After an edit, DropEmptyEnds trims blocks
 * to the rows holding cells and CollectGarbage compacts the text buffer. Three pieces of state are
 * shared by every write: texts_ with its garbage count, the per-column cell counts behind
 * LastColumn, and the format table, whose entry 0 is always the default format.
 */
#include "platform/workbook/cell_store.h"

#include <algorithm>

namespace xl::detail {

namespace {
// Garbage in the text buffer is kept until it is this large and half the buffer.
constexpr std::size_t kGarbageToCollect = 64 * 1024;
// A row growing past its room gets four times the room up to this many cells, then twice.
constexpr std::size_t kQuickGrowthCells = 16;

template <class Cells>
auto FirstFrom(Cells& cells, int column) {
    return std::lower_bound(cells.begin(), cells.end(), column,
                            [](const StoredCell& cell, int c) { return cell.column < c; });
}
} // namespace

// Entering the default format first gives it index 0, which a cell with format 0 and a missing
// cell both use.
CellStore::CellStore() { FormatIndex(CellFormat{}); }

const StoredCell* CellStore::Find(int row, int column) const {
    const Row* cells = RowIfAny(row);
    return cells ? FindIn(*cells, column) : nullptr;
}

const StoredCell* CellStore::FindIn(const Row& cells, int column) {
    if (cells.empty()) return nullptr;
    // Columns rise by at least one from cell to cell, so the cell of `column` lies no further
    // than column - first places from the front, and exactly there in a row without gaps.
    int offset = column - cells.front().column;
    if (offset < 0) return nullptr;
    auto bound = std::min(cells.size(), static_cast<std::size_t>(offset) + 1);
    const StoredCell& farthest = cells[bound - 1];
    if (farthest.column == column) return &farthest;
    auto end = cells.begin() + static_cast<std::ptrdiff_t>(bound - 1);
    auto cell =
        std::lower_bound(cells.begin(), end, column, [](const StoredCell& c, int wanted) { return c.column < wanted; });
    return cell != end && cell->column == column ? &*cell : nullptr;
}

CellValue CellStore::Value(int row, int column) const {
    const StoredCell* cell = Find(row, column);
    return cell ? ValueOf(*cell) : CellValue{};
}

const CellFormat& CellStore::Format(int row, int column) const {
    const StoredCell* cell = Find(row, column);
    return formats_[cell ? cell->format : 0];
}

CellValue CellStore::ValueOf(const StoredCell& cell) const {
    switch (cell.kind) {
    case ValueKind::Text: return CellValue(TextOf(cell));
    // A single is held as the exact double of its float, so narrowing it back gives the same
    // float.
    case ValueKind::Single: return CellValue(static_cast<float>(cell.number));
    case ValueKind::Double: return CellValue(cell.number);
    case ValueKind::Integer: return CellValue(cell.integer);
    case ValueKind::Empty: break;
    }
    return {};
}

std::pair<int, int> CellStore::RowExtent(int row) const {
    const Row* cells = RowIfAny(row);
    if (!cells || cells->empty()) return {0, 0};
    return {cells->front().column, cells->back().column};
}

int CellStore::NextRowWithValue(int row, int column) const {
    int found = 0;
    // The walk stops as soon as `found` is set; 0 can mean "none" because rows begin at 1.
    ForEachRow(*this, row + 1, LastRow(), [&](int r, const Row& cells) {
        const StoredCell* cell = FindIn(cells, column);
        if (cell && cell->kind != ValueKind::Empty) found = r;
        return found != 0;
    });
    return found;
}

int CellStore::LastColumn() const {
    // Index 0 of columnCells_ is never counted, since columns begin at 1; trailing columns whose
    // count has fallen to zero are skipped.
    int column = static_cast<int>(columnCells_.size()) - 1;
    while (column > 0 && columnCells_[static_cast<std::size_t>(column)] == 0) --column;
    return std::max(column, 0);
}

std::size_t CellStore::HeldRows() const {
    std::size_t rows = 0;
    for (const Block& block : blocks_) rows += block.rows.size();
    return rows;
}

std::size_t CellStore::HeldBytes() const {
    // Capacity is counted rather than size, so room reserved for rows and cells still to come is
    // included.
    std::size_t bytes = blocks_.capacity() * sizeof(Block);
    for (const Block& block : blocks_) {
        bytes += block.rows.capacity() * sizeof(Row);
        for (const Row& cells : block.rows) bytes += cells.capacity() * sizeof(StoredCell);
    }
    return bytes;
}

void CellStore::SetValue(const Area& area, const CellValue& value) {
    ValueKind kind = value.Kind();
    if (kind == ValueKind::Empty) {
        ClearValues(area);
        return;
    }
    // The text is taken out once; SetText then appends its own copy to texts_ for each cell of the
    // area.
    std::string text = kind == ValueKind::Text ? value.Text() : std::string();
    double number = value.IsNumber() ? value.Double() : 0.0;
    for (int r = area.top; r <= area.bottom; ++r)
        EditRow(r, area.left, area.right, [&](StoredCell& cell, int) {
            if (kind == ValueKind::Text) SetText(cell, text);
            else SetNumber(cell, kind, number);
        });
    // Each overwritten text became garbage, so a collection may be due.
    CollectGarbage();
}

void CellStore::ClearValues(const Area& area) {
    ForEachRow(*this, area.top, area.bottom, [&](int, Row& cells) {
        auto kept = FirstFrom(cells, area.left);
        auto end = FirstFrom(cells, area.right + 1);
        // Cells in the column range are compacted in place: each loses its value, a cell left
        // unformatted is dropped and uncounted, and one with a format moves down to `kept`.
        for (auto cell = kept; cell != end; ++cell) {
            Release(*cell);
            if (cell->format == 0) --columnCells_[cell->column];
            else *kept++ = *cell;
        }
        cells.erase(kept, end);
        DropIfEmpty(cells);
        return false;
    });
    DropEmptyEnds(area.top, area.bottom);
    CollectGarbage();
}

void CellStore::EditFormats(const Area& area, const std::function<void(CellFormat&, int, int)>& edit) {
    for (int r = area.top; r <= area.bottom; ++r)
        EditRow(r, area.left, area.right, [&](StoredCell& cell, int column) {
            // The format is copied, since FormatIndex may grow formats_ and so move its elements.
            CellFormat format = formats_[cell.format];
            edit(format, r, column);
            // A cell whose edited format is the default and which holds no value becomes default,
            // and EditRow drops it.
            cell.format = FormatIndex(format);
        });
    DropEmptyEnds(area.top, area.bottom);
}

std::uint32_t CellStore::FormatIndex(const CellFormat& format) {
    // An equal format already entered keeps its index, so each distinct format is held once.
    auto [it, added] = formatIndex_.try_emplace(format, static_cast<std::uint32_t>(formats_.size()));
    if (added) formats_.push_back(format);
    return it->second;
}

void CellStore::PutText(int row, int column, std::uint32_t format, std::string_view text) {
    StoredCell& cell = Slot(row, column);
    SetText(cell, text);
    cell.format = format;
}

void CellStore::PutNumber(int row, int column, std::uint32_t format, ValueKind kind, double value) {
    StoredCell& cell = Slot(row, column);
    SetNumber(cell, kind, value);
    cell.format = format;
}

void CellStore::PutBlank(int row, int column, std::uint32_t format) {
    // An empty cell with the default format is not kept, so putting one clears whatever the cell
    // held.
    if (format == 0) {
        ClearValues(Area{row, column, row, column});
        return;
    }
    StoredCell& cell = Slot(row, column);
    Release(cell);
    cell.format = format;
}

CellStore::Row& CellStore::MakeRow(int row) {
    const std::size_t number = BlockOf(row), place = PlaceInBlock(row);
    auto block = BlockFrom(blocks_, number);
    if (block == blocks_.end() || block->number != number) {
        // A block begun below a full one, as the rows of a filled sheet come, gets room for all
        // its rows at once; any other the room of its row.
        std::size_t room = 1;
        // Example: block 0 already holds all 256 rows, and row 257 (block 1, place 0) gets room
        // for 256 rows in one allocation.
        if (place == 0 && block != blocks_.begin()) {
            const Block& above = *std::prev(block);
            if (above.number + 1u == number && above.rows.size() == std::size_t{kBlockRows}) room = kBlockRows;
        }
        Block made;
        made.number = static_cast<std::uint16_t>(number);
        made.first = static_cast<std::uint16_t>(place);
        made.rows.reserve(room);
        made.rows.emplace_back();
        return blocks_.insert(block, std::move(made))->rows.front();
    }
    std::vector<Row>& rows = block->rows;
    if (place < block->first) {
        // A row above the block's first shifts the held rows down, filling the gap with empty
        // rows.
        rows.insert(rows.begin(), block->first - place, Row());
        block->first = static_cast<std::uint16_t>(place);
        return rows.front();
    }
    // Below the block's room: a block growing past its room gets twice the room, up to the
    // block's end.
    const std::size_t index = place - block->first;
    if (index >= rows.capacity())
        rows.reserve(std::max(index + 1, std::min<std::size_t>(kBlockRows - block->first, rows.capacity() * 2)));
    rows.resize(index + 1);
    return rows.back();
}

StoredCell& CellStore::Slot(int row, int column) {
    Row& cells = RowAt(row);
    StoredCell added;
    added.column = static_cast<std::uint16_t>(column);
    // Files give a row's cells left to right: one more cell at its end is the common case.
    if (cells.empty() || cells.back().column < column) {
        if (cells.size() == cells.capacity()) {
            // A new row gets the room the row filled before it took, as a file's rows tend to
            // hold alike cells: one allocation for most rows, and one cell for a lone one.
            if (cells.empty()) cells.reserve(std::max<std::size_t>(lastPutCells_, 1));
            else cells.reserve(cells.size() * (cells.size() < kQuickGrowthCells ? 4 : 2));
        }
        CountCell(column);
        // Recorded after every append, so the next new row starts with the room this row has
        // reached.
        lastPutCells_ = cells.size() + 1;
        return cells.emplace_back(added);
    }
    // The back cell's column is at least `column`, so `at` cannot be the end.
    auto at = FirstFrom(cells, column);
    if (at->column == column) return *at;
    CountCell(column);
    return *cells.insert(at, added);
}

template <class F>
void CellStore::EditRow(int row, int left, int right, F&& edit) {
    // A row not held is given room only when the edit leaves a cell in it.
    Row* held = RowIn(*this, row);
    const Row none;
    const Row& cells = held ? *held : none;
    auto first = FirstFrom(cells, left);
    auto end = FirstFrom(cells, right + 1);
    // edited_ is a member so that its room is reused from call to call.
    edited_.clear();
    auto old = first;
    for (int column = left; column <= right; ++column) {
        StoredCell cell;
        cell.column = static_cast<std::uint16_t>(column);
        // An existing cell is lifted out and its column uncounted; it is counted again only if it
        // survives the edit, so the counts match the result.
        if (old != end && old->column == column) {
            cell = *old++;
            --columnCells_[column];
        }
        edit(cell, column);
        if (cell.IsDefault()) continue;
        edited_.push_back(cell);
        CountCell(column);
    }
    if (!held && edited_.empty()) return;
    // The cells of the area take the place of those it held.
    auto at = first - cells.begin(), count = end - first;
    Row& target = held ? *held : RowAt(row);
    target.erase(target.begin() + at, target.begin() + at + count);
    target.insert(target.begin() + at, edited_.begin(), edited_.end());
    DropIfEmpty(target);
}

void CellStore::DropIfEmpty(Row& cells) {
    if (cells.empty()) Row().swap(cells);
}

void CellStore::DropEmptyEnds(int top, int bottom) {
    // Rows are clamped so that an area reaching outside 1 .. kMaxRows still maps to existing block
    // numbers.
    auto first = BlockFrom(blocks_, BlockOf(std::clamp(top, 1, kMaxRows)));
    auto end = BlockFrom(blocks_, BlockOf(std::clamp(bottom, 1, kMaxRows)) + 1);
    for (auto block = first; block != end; ++block) {
        std::vector<Row>& rows = block->rows;
        while (!rows.empty() && rows.back().empty()) rows.pop_back();
        auto held = std::find_if(rows.begin(), rows.end(), [](const Row& cells) { return !cells.empty(); });
        // Dropping the leading empty rows moves `first` forward by their count, so each row keeps
        // its number.
        block->first = static_cast<std::uint16_t>(block->first + (held - rows.begin()));
        rows.erase(rows.begin(), held);
        // A block much emptied gives back its room.
        if (rows.capacity() > 2 * rows.size()) rows.shrink_to_fit();
    }
    // Only the blocks in the edited range are examined, since blocks outside it were not changed.
    blocks_.erase(std::remove_if(first, end, [](const Block& block) { return block.rows.empty(); }), end);
    if (blocks_.capacity() > 2 * blocks_.size()) blocks_.shrink_to_fit();
}

void CellStore::SetText(StoredCell& cell, std::string_view text) {
    Release(cell);
    // The new text always goes at the end of the buffer; the bytes of the old text stay there
    // until a collection.
    cell.text = TextPlace{texts_.size(), text.size()};
    texts_.append(text);
    cell.kind = ValueKind::Text;
}

void CellStore::SetNumber(StoredCell& cell, ValueKind kind, double value) {
    Release(cell);
    cell.kind = kind;
    // The conversion truncates toward zero, so 2.9 is held as 2.
    if (kind == ValueKind::Integer) cell.integer = static_cast<long long>(value);
    else cell.number = value;
}

void CellStore::Release(StoredCell& cell) {
    if (cell.kind == ValueKind::Text) garbage_ += cell.text.length;
    cell.kind = ValueKind::Empty;
    // Zeroing the double clears the whole union; the format is left as it was.
    cell.number = 0;
}

void CellStore::CollectGarbage() {
    // Collection waits until garbage reaches 64 KiB and half the buffer: with a 200 KiB buffer, 90
    // KiB of garbage waits and 100 KiB triggers a collection.
    if (garbage_ < std::max(kGarbageToCollect, texts_.size() / 2)) return;
    std::string kept;
    kept.reserve(texts_.size() - garbage_);
    // Texts are copied in row and column order, and each cell's offset is rewritten to its place
    // in the new buffer.
    ForEachRow(*this, 1, LastRow(), [&](int, Row& cells) {
        for (StoredCell& cell : cells)
            if (cell.kind == ValueKind::Text) {
                std::string_view text = TextOf(cell);
                cell.text.offset = kept.size();
                kept.append(text);
            }
        return false;
    });
    texts_.swap(kept);
    garbage_ = 0;
}

} // namespace xl::detail
