#include "vantor/sections/station_list_rebuild.h"

#include "platform/forms/msgbox.h"
#include "vantor/geometry/alignment/plan_alignment.h"
#include "vantor/model/sheets/cross_slope_sheet.h"
#include "vantor/sections/keisanyokokoubai.h"

#include <string>

namespace 縦断bus {

StationListRebuild RebuildStationList(const StationListSettings& settings) {
    const PreparedStationList prepared = PrepareStationList(settings);
    StationListRebuild rebuild;
    if (!prepared.rebuilt) return rebuild;
    rebuild.rebuilt = true;
    rebuild.profileComputed = prepared.profileComputed;
    if (const std::string loss = LossNotice(prepared); !loss.empty()) forms::MsgBox(loss, forms::vbInformation);
    PlaceAllStations();
    utsushiyoko();
    rebuild.crossSlopes = keisanyokokoubai();
    return rebuild;
}

} // namespace 縦断bus
