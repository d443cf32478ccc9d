#include "turns/TurnControl.h"

#include <list>

namespace marevast {

namespace {

// One record per game that has a routine of the turn sequence on this thread's stack. Games on
// other threads (the simulator) have their own list.
thread_local std::list<PlayControl> controls;

}  // namespace

PlayControl* FindControl(const GameState& s) {
  for (PlayControl& c : controls)
    if (c.state == &s) return &c;
  return nullptr;
}

PlayControl& AcquireControl(const GameState& s) {
  if (PlayControl* c = FindControl(s)) return *c;
  controls.push_back(PlayControl{&s});
  return controls.back();
}

void ReleaseControl(const GameState& s) {
  controls.remove_if([&](const PlayControl& c) { return c.state == &s && c.events == 0 && c.processing == 0; });
}

WorldProcessing::WorldProcessing(const GameState& s) : s_(s) { ++AcquireControl(s).processing; }

WorldProcessing::~WorldProcessing() {
  --AcquireControl(s_).processing;
  ReleaseControl(s_);
}

}  // namespace marevast
