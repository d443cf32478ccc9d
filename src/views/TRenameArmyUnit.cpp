/*
 * Renames one unit in the owner's working copy of the army; the slot must be valid, since it is
 * used as an index unchecked.
 */
#include "views/TRenameArmyUnit.h"

#include "state/SharedOps.h"
#include "views/TChangeArmyUnits.h"

namespace marevast {

TRenameArmyUnit::TRenameArmyUnit(TChangeArmyUnits& owner, int slot) : slot(slot), owner_(owner) {
  lbl_oldname = ed_newname = std::string(Text(owner_.army.units[slot].name));
}

void TRenameArmyUnit::OK() {
  SetText(owner_.army.units[slot].name, ed_newname);
  closed_ = true;
}

void TRenameArmyUnit::Cancel() { closed_ = true; }

}  // namespace marevast
