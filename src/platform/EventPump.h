#pragma once
// Delivers pending events so windows stay painted during long loops.
#include <functional>

namespace platform {

void pumpEvents();
// True while pumpEvents() or waitWithEvents() runs further down the stack (a long loop is
// in progress).
bool insidePump();
// Waits up to ms milliseconds delivering events as they come, so the windows stay painted
// and their buttons answer; the wait ends as soon as keepWaiting answers false after an
// event. keepWaiting is asked before the wait starts too.
void waitWithEvents(int ms, const std::function<bool()>& keepWaiting);

} // namespace platform
