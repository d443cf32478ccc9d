// The review picture of a scenario: terrain, cities by owner (capitals larger), armies, fleets,
// storm zones and the computer route network.
#pragma once

#include "PngImage.h"
#include "state/Tables.h"

namespace marevast::scenario {

inline constexpr int pictureScale = 4;  // pixels per map square

// Terrain colours; cities, armies and fleets in their nation's first new-game colour; storm
// zones as the outline of their 21 x 21 block; route points numbered, chains drawn as lines
// (sea routes blue, the Asian-African side orange, the European side red, sea regions yellow).
Image RenderScenario(const GameState& s);

}  // namespace marevast::scenario
