/*
 * Runs the plan command's steps in order. PrepareStationList computes the alignment and writes the
 * IP sheet, takes the shoulder widths and reference slopes, rebuilds the station list and carries
 * them over, then computes the profile and its grid. PlaceStations writes chainages and plan
 * positions. EnsurePlanPositions keeps valid positions or places stations without rebuilding the
 * list.
 */
#include "vantor/geometry/alignment/plan_alignment.h"

#include "platform/forms/msgbox.h"
#include "vantor/geometry/alignment/computed_alignment.h"
#include "vantor/geometry/alignment/ip_alignment_run.h"
#include "vantor/geometry/alignment/keisansokutenzahyou.h"
#include "vantor/geometry/alignment/tsuikasokuten.h"
#include "vantor/geometry/grid/hyoujitate.h"
#include "vantor/geometry/profile/keisantate.h"
#include "vantor/geometry/profile/警告表示画面.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/station_chainage.h"

namespace 縦断bus {

PreparedStationList PrepareStationList(const StationListSettings& settings) {
    PreparedStationList prepared;
    if (!ComputePlanAlignment()) return prepared;
    // Taken before tsuikasokuten moves the rows, so they can follow their stations afterwards; any
    // refusal up to here returns with rebuilt false.
    const StationWidths widths = StationWidths::Take();
    const StationReferenceSlopes references = StationReferenceSlopes::Take();
    if (!tsuikasokuten(settings.regularStations, settings.interval, &prepared.list)) return prepared;
    prepared.rebuilt = true;
    prepared.widths = widths.CarryToCurrentList();
    prepared.references = references.GiveBackToCurrentList();
    prepared.profileComputed = keisantate() != ProfileOutcome::Stopped;
    // The grid is shown even when the profile stopped.
    hyoujitate();
    if (!prepared.profileComputed) TellProfileStopped();
    return prepared;
}

std::string LossNotice(const PreparedStationList& prepared) {
    std::string notice;
    // Non-empty parts are joined by newlines: with only a list loss the notice is that text alone.
    for (const std::string& part : {StationWidths::LossNotice(prepared.widths), StationListLossNotice(prepared.list),
                                    StationReferenceSlopes::LossNotice(prepared.references)})
        if (!part.empty()) notice += (notice.empty() ? "" : "\n") + part;
    return notice;
}

bool ComputePlanAlignment() {
    return RunIpAlignment(IpSheetColumns::WithCurvePointsAndTotal) == IpAlignmentResult::Status::Computed;
}

void PlaceStations(int count, bool onPlan) {
    for (int k = 1; k <= count; ++k) sokutenkyori(k) = StationChainage(k);
    if (onPlan)
        for (sokutenbangou = 1; sokutenbangou <= count; ++sokutenbangou) keisansokutenzahyou();
}

void PlaceAllStations() {
    hojokyori = 1.0f;
    // Matching sokutensuu is one condition HasPlanPositions checks.
    heimensokutensuu = sokutensuu;
    PlaceStations(sokutensuu);
}

const char kNoPlanAlignment[] =
    "平面線形が計算されていないため、測点の平面位置がありません。作図画面の平面図で「ＩＰ入力」を押してから"
    "「ｾﾝﾀｰ・測点作図」を押して平面線形を計算してください。";

bool EnsurePlanPositions() {
    if (HasPlanPositions()) return true;
    if (!AlignmentOfIpTable()) return false;
    PlaceAllStations();
    // Checked again, as every row must now hold the current chainage and alignment.
    return HasPlanPositions();
}

bool EnsurePlanPositionsOrTell() {
    if (EnsurePlanPositions()) return true;
    forms::MsgBox(kNoPlanAlignment, forms::vbExclamation);
    return false;
}

} // namespace 縦断bus
