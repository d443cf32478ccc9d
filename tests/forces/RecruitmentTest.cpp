#include <gtest/gtest.h>

#include "forces/Recruitment.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "support/SmallWorld.h"
#include "views/TArmyRecruits.h"
#include "views/TBuildFleet.h"

namespace marevast {
namespace {

// A human Rome with its capital at (50, 50) (population 30,000 people) and a second city.
struct RecruitWorld : ::testing::Test {
  SmallWorld w;
  int capital = -1, town = -1;
  void SetUp() override {
    w.s().nations[0].human = 1;
    capital = w.AddCity(0, {50, 50}, 10, true, "Roma");
    town = w.AddCity(0, {60, 60}, 10, false, "Ostia");
  }
  TNation& Rome() { return w.s().nations[0]; }
  void AddRecruit(int city, int troops, int ready = 0, int type = 0) {
    for (TRecruit& r : Rome().recruits)
      if (r.troops == 0) {
        r = TRecruit{static_cast<int16_t>(ready), static_cast<int16_t>(type), static_cast<int16_t>(troops), static_cast<int16_t>(city)};
        return;
      }
  }
};

TEST(MobilisationRate, FormulasAndTheEmptyNation) {
  struct Case {
    int16_t rate;
    int32_t population;
    int32_t troops;
    int16_t raised, lowered;
  } cases[] = {
      {10, 300000, 1000, 14, 6},  // 1000 x 1000 div 300,000 = 3, plus 1
      {98, 300000, 1000, 100, 94},
      {2, 300000, 1000, 6, 0},    // never below 0
      {10, 600000, 3000, 16, 4},
      {10, 0, 1000, 10, 10},      // no population: unchanged
      {10, -1, 50, 10, 10},       // a count fallen below 0: unchanged, not -49 or 60
      {10, INT32_MIN, 32767, 10, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MobRateAfterRecruit(c.rate, c.population, c.troops), c.raised) << c.rate << " " << c.population;
    EXPECT_EQ(MobRateAfterDisband(c.rate, c.population, c.troops), c.lowered) << c.rate << " " << c.population;
  }
}

TEST_F(RecruitWorld, RecruitChargesWholeGroupsAndRaisesTheRate) {
  Rome().population = 300000;
  struct Case {
    int16_t type;
    int spins;  // ud_100s up clicks from maxsize div 5
    int16_t size;
    int32_t cost;
  } cases[] = {{0, 0, 800, 40}, {2, 0, 400, 30}, {0, -1, 800, 40}, {3, 0, 400, 50}};
  for (const Case& c : cases) {
    TArmyRecruits d(w.ctx);
    d.NewUnitType(c.type);
    for (int i = 0; i < c.spins; ++i) d.ChangeUnitSize(TArmyRecruits::SizeSpinner::ud_100s, SpinDirection::Up);
    if (c.spins < 0) d.ChangeUnitSize(TArmyRecruits::SizeSpinner::ud_100s, SpinDirection::Down);  // clipped at 800
    EXPECT_EQ(d.unitsize, c.size);
    int32_t money = Rome().money;
    int16_t rate = Rome().mobrate;
    d.RecruitUnit();
    EXPECT_EQ(money - Rome().money, c.cost);
    EXPECT_EQ(Rome().mobrate, MobRateAfterRecruit(rate, 300000, c.size));
  }
  EXPECT_TRUE(w.Sound());
}

TEST_F(RecruitWorld, CostLabelsCountWholeGroupsOf200) {
  w.s().unittypes[0].maxsize = 1995;  // smallest 399
  TArmyRecruits d(w.ctx);
  d.NewUnitType(0);
  EXPECT_EQ(d.unitsize, 399);
  EXPECT_EQ(d.lbl_newunit, "L.Inf   399");
  EXPECT_EQ(d.lbl_initcost, "10");
  EXPECT_EQ(d.lbl_runcost, "4");
  w.s().unittypes[0].maxsize = 995;  // smallest 199: free
  d.NewUnitType(0);
  EXPECT_EQ(d.lbl_initcost, "0");
  d.ChangeUnitSize(TArmyRecruits::SizeSpinner::ud_1000s, SpinDirection::Up);
  EXPECT_EQ(d.unitsize, 995);
  EXPECT_EQ(d.lbl_newunit, "L.Inf   995");
}

TEST_F(RecruitWorld, RecruitRefusals) {
  TArmyRecruits d(w.ctx);
  d.RecruitUnit();  // no type chosen: nothing
  EXPECT_TRUE(w.ui.messages.empty());
  EXPECT_EQ(Rome().recruits[0].troops, 0);
  d.NewUnitType(1);

  Rome().mobrate = 100;
  d.RecruitUnit();
  Rome().mobrate = 10;
  for (int i = 0; i < recruitslots; ++i) AddRecruit(capital, 500);
  d.RecruitUnit();
  RemoveRecruit(w.s(), 0, 7);  // disbanding one makes room in the last slot
  d.RecruitUnit();
  EXPECT_EQ(Rome().recruits[39].troops, 800);
  EXPECT_EQ(Rome().recruits[39].utype, 1);
  EXPECT_EQ(w.ui.messages, (std::vector<std::string>{"Your mobilisation rate is already 100%.",
                                                      "You have reached your limit of 40 units."}));
}

TEST_F(RecruitWorld, OnlyTheCapitalOrAFortifiedCityRecruits) {
  struct Case {
    int16_t fort;
    bool allowed;
  } cases[] = {{74, false}, {75, true}, {100, true}, {3050, false}, {575, true}, {7074, false}};
  Rome().population = 3000000;
  for (const Case& c : cases) {
    w.ui.ClearRecord();
    for (TRecruit& r : Rome().recruits) r.troops = 0;
    w.s().cities[town].fort = c.fort;
    w.s().cities[capital].fort = 0;
    TArmyRecruits d(w.ctx);
    d.cityno = static_cast<int16_t>(town);
    d.NewUnitType(0);
    d.RecruitUnit();
    EXPECT_EQ(Rome().recruits[0].troops > 0, c.allowed) << c.fort;
    EXPECT_EQ(w.ui.messages.empty(), c.allowed) << c.fort;
    if (!c.allowed) {
      EXPECT_EQ(w.ui.messages[0], "This city's fortification has fallen below 75%.");
    }
    d.cityno = static_cast<int16_t>(capital);  // the capital always can
    d.RecruitUnit();
    EXPECT_GT(Rome().recruits[c.allowed ? 1 : 0].troops, 0);
  }
}

TEST_F(RecruitWorld, CityListAndInitialCity) {
  int fortified = w.AddCity(0, {70, 45}, 10, false, "Capua");
  w.s().cities[fortified].fort = 80;
  int foreigncapital = w.AddCity(1, {45, 65}, 10, true, "Carthago");
  (void)foreigncapital;
  {
    TArmyRecruits d(w.ctx);
    EXPECT_EQ(d.lbx_cities.items, (std::vector<std::string>{"ROMA", "Capua"}));
    EXPECT_EQ(d.cityno, capital);
    EXPECT_EQ(d.lbx_cities.ItemIndex(), 0);
    EXPECT_EQ(d.lbl_create, "Create unit at Roma");
    EXPECT_EQ(d.lbl_cityat, "Units at Roma");
  }
  // Recruits at Ostia (unfortified) list it; the city with most recruits is chosen first.
  AddRecruit(town, 500, 8);
  AddRecruit(town, 600, 0, 2);
  AddRecruit(fortified, 700, 20, 4);
  TArmyRecruits d(w.ctx);
  EXPECT_EQ(d.lbx_cities.items, (std::vector<std::string>{"All cities", "ROMA", "Ostia", "Capua"}));
  EXPECT_EQ(d.citynos, (std::vector<int16_t>{-1, static_cast<int16_t>(capital), static_cast<int16_t>(town), static_cast<int16_t>(fortified)}));
  EXPECT_EQ(d.cityno, town);
  EXPECT_EQ(d.lbx_cities.ItemIndex(), 2);
  EXPECT_EQ(d.lbx_units.items, (std::vector<std::string>{"L.Inf  500  Green", "Archers  600  Rabble"}));
  EXPECT_EQ(d.slotnos, (std::vector<int16_t>{0, 1}));
  d.ChangeCity(0);
  EXPECT_EQ(d.lbl_create, "Create unit at Roma");
  EXPECT_EQ(d.lbl_cityat, "Units at all cities");
  EXPECT_EQ(d.lbx_units.items, (std::vector<std::string>{"L.Inf  500  Green  Ostia", "Archers  600  Rabble  Ostia",
                                                        "H.Cav  700  Average  Capua"}));
}

TEST_F(RecruitWorld, RecruitAwayFromTheCapitalOffersAllCities) {
  w.s().cities[town].fort = 90;
  TArmyRecruits d(w.ctx);
  EXPECT_EQ(d.lbx_cities.items, (std::vector<std::string>{"ROMA", "Ostia"}));
  d.ChangeCity(1);
  d.NewUnitType(3);
  d.RecruitUnit();
  EXPECT_EQ(d.lbx_units.items.back(), "L.Cav  400  not ready");
  EXPECT_EQ(d.lbx_cities.items, (std::vector<std::string>{"All cities", "ROMA", "Ostia"}));
  EXPECT_EQ(d.lbx_cities.ItemIndex(), 2);
  // The new line is bound to its recruit: disbanding it removes that recruit.
  d.lbx_units.Select(d.lbx_units.Count() - 1);
  w.ui.answers = {Answer::Yes};
  d.DisbandUnits();
  EXPECT_EQ(Rome().recruits[0].troops, 0);
  EXPECT_EQ(w.ui.confirmations.back(), "Are you sure you want to disband 1 unit.");
}

TEST_F(RecruitWorld, DisbandAsksAndLowersTheRate) {
  Rome().population = 300000;
  Rome().mobrate = 10;
  AddRecruit(capital, 1000);
  AddRecruit(capital, 1000);
  AddRecruit(capital, 500);
  TArmyRecruits d(w.ctx);
  d.lbx_units.Select(0);
  d.lbx_units.Select(2);
  w.ui.answers = {Answer::No, Answer::Yes};
  d.DisbandUnits();
  EXPECT_EQ(Rome().recruits[2].troops, 500);
  d.DisbandUnits();
  EXPECT_EQ(w.ui.confirmations, (std::vector<std::string>(2, "Are you sure you want to disband 2 units.")));
  EXPECT_EQ(Rome().mobrate, 10 - 4 - 2);
  EXPECT_EQ(Rome().recruits[0].troops, 1000);
  EXPECT_EQ(Rome().recruits[1].troops, 0);
  EXPECT_EQ(d.lbx_units.Count(), 1);
}

TEST_F(RecruitWorld, MobiliseJoinsTheAdjacentArmyOrFormsOne) {
  AddRecruit(capital, 800, 16, 1);
  AddRecruit(capital, 900, 14);  // not ready: passed over silently
  AddRecruit(capital, 700, 24, 3);
  int army = w.AddArmy(0, {51, 51}, {{0, 1000}});
  w.AddArmy(0, {50, 52}, {{0, 1000}});  // two squares away: never joined by a human recruit
  TArmyRecruits d(w.ctx);
  for (int i = 0; i < 3; ++i) d.lbx_units.Select(i);
  d.MobilizeUnits();
  EXPECT_TRUE(w.ui.messages.empty());
  const TArmy& a = w.s().armies[army];
  ASSERT_EQ(UnitCount(w.s(), army), 3);
  EXPECT_EQ(a.units[1].troops, 700);  // the last line is mobilised first
  EXPECT_EQ(a.units[1].quality, 6);
  EXPECT_EQ(Text(a.units[1].name), "1st Lancers Battalion");
  EXPECT_EQ(a.units[2].troops, 800);
  EXPECT_EQ(a.units[2].quality, 4);
  EXPECT_EQ(Text(a.units[2].name), "1st Guards Battalion");
  EXPECT_EQ(Rome().recruits[0].troops, 900);
  EXPECT_EQ(Rome().recruits[1].troops, 0);
  EXPECT_EQ(d.lbx_units.items, (std::vector<std::string>{"L.Inf  900  Poor"}));
  EXPECT_EQ(w.ui.refreshes, 1);
  EXPECT_TRUE(w.Sound());
}

TEST(Mobilise, FullArmiesAreNotJoined) {
  const std::vector<UnitSpec> cases[] = {std::vector<UnitSpec>(20, UnitSpec{0, 100}),    // 20 units
                                         std::vector<UnitSpec>(19, UnitSpec{0, 5200})};  // 98,800 + 2,000
  for (const std::vector<UnitSpec>& units : cases) {
    SmallWorld world;
    world.s().nations[0].human = 1;
    int cap = world.AddCity(0, {50, 50}, 10, true);
    world.AddArmy(0, {51, 50}, units);
    world.s().nations[0].recruits[0] = TRecruit{16, 0, 2000, static_cast<int16_t>(cap)};
    EXPECT_EQ(FindMobiliseArmy(world.s(), 0, 0).army, -1);
    EXPECT_TRUE(MobiliseRecruit(world.ctx, 0, 0));
    ASSERT_EQ(world.s().armiestotal, 2);
    EXPECT_EQ(world.s().armies[1].moves, 0);
    EXPECT_EQ(world.s().armies[1].morale, 59);
    EXPECT_EQ(world.s().armies[1].units[0].troops, 2000);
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
  EXPECT_EQ(FindMobiliseArmy(w.s(), 0, 0).slot, 1);
  w.s().nations[0].human = 1;
  EXPECT_EQ(FindMobiliseArmy(w.s(), 0, 0).army, -1);

  // A city whose block holds no free land: the recruit stays and one message covers the click.
  SmallWorld sea;
  sea.s().nations[0].human = 1;
  int island = sea.AddCity(0, {20, 20}, 10, true);
  sea.s().nations[0].recruits[0] = TRecruit{16, 0, 500, static_cast<int16_t>(island)};
  sea.s().nations[0].recruits[1] = TRecruit{20, 0, 600, static_cast<int16_t>(island)};
  TArmyRecruits d(sea.ctx);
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
  EXPECT_EQ(a.under, 2);
  EXPECT_EQ(a.moves, 0);
  EXPECT_EQ(w.s().Square(51, 51), 203);
  w.s().armiestotal = 198;
  EXPECT_EQ(NewArmyNear(w.ctx, 3, {50, 50}), -1);
  EXPECT_EQ(NewArmyNear(w.ctx, 3, {10, 10}), -1);
}

TEST(UnitNames, OrdinalsAndFirstFreeNumber) {
  struct Case {
    int n;
    const char* text;
  } ordinals[] = {{1, "1st "}, {2, "2nd "}, {3, "3rd "}, {4, "4th "}, {11, "11th "}, {12, "12th "}, {13, "13th "},
                  {21, "21st "}, {22, "22nd "}, {23, "23rd "}, {111, "111th "}, {112, "112th "}, {113, "113th "}, {101, "101st "}};
  for (const Case& c : ordinals) EXPECT_EQ(OrdinalNumber(c.n), c.text);

  SmallWorld w;
  int a = w.AddArmy(0, {50, 50}, {{0, 1000}, {0, 1000}, {0, 1000, 5, 7}, {1, 1000}, {0, 1000}});
  int b = w.AddArmy(0, {60, 50}, {{0, 1000}});
  w.AddArmy(1, {70, 50}, {{0, 1000}});
  SetText(w.s().armies[a].units[0].name, "1st Foot Battalion");
  SetText(w.s().armies[a].units[1].name, " 3rd Foot Battalion");
  SetText(w.s().armies[a].units[2].name, "2nd Mercs");     // a mercenary: ignored
  SetText(w.s().armies[a].units[3].name, "2nd Guards Battalion");  // another type: ignored
  SetText(w.s().armies[2].units[0].name, "2nd Foot Battalion");    // another nation: ignored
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
  int capital = w.AddCity(0, {60, 55}, 10, true);    // inland
  int far = w.AddCity(0, {40, 60}, 10, false);       // coast, 20 away
  int near = w.AddCity(0, {79, 55}, 10, false);      // coast, 19 away
  int tie = w.AddCity(0, {41, 55}, 10, false);       // beside the coast? no: x 41 has land all round
  (void)capital;
  (void)tie;
  EXPECT_EQ(FleetBuildCity(w.s(), 0), near);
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
  w.s().fleetstotal = 1;
  EXPECT_TRUE(BuildFleetOpeningChecks(w.ctx));

  TBuildFleet d(w.ctx);
  EXPECT_EQ(d.cityno, port);
  d.ChangeFleetSize(TBuildFleet::SizeSpinner::ud_1s, SpinDirection::Down);
  EXPECT_EQ(d.shipstot, 10);
  for (int i = 0; i < 12; ++i) d.ChangeFleetSize(TBuildFleet::SizeSpinner::ud_10s, SpinDirection::Up);
  EXPECT_EQ(d.shipstot, 100);
  d.ChangeFleetSize(TBuildFleet::SizeSpinner::ud_1s, SpinDirection::Down);
  EXPECT_EQ(d.lbl_ships, "99");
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
