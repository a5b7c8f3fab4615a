#include "vantor/sections/station_list_rebuild.h"

#include "platform/forms/msgbox.h"
#include "vantor/geometry/alignment/plan_alignment.h"
#include "vantor/model/document_notice.h"
#include "vantor/model/sheets/cross_slope_sheet.h"
#include "vantor/sections/editors/section_point_carry.h"
#include "vantor/sections/keisanyokokoubai.h"

#include <string>

namespace 縦断bus {

StationListRebuild RebuildStationList(const StationListSettings& settings) {
    const SectionPointCarry points = SectionPointCarry::Take();
    const PreparedStationList prepared = PrepareStationList(settings);
    StationListRebuild rebuild;
    if (!prepared.rebuilt) return rebuild;
    rebuild.rebuilt = true;
    rebuild.profileComputed = prepared.profileComputed;
    std::string loss = LossNotice(prepared);
    if (const std::string lostPoints = SectionPointCarry::LossNotice(points.GiveBackToCurrentList());
        !lostPoints.empty())
        loss += (loss.empty() ? "" : "\n") + lostPoints;
    PlaceAllStations();
    utsushiyoko();
    rebuild.crossSlopes = keisanyokokoubai();
    // Every open screen shows the rows as the tables now hold them, cross slopes included, so
    // that an edit there does not write the values of the station that was on the row.
    document_notice::ShowStationRows();
    if (!loss.empty()) forms::MsgBox(loss, forms::vbInformation);
    return rebuild;
}

} // namespace 縦断bus
