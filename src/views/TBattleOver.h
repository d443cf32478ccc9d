// The dialog "Battle ended": who defeated whom, both armies by unit type at the start and the
// finish, and what the winner captured, written from the battle's outcome.
#pragma once

#include <array>
#include <string>

#include "combat/BattleEnd.h"

namespace marevast {

class TBattleOver {
 public:
  TBattleOver(const GameState& s, const BattleOutcome& outcome);  // the InitializeForm texts

  BattleOutcome outcome;
  std::string lbl_victory, lbl_winner, lbl_loser, lbl_money, lbl_supply;
  // lbl_no1..lbl_no18: winner start by type and total, winner finish, loser start.
  std::array<std::string, 18> lbl_no;
  static constexpr const char* rowCaptions[unittypecount + 1] = {"light infantry", "heavy infantry", "archers",
                                                                 "light cavalry",  "heavy cavalry",  "total troops"};
};

}  // namespace marevast
