/*
 * Carries the section points of both tables, existing ground and cut/fill line, across a change of
 * station rows. Take copies the text of every point slot on both sides for each row that has
 * points or an untransferred mark, together with the row's chainage. GiveBackToCurrentList uses
 * StationMatch to write each copy to the row that now holds the same chainage and blanks every
 * other row. It then recounts the rows, marks those whose content changed and lists the taken
 * stations with points that found no row. LossNotice turns that list into a message.
 */
#include "vantor/sections/editors/section_point_carry.h"

#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/station_match.h"

#include <algorithm>
#include <utility>

namespace 縦断bus {

namespace {

// Table 0 is the existing ground and table 1 is the cut/fill line; side 0 is left and side 1 is
// right.
SectionPointSet TableOf(int t) { return t == 0 ? ExistingGround() : CutFillLine(); }

SectionPoints& SideOf(const SectionPointSet& set, int side) { return side == 0 ? set.left : set.right; }

// Blank slots are taken as well, so PutSide always writes all kSectionPoints slots back.
SectionPointCarry::Side TakeSide(const SectionPoints& points, int row) {
    SectionPointCarry::Side side;
    for (int p = 0; p < kSectionPoints; ++p) {
        side.offsets.push_back(points(row, p, 1));
        side.heights.push_back(points(row, p, 2));
    }
    return side;
}

void PutSide(SectionPoints& points, int row, const SectionPointCarry::Side& side) {
    for (int p = 0; p < kSectionPoints; ++p) {
        points(row, p, 1) = side.offsets[p];
        points(row, p, 2) = side.heights[p];
    }
}

} // namespace

bool SectionPointCarry::Station::HasPoints() const {
    for (const auto& table : sides)
        for (const Side& side : table)
            for (std::size_t p = 0; p < side.offsets.size(); ++p)
                if (!side.offsets[p].empty() || !side.heights[p].empty()) return true;
    return false;
}

SectionPointCarry SectionPointCarry::Take() {
    SectionPointCarry taken;
    const int rows = EditableStations();
    for (int row = 1; row <= rows; ++row) {
        Station station{row, tatedata(row, tate_col::kStation), {}, {}};
        for (int t = 0; t < 2; ++t) {
            const SectionPointSet set = TableOf(t);
            for (int s = 0; s < 2; ++s) station.sides[t][s] = TakeSide(SideOf(set, s), row);
            station.untransferred[t] = set.untransferred.count(row) > 0;
        }
        // Rows with neither points nor marks are not kept, so they come back blank.
        if (station.HasPoints() || station.untransferred[0] || station.untransferred[1])
            taken.stations_.push_back(std::move(station));
    }
    return taken;
}

SectionPointCarry::Outcome SectionPointCarry::GiveBackToCurrentList() const {
    std::vector<float> chainages;
    for (const Station& taken : stations_) chainages.push_back(taken.station);
    StationMatch match(std::move(chainages));
    // What each row held before: its sheet block holds the same unless the row was marked.
    std::vector<const Station*> before(kSectionStations + 1, nullptr);
    for (const Station& taken : stations_) before[taken.row] = &taken;
    const Side none{std::vector<std::string>(kSectionPoints), std::vector<std::string>(kSectionPoints)};
    const int rows = EditableStations();
    // Marks are cleared and then set again only for rows that changed.
    for (int t = 0; t < 2; ++t) TableOf(t).untransferred.clear();
    // Every table row is visited, including those past the current list, so rows beyond it are
    // blanked.
    for (int row = 1; row <= kSectionStations; ++row) {
        const float station = row <= rows ? tatedata(row, tate_col::kStation) : kEmpty;
        const auto from = station == kEmpty ? std::nullopt : match.Find(station);
        const Station* taken = from ? &stations_[*from] : nullptr;
        for (int t = 0; t < 2; ++t) {
            const SectionPointSet set = TableOf(t);
            // A row keeps its old mark and also gets one if what is written differs from what it
            // held. For example, row 3 held station 40 with points but now holds a new station 20
            // without any, so it is marked.
            bool changed = before[row] && before[row]->untransferred[t];
            for (int s = 0; s < 2; ++s) {
                const Side& now = taken ? taken->sides[t][s] : none;
                const Side& held = before[row] ? before[row]->sides[t][s] : none;
                changed = changed || now.offsets != held.offsets || now.heights != held.heights;
                PutSide(SideOf(set, s), row, now);
            }
            CountStation(set, row);
            // Only rows within the current list keep a mark.
            if (changed && row <= rows) set.untransferred.insert(row);
        }
    }
    Outcome outcome;
    for (std::size_t k = 0; k < stations_.size(); ++k)
        if (!match.Found(k) && stations_[k].HasPoints()) outcome.lost.push_back(stations_[k].station);
    std::sort(outcome.lost.begin(), outcome.lost.end());
    // Sorted with equal chainages removed, so each lost station appears once.
    outcome.lost.erase(std::unique(outcome.lost.begin(), outcome.lost.end()), outcome.lost.end());
    return outcome;
}

std::string SectionPointCarry::LossNotice(const Outcome& outcome) {
    return LostStationsNotice("横断の点", outcome.lost,
                              "必要なら現況横断入力画面か切盛ライン設定画面で近くの測点に入力し直してください。");
}

} // namespace 縦断bus
