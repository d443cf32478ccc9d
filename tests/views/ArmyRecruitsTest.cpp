// The "Army recruits" model: its city list, labels and spinners, and the recruit, mobilise and
// disband orders it gives for the nation on turn.
#include "views/TArmyRecruits.h"

#include <gtest/gtest.h>

#include "forces/Recruitment.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "support/SmallWorld.h"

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
  // Writes straight into the first slot whose troops are 0, the mark of a free slot, so
  // consecutive calls fill slots 0, 1, 2 in order. Money and mobrate stay as they were, and a full
  // table leaves the call without effect.
  void AddRecruit(int city, int troops, int ready = 0, int type = 0) {
    for (TRecruit& r : Rome().recruits)
      if (r.troops == 0) {
        r = TRecruit{static_cast<int16_t>(ready), static_cast<int16_t>(type), static_cast<int16_t>(troops),
                     static_cast<int16_t>(city)};
        return;
      }
  }
};

// A unit starts at maxsize div 5 and pays for each full 200 men: type 0 gives 800 / 200 = 4 groups
// at 10, so 40, while type 2 pays 2 groups at 15 and type 3 pays 2 at 25.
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

// Men beyond the last full 200 cost nothing: 1995 div 5 = 399 holds one group, so the unit costs
// 10 rather than 20.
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

  // At 100 the order is refused with the first message. The rate then goes back to 10, so that the
  // next refusal comes from the full table.
  Rome().mobrate = 100;
  d.RecruitUnit();
  Rome().mobrate = 10;
  for (int i = 0; i < recruitslots; ++i) AddRecruit(capital, 500);
  d.RecruitUnit();
  // Removal leaves no hole at slot 7: slot 39 becomes the free one, and the next recruit lands
  // there.
  RemoveRecruit(w.s(), 0, 7);  // disbanding one makes room in the last slot
  d.RecruitUnit();
  EXPECT_EQ(Rome().recruits[39].troops, 800);
  EXPECT_EQ(Rome().recruits[39].utype, 1);
  EXPECT_EQ(w.ui.messages, (std::vector<std::string>{"Your mobilisation rate is already 100%.",
                                                     "You have reached your limit of 40 units."}));
}

// The expected results fit a strength of fort modulo 1000 compared with 75: 3050 gives 50 and 7074
// gives 74, both refused, while 575 passes. Modulo 100 would turn 100 into 0 and refuse it.
TEST_F(RecruitWorld, OnlyTheCapitalOrAFortifiedCityRecruits) {
  struct Case {
    int16_t fort;
    bool allowed;
  } cases[] = {{74, false}, {75, true}, {100, true}, {3050, false}, {575, true}, {7074, false}};
  // The loop does not reset mobrate, and a rate of 100 would refuse the order; a large population
  // keeps the rise per recruit small.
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
    // Ostia's recruit, where allowed, already holds slot 0, so the capital's goes to slot 1.
    EXPECT_GT(Rome().recruits[c.allowed ? 1 : 0].troops, 0);
  }
}

// Without recruits the list holds the nation's capital, in upper case, and its city fortified
// enough to recruit; Ostia and the foreign capital stay out. Recruits away from the capital put
// "All cities" first, with -1 as its entry in citynos.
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
  EXPECT_EQ(d.citynos, (std::vector<int16_t>{-1, static_cast<int16_t>(capital), static_cast<int16_t>(town),
                                             static_cast<int16_t>(fortified)}));
  EXPECT_EQ(d.cityno, town);
  EXPECT_EQ(d.lbx_cities.ItemIndex(), 2);
  EXPECT_EQ(d.lbx_units.items, (std::vector<std::string>{"L.Inf  500  Green", "Archers  600  Rabble"}));
  // slotnos ties each list line to its recruit slot, so an order for a selected line reaches the
  // right recruit.
  EXPECT_EQ(d.slotnos, (std::vector<int16_t>{0, 1}));
  // "All cities" names no place to recruit, so new units fall back to the capital, and each unit
  // line gains its city's name.
  d.ChangeCity(0);
  EXPECT_EQ(d.lbl_create, "Create unit at Roma");
  EXPECT_EQ(d.lbl_cityat, "Units at all cities");
  EXPECT_EQ(d.lbx_units.items, (std::vector<std::string>{"L.Inf  500  Green  Ostia", "Archers  600  Rabble  Ostia",
                                                         "H.Cav  700  Average  Capua"}));
}

// The first recruit outside the capital inserts "All cities" at the top, so the selection has to
// move from index 1 to 2 to stay on Ostia.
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

// Answering No leaves recruits and selection alone, which lets the second call work on the same
// two lines. The fall in the rate fits troops * 1200 / population: 1000 men give 4, 500 give 2.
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

// Quality is ready div 4, so 16 becomes 4 and 24 becomes 6. A ready value of 14 falls short, and
// that recruit stays on the list as Poor (14 div 4 = 3).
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
  // Working from the last line upwards means that closing the gap of a removed recruit does not
  // shift the slots still to be handled.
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

}  // namespace
}  // namespace marevast
