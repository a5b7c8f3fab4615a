// Every variable the list says belongs to a station row follows its station through a change
// of the rows, and every variable of the document is empty after a change of document. The
// tests reach the variables through the list itself, so a table added to it is checked too.
#include "vantor/model/bus/every_group.h"
#include "vantor/model/station_rows.h"
#include "vantor/model/縦断bus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>

using namespace 縦断bus;

namespace {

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
// an empty row).
template <typename T, int... U>
void ExpectStations(Table<T, U...>& t, const Belongs& belongs, const std::vector<int>& from, const char* name) {
    if (!belongs.byStationRow) return;
    for (int r = 1; r <= RowsOf(t); ++r) {
        const int id = r < static_cast<int>(from.size()) ? from[r] : 0;
        const T expected = id && id <= RowsOf(t) ? Tag<T>(id) : EmptyOf<T>(belongs);
        bool same = true;
        ForRow(t, r, [&](T& cell) { same = same && cell == expected; });
        EXPECT_TRUE(same) << name << " row " << r << " should hold the station first on row " << id;
    }
}
template <typename T>
void ExpectStations(T&, const Belongs&, const std::vector<int>&, const char*) {}

void FillEveryStation(int stations) {
    ResetState();
    sokutensuu = stations;
#define FILL(name, belongs, ...) FillStations(name, belongs, stations);
    VANTOR_EVERY_BUS_VARIABLE(FILL)
#undef FILL
}

void ExpectEveryStation(const std::vector<int>& from) {
#define EXPECT_ROWS(name, belongs, ...) ExpectStations(name, belongs, from, #name);
    VANTOR_EVERY_BUS_VARIABLE(EXPECT_ROWS)
#undef EXPECT_ROWS
}

} // namespace

TEST(StationRowList, EveryPerStationTableFollowsInsertionsDeletionsAndAReorder) {
    constexpr int kStations = 40; // within the 50 rows of the section tables throughout
    FillEveryStation(kStations);
    // The identity of every station as it moves: the first row it stood on.
    std::vector<int> at(kStations + 1);
    for (int r = 0; r <= kStations; ++r) at[r] = r;
    const auto apply = [&](const RowMap& map, int rows) {
        std::vector<int> moved(rows + 1, 0);
        for (int r = 1; r <= map.OldRows(); ++r)
            if (const int to = map.NewRowOf(r); to >= 1 && to <= rows) moved[to] = at[r];
        MoveStationRows(map);
        at = moved;
    };
    int rows = kStations;
    for (int row : {1, 20, 45}) { // 行挿入 at three places: an empty row each
        apply(RowMap::Inserted(row, rows), rows + 1);
        ++rows;
    }
    for (int row : {2, 30, rows}) { // 行削除 at three places, the last row among them
        apply(RowMap::Deleted(row, rows), rows - 1);
        --rows;
    }
    // A rebuild: rows reversed, one dropped, two new.
    RowMap rebuild(rows);
    for (int r = 1; r <= rows; ++r) rebuild.Map(r, rows + 2 - r);
    rebuild.Map(7, 0);
    apply(rebuild, rows + 1);
    ExpectEveryStation(at);
}

TEST(StationRowList, ValuesOfAStationGoneAreNamedOrSaidToNeedComputingAgain) {
    FillEveryStation(5);
    RowMap map(5);
    map.Map(2, 0);
    map.Map(4, 0);
    const RowsLost lost = MoveStationRows(map);
    const std::string notice = lost.Notice();
    // Typed values named with their stations: tatedata column 1 held 23 and 43.
    EXPECT_NE(notice.find("現況横断の点のあった次の測点はなくなりました：23、43"), std::string::npos) << notice;
    EXPECT_NE(notice.find("ブロック名・標準幅のあった次の測点はなくなりました：23、43"), std::string::npos) << notice;
    EXPECT_NE(notice.find("測点がなくなったため、次の測点の土量の面積を消しました：23、43。必要なら計算し直してください。"),
              std::string::npos)
        << notice;
    // Plan positions are computed again wherever they are used: not named.
    EXPECT_EQ(notice.find("平面"), std::string::npos) << notice;
    ExpectEveryStation({0, 1, 0, 3, 0, 5});
}

TEST(StationRowList, InsertingPushesNothingPastAShortTableWithoutNamingIt) {
    FillEveryStation(50);
    const RowsLost lost = MoveStationRows(RowMap::Inserted(10, 50));
    // Station 50 (tagged 503) of the 50-row section and area tables has no row left.
    EXPECT_NE(lost.Notice().find("現況横断の点のあった次の測点はなくなりました：503"), std::string::npos)
        << lost.Notice();
}

namespace {

template <typename T>
T Filled() {
    if constexpr (std::is_same_v<T, std::string>) return "x";
    else if constexpr (std::is_same_v<T, bool>) return true;
    else return static_cast<T>(7);
}

template <typename T>
void Fill(T& v) {
    v = Filled<T>();
}
template <typename T, int... U>
void Fill(Table<T, U...>& t) {
    t.Fill(Filled<T>());
}

template <typename T>
bool IsEmpty(const T& v, const Belongs&) {
    return v == T{};
}
template <typename T, int... U>
bool IsEmpty(const Table<T, U...>& t, const Belongs& belongs) {
    auto empty = std::make_unique<Table<T, U...>>();
    empty->Fill(EmptyOf<T>(belongs));
    return t == *empty;
}

} // namespace

TEST(StationRowList, ChangeOfDocumentEmptiesEveryDocumentVariableAndKeepsTheRunAndTheWorkbookState) {
    ResetState();
#define FILL_ALL(name, ...) Fill(name);
    VANTOR_EVERY_BUS_VARIABLE(FILL_ALL)
#undef FILL_ALL
    ClearDocumentVariables();
#define CHECK(name, belongs, ...)                                                                               \
    if (std::string(#name) == "ipsuu") EXPECT_EQ(ipsuu, -2) << "no alignment point";                            \
    else if ((belongs).owner == Belongs::Document) EXPECT_TRUE(IsEmpty(name, belongs)) << #name << " not empty"; \
    else EXPECT_FALSE(IsEmpty(name, kRun)) << #name << " of the " << ((belongs).owner == Belongs::Run ? "run" : "workbook") << " cleared";
    VANTOR_EVERY_BUS_VARIABLE(CHECK)
#undef CHECK
    ResetState();
}
