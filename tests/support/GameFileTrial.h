// A game file put to the test as a damaged copy or a hostile download would reach the game: it
// is loaded as the game loads it, and a file the game accepts is played on for a few cycles by
// the computer on every side, a battle in progress fought to its end first, with every invariant
// checked after the battle and after every cycle. Shared by the fuzz targets (fuzz/) and the
// regression tests that load every file the fuzzers ever found (tests/regression/).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "state/Tables.h"

namespace marevast {

struct FileTrial {
  bool accepted = false;
  std::string message;   // the loader's message for a refused file
  std::string fault;     // empty when all went well: a refused load that changed the game, or the
                         // first invariant the play broke, with when it broke
};

// The base a saved game is loaded over: the shipped scenario set up as a new game with seed 1.
// Empty (and the reason in why) when the scenario cannot be read.
bool TrialBase(const std::string& scenario, GameState& base, std::string& why);

// Loads bytes as a saved game over a copy of base and, when accepted, plays `cycles` cycles.
FileTrial TrySavedGame(const GameState& base, std::span<const uint8_t> bytes, int cycles);

// Reads bytes as a scenario file and, when accepted, sets up a new game (seed 1) and plays it
// from the last week of its first season, so that the quarterly processing comes first.
FileTrial TryScenario(std::span<const uint8_t> bytes, int cycles);

}  // namespace marevast
