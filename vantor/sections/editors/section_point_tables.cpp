#include "vantor/sections/editors/section_point_tables.h"

#include "vantor/model/bus/section_tables.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/document_notice.h"
#include "vantor/model/sheet_names.h"
#include "vantor/model/station_rows.h"
#include "platform/runtime/number_text.h"

#include <functional>
#include <string>

namespace 縦断bus {

namespace {

std::set<int> groundUntransferred, cutFillUntransferred;

// The marks follow the rows of their points; a row gone takes its mark with it.
void MoveMarks(std::set<int>& marks, const RowMap& map) {
    std::set<int> moved;
    for (int r : marks)
        if (const int to = map.NewRowOf(r); to >= 1 && to <= kSectionStations) moved.insert(to);
    marks = std::move(moved);
}

void MoveAllMarks(const RowMap& map) {
    MoveMarks(groundUntransferred, map);
    MoveMarks(cutFillUntransferred, map);
}

void ClearMarks() {
    groundUntransferred.clear();
    cutFillUntransferred.clear();
}

std::function<void()> KeepMarks() {
    return [ground = groundUntransferred, cutFill = cutFillUntransferred] {
        groundUntransferred = ground;
        cutFillUntransferred = cutFill;
    };
}

const StationRowState untransferredRows{MoveAllMarks, ClearMarks, KeepMarks};

// Stations named one by one in the question; the rest are counted, so that the question stays
// readable however many stations wait.
constexpr int kStationsNamed = 10;

// "現況横断入力画面の測点 20、40 の点", "…の測点 0、20、…、180 ほか 5 測点 の点", or nothing.
document_notice::Input UntransferredInput(const SectionPointSet& set) {
    std::string stations;
    int named = 0;
    for (int s : set.untransferred)
        if (named++ < kStationsNamed)
            stations += (stations.empty() ? "" : "、") + rt::CStr(tatedata(s, tate_col::kStation));
    if (stations.empty()) return {};
    if (named > kStationsNamed) stations += " ほか " + rt::CStr(named - kStationsNamed) + " 測点";
    const std::string screen(set.named);
    return {screen + "の測点 " + stations + " の点",
            screen + "の「" + std::string(set.transfer) + "」でブックに書いて"};
}

// Points not transferred stay in the tables when their screen goes, so the tables answer for
// them; another document takes the marks with the points.
const document_notice::Listener groundNotice{
    {.pending = [] { return UntransferredInput(ExistingGround()); }, .show = [] { groundUntransferred.clear(); }}};
const document_notice::Listener cutFillNotice{
    {.pending = [] { return UntransferredInput(CutFillLine()); }, .show = [] { cutFillUntransferred.clear(); }}};

} // namespace

SectionPointSet ExistingGround() {
    return {genkyouhidari,        genkyoumigi,         genkyouhidarisuu,   genkyoumigisuu,
            kExistingGroundSheet, groundUntransferred, "現況横断入力画面", "転 送"};
}

SectionPointSet CutFillLine() {
    return {kirimorihidari, kirimorimigi,         kirimorihidarisuu, kirimorimigisuu,
            kCutFillSheet,  cutFillUntransferred, "切盛画面",        "転　送"};
}

int CountPoints(const SectionPoints& side, int s) {
    int n = 0;
    while (n < kSectionPoints && !side(s, n, 1).empty()) ++n;
    return n;
}

void CountStation(const SectionPointSet& set, int s) {
    if (s < 0 || s > kSectionStations) return;
    set.leftCount(s) = CountPoints(set.left, s);
    set.rightCount(s) = CountPoints(set.right, s);
}

void keisantensuu() { CountStation(ExistingGround(), danmenbangou); }
void keisantensuukirimori() { CountStation(CutFillLine(), danmenbangou); }

} // namespace 縦断bus
