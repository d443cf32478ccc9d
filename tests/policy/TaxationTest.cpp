/*
 * Checks the money side of a nation: the debt it may run up, its tax rate, and the income and
 * costs of one quarter. The small formulas are tested first on bare nations, then BalanceSheet is
 * tested on a world that combines them. Most amounts are whole numbers cut down by integer
 * division, so the cases sit near those edges.
 */
#include "policy/Taxation.h"

#include <gtest/gtest.h>

#include "policy/Relations.h"
#include "support/SmallWorld.h"

namespace marevast {
namespace {

// The base is population / 500, capped at 20000 and rounded down more coarsely as it grows:
// 1234567 gives 2469 and then 2400, while 2600000 gives 5200 and then 5000.
TEST(DebtLimit, IsRoundedByItsSize) {
  struct Case {
    int32_t population, limit;
  } cases[] = {{3000000, 6000}, {2600000, 5000},  {12000000, 20000}, {30000000, 20000},
               {1234567, 2400}, {5250000, 10000}, {2500000, 5000},   {0, 0}};
  for (const Case& c : cases) {
    TNation n;
    n.population = c.population;
    EXPECT_EQ(DebtLimit(n), c.limit) << c.population;
  }
}

// With 2600000 people the limit shown is 5000, yet a debt of exactly 5200 is still allowed and
// 5201 is not. The cap of 20000 holds here too.
TEST(DebtLimit, TheLeaderFallsBelowTheUnroundedBound) {
  struct Case {
    int32_t population, money;
    bool beyond;
  } cases[] = {{2600000, -5200, false}, {2600000, -5201, true}, {50000000, -20000, false}, {50000000, -20001, true}};
  for (const Case& c : cases) {
    TNation n;
    n.population = c.population;
    n.money = c.money;
    EXPECT_EQ(BeyondDebtLimit(n), c.beyond) << c.population << " " << c.money;
  }
}

TEST(ChangeTax, SetsARateWithinTheLimitsOnly) {
  SmallWorld w;
  w.s().nations[0].taxrate = 15;
  // The rows share one world and depend on their order: the second sets 40, and each refused row
  // after it must leave that 40 in place.
  struct Case {
    int nation, rate;
    bool done;
    int16_t after;
  } cases[] = {{0, 0, true, 0},    {0, maxtaxrate, true, 40},    {0, maxtaxrate + 1, false, 40},
               {0, -1, false, 40}, {nationcount, 10, false, 40}, {-1, 10, false, 40}};
  for (const Case& c : cases) {
    const OrderResult result = ChangeTax(w.s(), c.nation, c.rate);
    EXPECT_EQ(result.done, c.done) << c.nation << " " << c.rate;
    EXPECT_TRUE(result.message.empty());  // the track bar cannot ask for another rate
    EXPECT_EQ(w.s().nations[0].taxrate, c.after) << c.nation << " " << c.rate;
  }
}

// Administration costs 1 per whole 20000 people plus 7 per city: 199999 people and 10 cities give
// 9 + 70 = 79. A negative tribute makes tax and tribute income negative as well.
TEST(QuarterFigures, FollowTheTributeBaseAndTheNationsSize) {
  struct Case {
    int16_t tribute, taxrate, citytot;
    int32_t population, tax, tribute4, admin;
  } cases[] = {{1000, 15, 0, 0, 150, 250, 0},
               {-1000, 15, 2, 40000, -150, -250, 16},
               {333, 40, 10, 199999, 133, 83, 79},
               {0, 0, 1, 20000, 0, 0, 8}};
  for (const Case& c : cases) {
    TNation n;
    n.tribute = c.tribute;
    n.citytot = c.citytot;
    n.population = c.population;
    EXPECT_EQ(TaxIncome(n, c.taxrate), c.tax) << c.tribute << " " << c.taxrate;
    EXPECT_EQ(TributeIncome(n), c.tribute4) << c.tribute;
    EXPECT_EQ(AdministrationCost(n), c.admin) << c.population << " " << c.citytot;
  }
  TFleet fleet;
  fleet.ships = 17;
  EXPECT_EQ(FleetUpkeep(fleet.ships), 51);
}

TEST(BalanceSheet, ShowsOneQuarterAsTheQuarterlyProcessingBooksIt) {
  SmallWorld w;
  GameState& s = w.s();
  TNation& rome = s.nations[0];
  rome.tribute = 1000;
  rome.taxrate = 15;
  rome.population = 3000000;
  rome.money = -1234;
  w.AddCity(0, {50, 50}, 10, true);  // citytot 1 (population is set again below)
  rome.population = 3000000;
  s.nations[1].tribute = 120;  // trade partner
  s.nations[2].tribute = 240;  // ally
  w.SetRelation(0, 1, relTrade);
  w.SetRelation(0, 2, relAlliance);
  w.AddFleet(0, {30, 30}, 20);
  w.AddFleetBuilding(0, 0);  // being built: counted here, not in the quarter's upkeep
  s.fleets[1].ships = 10;
  rome.recruits[0] = TRecruit{0, 1, 400, 0};  // heavy infantry, runcost 8
  rome.recruits[1] = TRecruit{0, 0, 199, 0};  // too few to cost anything
  //                            light inf 1000 -> 5 x 4; 200 heavy cav -> 16; merc archers 1000 q 7
  w.AddArmy(0, {52, 52}, {{0, 1000}, {4, 200}, {2, 1000, 7, 3}});
  w.AddArmy(1, {60, 60}, {{0, 4000}});  // another nation's army
  // Each partner's tribute of 120 or 240 brings a twelfth, 10 or 20. The foreign army would add 20
  // x 4 = 80 to the regulars if owners were not told apart.
  const BalanceFigures f = BalanceSheet(s, 0);
  EXPECT_EQ(f.tax, 150);
  EXPECT_EQ(f.tribute, 250);
  EXPECT_EQ(f.trade, 10 + 20);
  EXPECT_EQ(f.totrev, 430);
  EXPECT_EQ(f.admin, 150 + 7);
  EXPECT_EQ(f.fleets, 3 * 30);
  EXPECT_EQ(f.recruits, 2 * 8);
  EXPECT_EQ(f.regs, 5 * 4 + 16);
  EXPECT_EQ(f.mercs, 7 * (5 * 6) / 5);
  EXPECT_EQ(f.totexp, 157 + 90 + 16 + 36 + 42);
  // The balance is the money held now, not the quarter's result of 430 - 341 = 89.
  EXPECT_EQ(f.balance, -1234);
  EXPECT_EQ(f.debtlimit, 6000);

  const BalanceFigures none = BalanceSheet(s, nationcount);
  EXPECT_EQ(none.totrev, 0);
  EXPECT_EQ(none.totexp, 0);
}

TEST(UnitCosts, ArePerWhole200Men) {
  SmallWorld w;
  EXPECT_EQ(UnitUpkeep(w.s(), 1, 199), 0);
  EXPECT_EQ(UnitUpkeep(w.s(), 1, 200), 8);
  EXPECT_EQ(UnitUpkeep(w.s(), 1, 599), 16);
  EXPECT_EQ(UnitUpkeep(w.s(), 7, 1000), 0);  // no such type
  TArmyUnit merc{5, 3, 1000, 9, {}};
  // Multiplying comes before dividing: 5 x 10 x 9 / 5 is 90, whereas 9 / 5 taken first would cut
  // to 1 and give 50.
  EXPECT_EQ(MercenaryPay(w.s(), merc), 5 * 10 * 9 / 5);
}

}  // namespace
}  // namespace marevast
