// The target scores and the supply cities of computer armies and fleets, on small worlds.
// Unit strengths of the small world: heavy infantry 8 per 100 men; morale 60 in AddArmy.
#include <gtest/gtest.h>

#include <algorithm>

#include "computer/ComputerMovement.h"
#include "state/SharedOps.h"
#include "support/SmallWorld.h"

namespace marevast {
namespace {

// An army of heavy infantry of the given troops (in units of at most 4,000).
// A city of nation 1 at war with nation 0, loyalty 50 and no fort: defence 50 x 150 + 10 x 200 = 9,500.
int EnemyCity(SmallWorld& w, TCoords square, bool capital) {
  int c = w.AddCity(1, square, 10, capital);
  w.s().cities[c].loyalty = 50;
  return c;
}

TEST(ScoreCityTarget, CapitalsAndEasyTargetsNearbyScoreDouble) {
  struct Case {
    int troops, distance;
    bool capital;
    int32_t score;
  } cases[] = {
      // assault 7,500 (10,000 men): 7,500 x 110 div 9,500 = 86, less the distance 10
      {10000, 10, false, 86},
      {10000, 10, true, 162},  // 9,500 x 2 div 3 < 7,500: doubled
      {10000, 5, true, 167},   // not stronger than the defence: no doubling for nearness
      // assault 12,000 (16,000 men), 5 squares: 138 - 5 = 133, doubled, doubled again
      {16000, 5, false, 271},
      {16000, 5, true, 537},
      {16000, 7, true, 269},  // 7 squares is not near: 138 - 7 = 131, doubled for the capital
  };
  for (const Case& c : cases) {
    SmallWorld w;
    w.SetRelation(0, 1, relWar);
    int army = w.AddArmy(0, Sq(45, 50), HeavyInfantry(c.troops));
    int city = EnemyCity(w, Sq(45 + c.distance, 50), c.capital);
    TargetScore t = ScoreCityTarget(w.s(), army);
    EXPECT_EQ(t.target, city);
    EXPECT_EQ(t.distance, c.distance);
    EXPECT_EQ(t.score, c.score) << c.troops << " men, " << c.distance << " squares, capital " << c.capital;
  }
}

TEST(ScoreCityTarget, OnlyEnemyCitiesInReachWithADefence) {
  SmallWorld w;
  GameState& s = w.s();
  int army = w.AddArmy(0, Sq(45, 50), HeavyInfantry(10000));
  int city = EnemyCity(w, Sq(55, 50), false);
  EXPECT_EQ(ScoreCityTarget(s, army).target, -1);  // at peace
  EXPECT_EQ(ScoreCityTarget(s, army).score, -10000);
  w.SetRelation(0, 1, relWar);
  EXPECT_EQ(ScoreCityTarget(s, army).target, city);

  // Across a zone boundary: not considered without a fleet, half the score with one.
  const int16_t west[4] = {30, 52, 30, 80};
  std::copy(west, west + 4, s.searegions[0]);
  EXPECT_EQ(ScoreCityTarget(s, army).target, -1);
  w.AddFleet(0, Sq(20, 20));
  TargetScore across = ScoreCityTarget(s, army);
  EXPECT_EQ(across.target, city);
  EXPECT_EQ(across.score, 76 - 38 + 10);  // 86 - 10 = 76, halved (76 - 38), plus the distance
  std::fill(s.searegions[0], s.searegions[0] + 4, int16_t{0});

  // Held against its people's will (defence 9,500 x 4 div 5 = 7,600), and assaulted by its own
  // people's army at 9/10 of that: 7,500 x 110 div 6,840 = 120.
  s.cities[city].allegiance = 0;
  EXPECT_EQ(ScoreCityTarget(s, army).score, 120);
  // A city with no defence at all is not measured.
  TCity& empty = s.cities[city];
  empty.loyalty = 0;
  empty.pop = 0;
  EXPECT_EQ(ScoreCityTarget(s, army).target, -1);
}

// An island in the army's own zone that no land waypoint leads to is out of reach of a nation
// without a fleet: the army would stand on the shore calling for a fleet it does not have, turn
// after turn, while a farther target lies open over land.
TEST(TargetScores, WithoutAFleetTargetsNoLandRouteLeadsToAreSkipped) {
  SmallWorld w;
  GameState& s = w.s();
  w.SetRelation(0, 1, relWar);
  w.Paint(100, 50, 102, 52, 2);        // the island
  s.routepoints[26 - 1] = Sq(60, 50);  // the one land waypoint, which the island does not see
  int army = w.AddArmy(0, Sq(78, 55), HeavyInfantry(10000));
  int island = EnemyCity(w, Sq(101, 51), false);   // 23 squares: 86 - 23 = 63
  int mainland = EnemyCity(w, Sq(41, 41), false);  // 37 squares: 86 - 37 = 49
  int islanders = w.AddArmy(1, Sq(101, 50), HeavyInfantry(2000));
  int landsmen = w.AddArmy(1, Sq(41, 60), HeavyInfantry(2000));
  EXPECT_EQ(ScoreCityTarget(s, army).target, mainland);
  EXPECT_EQ(ScoreArmyTarget(s, army).target, landsmen);
  // With a fleet the island is reached by sea and scores as before.
  w.AddFleet(0, Sq(20, 20));
  EXPECT_EQ(ScoreCityTarget(s, army).target, island);
  EXPECT_EQ(ScoreArmyTarget(s, army).target, islanders);
}

// Any fleet of the nation is a transport, whatever its size (embarking cuts a computer army down
// to its fleet's room), and so is one still being built.
TEST(TargetScores, AnyFleetOfTheNationCarriesTheArmyToTargetsOnlyTheSeaLeadsTo) {
  SmallWorld w;
  GameState& s = w.s();
  w.SetRelation(0, 1, relWar);
  w.Paint(100, 50, 102, 52, 2);
  s.routepoints[26 - 1] = Sq(60, 50);
  const int16_t west[4] = {30, 90, 30, 80};
  std::copy(west, west + 4, s.searegions[0]);  // the island lies in another zone
  int army = w.AddArmy(0, Sq(78, 55), HeavyInfantry(10000));
  int island = EnemyCity(w, Sq(101, 51), false);
  EXPECT_EQ(ScoreCityTarget(s, army).target, -1) << "no fleet: out of reach";
  int fleet = w.AddFleet(0, Sq(85, 55), 2);  // room for 1,000 men
  EXPECT_EQ(ScoreCityTarget(s, army).target, island);
  TCoords target = Sq(101, 51);
  EXPECT_GE(FleetForArmy(w.ctx, army, target).xcrd, 0);
  EXPECT_GE(s.fleets[fleet].route.xcrd, 0) << "the fleet is called";

  RemoveFleet(w.ctx, fleet);
  PackArmiesAndFleets(s);
  w.AddFleetBuilding(0, w.AddCity(0, Sq(70, 60)));  // ordered, not yet afloat
  EXPECT_EQ(ScoreCityTarget(s, army).target, island);
}

TEST(ScoreArmyTarget, WeakEnemiesNearbyScoreAThousandMore) {
  struct Case {
    int enemytroops, distance;
    int32_t score;
  } cases[] = {
      // own strength 600 (10,000 men); enemy 2,000 men: 120; 600 x 110 div 120 = 550 less the distance
      {2000, 8, 550},
      {2000, 5, 1550},   // weaker and within 6: plus 1,000
      {1000, 10, 1010},  // 1,100 - 10 is capped at 1,000
      {20000, 5, 55},    // stronger: 600 x 110 div 1,200 = 55, no bonus
  };
  for (const Case& c : cases) {
    SmallWorld w;
    w.SetRelation(0, 1, relWar);
    int army = w.AddArmy(0, Sq(45, 50), HeavyInfantry(10000));
    int enemy = w.AddArmy(1, Sq(45 + c.distance, 50), HeavyInfantry(c.enemytroops));
    TargetScore t = ScoreArmyTarget(w.s(), army);
    EXPECT_EQ(t.target, enemy);
    EXPECT_EQ(t.score, c.score) << c.enemytroops << " men at " << c.distance;
  }
}

TEST(ScoreArmyTarget, SkipsArmiesAboardFleetsAndArmiesOfNoStrength) {
  SmallWorld w;
  w.SetRelation(0, 1, relWar);
  int army = w.AddArmy(0, Sq(45, 50), HeavyInfantry(10000));
  int fleet = w.AddFleet(1, Sq(39, 50), 20);
  w.AddArmyAboard(1, fleet, {{1, 2000}});
  w.AddArmy(1, Sq(50, 50), {{0, 1000}});  // 1,000 light infantry: 40 div 80 = 0
  EXPECT_EQ(ScoreArmyTarget(w.s(), army).target, -1);
}

TEST(ScoreFleetTarget, SkipsFleetsInTheirOwnPortAndFleetsBeingBuilt) {
  SmallWorld w;
  w.SetRelation(0, 1, relWar);
  int fleet = w.AddFleet(0, Sq(20, 50), 50);
  int port = w.AddCity(1, Sq(40, 50));
  w.AddFleet(1, Sq(39, 51), 5);  // next to its own city
  w.AddFleetBuilding(1, port);
  EXPECT_EQ(ScoreFleetTarget(w.ctx, fleet).target, -1);
  int prey = w.AddFleet(1, Sq(25, 50), 5);
  TargetScore t = ScoreFleetTarget(w.ctx, fleet);
  EXPECT_EQ(t.target, prey);
  EXPECT_GT(t.score, 100);  // ten times as strong and near: far above the attack threshold
}

TEST(SupplyCities, OwnCitiesFirstForeignOnesOnlyWhenNearAndAtWar) {
  SmallWorld w;
  GameState& s = w.s();
  int army = w.AddArmy(0, Sq(60, 50), HeavyInfantry(10000));  // k = 10
  s.armies[army].money = 100;
  int capital = w.AddCity(0, Sq(60, 68), 10, true);  // 18 squares, counts 18 - 20
  int near = w.AddCity(0, Sq(60, 45), 10);           // 5 squares
  EXPECT_EQ(ArmySupplyCity(s, army), capital);
  s.cities[capital].supply = 10;  // not above k
  EXPECT_EQ(ArmySupplyCity(s, army), near);
  s.cities[near].supply = 0;
  // A full foreign city next door, while at war: it scores 1 + 20, not below 16, so the nearest
  // own city is the answer all the same.
  w.AddCity(2, Sq(61, 50), 30);
  w.SetRelation(0, 3, relWar);
  EXPECT_EQ(ArmySupplyCity(s, army), near);
}

TEST(SupplyCities, FleetsUseCoastalCitiesAndPreferTheOneAlongside) {
  SmallWorld w;
  GameState& s = w.s();
  int fleet = w.AddFleet(0, Sq(39, 50), 10);
  w.AddCity(0, Sq(60, 50), 30);               // inland: never a fleet's port
  int coastA = w.AddCity(0, Sq(40, 51), 10);  // adjacent: 1 - 1 = 0
  int coastB = w.AddCity(0, Sq(40, 49), 10);  // adjacent too, but later
  EXPECT_EQ(FleetSupplyCity(s, fleet), coastA);
  s.cities[coastA].supply = 20;  // not above 20
  EXPECT_EQ(FleetSupplyCity(s, fleet), coastB);
  s.cities[coastB].supply = 0;
  EXPECT_EQ(FleetSupplyCity(s, fleet), coastA);  // none in supply: the nearest own coastal city
}

}  // namespace
}  // namespace marevast
