// The game context every routine takes first: the tables of one game, its random generator and
// the frontend that shows what the rules say. No hidden globals, so several games live in one
// process (parallel tests, the simulator's threads).
#pragma once

#include <memory>

#include "state/Frontend.h"
#include "state/Random.h"
#include "state/Tables.h"

namespace marevast {

// How play is continued for the game: the turn-sequence routines at work and whether the world is
// being processed between two turns (turns/TurnControl.h). Only meaningful while such a routine
// runs; never saved, and a copied context starts with none.
struct PlayControl {
  int events = 0;        // open play events
  int processing = 0;    // weekly or quarterly processing running
  bool pending = false;  // NextPlayer was asked for while an event was open
  int deposing = 0;         // leader depositions running
  bool endturndue = false;  // a leader deposed on turn ends the turn once the deposition is over
};

struct GameContext {
  // The state is large (about 300 KB), so it lives on the heap and a context is cheap to make.
  explicit GameContext(Frontend& ui) : statePtr(std::make_unique<GameState>()), frontend(&ui) {}
  GameContext(const GameContext& other)
      : statePtr(std::make_unique<GameState>(*other.statePtr)), rng(other.rng), frontend(other.frontend) {}
  // Assigning a game replaces tables, generator and frontend; the play under way stays as it is.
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
  PlayControl play;
};

}  // namespace marevast
