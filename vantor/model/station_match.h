#pragma once
// The stations of a list taken before a rebuild, found again in the rebuilt list. The rebuild
// adds, drops and reorders stations and merges those within 0.04 m of each other, so a new
// station is the taken one nearest to it within that distance, if any.
#include <cstddef>
#include <optional>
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

} // namespace 縦断bus
