#include "vantor/geometry/alignment/tsuikasokuten.h"

#include "platform/forms/msgbox.h"
#include "platform/runtime/conversion.h"
#include "platform/runtime/typed_number.h"
#include "vantor/model/bus/alignment_tables.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/bus/station_tables.h"
#include "vantor/model/station_match.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace 縦断bus {

namespace {

constexpr int kMaxKept = 100;     // surveyed stations the rebuild keeps
constexpr int kMaxStations = 200; // stations of the rebuilt list, before merging
constexpr char kUnset[] = "未設定";

// The columns of one station that the rebuild carries: profile 1-4, cross-slope 2-9 and the
// six section texts.
struct StationRow {
    std::array<float, 5> tate{};      // 1 station, 2 ground, 3 reference height, 4 Lv
    std::array<float, 10> yoko{};     // 2..9
    std::array<std::string, 7> texts; // 1..6
    int from = 0;                     // the row of the list before, 0 for a generated station

    float Station() const { return tate[tate_col::kStation]; }
    // Block names or standard widths other than those of a generated station.
    bool HasTypedTexts() const {
        for (int c = 1; c <= 6; ++c)
            if (!texts[c].empty() && texts[c] != kUnset) return true;
        return false;
    }
};

// Rows the rebuild keeps: surveyed stations (with a ground height) and gradient-change points,
// whose reference height and curve length the profile cannot do without.
bool IsKept(int r) {
    return tatedata(r, tate_col::kGround) != kEmpty || tatedata(r, tate_col::kReferenceHeight) != kEmpty ||
           tatedata(r, tate_col::kCurveLength) != kEmpty;
}

StationRow ReadRow(int r) {
    StationRow row;
    row.from = r;
    for (int c = tate_col::kStation; c <= tate_col::kCurveLength; ++c) row.tate[c] = tatedata(r, c);
    for (int c = yoko_col::kLeftWidth; c <= yoko_col::kRightWidth; ++c) row.yoko[c] = yokodata(r, c);
    // The section texts hold fewer rows than the profile; a row beyond them has no texts.
    if (r <= yokosakuzudata.UBound())
        for (int c = 1; c <= 6; ++c) row.texts[c] = yokosakuzudata(r, c);
    return row;
}

void WriteRow(int r, const StationRow& row) {
    for (int c = tate_col::kStation; c <= tate_col::kCurveLength; ++c) tatedata(r, c) = row.tate[c];
    for (int c = yoko_col::kLeftWidth; c <= yoko_col::kRightWidth; ++c) yokodata(r, c) = row.yoko[c];
    for (int c = 1; c <= 6; ++c) yokosakuzudata(r, c) = row.texts[c];
}

StationRow Generated(double station) {
    StationRow row;
    row.tate = {0, static_cast<float>(station), kEmpty, kEmpty, kEmpty};
    row.yoko.fill(kEmpty);
    row.yoko[yoko_col::kStation] = row.tate[tate_col::kStation];
    row.texts[1] = row.texts[2] = kUnset;
    return row;
}

// Selection with exchange, ascending by station; rows of equal station may change order.
void SortByStation(std::vector<StationRow>& rows) {
    for (std::size_t a = 0; a + 1 < rows.size(); ++a) {
        std::size_t candidate = a;
        for (std::size_t b = a + 1; b < rows.size(); ++b)
            if (rows[b].Station() < rows[candidate].Station()) candidate = b;
        std::swap(rows[a], rows[candidate]);
    }
}

// True when merging `merged` into `survivor` would drop a reference height or curve length:
// both carry one, and they differ.
bool LosesChangePoint(const StationRow& survivor, const StationRow& merged) {
    for (int c = 3; c <= 4; ++c)
        if (merged.tate[c] != kEmpty && survivor.tate[c] != kEmpty && merged.tate[c] != survivor.tate[c]) return true;
    return false;
}

// A row within 0.04 m of the surviving one is merged into it: the survivor fills its empty
// ground height, reference height, Lv and widths from it, and all its section texts when it
// has no existing-ground section yet.
void MergeInto(StationRow& survivor, const StationRow& merged) {
    // A generated station merged with a row of the list stands for that row.
    if (!survivor.from) survivor.from = merged.from;
    for (int c = 2; c <= 4; ++c)
        if (survivor.tate[c] == kEmpty) survivor.tate[c] = merged.tate[c];
    for (int c : {2, 9})
        if (survivor.yoko[c] == kEmpty) survivor.yoko[c] = merged.yoko[c];
    if (survivor.texts[1] == kUnset)
        for (int c = 1; c <= 6; ++c) survivor.texts[c] = merged.texts[c];
}

// Values typed at stations an earlier run generated: the rebuild drops those rows and makes them
// again, so a station of the new list that no row of the list stands for takes the dropped row
// at the same station (within the 0.04 m of a merge), with its widths, block names and standard
// widths where it has none of its own, lest a rerun lose what the user entered. Rows without a
// station (the empty rows of a new document) hold nothing typed. Returns the stations of the
// typed widths and of the typed texts no station took.
std::pair<std::vector<float>, std::vector<float>> KeepTypedValues(std::vector<StationRow>& list,
                                                                  const std::vector<StationRow>& dropped) {
    std::vector<const StationRow*> stations;
    std::vector<float> chainages;
    for (const StationRow& old : dropped)
        if (old.Station() != kEmpty) {
            stations.push_back(&old);
            chainages.push_back(old.Station());
        }
    StationMatch match(std::move(chainages));
    for (StationRow& row : list) {
        if (row.from) continue;
        const auto found = match.Find(row.Station());
        if (!found) continue;
        const StationRow& old = *stations[*found];
        row.from = old.from;
        for (int c : {2, 9})
            if (row.yoko[c] == kEmpty) row.yoko[c] = old.yoko[c];
        if (!row.HasTypedTexts()) row.texts = old.texts;
    }
    std::vector<float> widths, texts;
    for (std::size_t k = 0; k < stations.size(); ++k) {
        if (match.Found(k)) continue;
        if (stations[k]->yoko[2] != kEmpty || stations[k]->yoko[9] != kEmpty) widths.push_back(stations[k]->Station());
        if (stations[k]->HasTypedTexts()) texts.push_back(stations[k]->Station());
    }
    for (auto* lost : {&widths, &texts}) {
        std::sort(lost->begin(), lost->end());
        lost->erase(std::unique(lost->begin(), lost->end()), lost->end());
    }
    return {widths, texts};
}

// A surveyed station merged into another loses its own station, and its ground height where
// the survivor has one of its own.
bool IsSurveyedMerge(const StationRow& survivor, const StationRow& merged) {
    const float ground = merged.tate[tate_col::kGround];
    if (ground == kEmpty) return false;
    const float held = survivor.tate[tate_col::kGround];
    return merged.Station() != survivor.Station() || (held != kEmpty && held != ground);
}

bool Refuse(const std::string& message) {
    forms::MsgBox(message);
    return false;
}

} // namespace

