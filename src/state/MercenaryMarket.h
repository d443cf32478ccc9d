// The pool of mercenary bands waiting in cities: renewed at a new game and every quarter.
#pragma once

#include <cstdint>

#include "state/GameContext.h"

namespace marevast {

// A current band slot is in use while its troops are not negative (-1 marks an empty slot).
bool BandInUse(const TMercBand& band);

// For each of the 50 current bands in order: an empty slot is refilled with probability 5/6 + 1/54,
// a band in place replaced with probability 1/9, from a random template: troops between 1.5 and 3
// times the template's base (at most the type's maxsize), quality the base +1 or +0 within 5..9.
void RefreshMercenaryBands(GameContext& ctx);

// The city (CityAt) of the first current band in use whose square is adjacent to the army; -1 when
// no band is adjacent.
int16_t BandCityNear(const GameState& s, int army);

}  // namespace marevast
