// The battlefield: set-up, deployment, the turn sequence, clicks, the unit lists, surrender.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "combat/BattleRules.h"
#include "combat/BattleTestWorld.h"
#include "combat/TBattleMap.h"
#include "state/SharedOps.h"

namespace marevast {
namespace {

TEST(BattleSetUp, HumanAttackerAgainstComputerDefender) {
  // Carthage's archers come first in its army: the sort for battle puts the heavy infantry first.
  BattleWorld bw({{0, 2000}, {3, 1000, 7, 3}, {2, 800}}, {{2, 500, 5, 2}, {1, 3000}});
  bw.s().nations[testAttackerNation].delays[0] = 5;
  bw.s().nations[testAttackerNation].delays[1] = 7;
  bw.CheckEveryAction();
  bw.b.StartBattle();

  const GameState& s = bw.s();
  EXPECT_TRUE(s.battleon);
  EXPECT_FALSE(s.deployed);
  EXPECT_EQ(s.batside, 0);  // the defender deployed itself; now the human places his units
  EXPECT_EQ(s.batturn, 2);
  EXPECT_EQ(bw.b.caption, "Rome  v  Carthage          Rome to place units.");
  EXPECT_EQ(bw.ui().battleCaptions.size(), 2u);
  EXPECT_EQ(s.armies[bw.def].morale, 63);
  EXPECT_EQ(s.armies[bw.att].morale, 60);
  EXPECT_EQ(s.armies[bw.def].units[0].utype, 1);
  EXPECT_EQ(s.nations[testDefenderNation].delays[0], 5);
  EXPECT_EQ(s.nations[testDefenderNation].delays[1], 7);
  EXPECT_EQ(s.nations[testAttackerNation].infopos[0], 458);
  EXPECT_EQ(s.nations[testAttackerNation].infopos[1], bw.ui().MainClientTop() + 29);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(s.batunits[k].crds, (TCoords{static_cast<int16_t>(k), 0}));
    EXPECT_EQ(s.batunits[k].shots, s.unittypes[s.batunits[k].utype].batshots);
  }
  for (int r : {0, 1, 2, 20, 21}) {
    EXPECT_GE(s.batunits[r].morale, 60);
    EXPECT_LE(s.batunits[r].morale, 90);
  }
  for (int r : {20, 21}) EXPECT_GE(s.batunits[r].crds.ycrd, 9) << r;
  EXPECT_EQ(s.batunits[2].troops, 800);
  EXPECT_EQ(s.batunits[22].troops, 0);

  // Placing is allowed in the own three rows only.
  bw.b.OnMapClick({0, 0}, MouseButton::Left);
  EXPECT_EQ(bw.b.selunit, 0);
  bw.b.OnMapClick({5, 5}, MouseButton::Left);
  EXPECT_EQ(s.batunits[0].crds, (TCoords{0, 0}));
  bw.ui().ClearRecord();
  bw.b.OnMapClick({5, 2}, MouseButton::Left);
  EXPECT_EQ(s.batunits[0].crds, (TCoords{5, 2}));
  EXPECT_EQ(s.batmap[0][0], battleemptysquare);
  EXPECT_EQ(bw.ui().sounds, (std::vector<int>{1}));
  EXPECT_EQ(bw.b.selunit, -1);
  EXPECT_EQ(bw.b.cursorsq.xcrd, -1);

  // Deployment over: the attacker moves first.
  bw.b.EndTurn();
  EXPECT_TRUE(s.deployed);
  EXPECT_EQ(s.batside, 0);
  EXPECT_EQ(s.batturn, 3);
  EXPECT_EQ(bw.b.caption, "Rome  v  Carthage          Rome to move units.");
  EXPECT_EQ(s.batunits[0].moves, 3);

  // A whole round: the computer defender moves, and the turn is the human's again.
  bw.b.EndTurn();
  EXPECT_EQ(s.batside, 0);
  EXPECT_EQ(s.batturn, 5);
  EXPECT_EQ(bw.failures, 0);
  EXPECT_TRUE(bw.Sound());
}

TEST(BattleSetUp, TheSortForBattle) {
  // Keys troops x matchups[type][0] div matchups[0][type] (small world: 10 + a - b): light
  // infantry 1,000 -> 1000, archers 800 -> 1200, heavy cavalry 500 -> 1166, light infantry
  // 1,200 -> 1200. Descending; a later slot replaces only on a strictly larger key.
  BattleWorld bw({{0, 1000}}, {{0, 1000}, {2, 800}, {4, 500}, {0, 1200}});
  bw.b.SortUnitsForBattle(bw.def);
  const TArmy& a = bw.s().armies[bw.def];
  const int16_t types[4] = {2, 0, 4, 0}, troops[4] = {800, 1200, 500, 1000};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(a.units[k].utype, types[k]) << k;
    EXPECT_EQ(a.units[k].troops, troops[k]) << k;
  }
  EXPECT_EQ(a.units[4].troops, 0);
  EXPECT_TRUE(bw.Sound());
}

