/*
 * Draws the band graphics, then all sheet texts, which open and close their own text command.
 */
#include "vantor/drawings/profile_sheet/sakuzutatemoji.h"

#include "vantor/drawings/profile_sheet/band_graphics.h"
#include "vantor/drawings/profile_sheet/sheet_texts.h"

namespace 縦断bus::profile_sheet {

void sakuzutatemoji() {
    SendBandGraphics();
    SendSheetTexts();
}

} // namespace 縦断bus::profile_sheet
