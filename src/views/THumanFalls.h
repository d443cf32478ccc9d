// The report of a fallen human leader ("End of Game"), label by label: why the game ended and
// the nation as the leader found it and left it.
#pragma once

#include <string>

#include "state/GameContext.h"

namespace marevast {

struct THumanFalls {
  THumanFalls(const GameState& s, int nation);
  std::string result1, result2, changes;
  std::string nat1, pop1, cities1, money1;
  std::string nat2, pop2, cities2, money2;
};

}  // namespace marevast
