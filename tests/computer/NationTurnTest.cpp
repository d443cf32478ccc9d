// The computer nation's own decisions: diplomacy, recruiting, taxes, fleet orders and merging.
#include <gtest/gtest.h>

#include <set>

#include "computer/ComputerTurn.h"
#include "state/SharedOps.h"
#include "support/SmallWorld.h"
#include "turns/TurnSequence.h"

namespace marevast {
namespace {

// Nation 0 (on turn) and nation 1, which counts nation 0 among its enemies; powers by population
// and unity 600 (6): 1,100,000 gives 330, 800,000 gives 240 (a ratio of 330 x 8 div 240 = 11).
struct WarSetup {
  int32_t mypopulation = 1100000;
  int16_t mobrate = 10;
  int16_t season = 0;
  bool atwarelsewhere = false;
  bool enemyhuman = false;
};

// Each of the 200 fixed seeds gets a fresh world and a single ComputerDiplomacy call, so no
// declaration can influence a later trial and the result is a count out of 200.
int WarsDeclaredIn200Turns(const WarSetup& setup) {
  int declared = 0;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    SmallWorld w(seed);
    GameState& s = w.s();
    s.nations[0].population = setup.mypopulation;
    s.nations[0].mobrate = setup.mobrate;
    s.nations[1].population = 800000;
    // enemies is a bit mask indexed by nation number, so bit 0 names nation 0.
    s.nations[1].enemies = 1u << 0;
    s.season = setup.season;
    if (setup.atwarelsewhere) w.SetRelation(0, 2, relWar);
    s.nations[1].human = setup.enemyhuman ? 1 : 0;
    ComputerDiplomacy(w.ctx);
    if (s.nations[0].relations[1] == relWar) ++declared;
  }
  return declared;
}

TEST(ComputerDiplomacy, WarOnAWeakerEnemyOneTurnInTenAndNeverWhenBusy) {
  int declared = WarsDeclaredIn200Turns({});
  // One chance in ten over 200 worlds gives about 20 declarations. The wide bounds test the rate
  // without pinning the exact random sequence.
  EXPECT_GT(declared, 5);
  EXPECT_LT(declared, 45);
  // 1,000,000 people give a power of 300, and 300 x 8 div 240 = 10, one short of the 11 that the
  // default setup reaches.
  EXPECT_EQ(WarsDeclaredIn200Turns({.mypopulation = 1000000}), 0) << "a ratio of 10 is not enough";
  EXPECT_EQ(WarsDeclaredIn200Turns({.mobrate = 41}), 0);
  EXPECT_EQ(WarsDeclaredIn200Turns({.season = 3}), 0);
  EXPECT_EQ(WarsDeclaredIn200Turns({.atwarelsewhere = true}), 0);
  EXPECT_GT(WarsDeclaredIn200Turns({.enemyhuman = true}), 5) << "a human nation may be attacked";
}

// Nation 0 at peace, with nation 1 among its enemies; nation 2 fights nation 1 and with nation 0
// holds more cities than it. Alliances come one turn in twenty on average, never with a human.
int AlliancesIn200Turns(bool humanally) {
  int made = 0;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    SmallWorld w(seed);
    GameState& s = w.s();
    s.nations[0].enemies = 1u << 1;
    // Nations 0 and 2 together hold 5 + 4 = 9 cities against nation 1's 8, just enough for the
    // alliance to be worthwhile.
    s.nations[0].citytot = 5;
    s.nations[1].citytot = 8;
    s.nations[2].citytot = 4;
    s.nations[2].human = humanally ? 1 : 0;
    w.SetRelation(2, 1, relWar);
    ComputerDiplomacy(w.ctx);
    if (s.nations[0].relations[2] == relAlliance) {
      ++made;
      // Checked inside the loop because the war with nation 1 is expected only in those worlds
      // where the alliance was made.
      EXPECT_EQ(s.nations[0].relations[1], relWar) << "the alliance draws nation 0 into its ally's war";
    }
  }
  return made;
}

