#pragma once
// What belongs to a station row and to the document, reached through the one list of the bus
// (every variable's Belongs) and what the layers above keep of their own and register here.
// Every change of the station rows moves all of it by one row map; every change of document
// empties all of it.
#include <functional>
#include <string>
#include <vector>

namespace 縦断bus {

// A change of the station rows: the new row of every old row, or none when its station is gone.
// Rows no old row maps to are new, empty rows.
class RowMap {
public:
    // Rows 1..rows each to itself.
    explicit RowMap(int rows);
    // 行挿入 before `row` of `rows` rows: rows row.. move one down.
    static RowMap Inserted(int row, int rows);
    // 行削除 of `row` of `rows` rows: the row is gone, those below move one up.
    static RowMap Deleted(int row, int rows);

    void Map(int oldRow, int newRow); // 0: the station is gone
    int NewRowOf(int oldRow) const;   // 0 when gone or beyond the map
    int OldRows() const { return static_cast<int>(to_.size()) - 1; }

private:
    std::vector<int> to_;
};

// What the move of the rows could not keep, by what the list says a row holds.
struct RowsLost {
    struct Values {
        std::string what;
        bool computed;               // cleared, to be computed again
        std::vector<float> stations; // ascending
    };
    std::vector<Values> values;
    bool Empty() const { return values.empty(); }
    // The lost-stations notice: typed values named with their stations, computed ones said to
    // need computing again; empty when nothing is lost.
    std::string Notice() const;
};

// Moves every per-station variable of the list by `map`; a row no old row maps to is emptied.
// Old rows are named by their station before the move (tatedata column 1).
RowsLost MoveStationRows(const RowMap& map);

// Empties every variable that belongs to the document (the tables at their empty cell, the rest
// at 0 or empty); the held workbook and its state are New's and Open's own.
void ClearDocumentVariables();

// State a layer above keeps per station row or per document outside the bus, held while the
// registration lives (a static object of that layer). `keep` returns what puts the state as it
// is now back.
class StationRowState {
public:
    StationRowState(std::function<void(const RowMap&)> moveRows, std::function<void()> clearDocument,
                    std::function<std::function<void()>()> keep);
    ~StationRowState();
    StationRowState(const StationRowState&) = delete;
    StationRowState& operator=(const StationRowState&) = delete;

private:
    std::function<void(const RowMap&)> moveRows_;
    std::function<void()> clearDocument_;
    std::function<std::function<void()>()> keep_;
    friend RowsLost MoveStationRows(const RowMap& map);
    friend void ClearDocumentVariables();
    friend std::function<void()> KeepStationRowState();
};

// What puts the state every registration keeps as it is now back, for a copy of the document.
std::function<void()> KeepStationRowState();

} // namespace 縦断bus
