/*
 * Computes each station's cross slope and shoulder height on both sides from the cross-slope table
 * and shows them in the cross-slope screen's grid. keisanyokokoubai refuses more stations than
 * kCrossSlopeRows. ComputeCrossSlopes then gathers each side's reference slopes as change points
 * and gives every station a slope, interpolated where possible. It rounds each slope and writes it
 * back with the shoulder height. FillCrossSlopeGrid copies the table into the grid, and
 * CrossSlopeNotice names what could not be done.
 */
#include "vantor/sections/keisanyokokoubai.h"

#include "platform/forms/msgbox.h"
#include "platform/runtime/number_text.h"
#include "vantor/geometry/grid/hyoujitate.h"
#include "vantor/geometry/profile/planned_heights.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/cross_slope_tables.h"
#include "vantor/model/bus/document_state.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/station_tables.h"
#include "vantor/sections/cross_slope_interpolation.h"
#include "vantor/sections/横断勾配入力画面.h"

#include <algorithm>
#include <cmath>

namespace 縦断bus {

namespace {

// One side's columns of the cross-slope table, with the global arrays and count that its change
// points and results go to; Left and Right build the two, so the same code runs on both sides.
struct Side {
    int referenceColumn, slopeColumn, widthColumn, shoulderColumn;
    CrossSlopePoints& stations;
    CrossSlopePoints& slopes;
    int& count;
    rt::Table<float, 200>& result;
};

Side Left() {
    using namespace yoko_col;
    return {kLeftReferenceSlope, kLeftCrossSlope,   kLeftWidth,     kLeftShoulderHeight,
            hidarikijunsokuten,  hidarikijunkoubai, hidarikijunsuu, hidariyokokoubai};
}
Side Right() {
    using namespace yoko_col;
    return {kRightReferenceSlope, kRightCrossSlope, kRightWidth,  kRightShoulderHeight,
            migikijunsokuten,     migikijunkoubai,  migikijunsuu, migiyokokoubai};
}

// Packs each row that has a reference slope into positions 1..m, slope and station together, and
// sets the count to m; for example, references on rows 2 and 5 give m = 2.
void CollectChangePoints(const Side& side, int n) {
    int m = 0;
    for (int r = 1; r <= n; ++r) {
        if (yokodata(r, side.referenceColumn) == kEmpty) continue;
        ++m;
        side.slopes(m) = yokodata(r, side.referenceColumn);
        side.stations(m) = yokodata(r, yoko_col::kStation);
    }
    side.count = m;
}

// A shoulder height needs the station's planned height of the current profile.
void ComputeSide(const Side& side, int n, bool plannedHeights) {
    CollectChangePoints(side, n);
    for (int r = 1; r <= n; ++r) {
        // Without a value of its own the station keeps the slope its row holds.
        const float held = yokodata(r, side.slopeColumn);
        side.result(r) = held == kEmpty ? 0.0f : held;
        // When no value comes back, the held slope stands.
        if (const auto value =
                InterpolatedCrossSlope(side.stations, side.slopes, side.count, yokodata(r, yoko_col::kStation)))
            side.result(r) = static_cast<float>(*value);
    }
    // Rounded in a pass of its own before any is written back, so the table and the shoulder
    // heights use the same rounded slope.
    for (int r = 1; r <= n; ++r) side.result(r) = FourDecimalSlope(side.result(r));
    for (int r = 1; r <= n; ++r) {
        yokodata(r, side.slopeColumn) = side.result(r);
        // A row without a width or without a planned height has no shoulder height.
        const float width = yokodata(r, side.widthColumn), planned = yokodata(r, yoko_col::kPlannedHeight);
        if (!plannedHeights || width == kEmpty || planned == kEmpty) {
            yokodata(r, side.shoulderColumn) = kEmpty;
            continue;
        }
        // The drop is width × slope / 100, rounded to the millimetre: width 3.5 and slope 2.0 give
        // 3500 × 0.01 × 2 = 70, so the shoulder is 0.070 below the planned height.
        const double drop = std::floor(double(width) * 1000 * 0.01 * side.result(r) + 0.5) / 1000;
        yokodata(r, side.shoulderColumn) = static_cast<float>(double(planned) - drop);
    }
}

// A station cell (column 4) whose text equals curve j's B.C or E.C station, stored value / 1000 in
// CStr's text, is relabelled with the curve number; only the first ipsuu curves, and none past
// bcsokuten's upper bound, are checked.
void LabelCurvePoints(forms::FlexGrid& grid, int n) {
    const int curves = std::min(ipsuu, bcsokuten.UBound());
    for (int r = 1; r <= n; ++r) {
        for (int j = 1; j <= curves; ++j) {
            const std::string cell = grid.TextMatrix(r, 4);
            const std::string bc = rt::CStr(static_cast<float>(bcsokuten(j) / 1000.0));
            if (cell == bc) {
                grid.SetTextMatrix(r, 4, "B.C " + rt::CStr(j) + " (" + bc + ")");
                continue;
            }
            const std::string ec = rt::CStr(static_cast<float>(ecsokuten(j) / 1000.0));
            if (cell == ec) grid.SetTextMatrix(r, 4, "E.C " + rt::CStr(j) + " (" + ec + ")");
        }
    }
}

} // namespace

CrossSlopeRun ComputeCrossSlopes() {
    CrossSlopeRun run;
    const int n = sokutensuu;
    // Nothing is computed or written; only computed = false tells the caller.
    if (n > kCrossSlopeRows) {
        run.computed = false;
        return run;
    }
    run.plannedHeights = PlannedHeightsComputed();
    ComputeSide(Left(), n, run.plannedHeights);
    ComputeSide(Right(), n, run.plannedHeights);
    // A side with fewer than two change points is reported by CrossSlopeNotice as not
    // interpolated.
    run.leftTooFew = hidarikijunsuu < 2;
    run.rightTooFew = migikijunsuu < 2;
    return run;
}

void FillCrossSlopeGrid(forms::FlexGrid& grid) {
    const int n = sokutensuu;
    // Row 0 is the header; table rows 1..n and columns 1..10 land in grid rows 1..n and columns
    // 0..9.
    grid.SetRows(n + 1);
    for (int r = 0; r <= n; ++r) grid.SetRowHeight(r, 500);
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= 10; ++c) grid.SetTextMatrix(r, c - 1, GridCellText(yokodata(r, c)));
    for (int r = 1; r <= n; ++r) {
        if (yokodata(r, yoko_col::kLeftWidth) == kEmpty) {
            grid.SetTextMatrix(r, 1, "幅未入力");
            grid.SetTextMatrix(r, 0, "");
        }
        if (yokodata(r, yoko_col::kRightWidth) == kEmpty) {
            grid.SetTextMatrix(r, 8, "幅未入力");
            grid.SetTextMatrix(r, 9, "");
        }
    }
    if (ipkeisanflg != 0) LabelCurvePoints(grid, n);
}

