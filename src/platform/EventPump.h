#pragma once
// Delivers pending events so windows stay painted during long loops.
namespace platform {

void pumpEvents();
// True while pumpEvents() runs further down the stack (a long loop is in progress).
bool insidePump();

} // namespace platform
