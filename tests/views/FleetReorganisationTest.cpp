/*
 * Drives the fleet transfer dialog through its spinners and checks the copies it edits, then the
 * shared state after OK or Cancel. Up moves ships or supply from the second fleet into the first,
 * Down moves ships or money the other way, and a click is clipped to what the giver has and the
 * receiver can hold. With two existing fleets Cancel has nothing to undo, but NewFleetNear puts an
 * empty fleet into the state before the dialog opens, so Cancel, and OK without ships, must both
 * remove it.
 */
#include <gtest/gtest.h>

#include "forces/FleetOrders.h"
#include "state/SharedOps.h"
#include "support/SmallWorld.h"
#include "views/TFleetToFleet.h"
#include "views/TUnitMap.h"

namespace marevast {
namespace {

using Ships = TFleetToFleet::ShipSpinner;
using Supply = TFleetToFleet::SupplySpinner;
using Money = TFleetToFleet::MoneySpinner;

TEST(FleetToFleet, ShipsSuppliesAndMoneyClippedOnTheCopies) {
  SmallWorld w;
  int f1 = w.AddFleet(0, {20, 20}, 10);
  int f2 = w.AddFleet(0, {21, 20}, 60);
  w.AddFleetBuilding(0, w.AddCity(0, {40, 40}, 10), 10);  // under construction: never a partner
  w.s().fleets[f1].supply = 70;
  w.s().fleets[f2].supply = 200;
  w.s().fleets[f2].money = 995;
  w.s().fleets[f1].money = 10;
  TFleetToFleet d(w.ctx, f1);
  EXPECT_EQ(d.caption, "Fleet to fleet transfer");
  EXPECT_EQ(d.helpcontext, 17);
  EXPECT_EQ(d.flt2no, f2);
  EXPECT_FALSE(d.newfleet);
  d.ChangeSupply(Supply::ud_supply100, SpinDirection::Up);  // 10 ships hold 80: 10 more
  EXPECT_EQ(d.fleet1.supply, 80);
  // With 20 ships the first fleet holds 20 x 8 = 160, so the next supply click moves 80 of its
  // 100.
  d.ChangeShips(Ships::ud_ships10, SpinDirection::Up);  // ships first make room
  d.ChangeSupply(Supply::ud_supply100, SpinDirection::Up);
  EXPECT_EQ(d.fleet1.supply, 160);
  // 50 ships are left in the second fleet, so five clicks empty it and the other four move
  // nothing.
  for (int i = 0; i < 9; ++i) d.ChangeShips(Ships::ud_ships10, SpinDirection::Up);
  EXPECT_EQ(d.fleet1.ships, 70);
  EXPECT_EQ(d.fleet2.ships, 0);
  d.ChangeShips(Ships::ud_ships1, SpinDirection::Down);
  EXPECT_EQ(d.lbl_flt1ships, "69");
  EXPECT_EQ(d.lbl_flt2ships, "1");
  d.ChangeMoney(Money::ud_money100, SpinDirection::Down);  // fleet 2 can take 5 more
  EXPECT_EQ(d.fleet2.money, 1000);
  EXPECT_EQ(d.fleet1.money, 5);
  // The state still has 10 ships for f1 although the dialog shows 69: only the copies have
  // changed.
  EXPECT_EQ(w.s().fleets[f1].ships, 10);
  d.Cancel();  // nothing written
  EXPECT_EQ(w.s().fleets[f2].ships, 60);
  EXPECT_EQ(w.s().fleets[f2].money, 995);
  EXPECT_TRUE(w.Sound());
}

TEST(FleetToFleet, NoFleetGrowsBeyondAHundredShips) {
  SmallWorld w;
  int f1 = w.AddFleet(0, {20, 20}, 60);
  w.AddFleet(0, {21, 20}, 50);
  TFleetToFleet d(w.ctx, f1);
  for (int i = 0; i < 6; ++i) d.ChangeShips(Ships::ud_ships10, SpinDirection::Up);
  EXPECT_EQ(d.fleet1.ships, 100);  // 40 ships moved, the last click clipped to nothing
  EXPECT_EQ(d.fleet2.ships, 10);
  // Nine clicks take the second fleet from 10 to 100 and the tenth moves nothing; the total stays
  // 110.
  for (int i = 0; i < 10; ++i) d.ChangeShips(Ships::ud_ships10, SpinDirection::Down);
  EXPECT_EQ(d.fleet2.ships, 100);
  EXPECT_EQ(d.fleet1.ships, 10);
}

// Once its last ship has moved away, OK removes the first fleet: its nat becomes -1, its square is
// cleared and selectafter names the fleet that is left. Money and supply follow without a click,
// 40 + 5 = 45 and 50 + 1 = 51.
TEST(FleetToFleet, MovingEveryShipMergesIntoTheOther) {
  SmallWorld w;
  int f1 = w.AddFleet(0, {20, 20}, 30);
  int f2 = w.AddFleet(0, {21, 20}, 10);
  w.s().fleets[f1].money = 40;
  w.s().fleets[f1].supply = 50;
  w.s().fleets[f2].money = 5;
  w.s().fleets[f2].supply = 1;
  TFleetToFleet d(w.ctx, f1);
  for (int i = 0; i < 3; ++i) d.ChangeShips(Ships::ud_ships10, SpinDirection::Down);
  d.OK();
  EXPECT_EQ(w.s().fleets[f1].nat, -1);
  EXPECT_EQ(d.selectafter, f2);
  EXPECT_EQ(w.s().fleets[f2].crds, (TCoords{21, 20}));
  EXPECT_EQ(w.s().fleets[f2].ships, 40);
  EXPECT_EQ(w.s().fleets[f2].money, 45);
  EXPECT_EQ(w.s().fleets[f2].supply, 51);
  EXPECT_EQ(w.s().Square(20, 20), 0);
  EXPECT_EQ(w.s().Square(21, 20), 316);
  EXPECT_TRUE(w.Sound());
}

// Emptied, a fleet with an army aboard would be removed on OK and the army with it: it keeps its
// last ship, in either direction, and the player is told why the click stopped short.
TEST(FleetToFleet, AFleetCarryingAnArmyKeepsItsLastShip) {
  struct Case {
    const char* what;
    bool armyOnFirst;
    Ships spinner;
    int clicks;
    int16_t firstShips, secondShips;
    size_t messages;
  };
  // Of 30 ships, three clicks of ten would move all; the third is cut to 9, which leaves 1 and 39.
  // One at a time, the thirtieth click is the one refused. Two clicks of ten leave 10 and bring no
  // message.
  const Case cases[] = {
      {"first fleet, ten at a time", true, Ships::ud_ships10, 3, 1, 39, 1},
      {"first fleet, one at a time to the end", true, Ships::ud_ships1, 30, 1, 39, 1},
      {"second fleet, pulled into the first", false, Ships::ud_ships10, 3, 39, 1, 1},
      {"no click reaches the last ship", true, Ships::ud_ships10, 2, 10, 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallWorld w;
    int f1 = w.AddFleet(0, {20, 20}, c.armyOnFirst ? 30 : 10);
    int f2 = w.AddFleet(0, {21, 20}, c.armyOnFirst ? 10 : 30);
    int aboard = w.AddArmyAboard(0, c.armyOnFirst ? f1 : f2, {{0, 400}});
    TFleetToFleet d(w.ctx, f1);
    // The direction that empties the fleet with the army depends on which side of the dialog it is
    // on.
    const SpinDirection away = c.armyOnFirst ? SpinDirection::Down : SpinDirection::Up;
    for (int i = 0; i < c.clicks; ++i) d.ChangeShips(c.spinner, away);
    EXPECT_EQ(d.fleet1.ships, c.firstShips);
    EXPECT_EQ(d.fleet2.ships, c.secondShips);
    d.OK();
    EXPECT_EQ(w.s().armies[aboard].nat, 0);  // the army is still in the game, aboard its fleet
    EXPECT_EQ(w.s().armies[aboard].units[0].troops, 400);
    EXPECT_EQ(w.s().fleets[c.armyOnFirst ? f1 : f2].army, aboard);
    EXPECT_EQ(w.s().fleets[f1].nat, 0);
    EXPECT_EQ(w.s().fleets[f2].nat, 0);
    // Stops the test here if the count is wrong, since messages[0] is read below.
    ASSERT_EQ(w.ui.messages.size(), c.messages);
    if (c.messages > 0) {
      EXPECT_EQ(w.ui.messages[0], keepOneShipMessage);
    }
    EXPECT_TRUE(w.Sound());
  }
}

TEST(FleetToFleet, SplitFleetKeepsItOnlyWhenShipsMoved) {
  SmallWorld w;
  int f1 = w.AddFleet(0, {20, 20}, 20);
  w.AddFleet(0, {19, 20}, 10);  // an adjacent fleet, but the new empty one is chosen
  w.s().fleets[f1].cond = 80;
  int16_t fresh = NewFleetNear(w.ctx, f1);
  ASSERT_GE(fresh, 0);
  EXPECT_EQ(w.s().fleets[fresh].crds, (TCoords{21, 21}));
  EXPECT_EQ(w.s().fleets[fresh].cond, 80);
  EXPECT_EQ(w.s().Square(21, 21), 0);  // no symbol yet
  w.s().Square(21, 21) = 1;            // a storm over it stays when the split is undone
  {
    // The inner block ends this dialog before the second split opens its own.
    TFleetToFleet d(w.ctx, f1);
    EXPECT_TRUE(d.newfleet);
    EXPECT_EQ(d.caption, "Split fleet");
    EXPECT_EQ(d.helpcontext, 18);
    EXPECT_EQ(d.flt2no, fresh);
    d.OK();  // no ship moved: no new fleet
  }
  EXPECT_EQ(w.s().fleets[fresh].nat, -1);
  EXPECT_EQ(w.s().Square(21, 21), 1);
  EXPECT_EQ(w.s().fleets[f1].ships, 20);
  EXPECT_TRUE(w.Sound());

  int16_t again = NewFleetNear(w.ctx, f1);
  TFleetToFleet d(w.ctx, f1);
  d.ChangeShips(Ships::ud_ships10, SpinDirection::Down);
  d.ChangeShips(Ships::ud_ships1, SpinDirection::Down);
  d.OK();
  EXPECT_EQ(w.s().fleets[again].ships, 11);
  EXPECT_EQ(w.s().fleets[f1].ships, 9);
  EXPECT_EQ(w.s().Square(w.s().fleets[again].crds), 300);
  EXPECT_TRUE(w.Sound());
  // With fleetstotal at 98 no further fleet is made, and the caller gets -1 instead of an index.
  w.s().fleetstotal = 98;
  EXPECT_EQ(NewFleetNear(w.ctx, f1), -1);
}

TEST(FleetToFleet, CancelledSplitLeavesNoFleet) {
  SmallWorld w;
  int f1 = w.AddFleet(0, {20, 20}, 25);
  int16_t fresh = NewFleetNear(w.ctx, f1);
  TFleetToFleet d(w.ctx, f1);
  // These 10 ships move between the copies only, so f1 still has 25 in the state after Cancel.
  d.ChangeShips(Ships::ud_ships10, SpinDirection::Down);
  d.Cancel();
  EXPECT_EQ(w.s().fleets[fresh].nat, -1);
  EXPECT_EQ(w.s().fleets[f1].ships, 25);
  EXPECT_EQ(w.s().Square(w.s().fleets[fresh].crds), 0);
  EXPECT_TRUE(w.Sound());
}

}  // namespace
}  // namespace marevast
