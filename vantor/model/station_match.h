#pragma once
// The stations of a list taken before a rebuild, found again in the rebuilt list. The rebuild
// adds, drops and reorders stations and merges those within 0.04 m of each other, so a new
// station is the taken one nearest to it within that distance, if any.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace 縦断bus {

// Metres, in single precision as the rebuild of the station list compares: stations this close
// are one station in the rebuilt list.
inline constexpr float kSameStation = 0.04f;

class StationMatch {
public:
    explicit StationMatch(std::vector<float> taken);

    // The taken station nearest to `station` within 0.04 m, now counted as found; none when no
    // taken station is that near.
    std::optional<std::size_t> Find(float station);
    // Whether a station of the new list has found taken station `k`.
    bool Found(std::size_t k) const { return found_[k]; }

private:
    std::vector<float> taken_;
    std::vector<bool> found_;
};

// What a rebuild tells of the stations `lost` (metres), gone with the `what` they held:
// "<what>のあった次の測点はなくなりました：30、85", then "。" and `advice` when there is one;
// nothing when no station is lost.
std::string LostStationsNotice(std::string_view what, const std::vector<float>& lost, std::string_view advice);

} // namespace 縦断bus
