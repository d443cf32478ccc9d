/*
 * Builds a 32-bit seed from two clocks, folding the high tick bits into the low half.
 */
#include "state/Random.h"

#include <chrono>

namespace marevast {

uint32_t ClockSeed() {
  auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
               std::chrono::system_clock::now().time_since_epoch().count();
  return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace marevast
