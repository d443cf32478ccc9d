// Which nations human players lead and what their leaders are called: the choice made in the
// Human and computer leaders dialog, applied to the nations.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/GameContext.h"

namespace marevast {

inline constexpr int leadertextlength = 25;

// A leader's name as a name field takes it: at most leadertextlength characters.
std::string LeaderNameField(std::string_view name);

// One nation's row of the choice: led by a human player, and that leader's name.
struct LeaderChoice {
  bool human = false;
  std::string leader;
};
using LeaderChoices = std::array<LeaderChoice, nationcount>;

// The nations as they are led now.
LeaderChoices CurrentLeaders(const GameState& s);
// Nations chosen for a human become human-led under the name given (the unit map opens near the
// capital); human nations not chosen pass to the computer under one of their leaders' names.
void ApplyLeaderChoices(GameContext& ctx, const LeaderChoices& choices);

}  // namespace marevast
