/*
 * Inserts an empty station row before the grid's current row, and is refused once
 * kSaidaiSokutensuu rows exist. Otherwise every station table moves down, sokutensuu grows by one,
 * the new row is emptied with 未設定 as its cross-section text, and the screen computes the profile
 * again.
 */
#include "vantor/geometry/rows/gyousounyuu.h"

#include "platform/forms/msgbox.h"
#include "vantor/geometry/grid/入出力画面.h"
#include "vantor/geometry/rows/gyouidou.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/document.h"
#include "vantor/model/station_rows.h"

#include <algorithm>

namespace 縦断bus {

std::string sounyuukyohi(int) { return sokutensuu >= kSaidaiSokutensuu ? kSounyuuMantan : std::string(); }

std::string sounyuugyou(int gyou) {
    const RowsLost lost = MoveStationRows(RowMap::Inserted(gyou, sokutensuu));
    sokutensuu += 1;
    gyouwokesu(gyou, "未設定");
    return lost.Notice();
}

void gyousounyuu() {
    入出力画面& screen = forms::Get<入出力画面>();
    // Without station rows the grid's current row is its header row: insert the first row.
    const int gyou = std::clamp(screen.グリッド.Row(), 1, sokutensuu + 1);
    const std::string kyohi = sounyuukyohi(gyou);
    if (!kyohi.empty()) {
        forms::MsgBox(kyohi);
        return;
    }
    const std::string lost = sounyuugyou(gyou);
    MarkDocumentChanged();
    screen.グリッド.SetText("");
    screen.Text1.SetText("");
    screen.RowsMoved(gyou, 1);
    // The notice of values pushed past a table's end comes after RowsMoved, so the refilled
    // screens already show the moved rows when it appears.
    if (!lost.empty()) forms::MsgBox(lost, forms::vbInformation);
}

} // namespace 縦断bus
