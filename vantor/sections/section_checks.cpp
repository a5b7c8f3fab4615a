#include "vantor/sections/section_checks.h"

#include "platform/runtime/conversion.h"
#include "platform/runtime/number_text.h"
#include "vantor/channel/cad_channel.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/section_tables.h"
#include "vantor/model/bus/station_tables.h"
#include "vantor/sections/editors/section_point_tables.h"

#include <algorithm>
#include <cmath>

namespace 縦断bus {

namespace {

constexpr std::string_view kUnset = "未設定";
constexpr std::string_view kNotInBlockNames = "<>/\\\":;?*|,=`";

bool IsEmptyValue(float v) { return v == kEmpty; }

// Whether a point of station k's existing ground, as the section editor keeps it (offset from the
// centre line and height above the block's base point, in metres), lies outside ±x, ±y.
bool GroundLeaves(int k, double x, double y) {
    if (k > kSectionStations) return false;
    for (const SectionPoints* side : {&genkyouhidari, &genkyoumigi}) {
        const int count = CountPoints(*side, k);
        for (int p = 0; p < count; ++p)
            if (std::fabs(rt::Val((*side)(k, p, 1))) > x || std::fabs(rt::Val((*side)(k, p, 2))) > y) return true;
    }
    return false;
}

} // namespace

std::string_view SectionFaultText(SectionFault fault) {
    switch (fault) {
    case SectionFault::NoBlockName: return "ブロック名（現況・計画）が未設定か、使えない文字を含みます。";
    case SectionFault::NoWidths: return "幅員・勾配（標準または測点の値）が未入力です。";
    case SectionFault::NoHeight: return "計画高・地盤高が未入力です。";
    case SectionFault::BeyondStretchWindow:
        return "標準の幅員が 計画断面ｻｲｽﾞの幅 を超えるため、計画断面を測点の幅員・勾配に合わせられません。";
    case SectionFault::LeavesMoveWindow:
        return "計画断面が作図枠に収まりません（計画断面の中心か端の高さ（計画高 − 地盤高 から）が 現況断面ｻｲｽﾞの高さ "
               "を、または測点の幅員が 現況断面ｻｲｽﾞの幅 を超えます）。";
    case SectionFault::GroundLeavesMoveWindow:
        return "現況断面が作図枠に収まりません（現況横断の点が 現況断面ｻｲｽﾞの幅・高さ を超えます）。";
    case SectionFault::None: break;
    }
    return {};
}

bool NamesNoBlock(std::string_view name) { return rt::Trim(name) == kUnset || !cad_channel::IsTypableBlockName(name); }

bool IsUsableBlockName(std::string_view name) {
    return !NamesNoBlock(name) && name.find_first_of(kNotInBlockNames) == std::string_view::npos;
}

bool IsGivenNumberText(std::string_view text) { return rt::IsNumeric(text) && rt::Val(text) != kEmpty; }

SectionFault FindBlockFault(int k) {
    if (!IsUsableBlockName(yokosakuzudata(k, sakuzu_col::kGroundBlock)) ||
        !IsUsableBlockName(yokosakuzudata(k, sakuzu_col::kPlannedBlock)))
        return SectionFault::NoBlockName;
    for (int c = 3; c <= 6; ++c)
        if (!IsGivenNumberText(yokosakuzudata(k, c))) return SectionFault::NoWidths;
    for (int c : {2, 3, 8, 9})
        if (IsEmptyValue(yokodata(k, c))) return SectionFault::NoWidths;
    if (IsEmptyValue(tatedata(k, tate_col::kGround)) || IsEmptyValue(tatedata(k, tate_col::kPlannedHeight)))
        return SectionFault::NoHeight;
    return SectionFault::None;
}

SectionFault FindStretchFault(int k, const SectionSettings& settings) {
    // Only the vertices within the stretch window (計画幅 each side) move to the station's edges.
    for (int c : {sakuzu_col::kLeftStandardWidth, sakuzu_col::kRightStandardWidth})
        if (std::fabs(rt::Val(yokosakuzudata(k, c))) > settings.plannedHalfWidth)
            return SectionFault::BeyondStretchWindow;
    return SectionFault::None;
}

SectionFault FindSectionFault(int k, const SectionSettings& settings) {
    if (const SectionFault fault = FindBlockFault(k); fault != SectionFault::None) return fault;
    // The move takes what lies within ±測点Y about the work origin. The planned section stands
    // with its centre line at h, its edges at the station's widths and cross slopes; only a
    // section whose centre or edge lies outside that window is left behind by the move.
    const double h = tatedata(k, tate_col::kPlannedMinusGround);
    const double edgeL = h - double(yokodata(k, yoko_col::kLeftCrossSlope)) * 0.01 * yokodata(k, yoko_col::kLeftWidth);
    const double edgeR =
        h - double(yokodata(k, yoko_col::kRightCrossSlope)) * 0.01 * yokodata(k, yoko_col::kRightWidth);
    if (const SectionFault fault = FindStretchFault(k, settings); fault != SectionFault::None) return fault;
    const double reach = std::max({std::fabs(h), std::fabs(edgeL), std::fabs(edgeR)});
    const double width =
        std::max(std::fabs(yokodata(k, yoko_col::kLeftWidth)), std::fabs(yokodata(k, yoko_col::kRightWidth)));
    if (reach > settings.cellHalfHeight || width > settings.cellHalfWidth) return SectionFault::LeavesMoveWindow;
    if (GroundLeaves(k, settings.cellHalfWidth, settings.cellHalfHeight)) return SectionFault::GroundLeavesMoveWindow;
    return SectionFault::None;
}

std::string SkippedSectionsMessage(const std::vector<SkippedSection>& skipped) {
    if (skipped.empty()) return {};
    std::string text = "次の測点の横断図は作図しません（測点の文字は作図します）。";
    for (SectionFault fault :
         {SectionFault::NoBlockName, SectionFault::NoWidths, SectionFault::NoHeight, SectionFault::BeyondStretchWindow,
          SectionFault::LeavesMoveWindow, SectionFault::GroundLeavesMoveWindow}) {
        std::string stations;
        for (const SkippedSection& s : skipped)
            if (s.fault == fault)
                stations += (stations.empty() ? "" : "、") + rt::CStr(tatedata(s.row, tate_col::kStation));
        if (!stations.empty()) text += "\n測点 " + stations + "：" + std::string(SectionFaultText(fault));
    }
    return text;
}

} // namespace 縦断bus
