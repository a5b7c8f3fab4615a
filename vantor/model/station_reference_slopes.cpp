/*
 * Carries the left and right reference slopes of the cross-slope table across a rebuild of the
 * station list. Take, called before the rebuild, copies each side's set slopes with their
 * stations. GiveBackToCurrentList, called after it, fills empty slope cells of the rebuilt rows
 * from the nearest taken station through StationMatch and gathers the taken stations no row
 * matched. LossNotice turns those into the user message.
 */
#include "vantor/model/station_reference_slopes.h"

#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/station_tables.h"
#include "vantor/model/station_match.h"

#include <algorithm>
#include <utility>

namespace 縦断bus {

namespace {

using References = std::vector<StationReferenceSlopes::Reference>;

void TakeSide(References& side, int column) {
    // Only rows 1..sokutensuu are read, and a row is taken only when both its station and this
    // side's slope are set.
    for (int i = 1; i <= sokutensuu; ++i) {
        const float station = tatedata(i, tate_col::kStation);
        if (station != kEmpty && yokodata(i, column) != kEmpty) side.push_back({station, yokodata(i, column)});
    }
}

// Gives the side's references back and adds the stations of those no station took to `lost`.
void GiveBackSide(const References& side, int column, std::vector<float>& lost) {
    std::vector<float> stations;
    for (const auto& reference : side) stations.push_back(reference.station);
    StationMatch match(std::move(stations));
    for (int i = 1; i <= sokutensuu; ++i) {
        const float station = tatedata(i, tate_col::kStation);
        if (station == kEmpty) continue;
        // A station with a reference of its own finds that one, at its very station.
        const auto from = match.Find(station);
        // A taken slope only fills an empty cell. The taken entry still counts as found when the
        // row keeps its own slope, so it is not reported lost.
        if (from && yokodata(i, column) == kEmpty) yokodata(i, column) = side[*from].slope;
    }
    for (std::size_t k = 0; k < side.size(); ++k)
        if (!match.Found(k)) lost.push_back(side[k].station);
}

} // namespace

StationReferenceSlopes StationReferenceSlopes::Take() {
    StationReferenceSlopes taken;
    TakeSide(taken.left_, yoko_col::kLeftReferenceSlope);
    TakeSide(taken.right_, yoko_col::kRightReferenceSlope);
    return taken;
}

StationReferenceSlopes::Outcome StationReferenceSlopes::GiveBackToCurrentList() const {
    Outcome outcome;
    GiveBackSide(left_, yoko_col::kLeftReferenceSlope, outcome.lost);
    GiveBackSide(right_, yoko_col::kRightReferenceSlope, outcome.lost);
    // Each side adds its own lost stations, so a station lost on both sides appears twice; sorting
    // and then unique leave it once, ascending.
    std::sort(outcome.lost.begin(), outcome.lost.end());
    outcome.lost.erase(std::unique(outcome.lost.begin(), outcome.lost.end()), outcome.lost.end());
    return outcome;
}

std::string StationReferenceSlopes::LossNotice(const Outcome& outcome) {
    return LostStationsNotice("基準勾配", outcome.lost, "必要なら横断勾配入力画面で近くの測点に入力し直してください。");
}

} // namespace 縦断bus
