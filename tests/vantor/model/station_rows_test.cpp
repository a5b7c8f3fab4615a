// Every variable the list says belongs to a station row follows its station through a change
// of the rows, and every variable of the document is empty after a change of document.
#include "tests/support/bus_fill.h"
#include "tests/vantor/model/station_values.h"
#include "vantor/model/station_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>

using namespace 縦断bus;
using namespace station_values;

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
    for (int row : {2, 30, 41}) { // 行削除 at three places, the last row (41 by then) among them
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
    EXPECT_NE(
        notice.find("測点がなくなったため、次の測点の土量の面積を消しました：23、43。必要なら計算し直してください。"),
        std::string::npos)
        << notice;
    // Plan positions are computed again wherever they are used: not named.
    EXPECT_EQ(notice.find("平面"), std::string::npos) << notice;
    ExpectEveryStation({0, 1, 0, 3, 0, 5});
}

TEST(StationRowList, ValuesPushedPastAShortTableAreNamed) {
    FillEveryStation(50);
    const RowsLost lost = MoveStationRows(RowMap::Inserted(10, 50));
    // Station 50 (tagged 503) of the 50-row section and area tables has no row left.
    EXPECT_NE(lost.Notice().find("現況横断の点のあった次の測点はなくなりました：503"), std::string::npos)
        << lost.Notice();
}

namespace {

using test_support::Fill;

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
#define CHECK(name, belongs, ...)                                                                                      \
    if (std::string(#name) == "ipsuu") EXPECT_EQ(ipsuu, -2) << "no alignment point";                                   \
    else if ((belongs).owner == Belongs::Document) EXPECT_TRUE(IsEmpty(name, belongs)) << #name << " not empty";       \
    else                                                                                                               \
        EXPECT_FALSE(IsEmpty(name, kRun))                                                                              \
            << #name << " of the " << ((belongs).owner == Belongs::Run ? "run" : "workbook") << " cleared";
    VANTOR_EVERY_BUS_VARIABLE(CHECK)
#undef CHECK
    ResetState();
}
