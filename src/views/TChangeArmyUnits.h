// "Change units": the model of the dialog that renames, splits, joins and disbands the units of
// one army. It works on a copy of the army (forces/ArmyReorganisation.h) and writes it back on OK.
#pragma once

#include <cstdint>

#include "state/GameContext.h"
#include "views/DialogControls.h"
#include "views/UnitDialogs.h"

namespace marevast {

class TChangeArmyUnits {
 public:
  static constexpr const char* caption = "Change units";
  static constexpr int helpcontext = 21, left = 20, top = 20, clientwidth = 450, clientheight = 310;

  TChangeArmyUnits(GameContext& ctx, int army, UnitDialogs& dialogs);  // runs InitializeForm

  void InitializeForm();
  void FillList();
  // Work on the selected lines of lbx_units.
  void RenameUnit();
  void SplitUnit();
  void JoinUnits();
  void Disband();
  void OK();
  void Cancel();
  bool Closed() const { return closed_; }

  GameState& State() { return ctx_.state(); }

  int16_t armyno = -1;
  int16_t citynear = -1;
  TArmy army;           // working copy
  int16_t mobrate = 0;  // working copy of the nation's rate
  ListBox lbx_units;    // multiple selection; line i is unit slot i

 private:
  GameContext& ctx_;
  UnitDialogs& dialogs_;
  bool closed_ = false;
};

}  // namespace marevast
