// Benchmarks of games by mail on the shipped scenario: deriving a nation's key from a password
// (the game's Argon2id cost), writing and signing a turn file, reading and checking one, and a
// whole turn by mail (opened, unlocked, played by the computer nations to the next human, written).
// Run: <build>/bench/marevast-bench-mail
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "mail/MailGame.h"
#include "state/HeadlessFrontend.h"
#include "state/NewGame.h"
#include "state/ScenarioFile.h"
#include "turns/PickLeaders.h"
#include "turns/TurnSequence.h"

namespace marevast {
namespace {

const std::map<int, std::string> passwords = {{0, "Tiber"}, {1, "Byrsa"}, {4, "Pella"}};

// A new game on the shipped scenario with Rome, Carthage and Macedonia by mail; its first turn.
struct FirstTurn {
  HeadlessFrontend ui;
  GameContext ctx{ui};
  std::vector<uint8_t> bytes;
  TurnFile header;
  bool ok = false;
  FirstTurn() {
    if (!ReadScenario(ctx.state(), MAREVAST_SCENARIO_FILE)) return;
    SetUpNewGameWithSeed(ctx, 11);
    LeaderChoices leaders = CurrentLeaders(ctx.state());
    for (const auto& [nation, password] : passwords) leaders[nation].human = true;
    ApplyLeaderChoices(ctx, leaders);
    MailGame game(ctx, {});
    game.turnWritten = [this](const std::vector<uint8_t>& b, const TurnFile& h) { bytes = b, header = h; };
    ok = game.Create(passwords, LeastCost()).ok;
  }
};

const FirstTurn& First() {
  static const FirstTurn* first = new FirstTurn;
  return *first;
}

void BM_DeriveNationKey(benchmark::State& state) {
  for (auto _ : state) {
    NationKey key;
    SigningKey signing;
    benchmark::DoNotOptimize(MakeNationKey(1, "Melqart's fire", InteractiveCost(), key, signing));
  }
}
BENCHMARK(BM_DeriveNationKey)->Unit(benchmark::kMillisecond);

void BM_WriteTurnFile(benchmark::State& state) {
  const FirstTurn& f = First();
  if (!f.ok) return state.SkipWithError("no scenario");
  TurnFile file;
  auto game = std::make_unique<GameState>(f.ctx.state());
  ReadTurnFile(f.bytes, "bench", file, *game);
  SigningKey key;
  UnlockNationKey(*file.KeyOf(file.signer), passwords.at(file.signer), key);
  for (auto _ : state) benchmark::DoNotOptimize(EncodeTurnFile(file, key));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_WriteTurnFile)->Unit(benchmark::kMicrosecond);

void BM_ReadTurnFile(benchmark::State& state) {
  const FirstTurn& f = First();
  if (!f.ok) return state.SkipWithError("no scenario");
  auto game = std::make_unique<GameState>(f.ctx.state());
  for (auto _ : state) {
    TurnFile file;
    benchmark::DoNotOptimize(ReadTurnFile(f.bytes, "bench", file, *game).ok);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}
BENCHMARK(BM_ReadTurnFile)->Unit(benchmark::kMicrosecond);

void BM_TurnByMail(benchmark::State& state) {
  const FirstTurn& f = First();
  if (!f.ok) return state.SkipWithError("no scenario");
  HeadlessFrontend ui;
  GameContext ctx(ui);
  for (auto _ : state) {
    ctx.state() = f.ctx.state();
    MailGame game(ctx, {});
    std::vector<uint8_t> next;
    game.turnWritten = [&](const std::vector<uint8_t>& b, const TurnFile&) { next = b; };
    game.Open(f.bytes, "bench");
    game.Unlock(passwords.at(f.header.onturn));
    BeginHumanTurn(ctx);
    game.EndTurn();
    benchmark::DoNotOptimize(next.size());
  }
}
BENCHMARK(BM_TurnByMail)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marevast

BENCHMARK_MAIN();
