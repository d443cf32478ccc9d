// Repair and fortification given as orders, with the checks the unit map makes before its dialogs
// open; a refused order changes nothing.
#include "forces/Supply.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/SmallWorld.h"

namespace marevast {
namespace {

// Roma (nation 0, 100 tons) and Veii (nation 1, 100 tons) both stand beside an army of nation 0
// of 5,000 men: Roma shares its stores, Veii sells them.
TEST(SupplyOrders, StoresMoveBetweenSharersAndAreBoughtFromSellers) {
  SmallWorld w;
  const int roma = w.AddCity(0, {50, 50}, 20, false, "Roma");
  const int veii = w.AddCity(1, {52, 50}, 20, false, "Veii");
  const int army = w.AddArmy(0, {51, 50}, {{0, 5000}});
  w.s().armies[army].supply = 20;
  w.s().armies[army].money = 990;
  const SupplyHolder holder{static_cast<int16_t>(army), -1};
  const SupplyProvider own{static_cast<int16_t>(roma), -1}, foreign{static_cast<int16_t>(veii), -1};
  ASSERT_TRUE(SharesStores(w.s(), 0, own));
  ASSERT_FALSE(SharesStores(w.s(), 0, foreign));

  // Up to the army's capacity, 5,000 div 100 + 1 = 51 tons, and back down to nothing.
  EXPECT_EQ(MoveSupplies(w.ctx, 0, holder, own, 100).number, 31);
  EXPECT_EQ(w.s().armies[army].supply, 51);
  EXPECT_EQ(w.s().cities[roma].supply, 69);
  EXPECT_EQ(MoveSupplies(w.ctx, 0, holder, own, -100).number, -51);
  EXPECT_EQ(w.s().cities[roma].supply, 120);
  // Money into the army only up to 1,000 talents, from the treasury.
  EXPECT_EQ(MoveMoney(w.ctx, 0, holder, own, 100).number, 10);
  EXPECT_EQ(w.s().nations[0].money, 990);

  const GameState before = w.s();
  EXPECT_FALSE(MoveSupplies(w.ctx, 0, holder, foreign, 10).done);
  EXPECT_FALSE(MoveMoney(w.ctx, 0, holder, foreign, 10).done);
  EXPECT_FALSE(BuySupplies(w.ctx, 0, holder, roma, 10).done);
  EXPECT_TRUE(w.s() == before);

  // Bought at five tons a talent, paid to Veii's nation, within the army's room and purse.
  EXPECT_EQ(SuppliesForSale(w.s(), holder, veii, 500), 51);
  w.s().armies[army].money = 4;
  EXPECT_EQ(SuppliesForSale(w.s(), holder, veii, 500), 20);
  EXPECT_EQ(BuySupplies(w.ctx, 0, holder, veii, 20).number, 20);
  EXPECT_EQ(w.s().armies[army].supply, 20);
  EXPECT_EQ(w.s().armies[army].money, 0);
  EXPECT_EQ(w.s().cities[veii].supply, 80);
  EXPECT_EQ(w.s().nations[1].money, 1004);
  EXPECT_TRUE(w.Sound());
}

// A fleet of 20 ships of nation 0, which holds 1,000 talents, near a city (pop 20) at (40, 50).
struct RepairCase {
  const char* what;
  int cityowner;
  TCoords fleetat;
  int16_t cond;
  bool army;  // one aboard
  int points;
  const char* message;  // nullptr: done
  int16_t after;        // the condition after a done order
};

TEST(RepairOrder, AcceptedClippedAndRefused) {
  const RepairCase cases[] = {
      {"beside an own city", 0, {39, 50}, 60, false, 15, nullptr, 75},
      {"clipped at full condition", 0, {39, 50}, 90, false, 30, nullptr, 100},
      {"away from every city", 0, {30, 50}, 60, false, 15, "The fleet can only be repaired at one of your cities.", 0},
      {"beside a foreign city", 1, {39, 50}, 60, false, 15, "The fleet can only be repaired at one of your cities.", 0},
      {"carrying an army", 0, {39, 50}, 60, true, 15, "A fleet cannot be repaired while it is carrying an army.", 0},
      {"nothing to repair", 0, {39, 50}, 100, false, 15, "", 0},
      {"nothing ordered", 0, {39, 50}, 60, false, 0, "", 0},
  };
  for (const RepairCase& c : cases) {
    SCOPED_TRACE(c.what);
    SmallWorld w;
    w.AddCity(c.cityowner, {40, 50}, 20);
    const int fleet = w.AddFleet(0, c.fleetat, 20);
    w.s().fleets[fleet].cond = c.cond;
    w.s().fleets[fleet].moves = 9;
    if (c.army) w.AddArmyAboard(0, fleet);
    const TFleet before = w.s().fleets[fleet];
    const OrderResult result = RepairFleet(w.ctx, fleet, c.points);
    if (c.message == nullptr) {
      EXPECT_TRUE(result.done);
      EXPECT_EQ(w.s().fleets[fleet].cond, c.after);
      EXPECT_EQ(w.s().fleets[fleet].moves, 0);
      EXPECT_EQ(w.s().nations[0].money, 1000 - 20 * (c.after - c.cond) / 5);
    } else {
      EXPECT_FALSE(result.done);
      EXPECT_EQ(result.message, c.message);
      EXPECT_EQ(w.s().fleets[fleet], before);
      EXPECT_EQ(w.s().nations[0].money, 1000);
      // The unit map's check before "Repair fleet" opens says the same.
      if (*c.message) {
        EXPECT_EQ(CanRepairFleet(w.s(), fleet).message, c.message);
      }
    }
    EXPECT_TRUE(w.Sound());
  }
}

TEST(RepairOrder, AFleetNotInUseIsIgnored) {
  SmallWorld w;
  EXPECT_EQ(RepairFleet(w.ctx, 5, 10).message, "");
  EXPECT_EQ(RepairFleet(w.ctx, -1, 10).message, "");
  EXPECT_EQ(RepairPoints(w.s(), maxfleets, 10), 0);
}

// Roma (pop 12, 40 %) of nation 0; nation 0 holds 1,000 talents.
struct FortifyCase {
  const char* what;
  std::function<void(SmallWorld&, int city)> prepare;
  int points;
  const char* message;  // nullptr: done
  int16_t fort;         // after a done order: current + 100 x pending
};

TEST(FortifyOrder, AcceptedClippedAndRefused) {
  const FortifyCase cases[] = {
      {"an own city", nullptr, 21, nullptr, 40 + 2100},
      {"clipped at 100 %", [](SmallWorld& w, int c) { w.s().cities[c].fort = 95; }, 10, nullptr, 95 + 500},
      {"under siege",
       [](SmallWorld& w, int) {
         w.SetRelation(0, 1, relWar);
         w.AddArmy(1, {51, 51});
       },
       10, "You cannot fortify a city which is under siege.", 0},
      {"an enemy not beside it",
       [](SmallWorld& w, int) {
         w.SetRelation(0, 1, relWar);
         w.AddArmy(1, {53, 50});
       },
       10, nullptr, 40 + 1000},
      {"at 100 %", [](SmallWorld& w, int c) { w.s().cities[c].fort = 100; }, 10,
       "This city cannot be fortified any further.", 0},
      {"work under way", [](SmallWorld& w, int c) { w.s().cities[c].fort = 345; }, 10,
       "This city is already being fortified.", 0},
      {"nothing ordered", nullptr, 0, "", 0},
  };
  for (const FortifyCase& c : cases) {
    SCOPED_TRACE(c.what);
    SmallWorld w;
    const int city = w.AddCity(0, {50, 50}, 12, false, "Roma");
    w.AddCity(1, {60, 60}, 12, false, "Veii");
    w.s().cities[city].fort = 40;
    if (c.prepare) c.prepare(w, city);
    const int16_t fort = w.s().cities[city].fort;
    const OrderResult result = FortifyCity(w.ctx, 0, city, c.points);
    if (c.message == nullptr) {
      EXPECT_TRUE(result.done);
      EXPECT_EQ(w.s().cities[city].fort, c.fort);
      EXPECT_EQ(w.s().nations[0].money, 1000 - 12 * result.number);
    } else {
      EXPECT_FALSE(result.done);
      EXPECT_EQ(result.message, c.message);
      EXPECT_EQ(w.s().cities[city].fort, fort);
      EXPECT_EQ(w.s().nations[0].money, 1000);
      if (*c.message) {
        EXPECT_EQ(CanFortifyCity(w.s(), 0, city).message, c.message);
      }
    }
    EXPECT_TRUE(w.Sound());
  }
}

TEST(FortifyOrder, AnotherNationsCityIsIgnored) {
  SmallWorld w;
  const int city = w.AddCity(1, {50, 50}, 12, false, "Veii");
  EXPECT_EQ(CanFortifyCity(w.s(), 0, city).message, "");
  const OrderResult result = FortifyCity(w.ctx, 0, city, 10);
  EXPECT_FALSE(result.done);
  EXPECT_EQ(result.message, "");
  EXPECT_EQ(w.s().cities[city].fort, 0);
  EXPECT_EQ(FortifyCity(w.ctx, 0, citycount, 10).message, "");
}

}  // namespace
}  // namespace marevast
