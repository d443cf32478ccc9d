// Setting up a new game after the scenario file has been read, and the storms of every cycle.
#pragma once

#include <cstdint>

#include "state/GameContext.h"

namespace marevast {

// Seeds the random generator from the clock and sets up the game: calendar 270 BC week 1 season 0,
// no battle, no proposal, empty information text, the opening news (newslast 26), the mercenary
// market, the first storms, every nation's leader, player preferences and window layout (from the
// frontend's screen height and main client top), the order of play, and the nation colours.
// No nation is made human here.
void SetUpNewGame(GameContext& ctx);
// The same from a given seed, so that the simulator and tests are reproducible.
void SetUpNewGameWithSeed(GameContext& ctx, uint32_t seed);

// The first places of a player's area map, unit map and information window on a screen of that
// height, below a main window whose client area starts at clientTop.
void SetWindowLayout(TNation& n, int screenHeight, int clientTop);

// The new-game colours of each nation (0x00BBGGRR).
extern const int32_t newGameColours[nationcount][3];

// Clears last cycle's storms in the storm zones and raises new ones for the season and week.
void RaiseStorms(GameContext& ctx);
// A storm on the square at (dx, dy) from the centre of storm zone zone: open sea becomes storm
// sea, a fleet there gets under := 1; nothing within one square of a city, nothing off the map.
void StormSquare(GameContext& ctx, int zone, int dx, int dy);

}  // namespace marevast
