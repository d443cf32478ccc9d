// Whole battles from deployment to the end, the battle state checked after every action; a battle
// saved in the middle and loaded again; the battle balance.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "combat/BattleBalance.h"
#include "combat/BattleChecks.h"
#include "combat/BattleEnd.h"
#include "combat/BattleTestWorld.h"
#include "combat/TBattleMap.h"
#include "state/NewGame.h"
#include "state/SavedGame.h"
#include "state/ScenarioFile.h"
#include "state/SharedOps.h"

namespace marevast {
namespace {

// An army of 1..20 units of random types, sizes and qualities (a few mercenaries among them).
std::vector<UnitSpec> RandomArmy(RandomGenerator& rng, const GameState& s) {
  // The unit types are read from the given state, so callers pass a probe world: the armies must
  // be known before the BattleWorld that holds them can be built.
  std::vector<UnitSpec> units;
  int n = 1 + rng.Random(20);
  for (int k = 0; k < n; ++k) {
    int16_t type = static_cast<int16_t>(rng.Random(unittypecount));
    int16_t troops = static_cast<int16_t>(1 + rng.Random(s.unittypes[type].maxsize));
    // The last field is 0 for about three units in four; otherwise it is 1 + k, so no two
    // mercenaries in one army share a number.
    units.push_back(
        {type, troops, static_cast<int16_t>(rng.Random(10)), static_cast<int16_t>(rng.Random(4) == 0 ? 1 + k : 0)});
  }
  return units;
}

// The end-of-battle dialog's OK on a finished battle, and what it must leave behind.
void ExpectResultWrittenBack(BattleWorld& bw) {
  // Needs a battle that has ended but not been concluded, which is why the callers set
  // concludeBattle to false: this function calls ConcludeBattle itself, once it has copied what it
  // compares against.
  GameState& s = bw.s();
  ASSERT_FALSE(s.battleon);
  // Taken by value before ConcludeBattle, so the checks compare the armies with the records and
  // unity as the battle left them.
  std::array<TBattleUnit, battleunitcount> records = s.batunits;
  int16_t unityA = s.nations[testAttackerNation].unity, unityD = s.nations[testDefenderNation].unity;
  const BattleOutcome over = FindBattleOutcome(s);
  // winfirst is the winner's first record: 0 for the attacker, otherwise the defender's block.
  bool attackerWon = over.winfirst == 0;
  ConcludeBattle(bw.w.ctx, over);

  int winner = attackerWon ? bw.att : bw.def, loser = attackerWon ? bw.def : bw.att;
  int slot = 0;
  for (int r = over.winfirst; r < over.winfirst + 20; ++r) {
    // Fallen units leave no gap in the army. If records 0 and 2 survive and 1 has fallen, they are
    // expected in slots 0 and 1, so slot advances only for survivors and ends as their count.
    if (records[r].troops <= 0) continue;
    const TArmyUnit& u = s.armies[winner].units[slot++];
    EXPECT_EQ(u.troops, records[r].troops);
    EXPECT_EQ(u.utype, records[r].utype);
    // Survivors end between 6 and 9 whatever they began with, although RandomArmy also hands out
    // lower qualities.
    EXPECT_GE(u.quality, 6);
    EXPECT_LE(u.quality, 9);
  }
  EXPECT_EQ(UnitCount(s, winner), slot);
  EXPECT_EQ(s.armies[loser].nat, -1);
  if (slot == 0) {
    EXPECT_EQ(s.armies[winner].nat, -1);  // both sides fell in one fight
  }
  // The winner gains 25 unity with a ceiling of 990, so 980 becomes 990 and not 1005; the loser
  // drops by the full 25.
  EXPECT_EQ(s.nations[attackerWon ? testAttackerNation : testDefenderNation].unity,
            std::min(990, (attackerWon ? unityA : unityD) + 25));
  EXPECT_EQ(s.nations[attackerWon ? testDefenderNation : testAttackerNation].unity,
            (attackerWon ? unityD : unityA) - 25);
  std::string news = attackerWon ? "Rome destroys army of Carthage." : "Carthage destroys army of Rome.";
  EXPECT_EQ(std::string(Text(s.news[s.newslast])), news);
  EXPECT_TRUE(bw.Sound());
}

TEST(BattleWhole, ComputerGeneralsOnBothSidesFightToTheEnd) {
  // Seeded once outside the loop, so the armies differ from battle to battle while the whole run
  // stays repeatable.
  RandomGenerator armies(12345);
  int attackerWins = 0, battles = 60;
  for (int seed = 1; seed <= battles; ++seed) {
    SmallWorld probe;
    std::vector<UnitSpec> a = RandomArmy(armies, probe.s()), d = RandomArmy(armies, probe.s());
    BattleWorld bw(a, d, false, false, static_cast<uint32_t>(seed));
    bw.CheckEveryAction();
    bw.b.concludeBattle = false;
    // A bound on the turns, so that a battle which never resolves fails the assertion below
    // instead of hanging the test.
    bw.b.turnlimit = 1000;
    // With no human on either side this call plays the entire battle before it returns.
    bw.b.StartBattle();
    ASSERT_FALSE(bw.s().battleon) << "seed " << seed << ": no end after " << bw.s().batturn << " turns";
    EXPECT_TRUE(bw.b.batover);
    EXPECT_EQ(bw.failures, 0) << "seed " << seed;
    EXPECT_EQ(bw.ui().battlefieldCloses, 1);
    if (std::any_of(bw.s().batunits.begin(), bw.s().batunits.begin() + 20,
                    [](const TBattleUnit& u) { return u.troops > 0; }))
      ++attackerWins;
    ExpectResultWrittenBack(bw);
  }
  // Each side has to win at least once over the 60 battles, which catches rules or a general that
  // favour one side completely.
  EXPECT_GT(attackerWins, 0);
  EXPECT_LT(attackerWins, battles);
}

TEST(BattleWhole, AHumanGeneralHandsOverToTheComputerAndTheBattleEnds) {
  BattleWorld bw({{0, 3000}, {1, 3000}, {2, 1500}}, {{1, 3000}, {3, 1500}, {4, 1000}}, true, false, 7);
  bw.CheckEveryAction();
  bw.b.concludeBattle = false;
  bw.b.StartBattle();
  // StartBattle returns with the battle still on, because the attacker is human and has to act
  // first.
  ASSERT_TRUE(bw.s().battleon);
  EXPECT_EQ(bw.s().batside, 0);
  bw.b.ComputerGeneral();  // deploys the human's units and plays all its turns
  EXPECT_FALSE(bw.s().battleon);
  EXPECT_EQ(bw.failures, 0);
  ExpectResultWrittenBack(bw);
}

TEST(BattleWhole, ASavedBattleResumesAtTheStartOfTheSavedSidesTurn) {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("marevast-battle-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string path = (dir / "battle.sav").string();

  BattleWorld bw({{0, 3000}, {1, 3000}, {2, 1500}, {3, 1000}}, {{1, 3000}, {0, 2000}, {4, 1000}}, true, false, 3);
  bw.b.concludeBattle = false;
  bw.b.StartBattle();
  bw.b.EndTurn();  // the human's deployment as it stands
  bw.b.EndTurn();  // a first turn without moving; the computer answers
  ASSERT_TRUE(bw.s().battleon);
  ASSERT_EQ(bw.s().batside, 0);
  // The first click picks unit 0 and the second sends it one square ahead. The spent move matters:
  // without it, the check for full moves after loading would pass even if nothing had been
  // restored.
  bw.b.OnMapClick(bw.s().batunits[0].crds, MouseButton::Left);
  TCoords ahead{bw.s().batunits[0].crds.xcrd, static_cast<int16_t>(bw.s().batunits[0].crds.ycrd + 1)};
  bw.b.OnMapClick(ahead, MouseButton::Left);
  ASSERT_LT(bw.s().batunits[0].moves, 3);
  int16_t turn = bw.s().batturn;
  ASSERT_TRUE(SaveGame(bw.w.ctx, path));

  // Built with different armies on purpose, so the matching records below can only have come from
  // the file.
  BattleWorld again({{0, 1000}}, {{0, 1000}}, true, false, 3);
  ASSERT_TRUE(LoadGame(again.w.ctx, path, CheckBattleInProgress)) << again.ui().messages.size();
  ASSERT_TRUE(again.s().battleon);
  EXPECT_EQ(again.s().batunits, bw.s().batunits);
  again.CheckEveryAction();
  again.b.concludeBattle = false;
  // On a loaded battle this does not deploy afresh: it starts the saved side's turn again, so the
  // side stays 0, the turn count goes up by one and the moves are refilled.
  again.b.StartBattle();
  EXPECT_EQ(again.s().batside, 0);
  EXPECT_EQ(again.s().batturn, turn + 1);
  EXPECT_EQ(again.s().batunits[0].moves, 3);  // full moves again
  // The human still commands after loading; the computer takes over only through the explicit call
  // below.
  EXPECT_FALSE(again.b.compgen[0]);
  EXPECT_TRUE(again.Sound());
  again.b.ComputerGeneral();
  EXPECT_FALSE(again.s().battleon);
  EXPECT_EQ(again.failures, 0);
  ExpectResultWrittenBack(again);
  std::filesystem::remove_all(dir);
}

TEST(BattleWhole, ABattleLoadedWithAnEmptySideEndsAtOnce) {
  // Here the attacker is the computer and the defender the human, the reverse of the defaults.
  BattleWorld bw({{0, 1000}, {1, 1000}}, {{0, 1000}}, false, true);
  // No defender is placed after this, so side 1 has no record in the battle, though its army still
  // holds its 1000 men. Concluding must remove that army all the same.
  bw.Field();
  bw.Put(0, {3, 2});
  bw.Put(1, {4, 2});
  bw.s().batside = 1;  // the defender (human) was to move, but has nobody left
  bw.b.concludeBattle = false;
  bw.b.StartBattle();
  EXPECT_FALSE(bw.s().battleon);
  ExpectResultWrittenBack(bw);
}

TEST(BattleWhole, DamagedTablesNeverBreakABattle) {
  // Zero matchups, negative missile vulnerability, sizes too small for size classes: every
  // division and index the rules make stays guarded and the battle state stays whole.
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    RandomGenerator armies(seed);
    SmallWorld probe;
    std::vector<UnitSpec> a = RandomArmy(armies, probe.s()), d = RandomArmy(armies, probe.s());
    // The armies are drawn and the world built while the tables are intact, so units can be far
    // larger than the maxsize of 2 set below.
    BattleWorld bw(a, d, false, false, seed);
    // Odd seeds: all zero; even seeds: negative against light infantry, so sort keys go negative.
    for (auto& row : bw.s().matchups)
      for (int b = 0; b < unittypecount; ++b) row[b] = static_cast<int16_t>(seed % 2 ? 0 : (b == 0 ? -5 : 7));
    for (TUnitType& t : bw.s().unittypes) {
      t.batvuln = -3;
      t.maxsize = 2;
      t.batshots = 5;
      t.batrange = 3;
    }
    bw.CheckEveryAction();
    bw.b.concludeBattle = false;
    // With such tables a battle may never be decided, so it is cut off early and running out of
    // turns is no failure. The written-back result is checked only if the battle did end.
    bw.b.turnlimit = 60;
    bw.b.StartBattle();
    EXPECT_EQ(bw.failures, 0) << "seed " << seed;
    if (!bw.s().battleon) ExpectResultWrittenBack(bw);
  }
}

TEST(BattleWhole, BattleBalanceOnTheSmallWorld) {
  SmallWorld w;
  BalanceTable table = RunBattleBalance(w.s(), 50, 99);
  EXPECT_EQ(table.battles, 50);
  EXPECT_TRUE(table.violations.empty()) << PrintBalanceTable(table);
  EXPECT_GT(table.actions, 0);
  int battles = 0;
  for (const auto& row : table.cells)
    for (const BalanceCell& c : row) {
      battles += c.battles;
      // The remainder are losses, so wins and undecided battles together cannot exceed the battles
      // fought in a cell.
      EXPECT_LE(c.wins + c.undecided, c.battles);
    }
  // The cells add up to the number of battles run, so none is dropped or counted twice.
  EXPECT_EQ(battles, 50);
  std::string printed = PrintBalanceTable(table);
  EXPECT_NE(printed.find("light infantry"), std::string::npos);
  // Deterministic for a seed.
  EXPECT_EQ(PrintBalanceTable(RunBattleBalance(w.s(), 50, 99)), printed);
}

TEST(BattleWhole, TheShippedScenariosArmiesAndTypes) {
  // The scenario is an optional data file, so its absence skips the test instead of failing it.
  if (!std::filesystem::exists(MAREVAST_SCENARIO_FILE))
    GTEST_SKIP() << "no scenario file at " << MAREVAST_SCENARIO_FILE;
  SmallWorld w;
  ASSERT_TRUE(ReadScenario(w.s(), MAREVAST_SCENARIO_FILE));
  SetUpNewGameWithSeed(w.ctx, 11);
  ASSERT_TRUE(w.Sound());
  BalanceTable table = RunBattleBalance(w.s(), 100, 5);
  EXPECT_TRUE(table.violations.empty()) << PrintBalanceTable(table);

  // The scenario's own starting armies fight each other pairwise, computer against computer.
  const GameState base = w.s();
  // Armies are paired as (0, 1), (2, 3) and so on; with an odd total the last one stays out.
  for (int a = 0; a + 1 < base.armiestotal; a += 2) {
    // Passes over pairs from one nation and slots without an army, whose nat is negative.
    if (base.armies[a].nat == base.armies[a + 1].nat || base.armies[a].nat < 0 || base.armies[a + 1].nat < 0) continue;
    // Concluding the previous pair changed armies, unity and news, so each fight starts again from
    // the saved copy.
    w.s() = base;
    // With a human nation on either side StartBattle would return to wait for the player, and the
    // battle would still be on at the check below.
    for (TNation& n : w.s().nations) n.human = 0;
    w.s().attarmy = static_cast<int16_t>(a);
    w.s().defarmy = static_cast<int16_t>(a + 1);
    TBattleMap b(w.ctx);
    b.concludeBattle = false;
    b.turnlimit = 1000;
    int failures = 0;
    b.afterAction = [&] {
      // Only the battle's own consistency is checked during the fight; the wider check of the
      // world follows once the result is written back.
      if (!CheckBattleState(w.s()).empty()) ++failures;
    };
    b.StartBattle();
    EXPECT_FALSE(w.s().battleon) << "armies " << a << " and " << a + 1;
    EXPECT_EQ(failures, 0);
    ConcludeBattle(w.ctx, FindBattleOutcome(w.s()));
    EXPECT_TRUE(w.Sound()) << "armies " << a << " and " << a + 1;
  }
}

}  // namespace
}  // namespace marevast
