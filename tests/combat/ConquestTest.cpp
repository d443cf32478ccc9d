// Conquest on small worlds: city lists, captures, defections, capitals moved, nations conquered,
// leaders deposed, revolts and nations rising again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/Conquest.h"
#include "combat/StrategicCombat.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "support/SmallWorld.h"

namespace marevast {
namespace {

// Indices into nations, also used as bit numbers in the enemies sets and as offsets in the map's
// square codes.
constexpr int rome = 0, carthage = 1, seleucid = 2, ptolemaic = 3;

// The line of dashes that frames the news of a conquest, above and below.
const std::string rule(59, '-');

// Also records which nations the main window enabled and disabled.
class ConquestFrontend : public HeadlessFrontend {
 public:
  std::vector<int> enabled, disabled;
  void EnableNation(int nation) override { enabled.push_back(nation); }
  void DisableNation(int nation) override { disabled.push_back(nation); }
};

// Several tests rebuild the state with MakeSmallWorldState in the middle. That resets w.s() only:
// ui and what it has recorded live on until the test ends.
struct ConquestTest : ::testing::Test {
  SmallWorld w;
  ConquestFrontend ui;
  // From here on the game code reports to this frontend and not to the world's own, so checks on
  // sounds, refreshes and nations must read ui.
  void SetUp() override { w.ctx.frontend = &ui; }
  TNation& Nation(int n) { return w.s().nations[n]; }
  TCity& City(int c) { return w.s().cities[c]; }
  TArmy& Army(int a) { return w.s().armies[a]; }
  TFleet& Fleet(int f) { return w.s().fleets[f]; }

