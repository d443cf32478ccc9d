// How play is continued for one game (see TurnSequence.h): the play events open on this thread
// and whether the world is being processed between two turns. The record lives only while a
// routine of the turn sequence or the weekly processing is running, so it is never saved.
#pragma once

#include "state/Tables.h"

namespace marevast {

struct PlayControl {
  const GameState* state = nullptr;
  int events = 0;          // open play events
  int processing = 0;      // weekly or quarterly processing running
  bool pending = false;    // NextPlayer was asked for while an event was open
};

// The control record of the game on this thread, made on first use; released when both counts
// return to 0.
PlayControl& AcquireControl(const GameState& s);
void ReleaseControl(const GameState& s);
// The record, or nullptr when no routine of the turn sequence is running for the game.
PlayControl* FindControl(const GameState& s);

// Marks the weekly (and quarterly) processing as running for its lifetime: a leader who falls
// meanwhile does not end the turn due next, which has not begun.
class WorldProcessing {
 public:
  explicit WorldProcessing(const GameState& s);
  ~WorldProcessing();
  WorldProcessing(const WorldProcessing&) = delete;
  WorldProcessing& operator=(const WorldProcessing&) = delete;

 private:
  const GameState& s_;
};

}  // namespace marevast
