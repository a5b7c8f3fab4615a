/*
 * Matches stations taken before a rebuild to stations of the rebuilt list by nearest distance
 * within kSameStation. Each taken station that some new station claims is marked found, and the
 * stations none claimed become the notice text.
 */
#include "vantor/model/station_match.h"

#include "platform/runtime/number_text.h"

#include <cmath>
#include <utility>

namespace 縦断bus {

StationMatch::StationMatch(std::vector<float> taken) : taken_(std::move(taken)), found_(taken_.size(), false) {}

std::optional<std::size_t> StationMatch::Find(float station) {
    std::optional<std::size_t> nearest;
    for (std::size_t k = 0; k < taken_.size(); ++k) {
        const double distance = std::fabs(double(taken_[k]) - station);
        // Only a strictly smaller distance replaces the current nearest, so equal distances keep
        // the earlier index. Several new stations may claim, and so mark found, the same taken
        // station.
        if (distance <= kSameStation && (!nearest || distance < std::fabs(double(taken_[*nearest]) - station)))
            nearest = k;
    }
    if (nearest) found_[*nearest] = true;
    return nearest;
}

std::string LostStationsNotice(std::string_view what, const std::vector<float>& lost, std::string_view advice) {
    if (lost.empty()) return {};
    std::string text = std::string(what) + "のあった次の測点はなくなりました：";
    for (std::size_t k = 0; k < lost.size(); ++k) text += (k ? "、" : "") + rt::CStr(lost[k]);
    if (!advice.empty()) text += "。" + std::string(advice);
    return text;
}

} // namespace 縦断bus