double ToStation(float chainage) { return std::floor(chainage / 10.0 + 0.5) / 100; }

bool tsuikasokuten(bool regularStations, const std::string& stationInterval, StationListLoss* loss) {
    std::vector<StationRow> rows, dropped;
    for (int r = 1; r <= sokutensuu; ++r)
        if (!IsKept(r)) {
            dropped.push_back(ReadRow(r));
        } else {
            if (static_cast<int>(rows.size()) == kMaxKept)
                return Refuse("地盤高か縦断変化点のある測点が多すぎます。測点は" + rt::CStr(kMaxKept) +
                              "点までにしてください");
            rows.push_back(ReadRow(r));
        }

    double interval = 0;
    double regular = 0;
    if (regularStations) {
        const rt::TypedNumber read = rt::ReadTypedNumber(stationInterval);
        if (!read.taken && !rt::Trim(stationInterval).empty()) return Refuse(read.refusal);
        interval = read.value;
        if (!(interval > 0)) return Refuse("測点間隔には正の数を入力してください");
        regular = std::floor(iptsuikakyori(ipsuu + 1) * 0.001 / interval);
    }
    const double total = rows.size() + 3.0 * ipsuu + 2 + regular;
    if (total > kMaxStations)
        return Refuse("追加される測点を含めると測点が" + rt::CStr(kMaxStations) +
                      "点を超えます。測点間隔を広げるか測点を減らしてください");

    for (int i = 1; i <= ipsuu; ++i) {
        const StationRow bc = Generated(ToStation(bcsokuten(i)));
        const StationRow ec = Generated(ToStation(ecsokuten(i)));
        const double middle = std::floor((double(bc.Station()) + ec.Station()) * 0.5 * 10 + 0.5) / 10;
        rows.push_back(bc);
        rows.push_back(Generated(middle));
        rows.push_back(ec);
    }
    for (int k = 1; k <= static_cast<int>(regular); ++k) rows.push_back(Generated(k * interval));
    rows.push_back(Generated(0));
    rows.push_back(Generated(ToStation(iptsuikakyori(ipsuu + 1))));

    SortByStation(rows);

    std::vector<StationRow> list{rows.front()};
    std::vector<StationListLoss::Merged> merged;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (std::fabs(double(rows[r].Station()) - list.back().Station()) > kSameStation) {
            list.push_back(rows[r]);
            continue;
        }
        if (LosesChangePoint(list.back(), rows[r]))
            return Refuse("測点 " + rt::CStr(rows[r].Station()) + " と測点 " + rt::CStr(list.back().Station()) +
                          " はどちらも縦断変化点で、" + rt::CStr(kSameStation) +
                          "m 以内なので一つにまとめられません。どちらかの変化点を動かすか削除してください");
        if (IsSurveyedMerge(list.back(), rows[r]))
            merged.push_back({rows[r].Station(), rows[r].tate[tate_col::kGround], static_cast<int>(list.size())});
        MergeInto(list.back(), rows[r]);
    }
    auto [lostWidths, lostTexts] = KeepTypedValues(list, dropped);

    // Every value of a station goes with it to its row of the new list; the rows then take what
    // the rebuild made of the station's own columns.
    RowMap map(sokutensuu);
    for (int r = 1; r <= sokutensuu; ++r) map.Map(r, 0);
    for (std::size_t r = 0; r < list.size(); ++r) map.Map(list[r].from, static_cast<int>(r) + 1);
    RowsLost lost = MoveStationRows(map);
    std::erase_if(lost.values, [](const RowsLost::Values& v) { return !v.computed; });
    for (std::size_t r = 0; r < list.size(); ++r) WriteRow(static_cast<int>(r) + 1, list[r]);
    sokutensuu = static_cast<int>(list.size());
    if (loss) *loss = {std::move(lostWidths), std::move(merged), std::move(lostTexts), std::move(lost)};
    return true;
}

