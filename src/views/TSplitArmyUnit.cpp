/*
 * Divides a unit's men between two parts and passes both sizes on at OK. Steps only move men
 * across, so the parts always add up to the original troops.
 */
#include "views/TSplitArmyUnit.h"

#include <algorithm>

#include "forces/ArmyReorganisation.h"
#include "state/SharedOps.h"
#include "views/TChangeArmyUnits.h"

namespace marevast {

TSplitArmyUnit::TSplitArmyUnit(TChangeArmyUnits& owner, int slot) : slot(slot), owner_(owner) {
  const TArmyUnit& unit = owner_.army.units[slot];
  lbl_oldunit = std::string(Text(unit.name));
  // An odd man goes to the second part: 501 splits into 250 and 251.
  part1 = static_cast<int16_t>(unit.troops / 2);
  part2 = static_cast<int16_t>(unit.troops - part1);
  PrintNumbers();
}

void TSplitArmyUnit::PrintNumbers() {
  lbl_unit1 = CommaNumberSigned(part1);
  lbl_unit2 = CommaNumberSigned(part2);
}

void TSplitArmyUnit::ChangeSizes(Spinner spinner, SpinDirection dir) {
  const int least = SmallestSplitPart(owner_.State(), owner_.army.units[slot].utype);
  const int step = spinner == Spinner::ud_100s ? 100 : 1000;
  int16_t& giver = dir == SpinDirection::Down ? part1 : part2;
  int16_t& receiver = dir == SpinDirection::Down ? part2 : part1;
  // With a least size of 200, a giver of 250 yields only 50 of a 100 step; one already below the
  // least yields nothing.
  const int amount = std::max(0, std::min(step, giver - least));
  giver = static_cast<int16_t>(giver - amount);
  receiver = static_cast<int16_t>(receiver + amount);
  PrintNumbers();
}

void TSplitArmyUnit::OK() {
  closed_ = true;
  SplitArmyUnit(owner_.State(), owner_.armyno, owner_.army, slot, part1, part2);
}

void TSplitArmyUnit::Cancel() { closed_ = true; }

}  // namespace marevast
