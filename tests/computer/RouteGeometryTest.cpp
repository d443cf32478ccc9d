// Route zones, straight lines, ray walks, open directions and waypoint routing on small worlds:
// open sea with the land block x 40..79, y 40..69.
#include <gtest/gtest.h>

#include "computer/ComputerMovement.h"
#include "state/Geometry.h"
#include "support/SmallWorld.h"

namespace marevast {
namespace {

constexpr TCoords noSquare{};

TEST(RouteZone, LastRegionHoldingTheSquareStrictlyAndTheSideOfTheLimits) {
  SmallWorld w;
  GameState& s = w.s();
  const int16_t regionA[4] = {10, 30, 10, 30}, regionB[4] = {20, 40, 20, 40};
  std::copy(regionA, regionA + 4, s.searegions[2]);
  std::copy(regionB, regionB + 4, s.searegions[5]);
  s.sealimits[3][0] = 100;
  s.sealimits[3][1] = 50;
  struct Case {
    TCoords square;
    int region, side, kind;
  } cases[] = {
      {Sq(15, 15), 2, 0, 3},   // inside A only
      {Sq(25, 25), 5, 0, 3},   // inside both: the last rectangle wins
      {Sq(10, 15), -1, 0, 2},  // on A's edge: not strictly inside
      {Sq(99, 49), -1, 0, 2},  // north-west of the limit corner
      {Sq(100, 49), -1, 1, 1}, {Sq(99, 50), -1, 1, 1},
  };
  for (const Case& c : cases) {
    Zone z = RouteZone(s, c.square);
    EXPECT_EQ(z.region, c.region) << c.square.xcrd << "," << c.square.ycrd;
    EXPECT_EQ(z.side, c.side) << c.square.xcrd << "," << c.square.ycrd;
    EXPECT_EQ(RouteKind(s, c.square), c.kind) << c.square.xcrd << "," << c.square.ycrd;
  }
  EXPECT_FALSE(DifferentZone(s, Sq(99, 49), Sq(10, 15)));
  EXPECT_TRUE(DifferentZone(s, Sq(99, 49), Sq(100, 49)));
  EXPECT_TRUE(DifferentZone(s, Sq(15, 15), Sq(25, 25)));
}

TEST(StraightPath, EverySquareAfterTheStartIsOfItsKind) {
  SmallWorld w;
  w.Paint(55, 40, 55, 69, codeSea);  // a channel across the land block
  int fleet = w.AddFleet(1, Sq(20, 20));
  w.AddCity(2, Sq(45, 60));
  ASSERT_GE(fleet, 0);
  struct Case {
    TCoords a, b;
    bool straight;
  } cases[] = {
      {Sq(45, 45), Sq(52, 50), true},   // over land
      {Sq(45, 45), Sq(60, 45), false},  // across the channel
      {Sq(45, 45), Sq(45, 60), true},   // a city square is of the land kind
      {Sq(45, 45), Sq(30, 45), false},  // ends in the sea
      {Sq(10, 20), Sq(20, 20), true},   // a fleet's square is of the water kind
      {Sq(10, 50), Sq(90, 50), false},  // water across the land block
      {Sq(10, 10), Sq(37, 30), true},   // a slanting line over water
      {Sq(45, 45), Sq(45, 45), false},  // no line at all
  };
  for (const Case& c : cases)
    EXPECT_EQ(StraightPath(w.s(), c.a, c.b), c.straight)
        << c.a.xcrd << "," << c.a.ycrd << " -> " << c.b.xcrd << "," << c.b.ycrd;
}

TEST(PassablePath, ARangeOfHighPeaksBlocksTheWayButNotTheView) {
  SmallWorld w;
  w.Paint(55, 40, 55, 69, 7);  // high peaks (step cost 10) across the land block
  w.Paint(60, 40, 60, 69, 6);  // mountains (4): hard going, but passable
  EXPECT_TRUE(StraightPath(w.s(), Sq(45, 50), Sq(70, 50)));
  EXPECT_FALSE(PassablePath(w.s(), Sq(45, 50), Sq(70, 50)));
  EXPECT_TRUE(PassablePath(w.s(), Sq(58, 50), Sq(70, 50)));
  EXPECT_TRUE(PassablePath(w.s(), Sq(45, 50), Sq(55, 50))) << "the end square itself is the target";
  // Armies see waypoints only along passable lines; fleets are not concerned.
  w.s().routepoints[26 - 1] = Sq(70, 50);
  w.s().routepoints[27 - 1] = Sq(45, 45);
  // Point 26 sees the goal, but the start sees only 27, over the near side of the peaks.
  EXPECT_EQ(RoutePoint(w.s(), 1, Sq(45, 50), Sq(72, 50)), noSquare) << "no chain joins 27 and 26";
  const int16_t chain[8] = {27, 26, 0, 0, 0, 0, 0, 0};
  std::copy(chain, chain + 8, w.s().routelinks[1][0]);
  EXPECT_EQ(RoutePoint(w.s(), 1, Sq(45, 50), Sq(72, 50)), Sq(45, 45));
}

TEST(RayWalk, StopsAtTheFirstSquareOfTheOtherKindOrAtTheMapEdge) {
  SmallWorld w;
  GameState& s = w.s();
  RayWalkResult r = RayWalk(s, Sq(50, 50), Sq(60, 50));
  EXPECT_EQ(r.last, Sq(79, 50));
  EXPECT_EQ(r.first, Sq(80, 50));
  r = RayWalk(s, Sq(10, 50), Sq(20, 50));
  EXPECT_EQ(r.last, Sq(39, 50));
  EXPECT_EQ(r.first, Sq(40, 50));
  // A slanting ray keeps the line's direction past its second square.
  r = RayWalk(s, Sq(60, 60), Sq(62, 61));
  EXPECT_EQ(r.first, Sq(79, 70));
  EXPECT_EQ(r.last, Sq(78, 69));

  // Land to the map edge: the walk ends there with no square of the other kind.
  w.Paint(80, 45, 319, 55, 2);
  r = RayWalk(s, Sq(50, 50), Sq(60, 50));
  EXPECT_EQ(r.last, Sq(319, 50));
  EXPECT_EQ(r.first, noSquare);
  // A start equal to the direction square gives no direction to walk.
  r = RayWalk(s, Sq(50, 50), Sq(50, 50));
  EXPECT_EQ(r.last, Sq(50, 50));
  EXPECT_EQ(r.first, noSquare);
}

TEST(RayWalk, EasternWatersCountAsLandForALandStart) {
  SmallWorld w;
  w.Paint(200, 50, 247, 60, 2);  // land up to the eastern waters (x 248 on)
  RayWalkResult fromland = RayWalk(w.s(), Sq(210, 55), Sq(220, 55));
  EXPECT_EQ(fromland.last, Sq(319, 55));
  EXPECT_EQ(fromland.first, noSquare);
  RayWalkResult fromwater = RayWalk(w.s(), Sq(300, 55), Sq(290, 55));
  EXPECT_EQ(fromwater.last, Sq(248, 55));
  EXPECT_EQ(fromwater.first, Sq(247, 55));
}

TEST(OpenDirection, TheLastDirectionWithThreeSquaresOfTheStartsKind) {
  SmallWorld w;
  GameState& s = w.s();
  EXPECT_EQ(OpenDirection(s, Sq(60, 55), false), Sq(63, 58));  // all open: dx 1, dy 1 is last
  EXPECT_EQ(OpenDirection(s, Sq(79, 55), false), Sq(79, 58));  // the sea closes every dx = 1
  EXPECT_EQ(OpenDirection(s, Sq(79, 55), true), Sq(82, 58));   // while fleets move, water is open
  EXPECT_EQ(OpenDirection(s, Sq(77, 69), false), Sq(77, 66));  // on the south coast only north-west..north
  w.Paint(60, 55, 60, 55, codeSea);                            // a pond: no direction is open
  EXPECT_EQ(OpenDirection(s, Sq(60, 55), false), noSquare);
  EXPECT_EQ(OpenDirection(s, Sq(60, 55), true), noSquare);
}

// Waypoints for routing: number k is routepoints element k - 1.
void SetPoint(GameState& s, int number, TCoords square) { s.routepoints[number - 1] = square; }

TEST(RoutePoint, TheNearestWaypointSeenFromBothEnds) {
  SmallWorld w;
  GameState& s = w.s();
  SetPoint(s, 1, Sq(60, 10));
  SetPoint(s, 2, Sq(60, 30));  // as near as point 1: the first in number order wins
  SetPoint(s, 3, Sq(25, 20));  // seen by both and nearest
  EXPECT_EQ(RoutePoint(s, 0, Sq(20, 20), Sq(100, 20)), Sq(25, 20));
  SetPoint(s, 3, TCoords{});
  EXPECT_EQ(RoutePoint(s, 0, Sq(20, 20), Sq(100, 20)), Sq(60, 10));
  // A waypoint on the start square itself is never the next one.
  SetPoint(s, 4, Sq(20, 20));
  EXPECT_EQ(RoutePoint(s, 0, Sq(20, 20), Sq(100, 20)), Sq(60, 10));
}

TEST(RoutePoint, AroundTheLandBlockAlongAChain) {
  SmallWorld w;
  GameState& s = w.s();
  SetPoint(s, 1, Sq(30, 35));  // north-west of the block: seen from the start
  SetPoint(s, 2, Sq(90, 35));  // north-east: sees the goal
  const int16_t chain[8] = {5, 1, 2, 0, 0, 0, 0, 0};
  std::copy(chain, chain + 8, s.routelinks[0][3]);
  EXPECT_EQ(RoutePoint(s, 0, Sq(30, 55), Sq(90, 55)), Sq(30, 35));
  // Without a chain joining them there is no waypoint.
  std::fill(s.routelinks[0][3], s.routelinks[0][3] + 8, int16_t{0});
  EXPECT_EQ(RoutePoint(s, 0, Sq(30, 55), Sq(90, 55)), noSquare);
}

TEST(RoutePoint, FallsBackOnOpenDirections) {
  SmallWorld w;
  GameState& s = w.s();
  // No waypoint of the kind at all: the open direction from the start.
  EXPECT_EQ(RoutePoint(s, 0, Sq(30, 55), Sq(90, 55)), Sq(33, 58));
  // A waypoint seen from the start but none from the goal: open water beside the goal, when the
  // start sees it.
  SetPoint(s, 1, Sq(30, 35));
  EXPECT_EQ(RoutePoint(s, 0, Sq(85, 20), Sq(90, 55)), Sq(93, 58));
  // When the start does not see it either, the retries from beside the goal end with no waypoint.
  EXPECT_EQ(RoutePoint(s, 0, Sq(30, 60), Sq(90, 55)), noSquare);
}

TEST(ChainStep, FewestChainPositionsToTheGoalsWaypointElseToTheHub) {
  SmallWorld w;
  GameState& s = w.s();
  for (int k = 1; k <= 58; ++k) SetPoint(s, k, Sq(k, 1));
  const int16_t chain0[8] = {1, 3, 0, 4, 0, 0, 0, 0};
  const int16_t chain1[8] = {5, 9, 0, 0, 0, 0, 0, 0};  // 9 is the hub of kind 0
  const int16_t chain2[8] = {4, 1, 0, 0, 0, 0, 0, 0};
  std::copy(chain0, chain0 + 8, s.routelinks[0][0]);
  std::copy(chain1, chain1 + 8, s.routelinks[0][1]);
  std::copy(chain2, chain2 + 8, s.routelinks[0][2]);
  struct Case {
    std::vector<int> seen;
    int sees;
    TCoords result;
  } cases[] = {
      {{3, 4}, 1, Sq(3, 1)},  // 3 is one position from 1 in chain 0
      {{4}, 1, Sq(4, 1)},     // 4 is three positions away in chain 0, but one in chain 2
      {{5}, 1, Sq(5, 1)},     // no chain with 1: the one next to the hub
      {{6}, 1, noSquare},     // on no chain
  };
  for (const Case& c : cases) EXPECT_EQ(ChainStep(s, 0, c.seen, c.sees), c.result);
  EXPECT_EQ(ChainStep(s, 3, {55, 56}, 57), noSquare);  // kind 3 has no chains
}

TEST(CoastalSquareAndReachable, WaterBesideAndZones) {
  SmallWorld w;
  GameState& s = w.s();
  EXPECT_TRUE(CoastalSquare(s, Sq(40, 50)));
  EXPECT_FALSE(CoastalSquare(s, Sq(60, 55)));
  EXPECT_TRUE(CoastalSquare(s, Sq(30, 30)));  // water itself
  w.Paint(250, 50, 260, 60, 2);
  EXPECT_FALSE(CoastalSquare(s, Sq(250, 55)));  // in the eastern waters

  const int16_t west[4] = {30, 90, 30, 80};
  std::copy(west, west + 4, s.searegions[0]);
  w.Paint(100, 40, 139, 69, 2);
  int army = w.AddArmy(0, Sq(50, 50));
  EXPECT_TRUE(Reachable(s, army, Sq(70, 60)));
  EXPECT_FALSE(Reachable(s, army, Sq(110, 50)));
  int city = w.AddCity(0, Sq(40, 45));
  w.AddFleetBuilding(0, city);  // any fleet record of the nation will do
  EXPECT_TRUE(Reachable(s, army, Sq(110, 50)));
}

}  // namespace
}  // namespace marevast
