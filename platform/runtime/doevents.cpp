/*
 * Keeps two replaceable callbacks in function-local statics; DoEvents and PaintPending each call
 * theirs when set and do nothing while it is empty.
 */
#include "platform/runtime/doevents.h"

namespace rt {

namespace {
std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}
std::function<void()>& PaintHook() {
    static std::function<void()> hook;
    return hook;
}
} // namespace

void DoEvents() {
    if (Hook()) Hook()();
}

void SetDoEventsHook(std::function<void()> hook) { Hook() = std::move(hook); }

void PaintPending() {
    if (PaintHook()) PaintHook()();
}

void SetPaintPendingHook(std::function<void()> hook) { PaintHook() = std::move(hook); }

} // namespace rt
