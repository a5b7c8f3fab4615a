#pragma once
// The computation unit's profile tables: stations, gradients, vertical curves, the planned line.
#include "vantor/model/bus/bus_table.h"

namespace 縦断bus {

// clang-format off
#define VANTOR_PROFILE_TABLES(X)                                                                               \
    /* ---- Profile (rows are stations) ---- */                                                                \
    X(sokutensuu, kDocument, int)  /* station rows shared by every station-parallel table */                              \
    /* 1 station, 2 ground, 3 reference planned height, 4 Lv, 5 planned height, */                             \
    /* 6 planned - ground, 7 gradient [%], 8 distance from the previous station [m] */                         \
    X(tatedata, Typed("縦断の値", kEmpty), Table<float, 500, 8>)                                                                          \
    X(henkatensuu, kDocument, int)                               /* gradient-change points */                             \
    X(xb, kDocument, Table<float, 500>) X(yb, kDocument, Table<float, 500>)  /* station and reference height of each change point */ \
    X(koubai, kDocument, Table<float, 100>)                      /* gradient (ratio) from change point m to m+1 */        \
    X(kyokusensuu, kDocument, int)                               /* vertical curves */                                    \
    X(vcxb, kDocument, Table<float, 500>) X(vcyb, kDocument, Table<float, 500>) X(lv, kDocument, Table<float, 500>) X(vcb, kDocument, Table<float, 500>)   \
    X(vce, kDocument, Table<float, 500>)                                                                                  \
    X(koubaitemae, kDocument, Table<float, 100>) X(koubaiushiro, kDocument, Table<float, 100>)                                       \
    /* height = a x^2 + b x + c */                                                                             \
    X(keisuua, kDocument, Table<float, 50>) X(keisuub, kDocument, Table<float, 50>) X(keisuuc, kDocument, Table<float, 50>)                     \
    X(keikakusensuu, kDocument, float)  /* index of the last sample of the planned line */                                \
    X(keikakusenx, kDocument, Table<float, 2000>) X(keikakuseny, kDocument, Table<float, 2000>)                                      \
    X(wka, kRun, float) X(wkb, kRun, float) X(wkc, kRun, float) X(wkgyou, kRun, float)                                                 \
    X(yuukousokutensuu, kDocument, int)    /* rows 1..sokutensuu that have a station */                                   \
    X(kakuteihenkatensuu, kDocument, int)  /* henkatensuu of the last run that got past the overlap check */              \
    X(vcbflg, kDocument, int) X(vceflg, kDocument, int)  /* 1 when the last checked curve starts / ends too far out */               \
    /* ---- Warnings of the profile input and the grid editor ---- */                                          \
    X(keikokuflg, kDocument, int)      /* 1 once a warning has been written, 0 from the next edit check */                \
    X(henshuugyou, kRun, int)     /* grid row of the profile editor: the row the edit check looks at */              \
    X(henshuuretsu, kRun, short)  /* grid column of the editor */                                                    \
    X(keikokugyou, kRun, short) X(keikokuretsu, kRun, short)  /* the cell stored last */
// clang-format on
VANTOR_PROFILE_TABLES(VANTOR_BUS_DECLARE)

} // namespace 縦断bus
