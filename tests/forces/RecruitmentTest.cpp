/*
 * Follows recruits and ordered ships from the nation's books to the map: the mobilisation rate,
 * the army a recruit joins or forms, the naming of its unit, and the city where a fleet is built.
 * A recruit waits in a slot of its nation; mobilising turns it into an army unit and clears the
 * slot by setting its troops to 0. Most tests call the rule functions directly, while the recruit
 * and fleet dialogs are driven as models, without windows. Their messages gather in the world's ui
 * record, which has to be cleared before a later step can be compared exactly.
 */
#include <gtest/gtest.h>

#include "forces/Recruitment.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "support/SmallWorld.h"
#include "views/TArmyRecruits.h"
#include "views/TBuildFleet.h"

namespace marevast {
namespace {

// Recruiting and disbanding move the rate by the same step, 1000 x troops div population plus 1,
// in opposite directions, and the result is held between 0 and 100. For 3,000 men of 600,000 the
// step is 5 + 1 = 6, so 10 becomes 16 or 4; 98 plus a step of 4 stops at 100.
TEST(MobilisationRate, FormulasAndTheEmptyNation) {
  struct Case {
    int16_t rate;
    int32_t population;
    int32_t troops;
    int16_t raised, lowered;
  } cases[] = {
      {10, 300000, 1000, 14, 6},                                // 1000 x 1000 div 300,000 = 3, plus 1
      {98, 300000, 1000, 100, 94},    {2, 300000, 1000, 6, 0},  // never below 0
      {10, 600000, 3000, 16, 4},      {10, 0, 1000, 10, 10},    // no population: unchanged
      {10, -1, 50, 10, 10},                                     // a count fallen below 0: unchanged, not -49 or 60
      {10, INT32_MIN, 32767, 10, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MobRateAfterRecruit(c.rate, c.population, c.troops), c.raised) << c.rate << " " << c.population;
    EXPECT_EQ(MobRateAfterDisband(c.rate, c.population, c.troops), c.lowered) << c.rate << " " << c.population;
  }
}

TEST(Mobilise, FullArmiesAreNotJoined) {
  // The first army is full by units although it has only 2,000 men. The second has a free place,
  // but the recruit would bring it to 100,800 men, past the limit of 100,000.
  const std::vector<UnitSpec> cases[] = {std::vector<UnitSpec>(20, UnitSpec{0, 100}),    // 20 units
                                         std::vector<UnitSpec>(19, UnitSpec{0, 5200})};  // 98,800 + 2,000
  for (const std::vector<UnitSpec>& units : cases) {
    SmallWorld world;
    world.s().nations[0].human = 1;
    int cap = world.AddCity(0, {50, 50}, 10, true);
    world.AddArmy(0, {51, 50}, units);
    world.s().nations[0].recruits[0] = TRecruit{16, 0, 2000, static_cast<int16_t>(cap)};
    // -1 means that no army can take the recruit; MobiliseRecruit then forms a new one instead of
    // failing.
    EXPECT_EQ(FindMobiliseArmy(world.s(), 0, 0).army, -1);
    EXPECT_TRUE(MobiliseRecruit(world.ctx, 0, 0));
    // An assertion, because the lines below read army 1, which exists only if a new army was
    // formed.
    ASSERT_EQ(world.s().armiestotal, 2);
    EXPECT_EQ(world.s().armies[1].moves, 0);
    EXPECT_EQ(world.s().armies[1].morale, 59);
    EXPECT_EQ(world.s().armies[1].units[0].troops, 2000);
    // Zero troops is what marks the slot as free again.
    EXPECT_EQ(world.s().nations[0].recruits[0].troops, 0);
    EXPECT_TRUE(world.Sound());
  }
}

TEST(Mobilise, ComputerRecruitsReachFiveSquaresAndFailuresAreReported) {
  SmallWorld w;
  int cap = w.AddCity(0, {50, 50}, 10, true);
  int army = w.AddArmy(0, {55, 50}, {{0, 1000}});
  w.AddArmy(0, {56, 50}, {{0, 1000}});  // six squares: too far
  w.s().nations[0].recruits[0] = TRecruit{16, 0, 500, static_cast<int16_t>(cap)};
  EXPECT_EQ(FindMobiliseArmy(w.s(), 0, 0).army, army);
  // The army already has one unit, at place 0, so the recruit would go to place 1.
  EXPECT_EQ(FindMobiliseArmy(w.s(), 0, 0).slot, 1);
  // Only the human flag changes: the army five squares off, within a computer nation's reach, is
  // too far for a player.
  w.s().nations[0].human = 1;
  EXPECT_EQ(FindMobiliseArmy(w.s(), 0, 0).army, -1);

  // A city whose block holds no free land: the recruit stays and one message covers the click.
  SmallWorld sea;
  sea.s().nations[0].human = 1;
  int island = sea.AddCity(0, {20, 20}, 10, true);
  sea.s().nations[0].recruits[0] = TRecruit{16, 0, 500, static_cast<int16_t>(island)};
  sea.s().nations[0].recruits[1] = TRecruit{20, 0, 600, static_cast<int16_t>(island)};
  TArmyRecruits d(sea.ctx);
  // Both recruits are selected and neither can be placed, yet the player is to see a single
  // message rather than one for each.
  d.lbx_units.Select(0);
  d.lbx_units.Select(1);
  d.MobilizeUnits();
  EXPECT_EQ(sea.ui.messages, (std::vector<std::string>{"You cannot mobilise a unit at this time."}));
  EXPECT_EQ(sea.s().nations[0].recruits[1].troops, 600);
  EXPECT_EQ(sea.s().armiestotal, 0);
}

TEST(NewArmy, PlacesAnEmptyArmyBesideTheSquare) {
  SmallWorld w;
  w.s().nations[3].human = 1;
  int16_t army = NewArmyNear(w.ctx, 3, {50, 50});
  ASSERT_EQ(army, 0);
  const TArmy& a = w.s().armies[0];
  EXPECT_EQ(a.crds, (TCoords{51, 51}));  // the last land square of the block
  // The army's own code replaces the ground on the map square, and under keeps the code that was
  // there, here 2.
  EXPECT_EQ(a.under, 2);
  EXPECT_EQ(a.moves, 0);
  EXPECT_EQ(w.s().Square(51, 51), 203);
  // Only the count is raised, no records are added; at 198 the answer is -1 instead of an army
  // number.
  w.s().armiestotal = 198;
  EXPECT_EQ(NewArmyNear(w.ctx, 3, {50, 50}), -1);
  EXPECT_EQ(NewArmyNear(w.ctx, 3, {10, 10}), -1);
}

TEST(UnitNames, OrdinalsAndFirstFreeNumber) {
  // The ending follows the last digit, except that 11, 12 and 13 take "th", also after a hundred:
  // 111th, but 101st. The trailing space is part of the result.
  struct Case {
    int n;
    const char* text;
  } ordinals[] = {{1, "1st "},     {2, "2nd "},     {3, "3rd "},     {4, "4th "},    {11, "11th "},
                  {12, "12th "},   {13, "13th "},   {21, "21st "},   {22, "22nd "},  {23, "23rd "},
                  {111, "111th "}, {112, "112th "}, {113, "113th "}, {101, "101st "}};
  for (const Case& c : ordinals) EXPECT_EQ(OrdinalNumber(c.n), c.text);

  SmallWorld w;
  int a = w.AddArmy(0, {50, 50}, {{0, 1000}, {0, 1000}, {0, 1000, 5, 7}, {1, 1000}, {0, 1000}});
  int b = w.AddArmy(0, {60, 50}, {{0, 1000}});
  w.AddArmy(1, {70, 50}, {{0, 1000}});
  SetText(w.s().armies[a].units[0].name, "1st Foot Battalion");
  // The leading space must not hide the number: 3 counts as taken, otherwise the last unit of this
  // army would become the 3rd below instead of the 4th.
  SetText(w.s().armies[a].units[1].name, " 3rd Foot Battalion");
  SetText(w.s().armies[a].units[2].name, "2nd Mercs");             // a mercenary: ignored
  SetText(w.s().armies[a].units[3].name, "2nd Guards Battalion");  // another type: ignored
  SetText(w.s().armies[2].units[0].name, "2nd Foot Battalion");    // another nation: ignored
  // Numbers are looked up across all armies of the nation: 1 and 3 are taken in the other army, so
  // 2 is the first free one. Once it is given, the next unit gets 4.
  NameArmyUnit(w.s(), b, 0);
  EXPECT_EQ(Text(w.s().armies[b].units[0].name), "2nd Foot Battalion");
  NameArmyUnit(w.s(), a, 4);
  EXPECT_EQ(Text(w.s().armies[a].units[4].name), "4th Foot Battalion");
  w.s().armies[a].units[3].utype = 4;
  NameArmyUnit(w.s(), a, 3);  // its own old name does not count
  EXPECT_EQ(Text(w.s().armies[a].units[3].name), "1st Dragoons Battalion");
}

TEST(FleetBuilding, NearestFreeCoastalCity) {
  SmallWorld w;
  int capital = w.AddCity(0, {60, 55}, 10, true);  // inland
  int far = w.AddCity(0, {40, 60}, 10, false);     // coast, 20 away
  int near = w.AddCity(0, {79, 55}, 10, false);    // coast, 19 away
  // Like the city called near, it is 19 squares from the capital. Were inland cities accepted, it
  // would be chosen before the one 20 squares away as soon as near is busy.
  int tie = w.AddCity(0, {41, 55}, 10, false);     // beside the coast? no: x 41 has land all round
  (void)capital;
  (void)tie;
  EXPECT_EQ(FleetBuildCity(w.s(), 0), near);
  // A city with a fleet under construction is not free, so the choice moves on to the next
  // nearest.
  w.AddFleetBuilding(0, near);
  EXPECT_EQ(FleetBuildCity(w.s(), 0), far);
  w.AddFleetBuilding(0, far);
  EXPECT_EQ(FleetBuildCity(w.s(), 0), -1);
  EXPECT_EQ(FleetBuildCity(w.s(), 5), -1);  // a nation without cities

  SmallWorld east;
  east.Paint(250, 40, 260, 50, 2);
  east.AddCity(0, {250, 45}, 10, true);  // eastern waters: never a building city
  EXPECT_EQ(FleetBuildCity(east.s(), 0), -1);
}

TEST(FleetBuilding, OpeningChecksAndTheDialog) {
  SmallWorld w;
  w.s().nations[0].human = 1;
  int inland = w.AddCity(0, {60, 55}, 10, true, "Roma");
  EXPECT_FALSE(BuildFleetOpeningChecks(w.ctx));
  EXPECT_EQ(w.ui.messages, (std::vector<std::string>{"Only nations with coastal cities can build fleets."}));

  int port = w.AddCity(0, {79, 55}, 10, false, "Ostia");
  w.AddFleetBuilding(0, port, 12);
  // Messages add up in the record; without clearing, the earlier refusal would still stand in
  // front of the two expected now.
  w.ui.ClearRecord();
  EXPECT_FALSE(BuildFleetOpeningChecks(w.ctx));
  EXPECT_EQ(w.ui.messages, (std::vector<std::string>{"A fleet of 10 ships will be ready in 12 weeks at Ostia.",
                                                     "You do not have a free coastal city at this time."}));
  w.s().fleets[0].weekno = -1;  // launched: the city is free again (fleet 0 off the map is ignored here)
  w.s().fleets[0].nat = -1;
  w.s().fleetstotal = 99;
  w.ui.ClearRecord();
  EXPECT_FALSE(BuildFleetOpeningChecks(w.ctx));
  EXPECT_EQ(w.ui.messages, (std::vector<std::string>{"You cannot build a fleet at this time."}));
  // With the count back at 1 the check passes, and the fleet ordered below becomes number 1.
  w.s().fleetstotal = 1;
  EXPECT_TRUE(BuildFleetOpeningChecks(w.ctx));

  TBuildFleet d(w.ctx);
  EXPECT_EQ(d.cityno, port);
  // The size is kept between 10 and 100: a step down leaves 10, and twelve steps of ten from there
  // would give 130 but stop at 100.
  d.ChangeFleetSize(TBuildFleet::SizeSpinner::ud_1s, SpinDirection::Down);
  EXPECT_EQ(d.shipstot, 10);
  for (int i = 0; i < 12; ++i) d.ChangeFleetSize(TBuildFleet::SizeSpinner::ud_10s, SpinDirection::Up);
  EXPECT_EQ(d.shipstot, 100);
  d.ChangeFleetSize(TBuildFleet::SizeSpinner::ud_1s, SpinDirection::Down);
  EXPECT_EQ(d.lbl_ships, "99");
  // For 99 ships: 10 each to build gives 990, 3 each to run gives 297, and 500 men each gives
  // 49,500.
  EXPECT_EQ(d.lbl_initcost, "990");
  EXPECT_EQ(d.lbl_runcost, "297");
  EXPECT_EQ(d.lbl_capacity, "49,500");
  w.ui.ClearRecord();
  int32_t money = w.s().nations[0].money;
  d.OK();
  EXPECT_TRUE(d.Closed());
  EXPECT_EQ(w.ui.messages, (std::vector<std::string>{"The fleet will be built at Ostia."}));
  const TFleet& f = w.s().fleets[1];
  EXPECT_EQ(f.weekno, 24);
  EXPECT_EQ(f.ships, 99);
  // While a fleet is being built, cond holds the number of the building city, not the fleet's
  // condition.
  EXPECT_EQ(f.cond, port);
  EXPECT_EQ(f.army, -1);
  EXPECT_EQ(money - w.s().nations[0].money, 990);
  EXPECT_TRUE(w.Sound());
  (void)inland;

  TBuildFleet none(w.ctx);
  int16_t total = w.s().fleetstotal;
  none.OK();  // no ships chosen: nothing ordered
  none.Cancel();
  EXPECT_EQ(w.s().fleetstotal, total);
}

}  // namespace
}  // namespace marevast
