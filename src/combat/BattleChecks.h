// The consistency of a battle in progress. CheckBattleState is checked by tests and the simulator
// after every action on the battlefield; CheckBattleInProgress is what a saved game's battle must
// pass before the game is accepted (state/SavedGame.h takes it from here). An empty list means the
// battle state is sound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "state/Tables.h"

namespace marevast {

// Checked while battleon: attarmy and defarmy are distinct armies in use; batside is 0 or 1;
// every batmap code is 50 or a unit code; every record in the battle stands on the field with a
// valid type and quality, no negative moves or shots, a target of -1 or a record of the other side,
// its square holding exactly its own code (side, type, size class), no two on one square, and it
// matches the unit slot of its army it was made from (type, quality, name, merc, troops no more
// than the slot's); every unit code on the field belongs to a record in the battle. Never reads
// outside a table. At most `limit` lines, the first ones.
std::vector<std::string> CheckBattleState(const GameState& s, std::size_t limit = SIZE_MAX);

// A battle as the rules make one and a saved game holds it, checked while battleon: all of
// CheckBattleState, and besides the two armies belong to two different nations at war with each
// other and stand beside each other (a battle starts only with an attack on the next square, and
// neither army moves while it lasts), and each side still has a unit in the battle (a battle
// whose last unit on a side falls ends at once, so no save holds one). The battle pauses are the
// nations' own fields (state/FieldRanges.h checks them in every nation).
std::vector<std::string> CheckBattleInProgress(const GameState& s, std::size_t limit = SIZE_MAX);

}  // namespace marevast