TEST(ComputerDiplomacy, AnAllianceAgainstAnEnemyWithANationAlreadyFightingIt) {
  int made = AlliancesIn200Turns(false);
  // One in twenty over 200 worlds averages 10, so these bounds leave room for chance on both
  // sides.
  EXPECT_GT(made, 2);
  EXPECT_LT(made, 30);
  EXPECT_EQ(AlliancesIn200Turns(true), 0);
}

TEST(ComputerDiplomacy, AThirdTradePartnerThenBetterPartnersNeverHumans) {
  SmallWorld w;
  GameState& s = w.s();
  w.SetRelation(0, 1, relTrade);
  w.SetRelation(0, 2, relTrade);
  s.nations[3].human = 1;
  // With two partners already, this call adds just one. Nation 3 is passed over as human, so
  // nation 4 gets the treaty and nation 5 is left at peace.
  ComputerDiplomacy(w.ctx);
  EXPECT_EQ(s.nations[0].relations[3], relPeace) << "no treaty is offered to a human nation";
  EXPECT_EQ(s.nations[0].relations[4], relTrade);
  EXPECT_EQ(s.nations[0].relations[5], relPeace) << "three partners are enough";

  // The three current partners tie at 10, so the next call has to choose which to drop by order:
  // nation 1 goes, while 2 and 4 stay.
  for (int n : {1, 2, 4}) s.nations[n].tribute = 10;
  s.nations[6].tribute = 50;
  ComputerDiplomacy(w.ctx);
  EXPECT_EQ(s.nations[0].relations[1], -8) << "the first partner is dropped for a richer one";
  EXPECT_EQ(s.nations[0].relations[6], relTrade);
  EXPECT_EQ(s.nations[0].relations[2], relTrade);
  EXPECT_EQ(s.nations[0].relations[4], relTrade);
  EXPECT_TRUE(w.Sound());
}

// Nation 0 with a capital on the coast, 300,000 people (100 thousand in the city).
struct RecruitWorld {
  SmallWorld w;
  int capital;
  RecruitWorld() {
    capital = w.AddCity(0, Sq(45, 45), 100, true);
    // Set after AddCity, so the population is exactly 300,000 whatever adding the city did to it.
    w.s().nations[0].population = 300000;
  }
};

TEST(ComputerMilitary, RecruitsOnlyWhenThreatenedAndMobilisesTrainedRecruitsNearAnArmy) {
  RecruitWorld rw;
  GameState& s = rw.w.s();
  int army = rw.w.AddArmy(0, Sq(48, 45), HeavyInfantry(4000));
  ComputerMilitary(rw.w.ctx);
  EXPECT_EQ(s.nations[0].recruits[0].troops, 0) << "no threat, no recruits";

  rw.w.SetRelation(0, 1, relWar);  // a threat of 15,000
  s.nations[0].recruits[0] = TRecruit{24, 1, 2000, static_cast<int16_t>(rw.capital)};
  // Money and mobilisation rate are read after the peaceful first call, so the later comparisons
  // measure the second call alone.
  const int32_t money = s.nations[0].money;
  const int16_t mobrate = s.nations[0].mobrate;
  ComputerMilitary(rw.w.ctx);
  // The army starts as one unit of 4,000 men, so the recruit's 2,000 appear as a second unit.
  EXPECT_EQ(UnitCount(s, army), 2) << "the trained recruit joins the army three squares away";
  EXPECT_GT(s.nations[0].recruits[0].troops, 0) << "new recruits are raised";
  // Slot 0 held a recruit with ready 24 before the call. A ready of 0 shows that the slot was
  // emptied by mobilising and then refilled with a new recruit.
  EXPECT_EQ(s.nations[0].recruits[0].ready, 0);
  EXPECT_EQ(s.nations[0].recruits[0].city, rw.capital);
  EXPECT_LT(s.nations[0].money, money);
  EXPECT_GT(s.nations[0].mobrate, mobrate);
  EXPECT_TRUE(rw.w.Sound());
}

