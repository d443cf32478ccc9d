// Whole-game properties of the world rules: cycles of play on random small worlds and on the
// shipped scenario, with random moves, attacks and relation changes made through the game's own
// routines, keep every invariant; and the same seed with the same orders gives the same game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "combat/StrategicCombat.h"
#include "computer/ComputerTurn.h"
#include "maps/Movement.h"
#include "policy/Relations.h"
#include "state/Geometry.h"
#include "state/HeadlessFrontend.h"
#include "state/Invariants.h"
#include "state/NewGame.h"
#include "state/SavedGame.h"
#include "state/ScenarioFile.h"
#include "state/SharedOps.h"
#include "support/SmallWorld.h"
#include "turns/TurnSequence.h"

namespace marevast {
namespace {

TCoords RandomLand(RandomGenerator& r) {
  return Sq(smallLandX0 + 1 + r.Random(smallLandX1 - smallLandX0 - 1),
            smallLandY0 + 1 + r.Random(smallLandY1 - smallLandY0 - 1));
}

// A random world on the small map: every nation with a capital and a few cities (some on the
// coast), armies in the field and aboard, fleets at sea and in the yards, recruits, random
// relations, treasuries, taxes and calendar.
void BuildRandomWorld(SmallWorld& w, RandomGenerator& r) {
  GameState& s = w.s();
  std::vector<int> ports;
  for (int n = 0; n < nationcount; ++n) {
    for (int k = 0, cities = 2 + r.Random(3); k < cities; ++k) {
      TCoords sq = k == 1 ? Sq(r.Random(2) ? smallLandX0 : smallLandX1, smallLandY0 + r.Random(30)) : RandomLand(r);
      while (k == 0 && !IsLandCode(s.Square(sq))) sq = RandomLand(r);  // every nation has a capital
      if (!IsLandCode(s.Square(sq))) continue;
      const int c = w.AddCity(n, sq, 5 + r.Random(60), k == 0);
      if (c < 0) continue;
      TCity& city = s.cities[c];
      city.loyalty = static_cast<int16_t>(20 + r.Random(80));
      city.fort = static_cast<int16_t>(r.Random(100) + (r.Random(3) == 0 ? 100 * r.Random(30) : 0));
      if (r.Random(5) == 0) city.allegiance = static_cast<int16_t>(r.Random(nationcount));
      if (k == 1) ports.push_back(c);
    }
    TNation& nat = s.nations[n];
    nat.money = -3000 + r.Random(9000);
    nat.taxrate = static_cast<int16_t>(r.Random(41));
    nat.mobrate = static_cast<int16_t>(r.Random(60));
    nat.enemies = static_cast<uint16_t>(r.Random(65536) & ~(1u << n));
    for (int slot = 0, used = r.Random(4); slot < used; ++slot)
      nat.recruits[slot] = TRecruit{static_cast<int16_t>(2 * r.Random(13)), static_cast<int16_t>(r.Random(5)),
                                    static_cast<int16_t>(200 + 100 * r.Random(30)), nat.capital};
    for (int a = 0, armies = r.Random(3); a < armies; ++a) {
      const TCoords sq = RandomLand(r);
      if (!IsLandCode(s.Square(sq))) continue;
      std::vector<UnitSpec> units;
      for (int u = 0, count = 1 + r.Random(6); u < count; ++u)
        units.push_back(UnitSpec{static_cast<int16_t>(r.Random(5)), static_cast<int16_t>(500 + r.Random(3500)),
                                 static_cast<int16_t>(3 + r.Random(7)),
                                 static_cast<int16_t>(r.Random(4) == 0 ? 1 + r.Random(50) : 0)});
      const int army = w.AddArmy(n, sq, units);
      s.armies[army].supply = static_cast<int16_t>(r.Random(600));
      s.armies[army].money = static_cast<int16_t>(r.Random(400));
    }
  }
  for (int p : ports) {
    const TCity& city = s.cities[p];
    const TCoords sea = Sq(city.crds.xcrd == smallLandX0 ? smallLandX0 - 1 : smallLandX1 + 1, city.crds.ycrd);
    if (r.Random(2) == 0 && s.Square(sea) == codeSea) {
      const int f = w.AddFleet(city.nat, sea, 5 + r.Random(60));
      s.fleets[f].cond = static_cast<int16_t>(45 + r.Random(56));
      if (r.Random(3) == 0) w.AddArmyAboard(city.nat, f, {{1, 2000}, {3, 1000}});
    } else if (r.Random(3) == 0) {
      w.AddFleetBuilding(city.nat, p, 2 * (1 + r.Random(12)));
    }
  }
  for (int a = 0; a < nationcount; ++a)
    for (int b = a + 1; b < nationcount; ++b) {
      const int pick = r.Random(10);
      if (pick < 4) w.SetRelation(a, b, static_cast<int16_t>(pick));
      if (pick == 4) w.SetRelation(a, b, static_cast<int16_t>(-1 - r.Random(24)));
    }
  w.PlaceMercTemplates(s.cities[s.nations[0].capital].crds);
  for (int i = nationcount - 1; i > 0; --i) std::swap(s.playorder[i], s.playorder[r.Random(i + 1)]);
  s.playpos = static_cast<int16_t>(r.Random(nationcount));
  s.turn = s.playorder[s.playpos];
  s.week = static_cast<int16_t>(1 + 2 * r.Random(6));
  s.season = static_cast<int16_t>(r.Random(4));
}

TCoords NearbySquare(const GameState& s, TCoords from, RandomGenerator& r) {
  (void)s;
  return Sq(std::clamp(from.xcrd - 6 + r.Random(13), 1, maplength - 1),
            std::clamp(from.ycrd - 6 + r.Random(13), 1, mapheight - 1));
}

// The orders of the nation on turn, drawn from the orders' own generator and carried out through
// the game's routines: relation changes, army marches (which visit or attack what they reach),
// direct attacks on adjacent enemies, fleet voyages and fleet battles, embarking and landing.
void RandomOrders(GameContext& ctx, RandomGenerator& r) {
  GameState& s = ctx.state();
  const int t = s.turn;
  if (s.nations[t].unity == 0) return;
  if (r.Random(4) == 0) {
    const int b = r.Random(nationcount);
    if (b != t && s.nations[b].unity > 0) SetRelation(ctx, t, b, r.Random(4));
  }
  for (int a = 0; a < s.armiestotal; ++a) {
    const TArmy& army = s.armies[a];
    if (army.nat != t || army.under == -1 || army.moves <= 0 || r.Random(3) == 0) continue;
    // An enemy next to the army is attacked at once now and then.
    bool attacked = false;
    for (int c = 0; c < citycount && !attacked; ++c) {
      const TCity& city = s.cities[c];
      if (city.nat >= 0 && city.nat != t && s.nations[t].relations[city.nat] == relWar &&
          AdjacentSquares(city.crds, army.crds) && r.Random(2) == 0) {
        ArmyAttacksCity(ctx, a, c);
        attacked = true;
      }
    }
    for (int d = 0; d < s.armiestotal && !attacked; ++d) {
      const TArmy& other = s.armies[d];
      if (other.nat >= 0 && other.nat != t && other.under != -1 && s.nations[t].relations[other.nat] == relWar &&
          AdjacentSquares(other.crds, army.crds) && r.Random(2) == 0) {
        ArmyAttacksArmy(ctx, a, d);
        attacked = true;
      }
    }
    if (attacked || s.armies[a].nat != t) continue;
    const int kind = r.Random(3);
    TCoords target = NearbySquare(s, army.crds, r);
    if (kind == 0) {
      const int c = r.Random(citycount);
      if (s.cities[c].nat >= 0) target = s.cities[c].crds;
    }
    MoveArmy(ctx, a, target);
    if (s.armies[a].nat != t || s.armies[a].under == -1) continue;
    for (int f = 0; f < s.fleetstotal; ++f) {
      const TFleet& fleet = s.fleets[f];
      if (fleet.nat == t && fleet.weekno == -1 && fleet.army == -1 && AdjacentSquares(fleet.crds, s.armies[a].crds) &&
          r.Random(2) == 0) {
        Embark(ctx, a, f);
        break;
      }
    }
  }
  for (int f = 0; f < s.fleetstotal; ++f) {
    const TFleet& fleet = s.fleets[f];
    if (fleet.nat != t || fleet.weekno != -1 || fleet.moves <= 0 || r.Random(3) == 0) continue;
    bool fought = false;
    for (int g = 0; g < s.fleetstotal && !fought; ++g) {
      const TFleet& other = s.fleets[g];
      if (other.nat >= 0 && other.nat != t && other.weekno == -1 && s.nations[t].relations[other.nat] == relWar &&
          AdjacentSquares(other.crds, fleet.crds)) {
        FleetAttacksFleet(ctx, f, g);
        fought = true;
      }
    }
    if (fought || s.fleets[f].nat != t) continue;
    MoveFleet(ctx, f, NearbySquare(s, fleet.crds, r));
    if (s.fleets[f].nat == t && s.fleets[f].army >= 0 && r.Random(2) == 0)
      Land(ctx, f, NearbySquare(s, s.fleets[f].crds, r));
  }
}

// Plays whole cycles: each nation's turn starts with the tables packed, is either the computer
// nation's own turn or random orders followed by the hand-over, and the invariants are checked
// after every turn. Returns the first violations found (empty when the world stayed sound).
std::vector<std::string> PlayCycles(GameContext& ctx, RandomGenerator& orders, int cycles, std::string& where) {
  GameState& s = ctx.state();
  for (int turn = 0; turn < cycles * nationcount; ++turn) {
    PackArmiesAndFleets(s);
    if (orders.Random(2) == 0) {
      ComputerTurn(ctx);
    } else {
      RandomOrders(ctx, orders);
      AdvanceTurn(ctx);
    }
    std::vector<std::string> violations = CheckInvariants(s);
    if (!violations.empty()) {
      where = "turn " + std::to_string(turn) + ", year " + std::to_string(s.year) + ", week " + std::to_string(s.week);
      return violations;
    }
  }
  return {};
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

TEST(WorldProperties, RandomSmallWorldsStaySoundThroughManyCycles) {
  int captured = 0, fallen = 0, armiesLost = 0;  // the play must really change the world
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    SmallWorld w(seed);
    RandomGenerator orders(seed * 7919u);
    BuildRandomWorld(w, orders);
    ASSERT_TRUE(w.Sound()) << "seed " << seed << ": the world built is not sound";
    const GameState start = w.s();
    std::string where;
    const std::vector<std::string> violations = PlayCycles(w.ctx, orders, 60, where);
    EXPECT_TRUE(violations.empty()) << "seed " << seed << ", " << where << ":\n" << Joined(violations);
    for (int c = 0; c < citycount; ++c) captured += w.s().cities[c].nat != start.cities[c].nat;
    for (int n = 0; n < nationcount; ++n) fallen += w.s().nations[n].unity == 0;
    armiesLost += std::max(0, start.armiestotal - w.s().armiestotal);
  }
  ::testing::Test::RecordProperty("cities_changed_hands", captured);
  ::testing::Test::RecordProperty("nations_fallen", fallen);
  ::testing::Test::RecordProperty("armies_lost", armiesLost);
  EXPECT_GT(captured, 0);
  EXPECT_GT(armiesLost, 0);
}

bool LoadShippedScenario(GameContext& ctx, uint32_t seed) {
  if (!std::filesystem::exists(MAREVAST_SCENARIO_FILE)) return false;
  const FileResult read = ReadScenario(ctx.state(), MAREVAST_SCENARIO_FILE);
  EXPECT_TRUE(read.ok) << read.message;
  SetUpNewGameWithSeed(ctx, seed);
  return read.ok;
}

TEST(WorldProperties, TheShippedScenarioStaysSoundThroughManyCycles) {
  HeadlessFrontend ui;
  GameContext ctx(ui);
  if (!LoadShippedScenario(ctx, 2026)) GTEST_SKIP() << "no shipped scenario at " << MAREVAST_SCENARIO_FILE;
  ASSERT_TRUE(CheckInvariants(ctx.state()).empty()) << Joined(CheckInvariants(ctx.state()));
  RandomGenerator orders(99);
  const GameState start = ctx.state();
  std::string where;
  const std::vector<std::string> violations = PlayCycles(ctx, orders, 60, where);
  EXPECT_TRUE(violations.empty()) << where << ":\n" << Joined(violations);
  int captured = 0;
  for (int c = 0; c < citycount; ++c) captured += ctx.state().cities[c].nat != start.cities[c].nat;
  ::testing::Test::RecordProperty("cities_changed_hands", captured);
  ::testing::Test::RecordProperty("armies", ctx.state().armiestotal);
  ::testing::Test::RecordProperty("year", ctx.state().year);
  EXPECT_EQ(ctx.state().year, start.year - 2);  // 60 cycles: ten seasons
}

// A human player in the shipped scenario ends turn after turn: each End turn lets the fifteen
// computer nations play and brings the player's next turn exactly once, two weeks later.
TEST(WorldProperties, AHumanPlayerGetsOneTurnACycleInTheShippedScenario) {
  HeadlessFrontend ui;
  GameContext ctx(ui);
  if (!LoadShippedScenario(ctx, 77)) GTEST_SKIP() << "no shipped scenario at " << MAREVAST_SCENARIO_FILE;
  GameState& s = ctx.state();
  const int player = s.playorder[5];
  s.nations[player].human = 1;
  NextPlayer(ctx);
  ASSERT_EQ(s.turn, player);
  int cycles = 0;
  for (int cycle = 0; cycle < 24 && s.nations[player].human; ++cycle, ++cycles) {
    const int week = s.week, opened = static_cast<int>(ui.selectedNations.size());
    ASSERT_TRUE(EndTurn(ctx));
    if (!s.nations[player].human) break;  // the player's game may end (a lost capital, debts)
    EXPECT_EQ(s.turn, player);
    EXPECT_EQ(s.week, (week + 2) % 12);
    EXPECT_EQ(ui.selectedNations.size(), static_cast<size_t>(opened + 1));
    const std::vector<std::string> violations = CheckInvariants(s);
    ASSERT_TRUE(violations.empty()) << "cycle " << cycle << ":\n" << Joined(violations);
  }
  ::testing::Test::RecordProperty("cycles_played", cycles);
  EXPECT_GT(cycles, 0);
}

// The saved game after some cycles from a seed, with orders from a second seed.
std::vector<uint8_t> PlayedGame(uint32_t seed, bool scenario) {
  SmallWorld w(seed);
  RandomGenerator orders(seed + 1);
  if (scenario) {
    if (!LoadShippedScenario(w.ctx, seed)) return {};
  } else {
    BuildRandomWorld(w, orders);
  }
  std::string where;
  PlayCycles(w.ctx, orders, 12, where);
  return EncodeSavedGame(w.s());
}

TEST(WorldProperties, TheSameSeedAndOrdersGiveTheSameSavedGame) {
  const std::vector<uint8_t> first = PlayedGame(5, false);
  EXPECT_EQ(first, PlayedGame(5, false));
  EXPECT_NE(first, PlayedGame(6, false));
}

TEST(WorldProperties, TheShippedScenarioPlaysTheSameFromTheSameSeed) {
  const std::vector<uint8_t> first = PlayedGame(11, true);
  if (first.empty()) GTEST_SKIP() << "no shipped scenario at " << MAREVAST_SCENARIO_FILE;
  EXPECT_EQ(first, PlayedGame(11, true));
}

}  // namespace
}  // namespace marevast
