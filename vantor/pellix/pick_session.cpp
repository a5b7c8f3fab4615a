#include "vantor/pellix/pick_session.h"

#include "platform/forms/cell_editor.h"
#include "platform/forms/flex_grid.h"
#include "platform/forms/form.h"

#include <utility>

namespace 縦断bus {

namespace {

// An armed control whose pick has not begun: the CAD was asked nothing, so nothing is cancelled
// there (a command the user runs in the CAD goes on).
void PutToRest(Pellix& control) {
    control.SetEnabled(false);
    control.SetVisible(false);
    control.SetCmdIdle(false);
    control.SetAcadLocked(false);
}

} // namespace

void PickSession::UseControls(const std::vector<Picker>& pickers) {
    shutokuflg = nullptr;
    target_ = {};
    running_ = leaving_ = putAway_ = dropped_ = false;
    pickers_.clear();
    for (const Picker& picker : pickers) {
        pickers_.push_back(picker);
        picker.control.SetInterval(500);
        picker.control.SetEnabled(true);
    }
}

const PickSession::Picker* PickSession::PickerOf(const Pellix& control) const {
    for (const Picker& picker : pickers_)
        if (&picker.control == &control) return &picker;
    return nullptr;
}

bool PickSession::Arm(Pellix& control, const std::function<PickTarget()>& prepare) {
    if (running_) return false;
    GiveBack(false);
    target_ = prepare ? prepare() : PickTarget{};
    shutokuflg = &control;
    ArmPick(control);
    return true;
}

bool PickSession::ArmRow(Pellix& control, forms::FlexGrid& grid, forms::CellEditor& editor, int row, int column,
                         int& taken) {
    return Arm(control, [&grid, &editor, &taken, row, column] {
        PickTarget target{row, 0, {grid.TextMatrix(row, column), grid.TextMatrix(row, column + 1)}};
        editor.SetCell(row, column, "");
        editor.SetCell(row, column + 1, "");
        taken = 0;
        return target;
    });
}

void PickSession::GiveBack(bool left) {
    if (!shutokuflg) return;
    Pellix& control = *std::exchange(shutokuflg, nullptr);
    PutToRest(control);
    const PickTarget target = std::exchange(target_, {});
    if (const Picker* picker = PickerOf(control)) {
        PickOutcome outcome;
        outcome.left = left;
        picker->take(outcome, target);
    }
}

void PickSession::OnAcadCmdWait(Pellix& control) {
    if (running_) return; // the event of the other control during the pick
    const Picker* found = PickerOf(control);
    if (!found) return;
    const Picker picker = *found; // the screen may put other controls in place meanwhile
    const bool armed = shutokuflg == &control;
    try {
        if (armed) {
            running_ = true;
            PickOutcome outcome = PickPoints(control, picker.capacity, [this] { return Left(); });
            running_ = false;
            outcome.left = Left();
            const PickTarget target = std::exchange(target_, {});
            if (!std::exchange(dropped_, false)) picker.take(outcome, target);
        }
    } catch (...) {
        // The pick ends here whatever went wrong: otherwise the control stays armed and the CAD
        // asks for points that go nowhere.
        running_ = dropped_ = false;
        End(control);
        throw;
    }
    if (End(control) && armed && picker.ended) picker.ended();
}

bool PickSession::End(Pellix& control) {
    const bool wasArmed = shutokuflg == &control;
    // A pick ended by leaving the screen leaves the CAD asking for its point: the cancel goes as
    // keys, which the control types only with its line-by-line typing off.
    if (Left()) control.SetCmdIdle(false);
    DisarmPick(control);
    if (wasArmed) {
        shutokuflg = nullptr;
        target_ = {};
    }
    const bool putAway = std::exchange(putAway_, false);
    if (std::exchange(leaving_, false)) {
        screen_.Unload();
        return false;
    }
    if (wasArmed && !putAway) screen_.Show();
    return true;
}

void PickSession::Leave() {
    if (running_) {
        putAway_ = true;
        shutokuflg->InterCancel();
        return;
    }
    GiveBack(true);
}

void PickSession::Drop() {
    if (running_) {
        dropped_ = true;
        Leave();
        return;
    }
    if (!shutokuflg) return;
    PutToRest(*std::exchange(shutokuflg, nullptr));
    target_ = {};
}

void PickSession::RowsMoved(int from, int by) {
    if (!shutokuflg || target_.row < from) return;
    if (by < 0 && target_.row < from - by) return Drop();
    target_.row += by;
}

bool PickSession::ReadyToUnload() {
    if (!running_) {
        Leave();
        return true;
    }
    leaving_ = true;
    screen_.Hide();
    shutokuflg->InterCancel();
    return false;
}

} // namespace 縦断bus
