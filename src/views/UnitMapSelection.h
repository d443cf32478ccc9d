// What the unit map has selected; the unit map hands the army, fleet or city it names to the
// dialogs it opens.
#pragma once

#include <cstdint>

#include "state/Tables.h"

namespace marevast {

// The selected square and what stands on it; at most one of the three numbers is 0 or more.
struct UnitMapSelection {
  TCoords crds{-1, -1};  // xcrd -1: nothing selected
  int16_t square = 0;    // the square's code when it was selected
  int16_t armynum = -1;
  int16_t citynum = -1;
  int16_t fltnum = -1;
};

}  // namespace marevast
