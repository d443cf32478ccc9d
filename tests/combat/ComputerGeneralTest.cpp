// The computer general: objectives, shooting and charging, approach and line checks.
#include <gtest/gtest.h>

#include <vector>

#include "combat/BattleRules.h"
#include "combat/BattleTestWorld.h"
#include "combat/ComputerGeneral.h"
#include "state/Geometry.h"

namespace marevast {
namespace {

// One own unit of Rome (human, the general turned on) against Carthage's units in row 9.
struct GeneralCase {
  int16_t own;
  std::vector<UnitSpec> enemies;
  int expected;  // the record chosen as objective
};

TEST(ComputerGeneralObjective, EachTypeHasItsPreferredPrey) {
  const GeneralCase cases[] = {
      {0, {{4, 1000}, {0, 1000}, {2, 1000}}, 22},  // light infantry: archers first
      {0, {{4, 1000}, {0, 3000}}, 21},             // then light infantry, however strong
      {0, {{4, 1000}, {1, 1000}}, 21},             // then the weakest-looking of any type
      {1, {{2, 100}, {1, 3000}}, 21},              // heavy infantry: heavy infantry first
      {4, {{0, 100}, {1, 3000}}, 21},              // heavy cavalry: heavy infantry first
      {2, {{0, 3000}, {4, 200}}, 21},              // archers: the weakest-looking of any type
  };
  for (const GeneralCase& c : cases) {
    BattleWorld bw({{c.own, 1000}}, c.enemies);
    bw.Field();
    bw.Put(0, {6, 2});
    for (int k = 0; k < static_cast<int>(c.enemies.size()); ++k) bw.Put(20 + k, {static_cast<int16_t>(2 + 4 * k), 9});
    bw.Turn(0);
    bw.b.compgen[0] = true;
    bw.ui().policy.interruptComputerGeneral = true;  // stop after the first unit
    GeneralTurn(bw.b);
    EXPECT_EQ(bw.b.cgnotes[0], c.expected) << "own type " << c.own;
    EXPECT_TRUE(bw.b.cginterrupt);
    EXPECT_TRUE(bw.Sound());
  }
}

TEST(ComputerGeneralObjective, TargetsOthersChoseLookWeakerUnlessCrowded) {
  BattleWorld bw({{0, 1000}, {0, 1000}, {0, 1000}, {0, 1000}, {0, 1000}}, {{0, 1000}, {0, 1100}});
  bw.Field();
  for (int r = 0; r < 5; ++r) bw.Put(r, {static_cast<int16_t>(r), 2});
  bw.Put(20, {3, 9});
  bw.Put(21, {8, 9});
  bw.Turn(0);
  EXPECT_EQ(ChooseTarget(bw.b, 0, anyUnitType), 20);
  bw.b.cgnotes[0] = 21;  // one other unit chose the stronger one: it now looks half as strong
  EXPECT_EQ(ChooseTarget(bw.b, 0, anyUnitType), 21);
  bw.b.cgnotes[0] = -1;
  for (int r = 0; r < 4; ++r) bw.s().batunits[r].target = 20;  // four on the weaker: twice as strong
  EXPECT_EQ(ChooseTarget(bw.b, 0, anyUnitType), 21);
  EXPECT_EQ(ChooseTarget(bw.b, 0, 3), -1);  // no light cavalry to choose
}

TEST(ComputerGeneralAct, ArchersCloseByOnlyShoot) {
  BattleWorld bw({{2, 1000}}, {{1, 3000}}, false);
  bw.Field();
  bw.Put(0, {5, 5});
  bw.Put(20, {5, 6});
  bw.Turn(0);
  ActUnit(bw.b, 0, 20);
  EXPECT_EQ(bw.s().batunits[0].shots, 7);
  EXPECT_EQ(bw.s().batunits[0].moves, 0);
  EXPECT_EQ(bw.s().batunits[0].target, -1);
  EXPECT_EQ(bw.ui().battleHighlights, 3);
  EXPECT_TRUE(bw.Sound());
}

TEST(ComputerGeneralAct, AVolleyNextToTheTargetKeepsAMoveToAttackWith) {
  BattleWorld bw({{3, 1000}, {3, 1000}}, {{1, 3000}}, false);
  bw.s().unittypes[3].batshots = 6;  // light cavalry with javelins
  bw.s().unittypes[3].batrange = 1;
  bw.Field();
  bw.Put(0, {5, 5});
  bw.Put(1, {1, 1});
  bw.Put(20, {5, 6});
  bw.Turn(0);
  CloseIn(bw.b, 0, 20);
  EXPECT_EQ(bw.s().batunits[0].moves, 1);
  EXPECT_EQ(bw.s().batunits[0].shots, 2);
  EXPECT_EQ(bw.s().batunits[0].target, 20);
  // With a single move the unit still shoots once, and then charges.
  bw.s().batunits[1].crds = {5, 7};
  bw.s().batmap[1][1] = battleemptysquare;
  bw.b.SetBattleSquare(1);
  bw.s().batunits[1].moves = 1;
  CloseIn(bw.b, 1, 20);
  EXPECT_EQ(bw.s().batunits[1].shots, 5);
  EXPECT_EQ(bw.s().batunits[1].moves, 0);
  EXPECT_EQ(bw.s().batunits[1].target, 20);
  EXPECT_TRUE(bw.Sound());
}

TEST(ComputerGeneralAct, AUnitWithoutObjectiveAdvancesOnTheNearestEnemy) {
  BattleWorld bw({{0, 1000}}, {{0, 1000}, {0, 1000}}, false);
  bw.Field();
  bw.Put(0, {2, 2});
  bw.Put(20, {12, 9});
  bw.Put(21, {2, 9});
  bw.Turn(0);
  ActUnit(bw.b, 0, -1);
  EXPECT_EQ(bw.s().batunits[0].crds, (TCoords{2, 5}));
  EXPECT_EQ(bw.s().batunits[0].target, -1);
  EXPECT_TRUE(bw.Sound());
}

TEST(ComputerGeneralCharge, ALoneEnemyOnlyWhenClearlyWeakerOthersAlwaysJoined) {
  struct Case {
    int16_t enemytroops;
    bool othersattack;
    int expected;
  } cases[] = {
      // own worth 1000 x 5 div 100 x 70 x 10 = 35000; a lone enemy qualifies while s x 2 div 3 < 35000
      {1400, false, 20},  // 70 x 70 x 10 = 49000: 32666 < 35000
      {1600, false, -1},  // 80 x 70 x 10 = 56000: 37333
      {3000, true, 20},   // already attacked: s <= 0, joined
  };
  for (const Case& c : cases) {
    BattleWorld bw({{0, 1000}, {0, 1000}}, {{0, c.enemytroops}}, false);
    bw.Field();
    bw.Put(0, {5, 5});
    bw.Put(1, {4, 6});
    bw.Put(20, {5, 6});
    bw.Turn(0);
    if (c.othersattack) bw.s().batunits[1].target = 20;
    bw.s().batunits[1].moves = 0;  // record 1 takes no part
    FinalShotsAndCharges(bw.b);
    EXPECT_EQ(bw.s().batunits[0].target, c.expected) << c.enemytroops;
  }
}

TEST(ComputerGeneralPaths, LinesAndReachableSquares) {
  BattleWorld bw({{0, 1000}, {0, 1000}}, {{0, 1000}}, false);
  bw.Field();
  bw.Put(0, {2, 2});
  bw.Put(1, {4, 4});
  bw.Put(20, {6, 6});
  bw.Turn(0);
  struct Case {
    TCoords from, to;
    bool clear, reach;
  } cases[] = {
      {{2, 2}, {2, 2}, false, false},  // the same square
      {{2, 2}, {3, 3}, true, true},    // adjacent
      {{2, 2}, {6, 6}, false, false},  // (4, 4) is in the way
      {{2, 2}, {2, 8}, true, true},
      {{4, 5}, {6, 6}, true, false},  // adjacent to the enemy, whose square is not empty
      {{7, 7}, {9, 11}, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PathClear(bw.b, c.from, c.to), c.clear) << c.to.xcrd << "," << c.to.ycrd;
    EXPECT_EQ(CanReach(bw.b, c.from, c.to), c.reach) << c.to.xcrd << "," << c.to.ycrd;
  }
  // Blocked from its prey, the unit heads for the nearest reachable square next to it.
  TCoords s = FindApproach(bw.b, 0);
  EXPECT_EQ(SquareDistance(s, {6, 6}), 1);
  EXPECT_TRUE(CanReach(bw.b, {2, 2}, s));
}

}  // namespace
}  // namespace marevast
