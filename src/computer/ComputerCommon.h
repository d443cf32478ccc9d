// A small lookup both halves of the computer player use (the table checks are in state/Tables.h).
#pragma once

#include "state/Tables.h"

namespace marevast::computer {

// The relation of nation a to nation b (both valid).
inline int Rel(const GameState& s, int a, int b) { return s.nations[a].relations[b]; }

}  // namespace marevast::computer
