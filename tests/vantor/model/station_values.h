#pragma once
// Every per-station variable of the list filled with values that tell their station, and
// checked after a change of the rows: the tests reach the variables through the list itself, so
// a table added to it is checked too.
#include "vantor/model/bus/every_group.h"
#include "vantor/model/縦断bus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

namespace station_values {

using namespace 縦断bus;

// The value every cell of a per-station table holds for the station first on row `id`.
template <typename T>
T Tag(int id) {
    if constexpr (std::is_same_v<T, std::string>) return "s" + std::to_string(id);
    else return static_cast<T>(id * 10 + 3);
}

template <typename T, int... U>
constexpr int RowsOf(const Table<T, U...>&) {
    return Table<T, U...>::UBound(1);
}

// Row r of a table as seen through its cells, of any rank.
template <typename T, int N>
void ForRow(Table<T, N>& t, int r, auto f) {
    f(t(r));
}
template <typename T, int N, int A>
void ForRow(Table<T, N, A>& t, int r, auto f) {
    for (int a = 0; a <= A; ++a) f(t(r, a));
}
template <typename T, int N, int A, int B>
void ForRow(Table<T, N, A, B>& t, int r, auto f) {
    for (int a = 0; a <= A; ++a)
        for (int b = 0; b <= B; ++b) f(t(r, a, b));
}

template <typename T, int... U>
void FillStations(Table<T, U...>& t, const Belongs& belongs, int stations) {
    if (!belongs.byStationRow) return;
    for (int r = 1; r <= RowsOf(t); ++r) ForRow(t, r, [&](T& cell) { cell = r <= stations ? Tag<T>(r) : T{}; });
}
template <typename T>
void FillStations(T&, const Belongs&, int) {}

template <typename T>
T EmptyOf(const Belongs& belongs) {
    if constexpr (std::is_floating_point_v<T>) return static_cast<T>(belongs.emptyCell);
    else return T{};
}

// Row r of every per-station table holds the values of the station first on row from[r] (0:
// an empty row; -1: not checked).
template <typename T, int... U>
void ExpectStations(Table<T, U...>& t, const Belongs& belongs, const std::vector<int>& from, const char* name,
                    const std::vector<std::string>& skipped) {
    if (!belongs.byStationRow || std::find(skipped.begin(), skipped.end(), name) != skipped.end()) return;
    for (int r = 1; r <= RowsOf(t); ++r) {
        const int id = r < static_cast<int>(from.size()) ? from[r] : 0;
        if (id < 0) continue;
        const T expected = id && id <= RowsOf(t) ? Tag<T>(id) : EmptyOf<T>(belongs);
        bool same = true;
        ForRow(t, r, [&](T& cell) { same = same && cell == expected; });
        EXPECT_TRUE(same) << name << " row " << r << " should hold the station first on row " << id;
    }
}
template <typename T>
void ExpectStations(T&, const Belongs&, const std::vector<int>&, const char*, const std::vector<std::string>&) {}

inline void FillEveryStation(int stations) {
    ResetState();
    sokutensuu = stations;
#define FILL(name, belongs, ...) FillStations(name, belongs, stations);
    VANTOR_EVERY_BUS_VARIABLE(FILL)
#undef FILL
}

// `skipped`: tables the caller checks itself.
inline void ExpectEveryStation(const std::vector<int>& from, const std::vector<std::string>& skipped = {}) {
#define EXPECT_ROWS(name, belongs, ...) ExpectStations(name, belongs, from, #name, skipped);
    VANTOR_EVERY_BUS_VARIABLE(EXPECT_ROWS)
#undef EXPECT_ROWS
}

} // namespace station_values
