/*
 * Keeps the loaded screens' Listeners in a list in load order: each adds itself when built and
 * removes itself when destroyed. PendingInput collects the non-empty inputs, ShowDocument and
 * ShowStationRows run each screen's answer through TellEach, and RowNowHolding finds where a shown
 * station now stands in tatedata.
 */
#include "vantor/model/document_notice.h"

#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/station_match.h"
#include "vantor/model/table_columns.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace 縦断bus::document_notice {

namespace {

// Kept to the program's end: listeners of static storage leave it as the program ends.
std::vector<Listener*>& Listeners() {
    static auto* listeners = new std::vector<Listener*>;
    return *listeners;
}

bool StillListening(const Listener* listener) {
    const auto& all = Listeners();
    return std::find(all.begin(), all.end(), listener) != all.end();
}

// A screen may load or unload others while it answers: each one loaded at the start and still
// loaded is told once.
void TellEach(const std::function<const std::function<void()>&(const Listener&)>& answerOf) {
    const std::vector<Listener*> listeners = Listeners();
    for (Listener* listener : listeners)
        if (StillListening(listener))
            if (const std::function<void()>& answer = answerOf(*listener)) answer();
}

} // namespace

Listener::Listener(Answers answers) : answers_(std::move(answers)) { Listeners().push_back(this); }

// A screen unloaded while others are answering leaves the list here, which is how StillListening
// skips it.
Listener::~Listener() { std::erase(Listeners(), this); }

std::vector<Input> PendingInput() {
    std::vector<Input> pending;
    for (const Listener* listener : Listeners())
        if (listener->answers_.pending)
            if (Input input = listener->answers_.pending(); !input.what.empty()) pending.push_back(std::move(input));
    return pending;
}

void ShowDocument() {
    TellEach([](const Listener& listener) -> const std::function<void()>& { return listener.answers_.show; });
}

void ShowStationRows() {
    TellEach([](const Listener& listener) -> const std::function<void()>& { return listener.answers_.showRows; });
}

// With rows 3 and 6 both within kSameStation of the station and row 5, row 6 wins (distance 1
// against 2); on a tie the lower row stays, since only a strictly nearer row replaces it. With no
// match, row 12 of 10 rows gives {10, false}, and 0 rows gives {0, false}.
RowNow RowNowHolding(float station, int row, int rows) {
    int found = 0;
    for (int r = 1; r <= rows; ++r)
        if (std::abs(tatedata(r, tate_col::kStation) - station) <= kSameStation &&
            (found == 0 || std::abs(r - row) < std::abs(found - row)))
            found = r;
    if (found != 0) return {found, true};
    return {rows < 1 ? 0 : std::clamp(row, 1, rows), false};
}

} // namespace 縦断bus::document_notice
