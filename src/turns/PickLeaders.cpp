/*
 * Reads who leads each nation into rows indexed by nation number and writes edited rows back,
 * touching only nations whose human flag differs from their row, so unedited rows change nothing.
 */
#include "turns/PickLeaders.h"

#include <algorithm>

namespace marevast {

std::string LeaderNameField(std::string_view name) { return std::string(name.substr(0, leadertextlength)); }

LeaderChoices CurrentLeaders(const GameState& s) {
  LeaderChoices choices;
  for (int n = 0; n < nationcount; ++n)
    choices[n] = {s.nations[n].human != 0, LeaderNameField(Text(s.nations[n].leader))};
  return choices;
}

void ApplyLeaderChoices(GameContext& ctx, const LeaderChoices& choices) {
  GameState& s = ctx.state();
  for (int n = 0; n < nationcount; ++n) {
    TNation& nation = s.nations[n];
    const LeaderChoice& choice = choices[n];
    // A nation already led by a human matches neither branch when chosen again, so it keeps its
    // stored leader name whatever its row says.
    if (choice.human && !nation.human) {
      // Raises only: money -300 becomes 0, unity 380 becomes 450, while unity 700 stays.
      nation.money = std::max(0, nation.money);
      nation.unity = std::max<int16_t>(450, nation.unity);
      nation.human = 1;
      SetText(nation.leader, LeaderNameField(choice.leader));
      // The player's unit map opens near the capital (a nation without one keeps its view).
      if (nation.capital >= 0 && nation.capital < citycount) {
        const TCoords c = s.cities[nation.capital].crds;
        nation.viewy = static_cast<int16_t>(c.ycrd - 4);
        nation.viewx = static_cast<int16_t>(c.xcrd - 4);
      }
    } else if (!choice.human && nation.human) {
      nation.human = 0;
      // Draws one random number per nation handed over, in nation order, so reordering the loop
      // changes which names a given seed yields.
      SetText(nation.leader, Text(s.leadernames[n][ctx.rng.Random(leadernamecount)]));
      nation.money = std::max(0, nation.money);
      nation.unity = std::max<int16_t>(500, nation.unity);
    }
  }
}

}  // namespace marevast
