/*
 * Builds the page afresh from the entries of the nation on turn, in their stored order, under a
 * heading and one line that depends on whether there are entries.
 */
#include "views/SinceLastTurnPage.h"

namespace marevast {

SinceLastTurnPage MakeSinceLastTurnPage(const GameContext& ctx) {
  SinceLastTurnPage page;
  const int nation = ctx.state().turn;
  const std::vector<SinceEntry> none;
  // An invalid turn reads the empty list, just as a nation without entries does.
  const std::vector<SinceEntry>& entries = ValidNation(nation) ? ctx.since[nation].entries : none;
  page.lines.push_back({"Since your last turn", TCoords{}, true});
  if (entries.empty())
    page.lines.push_back({"Nothing came near you, no city changed hands, no battle was fought.", {}});
  else
    page.lines.push_back({"A click on a line shows the place on the unit map.", {}, false, true});
  for (const SinceEntry& entry : entries) page.lines.push_back({entry.text, entry.crds});
  return page;
}

}  // namespace marevast
