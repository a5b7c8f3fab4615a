/*
 * Keeps the shoulder offset widths (rokatadata columns 1..9) with their stations across a rebuild
 * of the station list. Take or Of gathers rows of a station and its widths. GiveToCurrentList
 * rewrites every current row from the nearest matching row and reports the rows with widths that
 * no station matched. CarryToCurrentList does this only when the list differs from the one taken.
 */
#include "vantor/model/station_widths.h"

#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/station_tables.h"
#include "vantor/model/station_match.h"

#include <utility>

namespace 縦断bus {

namespace {

bool HasWidth(const std::array<float, 10>& widths) {
    for (int c = 1; c <= 9; ++c)
        if (c != 5 && widths[c] != 0) return true;
    return false;
}

} // namespace

StationWidths StationWidths::Take() {
    StationWidths taken;
    for (int i = 1; i <= sokutensuu; ++i) {
        Row row{tatedata(i, tate_col::kStation), {}, i};
        for (int c = 1; c <= 9; ++c) row.widths[c] = rokatadata(i, c);
        taken.rows_.push_back(row);
    }
    return taken;
}

StationWidths StationWidths::Of(std::vector<Row> rows) {
    StationWidths given;
    given.rows_ = std::move(rows);
    return given;
}

StationWidths::Outcome StationWidths::GiveToCurrentList() const {
    std::vector<float> stations;
    for (const Row& row : rows_) stations.push_back(row.station);
    StationMatch match(std::move(stations));
    for (int i = 1; i <= sokutensuu; ++i) {
        const float station = tatedata(i, tate_col::kStation);
        const auto from = station == kEmpty ? std::nullopt : match.Find(station);
        // Every current row is rewritten: an unmatched row, or one without a station, gets 0
        // widths.
        for (int c = 1; c <= 9; ++c) rokatadata(i, c) = from ? rows_[*from].widths[c] : 0;
        rokatadata(i, rokata_col::kStation) = station == kEmpty ? 0 : station;
    }
    Outcome outcome;
    for (std::size_t r = 0; r < rows_.size(); ++r)
        if (!match.Found(r) && HasWidth(rows_[r].widths)) outcome.lost.push_back(rows_[r]);
    return outcome;
}

StationWidths::Outcome StationWidths::CarryToCurrentList() const {
    // Any difference in count or in station, compared in order, counts as a change; an identical
    // list leaves rokatadata untouched and reports nothing lost.
    bool listChanged = sokutensuu != static_cast<int>(rows_.size());
    for (int i = 1; i <= sokutensuu && !listChanged; ++i)
        listChanged = tatedata(i, tate_col::kStation) != rows_[i - 1].station;
    if (!listChanged) return {};
    return GiveToCurrentList();
}

std::string StationWidths::LossNotice(const Outcome& outcome) {
    std::vector<float> stations;
    for (const Row& row : outcome.lost) stations.push_back(row.station);
    return LostStationsNotice("幅", stations, "");
}

} // namespace 縦断bus
