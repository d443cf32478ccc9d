// The consistency of a battle in progress, checked by tests and the simulator after every
// action on the battlefield. An empty list means the battle state is sound.
#pragma once

#include <string>
#include <vector>

#include "state/Tables.h"

namespace marevast {

// Checked while battleon: attarmy and defarmy are distinct armies in use; batside is 0 or 1;
// every batmap code is 50 or a unit code; every record in the battle stands on the field with a
// valid type and quality, no negative moves or shots, a target of -1 or a record of the other side,
// its square holding exactly its own code (side, type, size class), no two on one square, and it
// matches the unit slot of its army it was made from (type, name, merc, troops no more than the
// slot's); every unit code on the field belongs to a record in the battle. Never reads outside a table.
std::vector<std::string> CheckBattleState(const GameState& s);

}  // namespace marevast