TEST(BattleSideTurn, TheCautiousStartOfAComputerSide) {
  struct Case {
    bool computer;
    int batturn;
    int16_t enemyrow;
    int lightmoves, heavymoves;
  } cases[] = {
      {true, 5, 9, 1, 2},   // armies apart in the first turns: one square at a time, heavy infantry excepted
      {true, 10, 9, 3, 2},  // from the tenth turn on, full moves
      {true, 5, 4, 3, 2},   // two squares apart: full moves
      {false, 5, 9, 3, 2},  // a human side is never held back
  };
  for (const Case& c : cases) {
    BattleWorld bw({{0, 1000}, {1, 1000}}, {{0, 1000}}, !c.computer);
    bw.Field();
    bw.Put(0, {3, 2});
    bw.Put(1, {5, 2});
    bw.Put(20, {3, c.enemyrow});
    bw.s().batturn = static_cast<int16_t>(c.batturn);
    bw.Turn(0);
    EXPECT_EQ(bw.s().batunits[0].moves, c.lightmoves) << c.batturn << " " << c.enemyrow;
    EXPECT_EQ(bw.s().batunits[1].moves, c.heavymoves);
    EXPECT_EQ(bw.s().batturn, c.batturn + 1);
  }
}

TEST(BattleAutoDeploy, TheFormationBlocks) {
  BattleWorld bw({{0, 1000}, {0, 1000}, {0, 1000}, {0, 1000}, {2, 500}, {1, 900}}, {{3, 800}});
  for (auto& f : bw.s().battletypes) {
    const int16_t formation[4] = {0, 1, 3, 4};
    std::copy(std::begin(formation), std::end(formation), f);
  }
  bw.Field();
  bw.s().deployed = false;
  for (int r = 0; r < 6; ++r) bw.Put(r, {static_cast<int16_t>(r), 0});
  bw.Put(20, {0, 11});
  bw.Turn(0);
  bw.b.AutoDeploy();
  // Block 0 (light infantry) fills columns 1..3 from the front row 2 backward; block 1 (heavy
  // infantry) takes the archers after its own units.
  const TCoords expected[6] = {{1, 2}, {2, 2}, {3, 2}, {1, 1}, {5, 2}, {4, 2}};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(bw.s().batunits[r].crds, expected[r]) << r;
  EXPECT_TRUE(bw.Sound());
}

TEST(BattleAutoDeploy, EveryUnitGetsASquareOfItsOwnInItsRows) {
  // Seventeen heavy infantry and archers share one block of nine squares; heavy cavalry is left
  // out of a formation that repeats heavy infantry.
  std::vector<UnitSpec> crowded;
  for (int k = 0; k < 12; ++k) crowded.push_back({1, 1000});
  for (int k = 0; k < 5; ++k) crowded.push_back({2, 500});
  for (int k = 0; k < 3; ++k) crowded.push_back({4, 700});
  std::vector<UnitSpec> mixed;
  for (int k = 0; k < 20; ++k) mixed.push_back({static_cast<int16_t>(k % 5), 900});
  for (const auto& army : {crowded, mixed}) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      BattleWorld bw(army, army, false, false, seed);
      for (auto& f : bw.s().battletypes) {
        const int16_t formation[4] = {1, 1, 2, 0};
        if (seed % 2 == 0) std::copy(std::begin(formation), std::end(formation), f);
      }
      bw.b.concludeBattle = false;
      bw.b.turnlimit = 2;  // the two deployment turns only
      bw.b.StartBattle();
      ASSERT_TRUE(bw.s().deployed);
      std::set<std::pair<int, int>> squares;
      for (int r = 0; r < battleunitcount; ++r) {
        const TBattleUnit& u = bw.s().batunits[r];
        ASSERT_GT(u.troops, 0);
        if (r < 20)
          EXPECT_LE(u.crds.ycrd, 2) << r;
        else
          EXPECT_GE(u.crds.ycrd, 9) << r;
        EXPECT_TRUE(squares.insert({u.crds.xcrd, u.crds.ycrd}).second) << "two units on one square, seed " << seed;
      }
      EXPECT_TRUE(bw.Sound()) << "seed " << seed;
    }
  }
}

