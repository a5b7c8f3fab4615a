#pragma once
// DoEvents: lets the user interface handle what is waiting. The forms layer installs the
// real pump; without it (pure computation tests) the call does nothing.
#include <functional>

namespace rt {

void DoEvents();
void SetDoEventsHook(std::function<void()> hook);

// Lets the user interface paint what is waiting but take no input: for a wait inside a step the
// user started (a save waiting for another program's lock), so that the wait screen shows.
void PaintPending();
void SetPaintPendingHook(std::function<void()> hook);

} // namespace rt
