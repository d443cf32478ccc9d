// Whole all-computer games on the shipped scenario: every invariant holds after every turn, and
// a game is a function of its seed. Skipped while the scenario file has not been built.
#include <gtest/gtest.h>

#include <filesystem>

#include "computer/ComputerTurn.h"
#include "state/HeadlessFrontend.h"
#include "state/Invariants.h"
#include "state/NewGame.h"
#include "state/SavedGame.h"
#include "state/ScenarioFile.h"
#include "state/SharedOps.h"
#include "turns/TurnSequence.h"

namespace marevast {
namespace {

class ShippedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(MAREVAST_SCENARIO_FILE))
      GTEST_SKIP() << "no scenario file at " << MAREVAST_SCENARIO_FILE;
  }
  // A new all-computer game with the seed.
  static void NewGame(GameContext& ctx, uint32_t seed) {
    ASSERT_TRUE(ReadScenario(ctx.state(), MAREVAST_SCENARIO_FILE).ok);
    SetUpNewGameWithSeed(ctx, seed);
    for (TNation& n : ctx.state().nations) n.human = 0;
  }
};

// Every nation led by the classic computer, then every nation by the challenging one.
TEST_F(ShippedGame, EveryInvariantHoldsAfterEveryTurnForThreeYears) {
  for (bool challenging : {false, true}) {
    SCOPED_TRACE(challenging ? "challenging computer" : "classic computer");
    HeadlessFrontend ui;
    GameContext ctx(ui);
    NewGame(ctx, 20261221);
    if (challenging) ctx.challenging.set();
    GameState& s = ctx.state();
    ASSERT_TRUE(CheckInvariants(s).empty());
    for (int turn = 0; turn < 3 * 24 * nationcount; ++turn) {
      PackArmiesAndFleets(s);
      ComputerTurn(ctx);
      ASSERT_FALSE(s.battleon);
      std::vector<std::string> broken = CheckInvariants(s);
      ASSERT_TRUE(broken.empty()) << "turn " << turn << ": " << broken.front();
    }
    EXPECT_EQ(s.year, startyear - 3);
  }
}

TEST_F(ShippedGame, OneSeedOneGame) {
  HeadlessFrontend ui1, ui2;
  GameContext a(ui1), b(ui2);
  NewGame(a, 77);
  NewGame(b, 77);
  for (int cycle = 0; cycle < 2 * 24; ++cycle) {
    PlayComputerCycle(a);
    PlayComputerCycle(b);
  }
  EXPECT_EQ(EncodeSavedGame(a.state()), EncodeSavedGame(b.state()));
  EXPECT_EQ(a.rng, b.rng);

  GameContext c(ui1);
  NewGame(c, 78);
  for (int cycle = 0; cycle < 2 * 24; ++cycle) PlayComputerCycle(c);
  EXPECT_NE(EncodeSavedGame(a.state()), EncodeSavedGame(c.state())) << "another seed, another game";
}

// The direction of the seat test, on a few seeds: the even-numbered nations led by the
// challenging computer end 250 BC holding more cities than the same nations led by the classic.
TEST_F(ShippedGame, ChallengingNationsEndHoldingMoreCitiesThanTheirClassicSelves) {
  auto evencities = [](uint32_t seed, bool challenging) {
    HeadlessFrontend ui;
    GameContext ctx(ui);
    NewGame(ctx, seed);
    for (int n = 0; n < nationcount; n += 2) ctx.challenging.set(static_cast<std::size_t>(n), challenging);
    for (int cycle = 0; cycle < 20 * 24; ++cycle) PlayComputerCycle(ctx);
    int cities = 0;
    for (int n = 0; n < nationcount; n += 2) cities += ctx.state().nations[n].citytot;
    return cities;
  };
  int classic = 0, challenging = 0;
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    classic += evencities(seed, false);
    challenging += evencities(seed, true);
  }
  EXPECT_GT(challenging, classic);
}

}  // namespace
}  // namespace marevast
