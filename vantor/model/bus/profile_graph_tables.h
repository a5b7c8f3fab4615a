#pragma once
// The computation unit's profile graph: the stations shown, its view and its grid.
#include "vantor/model/bus/bus_table.h"

namespace 縦断bus {

// clang-format off
#define VANTOR_PROFILE_GRAPH_TABLES(X)                                                                        \
    /* ---- Profile graph: station, ground and planned height of the stations shown, 1 .. gurafusuu ---- */   \
    X(gurafusokuten, kDocument, Table<float, 500>) X(gurafujiban, kDocument, Table<float, 500>) X(gurafukeikaku, kDocument, Table<float, 500>) \
    X(gurafusuu, kDocument, int)                                                                                         \
    X(gurafukeikakusen, kDocument, bool)  /* the planned line was sampled for the graph */                               \
    X(gurafuxmin, kDocument, float) X(gurafuxmax, kDocument, float) X(gurafuymin, kDocument, float) X(gurafuymax, kDocument, float)  /* the view */       \
    X(zentaixmin, kDocument, float) X(zentaixmax, kDocument, float) X(zentaiymin, kDocument, float) X(zentaiymax, kDocument, float)  /* whole data */     \
    X(xmemori, kDocument, float) X(ymemori, kDocument, float)                                                  /* grid intervals */ \
    X(memorixmin, kDocument, float) X(memorixmax, kDocument, float) X(memoriymin, kDocument, float) X(memoriymax, kDocument, float)  /* grid and frame */
// clang-format on
VANTOR_PROFILE_GRAPH_TABLES(VANTOR_BUS_DECLARE)

} // namespace 縦断bus
