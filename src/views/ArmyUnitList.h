// The unit lists of the army dialogs: one line a unit, line i for unit slot i.
#pragma once

#include <string>

#include "state/Tables.h"
#include "views/DialogControls.h"

namespace marevast {

// A unit's line in every unit list: name, two blanks, the type's short name, the troops (with
// their three leading blanks), two blanks, the quality name.
std::string ArmyUnitLine(const GameState& s, const TArmyUnit& unit);
// Fills the list with the lines of the army record's units.
void FillUnitList(const GameState& s, const TArmy& army, ListBox& list);
// "3 units    12,000 troops" (" " for an army without units).
std::string ArmySummary(const TArmy& army);

}  // namespace marevast
