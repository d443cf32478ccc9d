// The game the file targets open their inputs over: a new game on the shipped scenario (or the
// one MAREVAST_SCENARIO names), set up once per fuzzing process. Without it no input can be
// tried, so the process stops with the reason.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/GameFileTrial.h"

namespace marevast {

inline const GameState& FuzzBaseGame() {
  static const GameState* base = [] {
    auto* s = new GameState;
    const char* path = std::getenv("MAREVAST_SCENARIO");
    std::string why;
    if (!TrialBase(path ? path : MAREVAST_FUZZ_SCENARIO, *s, why)) {
      std::fprintf(stderr, "%s\n", why.c_str());
      std::abort();
    }
    return s;
  }();
  return *base;
}

}  // namespace marevast
