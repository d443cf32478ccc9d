// Benchmarks on the shipped scenario. Each one starts from the same position -- a new game
// (seed 1) played by the computer for two years -- restored outside the timing, so every
// iteration measures the same work.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>

#include <memory>
#include <string>

#include "combat/BattleChecks.h"
#include "computer/ComputerTurn.h"
#include "state/GameContext.h"
#include "state/NewGame.h"
#include "state/SavedGame.h"
#include "state/ScenarioFile.h"
#include "state/SharedOps.h"
#include "state/UnattendedFrontend.h"
#include "turns/TurnSequence.h"
#include "turns/WeeklyProcessing.h"

namespace marevast {
namespace {

// The position every benchmark starts from; nullptr (with the reason) without a scenario file.
struct Position {
  UnattendedFrontend ui{goOnWithoutPeace};
  std::unique_ptr<GameContext> ctx;
  std::string error;
};

const Position& StartPosition() {
  static Position position = [] {
    Position p;
    p.ctx = std::make_unique<GameContext>(p.ui);
    FileResult read = ReadScenario(p.ctx->state(), MAREVAST_SCENARIO_FILE);
    if (!read) {
      p.error = read.message;
      p.ctx.reset();
      return p;
    }
    SetUpNewGameWithSeed(*p.ctx, 1);
    for (TNation& n : p.ctx->state().nations) n.human = 0;
    for (int cycle = 0; cycle < 2 * 24; ++cycle) PlayComputerCycle(*p.ctx);
    return p;
  }();
  return position;
}

// A working copy of the start position for one benchmark.
struct Game {
  explicit Game(benchmark::State& state) {
    const Position& p = StartPosition();
    if (!p.ctx) {
      state.SkipWithError(p.error.c_str());
      return;
    }
    ctx = std::make_unique<GameContext>(*p.ctx);
    ctx->frontend = &ui;
  }
  void Restore(benchmark::State& state) {
    state.PauseTiming();
    *ctx = *StartPosition().ctx;
    ctx->frontend = &ui;
    state.ResumeTiming();
  }
  UnattendedFrontend ui{goOnWithoutPeace};
  std::unique_ptr<GameContext> ctx;
};

void BM_FullCycle(benchmark::State& state) {
  Game game(state);
  if (!game.ctx) return;
  for (auto _ : state) {
    game.Restore(state);
    PlayComputerCycle(*game.ctx);
  }
}
BENCHMARK(BM_FullCycle)->Unit(benchmark::kMillisecond);

// One computer turn, packing included, taken in turn from each of the first fifteen places of
// the order (the sixteenth turn ends the cycle with the weekly processing, timed on its own), by
// the classic or the challenging computer.
void TimeComputerTurns(benchmark::State& state, bool challenging) {
  Game game(state);
  if (!game.ctx) return;
  int place = 0;
  for (auto _ : state) {
    game.Restore(state);
    if (challenging) game.ctx->challenging.set();
    GameState& s = game.ctx->state();
    s.playpos = static_cast<int16_t>(place);
    s.turn = s.playorder[place];
    place = (place + 1) % (nationcount - 1);
    PackArmiesAndFleets(s);
    ComputerTurn(*game.ctx);
  }
}
void BM_ComputerTurn(benchmark::State& state) { TimeComputerTurns(state, false); }
BENCHMARK(BM_ComputerTurn)->Unit(benchmark::kMicrosecond);
void BM_ChallengingComputerTurn(benchmark::State& state) { TimeComputerTurns(state, true); }
BENCHMARK(BM_ChallengingComputerTurn)->Unit(benchmark::kMicrosecond);

void BM_WeeklyProcessing(benchmark::State& state) {
  Game game(state);
  if (!game.ctx) return;
  for (auto _ : state) {
    game.Restore(state);
    WeeklyProcessing(*game.ctx);
  }
}
BENCHMARK(BM_WeeklyProcessing)->Unit(benchmark::kMicrosecond);

void BM_SaveGame(benchmark::State& state) {
  Game game(state);
  if (!game.ctx) return;
  const std::string path = "/tmp/marevast-bench-" + std::to_string(::getpid()) + ".sav";
  for (auto _ : state) benchmark::DoNotOptimize(SaveGame(*game.ctx, path));
  std::remove(path.c_str());
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

void BM_LoadGame(benchmark::State& state) {
  Game game(state);
  if (!game.ctx) return;
  const std::string path = "/tmp/marevast-bench-load-" + std::to_string(::getpid()) + ".sav";
  if (!SaveGame(*game.ctx, path)) {
    state.SkipWithError("cannot write the saved game");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(LoadGame(*game.ctx, path, CheckBattleInProgress));
  std::remove(path.c_str());
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marevast

BENCHMARK_MAIN();
