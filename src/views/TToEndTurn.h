// The warning "End turn ?" of a failed end-of-turn check: its findings, of which the first five
// are shown, each beside the square of the army or fleet it speaks of.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "state/EndTurnCheck.h"

namespace marevast {

class TToEndTurn {
 public:
  static constexpr int shownlines = 5;

  explicit TToEndTurn(EndTurnCheck findings) : check(std::move(findings)) {}

  bool Fails() const { return check.fails; }
  // The lines shown, at most five.
  std::vector<std::string> Shown() const;
  // The square of the army or fleet each shown line speaks of.
  std::vector<TCoords> ShownSquares() const;

  EndTurnCheck check;
};

}  // namespace marevast
