#include "vantor/sections/station_list_rebuild.h"

#include "platform/forms/msgbox.h"
#include "vantor/geometry/alignment/plan_alignment.h"
#include "vantor/model/sheets/cross_slope_sheet.h"
#include "vantor/sections/editors/section_point_carry.h"
#include "vantor/sections/editors/切盛ライン設定画面.h"
#include "vantor/sections/editors/現況横断図.h"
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
    // An open editor shows its row's points as the tables now hold them, so that an edit there
    // does not write the points of the station that was on the row.
    if (forms::IsLoaded<現況横断図>()) forms::Get<現況横断図>().ShowStationAgain();
    if (forms::IsLoaded<切盛ライン設定画面>()) forms::Get<切盛ライン設定画面>().ShowStationAgain();
    if (!loss.empty()) forms::MsgBox(loss, forms::vbInformation);
    PlaceAllStations();
    utsushiyoko();
    rebuild.crossSlopes = keisanyokokoubai();
    return rebuild;
}

} // namespace 縦断bus
