// The dialog "Change delays": the pauses the battlefield shows after each shot and each attack,
// for the nation of the side on turn, changed by 0.1 or 1.0 seconds with four spinners.
#pragma once

#include <cstdint>
#include <string>

#include "combat/BattleEnd.h"

namespace marevast {

class TBattleDelays {
 public:
  explicit TBattleDelays(GameContext& context) : ctx(context) {}
  GameContext& ctx;
  int16_t nation = -1;
  int16_t shotdelay = 0, attackdelay = 0;  // tenths of a second, within ranges::battlePause
  std::string lbl_shot, lbl_attack;

  enum Control { ud_shot1, ud_shot10, ud_attack1, ud_attack10 };

  void InitializeForm();
  void PrintNumbers();
  void ChangeDelay(Control control, bool up);
  void OK();
  void Cancel() {}
};

}  // namespace marevast
