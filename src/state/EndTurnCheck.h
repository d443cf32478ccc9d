// What the end-of-turn check found for the nation on turn: its armies and fleets that still need
// orders, each finding with the square of the army or fleet it speaks of. The turn sequence
// (turns/TurnSequence.h) makes the check; the frontend shows its findings when it fails.
#pragma once

#include <string>
#include <vector>

#include "state/Tables.h"

namespace marevast {

struct EndTurnFinding {
  std::string text;
  TCoords square;
};

struct EndTurnCheck {
  // The check fails (the warning opens); the repair finding alone never makes it fail.
  bool fails = false;
  std::vector<EndTurnFinding> findings;  // in the order found
};

}  // namespace marevast
