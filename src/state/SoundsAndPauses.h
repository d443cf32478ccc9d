// The game's sounds and its waits. Both have empty defaults: a frontend nobody listens to or
// watches plays nothing and never waits, and the game goes on the same.
#pragma once

namespace marevast {

class SoundsAndPauses {
 public:
  virtual ~SoundsAndPauses() = default;

  // Game sounds 1..10 (an army steps, a fleet sails, a city falls ...); played synchronously.
  virtual void MakeSound(int /*number*/) {}
  // Waits tenths x 100 ms, keeping the windows painted.
  virtual void Pause(int /*tenths*/) {}
};

}  // namespace marevast
