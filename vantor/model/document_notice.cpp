#include "vantor/model/document_notice.h"

#include <algorithm>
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

} // namespace

Listener::Listener(std::function<Input()> pending, std::function<void()> show)
        : pending_(std::move(pending)), show_(std::move(show)) {
    Listeners().push_back(this);
}

Listener::~Listener() { std::erase(Listeners(), this); }

std::vector<Input> PendingInput() {
    std::vector<Input> pending;
    for (const Listener* listener : Listeners())
        if (listener->pending_)
            if (Input input = listener->pending_(); !input.what.empty()) pending.push_back(std::move(input));
    return pending;
}

// A screen may load or unload others while it shows the document: each one loaded at the start
// and still loaded is told once.
void ShowDocument() {
    const std::vector<Listener*> listeners = Listeners();
    for (Listener* listener : listeners)
        if (StillListening(listener) && listener->show_) listener->show_();
}

} // namespace 縦断bus::document_notice
