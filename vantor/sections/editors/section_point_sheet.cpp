#include "vantor/sections/editors/section_point_sheet.h"

#include "platform/forms/msgbox.h"
#include "platform/runtime/number_text.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/document.h"
#include "vantor/model/sheets/section_point_sheets.h"

#include <string>

namespace 縦断bus {

namespace {

void CountEditableStations(const SectionPointSet& set) {
    const int stations = EditableStations();
    for (int s = 1; s <= stations; ++s) CountStation(set, s);
}

// Whether points of station s follow the first point without an offset, which ends what 転送
// writes.
bool HasPointsAfterAGap(const SectionPoints& side, int s, int count) {
    for (int point = count + 1; point < kSectionPoints; ++point)
        if (!side(s, point, 1).empty()) return true;
    return false;
}

// The stations and sides whose points stop at a gap, as "測点 20 の右側、…"; empty when none.
std::string SidesWithGaps(const SectionPointSet& set) {
    std::string sides;
    const int stations = EditableStations();
    for (int s = 1; s <= stations; ++s) {
        const std::string station = "測点 " + rt::CStr(tatedata(s, tate_col::kStation)) + " の";
        if (HasPointsAfterAGap(set.left, s, set.leftCount(s))) sides += (sides.empty() ? "" : "、") + station + "左側";
        if (HasPointsAfterAGap(set.right, s, set.rightCount(s)))
            sides += (sides.empty() ? "" : "、") + station + "右側";
    }
    return sides;
}

} // namespace

bool ReadSectionPoints(const SectionPointSet& set) {
    if (!ReadSectionPointSheet(set.sheet, set.left, set.right)) return false;
    CountEditableStations(set);
    return true;
}

bool WriteSectionPoints(const SectionPointSet& set) {
    // The counts follow the texts, and the writer keeps to them.
    CountEditableStations(set);
    // Points below an empty offset are not written and leave the sheet: the user decides first.
    const std::string gaps = SidesWithGaps(set);
    if (!gaps.empty() &&
        forms::MsgBox(
            gaps + "は、Ｘ座標の空いた行で点が途切れています。空いた行より下の点は転送されず、シートから消えます。"
                   "転送しますか？",
            forms::vbYesNo | forms::vbQuestion) != forms::vbYes)
        return false;
    if (!WriteSectionPointSheet(set.sheet, set.left, set.right, set.leftCount, set.rightCount)) return false;
    MarkDocumentChanged();
    xlbook->Application()->SetVisible(true);
    return true;
}

} // namespace 縦断bus
