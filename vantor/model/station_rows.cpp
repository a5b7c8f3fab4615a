/*
 * Moves every per-station-row variable of the bus by one RowMap and empties every document
 * variable. It walks the bus's variable list through VANTOR_EVERY_BUS_VARIABLE and then calls the
 * StationRowState callbacks registered by the layers above. MoveStationRows records, by label, the
 * stations whose non-empty values had no new row, and RowsLost turns them into the notice. The
 * registry is one process-wide list that each StationRowState joins on construction and leaves on
 * destruction.
 */
#include "vantor/model/station_rows.h"

#include "platform/runtime/number_text.h"
#include "vantor/model/bus/every_group.h"
#include "vantor/model/station_match.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <type_traits>

namespace 縦断bus {

// to_ is indexed by old row, with slot 0 unused; a negative count gives an empty map with OldRows
// 0.
RowMap::RowMap(int rows) : to_(std::max(rows, 0) + 1, 0) {
    for (int r = 1; r <= rows; ++r) to_[r] = r;
}

RowMap RowMap::Inserted(int row, int rows) {
    RowMap map(rows);
    // Inserted(3, 5) maps 1→1, 2→2, 3→4, 4→5 and 5→6, so new row 3 has no source and is emptied.
    for (int r = row; r <= rows; ++r) map.Map(r, r + 1);
    return map;
}

RowMap RowMap::Deleted(int row, int rows) {
    RowMap map(rows);
    // Deleted(3, 5) maps 3→0, 4→3 and 5→4.
    map.Map(row, 0);
    for (int r = row + 1; r <= rows; ++r) map.Map(r, r - 1);
    return map;
}

void RowMap::Map(int oldRow, int newRow) {
    if (oldRow >= 1 && oldRow <= OldRows()) to_[oldRow] = newRow;
}

int RowMap::NewRowOf(int oldRow) const { return oldRow >= 1 && oldRow <= OldRows() ? to_[oldRow] : 0; }

std::string RowsLost::Notice() const {
    std::string text;
    for (const Values& v : values) {
        std::string part;
        if (!v.computed) {
            part = LostStationsNotice(v.what, v.stations, "");
        } else {
            // Computed values get their own wording asking for a recompute; typed ones use the
            // shared notice without advice.
            part = "測点がなくなったため、次の測点の" + v.what + "を消しました：";
            for (std::size_t k = 0; k < v.stations.size(); ++k) part += (k ? "、" : "") + rt::CStr(v.stations[k]);
            part += "。必要なら計算し直してください。";
        }
        text += (text.empty() ? "" : "\n") + part;
    }
    return text;
}

namespace {

std::vector<StationRowState*>& Registered() {
    // Heap-allocated and never deleted, so the list outlives static StationRowState objects that
    // erase themselves in their destructors.
    static auto* states = new std::vector<StationRowState*>;
    return *states;
}

template <typename T>
T EmptyCell(const Belongs& belongs) {
    // Floating-point tables use the variable's declared empty cell; other element types use their
    // value-initialised zero.
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) return static_cast<T>(belongs.emptyCell);
    else return T{};
}

// The number of indexes of a table.
template <typename T>
struct Rank;
template <typename T, int... U>
struct Rank<Table<T, U...>> {
    static constexpr std::size_t value = sizeof...(U);
};

// Calls f on every cell of row r of the table.
template <typename Tab, typename F>
void ForRowCells(Tab& table, int r, F f) {
    using T = std::remove_const_t<Tab>;
    // Index 1 is the station row; every other index runs from 0 to its upper bound.
    if constexpr (Rank<T>::value == 3) {
        for (int j = 0; j <= T::UBound(2); ++j)
            for (int k = 0; k <= T::UBound(3); ++k) f(table(r, j, k));
    } else if constexpr (Rank<T>::value == 2) {
        for (int j = 0; j <= T::UBound(2); ++j) f(table(r, j));
    } else {
        f(table(r));
    }
}

// The stations whose values are gone, by what the list says they hold.
struct LostValues {
    std::map<std::string, std::set<float>> typed, computed;
};

template <typename T, int... U>
void MoveRows(Table<T, U...>& table, const Belongs& belongs, const RowMap& map, const std::vector<float>& stations,
              LostValues& lost) {
    if (!belongs.byStationRow) return;
    using Tab = Table<T, U...>;
    const T empty = EmptyCell<T>(belongs);
    // The copy lives on the heap because the largest tables would not fit on a stack. Rows are
    // read from it while the table itself is rewritten.
    const auto before = std::make_unique<Tab>(table);
    const int rows = Tab::UBound(1);
    // All rows are emptied first, so a new row that no old row maps to ends up empty.
    for (int r = 1; r <= rows; ++r) ForRowCells(table, r, [&](T& cell) { cell = empty; });
    for (int old = 1; old <= std::min(map.OldRows(), rows); ++old) {
        const int to = map.NewRowOf(old);
        if (to >= 1 && to <= rows) {
            std::vector<const T*> cells;
            ForRowCells(*before, old, [&](const T& cell) { cells.push_back(&cell); });
            std::size_t k = 0;
            ForRowCells(table, to, [&](T& cell) { cell = *cells[k++]; });
            continue;
        }
        bool holds = false;
        // A dropped row holds a value only when some cell differs from both the empty cell and
        // zero.
        ForRowCells(*before, old, [&](const T& cell) { holds = holds || (cell != empty && cell != T{}); });
        // Variables with an empty label go unreported. The key is the station of the old row
        // before the move.
        if (!holds || !*belongs.what) continue;
        (belongs.computed ? lost.computed : lost.typed)[belongs.what].insert(stations[old]);
    }
}

template <typename T>
void MoveRows(T&, const Belongs&, const RowMap&, const std::vector<float>&, LostValues&) {}

template <typename T, int... U>
void Clear(Table<T, U...>& table, const Belongs& belongs) {
    table.Fill(EmptyCell<T>(belongs));
}

template <typename T>
void Clear(T& value, const Belongs&) {
    value = T{};
}

} // namespace

