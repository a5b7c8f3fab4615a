#pragma once
// Which stations' cross-sections can be assembled from their blocks, and the one message
// that lists those that cannot. A section is skipped rather than drawn wrong: a block name
// the CAD cannot take, widths or slopes that are missing (99999, as the station list leaves
// them for the stations it adds), a missing planned or ground height, a standard width the
// stretch window does not reach, or a planned section or existing-ground points that would leave
// the window the drawing moves them with, so that the section would be drawn at other widths or
// left behind.
#include "vantor/model/drawing_settings.h"

#include <string>
#include <string_view>
#include <vector>

namespace 縦断bus {

enum class SectionFault {
    None,
    NoBlockName,
    NoWidths,
    NoHeight,
    BeyondStretchWindow,
    LeavesMoveWindow,
    GroundLeavesMoveWindow
};

// Whether `name` names no block: empty, not typable as one answer, or the "未設定" of a station
// the station list added.
bool NamesNoBlock(std::string_view name);
// Whether `name` can stand for a block in the CAD: it names a block and holds none of the
// characters a block name may not hold.
bool IsUsableBlockName(std::string_view name);
// Whether a standard width or slope text of yokosakuzudata is a number that was given.
bool IsGivenNumberText(std::string_view text);

// What keeps station row k's planned and existing-ground blocks from being drawn at the
// station's widths and slopes: names, widths and slopes, heights, in that order.
SectionFault FindBlockFault(int k);
// Whether the standard widths of station row k lie within the stretch window (計画幅), so that
// the planned block can be stretched to the station's widths and slopes.
SectionFault FindStretchFault(int k, const SectionSettings& settings);
// FindBlockFault, then FindStretchFault, then whether the planned section at the station's
// widths and heights and the station's existing-ground points (the only extent of its ground
// block the program knows) stay inside the window that moves them (測点X, 測点Y).
SectionFault FindSectionFault(int k, const SectionSettings& settings);
// What the fault means, in one sentence.
std::string_view SectionFaultText(SectionFault fault);

struct SkippedSection {
    int row;
    SectionFault fault;
};
// One text for all skipped stations, grouped by fault; stations named by their station text.
std::string SkippedSectionsMessage(const std::vector<SkippedSection>& skipped);

} // namespace 縦断bus
