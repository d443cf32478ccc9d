// The game context every routine takes first: the tables of one game, its random generator and
// the frontend that shows what the rules say. No hidden globals, so several games live in one
// process (parallel tests, the simulator's threads).
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>

#include "state/Frontend.h"
#include "state/Random.h"
#include "state/SinceLastTurn.h"
#include "state/Tables.h"

namespace marevast {

struct GameContext;

// What a game by mail does when play reaches the turn of a player who is not at this desk.
class AwayTurnHandler {
 public:
  virtual void AwayTurnReached(GameContext& ctx) = 0;

 protected:
  ~AwayTurnHandler() = default;
};

// How play is continued for the game: the turn-sequence routines at work and whether the world is
// being processed between two turns (turns/WorldProcessing.h). Only meaningful while such a routine
// runs; never saved, and a copied context starts with none.
//
// The rules below the turn sequence hand play back to it through here, not by calling it: a
// battle that is over resumes play, a human leader who falls leaves the game. The
// turn sequence installs both (AttachTurnSequence, turns/TurnSequence.h) in every game that is
// played; a game without them (the battle balance's scratch games, tests of a single rule) simply
// does not go on. The installed routines are wiring, not play: copies of a context keep them.
struct PlayControl {
  int events = 0;           // open play events
  int processing = 0;       // weekly or quarterly processing running
  bool pending = false;     // NextPlayer was asked for while an event was open
  bool endturndue = false;  // a leader who fell on turn ends the turn once the open event's work is done

  using Handover = void (*)(GameContext&);
  using LeaderHandover = void (*)(GameContext&, int nation);
  Handover resumeAfterBattle = nullptr;
  LeaderHandover humanLeaderFalls = nullptr;

  // A game played by mail: one bit per nation whose human player is not at this desk. Their
  // battles are led by the computer general, and the turn loop stops before their turns begin,
  // calling awayTurn (which writes the turn file) instead. Zero in a game at one desk.
  // Both belong to the one game being played here: copies of a context start without them.
  uint16_t away = 0;
  AwayTurnHandler* awayTurn = nullptr;

  bool Away(int nation) const { return nation >= 0 && nation < nationcount && (away >> nation & 1) != 0; }

  void ResumeAfterBattle(GameContext& ctx) const {
    if (resumeAfterBattle) resumeAfterBattle(ctx);
  }
  void HumanLeaderFalls(GameContext& ctx, int nation) const {
    if (humanLeaderFalls) humanLeaderFalls(ctx, nation);
  }
};

struct GameContext {
  // The state is large (about 300 KB), so it lives on the heap and a context is cheap to make.
  explicit GameContext(Frontend& ui) : statePtr(std::make_unique<GameState>()), frontend(&ui) {}
  GameContext(const GameContext& other)
      : statePtr(std::make_unique<GameState>(*other.statePtr)),
        rng(other.rng),
        frontend(other.frontend),
        since(other.since) {
    KeepHandover(other);
  }
  // Assigning a game replaces tables, generator, frontend and the turn sequence's handover; the
  // play under way stays as it is.
  GameContext& operator=(const GameContext& other) {
    *statePtr = *other.statePtr;
    rng = other.rng;
    frontend = other.frontend;
    since = other.since;
    KeepHandover(other);
    return *this;
  }

  GameState& state() { return *statePtr; }
  const GameState& state() const { return *statePtr; }
  Frontend& ui() { return *frontend; }

  std::unique_ptr<GameState> statePtr;
  RandomGenerator rng;
  Frontend* frontend;
  PlayControl play;
  // What the others did since each nation's last turn (state/SinceLastTurn.h); not saved.
  SinceLastTurnRecords since;
  // The nations the challenging computer leads while they are computer-led (computer/
  // ChallengingComputer.h); the others play by the classic computer. A choice of the program
  // (the player's setting, the simulator's --challenging), not of the game: no file holds it, a
  // game opened plays with the choice in force, and copies keep it as they keep the handover.
  std::bitset<nationcount> challenging;

 private:
  void KeepHandover(const GameContext& other) {
    play.resumeAfterBattle = other.play.resumeAfterBattle;
    play.humanLeaderFalls = other.play.humanLeaderFalls;
    challenging = other.challenging;
  }
};

}  // namespace marevast