std::string StationListLossNotice(const StationListLoss& loss) {
    std::string text =
        LostStationsNotice("幅員", loss.widths, "必要なら横断勾配入力画面で近くの測点に入力し直してください。");
    if (const std::string texts = LostStationsNotice(
            "ブロック名・標準幅", loss.texts, "必要なら横断図作図データー設定画面で近くの測点に入力し直してください。");
        !texts.empty())
        text += (text.empty() ? "" : "\n") + texts;
    if (!loss.merged.empty()) {
        text += std::string(text.empty() ? "" : "\n") + "地盤高のある次の測点は" + rt::CStr(kSameStation) +
                "m 以内の測点にまとめました：";
        for (std::size_t k = 0; k < loss.merged.size(); ++k) {
            const StationListLoss::Merged& m = loss.merged[k];
            const float ground = tatedata(m.into, tate_col::kGround);
            text += (k ? "、" : "") + rt::CStr(m.station) + "（地盤高 " + rt::CStr(m.ground) + "）は測点 " +
                    rt::CStr(tatedata(m.into, tate_col::kStation)) + "（地盤高 " +
                    (ground == kEmpty ? std::string("なし") : rt::CStr(ground)) + "）に";
        }
        text += "。必要なら測点を離して入力し直してください。";
    }
    if (const std::string computed = loss.computed.Notice(); !computed.empty())
        text += (text.empty() ? "" : "\n") + computed;
    return text;
}

} // namespace 縦断bus
