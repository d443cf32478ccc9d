#include "support/GameFileTrial.h"

#include <memory>

#include "combat/Battle.h"
#include "combat/BattleChecks.h"
#include "combat/BattleEnd.h"
#include "turns/TurnSequence.h"
#include "state/HeadlessFrontend.h"
#include "state/Invariants.h"
#include "state/NewGame.h"
#include "state/SavedGame.h"
#include "state/ScenarioFile.h"
#include "state/SharedOps.h"

namespace marevast {

namespace {

constexpr int battleTurnLimit = 60;  // side turns; a battle still on then is left as it stands

std::string Broken(const GameState& s, const std::string& when) {
  std::vector<std::string> broken = CheckInvariants(s, 1);
  return broken.empty() ? std::string{} : when + ": " + broken.front();
}

// The computer plays every side: a battle in progress is fought out first, then whole turns.
std::string Play(GameContext& ctx, int cycles) {
  GameState& s = ctx.state();
  for (TNation& n : s.nations) n.human = 0;
  if (s.battleon) {
    TBattleMap battle(ctx);
    battle.concludeBattle = false;
    battle.turnlimit = battleTurnLimit;
    battle.StartBattle();
    if (s.battleon) return {};
    TBattleOver over(ctx);
    over.InitializeForm();
    over.OK();
    if (std::string fault = Broken(s, "after the battle in progress"); !fault.empty()) return fault;
  }
  for (int cycle = 0; cycle < cycles; ++cycle) {
    // A cycle ends when the order of play comes round to its first place again.
    for (int turn = 0; turn < nationcount; ++turn) {
      PackArmiesAndFleets(s);
      ComputerTurn(ctx);
      if (s.battleon) return {};  // only a human-led side fights on the battlefield
      if (s.playpos == 0) break;
    }
    // Once a cycle: the checks cost more than the turns under the fuzzer's instrumentation.
    if (std::string fault = Broken(s, "after cycle " + std::to_string(cycle + 1)); !fault.empty()) return fault;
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

FileTrial TrySavedGame(const GameState& base, std::span<const uint8_t> bytes, int cycles) {
  HeadlessFrontend ui;
  GameContext ctx(ui);
  ctx.state() = base;
  ctx.rng.Seed(1);
  FileTrial trial;
  FileResult loaded = DecodeSavedGame(bytes, ctx.state(), "trial.sav", CheckBattleInProgress);
  trial.accepted = loaded.ok;
  trial.message = loaded.message;
  if (!loaded) {
    if (!(ctx.state() == base)) trial.fault = "the refused file changed the game";
    return trial;
  }
  trial.fault = Play(ctx, cycles);
  return trial;
}

FileTrial TryScenario(std::span<const uint8_t> bytes, int cycles) {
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
  trial.fault = Play(ctx, cycles);
  return trial;
}

}  // namespace marevast
