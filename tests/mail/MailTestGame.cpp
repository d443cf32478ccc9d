/*
 * Sets up games with three human nations and plays their turns by fixed rules, so that a test can
 * make the same moves at one desk or by mail. Each machine gets a folder and a context of its own,
 * and the seed alone sets one new game apart from another. Turn files leave a game through its
 * turnWritten callback and come in through OpenTurn, after which PlayerMoves can give the orders.
 */
#include "MailTestGame.h"

#include <unistd.h>

#include "combat/TBattleMap.h"
#include "forces/Orders.h"
#include "maps/Movement.h"
#include "policy/Relations.h"
#include "state/Geometry.h"
#include "state/NewGame.h"
#include "state/ScenarioFile.h"
#include "state/SharedOps.h"
#include "turns/PickLeaders.h"
#include "turns/TurnSequence.h"

namespace marevast::test {

std::string FreshFolder(const std::string& name) {
  // Test programs run side by side: each process and test has folders of its own.
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string folder =
      ::testing::TempDir() + "mail-" + std::to_string(::getpid()) + "-" + (test ? test->name() : "none") + "-" + name;
  // A second call with the same name in one test empties the folder the first call returned.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

void NewThreeHumanGame(GameContext& ctx, uint32_t seed) {
  // A failed ASSERT leaves only this function, so the caller goes on with the context as it is.
  ASSERT_TRUE(ReadScenario(ctx.state(), MAREVAST_SCENARIO_FILE).ok);
  SetUpNewGameWithSeed(ctx, seed);
  LeaderChoices leaders = CurrentLeaders(ctx.state());
  for (const auto& [nation, password] : Passwords()) leaders[nation].human = true;
  ApplyLeaderChoices(ctx, leaders);
}

void PlayerMoves(GameContext& ctx) {
  GameState& s = ctx.state();
  const int t = s.turn;
  if (s.nations[t].capital >= 0) RaiseRecruit(ctx, t, s.nations[t].capital, 0, 1000);
  for (int a = 0; a < s.armiestotal && !s.battleon; ++a) {
    const TArmy& army = s.armies[a];
    // An army aboard a fleet has -1 in under and gets no orders.
    if (army.nat != t || army.under == -1) continue;
    int nearest = -1;
    for (int b = 0; b < s.armiestotal; ++b) {
      const TArmy& other = s.armies[b];
      if (other.nat < 0 || other.nat == t || other.under == -1 || SquareDistance(army.crds, other.crds) > 6) continue;
      // The strict comparison keeps the lowest index when two armies are equally near.
      if (nearest < 0 || SquareDistance(army.crds, other.crds) < SquareDistance(army.crds, s.armies[nearest].crds))
        nearest = b;
    }
    if (nearest >= 0) {
      // War comes before the move, because MoveArmy attacks an army it ends beside only at war.
      if (s.nations[t].relations[s.armies[nearest].nat] != relWar) SetRelation(ctx, t, s.armies[nearest].nat, relWar);
      MoveArmy(ctx, a, s.armies[nearest].crds);
      continue;
    }
    const TCoords target{static_cast<int16_t>(army.crds.xcrd + 2), army.crds.ycrd};
    // Checked before mapdata is indexed: from column maplength - 2 the target would be maplength,
    // one past the last.
    if (target.xcrd >= maplength) continue;
    const int16_t code = s.mapdata[target.xcrd][target.ycrd];
    if (code >= 2 && code <= 11) MoveArmy(ctx, a, target);
  }
}

void GeneralsFightAtDesk(GameContext& ctx) {
  // If a field is over while battleon still holds, the next pass starts a fresh one.
  while (ctx.state().battleon) {
    TBattleMap field(ctx);
    field.StartBattle();
    while (ctx.state().battleon && !field.batover) {
      ASSERT_LE(ctx.state().batturn, absentbattleturns) << "a battle this long ends differently by mail";
      field.ComputerGeneral();
    }
  }
}

std::map<int, std::unique_ptr<Machine>> Machines(uint32_t seed, const std::string& name) {
  std::map<int, std::unique_ptr<Machine>> machines;
  for (const auto& [nation, password] : Passwords()) {
    machines[nation] = std::make_unique<Machine>(FreshFolder(name + "-" + std::to_string(nation)));
    NewThreeHumanGame(machines[nation]->ctx, seed);
  }
  return machines;
}

Post CreateThreeHumanGame(uint32_t seed, const std::string& name) {
  Post post;
  Machine creator(FreshFolder(name + "-creator"));
  NewThreeHumanGame(creator.ctx, seed);
  MailGame game(creator.ctx, creator.ledgerFolder);
  // Set before Create, or the first turn file would be missed.
  post.Watch(game);
  FileResult made = game.Create(Passwords(), LeastCost());
  EXPECT_TRUE(made.ok) << made.message;
  EXPECT_EQ(post.header.turnno, 1u);
  return post;
}

std::vector<TurnReport> OpenTurn(MailGame& game, const std::vector<uint8_t>& bytes, const std::string& password) {
  // Open, then Unlock, then BeginHumanTurn: unlocking is what puts the turn's state into the
  // context.
  FileResult opened = game.Open(bytes, "turn.mvturn");
  EXPECT_TRUE(opened.ok) << opened.message;
  FileResult unlocked = game.Unlock(password);
  EXPECT_TRUE(unlocked.ok) << unlocked.message;
  BeginHumanTurn(game.Context());
  return game.TakeReports();
}

}  // namespace marevast::test