RowsLost MoveStationRows(const RowMap& map) {
    std::vector<float> stations(map.OldRows() + 1, kEmpty);
    // Stations are read before the macro moves any variable, so losses are named by their old
    // stations; rows past tatedata's bound stay kEmpty.
    for (int r = 1; r <= std::min(map.OldRows(), tatedata.UBound()); ++r) stations[r] = tatedata(r, tate_col::kStation);
    LostValues lost;
#define VANTOR_MOVE_ROWS(name, belongs, ...) MoveRows(name, belongs, map, stations, lost);
    VANTOR_EVERY_BUS_VARIABLE(VANTOR_MOVE_ROWS)
#undef VANTOR_MOVE_ROWS
    for (StationRowState* state : Registered()) state->moveRows_(map);
    RowsLost result;
    // Typed groups come before computed ones, each in label order, with stations ascending because
    // they come from a set.
    for (const auto* group : {&lost.typed, &lost.computed})
        for (const auto& [what, at] : *group)
            result.values.push_back({what, group == &lost.computed, std::vector<float>(at.begin(), at.end())});
    return result;
}

void ClearDocumentVariables() {
#define VANTOR_CLEAR_DOCUMENT(name, belongs, ...)                                                                      \
    if ((belongs).owner == Belongs::Document) Clear(name, belongs);
    VANTOR_EVERY_BUS_VARIABLE(VANTOR_CLEAR_DOCUMENT)
#undef VANTOR_CLEAR_DOCUMENT
    ipsuu = -2; // no alignment point, as an IP sheet without points reads
    for (StationRowState* state : Registered()) state->clearDocument_();
}

StationRowState::StationRowState(std::function<void(const RowMap&)> moveRows, std::function<void()> clearDocument,
                                 std::function<std::function<void()>()> keep)
        : moveRows_(std::move(moveRows)), clearDocument_(std::move(clearDocument)), keep_(std::move(keep)) {
    Registered().push_back(this);
}

std::function<void()> KeepStationRowState() {
    std::vector<std::function<void()>> restore;
    // Each registration's restorer is taken now; running the returned function later calls them in
    // registration order.
    for (StationRowState* state : Registered()) restore.push_back(state->keep_());
    return [restore] {
        for (const auto& put : restore) put();
    };
}

StationRowState::~StationRowState() { std::erase(Registered(), this); }

} // namespace 縦断bus
