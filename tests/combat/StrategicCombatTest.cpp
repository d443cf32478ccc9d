// Strategic combat on small worlds: the strength measures, army battles decided at once or handed
// to the battlefield, assaults on cities, fleet battles, losses and the peace after a battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/Conquest.h"
#include "combat/StrategicCombat.h"
#include "combat/TBattleMap.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "support/SmallWorld.h"

namespace marevast {
namespace {

constexpr int romeNation = 0, ptolemaicNation = 3;

struct StrategicCombatTest : ::testing::Test {
  SmallWorld w;
  TArmy& Army(int a) { return w.s().armies[a]; }
  TFleet& Fleet(int f) { return w.s().fleets[f]; }
  TNation& Nation(int n) { return w.s().nations[n]; }
  TCity& City(int c) { return w.s().cities[c]; }
};

TEST_F(StrategicCombatTest, ArmyAndAssaultStrength) {
  struct Case {
    std::vector<UnitSpec> units;
    int16_t morale;
    int32_t army, assault;
  };
  const Case cases[] = {
      // heavy infantry 8 x 3000 / 100 = 240, heavy cavalry 10 x 1000 / 100 = 100: 340 / 80 = 4
      {{{1, 3000}, {4, 1000}}, 60, 4 * 60, 4000 / 80 * 60},
      // archers count three times in an assault
      {{{1, 3000}, {2, 1000}}, 60, (240 + 50) / 80 * 60, 6000 / 80 * 60},
      // below 80 the sums give nothing
      {{{2, 1000}}, 70, 0, 3000 / 80 * 70},
      {{{0, 4000}}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    MakeSmallWorldState(w.s());
    int army = w.AddArmy(0, Sq(50, 50), c.units);
    Army(army).morale = c.morale;
    EXPECT_EQ(ArmyStrength(w.s(), army), c.army);
    EXPECT_EQ(AssaultStrength(w.s(), army), c.assault);
  }
}

TEST_F(StrategicCombatTest, CityDefence) {
  struct Case {
    const char* what;
    bool capital;
    int16_t loyalty, fort, allegiance, recruits;
    int32_t defence;
  };
  // pop 10: 2,000; loyalty x 150; fortification (the current part) x 250; half the recruits.
  const Case cases[] = {
      {"plain", false, 70, 0, 0, 0, 10500 + 2000},
      {"work under way counts only the current part", false, 70, 350, 0, 0, 10500 + 50 * 250 + 2000},
      {"loyal capital", true, 60, 0, 0, 0, (9000 + 2000) * 5 / 3},
      {"disloyal capital", true, 59, 0, 0, 0, 8850 + 2000},
      {"people of another nation", false, 70, 0, 1, 0, 12500 * 4 / 5},
      {"recruits in training", false, 70, 0, 0, 1001, 12500 + 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeSmallWorldState(w.s());
    int city = w.AddCity(0, Sq(50, 50), 10, c.capital);
    City(city).loyalty = c.loyalty;
    City(city).fort = c.fort;
    City(city).allegiance = c.allegiance;
    Nation(0).recruits[0] = TRecruit{0, 1, c.recruits, static_cast<int16_t>(city)};
    Nation(0).recruits[1] = TRecruit{0, 1, 3000, static_cast<int16_t>(city + 1)};  // another city's
    EXPECT_EQ(CityDefence(w.s(), city), c.defence);
  }
}

TEST_F(StrategicCombatTest, EvenComputerBattleGoesToTheDefender) {
  int attacker = w.AddArmy(0, Sq(50, 50), {{1, 2000}});
  int defender = w.AddArmy(1, Sq(51, 50), {{1, 2000}});
  w.SetRelation(0, 1, relWar);
  Army(defender).money = 300;
  ArmyAttacksArmy(w.ctx, attacker, defender);
  EXPECT_EQ(Army(attacker).nat, -1);
  EXPECT_EQ(w.s().Square(50, 50), 2);
  EXPECT_EQ(w.ui.sounds, std::vector<int>{9});
  EXPECT_EQ(News(w.s()), std::vector<std::string>{"Carthage destroys army of Rome."});
  EXPECT_EQ(Nation(0).unity, 575);
  EXPECT_EQ(Nation(1).unity, 625);
  // The winner takes the loser's chest and stores, with no limit for a defender.
  EXPECT_EQ(Army(defender).money, 800);
  EXPECT_EQ(Army(defender).supply, 2000);
  // Losses of factor 40: 40 x (2000 div 105..119), so 640..760 men.
  EXPECT_GE(Army(defender).units[0].troops, 2000 - 760);
  EXPECT_LE(Army(defender).units[0].troops, 2000 - 640);
  EXPECT_GE(Army(defender).units[0].quality, 6);
  EXPECT_TRUE(w.Sound());
}

TEST_F(StrategicCombatTest, VictoriousAttackerCarriesOnlyWhatItNeeds) {
  int attacker = w.AddArmy(0, Sq(50, 50), {{4, 1500}, {4, 1500, 8}, {1, 4000, 9}});
  int defender = w.AddArmy(1, Sq(51, 50), {{0, 1000}});
  ArmyAttacksArmy(w.ctx, attacker, defender);
  EXPECT_EQ(Army(defender).nat, -1);
  EXPECT_EQ(Army(attacker).moves, 0);
  EXPECT_EQ(Army(attacker).money, 1000);
  EXPECT_EQ(Army(attacker).supply, TotalTroops(w.s(), attacker) / 100);
  // Qualities rise to at least 6, and sometimes one grade, never above 9.
  EXPECT_GE(Army(attacker).units[0].quality, 6);
  EXPECT_LE(Army(attacker).units[0].quality, 7);
  EXPECT_GE(Army(attacker).units[1].quality, 8);
  EXPECT_EQ(Army(attacker).units[2].quality, 9);
  EXPECT_EQ(News(w.s()), std::vector<std::string>{"Rome destroys army of Carthage."});
  EXPECT_TRUE(w.Sound());
}

TEST_F(StrategicCombatTest, BattleWithAHumanSideIsSetUpForTheBattlefield) {
  for (int human : {0, 1}) {
    SCOPED_TRACE(human == 0 ? "human attacker" : "human defender");
    MakeSmallWorldState(w.s());
    w.ui.ClearRecord();
    Nation(human).human = 1;
    Nation(1 - human).delays[0] = 7;
    int attacker = w.AddArmy(0, Sq(50, 50), {{1, 4000}});
    int defender = w.AddArmy(1, Sq(51, 50), {{0, 100}});
    GameState before = w.s();
    ArmyAttacksArmy(w.ctx, attacker, defender);
    EXPECT_EQ(w.ui.battlesStarted, 1);
    EXPECT_EQ(w.s().attarmy, attacker);
    EXPECT_EQ(w.s().defarmy, defender);
    EXPECT_EQ(Army(attacker).moves, 0);
    // The rules have set the battle up before the battlefield shows it: the defender deploys
    // first, each army's units stand in its records.
    EXPECT_TRUE(w.s().battleon);
    EXPECT_FALSE(w.s().deployed);
    EXPECT_EQ(w.s().batside, 1);
    EXPECT_EQ(w.s().batunits[attackerFirst].troops, 4000);
    EXPECT_EQ(w.s().batunits[defenderFirst].troops, 100);
    EXPECT_EQ(w.s().batunits[attackerFirst + 1].troops, 0);
    // Outside the battle tables only the attacker's moves changed, and the computer side took
    // heart (morale + 3) and the human side's pauses.
    const int computerarmy = human == 0 ? defender : attacker;
    before.armies[attacker].moves = 0;
    before.armies[computerarmy].morale = static_cast<int16_t>(before.armies[computerarmy].morale + 3);
    std::copy(std::begin(before.nations[human].delays), std::end(before.nations[human].delays),
              before.nations[1 - human].delays);
    before.attarmy = static_cast<int16_t>(attacker);
    before.defarmy = static_cast<int16_t>(defender);
    before.battleon = w.s().battleon;
    before.deployed = w.s().deployed;
    before.batside = w.s().batside;
    before.batturn = w.s().batturn;
    before.batunits = w.s().batunits;
    std::copy(&w.s().batmap[0][0], &w.s().batmap[0][0] + battlecols * battlerows, &before.batmap[0][0]);
    EXPECT_TRUE(w.s() == before);
    EXPECT_TRUE(w.ui.sounds.empty());
  }
}

TEST_F(StrategicCombatTest, BattleLossesDisbandUnitsTooSmallToFight) {
  // Regular units below a tenth of the type's largest size go, mercenaries below a fifth.
  int army = w.AddArmy(0, Sq(50, 50), {{0, 399}, {0, 400}, {0, 799, 5, 3}, {0, 800, 5, 4}});
  BattleLosses(w.ctx, army, 0);
  EXPECT_EQ(UnitCount(w.s(), army), 2);
  EXPECT_EQ(Army(army).units[0].troops, 800);
  EXPECT_EQ(Army(army).units[0].merc, 4);
  EXPECT_EQ(Army(army).units[1].troops, 400);
  EXPECT_TRUE(w.Sound());

  int small = w.AddArmy(0, Sq(55, 55), {{0, 300}, {1, 200}});
  BattleLosses(w.ctx, small, 0);
  EXPECT_EQ(Army(small).nat, -1);
  EXPECT_EQ(w.s().Square(55, 55), 2);
  EXPECT_TRUE(w.Sound());
}

TEST_F(StrategicCombatTest, LossesOfAMeasuredFactor) {
  int army = w.AddArmy(0, Sq(50, 50), {{1, 2100}});
  BattleLosses(w.ctx, army, 10);
  EXPECT_GE(Army(army).units[0].troops, 2100 - 10 * 20);
  EXPECT_LE(Army(army).units[0].troops, 2100 - 10 * 17);
}

// A city of Carthage that Rome's army next to it assaults. Carthage keeps a capital and seven more
// cities far away, so that losing one city conquers nothing.
struct AssaultTest : StrategicCombatTest {
  int city = -1;
  void SetUp() override { Build(); }
  void Build() {
    MakeSmallWorldState(w.s());
    w.ui.ClearRecord();
    w.AddCity(1, Sq(75, 65), 40, true, "Carthago");
    for (int i = 0; i < 7; ++i) w.AddCity(1, Sq(70 + i, 68), 10);
    city = w.AddCity(1, Sq(51, 50), 30, false, "Utica");
    w.SetRelation(0, 1, relWar);
  }
};

TEST_F(AssaultTest, AssaultEqualToTheDefenceFails) {
  // Defence 12 x 250 + 15 x 200 = 6,000 once the work under way (fort 212) is dropped.
  City(city).loyalty = 0;
  City(city).fort = 212;
  City(city).pop = 15;
  int army = w.AddArmy(0, Sq(50, 50), {{1, 4000}, {1, 4000}});  // 8,000 / 80 x 60 = 6,000
  ArmyAttacksCity(w.ctx, army, city);
  EXPECT_EQ(City(city).nat, 1);
  EXPECT_EQ(City(city).fort, 12);  // an even assault: min(x x 19 / 20 + 1, x) = x
  EXPECT_EQ(City(city).pop, 15);
  EXPECT_EQ(Army(army).moves, 0);
  EXPECT_EQ(w.ui.sounds, std::vector<int>{6});
  EXPECT_EQ(News(w.s()), std::vector<std::string>{"Rome fails to capture Utica   (Carthage)."});
  ASSERT_EQ(w.ui.news.size(), 1u);
  EXPECT_EQ(w.ui.news[0].first.kind, NewsKind::AssaultFailed);
  EXPECT_EQ(w.ui.news[0].first.nation, 0);
  EXPECT_EQ(w.ui.news[0].first.other, 1);
  // Losses of factor 6000 x 6 / 6000 = 6.
  EXPECT_GE(Army(army).units[0].troops, 4000 - 6 * 38);
  EXPECT_LE(Army(army).units[0].troops, 4000 - 6 * 33);
  EXPECT_TRUE(w.Sound());
}

TEST_F(AssaultTest, OverwhelmingAssaultTakesTheCityButLeavesThreeQuarters) {
  City(city).loyalty = 60;
  City(city).fort = 40;
  City(city).popcap = 300;
  std::vector<UnitSpec> host(20, UnitSpec{2, 2000});
  int army = w.AddArmy(0, Sq(50, 50), host);
  ArmyAttacksCity(w.ctx, army, city);
  EXPECT_EQ(City(city).fort, 30);
  EXPECT_EQ(City(city).pop, 300 / 6 + 1);  // 22 by the damage, raised to popcap div 6 + 1
  EXPECT_EQ(City(city).nat, 0);
  EXPECT_EQ(City(city).loyalty, 55);  // 60 x 3 / 4 = 45, then the capture: max(40, min(60, 55))
  EXPECT_EQ(w.ui.sounds, std::vector<int>{7});
  ASSERT_GE(w.s().newslast, 0);
  EXPECT_EQ(News(w.s())[0], "Utica   (Carthage)  falls to Rome.");
  EXPECT_EQ(w.s().Square(51, 50), CityCode(0, City(city).pop));
  // The frontend hears the capture with its parties: Rome takes Utica from Carthage.
  ASSERT_FALSE(w.ui.news.empty());
  EXPECT_EQ(w.ui.news[0].first.kind, NewsKind::CityCaptured);
  EXPECT_EQ(w.ui.news[0].first.nation, 0);
  EXPECT_EQ(w.ui.news[0].first.other, 1);
  EXPECT_EQ(w.ui.news[0].first.city, city);
  EXPECT_EQ(w.ui.news[0].second, "Utica   (Carthage)  falls to Rome.");
  EXPECT_TRUE(w.Sound());
}

TEST_F(AssaultTest, AssaultWithoutStrengthDoesNoDamageAndFails) {
  City(city).fort = 170;
  int army = w.AddArmy(0, Sq(50, 50), {{1, 4000}});
  Army(army).morale = 0;
  ArmyAttacksCity(w.ctx, army, city);
  EXPECT_EQ(City(city).loyalty, 70);
  EXPECT_EQ(City(city).fort, 70);
  EXPECT_EQ(City(city).pop, 30);
  EXPECT_EQ(City(city).nat, 1);
  // The heaviest losses: 15 x (4000 div 105..119).
  EXPECT_LE(Army(army).units[0].troops, 4000 - 15 * 33);
  EXPECT_EQ(News(w.s()), std::vector<std::string>{"Rome fails to capture Utica   (Carthage)."});
  EXPECT_TRUE(w.Sound());
}

TEST_F(AssaultTest, ArmyDestroyedByItsOwnAssaultTakesNothing) {
  // Twenty units of 405 men: strength 8,100 / 80 x 60 = 6,060 against a defence of 5,600; the
  // losses of factor 5 take 15 men from each, leaving every unit below 400, so all disband.
  City(city).pop = 25;
  City(city).loyalty = 4;
  std::vector<UnitSpec> host(20, UnitSpec{0, 405});
  int army = w.AddArmy(0, Sq(50, 50), host);
  ArmyAttacksCity(w.ctx, army, city);
  EXPECT_EQ(Army(army).nat, -1);
  EXPECT_EQ(w.s().Square(50, 50), 2);
  EXPECT_EQ(City(city).nat, 1);
  EXPECT_EQ(Nation(1).citytot, 9);
  EXPECT_EQ(w.ui.sounds, std::vector<int>{6});
  EXPECT_EQ(News(w.s()), std::vector<std::string>{"Rome fails to capture Utica   (Carthage)."});
  EXPECT_TRUE(w.Sound());
}

TEST_F(AssaultTest, DefenceOfPeopleOwingTheAttackerAllegianceIsCutByATenth) {
  // Defence 6,000 x 4 / 5 = 4,800 (the people are not Carthaginian), and 4,320 when they owe
  // allegiance to the attacker; the assault is 6,000 / 80 x 60 = 4,500.
  for (int people : {ptolemaicNation, romeNation}) {
    Build();
    City(city).loyalty = 0;
    City(city).allegiance = static_cast<int16_t>(people);
    int army = w.AddArmy(romeNation, Sq(50, 50), {{1, 3000}, {1, 3000}});
    ArmyAttacksCity(w.ctx, army, city);
    EXPECT_EQ(City(city).nat, people == romeNation ? romeNation : 1) << "people of nation " << people;
  }
}

TEST_F(AssaultTest, WeakDisloyalCitiesNearTheArmyDefect) {
  // Rome's army of assault strength 20,000 / 80 x 60 = 15,000 takes Utica; Carthage's unity falls
  // below 650, and its nearby cities below loyalty 65 and weaker than the army go over.
  auto add = [&](TCoords sq, int pop, int16_t loyalty, const char* name) {
    int c = w.AddCity(1, sq, pop, false, name);
    City(c).loyalty = loyalty;
    return c;
  };
  int weak = add(Sq(55, 50), 10, 60, "Hadrumetum");  // 11,000
  int loyal = add(Sq(56, 52), 10, 65, "Thapsus");    // loyalty 65 is enough
  int far = add(Sq(60, 50), 10, 60, "Leptis");       // 10 squares from the army
  int strong = add(Sq(52, 55), 50, 60, "Hippo");     // 19,000
  int roman = add(Sq(54, 56), 50, 60, "Thysdrus");   // 19,000 x 4 / 5 / 3 = 5,066
  City(roman).allegiance = romeNation;
  std::vector<UnitSpec> host(5, UnitSpec{1, 4000});
  int army = w.AddArmy(romeNation, Sq(50, 50), host);
  CaptureCity(w.ctx, city, army);
  EXPECT_EQ(City(weak).nat, romeNation);
  EXPECT_EQ(City(roman).nat, romeNation);
  EXPECT_EQ(City(loyal).nat, 1);
  EXPECT_EQ(City(far).nat, 1);
  EXPECT_EQ(City(strong).nat, 1);
  EXPECT_EQ(News(w.s()), (std::vector<std::string>{"Hadrumetum defects from Carthage to Rome.",
                                                   "Thysdrus defects from Carthage to Rome."}));
  EXPECT_EQ(Nation(1).unity, 600 - 15 - 20 - 20);
  EXPECT_EQ(Nation(1).citytot, 9 + 5 - 3);
  EXPECT_TRUE(w.Sound());

  // A nation of unity 650 or more after the loss keeps its cities.
  Build();
  Nation(1).unity = 665;
  weak = add(Sq(55, 50), 10, 60, "Hadrumetum");
  CaptureCity(w.ctx, city, w.AddArmy(romeNation, Sq(50, 50), host));
  EXPECT_EQ(City(weak).nat, 1);
}

TEST_F(StrategicCombatTest, BeatenNationOfEightCitiesMayHaveToMakePeace) {
  // Two draws in five end the war of a loser with more than 7 cities and unity above 500.
  int peace = 0, war = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    MakeSmallWorldState(w.s());
    w.ctx.rng.Seed(seed);
    for (int i = 0; i < 8; ++i) w.AddCity(1, Sq(60 + i, 60), 10);
    Nation(1).unity = 526;
    w.SetRelation(0, 1, relWar);
    int attacker = w.AddArmy(0, Sq(50, 50), {{1, 4000}});
    int defender = w.AddArmy(1, Sq(51, 50), {{0, 1000}});
    ArmyAttacksArmy(w.ctx, attacker, defender);
    ASSERT_EQ(Army(defender).nat, -1);
    const int16_t relation = Nation(0).relations[1];
    EXPECT_TRUE(relation == relWar || relation == -18) << relation;
    (relation == relWar ? war : peace) += 1;
  }
  EXPECT_GT(peace, 0);
  EXPECT_GT(war, 0);

  // With unity 500 after the battle there is never peace.
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    MakeSmallWorldState(w.s());
    w.ctx.rng.Seed(seed);
    for (int i = 0; i < 8; ++i) w.AddCity(1, Sq(60 + i, 60), 10);
    Nation(1).unity = 525;
    w.SetRelation(0, 1, relWar);
    ArmyAttacksArmy(w.ctx, w.AddArmy(0, Sq(50, 50), {{1, 4000}}), w.AddArmy(1, Sq(51, 50), {{0, 1000}}));
    EXPECT_EQ(Nation(0).relations[1], relWar);
  }
}

TEST_F(StrategicCombatTest, BattlePeaceMakesTheBeatenSueAndPay) {
  // Rome outnumbers Carthage in people and armies: Carthage sues, ends its treaties and pays.
  for (int i = 0; i < 8; ++i) w.AddCity(1, Sq(60 + i, 60), 10);
  w.AddCity(0, Sq(45, 45), 100);
  Nation(1).tribute = 100;
  w.SetRelation(0, 1, relWar);
  w.SetRelation(1, 2, relTrade);
  w.SetRelation(1, 3, relAlliance);
  w.AddArmy(0, Sq(50, 50), {{1, 4000}});
  w.ctx.rng.Seed(12345);
  BattlePeace(w.ctx, 0, 1);
  RandomGenerator expected(0 + 1);
  const int32_t reparation = expected.Random(100 / 4) + 8 * 10 + 100 / 4;
  EXPECT_EQ(News(w.s()), (std::vector<std::string>{
                             "Carthage sues Rome for peace and;", "    Carthage ends all current trading agreements.",
                             "    Carthage  ends all current alliances.",
                             "    Carthage pays reparations of " + std::to_string(reparation) + " talents."}));
  EXPECT_EQ(Nation(0).relations[1], -18);
  EXPECT_EQ(Nation(1).relations[2], -10);
  EXPECT_EQ(Nation(3).relations[1], -10);
  EXPECT_EQ(Nation(1).money, 1000 - reparation);
  EXPECT_EQ(Nation(0).money, 1000 + reparation);
  EXPECT_EQ(w.ctx.rng, expected);  // reseeded with the pair, whatever the generator held
  EXPECT_TRUE(w.Sound());
}

TEST_F(StrategicCombatTest, BattlePeaceBetweenEvenNationsAndTheirAllies) {
  // Carthage is the more populous: the two simply agree. Rome's ally Seleucid, at war with
  // Carthage, makes peace with Carthage too; Ptolemaic, human, stays at war with Rome.
  w.AddCity(1, Sq(60, 60), 50);
  w.AddCity(0, Sq(45, 45), 10);
  w.SetRelation(0, 1, relWar);
  w.SetRelation(0, 2, relAlliance);
  w.SetRelation(1, 2, relWar);
  w.SetRelation(1, 3, relAlliance);
  w.SetRelation(0, 3, relWar);
  Nation(3).human = 1;
  BattlePeace(w.ctx, 0, 1);
  EXPECT_EQ(News(w.s()), (std::vector<std::string>{"Rome and Carthage have agreed to end their war.",
                                                   "Carthage and Seleucid have agreed to end their war."}));
  EXPECT_EQ(Nation(0).relations[2], -8);
  EXPECT_EQ(Nation(1).relations[2], -8);
  EXPECT_EQ(Nation(1).relations[3], -8);
  EXPECT_EQ(Nation(0).relations[3], relWar);
  EXPECT_EQ(Nation(0).money, 1000);
  EXPECT_TRUE(w.Sound());
}

TEST_F(StrategicCombatTest, FleetBattleSinksTheWeaker) {
  int f1 = w.AddFleet(0, Sq(20, 50), 50);
  int f2 = w.AddFleet(1, Sq(21, 50), 5);
  int aboard = w.AddArmyAboard(1, f2);
  ArmyAttacksArmy(w.ctx, -1, aboard);  // no army: nothing
  FleetAttacksFleet(w.ctx, f1, f2);
  EXPECT_EQ(Fleet(f2).nat, -1);
  EXPECT_EQ(w.s().armies[aboard].nat, -1);
  EXPECT_EQ(w.s().Square(21, 50), codeSea);
  EXPECT_EQ(Fleet(f1).moves, 0);
  EXPECT_EQ(Fleet(f1).ships, 50);  // a victim a tenth as strong costs nothing
  EXPECT_EQ(Nation(1).unity, 598);
  EXPECT_EQ(Nation(0).unity, 602);
  EXPECT_EQ(w.ui.sounds, std::vector<int>{8});
  EXPECT_EQ(News(w.s()), std::vector<std::string>{"Rome sinks fleet of Carthage."});
  EXPECT_TRUE(w.Sound());
}

TEST_F(StrategicCombatTest, EvenFleetBattleGoesToTheDefender) {
  // One ship at half condition: strength 5, too small for any random bonus.
  int f1 = w.AddFleet(0, Sq(20, 50), 1);
  int f2 = w.AddFleet(1, Sq(21, 50), 1);
  Fleet(f1).cond = Fleet(f2).cond = 50;
  FleetAttacksFleet(w.ctx, f1, f2);
  EXPECT_EQ(Fleet(f1).nat, -1);
  EXPECT_EQ(Fleet(f2).nat, 1);
  EXPECT_EQ(News(w.s()), std::vector<std::string>{"Carthage sinks fleet of Rome."});
  EXPECT_TRUE(w.Sound());
}

TEST_F(StrategicCombatTest, FleetLosses) {
  struct Case {
    const char* what;
    int32_t sl, sw;
    int16_t ships, cond;
  };
  const Case cases[] = {
      {"an even battle costs a third", 50, 50, 20, 60},
      {"a storm's blow of 10: r = 90, e = 81", 100, 110, 30 - 30 * 81 / 300, 90 - 90 * 81 / 300},
      {"a winner of no strength fought an even battle", 0, 0, 20, 60},
      {"negative strengths are taken as even", -5, -7, 20, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeSmallWorldState(w.s());
    int fleet = w.AddFleet(0, Sq(20, 50), 30);
    Fleet(fleet).cond = 90;
    FleetBattleLosses(w.ctx, fleet, c.sl, c.sw);
    EXPECT_EQ(Fleet(fleet).ships, c.ships);
    EXPECT_EQ(Fleet(fleet).cond, c.cond);
    EXPECT_EQ(w.s().Square(20, 50), 300);
    EXPECT_TRUE(w.Sound());
  }
}

TEST_F(StrategicCombatTest, EvenFleetBattleCostsTheArmyAboardMostOfItsMen) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    MakeSmallWorldState(w.s());
    w.ctx.rng.Seed(seed);
    int fleet = w.AddFleet(0, Sq(20, 50), 30);
    int army = w.AddArmyAboard(0, fleet, {{1, 4000}, {1, 4000}, {1, 4000}, {3, 2000}, {4, 1500}});
    FleetBattleLosses(w.ctx, fleet, 50, 50);
    if (w.s().armies[army].nat >= 0) {
      EXPECT_LT(TotalTroops(w.s(), army), 15500 / 4);
      EXPECT_LE(UnitCount(w.s(), army), 4);
      EXPECT_EQ(Fleet(fleet).army, army);
    } else {
      EXPECT_EQ(Fleet(fleet).army, -1);
    }
    EXPECT_TRUE(w.Sound());
  }
}

TEST_F(StrategicCombatTest, NumbersOutsideTheTablesChangeNothing) {
  w.AddCity(0, Sq(45, 45), 10, true);
  w.AddArmy(0, Sq(50, 50));
  w.AddFleet(0, Sq(20, 20));
  const GameState before = w.s();
  const RandomGenerator rng = w.ctx.rng;
  for (int bad : {-1, -30000, 30000}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ArmyStrength(w.s(), bad), 0);
    EXPECT_EQ(AssaultStrength(w.s(), bad), 0);
    EXPECT_EQ(CityDefence(w.s(), bad), 0);
    EXPECT_EQ(FleetStrength(w.ctx, bad), 0);
    ArmyAttacksArmy(w.ctx, bad, 0);
    ArmyAttacksArmy(w.ctx, 0, bad);
    ArmyAttacksCity(w.ctx, 0, bad);
    ArmyAttacksCity(w.ctx, bad, 0);
    FleetAttacksFleet(w.ctx, bad, 0);
    FleetAttacksFleet(w.ctx, 0, bad);
    BattleLosses(w.ctx, bad, 10);
    FleetBattleLosses(w.ctx, bad, 1, 1);
    BattlePeace(w.ctx, bad, 0);
    BattlePeace(w.ctx, 0, bad);
    CaptureCity(w.ctx, bad, 0);
    CaptureCity(w.ctx, 0, bad);
    NearbyCitiesDefect(w.ctx, bad, 0);
    CityDefects(w.ctx, bad, 1);
    CityDefects(w.ctx, 0, bad);
    EXPECT_FALSE(MoveCapital(w.ctx, bad));
    ConquerNation(w.ctx, bad, 0);
    ConquerNation(w.ctx, 0, bad);
    DeposeLeader(w.ctx, bad);
    CityRevolt(w.ctx, bad);
    NationRevives(w.ctx, bad);
    TransferCityList(w.s(), bad, 1);
    TransferCityList(w.s(), 0, bad);
    SetCitySquare(w.ctx, bad);
  }
  // The first number past the end of each table.
  ArmyAttacksArmy(w.ctx, maxarmies, 0);
  ArmyAttacksCity(w.ctx, 0, citycount);
  FleetAttacksFleet(w.ctx, 0, maxfleets);
  BattleLosses(w.ctx, maxarmies, 10);
  BattlePeace(w.ctx, 0, nationcount);
  CityDefects(w.ctx, 0, nationcount);
  ConquerNation(w.ctx, nationcount, 0);
  CityRevolt(w.ctx, citycount);
  TransferCityList(w.s(), citycount, 1);
  EXPECT_TRUE(w.s() == before);
  EXPECT_EQ(w.ctx.rng, rng);
}

TEST_F(StrategicCombatTest, DamagedUnitTypesAndPowerlessArmies) {
  // A unit of a type outside the table adds no strength and is never measured against a size;
  // two armies of no strength fight as an even battle.
  int attacker = w.AddArmy(0, Sq(50, 50), {{0, 1000}});
  int defender = w.AddArmy(1, Sq(51, 50), {{0, 1000}});
  Army(attacker).units[0].utype = 9;
  Army(attacker).morale = Army(defender).morale = 0;
  EXPECT_EQ(ArmyStrength(w.s(), attacker), 0);
  BattleLosses(w.ctx, attacker, 5);
  EXPECT_EQ(UnitCount(w.s(), attacker), 1);
  ArmyAttacksArmy(w.ctx, attacker, defender);
  EXPECT_EQ(Army(attacker).nat, -1);
  EXPECT_EQ(Army(defender).nat, 1);
  EXPECT_LE(Army(defender).units[0].troops, 1000 - 40 * 8);
  EXPECT_TRUE(w.Sound());
}

}  // namespace
}  // namespace marevast
