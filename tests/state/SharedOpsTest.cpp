/*
 * Tests the operations that the rest of the game shares: number texts, news, lookups, and the
 * moving, removing and packing of armies and fleets. The tests place records in a SmallWorld, call
 * one operation and check both the record and its map square, as the two have to stay in step.
 * Removing only marks a record with nat -1, and PackArmiesAndFleets later closes the gap and
 * renumbers. Many tests end with Sound(), which catches side effects the single checks would miss.
 */
#include <gtest/gtest.h>

#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "support/SmallWorld.h"

namespace marevast {
namespace {

TEST(NumberTexts, PadTrimSignAndField) {
  struct Case {
    int32_t value;
    const char* padded;
    const char* trimmed;
    const char* sign;
    const char* field;
  };
  // The padded text is three characters for the sign followed by the number, filled up to ten. For
  // -56 that is " - " and "56" with eight blanks. The trimmed form drops the blanks at the end,
  // the signed form those in front as well, and the field form has no sign part at all.
  const Case cases[] = {
      {1234, "   1,234     ", "   1,234", "1,234", "1,234     "},
      {-56, " - 56        ", " - 56", "- 56", "56        "},
      {0, "   0         ", "   0", "0", "0         "},
      {999, "   999       ", "   999", "999", "999       "},
      {-1000000, " - 1,000,000 ", " - 1,000,000", "- 1,000,000", "1,000,000 "},
      {100000, "   100,000   ", "   100,000", "100,000", "100,000   "},
      {123456789, "   123,456,789", "   123,456,789", "123,456,789", "123,456,789"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(CommaNumber(c.value), c.padded);
    EXPECT_EQ(CommaNumberTrim(c.value), c.trimmed);
    EXPECT_EQ(CommaNumberSigned(c.value), c.sign);
    EXPECT_EQ(CommaNumberField(c.value), c.field);
  }
  EXPECT_EQ(CommaNumber(1234).size(), 13u);
  // 123,456,789 has eleven characters, one more than the ten of the field. It is not cut, so the
  // text grows to 14.
  EXPECT_EQ(CommaNumber(123456789).size(), 14u);
}

TEST(News, AddsCutsAndPushesOutTheOldestAtFortyLines) {
  SmallWorld w;
  GameState& s = w.s();
  const NewsEvent line{NewsKind::Separator};
  AddNews(w.ctx, line, std::string(75, 'x'));
  EXPECT_EQ(s.newslast, 0);
  EXPECT_EQ(Text(s.news[0]), std::string(60, 'x'));
  // Together with the first line this makes 40, which fills the indexes 0 to 39.
  for (int i = 1; i < 40; ++i) AddNews(w.ctx, line, "line " + std::to_string(i));
  EXPECT_EQ(s.newslast, 39);
  AddNews(w.ctx, line, "line 40");
  EXPECT_EQ(s.newslast, 39);
  EXPECT_EQ(Text(s.news[0]), "line 1");
  EXPECT_EQ(Text(s.news[38]), "line 39");
  EXPECT_EQ(Text(s.news[39]), "line 40");
  s.newslast = 500;  // a damaged count is taken as a full list, never written beyond it
  AddNews(w.ctx, line, "line 41");
  EXPECT_EQ(s.newslast, 39);
  EXPECT_EQ(Text(s.news[39]), "line 41");
}

TEST(News, TheFrontendHearsTheEventWithTheLineAsWritten) {
  SmallWorld w;
  // The text has 37 characters plus 40 marks, 77 in all, so it is certain to be cut.
  AddNews(w.ctx, {NewsKind::CityCaptured, 2, 5, 17}, "Syracuse   (Carthage)  falls to Rome." + std::string(40, '!'));
  AddNews(w.ctx, {NewsKind::Calendar}, "Week  1");
  ASSERT_EQ(w.ui.news.size(), 2u);
  const NewsEvent& captured = w.ui.news[0].first;
  EXPECT_EQ(captured.kind, NewsKind::CityCaptured);
  EXPECT_EQ(captured.nation, 2);
  EXPECT_EQ(captured.other, 5);
  EXPECT_EQ(captured.city, 17);
  EXPECT_EQ(w.ui.news[0].second, Text(w.s().news[0]));  // cut to 60 characters, as in the list
  EXPECT_EQ(w.ui.news[1].first.kind, NewsKind::Calendar);
  EXPECT_EQ(w.ui.news[1].second, "Week  1");
}

TEST(Lookups, FindTheLowestInUseAndTheLastCityOfTheBlock) {
  SmallWorld w;
  int city = w.AddCity(2, {40, 60});
  int other = w.AddCity(3, {41, 60});
  int a0 = w.AddArmy(2, {42, 61});
  int a1 = w.AddArmy(2, {43, 61});
  EXPECT_EQ(CityAt(w.s(), {40, 60}), city);
  EXPECT_EQ(CityAt(w.s(), {44, 60}), -1);
  EXPECT_EQ(ArmyAt(w.s(), {43, 61}), a1);
  RemoveArmy(w.ctx, a0);
  EXPECT_EQ(ArmyAt(w.s(), {42, 61}), -1) << "a removed army stands nowhere";
  // Both cities touch square (41, 61), so the nation asked for decides which one is found.
  EXPECT_EQ(OwnCityNear(w.s(), 2, {41, 61}), city);
  EXPECT_EQ(OwnCityNear(w.s(), 3, {41, 61}), other);
  EXPECT_EQ(OwnCityNear(w.s(), 4, {41, 61}), -1);
  EXPECT_FALSE(IsCityCapital(w.s(), city));
  // City -1, the answer of a failed lookup, may be passed on and is simply no capital.
  EXPECT_FALSE(IsCityCapital(w.s(), -1));
  EXPECT_TRUE(w.Sound());
}

TEST(Lookups, OwnCityNearAtTheMapEdgeVisitsColumnZeroTwice) {
  SmallWorld w;
  w.Paint(0, 0, 2, 139, 2);
  int city = w.AddCity(5, {0, 70});
  // The block round column 0 would begin at column -1, outside the map. The city in column 0 still
  // has to be found.
  EXPECT_EQ(OwnCityNear(w.s(), 5, {0, 71}), city);
  EXPECT_EQ(OwnCityNear(w.s(), 5, {1, 69}), city);
  int corner = w.AddCity(5, {0, 0}, 10, true);
  EXPECT_EQ(OwnCityNear(w.s(), 5, {0, 0}), corner);
  EXPECT_TRUE(IsCityCapital(w.s(), corner));
}

TEST(ArmyQuantities, TroopsUnitsAndTribute) {
  SmallWorld w;
  int army = w.AddArmy(0, {50, 50}, {{0, 1000}, {1, 2500}});
  EXPECT_EQ(TotalTroops(w.s(), army), 3500);
  EXPECT_EQ(UnitCount(w.s(), army), 2);
  // With no troops left the total is 1 and not 0, while the count of units does go down to 0.
  for (TArmyUnit& u : w.s().armies[army].units) u.troops = 0;
  EXPECT_EQ(TotalTroops(w.s(), army), 1);
  EXPECT_EQ(UnitCount(w.s(), army), 0);
  EXPECT_EQ(TotalTroops(w.s(), -1), 1) << "a number beyond the table reads nothing";

  int city = w.AddCity(0, {60, 60}, 30);
  w.s().cities[city].wealth = 50;
  w.s().cities[city].popcap = 70;
  // The division drops the fraction: 50 * 30 / 70 is 1,500 / 70, which gives 21.
  EXPECT_EQ(Tribute(w.s(), city), 50 * 30 / 70);
  w.s().cities[city].popcap = 0;
  EXPECT_EQ(Tribute(w.s(), city), 0) << "a damaged city never divides by zero";
}

TEST(Symbols, ArmyAndFleetCodesFollowTheirSizeClass) {
  struct Case {
    int troops;
    int16_t code;
  };
  // The code is 200 plus the nation, plus 16 for each size class, and the classes change at 25,000
  // and 50,000 troops. Nation 3 therefore shows 203, 219 and 235.
  for (Case c : {Case{24999, 203}, Case{25000, 219}, Case{49999, 219}, Case{50000, 235}}) {
    SmallWorld w;
    std::vector<UnitSpec> units;
    // Splits the troops into units of at most 4,000. 25,000 gives six full units and one of 1,000;
    // 50,000 needs 13 units, which still fit the 20 slots.
    for (int left = c.troops; left > 0; left -= 4000) units.push_back({0, static_cast<int16_t>(std::min(left, 4000))});
    int army = w.AddArmy(3, {50, 50}, units);
    EXPECT_EQ(w.s().Square(50, 50), c.code) << c.troops;
    EXPECT_EQ(w.s().armies[army].under, 2);
  }
  SmallWorld w;
  int fleet = w.AddFleet(4, {10, 10}, 24);
  EXPECT_EQ(w.s().Square(10, 10), 304);
  w.s().fleets[fleet].ships = 50;
  // Changing the number of ships doesn't touch the map; this call brings the symbol up to date,
  // from 300 + 4 to 300 + 4 + 32.
  SetFleetSquare(w.ctx, fleet);
  EXPECT_EQ(w.s().Square(10, 10), 336);
}

TEST(Symbols, AnArmyAboardLeavesTheMapAlone) {
  SmallWorld w;
  int fleet = w.AddFleet(0, {30, 30}, 20);
  int army = w.AddArmyAboard(0, fleet);
  // A copy of the whole map, so that a symbol written on any square at all would be noticed.
  auto before = w.s().mapdata;
  SetArmySquare(w.ctx, army);
  EXPECT_EQ(w.s().mapdata, before);
  EXPECT_TRUE(w.Sound());
}

TEST(Removal, TheOnlyUnitTakesItsArmyAndRestoresTheSquare) {
  SmallWorld w;
  // Code 5 differs from the 2 that armies stand on elsewhere here, so the check proves that this
  // very square's ground came back.
  w.Paint(50, 50, 50, 50, 5);
  int army = w.AddArmy(1, {50, 50}, {{2, 800}});
  RemoveArmyUnit(w.ctx, army, 0);
  EXPECT_EQ(w.s().armies[army].nat, -1);
  EXPECT_EQ(w.s().Square(50, 50), 5);
  EXPECT_TRUE(w.Sound());
}

TEST(Removal, RemovingAUnitKeepsTheRunUnbroken) {
  SmallWorld w;
  int army = w.AddArmy(1, {50, 50}, {{0, 900}, {1, 800}, {2, 700}});
  // The units in use have to stay together from slot 0. The unit of 700 moves from slot 2 to slot
  // 0, and slot 1 keeps its 800.
  RemoveArmyUnit(w.ctx, army, 0);
  const TArmy& a = w.s().armies[army];
  EXPECT_EQ(a.units[0].troops, 700) << "the last unit fills the gap";
  EXPECT_EQ(a.units[1].troops, 800);
  EXPECT_EQ(a.units[2].troops, 0);
  EXPECT_EQ(a.nat, 1);
  RemoveArmyUnit(w.ctx, army, 5);  // not a unit of the army
  EXPECT_EQ(UnitCount(w.s(), army), 2);
  EXPECT_TRUE(w.Sound());
}

TEST(Removal, AnArmyWithNoUnitIsRemovedNotReadBelowItsTable) {
  SmallWorld w;
  int army = w.AddArmy(1, {50, 50}, {{0, 900}});
  w.s().armies[army].units[0].troops = 0;
  // The army has no unit in use, so there is no last unit to fill the gap with. The call removes
  // the army instead.
  RemoveArmyUnit(w.ctx, army, 0);
  EXPECT_EQ(w.s().armies[army].nat, -1);
  EXPECT_EQ(w.s().Square(50, 50), 2);
}

TEST(Removal, AFleetTakesItsArmyAndLeavesOpenSea) {
  SmallWorld w;
  int fleet = w.AddFleet(0, {30, 30}, 20);
  int army = w.AddArmyAboard(0, fleet);
  // The code beneath the fleet is set to something other than open sea. The square still ends as
  // 0, so removing a fleet does not write this code back.
  w.s().fleets[fleet].under = 1;
  RemoveFleet(w.ctx, fleet);
  EXPECT_EQ(w.s().fleets[fleet].nat, -1);
  EXPECT_EQ(w.s().armies[army].nat, -1);
  EXPECT_EQ(w.s().Square(30, 30), 0);
  // Both records are only marked until now; with nothing else in the tables, packing brings both
  // totals to 0.
  PackArmiesAndFleets(w.s());
  EXPECT_EQ(w.s().armiestotal, 0);
  EXPECT_EQ(w.s().fleetstotal, 0);
  EXPECT_TRUE(w.Sound());
}

TEST(Removal, AFleetBeingBuiltLeavesTheCitySquareAlone) {
  SmallWorld w;
  int city = w.AddCity(0, {40, 40}, 30);
  int fleet = w.AddFleetBuilding(0, city);
  RemoveFleet(w.ctx, fleet);
  // The fleet has no symbol of its own while it is being built. Writing sea to its square would
  // wipe out the city.
  EXPECT_TRUE(IsCityCode(w.s().Square(40, 40)));
  EXPECT_TRUE(w.Sound());
}

TEST(MovingUnits, AUnitChangesArmyAndTiredGiversTireTheReceiver) {
  SmallWorld w;
  int from = w.AddArmy(0, {50, 50}, {{0, 900}, {3, 1500}});
  int to = w.AddArmy(0, {51, 50}, {{1, 700}});
  // The giver has no moves left, which the receiver must take over. Otherwise a tired unit could
  // go on by changing armies.
  w.s().armies[from].moves = 0;
  // Slot 1 of the giver, the unit of type 3, goes to the receiver's first free slot, which is also
  // slot 1.
  MoveArmyUnit(w.ctx, from, 1, to);
  EXPECT_EQ(UnitCount(w.s(), from), 1);
  EXPECT_EQ(w.s().armies[to].units[1].utype, 3);
  EXPECT_EQ(w.s().armies[to].moves, 0);
  MoveArmyUnit(w.ctx, from, 0, to);
  EXPECT_EQ(w.s().armies[from].nat, -1) << "the giver lost its last unit";
  EXPECT_EQ(UnitCount(w.s(), to), 3);
  EXPECT_TRUE(w.Sound());
}

TEST(MovingUnits, AFullReceiverTakesNothing) {
  SmallWorld w;
  int from = w.AddArmy(0, {50, 50}, {{0, 900}});
  // Twenty units fill every slot of the receiver.
  int to = w.AddArmy(0, {51, 50}, std::vector<UnitSpec>(20, UnitSpec{1, 100}));
  GameState before = w.s();
  MoveArmyUnit(w.ctx, from, 0, to);
  // Comparing the whole state shows that the giver did not lose its unit either.
  EXPECT_TRUE(w.s() == before);
}

TEST(Packing, RemovedLastSlotShortensAndARefilledSlotKeepsItsFleet) {
  SmallWorld w;
  int a0 = w.AddArmy(0, {50, 50});
  w.AddArmy(0, {52, 50});
  int fleet0 = w.AddFleet(1, {30, 30});
  int fleet = w.AddFleet(0, {30, 32});
  int aboard = w.AddArmyAboard(0, fleet);
  ASSERT_EQ(aboard, 2);
  // Armies 0 to 2 and fleets 0 and 1 exist. Once the first of each is gone, the last army moves
  // from 2 to 0 and the last fleet from 1 to 0, so the link between them has to follow both moves.
  RemoveArmy(w.ctx, a0);
  RemoveFleet(w.ctx, fleet0);
  PackArmiesAndFleets(w.s());
  EXPECT_EQ(w.s().armiestotal, 2);
  EXPECT_EQ(w.s().fleetstotal, 1);
  EXPECT_EQ(w.s().fleets[0].army, 0) << "the moved army's fleet names its new number";
  // The moved army is still aboard, and under stays -1 because it covers no square.
  EXPECT_EQ(w.s().armies[0].under, -1);
  EXPECT_TRUE(w.Sound());

  // Nothing has to move into the last slot, so only the total goes down and the fleet's link stays
  // as it is.
  RemoveArmy(w.ctx, 1);  // the last slot
  PackArmiesAndFleets(w.s());
  EXPECT_EQ(w.s().armiestotal, 1);
  EXPECT_EQ(w.s().fleets[0].army, 0);
  EXPECT_TRUE(w.Sound());
}

TEST(GameState, InProgressOnlyWithAHumanAndPauseGoesToTheFrontend) {
  SmallWorld w;
  EXPECT_FALSE(GameInProgress(w.s()));
  // One human nation is enough, whichever it is.
  w.s().nations[7].human = 1;
  EXPECT_TRUE(GameInProgress(w.s()));
  // The pause is handed to the frontend, and the test one merely counts it.
  Pause(w.ctx, 5);
  EXPECT_EQ(w.ui.pauses, 1);
}

}  // namespace
}  // namespace marevast
