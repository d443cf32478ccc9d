/*
 * Reorganises the units of one army on a working copy, which OK passes to CommitUnitChanges
 * together with the changed mobrate. Each order reads the selection in lbx_units, where a line
 * number is also a unit slot, so the list has to be refilled whenever the slots change. Renaming
 * and splitting run a further dialog through dialogs_, which gets this object and the slot.
 */
#include "views/TChangeArmyUnits.h"

#include "forces/ArmyReorganisation.h"
#include "state/SharedOps.h"
#include "views/ArmyUnitList.h"
#include "views/TRenameArmyUnit.h"
#include "views/TSplitArmyUnit.h"

namespace marevast {

TChangeArmyUnits::TChangeArmyUnits(GameContext& ctx, int army, UnitDialogs& dialogs) : ctx_(ctx), dialogs_(dialogs) {
  // An army not in use leaves armyno at -1, which makes the later orders return early.
  if (ArmyInUse(ctx_.state(), army)) armyno = static_cast<int16_t>(army);
  InitializeForm();
}

void TChangeArmyUnits::InitializeForm() {
  const GameState& s = ctx_.state();
  if (armyno < 0) return;
  citynear = OwnCityNear(s, s.turn, s.armies[armyno].crds);
  army = s.armies[armyno];
  mobrate = s.nations[s.turn].mobrate;
  FillList();
}

void TChangeArmyUnits::FillList() { FillUnitList(ctx_.state(), army, lbx_units); }

void TChangeArmyUnits::RenameUnit() {
  if (armyno < 0) return;
  int count = lbx_units.SelCount();
  if (count > 1) {
    ctx_.ui().ShowMessage("You can only rename 1 unit at a time.");
    return;
  }
  if (count == 0) return;
  // Exactly one line is selected by now, so the item index names the unit meant.
  int slot = lbx_units.ItemIndex();
  if (army.units[slot].merc != 0) {
    ctx_.ui().ShowMessage("You can only rename regular units.");
    return;
  }
  TRenameArmyUnit rename(*this, slot);
  dialogs_.Run(rename);
  // The nested dialog is settled before FillList, so the list is rebuilt from the army as that
  // dialog left it.
  CloseUnlessClosed(rename);
  FillList();
}

void TChangeArmyUnits::SplitUnit() {
  if (armyno < 0) return;
  int count = lbx_units.SelCount();
  if (count >= 2) {
    ctx_.ui().ShowMessage("You can only split 1 unit at a time.");
    return;
  }
  if (count == 0) return;
  int slot = lbx_units.ItemIndex();
  // The check runs before the split dialog opens; a refusal is shown and ends the order.
  if (!ShowOrderResult(ctx_, CanSplitArmyUnit(ctx_.state(), army, slot))) return;
  TSplitArmyUnit splitting(*this, slot);
  dialogs_.Run(splitting);
  CloseUnlessClosed(splitting);
  FillList();
}

void TChangeArmyUnits::JoinUnits() {
  if (armyno < 0 || lbx_units.SelCount() < 2) return;
  // The selection is copied into one flag per slot because JoinArmyUnits takes slots, not list
  // lines. The list is refilled only if the join succeeds.
  bool chosen[armyunitslots] = {};
  for (int slot = 0; slot < armyunitslots; ++slot) chosen[slot] = lbx_units.Selected(slot);
  if (ShowOrderResult(ctx_, JoinArmyUnits(ctx_.state(), army, chosen))) FillList();
}

void TChangeArmyUnits::Disband() {
  if (armyno < 0) return;
  DisbandSelected(ctx_, army, lbx_units, citynear, mobrate);
}

void TChangeArmyUnits::OK() {
  closed_ = true;
  if (armyno < 0) return;
  CommitUnitChanges(ctx_, ctx_.state().turn, armyno, army, mobrate, citynear);
}

void TChangeArmyUnits::Cancel() { closed_ = true; }

}  // namespace marevast
