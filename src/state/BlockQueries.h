// Searches of the 3 x 3 block around a square (each coordinate clamped into the map, the last
// match kept) that supply, fortification and the weekly processing ask.
#pragma once

#include <cstdint>

#include "state/Tables.h"

namespace marevast {

// The fleet on the last square of the block that holds a fleet symbol of the nation, else -1.
// exceptfleet (when not -1) is passed over, for a fleet looking for another fleet beside it.
int16_t OwnFleetNear(const GameState& s, int nation, TCoords square, int exceptfleet = -1);

// A city that can supply the nation's force at the square: OwnCityNear when it finds one, else the
// last city of the block whose owner is not at war with the nation (in practice the player `turn`).
int16_t ProviderCityNear(const GameState& s, int nation, TCoords square);

// True when an army symbol of a nation at war with the city's owner stands in the city's block.
bool CityBesieged(const GameState& s, int city);

}  // namespace marevast
