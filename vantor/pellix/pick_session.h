#pragma once
// One screen's picks in the CAD through its controls: one control armed at a time, the run of
// picks in that control's idle event, and the ways the screen is left meanwhile. The screen's
// handler of each control's idle event hands the event to the session: an armed control's event
// asks for the points and hands the screen the pick's outcome; every event then cancels the CAD
// and puts the control back to rest, and after a pick the screen runs what it runs once a pick
// has ended. Leaving the screen (its close box, its return or finish button) puts an armed control
// back to rest or cancels the point the CAD waits for; unloading the screen during a pick keeps it
// until the pick has ended, so nothing runs on a screen or a control that is gone.
//
// A pick is bound to where its points go, as the screen named it when it armed: what the user
// clicks, chooses or moves to meanwhile does not change that place. Every armed pick is handed
// back exactly once, with the points taken or with none (cancelled in the CAD, left or replaced
// before it began), unless its place went away (Drop): then it is handed back not at all.
#include "vantor/pellix/pellix.h"
#include "vantor/pellix/point_pick.h"

#include <functional>
#include <string>
#include <vector>

namespace forms {
class CellEditor;
class FlexGrid;
class Form;
} // namespace forms

namespace 縦断bus {

// Where a pick's points go, fixed when it is armed: the screen's row or station, the kind of
// points or the side, and the texts the row held before the pick emptied it (given back when no
// point comes).
struct PickTarget {
    int row = 0;
    int kind = 0;
    std::vector<std::string> held;
};

class PickSession {
public:
    // What a screen does with the picks of one of its controls: `take` gets the outcome of each
    // pick of up to `capacity` points and the place it was armed for, before the CAD is
    // cancelled; `ended`, when given, runs once that pick has ended (the CAD at its prompt, the
    // control at rest), the screen still loaded.
    struct Picker {
        Pellix& control;
        int capacity;
        std::function<void(const PickOutcome&, const PickTarget&)> take;
        std::function<void()> ended = {};
    };

    explicit PickSession(forms::Form& screen) : screen_(screen) {}
    PickSession(const PickSession&) = delete;
    PickSession& operator=(const PickSession&) = delete;

    // The screen's controls, made afresh, in place of any before (nothing is armed then): each
    // watches the CAD as the control is placed (enabled, every 500 ms). The screen hands each
    // control's idle event to OnAcadCmdWait.
    void UseControls(const std::vector<Picker>& pickers);
    // A control's idle event: the pick when it is the armed one, then the closing. An error on
    // the way ends the pick (the CAD cancelled, the control at rest) and goes on to the caller,
    // which shows it to the user.
    void OnAcadCmdWait(Pellix& control);

    // Sets `control` to raise its idle event for a pick into the place `prepare` makes ready and
    // names (clearing the row, noting the row or station): a pick armed before and not begun is
    // handed back without points first. Nothing, `prepare` not run, while a pick runs: the CAD
    // already asks for a point. Whether it armed.
    bool Arm(
        Pellix& control, const std::function<PickTarget()>& prepare = [] { return PickTarget{}; });
    // Arms `control` for the one point of row `row` of a table, its X and Y in columns `column`
    // and `column + 1` of `grid`: when it arms, those texts are held and the cells emptied
    // through `editor` until the point comes (a pick that brings none puts them back), and the
    // screen's count of points taken, `taken`, starts again at 0.
    bool ArmRow(Pellix& control, forms::FlexGrid& grid, forms::CellEditor& editor, int row, int column, int& taken);
    bool Armed() const { return shutokuflg != nullptr; }
    bool ArmedFor(const Pellix& control) const { return shutokuflg == &control; }
    // The CAD is being asked for points in a control's idle event.
    bool Running() const { return running_; }
    // Where the armed or running pick's points go.
    const PickTarget& Target() const { return target_; }

    // The screen is put away: an armed control is put back to rest (the CAD was asked nothing),
    // a running pick is cancelled and ends in its idle event, the points taken so far handed on.
    void Leave();
    // The place the pick was armed for is gone (another document, another kind of points): the
    // pick ends as Leave ends it and is handed back not at all.
    void Drop();
    // Rows of the screen from `from` on moved by `by` (inserted above them, or deleted): the
    // armed pick's row moves with them, and a pick whose row was deleted is dropped.
    void RowsMoved(int from, int by);
    // The screen's answer to Unload: true when it may go now; during a pick the screen is hidden,
    // the pick cancelled, and the screen unloaded once the pick has ended.
    bool ReadyToUnload();

private:
    const Picker* PickerOf(const Pellix& control) const;
    // The armed pick, not begun, handed back without points; `left`: the screen was left.
    void GiveBack(bool left);
    // The CAD cancelled and the control put back to rest; after a pick the screen is shown again
    // unless it was left meanwhile. False when the screen was unloaded during the pick: it goes
    // now.
    bool End(Pellix& control);
    bool Left() const { return leaving_ || putAway_; }

    forms::Form& screen_;
    std::vector<Picker> pickers_;
    Pellix* shutokuflg = nullptr; // the armed control: the screen's picking flag
    PickTarget target_;           // where the armed pick's points go
    bool running_ = false;
    bool leaving_ = false; // unloaded while picking: goes once the pick has ended
    bool putAway_ = false; // hidden while picking: the pick ends without showing the screen
    bool dropped_ = false; // the running pick's place is gone: its outcome goes nowhere
};

} // namespace 縦断bus
