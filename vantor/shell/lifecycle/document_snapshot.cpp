/*
 * Captures and restores the held workbook, its sheets, the layers' per-row state and each bus
 * variable that belongs to the document or its workbook. VANTOR_EVERY_BUS_VARIABLE expands once
 * per variable into a slot in Copy, a Take in Capture and a Put in Restore, so the three stay in
 * step. A variable owned by the run gets an empty slot whose Take and Put do nothing, so Restore
 * leaves it as it is.
 */
#include "vantor/shell/lifecycle/document_snapshot.h"

#include "vantor/model/bus/every_group.h"
#include "vantor/model/document.h"
#include "vantor/model/station_rows.h"

#include <functional>

namespace 縦断bus {

namespace {

// A copy of one variable when it belongs to the document or its workbook; nothing for the run's.
template <typename T, bool kept>
struct Slot {};
template <typename T>
struct Slot<T, true> {
    T value;
};

template <typename T>
void Take(Slot<T, true>& slot, const T& live) {
    slot.value = live;
}
template <typename T>
void Take(Slot<T, false>&, const T&) {}

template <typename T>
void Put(const Slot<T, true>& slot, T& live) {
    live = slot.value;
}
template <typename T>
void Put(const Slot<T, false>&, T&) {}

} // namespace

struct DocumentSnapshot::Copy {
    std::shared_ptr<xl::Workbook> book;
    std::shared_ptr<xl::Sheets> sheets;
    std::function<void()> outsideTheTables; // puts the state the layers keep per row back
// The bool argument picks the specialisation: true (owner other than Belongs::Run) stores a value,
// false stores nothing.
#define VANTOR_SLOT(name, belongs, ...) Slot<__VA_ARGS__, (belongs).owner != Belongs::Run> name##_;
    VANTOR_EVERY_BUS_VARIABLE(VANTOR_SLOT)
#undef VANTOR_SLOT
};

DocumentSnapshot DocumentSnapshot::Capture() {
    auto copy = std::make_unique<Copy>();
    copy->book = xlbook;
    copy->sheets = xlsheets;
    copy->outsideTheTables = KeepStationRowState();
#define VANTOR_TAKE(name, ...) Take(copy->name##_, name);
    VANTOR_EVERY_BUS_VARIABLE(VANTOR_TAKE)
#undef VANTOR_TAKE
    return DocumentSnapshot(std::move(copy));
}

void DocumentSnapshot::Restore() const {
    xlbook = copy_->book;
    xlsheets = copy_->sheets;
    copy_->outsideTheTables();
#define VANTOR_PUT(name, ...) Put(copy_->name##_, name);
    VANTOR_EVERY_BUS_VARIABLE(VANTOR_PUT)
#undef VANTOR_PUT
}

// Only Capture makes a snapshot; a moved-from snapshot holds a null copy_, which Restore would
// dereference.
DocumentSnapshot::DocumentSnapshot(std::unique_ptr<Copy> copy) : copy_(std::move(copy)) {}
DocumentSnapshot::DocumentSnapshot(DocumentSnapshot&&) noexcept = default;
DocumentSnapshot& DocumentSnapshot::operator=(DocumentSnapshot&&) noexcept = default;
DocumentSnapshot::~DocumentSnapshot() = default;

} // namespace 縦断bus
