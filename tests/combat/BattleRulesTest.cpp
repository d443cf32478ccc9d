// The combat rules: shot strength, shots, fights, morale and rout, walks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/BattleRules.h"
#include "combat/BattleTestWorld.h"
#include "state/SharedOps.h"

namespace marevast {
namespace {

// Small-world types: 0 light infantry (vuln 3), 1 heavy infantry (1), 2 archers (range 4, 10 shots,
// vuln 2), 3 light cavalry (2), 4 heavy cavalry (1); matchups[a][b] = 10 + a - b.
TEST(BattleShotStrength, RangeQualityAndCaps) {
  struct Case {
    int troops, quality, morale, targettype, targettroops, distance, expected;
  } cases[] = {
      // g = 1000 x 5 x 70 x 3 div 155000 = 6
      {1000, 5, 70, 0, 2000, 4, 7},   // exactly at range: normal
      {1000, 5, 70, 0, 2000, 3, 13},  // one square closer: doubled
      {1000, 0, 70, 0, 2000, 1, 1},   // quality 0 shoots with strength 1
      {1000, 9, 99, 0, 4, 4, 3},      // no more than half the target's troops
      {6, 9, 99, 0, 2000, 4, 1},      // no more than a third of the shooter's
  };
  for (const Case& c : cases) {
    BattleWorld bw({{2, static_cast<int16_t>(c.troops), static_cast<int16_t>(c.quality)}},
                   {{static_cast<int16_t>(c.targettype), static_cast<int16_t>(c.targettroops)}});
    bw.Field();
    bw.Put(0, {3, 2}, c.morale);
    bw.Put(20, {3, static_cast<int16_t>(2 + c.distance)});
    EXPECT_EQ(ShotStrength(bw.b, 0, 20), c.expected) << "troops " << c.troops << " distance " << c.distance;
  }
}

TEST(BattleShoot, LossesMoraleAndReport) {
  BattleWorld bw({{2, 1000, 9}}, {{0, 2000}});
  bw.Field();
  bw.Put(0, {3, 2}, 99);
  bw.Put(20, {3, 5}, 80);
  bw.Turn(0);
  int n = ShotStrength(bw.b, 0, 20);
  RandomGenerator replay = bw.w.ctx.rng;
  int loss = replay.Random(n) + replay.Random(n);
  ASSERT_GT(loss, 0);
  Shoot(bw.b, 0, 20);

  const TBattleUnit& a = bw.s().batunits[0];
  const TBattleUnit& t = bw.s().batunits[20];
  EXPECT_EQ(a.shots, 9);
  EXPECT_EQ(a.moves, 2);
  EXPECT_EQ(t.troops, 2000 - loss);
  EXPECT_EQ(t.morale, 80 - std::min(3, loss * 35 / 2001));
  EXPECT_GE(t.morale, 77);
  EXPECT_EQ(bw.ui().sounds.back(), 3);
  EXPECT_EQ(bw.ui().battleHighlights, 0);  // a player's shot is not highlighted
  std::vector<std::string> expected = {"archers",
                                       "archers",
                                       "Troops   1,000     ",
                                       " ",
                                       " SHOOTS AT",
                                       " ",
                                       "light infantry",
                                       "light infantry",
                                       "Troops   2,000     ",
                                       " ",
                                       "TROOP LOSSES  " + CommaNumberSigned(loss)};
  EXPECT_EQ(InfoLines(bw.s()), expected);
  EXPECT_TRUE(bw.Sound());
}

TEST(BattleShoot, QualityZeroNeverHurtsAndADestroyedUnitIsReported) {
  BattleWorld bw({{2, 1000, 0}, {2, 2000, 9}}, {{0, 2000}, {4, 2}});
  bw.Field();
  bw.Put(0, {3, 2});
  bw.Put(1, {5, 2}, 99);
  bw.Put(20, {3, 5});
  bw.Put(21, {5, 4});
  bw.Turn(0);
  for (int shot = 0; shot < 3; ++shot) Shoot(bw.b, 0, 20);
  EXPECT_EQ(bw.s().batunits[20].troops, 2000);

  // Two men of heavy cavalry cannot stand a shot (below maxsize div 25) whatever happens.
  Shoot(bw.b, 1, 21);
  EXPECT_FALSE(bw.b.InBattle(21));
  EXPECT_EQ(bw.s().batmap[5][4], battleemptysquare);
  if (bw.s().batunits[21].troops <= 0)
    EXPECT_EQ(std::string(Text(bw.s().infolines[10])), "Unit destroyed !");
  else
    EXPECT_EQ(std::string(Text(bw.s().infolines[10])).substr(0, 14), "TROOP LOSSES  ");
  EXPECT_TRUE(bw.Sound());
}

// Four light infantry of 2,000 (quality 5, morale 70) attack heavy infantry of 3,000 (same).
// SA = 9 x 2000 x 120 div 2000 + 12 = 1092, SD = 11 x 3000 x 120 div 2000 + 12 = 1992.
// Attacker: r = 2000 x 1992 div 1092 div 12 + 1 = 305; defender: r = 3000 x 1092 div 1992 div 10 + 1 = 165.
TEST(BattleMelee, FourAttackersShareTheLossesAndTheReportIsExact) {
  BattleWorld bw({{0, 2000}, {0, 2000}, {0, 2000}, {0, 2000}}, {{1, 3000}});
  bw.Field();
  TCoords around[4] = {{5, 5}, {6, 5}, {7, 5}, {5, 6}};
  for (int r = 0; r < 4; ++r) bw.Put(r, around[r]);
  bw.Put(20, {6, 6});
  bw.Turn(0);
  for (int r = 0; r < 4; ++r) bw.s().batunits[r].target = 20;

  RandomGenerator replay = bw.w.ctx.rng;
  int la = (replay.Random(305) + replay.Random(305)) * (5 - 4) / 5;
  la = std::min(la, 2000 * 4 / 10) + 1;
  int ld = (replay.Random(165) + replay.Random(165)) * (2 * 4 + 5) / 5;
  ld = std::min(ld, 3000 * 4 / 10) + 1;

  std::vector<GameState> afterFight;
  bw.b.afterAction = [&] { afterFight.push_back(bw.s()); };
  bw.ui().ClearRecord();
  MeleePhase(bw.b);  // ownfirst is 0: the attacker's orders are carried out
  ASSERT_GE(afterFight.size(), 1u);
  const GameState& first = afterFight[0];
  EXPECT_EQ(first.batunits[0].troops, 2000 - la);
  EXPECT_EQ(first.batunits[20].troops, 3000 - ld);
  bool attackerGains = 2000 / la > 3000 / ld;
  EXPECT_EQ(first.batunits[0].morale, attackerGains ? 72 : 67);
  EXPECT_EQ(first.batunits[20].morale, attackerGains ? 67 : 72);
  std::vector<std::string> expected = {"light infantry",
                                       "light infantry",
                                       "Troops   2,000     ",
                                       " ",
                                       " ATTACKS",
                                       " ",
                                       "heavy infantry",
                                       "heavy infantry",
                                       "Troops   3,000     ",
                                       " ",
                                       "UNIT  LOSSES",
                                       "Attacker  " + CommaNumberSigned(la),
                                       "Defender  " + CommaNumberSigned(ld)};
  EXPECT_EQ(InfoLines(first), expected);
  EXPECT_EQ(bw.ui().sounds.front(), 5);
  EXPECT_EQ(bw.ui().pauses, static_cast<int>(afterFight.size()));  // the attack delay after every fight
  // Orders stay set after the fights.
  for (int r = 0; r < 4; ++r) {
    if (bw.b.InBattle(r) && bw.b.InBattle(20)) {
      EXPECT_EQ(bw.s().batunits[r].target, 20);
    }
  }
  EXPECT_TRUE(bw.Sound());
}

TEST(BattleMelee, AFightReportsARoutedSide) {
  // Heavy cavalry of 1,500 rides down 20 light infantry: the defender leaves the battle.
  BattleWorld bw({{4, 1500, 9}}, {{0, 20, 1}, {0, 3000}});
  bw.Field();
  bw.Put(0, {5, 5}, 99);
  bw.Put(20, {5, 6}, 30);
  bw.Put(21, {9, 9}, 90);
  bw.Turn(0);
  bw.s().batunits[0].target = 20;
  MeleePhase(bw.b);
  EXPECT_FALSE(bw.b.InBattle(20));
  EXPECT_EQ(std::string(Text(bw.s().infolines[12])), "Defender  routed");
  EXPECT_EQ(bw.s().batunits[21].morale, 84);  // a friend routed: -6
  EXPECT_FALSE(bw.b.batover);
  EXPECT_TRUE(bw.Sound());
}

TEST(BattleMoraleCheck, RoutShakesFriendsWithoutAChainAndEndsTheBattle) {
  BattleWorld bw({{0, 150}, {0, 2000}, {0, 2000}, {0, 2000}}, {{0, 2000}, {0, 2000}});
  bw.Field();
  bw.Put(0, {1, 1}, 95);  // 150 men: below 4000 div 25 = 160, out at its next loss whatever its morale
  bw.Put(1, {2, 1}, 35);  // 35 - 6 = 29: taken out at once
  bw.Put(2, {3, 1}, 40);  // 40 - 6 = 34: stays (no second -6 for the friend above)
  bw.Put(3, {4, 1}, 90);
  bw.Put(20, {1, 9}, 97);
  bw.Put(21, {2, 9}, 50);
  bw.Turn(1);
  bw.s().batunits[20].target = 0;
  bw.s().batunits[21].target = 3;
  MoraleCheck(bw.b, 0);
  EXPECT_FALSE(bw.b.InBattle(0));
  EXPECT_FALSE(bw.b.InBattle(1));
  EXPECT_EQ(bw.s().batunits[2].morale, 34);
  EXPECT_EQ(bw.s().batunits[3].morale, 84);
  EXPECT_EQ(bw.s().batunits[20].morale, 99);
  EXPECT_EQ(bw.s().batunits[21].morale, 55);
  EXPECT_EQ(bw.s().batunits[20].target, -1);  // its target left
  EXPECT_EQ(bw.s().batunits[21].target, 3);
  EXPECT_EQ(bw.s().batmap[1][1], battleemptysquare);
  EXPECT_EQ(bw.s().batmap[2][1], battleemptysquare);
  EXPECT_FALSE(bw.b.batover);
  EXPECT_TRUE(bw.Sound());

  // A steady unit stays; morale below 20 always leaves, and its friend at 34 drops to 28 and goes
  // with it: the side has no unit left and the battle is over.
  MoraleCheck(bw.b, 3);
  EXPECT_TRUE(bw.b.InBattle(3));
  bw.s().batunits[3].morale = 19;
  MoraleCheck(bw.b, 3);
  EXPECT_FALSE(bw.b.InBattle(3));
  EXPECT_FALSE(bw.b.InBattle(2));
  EXPECT_TRUE(bw.b.batover);
  EXPECT_TRUE(bw.Sound());
}

TEST(BattleStrength, StrongerEnemyAndEnemyNear) {
  // Light infantry of 1,000 (q5, m70) against heavy cavalry: 1000 x 5 div 100 x 70 x 6 = 21000;
  // the cavalry's worth troops x 5 div 100 x 70 x 14 reaches it from 440 men.
  struct Case {
    int16_t enemytroops;
    bool stronger;
  } cases[] = {{1000, true}, {440, true}, {439, false}};
  for (const Case& c : cases) {
    BattleWorld bw({{0, 1000}}, {{4, c.enemytroops}});
    bw.Field();
    bw.Put(0, {5, 5});
    bw.Put(20, {7, 7});
    EXPECT_EQ(StrongerEnemy(bw.b, 0, 20), c.stronger) << c.enemytroops;
    EXPECT_EQ(EnemyNear(bw.b, 0, {6, 6}), c.stronger);
    EXPECT_FALSE(EnemyNear(bw.b, 0, {5, 5}));  // two squares away
  }
}

TEST(BattleMove, AWalkStopsBeforeAnOccupiedSquareAndSideStepsObstacles) {
  BattleWorld bw({{0, 1000}, {0, 1000}, {0, 1000}}, {{1, 1000}});
  bw.Field();
  bw.Put(0, {2, 2});
  bw.Put(20, {2, 5});
  bw.Put(1, {8, 3});  // an own unit in the way of record 2
  bw.Put(2, {8, 2});
  bw.Turn(0);
  bw.CheckEveryAction();

  MoveUnit(bw.b, 0, {2, 5});  // toward the enemy: two steps, then the enemy's square stops it
  EXPECT_EQ(bw.s().batunits[0].crds, (TCoords{2, 4}));
  EXPECT_EQ(bw.s().batunits[0].moves, 1);
  EXPECT_EQ(bw.s().batunits[0].target, -1);  // a player's walk never gives orders

  bw.ui().ClearRecord();
  MoveUnit(bw.b, 2, {8, 5});  // (8, 3) is taken: the first side square (9, 3), then back on the line
  EXPECT_EQ(bw.s().batunits[2].crds, (TCoords{8, 5}));
  EXPECT_EQ(bw.s().batunits[2].moves, 0);
  EXPECT_EQ(bw.ui().sounds, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(bw.ui().pauses, 3);
  EXPECT_EQ(bw.failures, 0);
}

TEST(BattleMove, ComputerRulesOfTheWalk) {
  // The attacker is computer-led: a unit with one move left will not step next to a stronger enemy.
  BattleWorld bw({{0, 1000}, {0, 1000}, {2, 1000}}, {{4, 1500, 9}, {0, 10, 1}, {0, 2000}}, false, true);
  bw.Field();
  bw.Put(0, {5, 4});
  bw.Put(20, {5, 6});
  bw.Put(1, {9, 4});
  bw.Put(21, {9, 6});
  bw.Put(2, {1, 1});
  bw.Put(22, {1, 5});
  bw.Turn(0);
  bw.CheckEveryAction();
  ASSERT_TRUE(bw.b.IsComputerSide());

  bw.s().batunits[0].moves = 1;
  MoveUnit(bw.b, 0, {5, 5});
  EXPECT_EQ(bw.s().batunits[0].crds, (TCoords{5, 4}));
  EXPECT_EQ(bw.s().batunits[0].moves, 0);

  bw.s().batunits[1].moves = 1;  // the enemy there is weak: the step is taken
  MoveUnit(bw.b, 1, {9, 5});
  EXPECT_EQ(bw.s().batunits[1].crds, (TCoords{9, 5}));
  EXPECT_EQ(bw.s().batunits[1].target, -1);

  // Next to an enemy on the walk's goal with at most one move left: an attack order, no step.
  bw.s().batunits[1].moves = 1;
  MoveUnit(bw.b, 1, {9, 6});
  EXPECT_EQ(bw.s().batunits[1].target, 21);
  EXPECT_EQ(bw.s().batunits[1].crds, (TCoords{9, 5}));
  EXPECT_EQ(bw.s().batunits[1].moves, 1);

  // Archers with an enemy in range on the goal shoot while they have moves and shots.
  MoveUnit(bw.b, 2, {1, 5});
  EXPECT_EQ(bw.s().batunits[2].crds, (TCoords{1, 1}));
  EXPECT_EQ(bw.s().batunits[2].moves, 0);
  EXPECT_EQ(bw.s().batunits[2].shots, 7);
  EXPECT_EQ(bw.ui().battleHighlights, 3);
  EXPECT_EQ(bw.failures, 0);
}

}  // namespace
}  // namespace marevast
