// What a saved battle must be to be accepted: a battle the rules could have made, checked on a
// sound battle in a small world with one thing broken at a time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/BattleChecks.h"
#include "combat/BattleTestWorld.h"
#include "state/SharedOps.h"

namespace marevast {
namespace {

// Rome's two units against Carthage's one, beside each other and at war, all three on the field.
struct SavedBattle {
  SavedBattle() : bw({{1, 3000, 6}, {2, 1000}}, {{0, 2000}}) {
    bw.Field();
    bw.Put(0, {3, 2});
    bw.Put(1, {4, 2});
    bw.Put(20, {3, 9});
  }
  BattleWorld bw;
  GameState& s() { return bw.s(); }
};

TEST(BattleInProgress, ASoundBattleIsAccepted) {
  SavedBattle battle;
  EXPECT_EQ(CheckBattleInProgress(battle.s()), std::vector<std::string>{});
  battle.s().battleon = false;
  battle.s().defarmy = battle.s().attarmy;  // no battle: the block is not looked at
  EXPECT_EQ(CheckBattleInProgress(battle.s()), std::vector<std::string>{});
}

TEST(BattleInProgress, ABattleNoRuleCouldHaveMadeIsRefusedWithItsFault) {
  struct Case {
    const char* what;
    std::function<void(SavedBattle&)> damage;
    std::string fault;
  };
  const Case cases[] = {
      {"attacker and defender one army", [](SavedBattle& b) { b.s().defarmy = b.s().attarmy; },
       "attarmy and defarmy are the same army"},
      {"two armies of one nation",
       [](SavedBattle& b) {
         b.s().defarmy = static_cast<int16_t>(b.bw.w.AddArmy(testAttackerNation, {51, 51}, {{0, 2000}}));
       },
       "the battle is fought between two armies of nation 0"},
      {"nations at peace", [](SavedBattle& b) { b.bw.w.SetRelation(testAttackerNation, testDefenderNation, relPeace); },
       "the battle is fought between nations 0 and 1, which are not at war"},
      {"armies far apart",
       [](SavedBattle& b) {
         TArmy& def = b.s().armies[b.s().defarmy];
         WriteSquare(b.bw.w.ctx, def.crds, def.under);
         def.crds = {110, 50};
         def.under = b.s().Square(110, 50);
         SetArmySquare(b.bw.w.ctx, b.s().defarmy);
       },
       "the battle's armies 0 and 1 stand 60 squares apart, not beside each other"},
      {"no unit left on a side",
       [](SavedBattle& b) {
         b.s().batunits[20].troops = 0;
         b.s().batmap[3][9] = battleemptysquare;
       },
       "the defending side of the battle has no unit left"},
      {"a record of more men than its slot", [](SavedBattle& b) { b.s().armies[b.s().attarmy].units[0].troops = 2999; },
       "battle record 0: does not match unit slot 0 of its army"},
      {"a record of another quality", [](SavedBattle& b) { b.s().batunits[1].quality = 9; },
       "battle record 1: does not match unit slot 1 of its army"},
      {"a record of another type",
       [](SavedBattle& b) {
         b.s().batunits[20].utype = 4;
         b.bw.b.SetBattleSquare(20);  // its square shows the new type: only its slot tells
       },
       "battle record 20: does not match unit slot 0 of its army"},
  };
  for (const Case& c : cases) {
    SavedBattle battle;
    c.damage(battle);
    std::vector<std::string> faults = CheckBattleInProgress(battle.s(), 1);
    ASSERT_EQ(faults.size(), 1u) << c.what;
    EXPECT_EQ(faults.front(), c.fault) << c.what;
  }
}

}  // namespace
}  // namespace marevast
