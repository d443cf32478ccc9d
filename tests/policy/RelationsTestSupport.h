// What the tests of relations and of the relations dialog share: the nations they name and a
// relation at a glance.
#pragma once

#include "state/GameContext.h"

namespace marevast::relationstest {

inline constexpr int rome = 0, carthage = 1, seleucid = 2, ptolemaic = 3, macedonia = 4, gaul = 6, greece = 7;

inline int16_t Rel(const GameState& s, int a, int b) { return s.nations[a].relations[b]; }

}  // namespace marevast::relationstest
