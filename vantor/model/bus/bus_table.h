#pragma once
// What every table header of the computation unit shares: the table type, the empty-cell mark,
// the tables' named columns and the declaration of a group's variables. Numeric tables are single
// precision and mark an empty cell with 99999; lengths of the profile are metres, of the plan
// millimetres.
#include "platform/runtime/table.h"
#include "vantor/model/table_columns.h"

namespace 縦断bus {

using rt::Table;

inline constexpr float kEmpty = 99999.0f; // an empty numeric cell

// What a variable belongs to, said once where the variable is declared.
struct Belongs {
    enum Owner {
        Run,      // the program's run: settings, the CAD link, working values of a computation
        Workbook, // the state of the held workbook, which New and Open set themselves
        Document, // the document: read from or written to the workbook, or computed from it
    } owner;
    // A table whose first index is the station row: its rows follow their stations.
    bool byStationRow = false;
    // Computed from other values (an area, a plan position): where its station is gone it is
    // cleared and, when it has a name, said to need computing again; a typed value gone is named.
    bool computed = false;
    // What a row holds, as the notice of lost stations names it; none for what is computed again
    // wherever it is used.
    const char* what = "";
    float emptyCell = 0; // an empty numeric cell of the table
};

inline constexpr Belongs kRun{Belongs::Run};
inline constexpr Belongs kWorkbook{Belongs::Workbook};
inline constexpr Belongs kDocument{Belongs::Document};
// Values of the document held per station row, typed (or read) and computed.
constexpr Belongs Typed(const char* what, float emptyCell = 0) {
    return {Belongs::Document, true, false, what, emptyCell};
}
constexpr Belongs Computed(const char* what = "") { return {Belongs::Document, true, true, what, 0}; }

} // namespace 縦断bus

// Each group header lists its variables once, as X(name, belongs, type), in one macro: the header
// declares them with it, at their start value (0, false, empty; a table all 0 or empty), and the
// reset, the moves of station rows and the change of document reach every one of them through it
// (vantor/model/bus/every_group.h).
#define VANTOR_BUS_DECLARE(name, belongs, ...) inline __VA_ARGS__ name{};