  // Carthage: a capital at the square and `others` more cities in a row from (65, 60), at least
  // 14 squares from (51, 50) and out of reach of defections from there.
  int AddCarthage(TCoords capital, int others) {
    // The capital is added first, so in a fresh world it is city 0 and the others follow from 1.
    int c = w.AddCity(carthage, capital, 40, true, "Carthago");
    for (int i = 0; i < others; ++i) w.AddCity(carthage, Sq(65 + i, 60), 10);
    return c;
  }
  // The nation's cities in list order, with the unused -1 entries left out, so tests can compare
  // order as well as content.
  std::vector<int16_t> List(int nation) {
    std::vector<int16_t> list;
    for (int16_t c : Nation(nation).citylist)
      if (c >= 0) list.push_back(c);
    return list;
  }
};

TEST_F(ConquestTest, CityListsStayInNameOrder) {
  GameState& s = w.s();
  const char* names[] = {"Beta", "Delta", "Alpha", "Gamma", "Zeta", "\xC9lis"};
  for (int c = 0; c < 6; ++c) {
    SetText(s.cities[c].name, names[c]);
    s.cities[c].nat = c < 2 ? rome : carthage;
  }
  // Writes the list and citytot together, because the two have to agree before a transfer. Entries
  // past the given cities become -1.
  auto set = [&](int nation, std::vector<int16_t> list) {
    std::fill(std::begin(s.nations[nation].citylist), std::end(s.nations[nation].citylist), int16_t{-1});
    std::copy(list.begin(), list.end(), s.nations[nation].citylist);
    s.nations[nation].citytot = static_cast<int16_t>(list.size());
  };
  set(rome, {0, 1});
  set(carthage, {2, 3});
  TransferCityList(s, 1, carthage);  // Delta goes between Alpha and Gamma
  EXPECT_EQ(List(rome), std::vector<int16_t>{0});
  EXPECT_EQ(List(carthage), (std::vector<int16_t>{2, 1, 3}));
  TransferCityList(s, 0, carthage);
  EXPECT_EQ(List(rome), std::vector<int16_t>{});
  EXPECT_EQ(List(carthage), (std::vector<int16_t>{2, 0, 1, 3}));
  // With no owner, these two cities are on no nation's list, so the transfer only has to insert
  // them.
  s.cities[4].nat = s.cities[5].nat = -1;
  // Names compare as unsigned bytes. Read as a signed char, 0xC9 would be negative and this city
  // would sort before Alpha. Zeta is added after it and must still land in front of it.
  TransferCityList(s, 5, carthage);  // a byte above "Z" compares greater
  TransferCityList(s, 4, carthage);
  EXPECT_EQ(List(carthage), (std::vector<int16_t>{2, 0, 1, 3, 4, 5}));
  // The entry behind the last city stays -1.
  EXPECT_EQ(s.nations[carthage].citylist[6], -1);
}

TEST_F(ConquestTest, CitySquareCodesBySize) {
  struct Case {
    int16_t pop, code;
  };
  int city = w.AddCity(ptolemaic, Sq(50, 50), 10);
  for (Case c :
       {Case{24, 20 + ptolemaic}, Case{25, 36 + ptolemaic}, Case{99, 52 + ptolemaic}, Case{100, 68 + ptolemaic}}) {
    City(city).pop = c.pop;
    SetCitySquare(w.ctx, city);
    EXPECT_EQ(w.s().Square(50, 50), c.code);
  }
  int capital = w.AddCity(rome, Sq(60, 60), 10, true);
  City(capital).pop = 150;
  SetCitySquare(w.ctx, capital);
  EXPECT_EQ(w.s().Square(60, 60), CapitalCode(rome));
  EXPECT_TRUE(w.Sound());
}

TEST_F(ConquestTest, CaptureOfAnOrdinaryCity) {
  AddCarthage(Sq(75, 65), 7);
  int utica = w.AddCity(carthage, Sq(51, 50), 30, false, "Utica");  // tribute 20 x 30 / 60 = 10
  int army = w.AddArmy(rome, Sq(50, 50), {{1, 4000}});
  Nation(carthage).recruits[0] = TRecruit{4, 1, 800, static_cast<int16_t>(utica)};
  Nation(carthage).recruits[1] = TRecruit{4, 1, 900, 0};
  Nation(carthage).recruits[2] = TRecruit{4, 1, 700, static_cast<int16_t>(utica)};
  const int32_t romepop = Nation(rome).population, carthagepop = Nation(carthage).population;
  CaptureCity(w.ctx, utica, army);
  EXPECT_EQ(City(utica).nat, rome);
  EXPECT_EQ(Nation(rome).unity, 609);
  EXPECT_EQ(Nation(rome).citytot, 1);
  EXPECT_EQ(Nation(rome).population, romepop + 90000);
  EXPECT_EQ(Nation(rome).money, 1040);
  EXPECT_EQ(Nation(rome).tribute, 40);
  EXPECT_EQ(Nation(carthage).unity, 585);
  EXPECT_EQ(Nation(carthage).citytot, 8);
  EXPECT_EQ(Nation(carthage).population, carthagepop - 90000);
  EXPECT_EQ(Nation(carthage).money, 1000);
  EXPECT_EQ(Nation(carthage).tribute, -40);
  EXPECT_EQ(Nation(carthage).recruits[0].troops, 900);  // the recruits raised in Utica are gone
  EXPECT_EQ(Nation(carthage).recruits[1].troops, 0);
  EXPECT_EQ(City(utica).loyalty, 40);  // 100 - 70, kept within 40..60
  EXPECT_EQ(w.s().Square(51, 50), CityCode(rome, 30));
  EXPECT_TRUE(News(w.s()).empty());
  EXPECT_TRUE(w.Sound());
}

TEST_F(ConquestTest, LoyaltyOfACapturedCity) {
  struct Case {
    bool romans;  // the people owe allegiance to the captor
    int16_t loyalty, after;
  };
  for (Case c :
       {Case{true, 70, 70}, Case{true, 30, 90}, Case{false, 70, 40}, Case{false, 50, 50}, Case{false, 20, 60}}) {
    MakeSmallWorldState(w.s());
    AddCarthage(Sq(75, 65), 7);
    int city = w.AddCity(carthage, Sq(51, 50), 30);
    City(city).loyalty = c.loyalty;
    if (c.romans) City(city).allegiance = rome;
    CaptureCity(w.ctx, city, w.AddArmy(rome, Sq(50, 50)));
    EXPECT_EQ(City(city).loyalty, c.after) << "loyalty " << c.loyalty;
  }
}

TEST_F(ConquestTest, LosingACapitalOrTheSixthCity) {
  // others counts the cities Carthage has left once the target is gone, except where it is 0: that
  // case adds seven cities of its own further down.
  struct Case {
    const char* what;
    bool capital;
    int16_t unity;
    int others;
    bool conquered;
  };
  // Two limits meet here. Losing a capital costs 15 unity and is survived only above 400, so 416
  // leaves 401 and holds while 415 leaves 400 and falls. With six cities left, losing the capital
  // is fatal but losing an ordinary city is not; with five left, the ordinary loss is fatal too.
  const Case cases[] = {
      {"capital of a united nation with cities to spare moves", true, 416, 7, false},
      {"capital of a nation with unity 400 after the loss falls", true, 415, 7, true},
      {"capital of a nation left with 6 cities falls", true, 600, 6, true},
      {"capital with no city more than 10 squares away falls", true, 600, 0, true},
      {"the sixth city from the end: 6 left", false, 600, 6, false},
      {"a nation down to 5 cities falls with its next", false, 600, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeSmallWorldState(w.s());
    // ui outlives the passes, so its record is cleared to let the exact match on sounds see this
    // case alone.
    ui.ClearRecord();
    int target;
    if (c.capital) {
      target = AddCarthage(Sq(51, 50), c.others);
      // The farthest of these is at (61, 55), exactly 10 squares away and so still too near. Seven
      // cities remain, so the nation falls only because none of them can become the capital.
      if (c.others == 0)  // seven cities, all within 10 squares of the capital
        for (int i = 0; i < 7; ++i) w.AddCity(carthage, Sq(55 + i, 55), 10);
    } else {
      // One fewer is asked for because AddCarthage adds the capital as well; with the target,
      // Carthage then holds others + 1 cities.
      AddCarthage(Sq(75, 65), c.others - 1);
      target = w.AddCity(carthage, Sq(51, 50), 10);
    }
    Nation(carthage).unity = c.unity;
    int army = w.AddArmy(rome, Sq(50, 50), {{1, 4000}});
    // Read before the capture, since a conquest hands over the remaining cities too and Rome must
    // end up with this whole number.
    const int held = Nation(carthage).citytot;
    CaptureCity(w.ctx, target, army);
    EXPECT_EQ(City(target).nat, rome);
    if (c.conquered) {
      EXPECT_EQ(Nation(carthage).unity, 0);
      EXPECT_EQ(Nation(carthage).capital, -1);
      EXPECT_EQ(Nation(carthage).citytot, 0);
      EXPECT_EQ(Nation(rome).citytot, held);
      EXPECT_EQ(ui.sounds, std::vector<int>{10});
      EXPECT_EQ(News(w.s()), (std::vector<std::string>{rule, "Rome conquers Carthage.", rule}));
    } else {
      EXPECT_GT(Nation(carthage).unity, 0);
      EXPECT_EQ(Nation(carthage).citytot, held - 1);
      EXPECT_EQ(Nation(rome).citytot, 1);
    }
    if (c.capital && !c.conquered) {
      // The nearest city beyond 10 squares is the strongest per square of distance: (65, 60).
      int moved = Nation(carthage).capital;
      // A nation without a capital has -1 here, which must not be used as an index into cities.
      ASSERT_GE(moved, 0);
      EXPECT_EQ(City(moved).crds, Sq(65, 60));
      EXPECT_EQ(News(w.s()), std::vector<std::string>{"Carthage have moved their capital to " +
                                                      std::string(Text(City(moved).name)) + "."});
      // 15 for the city lost and 50 for the move, so 416 ends at 351.
      EXPECT_EQ(Nation(carthage).unity, c.unity - 15 - 50);
      EXPECT_EQ(City(moved).loyalty, 78);
      EXPECT_EQ(City(moved).fort, 10);
      // The new capital gains 10 points of pop over the 10 it was created with.
      EXPECT_EQ(City(moved).pop, 20);
      EXPECT_EQ(City(moved).popcap, 40);
      EXPECT_EQ(City(moved).wealth, 45);
      EXPECT_EQ(w.s().Square(65, 60), CapitalCode(carthage));
      // The old capital is drawn as an ordinary city of its new owner.
      EXPECT_EQ(w.s().Square(51, 50), CityCode(rome, 40));
    }
    EXPECT_TRUE(w.Sound());
  }
}

TEST_F(ConquestTest, MoveCapitalChoosesByDefencePerSquare) {
  // The distances that count are measured from this square, even though the city is no longer
  // Carthage's by the time the capital moves.
  int capital = w.AddCity(carthage, Sq(45, 45), 40, true);
  int weak = w.AddCity(carthage, Sq(47, 47), 100);  // too close, however strong
  int far = w.AddCity(carthage, Sq(75, 45), 10);    // 12,500 / 10 / 30 = 41
  int near = w.AddCity(carthage, Sq(60, 45), 10);   // 12,500 / 10 / 15 = 83
  int twin = w.AddCity(carthage, Sq(45, 60), 10);   // also 83: the lower number has won the tie
  (void)weak, (void)far, (void)twin;
  // Set by hand so that MoveCapital is tested alone, without the unity and tribute changes of a
  // capture.
  City(capital).nat = rome;  // taken: the capital is no longer Carthage's
  EXPECT_TRUE(MoveCapital(w.ctx, carthage));
  EXPECT_EQ(Nation(carthage).capital, near);
  EXPECT_EQ(Nation(carthage).unity, 550);

  // A city whose defence per square rounds to 0 never becomes the capital.
  MakeSmallWorldState(w.s());
  capital = w.AddCity(carthage, Sq(41, 41), 40, true);
  int tiny = w.AddCity(carthage, Sq(78, 68), 1);
  // Even without the distance limit in play, 200 / 10 is 20, and 20 / 37 is 0 in whole numbers,
  // which is no better than having no candidate.
  City(tiny).loyalty = 0;  // 200 / 10 / 37 = 0
  EXPECT_FALSE(MoveCapital(w.ctx, carthage));
  // After a failed move the old capital is still recorded; clearing it is left to the caller.
  EXPECT_EQ(Nation(carthage).capital, capital);
  // The 50 unity is charged even though no move took place: the rebuilt state starts at 600.
  EXPECT_EQ(Nation(carthage).unity, 550);
  EXPECT_TRUE(News(w.s()).empty());
}

TEST_F(ConquestTest, ConquerNationTakesEverything) {
  // These are cities 0 to 3, the capital first, which the loyalty loop below relies on; mixed
  // becomes city 4.
  AddCarthage(Sq(75, 65), 3);
  int mixed = w.AddCity(carthage, Sq(45, 45), 10);
  City(mixed).allegiance = rome;
  City(mixed).loyalty = 10;  // owes Rome: min(80, 120 - 10) + 0..5
  int army = w.AddArmy(carthage, Sq(60, 50));
  int fleet = w.AddFleet(carthage, Sq(20, 20), 10);
  int aboard = w.AddArmyAboard(carthage, fleet);
  int building = w.AddFleetBuilding(carthage, mixed);
  // Rome is put among Carthage's enemies on purpose. The victor takes over the loser's enemies,
  // and the checks below make sure it does not become its own.
  Nation(carthage).enemies = 1u << seleucid | 1u << rome;
  Nation(carthage).recruits[0] = TRecruit{2, 0, 500, static_cast<int16_t>(mixed)};
  w.SetRelation(carthage, ptolemaic, relWar);
  w.SetRelation(carthage, rome, relWar);
  // Read first, because the conquest empties what it is compared with. The check is a lower bound,
  // since Rome may gain more than the treasury.
  const int32_t loot = Nation(carthage).money;
  ConquerNation(w.ctx, carthage, rome);
  EXPECT_EQ(Nation(rome).citytot, 5);
  EXPECT_EQ(Nation(carthage).citytot, 0);
  EXPECT_EQ(Nation(carthage).population, 0);
  EXPECT_EQ(Nation(carthage).unity, 0);
  EXPECT_EQ(Nation(carthage).capital, -1);
  EXPECT_EQ(Nation(carthage).conqueror, rome);
  EXPECT_EQ(Nation(carthage).recruits[0].troops, 0);
  EXPECT_EQ(Nation(rome).unity, 650);
  EXPECT_GE(Nation(rome).money, 1000 + loot);
  // Both wars end at -18, the one with the victor and the one with a nation that took no part in
  // the conquest.
  EXPECT_EQ(Nation(carthage).relations[ptolemaic], -18);
  EXPECT_EQ(Nation(carthage).relations[rome], -18);
  EXPECT_TRUE(Nation(rome).InEnemies(seleucid));
  // The hostility is entered on both sides, so the Seleucids count Rome as an enemy too.
  EXPECT_TRUE(Nation(seleucid).InEnemies(rome));
  EXPECT_FALSE(Nation(rome).InEnemies(rome));
  EXPECT_EQ(Army(army).nat, -1);
  EXPECT_EQ(Army(aboard).nat, -1);
  EXPECT_EQ(Fleet(fleet).nat, -1);
  EXPECT_EQ(Fleet(building).nat, rome);  // still being built: it passes to the victor
  EXPECT_GE(City(mixed).loyalty, 80);
  EXPECT_LE(City(mixed).loyalty, 85);
  for (int c = 0; c < 4; ++c) {
    EXPECT_GE(City(c).loyalty, 40);  // 100 - 70 = 30, raised to 40, then 0..5 more
    EXPECT_LE(City(c).loyalty, 45);
  }
  // The former capital loses its capital code along with its owner.
  EXPECT_EQ(w.s().Square(75, 65), CityCode(rome, 40));
  EXPECT_EQ(ui.disabled, std::vector<int>{carthage});
  EXPECT_EQ(News(w.s()), (std::vector<std::string>{rule, "Rome conquers Carthage.", rule}));
  EXPECT_TRUE(w.Sound());
}

TEST_F(ConquestTest, ConqueringTheLastNationEndsTheGame) {
  // Rome holds 329 cities; Carthage a capital and four more. Taking one of them conquers Carthage
  // and gives Rome all 334.
  int taken = -1;
  for (int i = 0; i < citycount; ++i) {
    // Forty cities to a row and rows three squares apart, so each city has its own square: city 44
    // stands at (44, 43).
    TCoords sq = Sq(40 + i % 40, 40 + i / 40 * 3);
    // The first five go to Carthage, with city 0 as capital. taken ends up as city 4 at (44, 40),
    // next to the army at (44, 41). City 5 is Rome's capital.
    if (i < 5)
      taken = w.AddCity(carthage, sq, 10, i == 0);
    else
      w.AddCity(rome, sq, 10, i == 5);
  }
  // A human winner is needed, since the end of the game is reported through the same call as the
  // fall of a human leader, here with the victor's number.
  Nation(rome).human = 1;
  int army = w.AddArmy(rome, Sq(44, 41), {{1, 4000}});
  CaptureCity(w.ctx, taken, army);
  EXPECT_EQ(Nation(rome).citytot, citycount);
  EXPECT_EQ(w.s().nationfallno, rome);
  EXPECT_EQ(ui.humanLeaderFalls, std::vector<int>{rome});
  EXPECT_TRUE(w.Sound());
}

TEST_F(ConquestTest, CityDefectsAndTheLastCityTakesTheNationDown) {
  int a = w.AddCity(carthage, Sq(60, 60), 30, true);
  int b = w.AddCity(carthage, Sq(50, 50), 30, false, "Hippo");
  w.AddCity(rome, Sq(45, 45), 10, true);
  // Far below the 400 that a capital's loss demands, and Carthage keeps a single city afterwards,
  // yet it lives on: a defection does not apply the limits of a capture.
  Nation(carthage).unity = 260;
  CityDefects(w.ctx, b, rome);
  EXPECT_EQ(City(b).nat, rome);
  // The lower bound is 50 here and 40 after a capture, so a city that comes over by itself starts
  // out more loyal.
  EXPECT_EQ(City(b).loyalty, 50);  // 100 - 70, kept within 50..65
  EXPECT_EQ(Nation(rome).unity, 603);
  EXPECT_EQ(Nation(rome).money, 1060);
  EXPECT_EQ(Nation(rome).tribute, 40);
  EXPECT_EQ(Nation(carthage).unity, 250);
  EXPECT_EQ(News(w.s()), std::vector<std::string>{"Hippo defects from Carthage to Rome."});
  EXPECT_TRUE(w.Sound());

  // The last city: Carthage falls, its forces go, its building fleet passes to Rome.
  Nation(carthage).capital = -1;  // a capital taken earlier
  int army = w.AddArmy(carthage, Sq(70, 50));
  int fleet = w.AddFleet(carthage, Sq(20, 20));
  int building = w.AddFleetBuilding(carthage, a);
  w.SetRelation(carthage, seleucid, relWar);
  CityDefects(w.ctx, a, rome);
  EXPECT_EQ(Nation(carthage).citytot, 0);
  EXPECT_EQ(Nation(carthage).unity, 0);
  EXPECT_EQ(Nation(carthage).conqueror, rome);
  EXPECT_EQ(Nation(carthage).relations[seleucid], -18);
  EXPECT_EQ(Army(army).nat, -1);
  EXPECT_EQ(Fleet(fleet).nat, -1);
  EXPECT_EQ(Fleet(building).nat, rome);
  // Exactly one entry: the first defection must not have disabled the nation already.
  EXPECT_EQ(ui.disabled, std::vector<int>{carthage});
  EXPECT_TRUE(w.Sound());
}

TEST_F(ConquestTest, HumanNationLosingItsLastCityStaysFallen) {
  int city = w.AddCity(carthage, Sq(60, 60), 30);
  Nation(carthage).human = 1;
  Nation(rome).human = 1;
  // It is Rome's turn while Carthage, the other human nation, falls, so the fall must be reported
  // for the loser and not for the player to move.
  w.s().turn = rome;
  ui.ClearRecord();
  CityDefects(w.ctx, city, rome);
  // The fall must be reported once only, although losing the last city and deposing the leader
  // could both lead to it.
  EXPECT_EQ(ui.humanLeaderFalls, std::vector<int>{carthage});
  EXPECT_EQ(w.s().nationfallno, carthage);
  EXPECT_EQ(Nation(carthage).human, 0);
  EXPECT_EQ(Nation(carthage).unity, 0);  // not raised again by the deposition
  EXPECT_EQ(Nation(carthage).conqueror, rome);
  EXPECT_GE(ui.refreshes, 1);  // Rome, human, sees its new city
  EXPECT_TRUE(w.Sound());
}

TEST_F(ConquestTest, DeposeLeaderOfAComputerNation) {
  struct Case {
    int16_t unity, after;
    int32_t money, aftermoney;
  };
  // Unity rises halfway to 600: 300 gives 450, 500 gives 550 and 600 stays. A debt is wiped to 0
  // without a gift, while a treasury of 0 or more receives 1,000.
  for (Case c : {Case{300, 450, -5, 0}, Case{500, 550, 100, 1100}, Case{600, 600, 0, 1000}}) {
    MakeSmallWorldState(w.s());
    Nation(carthage).unity = c.unity;
    Nation(carthage).money = c.money;
    // The values lie around the limit. From -5 up, bad relations are forgiven and go to 0; -6 and
    // open war stay as they are.
    w.SetRelation(carthage, rome, -5);
    w.SetRelation(carthage, seleucid, -1);
    w.SetRelation(carthage, ptolemaic, -6);
    w.SetRelation(carthage, 4, relWar);
    DeposeLeader(w.ctx, carthage);
    EXPECT_EQ(News(w.s()), std::vector<std::string>{"Carthage depose their leader Carthage leader 0."});
    const std::string leader(Text(Nation(carthage).leader));
    EXPECT_NE(leader, "Carthage leader 0");
    // Searching backwards from position 0 can only match at the start, so this tests the prefix:
    // the new name must come from Carthage's own list.
    EXPECT_EQ(leader.rfind("Carthage leader ", 0), 0u);
    EXPECT_EQ(Nation(carthage).unity, c.after);
    EXPECT_EQ(Nation(carthage).money, c.aftermoney);
    EXPECT_EQ(Nation(carthage).relations[rome], 0);
    // Read from the other nation's side, to show that the reset is made in both directions.
    EXPECT_EQ(Nation(seleucid).relations[carthage], 0);
    EXPECT_EQ(Nation(carthage).relations[ptolemaic], -6);
    EXPECT_EQ(Nation(carthage).relations[4], relWar);
    EXPECT_TRUE(w.Sound());
  }
}

TEST_F(ConquestTest, DeposeLeaderOfAHumanNationEndsThatPlayersGame) {
  Nation(carthage).human = 1;
  // A human nation gets no new leader and no news; the player's game ends and the nation loses its
  // human mark.
  DeposeLeader(w.ctx, carthage);
  EXPECT_EQ(w.s().nationfallno, carthage);
  EXPECT_EQ(ui.humanLeaderFalls, std::vector<int>{carthage});
  EXPECT_EQ(Nation(carthage).human, 0);
  EXPECT_TRUE(News(w.s()).empty());
}

TEST_F(ConquestTest, DeposeLeaderWhenEveryNameIsTheLeadersOwn) {
  // No different name can be found, so the choice must still come to an end and keep the old one.
  // The money shows that the rest of the deposition was carried out.
  for (auto& name : w.s().leadernames[carthage]) SetText(name, "Hanno");
  SetText(Nation(carthage).leader, "Hanno");
  DeposeLeader(w.ctx, carthage);
  EXPECT_EQ(Text(Nation(carthage).leader), "Hanno");
  EXPECT_EQ(Nation(carthage).money, 2000);
}

TEST_F(ConquestTest, RevoltGoesToThePeoplesNationOrANearEnemy) {
  w.AddCity(rome, Sq(45, 45), 10, true);
  w.AddCity(carthage, Sq(75, 68), 10, true);
  w.AddCity(seleucid, Sq(78, 45), 10, true);

  // Roman people under Carthage go back to Rome.
  int city = w.AddCity(carthage, Sq(60, 60), 10);
  City(city).allegiance = rome;
  CityRevolt(w.ctx, city);
  EXPECT_EQ(City(city).nat, rome);

  // Carthaginian people in revolt: the last army of a nation at war with Carthage within 9
  // squares takes them; one 10 squares away does not.
  city = w.AddCity(carthage, Sq(60, 50), 10);
  w.SetRelation(carthage, ptolemaic, relWar);
  w.SetRelation(carthage, seleucid, relWar);
  // This army is 5 squares from the city. The Seleucid one has the higher number and would win as
  // the last in range if 10 squares were near enough.
  w.AddArmy(ptolemaic, Sq(55, 55));
  w.AddArmy(seleucid, Sq(70, 50));
  CityRevolt(w.ctx, city);
  EXPECT_EQ(City(city).nat, ptolemaic);

  // Without an army near, the living nation counting the owner among its enemies that scores
  // best (cities - 2 x distance to its capital) takes the city.
  city = w.AddCity(carthage, Sq(75, 50), 10);
  // Both armies must go, because an army in range would decide the matter before the scores are
  // looked at.
  RemoveArmy(w.ctx, 0);
  RemoveArmy(w.ctx, 1);
  // Rome scores -58 and the Seleucids -9, so the near nation wins although Rome has more cities.
  Nation(rome).enemies = 1u << carthage;      // 2 - 2 x 30
  Nation(seleucid).enemies = 1u << carthage;  // 1 - 2 x 5
  CityRevolt(w.ctx, city);
  EXPECT_EQ(City(city).nat, seleucid);
  EXPECT_TRUE(w.Sound());

  // Nobody to go to: nothing happens.
  city = w.AddCity(ptolemaic, Sq(50, 60), 10);
  // The whole state is compared, so even a changed counter or a line of news would show.
  GameState before = w.s();
  CityRevolt(w.ctx, city);
  EXPECT_TRUE(w.s() == before);
}

TEST_F(ConquestTest, FallenNationRisesWithEightDisloyalCities) {
  w.AddCity(rome, Sq(45, 45), 10, true);
  // The fallen state is written by hand: no unity, no capital, a conqueror and no city of its own.
  Nation(carthage).unity = 0;
  Nation(carthage).capital = -1;
  Nation(carthage).conqueror = rome;
  w.SetRelation(carthage, 5, -18);
  std::vector<int> cities;
  for (int i = 0; i < 8; ++i) {
    // pop grows from 10 to 17 along the row, so the last city is the strongest and must be chosen
    // as capital.
    int c = w.AddCity(rome, Sq(50 + 2 * i, 60), 10 + i);
    City(c).allegiance = carthage;
    // 39 is the highest loyalty that still counts as disloyal.
    City(c).loyalty = 39;
    cities.push_back(c);
  }
  City(cities[7]).loyalty = 40;  // only seven below 40: nothing happens
  GameState before = w.s();
  CityRevolt(w.ctx, cities[0]);
  EXPECT_TRUE(w.s() == before);

  // A nation whose unity has dropped to 0 while it still holds a city has not fallen: no revival.
  City(cities[7]).loyalty = 39;
  int last = w.AddCity(carthage, Sq(70, 50), 10);
  const GameState holding = w.s();
  CityRevolt(w.ctx, cities[0]);
  EXPECT_TRUE(w.s() == holding);
  CityDefects(w.ctx, last, rome);  // its last city gone, Carthage is fallen
  // Set again after the fall, so that the reset to 0 checked below starts from a known value.
  w.SetRelation(carthage, 5, -18);
  CityRevolt(w.ctx, cities[0]);
  // Eight and not nine: the city that has just defected came over with a loyalty of at least 50,
  // so it is not among the disloyal.
  EXPECT_EQ(Nation(carthage).citytot, 8);
  // 450 and 3 for each city that joined, 474 in all.
  EXPECT_EQ(Nation(carthage).unity, 450 + 8 * 3);
  EXPECT_EQ(Nation(carthage).conqueror, -1);
  EXPECT_EQ(Nation(carthage).taxrate, 20);
  EXPECT_EQ(Nation(carthage).mobrate, 50);
  // The former conqueror is the exception to the fresh start: relations with it begin at -8, with
  // nation 5 at 0.
  EXPECT_EQ(Nation(carthage).relations[rome], -8);
  EXPECT_EQ(Nation(carthage).relations[5], 0);
  EXPECT_EQ(Nation(5).relations[carthage], 0);
  // The strongest of them, the largest, becomes the capital with its boost.
  EXPECT_EQ(Nation(carthage).capital, cities[7]);
  // The same 10 points as for a moved capital, on top of 17.
  EXPECT_EQ(City(cities[7]).pop, 27);
  EXPECT_EQ(w.s().Square(City(cities[7]).crds), CapitalCode(carthage));
  EXPECT_EQ(ui.enabled, std::vector<int>{carthage});
  for (int c : cities) EXPECT_EQ(City(c).nat, carthage);
  EXPECT_TRUE(w.Sound());
}

// A living nation's capital among the disloyal cities stays with its owner when the fallen nation
// rises: taking it would leave the owner's capital pointing at a city it no longer holds.
TEST_F(ConquestTest, ARisingNationLeavesAnotherNationsCapitalAlone) {
  int capital = w.AddCity(rome, Sq(45, 45), 10, true);
  City(capital).allegiance = carthage;
  // Below 40 and with Carthaginian people, so this city meets both conditions for joining and only
  // its being a capital keeps it out.
  City(capital).loyalty = 10;
  Nation(carthage).unity = 0;
  Nation(carthage).capital = -1;
  Nation(carthage).conqueror = rome;
  std::vector<int> cities;
  // Eight more are needed because the capital must not be the one that makes up the number.
  for (int i = 0; i < 8; ++i) {
    int c = w.AddCity(rome, Sq(50 + 2 * i, 60), 10);
    City(c).allegiance = carthage;
    City(c).loyalty = 39;
    cities.push_back(c);
  }
  CityRevolt(w.ctx, cities[0]);
  EXPECT_EQ(City(capital).nat, rome);
  EXPECT_EQ(Nation(rome).capital, capital);
  EXPECT_EQ(w.s().Square(City(capital).crds), CapitalCode(rome));
  // Nine cities are disloyal and eight change hands.
  EXPECT_EQ(Nation(carthage).citytot, 8);
  for (int c : cities) EXPECT_EQ(City(c).nat, carthage);
  EXPECT_TRUE(w.Sound());
}

}  // namespace
}  // namespace marevast

namespace marevast {
namespace {

// The figures a capture and a new capital move stay within what a saved game may hold, from the
// edges of their ranges: unity at its floor, people counted at the bottom of 32 bits, cities at
// the top of their people, room and wealth.
TEST_F(ConquestTest, CaptureAndANewCapitalKeepTheirFiguresInRange) {
  AddCarthage(Sq(75, 65), 7);
  int utica = w.AddCity(carthage, Sq(51, 50), 30, false, "Utica");
  int army = w.AddArmy(rome, Sq(50, 50), {{1, 4000}});
  Nation(carthage).unity = -9990;
  Nation(carthage).population = INT32_MIN + 1000;  // the count wraps as the 32-bit field keeps it
  CaptureCity(w.ctx, utica, army);
  EXPECT_EQ(Nation(carthage).unity, -10000);
  EXPECT_EQ(Nation(carthage).population, static_cast<int32_t>(int64_t{INT32_MIN} + 1000 - 90000 + (int64_t{1} << 32)));

  MakeSmallWorldState(w.s());
  int capital = w.AddCity(carthage, Sq(45, 45), 40, true);
  int next = w.AddCity(carthage, Sq(60, 45), 10);
  City(next).pop = City(next).popcap = 32767;
  City(next).wealth = 10000;
  City(capital).nat = rome;
  ASSERT_TRUE(MoveCapital(w.ctx, carthage));
  ASSERT_EQ(Nation(carthage).capital, next);
  EXPECT_EQ(City(next).pop, 32767);
  EXPECT_EQ(City(next).popcap, 32767);
  EXPECT_EQ(City(next).wealth, 10000);
}

}  // namespace
}  // namespace marevast
