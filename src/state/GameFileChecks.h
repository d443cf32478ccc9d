// Values a game file must hold before it may replace the game: every nation number, record
// number, square and map code within what the tables and the map can take.
#pragma once

#include <string>

#include "state/Tables.h"

namespace marevast {

// The first value in s that cannot be a game, as a short clause ("city 12 has nation 17"), or an
// empty text when there is none. armies and fleets are the records in use; battle whether the
// battle state counts. Only reads within the tables.
std::string ImpossibleGameValue(const GameState& s, int armies, int fleets, bool battle);

}  // namespace marevast
