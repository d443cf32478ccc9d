// Marks the weekly (and quarterly) processing as running for its lifetime, in the game's play
// control (state/GameContext.h): a leader who falls meanwhile does not end the turn due next,
// which has not begun.
#pragma once

#include "state/GameContext.h"

namespace marevast {

class WorldProcessing {
 public:
  explicit WorldProcessing(GameContext& ctx) : control_(ctx.play) { ++control_.processing; }
  ~WorldProcessing() { --control_.processing; }
  WorldProcessing(const WorldProcessing&) = delete;
  WorldProcessing& operator=(const WorldProcessing&) = delete;

 private:
  PlayControl& control_;
};

}  // namespace marevast
