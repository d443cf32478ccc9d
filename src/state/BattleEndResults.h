// What the end of a tactical battle hands to the windows: the battle's outcome and the peace
// terms of its dialogs. The combat rules (combat/BattleEnd.h) draw them; the frontend shows them.
#pragma once

#include <array>
#include <cstdint>

#include "state/Tables.h"

namespace marevast {

// Troops summed by unit type, in type order, and their total last.
using TroopsByType = std::array<int32_t, unittypecount + 1>;
inline constexpr int troopstotal = unittypecount;

// Who won the battle that has just ended and what both armies held.
struct BattleOutcome {
  int16_t winarmy = -1, losearmy = -1;
  int16_t winfirst = 0;  // the first record of the winning side in batunits: 0 or 20
  int16_t winnat = -1, losenat = -1;
  TroopsByType winstart{}, winfinish{}, losestart{};  // the armies as they entered, the winner's survivors
  int16_t money = 0, supply = 0;                      // what the losing army carried, taken by the winner
};

// The terms a beaten computer nation, or the computer nation that beat a human, offers.
struct OfferedPeaceTerms {
  int16_t win = -1, lose = -1;
  int16_t reparation = 0;
  bool honourable = true;
};

// The peace between two human nations: the terms they would normally agree on and how far the
// money may go each way (positive: the loser pays the winner).
struct HumanPeaceTerms {
  int16_t win = -1, lose = -1;
  int16_t reparation = 0;
  bool honourable = true;
  int16_t peacemoney = 0;  // the money the terms propose: the reparation, or 0 for an honourable peace
  int16_t winlimit = 0, loselimit = 0;
};

}  // namespace marevast