TEST(ComputerRecruit, TrainedRecruitsWaitWithoutAnArmyNearUnlessMoreThanThree) {
  for (int trained : {3, 4}) {
    RecruitWorld rw;
    GameState& s = rw.w.s();
    s.nations[0].mobrate = 100;  // raises nothing new
    for (int i = 0; i < trained; ++i)
      s.nations[0].recruits[i] = TRecruit{24, 0, 1000, static_cast<int16_t>(rw.capital)};
    ComputerRecruit(rw.w.ctx, 100000);
    int left = 0;
    for (const TRecruit& r : s.nations[0].recruits) left += r.troops > 0;
    // Passing the limit of three releases all the trained recruits, not just the surplus one: four
    // leave none behind.
    EXPECT_EQ(left, trained == 3 ? 3 : 0) << trained << " trained recruits";
    EXPECT_TRUE(rw.w.Sound());
  }
}

TEST(RandomRecruit, SizesInStepsOfAHundredFromAThirdToTheLargest) {
  SmallWorld w(99);
  GameState& s = w.s();
  std::set<int> types;
  std::set<int> archersizes;
  for (int i = 0; i < 2000; ++i) {
    const TRecruit r = RandomRecruit(w.ctx, 5);
    const int m = s.unittypes[r.utype].maxsize;
    types.insert(r.utype);
    EXPECT_EQ(r.troops % 100, 0);
    // Dividing by 100 and multiplying back rounds a third of the maximum down to a whole hundred:
    // for 2,000 this is 666, then 6, then 600.
    EXPECT_GE(r.troops, m / 3 / 100 * 100);
    EXPECT_LE(r.troops, m);
    EXPECT_EQ(r.ready, 0);
    EXPECT_EQ(r.city, 5);
    if (r.utype == 2) archersizes.insert(r.troops);
  }
  EXPECT_EQ(types.size(), 5u);
  // Archers (maxsize 2,000): 666 + 0..1,599 rounded down, capped: 600 .. 2,000.
  EXPECT_EQ(*archersizes.begin(), 600);
  EXPECT_EQ(*archersizes.rbegin(), 2000);
  // From 600 to 2,000 in steps of 100 there are 15 sizes, so every possible size must have turned
  // up.
  EXPECT_EQ(archersizes.size(), 15u);
}

TEST(ComputerBuildFleet, ASecondFleetFromFiftyOneCities) {
  for (int cities : {50, 51}) {
    SmallWorld w;
    GameState& s = w.s();
    // The first 30 cities fill column x 40 from y 40 to 69, and the rest go down column x 79 from
    // y 40, so no two share a square.
    for (int i = 0; i < cities; ++i) w.AddCity(0, i < 30 ? Sq(40, 40 + i) : Sq(79, 40 + i - 30), 10, i == 0);
    w.AddFleet(0, Sq(30, 30), 20);
    s.nations[0].money = 5000;
    ComputerBuildFleet(w.ctx);
    if (cities == 50) {
      EXPECT_EQ(s.fleetstotal, 1);
    } else {
      // ASSERT rather than EXPECT, since the lines below read fleets[1], which is meaningful only
      // if the fleet was ordered.
      ASSERT_EQ(s.fleetstotal, 2);
      EXPECT_EQ(s.fleets[1].ships, 100);
      EXPECT_EQ(s.fleets[1].weekno, 24);
      EXPECT_EQ(s.nations[0].money, 5000 - 1000);
      ComputerBuildFleet(w.ctx);
      EXPECT_EQ(s.fleetstotal, 2) << "a fleet being built counts four";
    }
  }
  SmallWorld poor;
  poor.AddCity(0, Sq(40, 45), 10, true);
  poor.s().nations[0].money = 3000;
  ComputerBuildFleet(poor.ctx);
  EXPECT_EQ(poor.s().fleetstotal, 0);
}

