/*
 * Writes the report of a finished battle once, in the constructor, from the outcome and the
 * nations' shown names.
 */
#include "views/TBattleOver.h"

#include "state/SharedOps.h"
#include "views/ShownNationName.h"

namespace marevast {

TBattleOver::TBattleOver(const GameState& s, const BattleOutcome& o) : outcome(o) {
  const std::string win = ShownNationName(s, o.winnat), lose = ShownNationName(s, o.losenat);
  lbl_victory = win + "'s  army" + "  defeats  " + lose + "'s  army.";
  lbl_winner = win + "'s army";
  lbl_loser = lose + "'s army";
  // The labels form three blocks of this many rows. With six rows, row 2 fills labels 2, 8 and 14:
  // winner's start, winner's finish, loser's start.
  const int rows = static_cast<int>(o.winstart.size());
  for (int i = 0; i < rows; ++i) {
    lbl_no[i] = CommaNumberSigned(o.winstart[i]);
    lbl_no[rows + i] = CommaNumberSigned(o.winfinish[i]);
    lbl_no[2 * rows + i] = CommaNumberSigned(o.losestart[i]);
  }
  // Amounts below 1 get the wording for no capture instead of a number.
  lbl_money = "The army of " + win + " captured " +
              (o.money >= 1 ? std::to_string(o.money) + " talents." : std::string("no money."));
  lbl_supply = "The army of " + win + " captured " +
               (o.supply >= 1 ? std::to_string(o.supply) + " tons of supplies." : std::string("no suuplies."));
}

}  // namespace marevast
