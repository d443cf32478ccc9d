// A nation's name as the dialogs write it: its name field, or nothing for no nation.
#pragma once

#include <string>

#include "state/GameContext.h"

namespace marevast {

inline std::string ShownNationName(const GameState& s, int nation) {
  return ValidNation(nation) ? std::string(Text(s.nations[nation].name)) : std::string();
}

}  // namespace marevast
