#include "support/GameFileTrial.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "combat/BattleChecks.h"
#include "combat/BattleEnd.h"
#include "combat/TBattleMap.h"
#include "state/HeadlessFrontend.h"
#include "state/Invariants.h"
#include "state/NewGame.h"
#include "state/SavedGame.h"
#include "state/ScenarioFile.h"
#include "state/SharedOps.h"
#include "turns/TurnSequence.h"

namespace marevast {

namespace {

// Side turns the generals are given to decide a battle; then the side on turn surrenders, so
// that every battle ends and its result is written back.
constexpr int battleTurnLimit = 120;

std::string Broken(const GameState& s, const std::string& when) {
  std::vector<std::string> broken = CheckInvariants(s, 1);
  return broken.empty() ? std::string{} : when + ": " + broken.front();
}

// The battle in progress, fought by the computer on both sides to its end.
std::string FightBattle(GameContext& ctx) {
  GameState& s = ctx.state();
  std::string fault;
  TBattleMap battle(ctx);
  battle.concludeBattle = false;
  battle.turnlimit = battleTurnLimit;
  battle.afterAction = [&] {
    if (!fault.empty()) return;
    std::vector<std::string> broken = CheckBattleState(s, 1);
    if (!broken.empty()) fault = "in the battle, turn " + std::to_string(s.batturn) + ": " + broken.front();
  };
  battle.StartBattle();
  if (s.battleon) {
    battle.turnlimit = 0;
    battle.Surrender();
  }
  if (!fault.empty()) return fault;
  if (s.battleon) return "the battle in progress did not end when a side surrendered";
  ConcludeBattle(ctx, FindBattleOutcome(s));
  return Broken(s, "after the battle in progress");
}

// The computer plays every side from the state in ctx: a battle in progress first, then whole
// turns, the invariants checked after each.
std::string Play(GameContext& ctx, const TrialPlay& play) {
  GameState& s = ctx.state();
  for (TNation& n : s.nations) n.human = 0;
  if (s.battleon)
    if (std::string fault = FightBattle(ctx); !fault.empty()) return fault;
  for (int cycle = 0; cycle < play.cycles; ++cycle) {
    // A cycle ends when the order of play comes round to its first place again.
    for (int turn = 0; turn < nationcount; ++turn) {
      const int nation = s.turn;
      PackArmiesAndFleets(s);
      ComputerTurn(ctx);
      if (s.battleon) return "a computer turn started a battle on the battlefield";
      const bool last = s.playpos == 0;
      if (play.everyturn || last)
        if (std::string fault = Broken(
                s, "cycle " + std::to_string(cycle + 1) + ", after the turn of nation " + std::to_string(nation));
            !fault.empty())
          return fault;
      if (last) break;
    }
  }
  return {};
}

// Plays the accepted state once for each seed, each time from the state as accepted.
std::string PlayWithEachSeed(const GameContext& accepted, const TrialPlay& play) {
  for (uint32_t seed = 1; seed <= static_cast<uint32_t>(play.seeds); ++seed) {
    GameContext ctx(accepted);
    ctx.rng.Seed(seed);
    if (std::string fault = Play(ctx, play); !fault.empty()) return "seed " + std::to_string(seed) + ", " + fault;
  }
  return {};
}

}  // namespace

bool TrialBase(const std::string& scenario, GameState& base, std::string& why) {
  HeadlessFrontend ui;
  GameContext ctx(ui);
  FileResult read = ReadScenario(ctx.state(), scenario);
  if (!read) {
    why = read.message;
    return false;
  }
  SetUpNewGameWithSeed(ctx, 1);
  base = ctx.state();
  return true;
}

FileTrial TrySavedGame(const GameState& base, std::span<const uint8_t> bytes, TrialPlay play) {
  HeadlessFrontend ui;
  GameContext ctx(ui);
  ctx.state() = base;
  FileTrial trial;
  FileResult loaded = DecodeSavedGame(bytes, ctx.state(), "trial.sav", CheckBattleInProgress);
  trial.accepted = loaded.ok;
  trial.message = loaded.message;
  if (!loaded) {
    if (!(ctx.state() == base)) trial.fault = "the refused file changed the game";
    return trial;
  }
  trial.fault = PlayWithEachSeed(ctx, play);
  return trial;
}

FileTrial TryScenario(std::span<const uint8_t> bytes, TrialPlay play) {
  HeadlessFrontend ui;
  GameContext ctx(ui);
  auto before = std::make_unique<GameState>(ctx.state());
  FileTrial trial;
  FileResult read = DecodeScenario(bytes, ctx.state(), "trial.dat");
  trial.accepted = read.ok;
  trial.message = read.message;
  if (!read) {
    if (!(ctx.state() == *before)) trial.fault = "the refused file changed the game";
    return trial;
  }
  SetUpNewGameWithSeed(ctx, 1);
  if (std::string fault = Broken(ctx.state(), "the new game"); !fault.empty()) {
    trial.fault = fault;
    return trial;
  }
  // Played from the last week of the first season, so that the quarterly processing (upkeep,
  // growth, income) meets the scenario's values within the first cycle.
  ctx.state().week = 11;
  trial.fault = PlayWithEachSeed(ctx, play);
  return trial;
}

std::vector<std::string> FilesIn(const std::string& dir) {
  std::vector<std::string> files;
  if (std::filesystem::is_directory(dir))
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.is_regular_file()) files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace marevast
