// The challenging computer on small worlds: force joined before an assault, armies and fleets
// joined only side by side, fleets planned so that no army takes another's, peace where a war
// cannot be fought, wars chosen where a city can be taken, armies waiting across water, an ally
// only where a player's proposal is accepted, cities whose fall takes their nation gone for
// first, taxes raised when content and held low for a restless city, recruiting only against
// threats that can come and against neighbours strong enough to declare war, on credit at war and
// growing with the people, border cities fortified (the whole games are in WholeGameTest.cpp).
#include <gtest/gtest.h>

#include "combat/StrategicCombat.h"
#include "computer/ChallengingComputer.h"
#include "computer/ComputerMovement.h"
#include "computer/ComputerTurn.h"
#include "maps/Movement.h"
#include "policy/Relations.h"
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

// Our capital on the land block and theirs where it is given (the island lies at x 118..124).
void TwoCapitals(SmallWorld& w, TCoords theirs) {
  IslandAcrossTheSea(w);
  w.AddCity(0, Sq(60, 55), 20, true);
  w.AddCity(1, theirs, 20, true);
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
    TwoCapitals(w, Sq(120, 55));
    w.AddArmy(0, Sq(62, 55), HeavyInfantry(20000));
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

int RecruitCount(const GameState& s, int nation) {
  int recruits = 0;
  for (const TRecruit& r : s.nations[nation].recruits) recruits += r.troops > 0 ? 1 : 0;
  return recruits;
}

// A strong enemy army: on the island with no fleet to bring it (no threat), or on our land block.
TEST(ChallengingComputer, RecruitsOnlyAgainstAnArmyThatCanReachTheNation) {
  for (bool reaches : {false, true}) {
    SCOPED_TRACE(reaches ? "the enemy army stands on our land" : "the enemy army cannot cross the sea");
    SmallWorld w;
    GameState& s = w.s();
    TwoCapitals(w, Sq(120, 55));
    const int enemy = w.AddArmy(1, reaches ? Sq(70, 45) : Sq(121, 53), HeavyInfantry(40000));
    w.SetRelation(0, 1, relWar);
    s.nations[0].money = 4000;  // enough for recruits, not so much that it raises an army at will
    s.nations[0].population = 2000000;
    w.ctx.challenging.set(0);
    EXPECT_EQ(ArmyThreatens(s, enemy, 0), reaches);
    ChallengingMilitary(w.ctx);
    EXPECT_EQ(RecruitCount(s, 0) > 0, reaches);
    EXPECT_TRUE(w.Sound());
  }
}

// At peace, recruits keep a neighbour at bay whose armies outweigh ours by the ratio at which a
// war is declared, when it can come at us. At war against its army on our land they are raised on
// credit as far as half the debt bound (4,000 talents for 2,000,000 people); at peace no debt is
// run up for them. 1,500 talents pay for recruits, too few to raise an army at will.
TEST(ChallengingComputer, RecruitsAgainstANeighbourThatCanComeAtUsOnCreditOnlyAtWar) {
  struct Case {
    const char* what;
    TCoords theirs;
    int theirtroops, rel;
    int32_t money;
    bool recruits;
  };
  const Case cases[] = {
      {"at peace, a far stronger neighbour on our land", Sq(70, 45), 40000, relPeace, 1500, true},
      {"at peace, a neighbour not strong enough to declare war", Sq(70, 45), 12000, relPeace, 1500, false},
      {"at peace, a far stronger neighbour across the sea with no fleet", Sq(121, 53), 40000, relPeace, 1500, false},
      {"at peace, the stronger neighbour on our land, 1,000 in debt", Sq(70, 45), 40000, relPeace, -1000, false},
      {"at war with it, 1,000 in debt", Sq(70, 45), 40000, relWar, -1000, true},
      {"at war with it, 2,100 in debt", Sq(70, 45), 40000, relWar, -2100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallWorld w;
    GameState& s = w.s();
    TwoCapitals(w, c.theirs.xcrd > 100 ? Sq(120, 55) : Sq(75, 45));
    w.AddFleet(0, Sq(36, 55), 60);  // no fleet to save for
    w.AddArmy(0, Sq(58, 55), HeavyInfantry(10000));
    w.AddArmy(1, c.theirs, HeavyInfantry(c.theirtroops));
    w.SetRelation(0, 1, c.rel);
    s.nations[0].money = c.money;
    s.nations[0].population = 2000000;
    w.ctx.challenging.set(0);
    ChallengingMilitary(w.ctx);
    EXPECT_EQ(RecruitCount(s, 0) > 0, c.recruits);
    EXPECT_TRUE(w.Sound());
  }
}

// With money in hand and no threat, recruits in training are kept at 20,000 or a fiftieth of the
// nation's people: 30,000 in training are enough for 1,000,000 people, not for 5,000,000.
TEST(ChallengingComputer, RecruitsInTrainingGrowWithThePeople) {
  for (const auto& [people, raises] : {std::pair{1000000, false}, std::pair{5000000, true}}) {
    SCOPED_TRACE(testing::Message() << people << " people");
    SmallWorld w;
    GameState& s = w.s();
    const int capital = w.AddCity(0, Sq(60, 55), 20, true);
    w.AddFleet(0, Sq(36, 55), 60);
    TNation& n = s.nations[0];
    int32_t training = 0;
    for (int k = 0; training < 30000 && k < recruitslots; ++k) {
      n.recruits[k] = TRecruit{};
      n.recruits[k].troops = 30000;
      n.recruits[k].utype = HeavyInfantry(30000).front().utype;
      n.recruits[k].ready = 0;
      n.recruits[k].city = static_cast<int16_t>(capital);
      training += RecruitValue(s, n.recruits[k]);
    }
    ASSERT_GE(training, 30000);
    ASSERT_LT(training, 40000);
    const int before = RecruitCount(s, 0);
    n.money = 10000;
    n.population = people;
    w.ctx.challenging.set(0);
    ChallengingMilitary(w.ctx);
    EXPECT_EQ(RecruitCount(s, 0) > before, raises);
    EXPECT_TRUE(w.Sound());
  }
}

// The capital eight squares from a foreign city is fortified at war and at peace, not beside an
// ally; a town far from any is left as it is.
TEST(ChallengingComputer, FortifiesTheCapitalAForeignNationCanComeAtThroughThePlayersOrder) {
  for (int rel : {relWar, relPeace, relAlliance}) {
    SCOPED_TRACE(testing::Message() << "relation " << rel);
    SmallWorld w;
    GameState& s = w.s();
    const int capital = w.AddCity(0, Sq(60, 55), 20, true);
    const int inland = w.AddCity(0, Sq(45, 45), 5);  // far from any foreign city
    w.AddCity(1, Sq(68, 55), 10, true);
    w.SetRelation(0, 1, rel);
    s.nations[0].money = 10000;
    FortifyBorderCities(w.ctx);
    EXPECT_EQ(s.cities[inland].fort, 0);
    if (rel == relAlliance) {
      EXPECT_EQ(CityToFortify(s), -1);
      EXPECT_EQ(s.cities[capital].fort, 0);
      EXPECT_EQ(s.nations[0].money, 10000);
    } else {
      EXPECT_GT(s.cities[capital].fort, 100) << "work under way";
      EXPECT_LT(s.nations[0].money, 10000);
      EXPECT_GE(s.nations[0].money, 2500) << "the reserve is kept";
    }
    EXPECT_TRUE(w.Sound());
  }
}

// Two small armies five squares apart with nothing to fight: the classic computer merges one into
// the other where it stands, the challenging one joins only armies side by side.
TEST(ChallengingComputer, SmallArmiesFarApartAreNotMergedWhereTheyStand) {
  for (bool challenging : {false, true}) {
    SCOPED_TRACE(challenging ? "challenging" : "classic");
    SmallWorld w;
    w.AddCity(0, Sq(60, 55), 20, true);
    w.AddArmy(0, Sq(50, 50), HeavyInfantry(8000));
    w.AddArmy(0, Sq(55, 50), HeavyInfantry(8000));
    w.ctx.challenging.set(0, challenging);
    if (challenging)
      ChallengingMilitary(w.ctx);
    else
      ComputerMilitary(w.ctx);
    EXPECT_EQ(ArmiesOf(w.s(), 0), challenging ? 2 : 1);
    EXPECT_TRUE(w.Sound());
  }
}

// Rome, strong, beside Carthage, weak; Carthage does not count Rome among its enemies.
struct WarWorld {
  SmallWorld w;
  int army, theircity;
  WarWorld() {
    GameState& s = w.s();
    w.AddCity(0, Sq(50, 55), 50, true);
    army = w.AddArmy(0, Sq(52, 55), HeavyInfantry(40000));
    theircity = w.AddCity(1, Sq(70, 55), 10, true);
    w.AddArmy(1, Sq(68, 55), HeavyInfantry(5000));
    s.nations[0].unity = 900;
    s.nations[1].unity = 400;
    s.nations[1].enemies = 0;
    w.ctx.challenging.set(0);
  }
};

TEST(ChallengingComputer, WarIsChosenOnAWeakNationWhateverItsEnemiesAndTheWarsAlreadyOn) {
  struct Case {
    const char* what;
    int otherwars;  // wars on with a city to take (each nation's capital 15 squares off)
    bool farwar, strongally, mobilised, harsh;
    int theirtroops;  // besides the 5,000 in WarWorld
    bool lesspower;   // Carthage as populous as Rome and united enough to have over half its power
    int choice;
  };
  const Case cases[] = {
      {"a weak neighbour that does not count us among its enemies", 0, false, false, false, false, 0, false, 1},
      {"the same while a war with a third nation is on", 1, false, false, false, false, 0, false, 1},
      {"not while two wars with a city to take are on", 2, false, false, false, false, 0, false, -1},
      {"a war with no city in reach is no front", 1, true, false, false, false, 0, false, 1},
      {"the same mobilised above 40", 0, false, false, true, false, 0, false, 1},
      {"an ally of the neighbour's outnumbers us with it", 0, false, true, false, false, 0, false, -1},
      {"no war is begun in the harsh season", 0, false, false, false, true, 0, false, -1},
      {"armies merely stronger will do for a nation of twice its power", 0, false, false, false, false, 30000, false,
       1},
      {"not for a nation of less than twice its power", 0, false, false, false, false, 30000, true, -1},
      {"the neighbour's armies are as strong as ours", 0, false, false, false, false, 40000, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WarWorld ww;
    GameState& s = ww.w.s();
    for (int k = 0; k < c.otherwars; ++k) {
      ww.w.AddCity(2 + k, Sq(52 + 8 * k, 70), 10, true);
      ww.w.SetRelation(0, 2 + k, relWar);
    }
    if (c.farwar) {
      IslandAcrossTheSea(ww.w);
      ww.w.AddCity(5, Sq(121, 55), 10, true);  // across the water, and we have no fleet
      ww.w.SetRelation(0, 5, relWar);
    }
    if (c.strongally) {
      for (int k = 0; k < 3; ++k) ww.w.AddCity(3, Sq(44 + 3 * k, 70), 10, k == 0);
      ww.w.SetRelation(1, 3, relAlliance);
    }
    if (c.mobilised) s.nations[0].mobrate = 50;
    if (c.harsh) s.season = harshseason;
    if (c.theirtroops > 0) ww.w.AddArmy(1, Sq(72, 50), HeavyInfantry(c.theirtroops));
    if (c.lesspower) {
      s.nations[1].population = s.nations[0].population;
      s.nations[1].unity = 600;
      const int64_t ratio = int64_t{NationPower(s, 0)} * 8 / NationPower(s, 1);
      ASSERT_GT(ratio, 10);
      ASSERT_LE(ratio, 16);
    }
    EXPECT_EQ(WarChoice(ww.w.ctx), c.choice);
  }
}

// Of two weak neighbours, the war is made on the one with a city nearest our strongest army,
// though the farther one's armies are the weaker.
TEST(ChallengingComputer, WarIsChosenOnTheNeighbourWithTheNearestCityToTake) {
  for (bool swapped : {false, true}) {
    SCOPED_TRACE(swapped ? "the other neighbour nearer" : "Carthage nearer");
    SmallWorld w;
    GameState& s = w.s();
    w.AddCity(0, Sq(50, 55), 50, true);
    w.AddArmy(0, Sq(52, 55), HeavyInfantry(40000));
    const int near = swapped ? 2 : 1, far = swapped ? 1 : 2;
    w.AddCity(near, Sq(62, 55), 10, true);
    w.AddArmy(near, Sq(64, 55), HeavyInfantry(5000));
    w.AddCity(far, Sq(75, 65), 10, true);
    for (int n : {1, 2}) s.nations[n].unity = 400;
    s.nations[0].unity = 900;
    w.ctx.challenging.set(0);
    EXPECT_EQ(WarChoice(w.ctx), near);
  }
}

// A war is weighed by a city it can take: the neighbour's fortified capital is beyond our army
// alone, not beyond it joined by a second one.
TEST(ChallengingComputer, WarIsChosenOnlyWhereAnArmyAloneOrJoinedCanTakeACity) {
  struct Case {
    const char* what;
    bool fortified, secondarmy;
    int choice;
  };
  const Case cases[] = {
      {"the open capital falls to our army", false, false, 1},
      {"the fortified capital is too strong for it", true, false, -1},
      {"the fortified capital falls to two armies joined", true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WarWorld ww;
    GameState& s = ww.w.s();
    if (c.fortified) {
      TCity& city = s.cities[ww.theircity];
      city.fort = 99;
      city.loyalty = 59;
      city.pop = 40;
      ASSERT_GE(AssaultedDefence(s, ww.army, ww.theircity), AssaultStrength(s, ww.army));
    }
    if (c.secondarmy) {
      const int second = ww.w.AddArmy(0, Sq(52, 60), HeavyInfantry(40000));
      ASSERT_LT(AssaultedDefence(s, ww.army, ww.theircity), AssaultStrength(s, ww.army) + AssaultStrength(s, second));
    }
    EXPECT_EQ(WarChoice(ww.w.ctx), c.choice);
  }
}

TEST(ChallengingComputer, AnAllyIsTheLargestComputerNationAtPeaceAndAtWarWithNoOne) {
  SmallWorld w;
  GameState& s = w.s();
  w.AddCity(0, Sq(50, 55), 10, true);
  for (int k = 0; k < 3; ++k) w.AddCity(1, Sq(60 + 3 * k, 45), 10, k == 0);  // the largest, but at war
  for (int k = 0; k < 2; ++k) w.AddCity(2, Sq(60 + 3 * k, 55), 10, k == 0);  // the one chosen
  const int third = w.AddCity(3, Sq(60, 65), 10, true);
  w.AddCity(4, Sq(70, 65), 10, true);
  w.SetRelation(1, 4, relWar);
  w.ctx.challenging.set(0);
  EXPECT_EQ(AllyChoice(s), 2);

  s.nations[2].human = 1;  // a player is offered nothing
  EXPECT_EQ(AllyChoice(s), 3);
  s.nations[2].human = 0;
  w.SetRelation(0, 2, -5);  // cooling off after a treaty ended
  EXPECT_EQ(AllyChoice(s), 3);

  s.nations[0].population = 3000000;  // now nation 3 is one to conquer, its capital open to us
  w.AddArmy(0, Sq(52, 55), HeavyInfantry(20000));
  s.cities[third].loyalty = 20;
  s.nations[0].unity = 900;
  EXPECT_EQ(AllyChoice(s), -1);
  s.nations[3].unity = 990;
  w.AddArmy(3, Sq(62, 65), HeavyInfantry(20000));  // and now it is not

  ChallengingDiplomacy(w.ctx);
  EXPECT_EQ(s.nations[0].relations[3], relAlliance);
  EXPECT_NE(s.nations[0].relations[4], relWar) << "the ally is at war with no one: no war comes with it";
  EXPECT_EQ(AllyChoice(s), -1) << "one ally is enough";
  EXPECT_TRUE(w.Sound());
}

// Nation 2, at peace with us and at war with no one, is offered an alliance: it accepts exactly
// where it would accept a player's proposal choosing the same relations.
TEST(ChallengingComputer, AnAllyIsChosenOnlyWhereAPlayersProposalWouldBeAccepted) {
  struct Case {
    const char* what;
    bool proposeratwar;
    int choice;
  };
  const Case cases[] = {
      {"a proposer at war with no one", false, 2},
      {"a proposer at war, whose proposal a computer nation refuses", true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallWorld w;
    GameState& s = w.s();
    w.AddCity(0, Sq(50, 55), 10, true);
    w.AddCity(2, Sq(60, 55), 10, true);
    w.AddCity(4, Sq(70, 65), 10, true);
    if (c.proposeratwar) w.SetRelation(0, 4, relWar);
    w.ctx.challenging.set(0);
    ChosenRelations chosen = CurrentRelations(s, 0);
    chosen[2] = relAlliance;
    EXPECT_EQ(ChooseAlliance(s, 0, 2, chosen).done, c.choice == 2) << "the player's proposal";
    EXPECT_EQ(AllyChoice(s), c.choice);
    ChallengingDiplomacy(w.ctx);
    EXPECT_EQ(s.nations[0].relations[2] == relAlliance, c.choice == 2);
    EXPECT_TRUE(w.Sound());
  }
}

// A small fleet and a larger one, both empty: the classic computer merges them where they stand
// up to 33 squares apart; the challenging one sails the small fleet over and joins it only beside
// the other, through the player's order.
TEST(ChallengingComputer, SmallFleetsFarApartAreNotMergedWhereTheyStand) {
  struct Case {
    const char* what;
    int16_t y;  // of the small fleet; the larger one is at (30, 40)
    bool joined;
  };
  const Case cases[] = {
      {"beside each other: joined", 41, true},
      {"30 squares apart: it sails nearer, both remain", 70, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallWorld w;
    GameState& s = w.s();
    w.AddCity(0, Sq(60, 55), 20, true);
    const int large = w.AddFleet(0, Sq(30, 40), 70);
    const int small = w.AddFleet(0, Sq(30, c.y), 20);
    w.ctx.challenging.set(0);
    ChallengingMilitary(w.ctx);
    EXPECT_EQ(FleetsOf(s, 0), 2) << "nothing merged in the military phase";
    JoinSmallFleets(w.ctx);
    EXPECT_EQ(FleetsOf(s, 0), c.joined ? 1 : 2);
    if (c.joined) {
      EXPECT_EQ(s.fleets[large].ships, 90);
    } else {
      EXPECT_EQ(s.fleets[small].ships, 20);
      EXPECT_LT(SquareDistance(s.fleets[small].crds, s.fleets[large].crds), 30) << "on its way";
    }
    EXPECT_TRUE(w.Sound());
  }
  // The classic computer merges the distant pair at once.
  SmallWorld classic;
  classic.AddCity(0, Sq(60, 55), 20, true);
  classic.AddFleet(0, Sq(30, 40), 70);
  classic.AddFleet(0, Sq(30, 70), 20);
  MergeSmallFleet(classic.ctx);
  EXPECT_EQ(FleetsOf(classic.s(), 0), 1);
}

// An army too weak for the only enemy city, across the water, with no army to join: it does not
// stand still for the war (or go home) but calls a fleet to carry it to wait beside the city.
TEST(ChallengingComputer, AnArmyTooWeakForACityAcrossTheWaterSailsToWaitBesideIt) {
  SmallWorld w;
  GameState& s = w.s();
  IslandAcrossTheSea(w);
  w.AddCity(0, Sq(50, 55), 10, true);
  const int army = w.AddArmy(0, Sq(60, 50), HeavyInfantry(8000));
  s.armies[army].moves = ArmyMoveAllowance(s, army);  // the week's moves, none used yet
  const int fleet = w.AddFleet(0, Sq(36, 55), 100);
  const int city = w.AddCity(1, Sq(120, 55), 30, true);
  w.SetRelation(0, 1, relWar);
  w.ctx.challenging.set(0);
  const TargetScore cs = ScoreCityTarget(s, army);
  ASSERT_EQ(cs.target, city);
  ASSERT_LE(cs.score, 85) << "too weak to go for it";
  ASSERT_EQ(RallyPartner(s, army), -1);

  ChallengingArmyMoves(w.ctx);
  EXPECT_TRUE(OnMap(s.fleets[fleet].route)) << "the fleet was called";
  EXPECT_TRUE(ArmyMoved(s, army)) << "the army is on its way to the fleet";
  EXPECT_TRUE(w.Sound());
}

// Carthage down to three cities, farther than the open cities of a large nation: Carthage's
// capital is gone for first, since its fall takes all three; with seven cities, only while its
// unity is 400 or less.
TEST(ChallengingComputer, AnArmyGoesFirstForACityWhoseFallTakesItsWholeNation) {
  SmallWorld w;
  GameState& s = w.s();
  w.AddCity(0, Sq(45, 55), 20, true);
  const int army = w.AddArmy(0, Sq(50, 55), HeavyInfantry(40000));
  for (int k = 0; k < 8; ++k) w.AddCity(2, Sq(42 + 3 * k, 62), 5, k == 0);
  const int capital = w.AddCity(1, Sq(70, 55), 10, true);
  w.AddCity(1, Sq(75, 50), 10);
  w.AddCity(1, Sq(75, 60), 10);
  w.SetRelation(0, 1, relWar);
  w.SetRelation(0, 2, relWar);
  w.ctx.challenging.set(0);
  ASSERT_NE(s.cities[ScoreCityTarget(s, army).target].nat, 1) << "the classic score prefers a nearer city";
  EXPECT_EQ(ConquestTarget(s, army), capital);

  for (int k = 0; k < 4; ++k) w.AddCity(1, Sq(76, 40 + 3 * k), 10);
  EXPECT_EQ(ConquestTarget(s, army), -1);
  s.nations[1].unity = 400;
  EXPECT_EQ(ConquestTarget(s, army), capital);

  ChallengingArmyMoves(w.ctx);
  EXPECT_LT(SquareDistance(s.armies[army].crds, s.cities[capital].crds), 20) << "on its way there";
  EXPECT_TRUE(w.Sound());
}

// The season's last cycle sets the rate: 30 or more for a content nation, 10 or less for one with
// a restless city or money in hand, the classic computer's rate otherwise.
TEST(ChallengingComputer, TaxesRiseWhenTheNationIsContentAndFallForARestlessCityOrMoneyInHand) {
  struct Case {
    const char* what;
    int week, unity, capitalloyalty, townloyalty;
    int32_t money;
    int16_t rate;
  };
  const Case cases[] = {
      {"content, little money: raised", 11, 900, 70, 70, 1500, 30},
      {"content, money in hand: raised all the same", 11, 900, 70, 70, 50000, 30},
      {"unity below 900, money in hand: held low", 11, 899, 70, 70, 50000, 10},
      {"unity below 900, little money: the classic rate", 11, 899, 70, 70, 1500, 20},
      {"a town below 45: held low", 11, 900, 70, 44, 1500, 10},
      {"a town below 60 but not restless: the classic rate", 11, 900, 70, 50, 1500, 20},
      {"the capital alone below 45 is never restless", 11, 900, 40, 70, 1500, 20},
      {"not in the season's last cycle", 9, 900, 70, 44, 50000, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallWorld w;
    GameState& s = w.s();
    s.cities[w.AddCity(0, Sq(50, 55), 20, true)].loyalty = static_cast<int16_t>(c.capitalloyalty);
    s.cities[w.AddCity(0, Sq(56, 55), 20)].loyalty = static_cast<int16_t>(c.townloyalty);
    s.week = static_cast<int16_t>(c.week);
    s.nations[0].unity = static_cast<int16_t>(c.unity);
    s.nations[0].taxrate = 20;
    s.nations[0].money = c.money;
    s.nations[0].population = 100000000;  // so rich that the classic rule alone lowers nothing
    w.ctx.challenging.set(0);
    ChallengingMilitary(w.ctx);
    EXPECT_EQ(s.nations[0].taxrate, c.rate);
  }
}

}  // namespace
}  // namespace marevast
