/*
 * Checks the order functions that join two armies or fleets and raise a recruit, called directly
 * without a dialog. An order either carries out the whole change and returns done, or returns a
 * message and leaves the state as it found it. The tests therefore note the old values, or copy
 * the whole state, before giving the order.
 */
#include "forces/Orders.h"

#include <gtest/gtest.h>

#include "state/SharedOps.h"
#include "support/SmallWorld.h"

namespace marevast {
namespace {

// A join costs a player's army or fleet its moves; a computer nation merges before it moves and
// keeps them. Everything else the join does is the same for both.
TEST(Orders, OnlyAPlayersJoinSpendsTheMoves) {
  for (int human : {0, 1}) {
    SCOPED_TRACE(human ? "player" : "computer");
    SmallWorld w;
    w.s().nations[0].human = static_cast<int16_t>(human);
    int army = w.AddArmy(0, {50, 50}, {{1, 3000}});
    int other = w.AddArmy(0, {51, 50}, {{0, 2000}, {4, 1000}});
    w.s().armies[army].moves = 7;
    w.s().armies[other].moves = 7;
    w.s().armies[other].money = 40;
    w.s().armies[other].supply = 25;
    // The starting money and supplies come from the helper that adds the army, so they are read
    // before the join and only the sums are checked.
    const int16_t money = w.s().armies[army].money, supply = w.s().armies[army].supply;
    ASSERT_TRUE(JoinArmies(w.ctx, army, other).done);
    EXPECT_EQ(UnitCount(w.s(), army), 3);
    EXPECT_EQ(w.s().armies[army].money, money + 40);
    EXPECT_EQ(w.s().armies[army].supply, supply + 25);
    // The second army's record is freed, and its two units now stand behind the first army's one.
    EXPECT_LT(w.s().armies[other].nat, 0);
    // Both armies had 7 moves, so what remains depends on the human flag alone.
    EXPECT_EQ(w.s().armies[army].moves, human ? 0 : 7);

    int fleet = w.AddFleet(0, {38, 50}, 30);
    int second = w.AddFleet(0, {38, 51}, 20);
    w.s().fleets[fleet].moves = 12;
    ASSERT_TRUE(JoinFleets(w.ctx, fleet, second).done);
    EXPECT_EQ(w.s().fleets[fleet].ships, 50);
    EXPECT_LT(w.s().fleets[second].nat, 0);
    EXPECT_EQ(w.s().fleets[fleet].moves, human ? 0 : 12);
    EXPECT_TRUE(w.Sound());
  }
}

TEST(Orders, ARefusedRecruitChangesNothingAndSaysWhy) {
  struct Case {
    const char* what;
    void (*prepare)(SmallWorld&, int city);
    const char* message;
  };
  const Case cases[] = {
      {"every slot taken",
       [](SmallWorld& w, int) {
         for (TRecruit& r : w.s().nations[0].recruits) r = TRecruit{0, 0, 1000, 0};
       },
       "You have reached your limit of 40 units."},
      {"mobilisation at its height", [](SmallWorld& w, int) { w.s().nations[0].mobrate = 100; },
       "Your mobilisation rate is already 100%."},
      {"a weakly fortified city", [](SmallWorld& w, int city) { w.s().cities[city].fort = 74; },
       "This city's fortification has fallen below 75%."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallWorld w;
    w.AddCity(0, {50, 50}, 30, true, "Roma");
    int city = w.AddCity(0, {60, 60}, 20, false, "Capua");
    // Capua is not the capital and needs a fortification of 75. With 80 it could recruit, so what
    // the case prepares is the only ground for refusal.
    w.s().cities[city].fort = 80;
    c.prepare(w, city);
    // The copy is taken after the preparation and before the order. Comparing whole states also
    // catches a partial change, such as money taken before a check fails.
    const GameState before = w.s();
    const OrderResult result = RaiseRecruit(w.ctx, 0, city, 1, 2000);
    EXPECT_FALSE(result.done);
    EXPECT_EQ(result.message, c.message);
    EXPECT_TRUE(w.s() == before);
  }
}

TEST(Orders, ARecruitTakesTheFirstFreeSlotAndIsPaidAtOnce) {
  SmallWorld w;
  int capital = w.AddCity(0, {50, 50}, 30, true, "Roma");
  TNation& rome = w.s().nations[0];
  // A slot with troops in it counts as taken, so the new recruit must go to slot 1.
  rome.recruits[0] = TRecruit{0, 0, 1000, static_cast<int16_t>(capital)};
  rome.population = 1000000;
  rome.mobrate = 10;
  // The nation is held by reference and the order changes it, so the old money has to be saved
  // here.
  const int32_t money = rome.money;
  const OrderResult result = RaiseRecruit(w.ctx, 0, capital, 4, 1400);
  ASSERT_TRUE(result.done);
  EXPECT_EQ(result.number, 1);
  const TRecruit& r = rome.recruits[1];
  EXPECT_EQ(r.troops, 1400);
  EXPECT_EQ(r.utype, 4);
  EXPECT_EQ(r.ready, 0);
  EXPECT_EQ(r.city, capital);
  // Payment is by whole groups of 200 men: 1400 div 200 = 7 times the price of the unit type.
  EXPECT_EQ(rome.money, money - 1400 / 200 * w.s().unittypes[4].initcost);
  // 1400 x 1000 div 1,000,000 = 1, and the fixed 1 on top takes the rate from 10 to 12.
  EXPECT_EQ(rome.mobrate, 10 + 1400 * 1000 / 1000000 + 1);
}

}  // namespace
}  // namespace marevast
