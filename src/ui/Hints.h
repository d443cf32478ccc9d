// The application's hint display: the tool tips of every window, switched on and off together
// (the player's "Show hints").
#pragma once

namespace marevast::ui {

void SetApplicationHints(bool shown);
bool ApplicationHintsShown();

}  // namespace marevast::ui
