#pragma once
// One screen's picks in the CAD through its controls: one control armed at a time, the run of
// picks in that control's idle event, and the ways the screen is left meanwhile. The session
// takes the idle events of the screen's controls itself: an armed control's event asks for the
// points and hands the screen the pick's outcome; every event then cancels the CAD and puts the
// control back to rest, and after a pick the screen runs what it runs once a pick has ended.
// Leaving the screen (its close box, its return or finish button) puts an armed control back to
// rest or cancels the point the CAD waits for; unloading the screen during a pick keeps it until
// the pick has ended, so nothing runs on a screen or a control that is gone.
#include "vantor/pellix/pellix.h"
#include "vantor/pellix/point_pick.h"

#include <functional>
#include <vector>

namespace forms {
class Form;
}

namespace 縦断bus {

class PickSession {
public:
    // What a screen does with the picks of one of its controls: `take` gets the outcome of each
    // pick of up to `capacity` points, before the CAD is cancelled; `ended`, when given, runs
    // once that pick has ended (the CAD at its prompt, the control at rest), the screen still
    // loaded.
    struct Picker {
        Pellix& control;
        int capacity;
        std::function<void(const PickOutcome&)> take;
        std::function<void()> ended = {};
    };

    explicit PickSession(forms::Form& screen) : screen_(screen) {}
    PickSession(const PickSession&) = delete;
    PickSession& operator=(const PickSession&) = delete;

    // The screen's controls, made afresh, in place of any before (nothing is armed then): each
    // watches the CAD as the control is placed (enabled, every 500 ms), and its idle event is
    // the session's, which hands its picks to the screen as its picker says.
    void UseControls(const std::vector<Picker>& pickers);

    // Sets `control` to raise its idle event for a pick; a control armed before is put back to
    // rest. Nothing while a pick runs: the CAD already asks for a point.
    void Arm(Pellix& control);
    bool Armed() const { return shutokuflg != nullptr; }
    bool ArmedFor(const Pellix& control) const { return shutokuflg == &control; }
    // The CAD is being asked for points in a control's idle event.
    bool Running() const { return running_; }

    // The screen is put away: an armed control is put back to rest (the CAD was asked nothing),
    // a running pick is cancelled and ends in its idle event, the points taken so far handed on.
    void Leave();
    // The screen's answer to Unload: true when it may go now; during a pick the screen is hidden,
    // the pick cancelled, and the screen unloaded once the pick has ended.
    bool ReadyToUnload();

private:
    // A control's idle event: the pick when it is the armed one, then the closing.
    void OnIdle(const Picker& picker);
    // The CAD cancelled and the control put back to rest; after a pick the screen is shown again
    // unless it was left meanwhile. False when the screen was unloaded during the pick: it goes
    // now.
    bool End(Pellix& control);
    bool Left() const { return leaving_ || putAway_; }

    forms::Form& screen_;
    Pellix* shutokuflg = nullptr; // the armed control: the screen's picking flag
    bool running_ = false;
    bool leaving_ = false; // unloaded while picking: goes once the pick has ended
    bool putAway_ = false; // hidden while picking: the pick ends without showing the screen
};

} // namespace 縦断bus
