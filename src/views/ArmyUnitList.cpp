/*
 * Shows an army record's units as list lines and disbands the ones selected there. A list index
 * serves directly as a slot number, so the list given to DisbandSelected must have been filled by
 * FillUnitList from the same army and be unchanged since.
 */
#include "views/ArmyUnitList.h"

#include "forces/ArmyReorganisation.h"
#include "state/SharedOps.h"

namespace marevast {

std::string ArmyUnitLine(const GameState& s, const TArmyUnit& unit) {
  std::string line = std::string(Text(unit.name)) + "  ";
  if (ValidType(unit.utype)) line += Text(s.unittypes[unit.utype].shortname);
  line += CommaNumberTrim(unit.troops) + "  ";
  if (unit.quality >= 0 && unit.quality < 10) line += Text(s.qualitynames[unit.quality]);
  return line;
}

void FillUnitList(const GameState& s, const TArmy& army, ListBox& list) {
  list.Clear();
  // The first slot without troops ends the list; units are expected to stand without gaps from
  // slot 0.
  for (int slot = 0; slot < armyunitslots && army.units[slot].troops >= 1; ++slot)
    list.Add(ArmyUnitLine(s, army.units[slot]));
}

std::string ArmySummary(const TArmy& army) {
  const int units = ArmyUnitsUsed(army);
  if (units == 0) return " ";
  return std::to_string(units) + (units == 1 ? " unit    " : " units    ") + CommaNumberTrim(ArmyMen(army)) + " troops";
}

void DisbandSelected(GameContext& ctx, TArmy& army, ListBox& list, int16_t citynear, int16_t& mobrate) {
  if (list.SelCount() == 0) return;
  if (ctx.ui().Confirm(DisbandQuestion(list.SelCount())) != Answer::Yes) return;
  bool refused = false;
  for (int slot = armyunitslots - 1; slot >= 0; --slot) {
    if (!list.Selected(slot) || army.units[slot].troops < 1) continue;
    if (DisbandArmyUnit(ctx.state(), ctx.state().turn, army, slot, citynear, mobrate))
      list.Delete(slot);
    else
      refused = true;
  }
  if (refused) ctx.ui().ShowMessage(disbandAwayMessage);
}

}  // namespace marevast
