#include "vantor/pellix/pick_session.h"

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
    running_ = leaving_ = putAway_ = false;
    for (const Picker& picker : pickers) {
        picker.control.OnAcadCmdWait = [this, picker] { OnIdle(picker); };
        picker.control.SetInterval(500);
        picker.control.SetEnabled(true);
    }
}

void PickSession::Arm(Pellix& control) {
    if (running_) return;
    if (shutokuflg && shutokuflg != &control) PutToRest(*shutokuflg);
    shutokuflg = &control;
    ArmPick(control);
}

void PickSession::OnIdle(const Picker& picker) {
    if (running_) return; // the event of the other control during the pick
    Pellix& control = picker.control;
    const bool armed = shutokuflg == &control;
    if (armed) {
        running_ = true;
        PickOutcome outcome = PickPoints(control, picker.capacity, [this] { return Left(); });
        running_ = false;
        outcome.left = Left();
        picker.take(outcome);
    }
    if (End(control) && armed && picker.ended) picker.ended();
}

bool PickSession::End(Pellix& control) {
    const bool wasArmed = shutokuflg == &control;
    // A pick ended by leaving the screen leaves the CAD asking for its point: the cancel goes as
    // keys, which the control types only with its line-by-line typing off.
    if (Left()) control.SetCmdIdle(false);
    DisarmPick(control);
    if (wasArmed) shutokuflg = nullptr;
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
    if (!shutokuflg) return;
    PutToRest(*shutokuflg);
    shutokuflg = nullptr;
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