class BattleClicks : public ::testing::Test {
 protected:
  // Rome (human, on turn): light infantry, mercenary light cavalry, archers; Carthage: heavy
  // infantry and mercenary archers.
  BattleClicks() : bw({{0, 2000}, {3, 1000, 7, 3}, {2, 800}}, {{1, 3000}, {2, 500, 5, 2}}) {
    bw.Field();
    bw.Put(0, {5, 5});
    bw.Put(1, {8, 2}, 90);
    bw.Put(2, {5, 2});
    bw.Put(20, {5, 6});
    bw.Put(21, {12, 9});
    bw.Turn(0);
    bw.CheckEveryAction();
  }
  BattleWorld bw;
};

TEST_F(BattleClicks, SelectingAndOrderingAnAttack) {
  bw.b.OnMapClick({5, 5}, MouseButton::Left);
  EXPECT_EQ(bw.b.selunit, 0);
  EXPECT_EQ(bw.b.cursorsq, (TCoords{5, 5}));
  std::vector<std::string> own = {"Rome's army",      "light infantry",   "light infantry", "Troops -2,000     ",
                                  "Quality -Average", "Morale -Moderate", "Moves -3",       "Shots -0"};
  EXPECT_EQ(InfoLines(bw.s()), own);

  // The enemy next to it: an attack order, carried out only when the turn ends.
  bw.ui().ClearRecord();
  bw.b.OnMapClick({5, 6}, MouseButton::Left);
  EXPECT_EQ(bw.s().batunits[0].target, 20);
  EXPECT_EQ(bw.s().batunits[20].troops, 3000);
  EXPECT_EQ(bw.ui().sounds, (std::vector<int>{5}));
  EXPECT_EQ(bw.b.selunit, -1);
  std::vector<std::string> ordered = own;
  for (const char* line : {" ", "Unit set to attack", "heavy infantry", "heavy infantry", "Troops   3,000     "})
    ordered.push_back(line);
  EXPECT_EQ(InfoLines(bw.s()), ordered);

  // Moving cancels the order.
  bw.b.OnMapClick({5, 5}, MouseButton::Left);
  bw.b.OnMapClick({4, 4}, MouseButton::Left);
  EXPECT_EQ(bw.s().batunits[0].crds, (TCoords{4, 4}));
  EXPECT_EQ(bw.s().batunits[0].target, -1);
  EXPECT_EQ(bw.b.selunit, 0);  // selected again at its new square, with moves left

  // An enemy far away: its details, fewer lines, and nothing selected.
  bw.b.OnMapClick({12, 9}, MouseButton::Left);
  EXPECT_EQ(bw.b.selunit, -1);
  std::vector<std::string> enemy = {"Carthage's army", "Band 2 mercenaries", "archers", "Troops -500       "};
  EXPECT_EQ(InfoLines(bw.s()), enemy);
  EXPECT_EQ(bw.failures, 0);
}

TEST_F(BattleClicks, AMoveTriesTwiceAndSpendsTheSelection) {
  // The light cavalry walks its five squares (8, 2) -> (8, 7); with no move left the selection goes.
  bw.b.OnMapClick({8, 2}, MouseButton::Left);
  bw.b.OnMapClick({8, 7}, MouseButton::Left);
  EXPECT_EQ(bw.s().batunits[1].crds, (TCoords{8, 7}));
  EXPECT_EQ(bw.s().batunits[1].moves, 0);
  EXPECT_EQ(bw.b.selunit, -1);
  EXPECT_EQ(bw.s().infolast, -1);
}

