/*
 * Clips transfers to what the giver holds and the receiver has room for, and builds the refusal
 * wording from the limits themselves.
 */
#include "forces/ForceLimits.h"

#include <algorithm>

#include "state/SharedOps.h"

namespace marevast {

void MoveUpTo(int16_t& giver, int16_t& receiver, int step, int32_t room) {
  const int32_t amount = std::min<int32_t>({step, std::max<int32_t>(0, giver), std::max<int32_t>(0, room)});
  giver = static_cast<int16_t>(giver - amount);
  receiver = static_cast<int16_t>(receiver + amount);
}

// A receiver already above maxCarriedMoney gets nothing, as its negative room counts as 0.
void MoveCarriedMoney(int16_t& giver, int16_t& receiver, int step) {
  MoveUpTo(giver, receiver, step, maxCarriedMoney - receiver);
}

std::string TroopLimitText() { return CommaNumberSigned(maxArmyTroops); }

std::string FullArmyMessage() { return "This army already has " + std::to_string(armyunitslots) + " units."; }

}  // namespace marevast
