// Formulas whose products or sums can pass 32 bits for values a field may hold are worked out in
// 64 bits and stored back as the fields keep them: a 32-bit field keeps the low 32 bits, a 16-bit
// field the low 16 (both modular in C++20). For every value that never passed the field's width the
// result is what the narrow formula gave, so games that play today play the same.
#pragma once

#include <algorithm>
#include <cstdint>

#include "state/FieldRanges.h"

namespace marevast {

inline int32_t Keep32(int64_t v) { return static_cast<int32_t>(v); }
inline int16_t Keep16(int64_t v) { return static_cast<int16_t>(v); }

// field += amount, the sum kept as the 32-bit field keeps it (a population).
inline void Add32(int32_t& field, int64_t amount) { field = Keep32(field + amount); }

// A nation's treasury gains (or, negative, loses) amount. It is kept within what the game can
// show (ranges::money, under a billion talents either way): no game comes near that bound, and a
// treasury kept there stays a treasury that a saved game may hold.
inline void AddToTreasury(int32_t& money, int64_t amount) {
  money = static_cast<int32_t>(std::clamp<int64_t>(money + amount, ranges::money.lo, ranges::money.hi));
}

// A nation's unity falls by amount, never below the lowest unity a game may hold (ranges::unity):
// a nation beaten again and again between two quarters (whose processing floors the unity of the
// living at 300) stays a nation a saved game may hold.
inline void LowerUnity(int16_t& unity, int64_t amount) {
  unity = static_cast<int16_t>(std::max<int64_t>(ranges::unity.lo, unity - amount));
}
// It rises by amount, never above the highest unity a game may hold: gains stop at 990.
inline void RaiseUnity(int16_t& unity, int64_t amount) {
  unity = static_cast<int16_t>(std::min<int64_t>(ranges::unity.hi, unity + amount));
}

// A city value raised by amount, kept within its range: a city made a capital again and again
// (each time +10 people, +20 room, +25 wealth) stays a city a saved game may hold.
inline int16_t RaisedWithin(int16_t value, int64_t amount, FieldRange range) {
  return static_cast<int16_t>(std::clamp<int64_t>(value + amount, range.lo, range.hi));
}

}  // namespace marevast
