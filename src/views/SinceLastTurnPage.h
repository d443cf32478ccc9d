// The information window's page "Since your last turn": what the record of the nation on turn
// holds (state/SinceLastTurn.h), a heading and one line for each entry, each with the square a
// click on it centres the unit map on.
#pragma once

#include <string>
#include <vector>

#include "state/GameContext.h"

namespace marevast {

struct SinceLastTurnPage {
  struct Line {
    std::string text;
    TCoords crds;  // (-1, -1): the line points nowhere
    bool heading = false;
    bool hint = false;  // how the page is used, not part of the record
  };
  std::vector<Line> lines;
};

SinceLastTurnPage MakeSinceLastTurnPage(const GameContext& ctx);

}  // namespace marevast
