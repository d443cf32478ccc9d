/*
 * Edits a nation's two battle pauses as local values in tenths of a second. InitializeForm loads
 * them, ChangeDelay steps one and redraws both labels, and nothing reaches the game state until
 * OK.
 */
#include "views/TBattleDelays.h"

#include <cstdlib>

namespace marevast {

void TBattleDelays::InitializeForm() {
  const GameState& s = ctx.state();
  nation = static_cast<int16_t>(BattleDelayNation(s));
  if (nation >= 0) {
    attackdelay = s.nations[nation].delays[0];
    shotdelay = s.nations[nation].delays[1];
  }
  PrintNumbers();
}

void TBattleDelays::PrintNumbers() {
  auto secs = [](int tenths) {
    // The sign is split off because -5 / 10 is 0 and would lose it: -5 gives "-0.5  secs", 25
    // gives "2.5  secs".
    std::string sign = tenths < 0 ? "-" : "";
    int t = std::abs(tenths);
    return sign + std::to_string(t / 10) + "." + std::to_string(t % 10) + "  secs";
  };
  lbl_shot = secs(shotdelay);
  lbl_attack = secs(attackdelay);
}

void TBattleDelays::ChangeDelay(Control control, bool up) {
  const int step = (control == ud_shot10 || control == ud_attack10) ? 10 : 1;
  int16_t& delay = (control == ud_shot1 || control == ud_shot10) ? shotdelay : attackdelay;
  delay = StepBattleDelay(delay, up ? step : -step);
  PrintNumbers();
}

void TBattleDelays::OK() { SetBattleDelays(ctx.state(), nation, attackdelay, shotdelay); }

}  // namespace marevast
