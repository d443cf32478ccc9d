/*
 * Builds tiny worlds and pins, number by number, what one call of WeeklyProcessing does to cities,
 * armies, fleets, recruits and the calendar. A cycle is two weeks long, so counters in weeks move
 * by 2. The tests add pieces to a new SmallWorld, overwrite the fields of interest through w.s(),
 * run the cycle on w.ctx, then read the same state, its news and the sounds noted in w.ui. The
 * storm formula is also checked apart from the cycle, by calling FleetBattleLosses directly.
 */
#include "turns/WeeklyProcessing.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "combat/StrategicCombat.h"
#include "maps/Movement.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "support/SmallWorld.h"

namespace marevast {
namespace {

// Matches a whole line, so the nation's name, spacing and final full stop must all agree.
bool HasNews(const GameState& s, const std::string& line) {
  for (const std::string& l : News(s))
    if (l == line) return true;
  return false;
}

// The value of fort reads as 100 x work still to do plus strength already built. A cycle moves up
// to 10 across: 5050 is 50 to do and 50 built, so it becomes 4060, while 595 has only 5 left to
// move and ends at 100. Under siege the outstanding work is dropped and the built part stays, so
// 2030 becomes 30.
TEST(WeeklyCities, FortificationWorkGoesOnUnlessBesieged) {
  struct Case {
    int16_t fort;
    bool besieged;
    int16_t after;
  } cases[] = {{595, false, 100}, {1090, false, 100}, {5050, false, 4060},
               {2030, true, 30},  {80, false, 80},    {100, true, 100}};
  for (const Case& c : cases) {
    SmallWorld w;
    const int city = w.AddCity(0, {50, 50}, 10);
    if (c.besieged) {
      // An enemy army beside the city makes the siege; the two nations are put at war first.
      w.SetRelation(0, 1, relWar);
      w.AddArmy(1, {51, 50});
    }
    w.s().cities[city].fort = c.fort;
    WeeklyProcessing(w.ctx);
    EXPECT_EQ(w.s().cities[city].fort, c.after) << c.fort;
    EXPECT_TRUE(w.Sound());
  }
}

TEST(WeeklyCities, SupplyFollowsTheSeasonsHarvestAndTheSiege) {
  struct Case {
    int16_t season;
    bool besieged;
    int16_t supply, after;
  } cases[] = {
      {0, false, 50, 69},   // forage 60: 20 tons less a twentieth of mobilisation 10 -> 19
      {3, false, 50, 40},   // forage 30: the city eats 10 tons
      {0, true, 50, 50},    // besieged: no harvest
      {3, true, 50, 40},    // but it still eats
      {0, false, 95, 100},  // at most 10 x pop
      {3, false, 4, 0},     // never below 0
  };
  for (const Case& c : cases) {
    SmallWorld w;
    const int city = w.AddCity(0, {50, 50}, 10);
    if (c.besieged) {
      w.SetRelation(0, 1, relWar);
      // This besieger stands diagonally to the city, which counts as a siege just as a square to
      // the side does.
      w.AddArmy(1, {51, 51});
    }
    w.s().season = c.season;
    w.s().cities[city].supply = c.supply;
    WeeklyProcessing(w.ctx);
    EXPECT_EQ(w.s().cities[city].supply, c.after) << "season " << c.season << " besieged " << c.besieged;
  }
}

// The field and shipboard armies have the same 20,000 men, so their rations compare directly: 2
// tons per 1,000 men ashore (40) against 5 aboard (100). The two armies of 100,000 differ only in
// supply and morale.
TEST(WeeklyArmies, RationsMovesAndMorale) {
  SmallWorld w;
  w.s().seasons[0].forage = 50;
  const int field = w.AddArmy(0, {50, 50}, {{0, 4000}, {0, 4000}, {1, 4000}, {1, 4000}, {3, 2000}, {3, 2000}});
  w.s().armies[field].supply = 1000;
  const int aboard = w.AddArmyAboard(0, w.AddFleet(0, {30, 30}, 40),
                                     {{0, 4000}, {0, 4000}, {1, 4000}, {1, 4000}, {3, 2000}, {3, 2000}});
  w.s().armies[aboard].supply = 1000;
  std::vector<UnitSpec> huge(20, UnitSpec{1, 5000});  // 100,000 men
  const int big = w.AddArmy(0, {60, 60}, huge);
  const int starving = w.AddArmy(0, {62, 62}, huge);
  w.s().armies[big].supply = 500;
  w.s().armies[big].morale = 69;
  w.s().armies[starving].supply = 250;  // 200 tons eaten: 50 left, 5 tons per 10,000 men
  w.s().armies[starving].morale = 52;
  WeeklyProcessing(w.ctx);
  const GameState& s = w.s();
  EXPECT_EQ(s.armies[field].supply, 1000 - 40);
  EXPECT_EQ(s.armies[field].moves, 9);
  EXPECT_EQ(s.armies[aboard].supply, 1000 - 100);
  EXPECT_EQ(s.armies[big].moves, 5);
  EXPECT_EQ(s.armies[big].supply, 300);
  EXPECT_EQ(s.armies[big].morale, 70);  // 30 tons per 10,000: good supply
  // One move fewer than the equally large army above, which ends with 300 tons instead of 50.
  EXPECT_EQ(s.armies[starving].moves, 4);
  EXPECT_EQ(s.armies[starving].morale, 51);
  // The allowance worked out afresh agrees with the moves the cycle stored.
  EXPECT_EQ(ArmyMoveAllowance(s, starving), 4);
  EXPECT_TRUE(w.Sound());
}

TEST(WeeklyFleets, AFleetInPortInACalmSeasonTakesNoBlow) {
  SmallWorld w;
  w.AddCity(0, {40, 45}, 10);
  const int fleet = w.AddFleet(0, {39, 45}, 10);
  WeeklyProcessing(w.ctx);
  const TFleet& f = w.s().fleets[fleet];
  EXPECT_EQ(f.cond, 100);
  EXPECT_EQ(f.supply, 30);
  // The bracket is negative, so the small fleet gains moves: 30 + 4.
  EXPECT_EQ(f.moves, 34);  // 30 - (10 - 50) div 10
  EXPECT_EQ(f.route.xcrd, -1);
  EXPECT_EQ(FleetMoveAllowance(w.s(), fleet), 34);
}

// The blow is random, so 120 seeds are run and the outcomes gathered in a set. Comparing the whole
// set proves both that each blow occurs and that no other result does.
TEST(WeeklyFleets, FarFromPortInTheHarshSeasonTheBlowIsFiveOrThirty) {
  std::set<std::pair<int, int>> outcomes;  // (ships, cond)
  for (uint32_t seed = 1; seed <= 120; ++seed) {
    SmallWorld w(seed);
    w.s().season = 3;
    const int fleet = w.AddFleet(0, {20, 60}, 20);
    w.s().fleets[fleet].supply = 500;
    WeeklyProcessing(w.ctx);
    const TFleet& f = w.s().fleets[fleet];
    outcomes.insert({f.ships, f.cond});
    // Condition 81 singles out the heavy blow: r is 76, 76 x 76 div 100 is 57, and 100 x 57 div
    // 300 takes 19. Of 20 ships the same share takes 3, leaving 17.
    if (f.cond == 81) {
      EXPECT_TRUE(HasNews(w.s(), "A fleet belonging to Rome is damaged in a storm."));
    }
    EXPECT_TRUE(w.Sound());
  }
  // A blow of 5 takes 5 from the condition; a blow of 30 costs (76 x 76 div 100) / 300 of ships and
  // condition (r = 10000 div 130).
  EXPECT_EQ(outcomes, (std::set<std::pair<int, int>>{{20, 95}, {17, 81}}));
}

TEST(WeeklyFleets, ASmallStormBlowCostsMoreShipsThanAGreatOne) {
  // The sea's blow b above 5 is taken as a fleet battle lost 100 against b + 100.
  int ships[2];
  const int blows[2] = {6, 30};
  for (int i = 0; i < 2; ++i) {
    SmallWorld w;
    const int fleet = w.AddFleet(0, {20, 60}, 60);
    FleetBattleLosses(w.ctx, fleet, 100, blows[i] + 100);
    ships[i] = w.s().fleets[fleet].ships;
  }
  // For a blow of 6, r = 10000 div 106 = 94 and 94 x 94 div 100 = 88, so 17 of 60 ships go. A blow
  // of 30 gives 57 and takes only 11, because r shrinks as the blow grows.
  EXPECT_EQ(ships[0], 60 - 60 * 88 / 300);
  EXPECT_EQ(ships[1], 60 - 60 * 57 / 300);
}

TEST(WeeklyFleets, AWreckIsLostWithItsArmy) {
  SmallWorld w;
  w.AddCity(0, {40, 45}, 10);
  const int fleet = w.AddFleet(0, {39, 45}, 10);
  const int army = w.AddArmyAboard(0, fleet);
  // The fleet lies in port in the calm season, so its low condition alone sinks it.
  w.s().fleets[fleet].cond = 39;
  WeeklyProcessing(w.ctx);
  EXPECT_EQ(w.s().fleets[fleet].nat, -1);
  EXPECT_EQ(w.s().armies[army].nat, -1);
  EXPECT_EQ(w.s().Square(39, 45), 0);
  // Comparing the whole list also proves that no other sound was played.
  EXPECT_EQ(w.ui.sounds, std::vector<int>{8});
  EXPECT_TRUE(HasNews(w.s(), "A fleet belonging to Rome is lost at sea."));
  EXPECT_TRUE(w.Sound());
}

// The first fleet has 2 weeks left and is launched this cycle; the second only counts down from 24
// to 22. A weekno of -1 marks a finished fleet, and the supply of 7 set beforehand is replaced by
// 50.
TEST(WeeklyFleets, ANewFleetIsLaunchedAndNotBatteredThatCycle) {
  SmallWorld w;
  const int city = w.AddCity(2, {40, 45}, 10, false, "Antioch");
  const int building = w.AddFleetBuilding(2, city, 2);
  const int later = w.AddFleetBuilding(2, city, 24);
  w.s().fleets[building].supply = 7;
  WeeklyProcessing(w.ctx);
  const TFleet& f = w.s().fleets[building];
  EXPECT_EQ(f.weekno, -1);
  EXPECT_EQ(f.cond, 100);
  EXPECT_EQ(f.supply, 50);
  EXPECT_EQ(f.army, -1);
  EXPECT_EQ(f.under, 0);
  EXPECT_EQ(SquareDistance(f.crds, w.s().cities[city].crds), 1);
  EXPECT_EQ(FleetAt(w.s(), f.crds), building);
  EXPECT_EQ(w.s().fleets[later].weekno, 22);
  // The launch is the first news of the cycle, ahead of the closing date line.
  EXPECT_EQ(News(w.s()).front(), "Seleucid finishes a new fleet at Antioch.");
  EXPECT_TRUE(w.Sound());
}

// A cycle adds 2 weeks but stops at 24, so 23 becomes 24 and not 25. A ready of -1 is left
// untouched.
TEST(WeeklyRecruits, TrainUpToTwentyFourWeeks) {
  SmallWorld w;
  TNation& n = w.s().nations[4];
  n.recruits[0] = TRecruit{0, 1, 1000, 0};
  n.recruits[1] = TRecruit{23, 1, 1000, 0};
  n.recruits[2] = TRecruit{-1, 1, 1000, 0};
  WeeklyProcessing(w.ctx);
  EXPECT_EQ(n.recruits[0].ready, 2);
  EXPECT_EQ(n.recruits[1].ready, 24);
  EXPECT_EQ(n.recruits[2].ready, -1);
}

// Weeks run 1, 3, 5, 7, 9, 11, then return to 1 in the next season. Years BC count down, so 24
// cycles lead from spring 270 to spring 269.
TEST(WeeklyCalendar, SixCyclesMakeASeasonAndFourSeasonsAYear) {
  SmallWorld w;
  WeeklyProcessing(w.ctx);
  EXPECT_EQ(News(w.s()), (std::vector<std::string>{" ", "Week  3      Spring      270BC"}));
  for (int i = 0; i < 5; ++i) WeeklyProcessing(w.ctx);
  EXPECT_EQ(w.s().week, 1);
  EXPECT_EQ(w.s().season, 1);
  EXPECT_EQ(w.s().year, 270);
  EXPECT_EQ(Text(w.s().news[w.s().newslast]), "Week  1      Summer      270BC");
  for (int i = 0; i < 18; ++i) WeeklyProcessing(w.ctx);
  EXPECT_EQ(w.s().season, 0);
  EXPECT_EQ(w.s().year, 269);
  EXPECT_EQ(Text(w.s().news[w.s().newslast]), "Week  1      Spring      269BC");
  EXPECT_TRUE(w.Sound());
}

TEST(WeeklyCalendar, TimeStandsStillAtTheLastWeekOf1BC) {
  SmallWorld w;
  w.s().year = 1;
  w.s().season = 3;
  w.s().week = 9;
  WeeklyProcessing(w.ctx);
  EXPECT_TRUE(CalendarAtItsEnd(w.s()));
  // Read after the cycle that reaches week 11, so the comparison covers only cycles in which the
  // calendar stands still.
  const int32_t money = w.s().nations[0].money;
  for (int i = 0; i < 7; ++i) {
    WeeklyProcessing(w.ctx);
    EXPECT_EQ(w.s().week, 11);
    EXPECT_EQ(w.s().season, 3);
    EXPECT_EQ(w.s().year, 1) << "never the year 0 no game has";
    EXPECT_EQ(Text(w.s().news[w.s().newslast]), "Week  11      Winter      1BC");
  }
  EXPECT_EQ(w.s().nations[0].money, money) << "no season ends, so no quarter is settled";
  EXPECT_TRUE(w.Sound());
}

}  // namespace
}  // namespace marevast
