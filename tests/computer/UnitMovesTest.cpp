// How computer armies and fleets choose where to go and what they do there, on small worlds:
// open sea with the land block x 40..79, y 40..69 of plains (step cost 1).
#include <gtest/gtest.h>

#include "computer/ComputerMovement.h"
#include "computer/ComputerTurn.h"
#include "maps/Movement.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "support/SmallWorld.h"
#include "turns/TurnSequence.h"
#include "turns/WeeklyProcessing.h"

namespace marevast {
namespace {

// Gives the army the moves of a fresh cycle, so that an army that does nothing has not moved.
void FreshMoves(SmallWorld& w, int army) { w.s().armies[army].moves = ArmyMoveAllowance(w.s(), army); }

TEST(ComputerArmyMoves, AnUnsuppliedArmyOfLowMoraleOnlyGoesForAnEnemyWithinEight) {
  for (int distance : {9, 8}) {
    SmallWorld w;
    w.SetRelation(0, 1, relWar);
    int army = w.AddArmy(0, Sq(50, 50), HeavyInfantry(10000));
    int enemy = w.AddArmy(1, Sq(50 + distance, 50), HeavyInfantry(2000));
    w.s().armies[army].supply = 0;
    w.s().armies[army].morale = 59;
    FreshMoves(w, army);
    ComputerArmyMoves(w.ctx);
    if (distance == 9) {
      EXPECT_EQ(w.s().armies[army].crds, Sq(50, 50));
      EXPECT_EQ(w.s().armies[enemy].nat, 1);
    } else {
      EXPECT_EQ(w.s().armies[enemy].nat, -1) << "the enemy army is destroyed";
    }
    EXPECT_TRUE(w.Sound());
  }
}

TEST(DefendCapital, AtMostThreatsPlusTwoArmiesTurnBackAndBusyOnesKeepTheirCourse) {
  SmallWorld w;
  GameState& s = w.s();
  w.AddCity(0, Sq(50, 50), 10, true);
  w.SetRelation(0, 1, relWar);
  w.AddArmy(1, Sq(60, 55), HeavyInfantry(4000));  // the one threat, 10 squares out
  w.AddArmy(1, Sq(77, 45), HeavyInfantry(2000));  // prey two squares from army 0, far from the capital
  std::vector<int> own;
  for (int y = 45; y <= 65; y += 5) {
    int a = w.AddArmy(0, Sq(75, y), HeavyInfantry(10000));
    s.armies[a].moves = 5;
    own.push_back(a);
  }
  DefendCapital(w.ctx);
  EXPECT_EQ(s.armies[own[0]].crds, Sq(75, 45)) << "keeps to its own business";
  for (int i = 1; i <= 3; ++i) EXPECT_LT(s.armies[own[i]].crds.xcrd, 75) << "army " << i << " turns back";
  EXPECT_EQ(s.armies[own[4]].crds, Sq(75, 65)) << "one threat sends three armies, no more";
  EXPECT_TRUE(w.Sound());
}

TEST(Regroup, HomeToTheCapitalOrWhenItIsCoveredToTheNearestCity) {
  SmallWorld w;
  GameState& s = w.s();
  w.AddCity(0, Sq(50, 50), 10, true);
  int city = w.AddCity(2, Sq(70, 58));
  int army = w.AddArmy(0, Sq(70, 50), HeavyInfantry(4000));
  s.armies[army].moves = 3;
  Regroup(w.ctx, army);
  EXPECT_EQ(s.armies[army].crds, Sq(67, 50));
  w.AddArmy(0, Sq(52, 52));
  s.armies[army].moves = 3;
  Regroup(w.ctx, army);
  EXPECT_EQ(SquareDistance(s.armies[army].crds, s.cities[city].crds), 5) << "three steps toward the city";
  EXPECT_TRUE(w.Sound());
}

TEST(ComputerFleetMoves, ARouteSetByAnArmyComesFirst) {
  SmallWorld w;
  GameState& s = w.s();
  w.SetRelation(0, 1, relWar);
  int fleet = w.AddFleet(0, Sq(20, 20), 50);
  int enemy = w.AddFleet(1, Sq(21, 22), 5);
  s.fleets[fleet].route = Sq(30, 20);
  ComputerFleetMoves(w.ctx);
  EXPECT_EQ(s.fleets[fleet].crds, Sq(30, 20));
  EXPECT_EQ(s.fleets[enemy].nat, 1);
  EXPECT_TRUE(w.Sound());
}

TEST(ComputerFleetMoves, LandsTheArmyAboardAtTheBeachAndAttacksWeakerEnemies) {
  SmallWorld w;
  GameState& s = w.s();
  int fleet = w.AddFleet(0, Sq(36, 50), 20);
  int army = w.AddArmyAboard(0, fleet, {{1, 4000}});
  s.fleets[fleet].route = Sq(40, 50);
  ComputerFleetMoves(w.ctx);
  EXPECT_EQ(s.fleets[fleet].army, -1);
  EXPECT_EQ(s.armies[army].crds, Sq(40, 50));
  EXPECT_EQ(s.armies[army].under, 2);

  w.SetRelation(0, 1, relWar);
  int hunter = w.AddFleet(0, Sq(20, 30), 50);
  int prey = w.AddFleet(1, Sq(24, 30), 5);
  ComputerFleetMoves(w.ctx);
  EXPECT_EQ(s.fleets[prey].nat, -1) << "sunk";
  EXPECT_EQ(s.fleets[hunter].nat, 0);
  EXPECT_TRUE(w.Sound());
}

TEST(FleetForArmy, AnArmyWaitsForItsFleetOnFreeLandAndTheLastToCallHasIt) {
  SmallWorld w;
  GameState& s = w.s();
  const int16_t west[4] = {30, 90, 30, 80};
  std::copy(west, west + 4, s.searegions[0]);  // the land block is a zone of its own
  int fleet = w.AddFleet(0, Sq(36, 55), 40);
  w.AddCity(0, Sq(40, 56));  // the ray's last land square is this city
  int first = w.AddArmy(0, Sq(42, 56), HeavyInfantry(4000));
  int second = w.AddArmy(0, Sq(60, 50), HeavyInfantry(4000));
  TCoords target{120, 55};
  TCoords wp = FleetForArmy(w.ctx, first, target);
  EXPECT_EQ(s.fleets[fleet].route, Sq(39, 55));
  EXPECT_EQ(wp, Sq(40, 55)) << "free land next to the meeting point, not the city";
  EXPECT_EQ(SquareDistance(wp, s.fleets[fleet].route), 1);
  EXPECT_EQ(target, wp);
  TCoords other{120, 55};
  EXPECT_GE(FleetForArmy(w.ctx, second, other).xcrd, 0);
  EXPECT_NE(s.fleets[fleet].route, Sq(39, 55)) << "the fleet now sails for the second army";
  EXPECT_TRUE(w.Sound());
}

// A fleet in a bay whose shore is all cities: the army two squares off could never stand beside
// it, so the two meet at the nearest free shore, and the army gets aboard.
TEST(FleetForArmy, WhereOnlyCitiesLineTheWaterTheyMeetAtTheNearestFreeShore) {
  SmallWorld w;
  GameState& s = w.s();
  const int16_t west[4] = {30, 90, 30, 80};
  std::copy(west, west + 4, s.searegions[0]);
  int fleet = w.AddFleet(0, Sq(39, 55), 40);
  for (int y = 54; y <= 56; ++y) w.AddCity(0, Sq(40, y));
  int army = w.AddArmy(0, Sq(41, 55), HeavyInfantry(4000));
  MoveComputerArmy(w.ctx, army, Sq(120, 55));
  EXPECT_EQ(s.armies[army].crds, Sq(40, 53)) << "free land with the sea beside it";
  EXPECT_EQ(s.fleets[fleet].route, Sq(39, 54));
  ComputerFleetMoves(w.ctx);
  EXPECT_EQ(s.fleets[fleet].crds, Sq(39, 54));
  FreshMoves(w, army);
  MoveComputerArmy(w.ctx, army, Sq(120, 55));
  EXPECT_EQ(s.armies[army].under, -1) << "aboard";
  EXPECT_TRUE(w.Sound());
}

TEST(FleetForArmy, AnArmyBesideAFleetCalledFromAfarEmbarks) {
  SmallWorld w;
  GameState& s = w.s();
  const int16_t west[4] = {30, 90, 30, 80};
  std::copy(west, west + 4, s.searegions[0]);
  int fleet = w.AddFleet(0, Sq(39, 55), 40);
  int far = w.AddArmy(0, Sq(60, 50), HeavyInfantry(4000));
  int beside = w.AddArmy(0, Sq(40, 55), HeavyInfantry(4000));
  int near = w.AddArmy(0, Sq(42, 57), HeavyInfantry(4000));
  TCoords target{120, 55};
  FleetForArmy(w.ctx, far, target);
  ASSERT_GE(s.fleets[fleet].route.xcrd, 0) << "the far army called the fleet";
  TCoords other{120, 55};
  EXPECT_GE(FleetForArmy(w.ctx, near, other).xcrd, 0) << "three squares off, it calls the fleet in turn";
  EXPECT_EQ(s.fleets[fleet].army, -1);
  TCoords third{120, 55};
  EXPECT_EQ(FleetForArmy(w.ctx, beside, third).xcrd, -1);
  EXPECT_EQ(s.fleets[fleet].army, beside) << "the army beside it embarks";
  EXPECT_EQ(s.armies[beside].under, -1);
  EXPECT_TRUE(w.Sound());
}

// The ray from the target toward the fleet meets the sea at a city, and the land beside that
// city lies behind a row of cities: the army is landed on the free shore nearest it instead,
// where the fleet can come alongside, not on the land behind the cities.
TEST(MoveComputerArmy, AnArmyAboardIsLandedOnAShoreTheFleetCanReach) {
  SmallWorld w;
  GameState& s = w.s();
  for (int y = 54; y <= 56; ++y) w.AddCity(1, Sq(79, y));
  int fleet = w.AddFleet(0, Sq(85, 55), 20);
  int army = w.AddArmyAboard(0, fleet, {{1, 4000}});
  MoveComputerArmy(w.ctx, army, Sq(70, 55));
  const TCoords beach = s.fleets[fleet].route;
  EXPECT_EQ(beach.xcrd, 79) << "on the coast beside the cities";
  EXPECT_EQ(std::abs(beach.ycrd - 55), 2);
  ComputerFleetMoves(w.ctx);
  EXPECT_EQ(s.fleets[fleet].army, -1) << "landed";
  EXPECT_EQ(s.armies[army].crds, beach);
  EXPECT_TRUE(w.Sound());
}

// An army on the shore whose fleet lies beyond the land would be sent by the ray toward the fleet
// across the land to the far coast; it is picked up where it stands instead.
TEST(FleetForArmy, AnArmyOnTheShoreIsPickedUpWhereItStands) {
  SmallWorld w;
  GameState& s = w.s();
  const int16_t west[4] = {30, 90, 30, 80};
  std::copy(west, west + 4, s.searegions[0]);  // the target lies in another zone
  int army = w.AddArmy(0, Sq(79, 55), HeavyInfantry(4000));
  int fleet = w.AddFleet(0, Sq(36, 55), 20);
  TCoords target = Sq(120, 55);
  EXPECT_EQ(FleetForArmy(w.ctx, army, target), Sq(79, 55));
  EXPECT_EQ(target, Sq(79, 55));
  const TCoords route = s.fleets[fleet].route;
  EXPECT_EQ(route.xcrd, 80) << "the sea beside the army";
  EXPECT_LE(std::abs(route.ycrd - 55), 1);
  MoveComputerArmy(w.ctx, army, Sq(120, 55));
  EXPECT_EQ(s.armies[army].crds, Sq(79, 55)) << "it waits on the shore";
  EXPECT_TRUE(w.Sound());
}

// An army on the beach where its fleet is to meet it finds no way forward there: it spends a
// move stepping off in an open direction and comes back, so it stands on the beach again, and
// counts as moved, when the fleet arrives.
TEST(MoveComputerArmy, AnArmyOnTheBeachIsThereWhenItsFleetComes) {
  SmallWorld w;
  GameState& s = w.s();
  const int16_t west[4] = {30, 90, 30, 80};
  std::copy(west, west + 4, s.searegions[0]);
  int army = w.AddArmy(0, Sq(79, 55), HeavyInfantry(4000));
  int fleet = w.AddFleet(0, Sq(95, 55), 20);
  FreshMoves(w, army);
  MoveComputerArmy(w.ctx, army, Sq(120, 55));
  EXPECT_EQ(s.armies[army].crds, Sq(79, 55));
  EXPECT_TRUE(ArmyMoved(s, army));
  EXPECT_EQ(s.fleets[fleet].route, Sq(80, 55));
  EXPECT_TRUE(w.Sound());
}

// An army on the shore calls its fleet to carry it to a target across the sea. Whatever it does
// while the fleet comes, it is still beside the meeting point when its nation's army phase is
// over: the regroup step does not send it home in the same turn.
TEST(ComputerArmyMoves, AnArmyThatCalledItsFleetIsNotSentHomeInTheSameTurn) {
  SmallWorld w;
  GameState& s = w.s();
  w.Paint(100, 40, 139, 69, 2);
  const int16_t west[4] = {30, 90, 30, 80}, east[4] = {90, 150, 30, 80};
  std::copy(west, west + 4, s.searegions[0]);
  std::copy(east, east + 4, s.searegions[1]);
  w.AddCity(0, Sq(45, 45), 10, true);
  w.AddCity(1, Sq(120, 55), 10, true);
  w.SetRelation(0, 1, relWar);
  int army = w.AddArmy(0, Sq(79, 55), HeavyInfantry(40000));
  int fleet = w.AddFleet(0, Sq(95, 45), 80);
  FreshMoves(w, army);
  ComputerArmyMoves(w.ctx);
  const TCoords meet = s.fleets[fleet].route;
  ASSERT_GE(meet.xcrd, 0) << "the army called its fleet";
  EXPECT_LE(SquareDistance(s.armies[army].crds, meet), 1);
  ComputerFleetMoves(w.ctx);
  FreshMoves(w, army);
  ComputerArmyMoves(w.ctx);
  EXPECT_EQ(s.armies[army].under, -1) << "aboard the next turn";
  EXPECT_TRUE(w.Sound());
}

TEST(RouteStep, AnIslandInTheArmysOwnZoneIsReachedByFleet) {
  SmallWorld w;
  GameState& s = w.s();
  w.Paint(100, 50, 102, 52, 2);        // an island
  s.routepoints[26 - 1] = Sq(60, 50);  // the one land waypoint, which the island does not see
  TCoords island{101, 51};
  EXPECT_EQ(RoutePoint(s, 1, Sq(70, 55), island).xcrd, -1);
  int army = w.AddArmy(0, Sq(70, 55), HeavyInfantry(4000));
  int fleet = w.AddFleet(0, Sq(85, 55), 20);
  TCoords target = island;
  TCoords wp = RouteStep(w.ctx, army, target);
  EXPECT_EQ(wp, Sq(79, 55)) << "to the coast toward the fleet";
  EXPECT_EQ(target, wp);
  EXPECT_EQ(s.fleets[fleet].route, Sq(80, 55));
}

// Two land blocks in separate water zones: an army in the west must be carried to the enemy
// capital in the east by its nation's fleet, walking to the coast, embarking, sailing and landing.
TEST(ComputerTurn, AnArmyIsCarriedAcrossTheSeaToItsTarget) {
  SmallWorld w(7);
  GameState& s = w.s();
  w.Paint(100, 40, 139, 69, 2);
  const int16_t west[4] = {30, 90, 30, 80}, east[4] = {90, 150, 30, 80};
  std::copy(west, west + 4, s.searegions[0]);
  std::copy(east, east + 4, s.searegions[1]);
  w.AddCity(0, Sq(45, 45), 10, true);
  int target = w.AddCity(1, Sq(120, 55), 10, true);
  w.SetRelation(0, 1, relWar);
  w.AddArmy(0, Sq(60, 55), HeavyInfantry(40000));
  w.AddFleet(0, Sq(85, 55), 80);

  bool landed = false, assaulted = false;
  for (int turn = 0; turn < 16 * 20 && !assaulted; ++turn) {
    PackArmiesAndFleets(s);
    ComputerTurn(w.ctx);
    ASSERT_TRUE(w.Sound()) << "after turn " << turn;
    for (int a = 0; a < s.armiestotal; ++a)
      if (s.armies[a].nat == 0 && s.armies[a].under != -1 && s.armies[a].crds.xcrd >= 100) landed = true;
    for (int line = 0; line <= s.newslast; ++line) {
      std::string_view text = Text(s.news[line]);
      assaulted = assaulted || text.find("falls to Rome") != std::string_view::npos ||
                  text.find("Rome fails to capture") != std::string_view::npos;
    }
  }
  EXPECT_TRUE(landed);
  EXPECT_TRUE(assaulted);
  EXPECT_EQ(s.cities[target].nat, 0);
}

// Only the waypoints a test places are there (the small world's are all at (0, 0)).
void ClearWaypoints(GameState& s) {
  for (TCoords& p : s.routepoints) p = TCoords{-1, -1};
}

// Plays nation 0's turns (and the others', which have nothing to do) for the given cycles, or
// until the news tell of an assault by Rome; true when one came.
bool RomeAssaults(SmallWorld& w, int cycles) {
  GameState& s = w.s();
  for (int turn = 0; turn < 16 * cycles; ++turn) {
    PackArmiesAndFleets(s);
    ComputerTurn(w.ctx);
    EXPECT_TRUE(w.Sound()) << "after turn " << turn;
    for (int line = 0; line <= s.newslast; ++line) {
      std::string_view text = Text(s.news[line]);
      if (text.find("falls to Rome") != std::string_view::npos ||
          text.find("Rome fails to capture") != std::string_view::npos)
        return true;
    }
  }
  return false;
}

// A ridge of high peaks crosses the straight line from the army to the enemy city; a land
// waypoint stands in the pass at its southern end. An army that took the line of land squares for
// a way would walk up to the ridge and stand there for ever: it goes by the pass.
TEST(ComputerTurn, AnArmyGoesRoundARidgeOfHighPeaksByThePass) {
  SmallWorld w(3);
  GameState& s = w.s();
  ClearWaypoints(s);
  w.Paint(60, 40, 60, 66, 7);
  s.routepoints[26 - 1] = Sq(60, 68);
  w.AddCity(0, Sq(45, 45), 10, true);
  w.AddCity(1, Sq(70, 50), 10, true);
  w.SetRelation(0, 1, relWar);
  w.AddArmy(0, Sq(50, 50), HeavyInfantry(40000));
  EXPECT_TRUE(RomeAssaults(w, 12));
}

// An enemy island off the coast of the army's capital, in the army's own route zone, which no land
// waypoint leads to; an enemy city far inland. With a fleet the army is carried to the island.
// Without one it marches on the city it can walk to: sent by the land route alone it would stand
// on the shore for ever, and choosing the island without a fleet to take it there it would go
// back and forth between the shore and the capital.
TEST(ComputerTurn, AnIslandInTheArmysOwnZoneIsTakenByFleetOrLeftForATargetByLand) {
  for (bool fleet : {true, false}) {
    SmallWorld w(5);
    GameState& s = w.s();
    ClearWaypoints(s);
    w.Paint(86, 50, 90, 54, 2);
    s.routepoints[26 - 1] = Sq(60, 50);  // the one land waypoint, which the island does not see
    w.AddCity(0, Sq(77, 46), 10, true);
    w.SetRelation(0, 1, relWar);
    const int island = w.AddCity(1, Sq(88, 52), 10);
    const int mainland = w.AddCity(1, Sq(41, 41), 10, true);
    w.AddArmy(0, Sq(76, 48), HeavyInfantry(40000));
    if (fleet) w.AddFleet(0, Sq(83, 60), 80);
    EXPECT_TRUE(RomeAssaults(w, 16)) << (fleet ? "with a fleet" : "without a fleet");
    const int taken = fleet ? island : mainland;
    EXPECT_EQ(s.cities[taken].nat, 0) << (fleet ? "with a fleet" : "without a fleet");
  }
}

// The army stands on the east shore of a land cut in two by a ridge of high peaks; its fleet lies
// off the north-west. The straight line toward the fleet meets the sea beyond the ridge, a beach
// the army can never walk to: the fleet comes to the sea beside it instead.
TEST(FleetForArmy, AnArmyOnTheShoreIsNotSentToABeachBeyondTheMountains) {
  SmallWorld w;
  GameState& s = w.s();
  ClearWaypoints(s);
  const int16_t west[4] = {30, 90, 30, 80};
  std::copy(west, west + 4, s.searegions[0]);  // the target lies in another zone
  w.Paint(70, 40, 70, 69, 7);
  s.routepoints[0] = Sq(85, 35);  // the one sea waypoint, off the north-east of the land
  int army = w.AddArmy(0, Sq(79, 55), HeavyInfantry(4000));
  int fleet = w.AddFleet(0, Sq(60, 30), 20);
  for (int turn = 0; turn < 8 && s.armies[army].under != -1; ++turn) {
    FreshMoves(w, army);
    s.fleets[fleet].moves = 20;
    s.fleets[fleet].route = TCoords{-1, -1};  // cleared every cycle
    MoveComputerArmy(w.ctx, army, Sq(120, 55));
    if (s.armies[army].under == -1) break;
    ComputerFleetMoves(w.ctx);
  }
  EXPECT_EQ(s.armies[army].under, -1) << "aboard";
  EXPECT_TRUE(w.Sound());
}

}  // namespace
}  // namespace marevast
