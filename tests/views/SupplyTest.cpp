/*
 * Drives the dialogs that move supplies and money between an army or fleet and its neighbours, and
 * those that fortify a city or repair a fleet. TAFSupply looks for its providers when it is built:
 * an own city or fleet gives transfers, a foreign city sells, and a city at war does neither.
 * Transfers change the game state at each spinner click, while a purchase waits in supps until
 * TransferSupply. TFortifyCity and TRepairFleet collect an increment and write it, together with
 * its cost, at OK; Cancel drops it.
 */
#include <gtest/gtest.h>

#include "state/SharedOps.h"
#include "support/SmallWorld.h"
#include "views/TAFSupply.h"
#include "views/TFortifyCity.h"
#include "views/TRepairFleet.h"
#include "views/TUnitMap.h"

namespace marevast {
namespace {

using Supply = TAFSupply::SupplySpinner;
using Money = TAFSupply::MoneySpinner;
using Buy = TAFSupply::BuySpinner;

TEST(SupplyArmy, OwnCityTransfersClippedToTheArmysRoom) {
  SmallWorld w;
  int city = w.AddCity(0, {50, 50}, 20, false, "Roma");  // 100 supplies
  int army = w.AddArmy(0, {51, 50}, {{0, 5000}});
  w.s().armies[army].supply = 20;
  w.s().armies[army].money = 950;
  TAFSupply d(w.ctx, army, -1);
  EXPECT_EQ(d.caption, "Supply army");
  EXPECT_EQ(d.helpcontext, 11);
  EXPECT_EQ(d.citprv, city);
  EXPECT_FALSE(d.lbx_providers.visible);
  EXPECT_TRUE(d.transfergroupvisible);
  EXPECT_FALSE(d.purchasegroupvisible);
  EXPECT_EQ(d.lbl_onat, "Supplies at");
  EXPECT_EQ(d.lbl_prvname, "Roma");
  EXPECT_EQ(d.lbl_natfltno1 + " " + d.lbl_natfltno2, "National balance");
  EXPECT_EQ(d.lbl_natbal, "1,000");
  d.ChangeSupply(Supply::ud_supp100, SpinDirection::Up);  // 5,000 div 100 + 1 = 51: 31 more
  EXPECT_EQ(w.s().armies[army].supply, 51);
  EXPECT_EQ(w.s().cities[city].supply, 69);
  d.ChangeSupply(Supply::ud_supp10, SpinDirection::Up);
  EXPECT_EQ(w.s().armies[army].supply, 51);
  // Down 100 returns just the 51 supplies the army has. The city ends at 120, above the 100 it
  // began with, so its starting stock is no upper limit.
  d.ChangeSupply(Supply::ud_supp100, SpinDirection::Down);
  EXPECT_EQ(w.s().armies[army].supply, 0);
  EXPECT_EQ(w.s().cities[city].supply, 120);
  EXPECT_EQ(d.lbl_afsupps, "0");
  EXPECT_EQ(d.lbl_prvsupps, "120");
  // An army's purse stops at 1,000 talents: from 950, a step of 100 moves 50, and the treasury
  // pays exactly those 50.
  d.ChangeMoney(Money::ud_mon100, SpinDirection::Up);  // up to 1000
  EXPECT_EQ(w.s().armies[army].money, 1000);
  EXPECT_EQ(w.s().nations[0].money, 950);
  d.ChangeMoney(Money::ud_mon10, SpinDirection::Down);
  EXPECT_EQ(w.s().armies[army].money, 990);
  EXPECT_EQ(d.lbl_natbal, "960");
  EXPECT_EQ(d.lbl_money, "990");
  d.OK();
  EXPECT_TRUE(d.Closed());
  EXPECT_TRUE(w.Sound());
}

TEST(SupplyArmy, TreasuryMayGoNegative) {
  SmallWorld w;
  w.AddCity(0, {50, 50}, 20);
  int army = w.AddArmy(0, {51, 50}, {{0, 5000}});
  w.s().armies[army].money = 0;
  w.s().nations[0].money = 30;
  TAFSupply d(w.ctx, army, -1);
  // The treasury's balance does not limit what an army may draw: 30 - 100 leaves -70. The label
  // sets the minus sign apart from the digits.
  d.ChangeMoney(Money::ud_mon100, SpinDirection::Up);
  EXPECT_EQ(w.s().nations[0].money, -70);
  EXPECT_EQ(d.lbl_natbal, "- 70");
}

TEST(SupplyArmy, BuyingFromAForeignCity) {
  SmallWorld w;
  int city = w.AddCity(1, {50, 50}, 20, false, "Carthago");  // 100 supplies
  int army = w.AddArmy(0, {51, 50}, {{0, 5000}});
  w.s().armies[army].supply = 0;
  w.s().armies[army].money = 3;
  TAFSupply d(w.ctx, army, -1);
  EXPECT_FALSE(d.samenat);
  EXPECT_TRUE(d.purchasegroupvisible);
  EXPECT_FALSE(d.transfergroupvisible);
  d.ChangeSupply(Supply::ud_supp10, SpinDirection::Up);  // no transfers from a foreign city
  EXPECT_EQ(w.s().armies[army].supply, 0);
  // One talent buys five supplies, so the purse is the tightest limit here: 3 x 5 = 15, although
  // both the step and the city's stock are 100.
  d.ChangeBuyAmount(Buy::ud_buy100, SpinDirection::Up);  // 3 talents buy at most 15
  EXPECT_EQ(d.supps, 15);
  EXPECT_EQ(d.lbl_buycost, "3");
  w.s().armies[army].money = 100;
  d.ChangeBuyAmount(Buy::ud_buy100, SpinDirection::Down);
  EXPECT_EQ(d.supps, 0);
  for (int i = 0; i < 3; ++i) d.ChangeBuyAmount(Buy::ud_buy10, SpinDirection::Up);
  EXPECT_EQ(d.supps, 30);
  // The field is set directly because steps of 10 from 30 never reach 14, so PrintNumbers has to
  // be called to refresh the label. The cost is rounded down: 14 div 5 = 2.
  d.supps = 14;  // 14 supplies cost 2 talents
  d.PrintNumbers();
  EXPECT_EQ(d.lbl_buycost, "2");
  // Goods and pay move together: the city keeps 100 - 14 = 86, the army 100 - 2 = 98 talents, and
  // the selling nation gets 1,000 + 2. The ordered amount then goes back to 0.
  d.TransferSupply();
  EXPECT_EQ(w.s().armies[army].supply, 14);
  EXPECT_EQ(w.s().armies[army].money, 98);
  EXPECT_EQ(w.s().cities[city].supply, 86);
  EXPECT_EQ(w.s().nations[1].money, 1002);
  EXPECT_EQ(d.supps, 0);
  // An army in debt buys nothing.
  w.s().armies[army].money = -5;
  d.ChangeBuyAmount(Buy::ud_buy10, SpinDirection::Up);
  EXPECT_EQ(d.supps, 0);
}

// The amount set at a rich city stays on the spinner when the player switches to a poor one:
// Buy takes what that city holds, never more, and charges for what it takes.
TEST(SupplyArmy, BuyingAfterAChangeOfProviderTakesOnlyWhatThatCityHolds) {
  SmallWorld w;
  int rich = w.AddCity(1, {51, 49}, 40, false, "Rich");  // 200 supplies
  int poor = w.AddCity(1, {51, 51}, 2, false, "Poor");   // 10 supplies
  int army = w.AddArmy(0, {50, 50}, {{0, 20000}});
  w.s().armies[army].supply = 0;
  TAFSupply d(w.ctx, army, -1);
  ASSERT_EQ(d.citprv, rich);
  d.ChangeBuyAmount(Buy::ud_buy100, SpinDirection::Up);
  ASSERT_EQ(d.supps, 100);
  d.ChangeProvider(1);
  ASSERT_EQ(d.citprv, poor);
  const int32_t armymoney = w.s().armies[army].money;
  // ChangeProvider does not cut supps, so the limit has to be applied again at the moment of
  // buying: of the 100 ordered, 10 are taken, for 10 div 5 = 2 talents.
  d.TransferSupply();
  EXPECT_EQ(w.s().cities[poor].supply, 0);
  EXPECT_EQ(w.s().armies[army].supply, 10);
  EXPECT_EQ(w.s().armies[army].money, armymoney - 2);
  EXPECT_EQ(w.s().cities[rich].supply, 200);
  EXPECT_TRUE(w.Sound());
}

TEST(SupplyArmy, CitiesAtWarAreNoProviders) {
  SmallWorld w;
  w.AddCity(1, {50, 50}, 20);
  int army = w.AddArmy(0, {51, 50}, {{0, 5000}});
  w.SetRelation(0, 1, relWar);
  TAFSupply d(w.ctx, army, -1);
  // Without a provider both indices are -1, and the handlers called below must cope with that:
  // none of them may change the army's 1,000 supplies.
  EXPECT_EQ(d.citprv, -1);
  EXPECT_EQ(d.fltprv, -1);
  EXPECT_EQ(d.lbx_providers.Count(), 0);
  EXPECT_FALSE(d.transfergroupvisible || d.purchasegroupvisible);
  d.ChangeSupply(Supply::ud_supp10, SpinDirection::Up);  // nothing to move
  d.ChangeBuyAmount(Buy::ud_buy10, SpinDirection::Up);
  d.TransferSupply();
  EXPECT_EQ(w.s().armies[army].supply, 1000);
}

TEST(SupplyProviders, CitiesBeforeFleetsRicherCityFirstLastCityReplacesSecond) {
  SmallWorld w;
  w.Paint(40, 50, 49, 50, 0);  // a strait west of the army at (50, 49)
  int poor = w.AddCity(0, {51, 48}, 10, false, "Poor");
  int rich = w.AddCity(0, {51, 49}, 30, false, "Rich");
  int army = w.AddArmy(0, {50, 49}, {{0, 5000}});
  int fleet = w.AddFleet(0, {49, 50}, 10);
  TAFSupply d(w.ctx, army, -1);
  EXPECT_EQ(d.lbx_providers.items, (std::vector<std::string>{"Rich", "Poor", "fleet"}));
  EXPECT_TRUE(d.lbx_providers.visible);
  EXPECT_EQ(d.lbx_providers.ItemIndex(), 0);
  EXPECT_EQ(d.citprv, rich);
  // Picking the fleet's row sets fltprv and clears citprv. Labels and transfers follow the index
  // that is set, so a stale city index would draw from the wrong place.
  d.ChangeProvider(2);
  EXPECT_EQ(d.fltprv, fleet);
  EXPECT_EQ(d.citprv, -1);
  EXPECT_EQ(d.lbl_onat + " " + d.lbl_prvname, "Supplies on fleet");
  EXPECT_EQ(d.lbl_natfltno1 + " " + d.lbl_natfltno2, "Fleet's money");
  EXPECT_TRUE(d.transfergroupvisible);
  // A provider fleet takes back only up to its capacity (10 ships hold 80; it holds 40).
  w.s().armies[army].supply = 500;
  // The step of 100 is cut to the fleet's room, 80 - 40 = 40, which leaves the army 500 - 40 =
  // 460.
  d.ChangeSupply(Supply::ud_supp100, SpinDirection::Down);
  EXPECT_EQ(w.s().fleets[fleet].supply, 80);
  EXPECT_EQ(w.s().armies[army].supply, 460);
  w.s().fleets[fleet].money = 30;
  w.s().armies[army].money = 0;
  // Unlike the treasury, a provider fleet cannot be overdrawn: of the 100 talents asked for, its
  // 30 move and it ends at 0.
  d.ChangeMoney(Money::ud_mon100, SpinDirection::Up);
  EXPECT_EQ(w.s().armies[army].money, 30);
  EXPECT_EQ(w.s().fleets[fleet].money, 0);
  EXPECT_EQ(d.lbl_natbal, "0");
  d.ChangeProvider(1);
  EXPECT_EQ(d.citprv, poor);
  EXPECT_EQ(d.lbl_prvname, "Poor");

  // Ordering by wealth comes after the search. The search meets Poor, Rich and Third; Third
  // overwrites Rich in the second place, and then Poor, the richer of the two left, is listed
  // first. Ordering during the search would have kept Rich.
  int third = w.AddCity(0, {51, 50}, 5, false, "Third");  // found last, it replaces the second (Rich)
  TAFSupply again(w.ctx, army, -1);
  EXPECT_EQ(again.lbx_providers.items, (std::vector<std::string>{"Poor", "Third", "fleet"}));
  (void)third;
}

TEST(SupplyFleet, CapacityAndNeverItsOwnProvider) {
  SmallWorld w;
  int city = w.AddCity(0, {40, 50}, 20);
  int fleet = w.AddFleet(0, {39, 50}, 12);
  w.s().fleets[fleet].supply = 0;
  TAFSupply d(w.ctx, -1, fleet);
  EXPECT_EQ(d.caption, "Supply fleet");
  EXPECT_EQ(d.helpcontext, 15);
  EXPECT_EQ(d.lbl_armyfleet, "Fleet's");
  EXPECT_EQ(d.lbl_afmoney, "Fleet's");
  EXPECT_EQ(d.lbx_providers.items, (std::vector<std::string>{"City0"}));
  // A fleet holds 8 supplies per ship, 12 x 8 = 96, so a step of 100 takes 96 and leaves the city
  // 100 - 96 = 4.
  d.ChangeSupply(Supply::ud_supp100, SpinDirection::Up);
  EXPECT_EQ(w.s().fleets[fleet].supply, 96);  // 12 ships hold at most 96
  EXPECT_EQ(w.s().cities[city].supply, 4);
  // A foreign fleet beside it is no provider either.
  w.AddFleet(1, {38, 50}, 10);
  TAFSupply again(w.ctx, -1, fleet);
  EXPECT_EQ(again.lbx_providers.Count(), 1);
}

TEST(Fortify, IncrementLimitedCostByPopulation) {
  SmallWorld w;
  int city = w.AddCity(0, {50, 50}, 12, false, "Roma");
  w.s().cities[city].fort = 95;
  {
    TFortifyCity d(w.ctx, city);
    EXPECT_EQ(d.caption, "Fortify Roma");
    EXPECT_EQ(d.lbl_initfort, "95 %");
    // The increment may not carry the fort past 100 %, so from 95 a step of 10 becomes 5. The
    // price is the city's 12 times the points: 12 x 5 = 60.
    d.ChangeFortification(TFortifyCity::Spinner::ud_10s, SpinDirection::Up);
    EXPECT_EQ(d.fortinc, 5);
    EXPECT_EQ(d.lbl_newfort, "100 %");
    EXPECT_EQ(d.lbl_cost, "60");
    d.Cancel();
    EXPECT_EQ(w.s().cities[city].fort, 95);
    EXPECT_EQ(w.s().nations[0].money, 1000);
  }
  w.s().cities[city].fort = 40;
  TFortifyCity d(w.ctx, city);
  // The increment stops at 0, so this dialog cannot lower a standing fort.
  d.ChangeFortification(TFortifyCity::Spinner::ud_1s, SpinDirection::Down);
  EXPECT_EQ(d.fortinc, 0);
  d.ChangeFortification(TFortifyCity::Spinner::ud_10s, SpinDirection::Up);
  d.ChangeFortification(TFortifyCity::Spinner::ud_10s, SpinDirection::Up);
  d.ChangeFortification(TFortifyCity::Spinner::ud_1s, SpinDirection::Up);
  EXPECT_EQ(d.fortinc, 21);
  d.OK();
  // OK does not raise the percentage itself. The 21 points are stored as hundreds on top of the
  // standing 40, giving 2,140; div 100 and mod 100 get the two numbers back. Code that reads fort
  // as a plain percentage has to allow for this. The money, 12 x 21 = 252, is paid at once.
  EXPECT_EQ(w.s().cities[city].fort, 40 + 2100);
  EXPECT_EQ(w.s().nations[0].money, 1000 - 12 * 21);
}

TEST(Repair, CostAndLostMoves) {
  SmallWorld w;
  w.AddCity(0, {40, 50}, 20);
  int fleet = w.AddFleet(0, {39, 50}, 20);
  w.s().fleets[fleet].cond = 60;
  TRepairFleet d(w.ctx, fleet);
  EXPECT_EQ(d.lbl_initrep, "60 %");
  d.ChangeRepair(TRepairFleet::Spinner::ud_10s, SpinDirection::Up);
  for (int i = 0; i < 5; ++i) d.ChangeRepair(TRepairFleet::Spinner::ud_1s, SpinDirection::Up);
  EXPECT_EQ(d.repinc, 15);
  EXPECT_EQ(d.lbl_newrep, "75 %");
  EXPECT_EQ(d.lbl_cost, "60");
  // Five more tens would make 65, but the condition ends at 100 %, so the increment stops at 100 -
  // 60 = 40. Two tens and five ones down then bring it back to 15.
  for (int i = 0; i < 5; ++i) d.ChangeRepair(TRepairFleet::Spinner::ud_10s, SpinDirection::Up);
  EXPECT_EQ(d.repinc, 40);
  for (int i = 0; i < 2; ++i) d.ChangeRepair(TRepairFleet::Spinner::ud_10s, SpinDirection::Down);
  d.ChangeRepair(TRepairFleet::Spinner::ud_1s, SpinDirection::Down);
  d.ChangeRepair(TRepairFleet::Spinner::ud_1s, SpinDirection::Down);
  d.ChangeRepair(TRepairFleet::Spinner::ud_1s, SpinDirection::Down);
  d.ChangeRepair(TRepairFleet::Spinner::ud_1s, SpinDirection::Down);
  d.ChangeRepair(TRepairFleet::Spinner::ud_1s, SpinDirection::Down);
  EXPECT_EQ(d.repinc, 15);
  // Unlike fortification, a repair takes effect at OK: the condition becomes 60 + 15 = 75, the 60
  // talents are paid and the fleet loses its moves.
  d.OK();
  EXPECT_EQ(w.s().fleets[fleet].cond, 75);
  EXPECT_EQ(w.s().fleets[fleet].moves, 0);
  EXPECT_EQ(w.s().nations[0].money, 940);

  TRepairFleet none(w.ctx, fleet);
  none.OK();  // nothing ordered: the fleet keeps its moves
  // The repair above left moves at 0, so a fresh value is needed to show that Cancel does not
  // clear it.
  w.s().fleets[fleet].moves = 5;
  TRepairFleet cancelled(w.ctx, fleet);
  cancelled.ChangeRepair(TRepairFleet::Spinner::ud_10s, SpinDirection::Up);
  cancelled.Cancel();
  EXPECT_EQ(w.s().fleets[fleet].moves, 5);
  EXPECT_EQ(w.s().fleets[fleet].cond, 75);
}

}  // namespace
}  // namespace marevast