TEST(ComputerMilitary, TaxesAtTheEndOfTheSeason) {
  struct Case {
    int16_t week, unity;
    int32_t money, population;
    // Worked through: 35 + 9 = 44 is cut to 40. With 3,000,000 people the rich limit is 1,500, so
    // 5,000 in hand takes 20 down to 14, while 8 - 6 = 2 is raised to 5.
    int16_t tax, expected;
  } cases[] = {
      {11, 700, -100, 0, 35, 40},        // in debt: up by 9, at most 40
      {11, 400, 500, 3000000, 20, 0},    // money in hand and unity below 500: none at all
      {11, 700, 5000, 3000000, 20, 14},  // rich (above population div 2,000): down by 6
      {11, 700, 5000, 3000000, 8, 5},    // but not below 5
      {9, 700, -100, 0, 35, 35},         // only in the last cycle of a season
  };
  for (const Case& c : cases) {
    SmallWorld w;
    TNation& n = w.s().nations[0];
    w.s().week = c.week;
    n.unity = c.unity;
    n.money = c.money;
    n.population = c.population;
    n.taxrate = c.tax;
    ComputerMilitary(w.ctx);
    EXPECT_EQ(n.taxrate, c.expected) << "week " << c.week << " unity " << c.unity << " money " << c.money;
  }
}

TEST(Merging, SmallArmiesFleetsAndUnitsAreAbsorbed) {
  // The two distances straddle the limit: at 17 squares the small army is absorbed, at 18 both
  // remain.
  for (int distance : {17, 18}) {
    SmallWorld w;
    GameState& s = w.s();
    int small = w.AddArmy(0, Sq(45, 50), HeavyInfantry(15000));
    int big = w.AddArmy(0, Sq(45 + distance, 50), HeavyInfantry(60000));
    MergeSmallArmy(w.ctx);
    if (distance == 17) {
      // A nat of -1 marks the record as empty. The records are not closed up here, so the index in
      // big still points to the same army.
      EXPECT_EQ(s.armies[small].nat, -1);
      EXPECT_EQ(TotalTroops(s, big), 75000);
      EXPECT_EQ(s.armies[big].money, 1000);
      EXPECT_EQ(s.armies[big].supply, 2000);
    } else {
      EXPECT_EQ(s.armies[small].nat, 0);
    }
    EXPECT_TRUE(w.Sound());
  }

  SmallWorld w;
  GameState& s = w.s();
  int a = w.AddFleet(0, Sq(10, 10), 30);
  int b = w.AddFleet(0, Sq(43, 10), 60);
  int far = w.AddFleet(0, Sq(10, 100), 20);
  MergeSmallFleet(w.ctx);
  // The fleet with the lower index survives even though it is the smaller one: 30 + 60 = 90 ships,
  // from 33 squares apart.
  EXPECT_EQ(s.fleets[a].ships, 90);
  EXPECT_EQ(s.fleets[b].nat, -1);
  // Fleet far has only 20 ships but lies 90 squares from the nearest other fleet, so it is left
  // alone.
  EXPECT_EQ(s.fleets[far].nat, 0);

  int army = w.AddArmy(0, Sq(50, 50), {{1, 2000, 4}, {1, 1000, 7}, {1, 600, 6, 3}});
  MergeSmallUnits(w.ctx);
  ASSERT_EQ(UnitCount(s, army), 1);
  // 2,000 + 1,000 men. The third unit, the only one given a fourth value, is gone as well, but its
  // 600 men are not added.
  EXPECT_EQ(s.armies[army].units[0].troops, 3000);
  // Quality is averaged by troops: (2,000 x 4 + 1,000 x 7) div 3,000 = 5.
  EXPECT_EQ(s.armies[army].units[0].quality, 5);
  EXPECT_TRUE(w.Sound());
}

TEST(ComputerTurn, AFallenNationOnlyPassesTheTurn) {
  SmallWorld w;
  GameState& s = w.s();
  s.nations[0].unity = 0;
  // A distinctive sum, so that any income or spending during the turn would show.
  s.nations[0].money = 12345;
  ComputerTurn(w.ctx);
  EXPECT_EQ(s.playpos, 1);
  EXPECT_EQ(s.turn, 1);
  EXPECT_EQ(s.nations[0].money, 12345);
  // No title was shown either, so the turn passes without anything on screen.
  EXPECT_TRUE(w.ui.titles.empty());
}

}  // namespace
}  // namespace marevast
