#pragma once
// What a new or vacated station row holds. The rows themselves move with every per-station
// table of the document at once (MoveStationRows).
#include <string>

namespace 縦断bus {

inline constexpr int kSaidaiSokutensuu = 500; // rows of the profile table

// Empties row r of the station tables the profile grid shows: 99999 in the numeric tables, 0 in
// the shoulder offsets, `moji` in the cross-section texts.
void gyouwokesu(int r, const std::string& moji);

} // namespace 縦断bus
