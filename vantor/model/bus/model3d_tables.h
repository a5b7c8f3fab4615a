#pragma once
// The computation unit's 3D road model.
#include "vantor/model/bus/bus_table.h"

#include <cstdint>

namespace 縦断bus {

// ---- 3D road model (millimetres) ----
// Interval i runs from station i to station i + 1; its sub-point s lies 500 × s mm past
// station i, sub-point 0 being the station itself. Row sokutensuu (sub-point 0) holds the last
// station. An edge point without a width (an empty width cell, or a side without cross slopes)
// holds 99999 in all its cells. The tables are namespace-scope statics: far too large for a
// stack.
inline constexpr int kSubPointStep = 500; // mm of chainage between sub-points
// clang-format off
#define VANTOR_MODEL3D_TABLES(X)                                                                                      \
    X(d3hidarix, kDocument, Table<float, 500, 1000>) X(d3hidariy, kDocument, Table<float, 500, 1000>) X(d3hidariz, kDocument, Table<float, 500, 1000>) \
    X(d3migix, kDocument, Table<float, 500, 1000>) X(d3migiy, kDocument, Table<float, 500, 1000>) X(d3migiz, kDocument, Table<float, 500, 1000>)       \
    X(d3chuushin, kDocument, Table<float, 1000, 1000, 3>)  /* plane 1 X, 2 Y, 3 Z of the centre point */                         \
    /* Drawn edge heights: the cross fall exaggerated by 縮尺 / 100. */                                               \
    X(d3hidarizsakuzu, kDocument, Table<float, 500, 1000>) X(d3migizsakuzu, kDocument, Table<float, 500, 1000>)                             \
    X(d3sokutenz, kDocument, Table<float, 500>)       /* centre Z of each station */                                             \
    X(d3tensuu, kDocument, Table<std::int16_t, 500>)  /* n(i): the last kept sub-point of interval i */                          \
    X(d3sokutensuu, kDocument, int)                   /* stations of the last model built, 0 before any */                       \
    /* Working values of the sub-point being computed. */                                                             \
    X(d3kyori, kRun, float)                      /* chainage [mm] */                                                        \
    X(d3bangou, kRun, std::int16_t)              /* sub-point number */                                                     \
    X(d3sokuten, kRun, std::int16_t)             /* interval whose widths are interpolated */                               \
    X(d3kukan, kRun, std::int16_t)               /* interval whose edge points are computed */                              \
    X(d3x, kRun, float) X(d3y, kRun, float)            /* plan point of d3kyori */                                                \
    X(d3hidarifukuin, kRun, Table<float, 2000>) X(d3migifukuin, kRun, Table<float, 2000>)  /* widths [mm] per sub-point */        \
    X(d3hidarikoubai, kRun, float) X(d3migikoubai, kRun, float)                            /* cross slopes [%] at d3kyori */      \
    X(d3keikakudaka, kRun, float)                                                    /* planned height [m] at d3kyori */    \
    /* auxiliary points per sub-point: 1 before, 2 after */                                                           \
    X(d3hojox, kRun, Table<float, 1000, 2>) X(d3hojoy, kRun, Table<float, 1000, 2>)
// clang-format on
VANTOR_MODEL3D_TABLES(VANTOR_BUS_DECLARE)

} // namespace 縦断bus
