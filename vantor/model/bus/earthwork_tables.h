#pragma once
// The computation unit's earthwork working state: areas, slope line, influence lines.
#include "vantor/model/bus/bus_table.h"

#include <string>

namespace 縦断bus {

// clang-format off
#define VANTOR_EARTHWORK_TABLES(X)                                                                                 \
    /* ---- Earthwork areas of one section: working state of the area, slope-line and */                           \
    /* influence-line procedures. Sides: x is the offset outward from the centre line [m], y the */                \
    /* height relative to the existing ground at the centre line [m]. ---- */                                      \
    X(mensekiflg, kRun, int)     /* 1 integrate the areas, 0 lines only */                                               \
    X(dotsubobangou, kRun, int)  /* station of the last computation */                                                   \
    X(mensekisayuu, kRun, int)   /* side being integrated: 1 left, 2 right */                                            \
    X(kirimen, kRun, float) X(morimen, kRun, float) X(jouhoukirimen, kRun, float)  /* sums of the side just integrated */            \
    /* Working polylines of the current side. */                                                                   \
    X(genkyoux, kRun, Table<float, 50>) X(genkyouy, kRun, Table<float, 50>)    /* ground, points 0..genkyousaishuu */          \
    X(genkyousaishuu, kRun, int)                                                                                         \
    X(kirimorix, kRun, Table<float, 50>) X(kirimoriy, kRun, Table<float, 50>)  /* planned line, slope end at kirimoritensuu */ \
    X(kirimoritensuu, kRun, int)                                                                                         \
    X(kussakux, kRun, Table<float, 50>) X(kussakuy, kRun, Table<float, 50>)    /* excavation line */                           \
    /* Per side, kept from the geometry pass for the area pass and the plot of the same call. */                   \
    /* planned line incl. slope end */                                                                             \
    X(kirimorisenhidari, kRun, Table<float, 50, 20, 2>) X(kirimorisenmigi, kRun, Table<float, 50, 20, 2>)                      \
    X(kussakuhidarix, kRun, Table<float, 50>) X(kussakuhidariy, kRun, Table<float, 50>)                                        \
    X(kussakumigix, kRun, Table<float, 50>) X(kussakumigiy, kRun, Table<float, 50>)                                            \
    X(genkyousenhidarix, kRun, Table<float, 50>) X(genkyousenhidariy, kRun, Table<float, 50>)                                  \
    X(genkyousenmigix, kRun, Table<float, 50>) X(genkyousenmigiy, kRun, Table<float, 50>)                                      \
    X(genkyousenhidarisaishuu, kRun, int) X(genkyousenmigisaishuu, kRun, int)                                                  \
    /* ---- Slope line ---- */                                                                                     \
    X(norikitenx, kRun, float) X(norikiteny, kRun, float)  /* formation edge */                                                \
    X(kirinori, kRun, float) X(morinori, kRun, float)      /* cut and fill slope ratios (horizontal per vertical) */           \
    X(norishurui, kRun, std::string)                 /* "K" cut, "M" fill */                                             \
    X(norikoubai, kRun, float) X(noriseppen, kRun, float)  /* slope line y = norikoubai x + noriseppen */                      \
    X(norijirix, kRun, float)                        /* offset of the slope end */                                       \
    X(norikousaflg, kRun, int)                       /* 0 the slope meets the vertical face, 1 it does not */            \
    /* ---- Excavation influence lines ---- */                                                                     \
    X(eikyoukitenx, kRun, float) X(eikyoukiteny, kRun, float)  /* foot of the current influence line */                        \
    X(eikyoukoubai, kRun, float) X(eikyouseppen, kRun, float)                                                                  \
    X(eikyouflg, kRun, int)  /* 0 foot beyond the ground, 1 ground below the foot, 2 at or above */                      \
    /* Where the last rising-step influence line of the side being built met the excavation line */                \
    /* (0 when none), and that meeting offset kept per station and side (1 left, 2 right). */                      \
    X(eikyoukousax, kRun, float) X(eikyoukousay, kRun, float)                                                                  \
    X(sokuteneikyoukousax, Computed(), Table<float, 50, 2>)
// clang-format on
VANTOR_EARTHWORK_TABLES(VANTOR_BUS_DECLARE)

} // namespace 縦断bus
