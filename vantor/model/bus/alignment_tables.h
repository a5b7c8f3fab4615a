#pragma once
// The computation unit's horizontal alignment and the plan positions of the stations.
#include "vantor/model/bus/bus_table.h"

#include <string>

namespace 縦断bus {

// clang-format off
#define VANTOR_ALIGNMENT_TABLES(X)                                                                                   \
    /* ---- Horizontal alignment: points 0 (start), 1..ipsuu (IPs), ipsuu+1 (end), millimetres ---- */               \
    X(ipsuu, kDocument, int)                                                                                                    \
    X(ipx, kDocument, Table<float, 50>) X(ipy, kDocument, Table<float, 50>) X(iphankei, kDocument, Table<float, 50>) X(ipkyori, kDocument, Table<float, 50>)     \
    X(koukaku, kDocument, Table<float, 50>) X(setsusenchou, kDocument, Table<float, 50>) X(kyokusenchou, kDocument, Table<float, 50>)                 \
    X(bczahyou, kDocument, Table<float, 50, 3>) X(eczahyou, kDocument, Table<float, 50, 3>)  /* column 1 X, 2 Y */                         \
    X(chuushinx, kDocument, Table<float, 50>) X(chuushiny, kDocument, Table<float, 50>) X(katamuki, kDocument, Table<float, 50>)                      \
    X(kukanchou, kDocument, Table<float, 50, 2>)  /* 1 straight before BC, 2 curve length */                                    \
    X(saishochokusen, kDocument, float)                                                                                         \
    X(iptsuikakyori, kDocument, Table<float, 50>) X(bcsokuten, kDocument, Table<float, 50>) X(ecsokuten, kDocument, Table<float, 50>)                 \
    X(sayuu, kDocument, Table<float, 50>)                                                                                       \
    X(chokusengoukei, kDocument, float) X(kyokusengoukei, kDocument, float) X(souenchou, kDocument, float)                                            \
    X(wkcos, kRun, float) X(wkbckatamuki, kRun, float) X(wkeckatamuki, kRun, float) X(wkbcseppen, kRun, float) X(wkecseppen, kRun, float)          \
    X(wkkyori, kRun, float)                                                                                                \
    /* ---- The alignment the tables hold: its computations in the run counted, and the IP polygon ---- */          \
    /* of the last one when it completed (keisanzumi 1), to tell whether it is still the IP table's  */              \
    X(heimenkeisankaisuu, kRun, int) X(keisanzumi, kDocument, int) X(keisanipsuu, kDocument, int)                                                \
    X(keisanipx, kDocument, Table<float, 50>) X(keisanipy, kDocument, Table<float, 50>) X(keisaniphankei, kDocument, Table<float, 50>)                \
    /* ---- Station plan positions (millimetres) ---- */                                                             \
    X(sokutenbangou, kRun, int)  /* station whose position is computed next */                                             \
    X(sokutenkyori, Computed(), Table<float, 500>) X(sokutenx, Computed(), Table<float, 500>) X(sokuteny, Computed(), Table<float, 500>)                 \
    X(heimensokutensuu, kDocument, int)                                                                                         \
    X(hojokyori, kDocument, float)                                                                                              \
    X(hojox, Computed(), Table<float, 500, 2>) X(hojoy, Computed(), Table<float, 500, 2>)  /* 1 at chainage - hojokyori, 2 at + hojokyori */ \
    X(sayuumoji, kRun, std::string)  /* "hidari" or "migi" */                                                              \
    /* Working values of the last station placed. The plan drawing, the shoulder lines and the 3D */                 \
    /* model run the same direction rules on what the last placement left in them. */                                \
    X(wkipbangou, kRun, int)                    /* element holding the station */                                          \
    X(wkyousokyori, kRun, float)                /* distance into the element (straight or curve) */                        \
    X(wkhojoyousokyori, kRun, Table<float, 2>)  /* the same for auxiliary points 1 and 2 */                                \
    X(wkhenkaku, kRun, float)                   /* deflection angle l / 2R */                                              \
    X(wkhojohenkaku, kRun, Table<float, 2>)                                                                                \
    X(wkgenchou, kRun, float)                   /* chord from the BC */                                                    \
    X(wkhojogenchou, kRun, Table<float, 2>)                                                                                \
    X(wkhoukoukaku, kRun, float)                /* angle of the incoming leg with the X axis */                            \
    X(wkhidarikaku, kRun, float)                /* direction of the chord from the BC */                                   \
    X(wkhojohoukou, kRun, Table<float, 2>)                                                                                 \
    X(wkshougen, kRun, int)                     /* direction state 1..8 of the incoming leg */
// clang-format on
VANTOR_ALIGNMENT_TABLES(VANTOR_BUS_DECLARE)

} // namespace 縦断bus
