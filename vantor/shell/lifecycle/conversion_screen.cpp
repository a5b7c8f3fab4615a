/*
 * Asks before the conversion screen's untransferred reference rows are lost, listing them in one
 * question, and has the screen take the newly held document afterwards.
 */
#include "vantor/shell/lifecycle/conversion_screen.h"

#include "platform/forms/msgbox.h"
#include "platform/runtime/number_text.h"
#include "vantor/geometry/coordinates/座標変換.h"

#include <string>

namespace 縦断bus {

bool MayDropUntransferredReferencePoints(const lifecycle_messages::LettingGo& what) {
    if (!forms::IsLoaded<座標変換>()) return true;
    std::string rows;
    // Row numbers are joined with "、" between them, so rows 3, 7 and 12 give "3、7、12".
    for (int r : forms::Get<座標変換>().UntransferredReferenceRows()) rows += (rows.empty() ? "" : "、") + rt::CStr(r);
    return rows.empty() || lifecycle_messages::AskDropUntransferredReferencePoints(rows, what) == forms::vbOK;
}

void ShowDocumentOnConversionScreen() {
    if (forms::IsLoaded<座標変換>()) forms::Get<座標変換>().TakeDocument();
}

} // namespace 縦断bus
