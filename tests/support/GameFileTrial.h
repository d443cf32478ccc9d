// A game file put to the test as a damaged copy or a hostile download would reach the game: it
// is loaded as the game loads it, and a file the game accepts is played on by the computer on
// every side, once for each of two seeds (by default): a battle in progress is fought to its end first (the
// side on turn gives up a battle the generals have not decided after many turns), then whole
// cycles, at least a quarter's (six cycles: the quarterly processing always comes among them).
// Every invariant is checked after every action of the battle, after the battle and after every
// turn. Shared by the fuzz targets (fuzz/), the regression tests that load every file the fuzzers
// ever found (tests/regression/) and the property run over mutated saved games.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "state/Tables.h"

namespace marevast {

struct FileTrial {
  bool accepted = false;
  std::string message;  // the loader's message for a refused file
  std::string fault;    // empty when all went well: a refused load that changed the game, or the
                        // first invariant the play broke, with when it broke
};

// How an accepted file is played: cycles (at least a quarter, so that the quarterly processing
// meets the file's values), with how many of the seeds 1, 2, ..., and whether the invariants are
// checked after every turn or only after every cycle (a long run over many files).
struct TrialPlay {
  int cycles = 6;
  int seeds = 2;
  bool everyturn = true;
};

// The base a saved game is loaded over: the shipped scenario set up as a new game with seed 1.
// Empty (and the reason in why) when the scenario cannot be read.
bool TrialBase(const std::string& scenario, GameState& base, std::string& why);

// Loads bytes as a saved game over a copy of base and, when accepted, plays it as `play` says.
FileTrial TrySavedGame(const GameState& base, std::span<const uint8_t> bytes, TrialPlay play = {});

// Reads bytes as a scenario file and, when accepted, sets up a new game (seed 1) and plays it
// from the last week of its first season, so that the quarterly processing comes first.
FileTrial TryScenario(std::span<const uint8_t> bytes, TrialPlay play = {});

// The files of a folder of trial inputs (a fuzzer's seeds, the inputs it found), sorted by path;
// none when the folder does not exist.
std::vector<std::string> FilesIn(const std::string& dir);

}  // namespace marevast
