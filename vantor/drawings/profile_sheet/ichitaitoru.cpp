/*
 * Places the profile title 縦断図 above the drawn stations. Its height is the greatest planned or
 * ground height among them, read from column 5 or 2 of zahyoutate. Its point lies left of the
 * title's centre by half its width plus 45, and 80 above that height.
 */
#include "vantor/drawings/profile_sheet/ichitaitoru.h"

#include "vantor/channel/cad_channel.h"
#include "vantor/drawings/profile_sheet/sheet_send.h"
#include "vantor/drawings/profile_sheet/sheet_state.h"
#include "vantor/model/bus/drawing_tables.h"
#include "vantor/model/bus/profile_tables.h"

namespace 縦断bus::profile_sheet {

double TitleCentre() { return (zahyoutate(1, 1) + zahyoutate(sakuzusokutensuu, 1)) * 0.5; }

// Half of taitorusaizu per character as CharCount counts them, full-width spaces included.
double TitleHalfWidth() { return taitorusaizu * 0.5 * CharCount(taitoru); }

// A station without a ground height has none to raise the title.
void ichitaitoru() {
    taitoru = "縦　　断　　図";
    // Starting at 0 leaves the height 0 when every height is 0 or below.
    taitorutakasa = 0;
    for (int i = 1; i <= sakuzusokutensuu; ++i) {
        if (tatedata(i, tate_col::kPlannedHeight) != kEmpty && zahyoutate(i, 5) > taitorutakasa)
            taitorutakasa = zahyoutate(i, 5);
        if (tatedata(i, tate_col::kGround) != kEmpty && zahyoutate(i, 2) > taitorutakasa)
            taitorutakasa = zahyoutate(i, 2);
    }
    taitoruichi = cad_channel::Point(TitleCentre() - TitleHalfWidth() - 45, taitorutakasa + 80);
}

} // namespace 縦断bus::profile_sheet
