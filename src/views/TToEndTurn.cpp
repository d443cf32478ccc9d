/*
 * Picks the findings that fit in the end-of-turn warning. Both lists use the same order and limit,
 * so entry i of one matches entry i of the other.
 */
#include "views/TToEndTurn.h"

#include <algorithm>

namespace marevast {

std::vector<std::string> TToEndTurn::Shown() const {
  std::vector<std::string> lines;
  for (int i = 0; i < std::min<int>(shownlines, static_cast<int>(check.findings.size())); ++i)
    lines.push_back(check.findings[i].text);
  return lines;
}

std::vector<TCoords> TToEndTurn::ShownSquares() const {
  std::vector<TCoords> squares;
  for (int i = 0; i < std::min<int>(shownlines, static_cast<int>(check.findings.size())); ++i)
    squares.push_back(check.findings[i].square);
  return squares;
}

}  // namespace marevast
