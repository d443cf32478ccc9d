// The reach and the way of a move order on the small worlds the movement tests use: every square
// the reach marks is one a real order ends on, every way is the squares a real order steps
// through, and asking never changes the game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "maps/Movement.h"
#include "maps/Reach.h"
#include "state/Geometry.h"
#include "support/SmallWorld.h"

namespace marevast {
namespace {

// Notes the square the moving unit stands on at every step sound of a real order.
class StepTrace : public HeadlessFrontend {
 public:
  std::function<TCoords()> where;
  std::vector<TCoords> steps;
  void MakeSound(int number) override {
    steps.push_back(where());
    HeadlessFrontend::MakeSound(number);
  }
};

struct ReachCase {
  std::string name;
  std::function<void(SmallWorld&)> build;  // the ground
  bool army;
  TCoords at;
  int16_t moves;
  int expected;                          // how many squares the reach holds
  std::function<bool(TCoords)> allowed;  // every reached square satisfies it
};

// The squares within distance r of c, c itself left out.
int Block(int r) { return (2 * r + 1) * (2 * r + 1) - 1; }

std::vector<ReachCase> Cases() {
  auto nothing = [](SmallWorld&) {};
  return {
      {"open land", nothing, true, Sq(50, 50), 3, Block(3),
       [](TCoords c) { return SquareDistance(c, Sq(50, 50)) <= 3; }},
      {"forest halves the reach", [](SmallWorld& w) { w.Paint(40, 40, 79, 69, forest); }, true, Sq(50, 50), 4, Block(2),
       [](TCoords c) { return SquareDistance(c, Sq(50, 50)) <= 2; }},
      // Mountains cost 4: with 4 moves the army climbs onto the ridge beside it and no further.
      {"mountains", [](SmallWorld& w) { w.Paint(52, 40, 79, 69, mountains); }, true, Sq(51, 50), 4, 5 * 9 - 1 + 3,
       [](TCoords c) { return c.xcrd < 52 || SquareDistance(c, Sq(51, 50)) == 1; }},
      // A river of squares no army enters, from the north shore to the south shore.
      {"a river of blocked squares", [](SmallWorld& w) { w.Paint(53, 40, 53, 69, highMountains); }, true, Sq(50, 50),
       10, 13 * 21 - 1, [](TCoords c) { return c.xcrd < 53; }},
      {"the coast", nothing, true, Sq(41, 50), 3, 5 * 7 - 1, [](TCoords c) { return c.xcrd >= 40; }},
      {"a fleet at sea off the coast", nothing, false, Sq(37, 50), 3, 6 * 7 - 1,
       [](TCoords c) { return c.xcrd <= 39; }},
      {"an army with no moves left", nothing, true, Sq(50, 50), 0, 0, [](TCoords) { return false; }},
      {"a fleet with no moves left", nothing, false, Sq(30, 50), 0, 0, [](TCoords) { return false; }},
  };
}

// A real order on a copy of the game: where it ends and the squares it steps through.
MovePath RealOrder(const GameState& s, bool army, int unit, TCoords target) {
  StepTrace trace;
  GameContext copy(trace);
  copy.state() = s;
  trace.where = [&] { return army ? copy.state().armies[unit].crds : copy.state().fleets[unit].crds; };
  army ? OrderArmyMove(copy, unit, target) : OrderFleetMove(copy, unit, target);
  MovePath path;
  path.steps = trace.steps;
  path.arrives = (army ? copy.state().armies[unit].crds : copy.state().fleets[unit].crds) == target;
  path.movesleft = army ? copy.state().armies[unit].moves : copy.state().fleets[unit].moves;
  return path;
}

TEST(ReachTest, ReachAndWaysAgreeWithTheMovementEngine) {
  for (const ReachCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    SmallWorld w;
    w.s().nations[0].human = 1;
    c.build(w);
    const int unit = c.army ? w.AddArmy(0, c.at) : w.AddFleet(0, c.at);
    (c.army ? w.s().armies[unit].moves : w.s().fleets[unit].moves) = c.moves;
    const GameState before = w.s();

    const UnitReach reach = c.army ? ArmyReach(w.s(), unit) : FleetReach(w.s(), unit);
    EXPECT_TRUE(w.s() == before) << "asking changed the game";
    EXPECT_EQ(int(reach.squares.size()), c.expected);
    EXPECT_EQ(reach.from, c.at);

    // Every square in a box around the unit: marked exactly when a real order ends on it, and the
    // way shown is the way a real order takes.
    for (int y = c.at.ycrd - 12; y <= c.at.ycrd + 12; ++y)
      for (int x = c.at.xcrd - 12; x <= c.at.xcrd + 12; ++x) {
        const TCoords t = Sq(x, y);
        const int code = w.s().Square(t);
        if (!(c.army ? IsLandCode(code) : IsWaterCode(code))) continue;
        const MovePath real = RealOrder(before, c.army, unit, t);
        const MovePath shown = c.army ? ArmyPath(w.s(), unit, t) : FleetPath(w.s(), unit, t);
        ASSERT_EQ(reach.Contains(t), real.arrives) << x << "," << y;
        ASSERT_EQ(shown.arrives, real.arrives) << x << "," << y;
        ASSERT_EQ(shown.steps, real.steps) << x << "," << y;
        ASSERT_EQ(shown.movesleft, real.movesleft) << x << "," << y;
        if (reach.Contains(t)) {
          ASSERT_TRUE(c.allowed(t)) << x << "," << y;
        }
      }
    EXPECT_TRUE(w.s() == before) << "asking changed the game";
  }
}

TEST(ReachTest, WayAroundACityTakesTheSquareBeside) {
  // The line point holds a city (it costs 10): the army steps to the first of the two squares
  // beside it, then onto the target, and arrives with its moves paid for two steps.
  SmallWorld w;
  w.s().nations[0].human = 1;
  w.AddCity(1, Sq(51, 50));
  const int army = w.AddArmy(0, Sq(50, 50));
  w.s().armies[army].moves = 5;
  const MovePath way = ArmyPath(w.s(), army, Sq(52, 50));
  EXPECT_TRUE(way.arrives);
  EXPECT_EQ(way.steps, (std::vector<TCoords>{Sq(51, 51), Sq(52, 50)}));
  EXPECT_EQ(way.movesleft, 3);
  EXPECT_FALSE(ArmyReach(w.s(), army).Contains(Sq(51, 50)));
}

TEST(ReachTest, WayThatStopsShortSaysSo) {
  SmallWorld w;
  w.s().nations[0].human = 1;
  const int army = w.AddArmy(0, Sq(50, 50));
  w.s().armies[army].moves = 2;
  const MovePath way = ArmyPath(w.s(), army, Sq(55, 50));
  EXPECT_FALSE(way.arrives);
  EXPECT_EQ(way.steps, (std::vector<TCoords>{Sq(51, 50), Sq(52, 50)}));
  EXPECT_EQ(way.movesleft, 0);
  // Toward the sea the army walks to the coast at most.
  const MovePath seaward = ArmyPath(w.s(), army, Sq(30, 50));
  EXPECT_FALSE(seaward.arrives);
  EXPECT_EQ(seaward.steps, (std::vector<TCoords>{Sq(49, 50), Sq(48, 50)}));
}

TEST(ReachTest, OnlyTheUnitsOfTheNationOnTurnHaveAReach) {
  SmallWorld w;
  w.s().nations[0].human = w.s().nations[1].human = 1;
  const int own = w.AddArmy(0, Sq(50, 50));
  const int foreign = w.AddArmy(1, Sq(60, 60));
  const int fleet = w.AddFleet(0, Sq(30, 50), 10);
  const int carried = w.AddArmyAboard(0, fleet);
  EXPECT_FALSE(ArmyReach(w.s(), own).Empty());
  EXPECT_TRUE(ArmyReach(w.s(), foreign).Empty());
  EXPECT_TRUE(ArmyPath(w.s(), foreign, Sq(61, 60)).steps.empty());
  // An army aboard moves with its fleet: the fleet has the reach.
  EXPECT_TRUE(ArmyReach(w.s(), carried).Empty());
  EXPECT_FALSE(FleetReach(w.s(), fleet).Empty());
  EXPECT_TRUE(ArmyReach(w.s(), -1).Empty());
  EXPECT_TRUE(FleetReach(w.s(), maxfleets).Empty());
}

TEST(ReachTest, ACarriedArmyTravelsTheWayWithItsFleet) {
  SmallWorld w;
  w.s().nations[0].human = 1;
  const int fleet = w.AddFleet(0, Sq(30, 50), 10);
  const int army = w.AddArmyAboard(0, fleet);
  const GameState before = w.s();
  const MovePath way = FleetPath(w.s(), fleet, Sq(33, 50));
  EXPECT_TRUE(way.arrives);
  EXPECT_EQ(way.steps.size(), 3u);
  EXPECT_TRUE(FleetReach(w.s(), fleet).Contains(Sq(33, 50)));
  EXPECT_TRUE(w.s() == before);
  EXPECT_EQ(w.s().armies[army].crds, Sq(30, 50));
}

}  // namespace
}  // namespace marevast
