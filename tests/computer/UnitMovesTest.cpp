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

TCoords Sq(int x, int y) { return TCoords{static_cast<int16_t>(x), static_cast<int16_t>(y)}; }

std::vector<UnitSpec> HeavyInfantry(int troops) {
  std::vector<UnitSpec> units;
  for (; troops > 0; troops -= 4000) units.push_back({1, static_cast<int16_t>(std::min(troops, 4000))});
  return units;
}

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
  w.AddArmy(1, Sq(60, 55), HeavyInfantry(4000));    // the one threat, 10 squares out
  w.AddArmy(1, Sq(77, 45), HeavyInfantry(2000));    // prey two squares from army 0, far from the capital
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

TEST(FleetForArmy, TheFirstArmyToCallAFleetKeepsItAndWaitsOnFreeLand) {
  SmallWorld w;
  GameState& s = w.s();
  const int16_t west[4] = {30, 90, 30, 80};
  std::copy(west, west + 4, s.searegions[0]);  // the land block is a zone of its own
  int fleet = w.AddFleet(0, Sq(36, 55), 40);
  w.AddCity(0, Sq(40, 56));                    // the ray's last land square is this city
  int first = w.AddArmy(0, Sq(42, 56), HeavyInfantry(4000));
  int second = w.AddArmy(0, Sq(60, 50), HeavyInfantry(4000));
  TCoords target{120, 55};
  TCoords wp = FleetForArmy(w.ctx, first, target);
  EXPECT_EQ(s.fleets[fleet].route, Sq(39, 55));
  EXPECT_EQ(wp, Sq(40, 55)) << "free land next to the meeting point, not the city";
  EXPECT_EQ(SquareDistance(wp, s.fleets[fleet].route), 1);
  EXPECT_EQ(target, wp);
  TCoords other{120, 55};
  EXPECT_EQ(FleetForArmy(w.ctx, second, other).xcrd, -1) << "the fleet is taken";
  EXPECT_EQ(s.fleets[fleet].route, Sq(39, 55));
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
  EXPECT_EQ(FleetForArmy(w.ctx, near, other).xcrd, -1) << "three squares off, the fleet stays called";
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

TEST(MoveComputerArmy, AnArmyOnTheBeachWaitsForItsFleet) {
  SmallWorld w;
  GameState& s = w.s();
  const int16_t west[4] = {30, 90, 30, 80};
  std::copy(west, west + 4, s.searegions[0]);
  int army = w.AddArmy(0, Sq(79, 55), HeavyInfantry(4000));
  int fleet = w.AddFleet(0, Sq(95, 55), 20);
  MoveComputerArmy(w.ctx, army, Sq(120, 55));
  EXPECT_EQ(s.armies[army].crds, Sq(79, 55));
  EXPECT_EQ(s.armies[army].moves, 20) << "no moves spent wandering off";
  EXPECT_EQ(s.fleets[fleet].route, Sq(80, 55));
}

TEST(RouteStep, AnIslandInTheArmysOwnZoneIsReachedByFleet) {
  SmallWorld w;
  GameState& s = w.s();
  w.Paint(100, 50, 102, 52, 2);  // an island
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

}  // namespace
}  // namespace marevast
