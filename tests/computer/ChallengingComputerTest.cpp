// The challenging computer on small worlds: force joined before an assault, fleets planned so
// that no army takes another's, peace where a war cannot be fought, recruiting only against
// threats that can come, border cities fortified (the whole games are in WholeGameTest.cpp).
#include <gtest/gtest.h>

#include "computer/ChallengingComputer.h"
#include "computer/ComputerMovement.h"
#include "computer/ComputerTurn.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "support/SmallWorld.h"

namespace marevast {
namespace {

int ArmiesOf(const GameState& s, int nation) {
  int count = 0;
  for (int a = 0; a < ArmiesInUse(s); ++a)
    if (s.armies[a].nat == nation) ++count;
  return count;
}

// The land block (x 40..79) is a route zone of its own; an island to the east lies outside it.
void IslandAcrossTheSea(SmallWorld& w) {
  const int16_t west[4] = {30, 90, 30, 80};
  std::copy(west, west + 4, w.s().searegions[0]);
  w.Paint(118, 52, 124, 58, 2);
}

// Two armies of 10,000 three squares apart, a city of defence 12,500 six squares off: each alone
// scores it below 100, together above.
struct JoinWorld {
  SmallWorld w;
  int first, second, city;
  explicit JoinWorld(int firsttroops = 10000, int secondtroops = 10000) {
    first = w.AddArmy(0, Sq(50, 50), HeavyInfantry(firsttroops));
    second = w.AddArmy(0, Sq(53, 50), HeavyInfantry(secondtroops));
    city = w.AddCity(1, Sq(59, 50), 10);
    w.AddCity(1, Sq(75, 65), 10);
    w.SetRelation(0, 1, relWar);
    w.ctx.challenging.set(0);
  }
};

TEST(ChallengingComputer, TwoArmiesJoinAndTakeACityNeitherCouldTakeAlone) {
  JoinWorld j;
  GameState& s = j.w.s();
  ASSERT_LE(ScoreCityTarget(s, j.first).score, 100);
  ASSERT_LE(ScoreCityTarget(s, j.second).score, 100);
  EXPECT_EQ(RallyPartner(s, j.first), j.second);

  ChallengingArmyMoves(j.w.ctx);
  EXPECT_EQ(ArmiesOf(s, 0), 1) << "joined side by side";
  EXPECT_EQ(s.cities[j.city].nat, 0) << "the joined army took the city";
  EXPECT_TRUE(j.w.Sound());

  // The classic computer sends neither against it.
  JoinWorld classic;
  classic.w.ctx.challenging.reset();
  ComputerArmyMoves(classic.w.ctx);
  EXPECT_EQ(ArmiesOf(classic.w.s(), 0), 2);
  EXPECT_EQ(classic.w.s().cities[classic.city].nat, 1);
}

TEST(ChallengingComputer, NoPartnerForAnArmyStrongEnoughAloneNorForAWeakerOneThatCannotHelp) {
  JoinWorld strong(20000, 10000);
  ASSERT_GT(ScoreCityTarget(strong.w.s(), strong.first).score, 100);
  EXPECT_EQ(RallyPartner(strong.w.s(), strong.first), -1) << "it goes for the city itself";
  JoinWorld weak(10000, 4000);  // together still too weak, and the other is no stronger
  EXPECT_EQ(RallyPartner(weak.w.s(), weak.first), -1);
  EXPECT_EQ(RallyPartner(weak.w.s(), weak.second), weak.first) << "the weaker gathers in the stronger";
}

// Two fleets, two armies bound for the island. By nearest-fleet calls both armies called the same
// fleet (the last caller had it) and the other fleet stayed in port; the plan gives each its own.
struct TransportWorld {
  SmallWorld w;
  int far, near, nearfleet, otherfleet;
  TransportWorld() {
    IslandAcrossTheSea(w);
    far = w.AddArmy(0, Sq(60, 50), HeavyInfantry(40000));
    near = w.AddArmy(0, Sq(42, 56), HeavyInfantry(40000));
    nearfleet = w.AddFleet(0, Sq(36, 55), 100);
    otherfleet = w.AddFleet(0, Sq(36, 65), 100);
    w.AddCity(1, Sq(120, 55), 10);
    w.AddCity(0, Sq(70, 60), 10, true);
    w.SetRelation(0, 1, relWar);
  }
};

TEST(ChallengingComputer, EachArmyIsGivenItsOwnFleetAndNoLaterCallerTakesIt) {
  TransportWorld t;
  GameState& s = t.w.s();
  const TransportPlan plan = PlanTransport(s);
  EXPECT_EQ(plan.fleet[t.near], t.nearfleet) << "the nearest pair first";
  EXPECT_EQ(plan.fleet[t.far], t.otherfleet);
  EXPECT_EQ(TransportFor(s, plan, t.far), t.otherfleet);

  t.w.ctx.challenging.set(0);
  ChallengingArmyMoves(t.w.ctx);
  ASSERT_TRUE(OnMap(s.fleets[t.nearfleet].route));
  ASSERT_TRUE(OnMap(s.fleets[t.otherfleet].route));
  EXPECT_LE(SquareDistance(s.fleets[t.nearfleet].route, s.armies[t.near].crds), 1) << "it sails for its own army";
  EXPECT_LE(SquareDistance(s.fleets[t.otherfleet].route, s.armies[t.far].crds), 2);
  EXPECT_TRUE(t.w.Sound());

  // The classic calls leave the second fleet uncalled.
  TransportWorld classic;
  ComputerArmyMoves(classic.w.ctx);
  EXPECT_FALSE(OnMap(classic.w.s().fleets[classic.otherfleet].route));
}

TEST(ChallengingComputer, AnArmyWithoutAFleetOfItsOwnCallsNoneThePlanGaveAway) {
  TransportWorld t;
  GameState& s = t.w.s();
  RemoveFleet(t.w.ctx, t.otherfleet);
  const TransportPlan plan = PlanTransport(s);
  EXPECT_EQ(plan.fleet[t.near], t.nearfleet);
  EXPECT_EQ(plan.fleet[t.far], -1);
  EXPECT_EQ(TransportFor(s, plan, t.far), -1);
  t.w.ctx.challenging.set(0);
  ChallengingArmyMoves(t.w.ctx);
  EXPECT_LE(SquareDistance(s.fleets[t.nearfleet].route, s.armies[t.near].crds), 1);
}

// A war between the land block and the island: who offers, who answers, and what each has.
struct PeaceCase {
  const char* what;
  bool ourfleet, theirfleet, theychallenging, theyhuman;
  bool peace;
};

TEST(ChallengingComputer, PeaceIsSoughtInAWarAcrossTheWaterThatNeitherCanFight) {
  const PeaceCase cases[] = {
      {"no fleet on either side, both challenging", false, false, true, false, true},
      {"we have a fleet: the war can be fought", true, false, true, false, false},
      {"they have a fleet: they can come at us", false, true, true, false, false},
      {"the classic computer makes no peace outside a battle", false, false, false, false, false},
      {"a human-led nation is offered nothing", false, false, true, true, false},
  };
  for (const PeaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    SmallWorld w;
    GameState& s = w.s();
    IslandAcrossTheSea(w);
    w.AddCity(0, Sq(60, 55), 20, true);
    w.AddArmy(0, Sq(62, 55), HeavyInfantry(20000));
    w.AddCity(1, Sq(120, 55), 20, true);
    if (c.ourfleet) w.AddFleet(0, Sq(30, 50), 20);
    if (c.theirfleet) w.AddFleet(1, Sq(130, 50), 20);
    w.SetRelation(0, 1, relWar);
    w.ctx.challenging.set(0);
    if (c.theychallenging) w.ctx.challenging.set(1);
    s.nations[1].human = c.theyhuman ? 1 : 0;
    SeekPeace(w.ctx);
    if (c.peace) {
      EXPECT_EQ(s.nations[0].relations[1], -18) << "the war's cooling-off";
      ASSERT_FALSE(w.ui.news.empty());
      EXPECT_EQ(w.ui.news.back().second, "Rome and Carthage have agreed to end their war.");
    } else {
      EXPECT_EQ(s.nations[0].relations[1], relWar);
    }
    EXPECT_TRUE(w.Sound());
  }
}

// A strong enemy army: on the island with no fleet to bring it (no threat), or on our land block.
TEST(ChallengingComputer, RecruitsOnlyAgainstAnArmyThatCanReachTheNation) {
  for (bool reaches : {false, true}) {
    SCOPED_TRACE(reaches ? "the enemy army stands on our land" : "the enemy army cannot cross the sea");
    SmallWorld w;
    GameState& s = w.s();
    IslandAcrossTheSea(w);
    w.AddCity(0, Sq(60, 55), 20, true);
    w.AddCity(1, Sq(120, 55), 20, true);
    const int enemy = w.AddArmy(1, reaches ? Sq(70, 45) : Sq(121, 53), HeavyInfantry(40000));
    w.SetRelation(0, 1, relWar);
    s.nations[0].money = 5000;  // enough for recruits, not so much that it raises an army at will
    s.nations[0].population = 2000000;
    w.ctx.challenging.set(0);
    EXPECT_EQ(ArmyThreatens(s, enemy, 0), reaches);
    ChallengingMilitary(w.ctx);
    int recruits = 0;
    for (const TRecruit& r : s.nations[0].recruits) recruits += r.troops > 0 ? 1 : 0;
    if (reaches)
      EXPECT_GT(recruits, 0);
    else
      EXPECT_EQ(recruits, 0);
    EXPECT_TRUE(w.Sound());
  }
}

TEST(ChallengingComputer, FortifiesTheCapitalAnEnemyCanComeAtThroughThePlayersOrder) {
  SmallWorld w;
  GameState& s = w.s();
  const int capital = w.AddCity(0, Sq(60, 55), 20, true);
  const int inland = w.AddCity(0, Sq(45, 45), 5);  // far from any enemy
  w.AddCity(1, Sq(68, 55), 10);
  w.SetRelation(0, 1, relWar);
  s.nations[0].money = 10000;
  EXPECT_EQ(CityToFortify(s), capital);
  FortifyBorderCities(w.ctx);
  EXPECT_GT(s.cities[capital].fort, 100) << "work under way";
  EXPECT_EQ(s.cities[inland].fort, 0);
  EXPECT_LT(s.nations[0].money, 10000);
  EXPECT_GE(s.nations[0].money, 2500) << "the reserve is kept";
  EXPECT_TRUE(w.Sound());
}

}  // namespace
}  // namespace marevast
