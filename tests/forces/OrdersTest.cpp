/*
 * Gives orders to the rule functions on a small hand-built world and checks the answer together
 * with the state left behind. Each test places cities, armies or fleets through SmallWorld,
 * adjusts the fields its case turns on, gives one order, and reads the OrderResult: done, a number
 * naming what was made or found, or a message for a refusal. The index returned by a helper such
 * as AddArmy is the record's place in the game state, so records are read again by index after the
 * order. Two of the refusal tests also compare the whole state with a copy taken before the order,
 * so a half-carried-out order would show.
 */
#include "forces/Orders.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "support/SmallWorld.h"

namespace marevast {
namespace {

// A join costs a player's army or fleet its moves; a computer nation merges before it moves and
// keeps them. Everything else the join does is the same for both.
TEST(Orders, OnlyAPlayersJoinSpendsTheMoves) {
  // Each pass builds a new world, since a join uses up the second army and the second fleet.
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
    const int16_t money = w.s().armies[army].money, supply = w.s().armies[army].supply;
    ASSERT_TRUE(JoinArmies(w.ctx, army, other).done);
    // One unit of its own and two from the other army make 3; money and supplies are added in the
    // same way.
    EXPECT_EQ(UnitCount(w.s(), army), 3);
    EXPECT_EQ(w.s().armies[army].money, money + 40);
    EXPECT_EQ(w.s().armies[army].supply, supply + 25);
    // The absorbed record stays in its place and is marked by a negative nation, so numbers held
    // elsewhere still point at the same records.
    EXPECT_LT(w.s().armies[other].nat, 0);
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
         // A slot counts as taken by its troops, the third value, so every slot gets 1,000 men
         // here.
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
    // 80 passes the 75% check, so the first two cases meet only their own obstacle; the last case
    // lowers it to 74, one below the limit.
    w.s().cities[city].fort = 80;
    c.prepare(w, city);
    // A copy of the whole state, so money, slots and the mobilisation rate are all covered by the
    // one comparison below.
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
  // Slot 0 is occupied, so the new recruit has to land in slot 1, which is the number the order
  // returns.
  rome.recruits[0] = TRecruit{0, 0, 1000, static_cast<int16_t>(capital)};
  rome.population = 1000000;
  rome.mobrate = 10;
  const int32_t money = rome.money;
  const OrderResult result = RaiseRecruit(w.ctx, 0, capital, 4, 1400);
  ASSERT_TRUE(result.done);
  EXPECT_EQ(result.number, 1);
  const TRecruit& r = rome.recruits[1];
  EXPECT_EQ(r.troops, 1400);
  EXPECT_EQ(r.utype, 4);
  EXPECT_EQ(r.ready, 0);
  EXPECT_EQ(r.city, capital);
  // Payment goes by blocks of 200 men: 1400 / 200 = 7 times the type's initial cost. The division
  // comes first, from left to right.
  EXPECT_EQ(rome.money, money - 1400 / 200 * w.s().unittypes[4].initcost);
  // Whole-number division: 1,400,000 / 1,000,000 gives 1, and the added 1 makes the rate 12.
  EXPECT_EQ(rome.mobrate, 10 + 1400 * 1000 / 1000000 + 1);
}

// The market's checks before the bands of the city beside an army are offered. Roma (nation 1), on
// the coast, has a band waiting; the army of nation 0 beside it, on land or aboard a fleet, holds
// 4,000 men and 10 tons.
struct MarketCase {
  const char* what;
  // A std::function rather than a plain function pointer, because some of the makers capture the
  // square beside Roma.
  std::function<int(SmallWorld&)> army;  // makes the army, returns it
  bool throughfleet;                     // the order is given through the fleet carrying it
  const char* message;                   // nullptr: the bands are offered
};

TEST(Orders, TheMercenaryMarketOpensOnlyForAnArmyThatCanHire) {
  const TCoords beside{41, 50};
  const MarketCase cases[] = {
      {"an army beside the band's city",
       [&](SmallWorld& w) {
         return w.AddArmy(0, beside, {{0, 4000}});
       },
       false, nullptr},
      {"no band beside it",
       [](SmallWorld& w) {
         return w.AddArmy(0, {60, 60}, {{0, 4000}});
       },
       false, ""},
      {"twenty units",
       [&](SmallWorld& w) {
         // 20 x 200 is the same 4,000 men as in the accepted case, so only the number of units can
         // refuse it.
         return w.AddArmy(0, beside, std::vector<UnitSpec>(20, UnitSpec{0, 200}));
       },
       false, "This army already has 20 units."},
      {"above 100,000 men",
       [&](SmallWorld& w) {
         // 19 x 5,300 = 100,700 men, over the limit while one unit place is still free.
         return w.AddArmy(0, beside, std::vector<UnitSpec>(19, UnitSpec{0, 5300}));
       },
       false, "This army cannot get any bigger."},
      {"the city at war with it",
       [&](SmallWorld& w) {
         w.SetRelation(0, 1, relWar);
         return w.AddArmy(0, beside, {{0, 4000}});
       },
       false, "You cannot recruit from an enemy city."},
      {"below 15 tons a 10,000 men",
       [&](SmallWorld& w) {
         const int army = w.AddArmy(0, beside, {{0, 4000}});
         // 4,000 men at 15 tons for 10,000 need 6 tons; 5 is just short, while the usual 10 is
         // enough.
         w.s().armies[army].supply = 5;
         return army;
       },
       false, "No mercenaries will join an army with so few supplies."},
      {"aboard a fleet too small for it, ordered through the fleet",
       [&](SmallWorld& w) {
         // At 500 men a ship, 7 ships carry 3,500 of the 4,000 men; the 8 ships of the next case
         // carry exactly 4,000 and are accepted.
         return w.AddArmyAboard(0, w.AddFleet(0, {39, 50}, 7), {{0, 4000}});
       },
       true, "Your fleet cannot carry any more troops."},
      {"aboard a fleet that carries it",
       [&](SmallWorld& w) {
         return w.AddArmyAboard(0, w.AddFleet(0, {39, 50}, 8), {{0, 4000}});
       },
       true, nullptr},
  };
  for (const MarketCase& c : cases) {
    SCOPED_TRACE(c.what);
    SmallWorld w;
    const int city = w.AddCity(1, {40, 50}, 10, false, "Roma");
    // A band is tied to its city by the square alone, so its coordinates are taken from Roma's
    // record.
    w.s().MercBand(3) = TMercBand{w.s().cities[city].crds, 7, 2, 1200, 8};
    const int army = c.army(w);
    // Only an army without supplies gets the 10 tons; the case that set 5 itself keeps them.
    if (w.s().armies[army].supply == 0) w.s().armies[army].supply = 10;
    // An army aboard has -1 in under and shares its fleet's square, so FleetAt finds the carrier.
    // For an order given on land, -1 stands for no fleet.
    const int fleet =
        c.throughfleet ? w.s().armies[army].under == -1 ? FleetAt(w.s(), w.s().armies[army].crds) : -1 : -1;
    const OrderResult result = CanRecruitMercenaries(w.s(), army, fleet);
    if (c.message == nullptr) {
      EXPECT_TRUE(result.done);
      EXPECT_EQ(result.number, city);
    } else {
      EXPECT_FALSE(result.done);
      EXPECT_EQ(result.message, c.message);
    }
  }
}

// A band that would take the army past 100,000 men is refused in the limit's own words.
TEST(Orders, AHireBeyondTheTroopLimitSaysTheLimit) {
  SmallWorld w;
  const int city = w.AddCity(1, {50, 50}, 10, false, "Roma");
  // 100,700 men in 19 units: already past the troop limit, with a unit place left, so the unit
  // limit is not what refuses.
  const int army = w.AddArmy(0, {51, 50}, std::vector<UnitSpec>(19, UnitSpec{0, 5300}));
  w.s().armies[army].money = 30000;
  w.s().MercBand(3) = TMercBand{w.s().cities[city].crds, 7, 2, 1200, 8};
  const GameState before = w.s();
  const OrderResult result = HireBand(w.ctx, army, 3);
  EXPECT_FALSE(result.done);
  EXPECT_EQ(result.message, "An army can not contain more than 100,000 troops.");
  EXPECT_TRUE(w.s() == before);
}

// Splitting an army makes an empty army of its nation beside it, for the transfer dialog.
TEST(Orders, SplitArmyNeedsTwoUnits) {
  SmallWorld w;
  const int single = w.AddArmy(0, {50, 50}, {{0, 3000}});
  // Counted after the first army is placed, so a refused split that still took a record would
  // show.
  const int16_t count = w.s().armiestotal;
  EXPECT_EQ(SplitArmy(w.ctx, single).message, "You can not split an army containing only 1 unit.");
  EXPECT_EQ(w.s().armiestotal, count);
  const int pair = w.AddArmy(0, {60, 60}, {{0, 3000}, {1, 2000}});
  const OrderResult result = SplitArmy(w.ctx, pair);
  ASSERT_TRUE(result.done);
  EXPECT_EQ(w.s().armies[result.number].nat, 0);
  // The split moves no units; the new army stays empty until the transfer.
  EXPECT_EQ(UnitCount(w.s(), result.number), 0);
  EXPECT_EQ(SquareDistance(w.s().armies[result.number].crds, w.s().armies[pair].crds), 1);
  // The other army stands ten squares away, so the neighbour found here can only be the new one.
  EXPECT_EQ(AdjacentArmy(w.s(), pair), result.number);
}

}  // namespace
}  // namespace marevast
