// The game context every routine takes first: the tables of one game, its random generator and
// the frontend that shows what the rules say. No hidden globals, so several games live in one
// process (parallel tests, the simulator's threads).
#pragma once

#include <memory>

#include "state/Frontend.h"
#include "state/Random.h"
#include "state/Tables.h"

namespace marevast {

struct GameContext {
  // The state is large (about 300 KB), so it lives on the heap and a context is cheap to make.
  explicit GameContext(Frontend& ui) : statePtr(std::make_unique<GameState>()), frontend(&ui) {}
  GameContext(const GameContext& other)
      : statePtr(std::make_unique<GameState>(*other.statePtr)), rng(other.rng), frontend(other.frontend) {}
  GameContext& operator=(const GameContext& other) {
    *statePtr = *other.statePtr;
    rng = other.rng;
    frontend = other.frontend;
    return *this;
  }

  GameState& state() { return *statePtr; }
  const GameState& state() const { return *statePtr; }
  Frontend& ui() { return *frontend; }

  std::unique_ptr<GameState> statePtr;
  RandomGenerator rng;
  Frontend* frontend;
};

}  // namespace marevast
