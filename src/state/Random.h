// The game's one random generator: a linear congruential generator, so that a game is
// reproducible from its seed. Random(n) = (seed x n) >> 32 after seed := seed x 134775813 + 1.
#pragma once

#include <cstdint>

namespace marevast {

class RandomGenerator {
 public:
  explicit RandomGenerator(uint32_t seed = 0) : seed_(seed) {}

  void Seed(uint32_t seed) { seed_ = seed; }
  uint32_t seed() const { return seed_; }

  // A whole number uniformly in 0..n-1; 0 when n is 0 or below (a range of no numbers).
  // The seed advances even then, so every draw the rules make moves the sequence alike.
  int32_t Random(int32_t n) {
    seed_ = seed_ * 134775813u + 1u;
    if (n <= 0) return 0;
    return static_cast<int32_t>((static_cast<uint64_t>(seed_) * static_cast<uint32_t>(n)) >> 32);
  }

  friend bool operator==(const RandomGenerator&, const RandomGenerator&) = default;

 private:
  uint32_t seed_;
};

// A seed from the clock, used only when a new game is set up.
uint32_t ClockSeed();

}  // namespace marevast
