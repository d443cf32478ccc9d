// Waits of the rules (timed pauses, synchronous sounds): the windows keep painting and timers
// run, but no click or key reaches the game while they last, so nothing can start a second
// command inside the one that is waiting.
#pragma once

#include <functional>

namespace marevast::ui {

// Returns after the milliseconds.
void WaitKeepingPainted(int milliseconds);
// Returns when done() is true, checked whenever an event has been handled, or after the
// milliseconds at the latest; true when done.
bool WaitKeepingPainted(const std::function<bool()>& done, int milliseconds);
// Whether such a wait is running now: what a player clicks or types is held back until it ends
// (the random-event tester sends nothing then, as a player's input would wait).
bool InputHeld();

}  // namespace marevast::ui