std::string CrossSlopeNotice(const CrossSlopeRun& run) {
    std::string notice;
    if (run.leftTooFew || run.rightTooFew) {
        // Both sides short are named together as 左右.
        const std::string sides = run.leftTooFew && run.rightTooFew ? "左右" : run.leftTooFew ? "左側" : "右側";
        notice = sides + "の基準勾配が２点未満のため、" + sides +
                 "の横断勾配は補間していません。基準勾配を２測点以上に入力してください。";
    }
    if (!run.plannedHeights)
        notice += (notice.empty() ? "" : "\n") + PlannedHeightsMissing() +
                  "路肩高は空けています。縦断の計画高を計算してから横断勾配を計算し直してください。";
    return notice;
}

bool keisanyokokoubai() {
    // Checked here too, so the user is told, since ComputeCrossSlopes only returns computed =
    // false.
    if (sokutensuu > kCrossSlopeRows) {
        forms::MsgBox("測点が" + rt::CStr(sokutensuu) + "点あります。横断勾配は" + rt::CStr(kCrossSlopeRows) +
                          "測点までしか計算できません。",
                      forms::vbExclamation);
        return false;
    }
    const CrossSlopeRun run = ComputeCrossSlopes();
    横断勾配入力画面& screen = forms::Get<横断勾配入力画面>();
    FillCrossSlopeGrid(screen.グリッド);
    screen.ShowNotice(CrossSlopeNotice(run));
    return true;
}

} // namespace 縦断bus
