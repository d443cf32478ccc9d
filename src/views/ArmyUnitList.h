// The unit lists of the army dialogs: one line a unit, line i for unit slot i, and the disbanding
// of the units selected in one.
#pragma once

#include <cstdint>
#include <string>

#include "state/GameContext.h"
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
// Disbands the selected units of an army record after the player's confirmation (from the last
// slot down), each with DisbandArmyUnit; a regular unit away from an own city stays, and the
// player is told. Shared by "Army to army transfer" and "Change units".
void DisbandSelected(GameContext& ctx, TArmy& army, ListBox& list, int16_t citynear, int16_t& mobrate);

}  // namespace marevast
