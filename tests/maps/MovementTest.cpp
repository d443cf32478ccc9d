// The movement engine on small worlds: walks, step costs, detours, coasts, storms, embarking and
// landing, and what an army does when it ends next to a city or an army.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "maps/Movement.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "support/SmallWorld.h"

namespace marevast {
namespace {

// Records the squares redrawn, in order, beside what the headless frontend records.
class TraceFrontend : public HeadlessFrontend {
 public:
  std::vector<TCoords> drawn;
  void RedrawSquare(int x, int y) override {
    drawn.push_back(Sq(x, y));
    HeadlessFrontend::RedrawSquare(x, y);
  }
};

struct MovementTest : ::testing::Test {
  SmallWorld w;
  TraceFrontend trace;
  void SetUp() override { w.ctx.frontend = &trace; }
  void Human(int nation) { w.s().nations[nation].human = 1; }
  TArmy& Army(int a) { return w.s().armies[a]; }
  TFleet& Fleet(int f) { return w.s().fleets[f]; }
};

TEST_F(MovementTest, ArmyWalksStraightAndPaysEachStep) {
  for (bool human : {true, false}) {
    SCOPED_TRACE(human ? "human" : "computer");
    MakeSmallWorldState(w.s());
    w.s().nations[0].human = human;
    int army = w.AddArmy(0, Sq(50, 50));
    trace.drawn.clear();
    trace.ClearRecord();
    MoveArmy(w.ctx, army, Sq(55, 50));
    EXPECT_EQ(Army(army).crds, Sq(55, 50));
    EXPECT_EQ(Army(army).moves, 15);
    EXPECT_EQ(Army(army).under, 2);
    EXPECT_EQ(w.s().Square(50, 50), 2);
    EXPECT_EQ(w.s().Square(55, 50), 200);
    EXPECT_EQ(trace.sounds, human ? std::vector<int>(5, 1) : std::vector<int>{});
    EXPECT_EQ(trace.drawn.size(), human ? 10u : 0u);
    EXPECT_TRUE(w.Sound());
  }
}

TEST_F(MovementTest, OrderToOwnSquareDoesNothing) {
  int army = w.AddArmy(0, Sq(50, 50));
  GameState before = w.s();
  MoveArmy(w.ctx, army, Sq(50, 50));
  EXPECT_TRUE(w.s() == before);
}

TEST_F(MovementTest, ThreeMovesOnForestMakeOneStep) {
  // A human army keeps the move it cannot use; a computer army gives up for the week.
  for (bool human : {true, false}) {
    SCOPED_TRACE(human ? "human" : "computer");
    MakeSmallWorldState(w.s());
    w.Paint(45, 45, 60, 55, forest);
    w.s().nations[0].human = human;
    int army = w.AddArmy(0, Sq(50, 50));
    Army(army).moves = 3;
    MoveArmy(w.ctx, army, Sq(55, 50));
    EXPECT_EQ(Army(army).crds, Sq(51, 50));
    EXPECT_EQ(Army(army).moves, human ? 1 : 0);
    EXPECT_EQ(Army(army).under, forest);
    EXPECT_TRUE(w.Sound());
  }
}

TEST_F(MovementTest, ArmyStepsAroundCityOnItsLine) {
  // The line point (51, 50) is a city: the cheaper of (51, 51) and (51, 49), the first on a tie.
  struct Case {
    bool forestSouth;
    TCoords via;
  };
  for (Case c : {Case{false, Sq(51, 51)}, Case{true, Sq(51, 49)}}) {
    MakeSmallWorldState(w.s());
    Human(0);
    w.AddCity(1, Sq(51, 50));
    if (c.forestSouth) w.Paint(51, 51, 51, 51, forest);
    int army = w.AddArmy(0, Sq(50, 50));
    trace.drawn.clear();
    MoveArmy(w.ctx, army, Sq(52, 50));
    EXPECT_EQ(Army(army).crds, Sq(52, 50));
    EXPECT_EQ(Army(army).moves, 18);
    EXPECT_EQ(trace.drawn, (std::vector<TCoords>{Sq(50, 50), c.via, c.via, Sq(52, 50)}));
    EXPECT_TRUE(w.Sound());
  }
}

TEST_F(MovementTest, DiagonalLineTakesOneStepPerSquareOfTheLongerAxis) {
  int army = w.AddArmy(0, Sq(50, 50));
  Human(0);
  trace.drawn.clear();
  MoveArmy(w.ctx, army, Sq(56, 53));
  EXPECT_EQ(Army(army).crds, Sq(56, 53));
  EXPECT_EQ(Army(army).moves, 14);
  EXPECT_EQ(trace.drawn.size(), 12u);
  EXPECT_TRUE(w.Sound());
}

TEST_F(MovementTest, ImpassableGroundAcrossTheLineStopsTheArmy) {
  w.Paint(52, 40, 52, 69, highMountains);
  int army = w.AddArmy(0, Sq(50, 50));
  MoveArmy(w.ctx, army, Sq(55, 50));
  EXPECT_EQ(Army(army).crds, Sq(51, 50));
  EXPECT_EQ(Army(army).moves, 19);  // it could pay: the ground is impassable, and the moves are kept
  EXPECT_TRUE(w.Sound());
}

// WalkableLine answers whether walks cycle after cycle would bring the army beside its goal.
TEST_F(MovementTest, WalkableLineFollowsTheWalksAnArmyWouldMake) {
  struct Case {
    const char* what;
    std::function<void(SmallWorld&)> ground;
    TCoords from, to;
    bool walkable;
  };
  const Case cases[] = {
      {"open plains", [](SmallWorld&) {}, Sq(45, 45), Sq(70, 60), true},
      {"a city on the line, stepped round", [](SmallWorld& w) { w.AddCity(1, Sq(51, 50)); }, Sq(50, 50), Sq(60, 50),
       true},
      {"a city on the line between the sea and a city",
       [](SmallWorld& w) {
         w.AddCity(1, Sq(51, 50));
         w.AddCity(1, Sq(51, 49));
         w.Paint(51, 51, 51, 51, 0);
       },
       Sq(50, 50), Sq(60, 50), false},
      {"knocked off a diagonal by a mountain, on again next cycle",
       [](SmallWorld& w) { w.Paint(55, 55, 55, 55, mountains); }, Sq(50, 50), Sq(60, 60), true},
      {"a range of high peaks across the way", [](SmallWorld& w) { w.Paint(55, 40, 55, 69, highMountains); },
       Sq(50, 50), Sq(60, 50), false},
      {"to a city, visited from beside it", [](SmallWorld& w) { w.AddCity(1, Sq(60, 50)); }, Sq(50, 50), Sq(60, 50),
       true},
      {"across a bay", [](SmallWorld& w) { w.Paint(55, 45, 79, 55, 0); }, Sq(50, 50), Sq(70, 50), false},
  };
  for (const Case& c : cases) {
    MakeSmallWorldState(w.s());
    c.ground(w);
    EXPECT_EQ(WalkableLine(w.s(), c.from, c.to), c.walkable) << c.what;
    if (!c.walkable) continue;
    // A computer army walking there, cycle after cycle, gets beside the goal.
    int army = w.AddArmy(0, c.from);
    for (int cycle = 0; cycle < 10; ++cycle) {
      Army(army).moves = 10;
      MoveArmy(w.ctx, army, c.to);
    }
    EXPECT_LE(SquareDistance(Army(army).crds, c.to), 1) << c.what;
  }
}

TEST_F(MovementTest, StepOntoImpassableTargetIsRetriedOnceAndFails) {
  // Next to its target the army retries the single step once; ground it can never enter keeps it
  // where it is, with its moves.
  w.Paint(52, 50, 52, 50, highMountains);
  int army = w.AddArmy(0, Sq(50, 50));
  MoveArmy(w.ctx, army, Sq(52, 50));
  EXPECT_EQ(Army(army).crds, Sq(51, 50));
  EXPECT_EQ(Army(army).moves, 19);
  EXPECT_TRUE(w.Sound());
}

TEST_F(MovementTest, ArmiesNeverEnterTheFirstColumnOrRowButFleetsMay) {
  w.Paint(0, 0, 5, 5, 2);
  int army = w.AddArmy(0, Sq(2, 2));
  MoveArmy(w.ctx, army, Sq(0, 0));
  EXPECT_EQ(Army(army).crds, Sq(1, 1));
  int fleet = w.AddFleet(0, Sq(3, 10));
  MoveFleet(w.ctx, fleet, Sq(0, 10));
  EXPECT_EQ(Fleet(fleet).crds, Sq(0, 10));
  EXPECT_EQ(Fleet(fleet).moves, 17);
  EXPECT_TRUE(w.Sound());
}

TEST_F(MovementTest, WalksStopAtTheCoast) {
  int army = w.AddArmy(0, Sq(42, 50));
  MoveArmy(w.ctx, army, Sq(35, 50));
  EXPECT_EQ(Army(army).crds, Sq(40, 50));
  EXPECT_EQ(Army(army).moves, 18);  // water is not land it cannot pay for
  int fleet = w.AddFleet(0, Sq(35, 50));
  MoveFleet(w.ctx, fleet, Sq(45, 50));
  EXPECT_EQ(Fleet(fleet).crds, Sq(39, 50));
  EXPECT_EQ(Fleet(fleet).moves, 16);
  EXPECT_TRUE(w.Sound());
}

TEST_F(MovementTest, FleetCarriesItsArmyAndTheStormItCrosses) {
  Human(0);
  w.Paint(22, 30, 22, 70, codeStorm);
  int fleet = w.AddFleet(0, Sq(20, 50));
  int army = w.AddArmyAboard(0, fleet);
  trace.ClearRecord();
  MoveFleet(w.ctx, fleet, Sq(25, 50));
  EXPECT_EQ(Fleet(fleet).crds, Sq(25, 50));
  EXPECT_EQ(Fleet(fleet).moves, 14);  // four squares of open sea and one of storm
  EXPECT_EQ(Fleet(fleet).under, codeSea);
  EXPECT_EQ(w.s().Square(22, 50), codeStorm);
  EXPECT_EQ(Army(army).crds, Sq(25, 50));
  EXPECT_EQ(trace.sounds, std::vector<int>(5, 2));
  EXPECT_TRUE(w.Sound());
}

TEST_F(MovementTest, FleetThatCannotPayForTheStormAhead) {
  for (bool human : {true, false}) {
    SCOPED_TRACE(human ? "human" : "computer");
    MakeSmallWorldState(w.s());
    w.Paint(22, 30, 22, 70, codeStorm);
    w.s().nations[0].human = human;
    int fleet = w.AddFleet(0, Sq(21, 50));
    Fleet(fleet).moves = 1;
    MoveFleet(w.ctx, fleet, Sq(25, 50));
    EXPECT_EQ(Fleet(fleet).crds, Sq(21, 50));
    EXPECT_EQ(Fleet(fleet).moves, human ? 1 : 0);
  }
}

TEST_F(MovementTest, ArmyEndingNextToACity) {
  // A computer army next to a city at the target: visits it when not at war, whatever its
  // moves; assaults it at war only with moves left.
  struct Case {
    int16_t relation;
    int16_t moves;  // before the one step to (51, 50)
    bool visited, assaulted;
  };
  for (Case c : {Case{relPeace, 1, true, false}, Case{relWar, 1, false, false}, Case{relWar, 5, false, true}}) {
    SCOPED_TRACE(testing::Message() << "relation " << c.relation << " moves " << c.moves);
    MakeSmallWorldState(w.s());
    int city = w.AddCity(1, Sq(52, 50), 20);
    w.s().cities[city].fort = 250;  // work under way, abandoned by any assault
    w.SetRelation(0, 1, c.relation);
    int army = w.AddArmy(0, Sq(50, 50));
    Army(army).moves = c.moves;
    MoveArmy(w.ctx, army, Sq(52, 50));
    EXPECT_EQ(Army(army).crds, Sq(51, 50));
    EXPECT_EQ(Army(army).supply != 1000, c.visited);
    EXPECT_EQ(w.s().cities[city].fort != 250, c.assaulted);
    EXPECT_EQ(w.s().newslast >= 0, c.assaulted);
    EXPECT_TRUE(w.Sound());
  }
}

TEST_F(MovementTest, ArmyEndingNextToAnEnemyArmyAttacksItAtWarOnly) {
  for (int16_t relation : {relPeace, relWar}) {
    MakeSmallWorldState(w.s());
    w.SetRelation(0, 1, relation);
    int enemy = w.AddArmy(1, Sq(53, 50), {{0, 500}});
    int army = w.AddArmy(0, Sq(50, 50), {{1, 4000}, {1, 4000}});
    MoveArmy(w.ctx, army, Sq(53, 50));
    EXPECT_EQ(Army(army).crds, Sq(52, 50));
    EXPECT_EQ(Army(enemy).nat, relation == relWar ? -1 : 1);
    EXPECT_EQ(Army(army).moves, relation == relWar ? 0 : 18);
    EXPECT_TRUE(w.Sound());
  }
}

TEST_F(MovementTest, EmbarkAndLandLeaveBothWithoutMoves) {
  Human(0);
  int army = w.AddArmy(0, Sq(40, 50));
  int fleet = w.AddFleet(0, Sq(39, 50));
  Embark(w.ctx, army, fleet);
  EXPECT_EQ(Army(army).under, -1);
  EXPECT_EQ(Army(army).crds, Sq(39, 50));
  EXPECT_EQ(Army(army).moves, 0);
  EXPECT_EQ(Fleet(fleet).moves, 0);
  EXPECT_EQ(Fleet(fleet).army, army);
  EXPECT_EQ(w.s().Square(40, 50), 2);
  EXPECT_TRUE(w.Sound());

  Fleet(fleet).moves = 10;
  Land(w.ctx, fleet, Sq(40, 51));
  EXPECT_EQ(Army(army).crds, Sq(40, 51));
  EXPECT_EQ(Army(army).under, 2);
  EXPECT_EQ(w.s().Square(40, 51), 200);
  EXPECT_EQ(Army(army).moves, 0);
  EXPECT_EQ(Fleet(fleet).moves, 0);
  EXPECT_EQ(Fleet(fleet).army, -1);
  EXPECT_TRUE(w.Sound());
}

TEST_F(MovementTest, ComputerArmyLandsOnTheNearestLand) {
  int fleet = w.AddFleet(0, Sq(30, 50));
  int army = w.AddArmyAboard(0, fleet);
  Land(w.ctx, fleet, Sq(30, 50));
  // The ring of radius 10 first reaches the coast at x 40; its last land square is (40, 60).
  EXPECT_EQ(Army(army).crds, Sq(40, 60));
  EXPECT_EQ(w.s().Square(40, 60), 200);
  EXPECT_TRUE(w.Sound());
}

TEST_F(MovementTest, LandingRefusedWhereNoFreeLandIs) {
  Human(0);
  int fleet = w.AddFleet(0, Sq(39, 50));
  int army = w.AddArmyAboard(0, fleet);
  w.AddCity(0, Sq(40, 50));
  GameState before = w.s();
  Land(w.ctx, fleet, Sq(40, 50));  // a city square
  Land(w.ctx, fleet, Sq(38, 50));  // water
  EXPECT_TRUE(w.s() == before);
  EXPECT_EQ(Army(army).under, -1);
  EXPECT_TRUE(w.Sound());
}

TEST_F(MovementTest, ComputerArmyTooLargeForItsFleetIsCut) {
  // Two ships carry 1,000 men: the unit that overflows and every unit after it leave the army,
  // to a new army on land beside the fleet, or disbanded when there is no land.
  for (bool coast : {true, false}) {
    SCOPED_TRACE(coast ? "coast" : "open sea");
    MakeSmallWorldState(w.s());
    int army = w.AddArmy(0, Sq(40, 50), {{0, 600}, {1, 600}, {2, 600}});
    int fleet = w.AddFleet(0, coast ? Sq(39, 50) : Sq(20, 50), 2);
    Embark(w.ctx, army, fleet);
    EXPECT_EQ(UnitCount(w.s(), army), 1);
    EXPECT_EQ(Army(army).units[0].utype, 0);
    EXPECT_EQ(Army(army).supply, 667);
    EXPECT_EQ(Army(army).money, 334);
    EXPECT_EQ(w.s().armiestotal, coast ? 2 : 1);
    if (coast) {
      const TArmy& fresh = Army(1);
      EXPECT_EQ(fresh.crds, Sq(40, 51));  // the last land square of the fleet's block
      EXPECT_EQ(UnitCount(w.s(), 1), 2);
      EXPECT_EQ(fresh.units[0].utype, 1);
      EXPECT_EQ(fresh.units[1].utype, 2);
      EXPECT_EQ(fresh.supply, 333);
      EXPECT_EQ(fresh.money, 166);
    }
    EXPECT_TRUE(w.Sound());
  }
}

TEST_F(MovementTest, ArmyVisitsCity) {
  struct Case {
    const char* what;
    bool own;
    std::vector<UnitSpec> units;
    int16_t armysupply, armymoney, citysupply;
    int32_t treasury;
    int16_t wantsupply, wantmoney, wantcitysupply;
    int32_t wanttreasury, wantownertreasury;
  };
  std::vector<UnitSpec> thirty(7, UnitSpec{0, 4000});
  thirty.push_back({0, 2000});
  const Case cases[] = {
      {"30,000 men with 40 tons take 260", true, thirty, 40, 600, 500, 1000, 300, 600, 240, 1000, 1000},
      {"the city has less than is needed", true, thirty, 40, 600, 100, 1000, 140, 600, 0, 1000, 1000},
      {"surplus supply goes to the city", true, {{0, 1000}}, 50, 600, 100, 1000, 10, 600, 140, 1000, 1000},
      {"chest above 1,000 pays the treasury", true, {{0, 1000}}, 10, 1500, 100, 1000, 10, 1000, 100, 1500, 1500},
      {"low chest is filled from the treasury", true, {{0, 1000}}, 10, 200, 100, 1000, 10, 700, 100, 500, 500},
      {"an empty treasury fills nothing", true, {{0, 1000}}, 10, 200, 100, 0, 10, 200, 100, 0, 0},
      {"a foreign city sells for money", false, {{0, 1000}}, 0, 500, 100, 1000, 10, 498, 90, 1000, 1002},
      {"money div 5 limits the purchase", false, {{0, 4000}}, 0, 20, 100, 1000, 4, 20, 96, 1000, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeSmallWorldState(w.s());
    int owner = c.own ? 0 : 1;
    int city = w.AddCity(owner, Sq(52, 50));
    w.s().cities[city].supply = c.citysupply;
    int army = w.AddArmy(0, Sq(51, 50), c.units);
    Army(army).supply = c.armysupply;
    Army(army).money = c.armymoney;
    w.s().nations[0].money = c.treasury;
    ArmyVisitsCity(w.s(), city, army);
    EXPECT_EQ(Army(army).supply, c.wantsupply);
    EXPECT_EQ(Army(army).money, c.wantmoney);
    EXPECT_EQ(w.s().cities[city].supply, c.wantcitysupply);
    EXPECT_EQ(w.s().nations[0].money, c.wanttreasury);
    EXPECT_EQ(w.s().nations[owner].money, c.wantownertreasury);
  }
}

TEST_F(MovementTest, FleetVisitsCity) {
  // Ten ships with 90 tons at a foreign city: 80 - 90 = -10 tons, so 10 tons go to the city and
  // the fleet's money grows by 2.
  int foreign = w.AddCity(1, Sq(40, 50));
  int fleet = w.AddFleet(0, Sq(39, 50), 10);
  Fleet(fleet).supply = 90;
  Fleet(fleet).money = 100;
  w.s().cities[foreign].supply = 50;
  FleetVisitsCity(w.s(), foreign, fleet);
  EXPECT_EQ(Fleet(fleet).supply, 80);
  EXPECT_EQ(Fleet(fleet).money, 102);
  EXPECT_EQ(w.s().cities[foreign].supply, 60);
  EXPECT_EQ(w.s().nations[1].money, 998);

  // At its own city the treasury of the nation on turn tops up the chest and pays the repairs.
  int own = w.AddCity(0, Sq(40, 52));
  Fleet(fleet).supply = 0;
  Fleet(fleet).money = 50;
  Fleet(fleet).cond = 80;
  w.s().cities[own].supply = 500;
  FleetVisitsCity(w.s(), own, fleet);
  EXPECT_EQ(Fleet(fleet).supply, 80);
  EXPECT_EQ(Fleet(fleet).money, 150);
  EXPECT_EQ(Fleet(fleet).cond, 100);
  EXPECT_EQ(w.s().nations[0].money, 1000 - 100 - 20 * 10 / 5);
  EXPECT_EQ(w.s().cities[own].supply, 420);
}

TEST_F(MovementTest, StepCostsOffTheMapAndAwayFromTheLine) {
  const GameState& s = w.s();
  EXPECT_EQ(ArmyStepCost(s, Sq(50, 50), Sq(50, 50), 51, 51), 1);
  EXPECT_EQ(ArmyStepCost(s, Sq(50, 50), Sq(49, 50), 51, 51), 10);  // two squares from the army
  EXPECT_EQ(ArmyStepCost(s, Sq(0, 0), Sq(0, 0), -1, 0), 10);
  EXPECT_EQ(ArmyStepCost(s, Sq(319, 139), Sq(319, 139), 320, 140), 10);
  EXPECT_EQ(ArmyStepCost(s, Sq(30, 30), Sq(30, 30), 30, 30), 10);  // water
  EXPECT_EQ(FleetStepCost(s, Sq(30, 30), Sq(30, 30), 30, 30), 1);
  EXPECT_EQ(FleetStepCost(s, Sq(0, 0), Sq(0, 0), -1, 0), 10);
  EXPECT_EQ(FleetStepCost(s, Sq(50, 50), Sq(50, 50), 50, 50), 10);  // land
}

TEST_F(MovementTest, OrdersOffTheMapOrForRemovedUnitsChangeNothingUnsafe) {
  int army = w.AddArmy(0, Sq(41, 41));
  int fleet = w.AddFleet(0, Sq(1, 1));
  MoveArmy(w.ctx, army, Sq(-50, -50));
  MoveFleet(w.ctx, fleet, Sq(-5, 1));
  EXPECT_EQ(Army(army).crds, Sq(40, 40));  // the corner of the land block
  EXPECT_EQ(Fleet(fleet).crds, Sq(0, 1));  // sails to the edge and stops there
  EXPECT_EQ(Fleet(fleet).moves, 19);
  EXPECT_TRUE(w.Sound());
  GameState before = w.s();
  for (int bad : {-1, 7, maxarmies, 30000}) {
    MoveArmy(w.ctx, bad, Sq(45, 45));
    MoveFleet(w.ctx, bad, Sq(5, 5));
    Embark(w.ctx, army, bad);
    Embark(w.ctx, bad, fleet);
    Land(w.ctx, bad, Sq(45, 45));
    FitArmyToFleet(w.ctx, bad, 100);
    ArmyVisitsCity(w.s(), bad, army);
    ArmyVisitsCity(w.s(), 0, bad);
    FleetVisitsCity(w.s(), -1, fleet);
    FleetVisitsCity(w.s(), 0, -1);
  }
  Land(w.ctx, fleet, Sq(45, 45));  // no army aboard
  EXPECT_TRUE(w.s() == before);
}

}  // namespace
}  // namespace marevast
