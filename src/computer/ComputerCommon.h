// Small lookups both halves of the computer player use. Record counts and numbers from the
// tables are clamped or checked, so a damaged state is never read out of bounds.
#pragma once

#include <algorithm>

#include "state/Tables.h"

namespace marevast::computer {

inline int ArmiesInUse(const GameState& s) { return std::clamp<int>(s.armiestotal, 0, maxarmies); }
inline int FleetsInUse(const GameState& s) { return std::clamp<int>(s.fleetstotal, 0, maxfleets); }
inline bool ValidNation(int n) { return n >= 0 && n < nationcount; }
inline bool ValidCity(int c) { return c >= 0 && c < citycount; }
// The relation of nation a to nation b (both valid).
inline int Rel(const GameState& s, int a, int b) { return s.nations[a].relations[b]; }

}  // namespace marevast::computer
