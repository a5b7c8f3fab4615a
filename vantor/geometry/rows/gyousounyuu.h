#pragma once
// Station-row insertion: an empty station row before the profile grid's current row, in
// every station table at once.
#include <string>

namespace 縦断bus {

inline const std::string kSounyuuMantan = "測点は500行までです。これ以上行を挿入できません。";

// Why inserting before row `gyou` is refused, or the empty text when it may go ahead.
std::string sounyuukyohi(int gyou);

// Inserts an empty station row before row `gyou` (1 .. sokutensuu + 1) of every per-station
// table and counts it in sokutensuu: every value below moves with its station. The caller has
// checked sounyuukyohi. Returns the notice of the values pushed past a table's last row, or
// nothing.
std::string sounyuugyou(int gyou);

// Inserts a row before the grid's current row, computes the profile again and refills the
// grid (入出力画面::RowsMoved); a refused insertion shows its reason and changes nothing.
void gyousounyuu();

} // namespace 縦断bus