TEST_F(BattleClicks, RightClicks) {
  // Without a selection a right click on an enemy does nothing.
  bw.b.OnMapClick({5, 6}, MouseButton::Right);
  EXPECT_EQ(bw.s().batunits[20].troops, 3000);
  // The archers at (5, 2): the heavy infantry at (5, 6) is exactly in range, the mercenaries not.
  bw.b.OnMapClick({5, 2}, MouseButton::Left);
  bw.b.OnMapClick({12, 9}, MouseButton::Right);
  EXPECT_EQ(bw.s().batunits[2].shots, 10);
  bw.b.OnMapClick({5, 2}, MouseButton::Left);
  bw.b.OnMapClick({5, 6}, MouseButton::Right);
  EXPECT_EQ(bw.s().batunits[2].shots, 9);
  EXPECT_EQ(bw.s().batunits[2].moves, 2);
  EXPECT_EQ(std::string(Text(bw.s().infolines[4])), " SHOOTS AT");
  // A right click on an own unit clears its order and shows it.
  bw.s().batunits[0].target = 20;
  bw.b.OnMapClick({5, 5}, MouseButton::Right);
  EXPECT_EQ(bw.s().batunits[0].target, -1);
  EXPECT_EQ(std::string(Text(bw.s().infolines[0])), "Rome's army");
  EXPECT_EQ(bw.failures, 0);
}

TEST_F(BattleClicks, TheUnitLists) {
  bw.s().batunits[0].target = 20;
  bw.b.MyUnitDetails();
  EXPECT_EQ(InfoLines(bw.s()),
            (std::vector<std::string>{"Rome's units", "light infantry    2,000    Q Average  M Moderate",
                                      "Band 3 L.Cav    1,000    Q Veteran  M High",
                                      "archers    800    Q Average  M Moderate"}));
  bw.b.EnemyUnitDetails();
  EXPECT_EQ(InfoLines(bw.s()), (std::vector<std::string>{"Carthage's units", "heavy infantry   heavy infantry   3,000",
                                                         "Band 2   mercenaries   archers   500"}));
  bw.b.UnitsSetMoves();
  std::vector<std::string> moves = {
      "Unit moves of Rome's army.",
      std::string(28, ' ') + "mv  sh" + "unit set to attack",
      std::string("light infantry") + std::string(12, ' ') + " 3      " + "heavy infantry ",
      std::string("Band 3 L.Cav") + std::string(14, ' ') + " 5      ",
      std::string("archers") + std::string(19, ' ') + " 3    10",
  };
  EXPECT_EQ(InfoLines(bw.s()), moves);
}

TEST_F(BattleClicks, SurrenderAsksFirstAndHandsTheBattleToTheOtherSide) {
  bw.ui().answers = {Answer::No};
  bw.b.Surrender();
  EXPECT_FALSE(bw.b.batover);
  EXPECT_TRUE(bw.b.InBattle(0));

  bw.b.concludeBattle = false;
  bw.ui().ClearRecord();
  bw.b.Surrender();
  EXPECT_EQ(bw.ui().confirmations, (std::vector<std::string>{"Are you sure you want to surrender ?"}));
  EXPECT_TRUE(bw.b.batover);
  for (int r = 0; r < 3; ++r) EXPECT_FALSE(bw.b.InBattle(r));
  EXPECT_EQ(bw.ui().pauses, 3);
  EXPECT_FALSE(bw.s().battleon);
  EXPECT_FALSE(bw.s().deployed);
  EXPECT_EQ(bw.ui().battlefieldCloses, 1);
  EXPECT_EQ(bw.failures, 0);
}

TEST_F(BattleClicks, TheGeneralTakesOverUntilThePlayerClicks) {
  bw.ui().policy.interruptComputerGeneral = true;
  bw.b.ComputerGeneral();
  // The first unit in the move order (archers, then light cavalry ...) acted; then the click
  // handed the turn back: the others keep their moves and the side is still on turn.
  EXPECT_TRUE(bw.b.cginterrupt);
  EXPECT_FALSE(bw.b.compgen[0]);
  EXPECT_EQ(bw.s().batside, 0);
  EXPECT_TRUE(bw.s().battleon);
  EXPECT_LT(bw.s().batunits[2].shots + bw.s().batunits[2].moves, 13);
  EXPECT_EQ(bw.s().batunits[1].moves, 5);
  EXPECT_EQ(bw.s().batunits[0].moves, 3);

  // Without the click the general plays the whole turn and the enemy's, and stays on.
  bw.ui().policy.interruptComputerGeneral = false;
  bw.b.turnlimit = bw.s().batturn + 1;
  bw.b.ComputerGeneral();
  EXPECT_TRUE(bw.b.compgen[0] || !bw.s().battleon);
  EXPECT_EQ(bw.failures, 0);
}

}  // namespace
}  // namespace marevast
