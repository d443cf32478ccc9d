// A small world with two armies side by side and the battlefield over them, for the battle tests.
//
//   BattleWorld bw({{2, 1000}}, {{0, 2000}});   // archers of Rome (human) against light infantry
//   bw.Field();                                 // a battle under way, deployed, nobody placed
//   bw.Put(0, {3, 5});  bw.Put(20, {3, 8});     // records made from their army slots
//   bw.Turn(0);                                 // the attacker's turn starts
//   EXPECT_TRUE(bw.Sound());                    // batunits, batmap and the armies agree
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/TBattleMap.h"
#include "support/SmallWorld.h"

namespace marevast {

inline constexpr int testAttackerNation = 0;  // Rome
inline constexpr int testDefenderNation = 1;  // Carthage

class BattleWorld {
 public:
  // The attacker's army of Rome at (50, 50), the defender's of Carthage at (51, 50), at war.
  BattleWorld(const std::vector<UnitSpec>& attacker, const std::vector<UnitSpec>& defender, bool attackerHuman = true,
              bool defenderHuman = false, uint32_t seed = 1);

  SmallWorld w;
  TBattleMap b;
  int att = -1, def = -1;

  GameState& s() { return w.s(); }
  HeadlessFrontend& ui() { return w.ui; }

  // A battle under way: battleon, deployed, batturn 10 (past the cautious start), the field empty,
  // every record out of the battle.
  void Field();
  // Record r made from unit slot r mod 20 of its army, on the square, with full moves and shots.
  void Put(int r, TCoords square, int morale = 70);
  // The side's turn starts (batside := side, StartSideTurn).
  void Turn(int side);

  // The battle state's consistency, and the world's invariants, printed on failure.
  ::testing::AssertionResult Sound() const;
  // Checks Sound() after every action of the battlefield from now on.
  void CheckEveryAction();
  int failures = 0;
};

}  // namespace marevast
