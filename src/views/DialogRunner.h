// How the unit map (and the "Change units" dialog) run their modal dialogs: the window shows the
// opened model and returns once the player has closed it. Tests script the dialogs instead.
#pragma once

#include "views/UnitDialogs.h"

namespace marevast {

class TAFSupply;
class TFortifyCity;
class TRepairFleet;
class TRecruitMercs;
class TArmyToArmy;
class TChangeArmyUnits;
class TFleetToFleet;

// Each Run shows the dialog until it is closed (the two small dialogs of "Change units" are run as
// UnitDialogs). The default closes it at once, as its Cancel button would (OK for the dialogs that
// have none). A dialog that comes back still open is closed by the caller in the same way, so a
// split is always either confirmed or undone.
class DialogRunner : public UnitDialogs {
 public:
  using UnitDialogs::Run;
  virtual void Run(TAFSupply& dialog);
  virtual void Run(TFortifyCity& dialog);
  virtual void Run(TRepairFleet& dialog);
  virtual void Run(TRecruitMercs& dialog);
  virtual void Run(TArmyToArmy& dialog);
  virtual void Run(TChangeArmyUnits& dialog);
  virtual void Run(TFleetToFleet& dialog);
};

// Closes a dialog the way its window's close box does (Cancel, or OK where there is no Cancel)
// unless it is closed already.
void CloseUnlessClosed(TAFSupply& dialog);
void CloseUnlessClosed(TFortifyCity& dialog);
void CloseUnlessClosed(TRepairFleet& dialog);
void CloseUnlessClosed(TRecruitMercs& dialog);
void CloseUnlessClosed(TArmyToArmy& dialog);
void CloseUnlessClosed(TChangeArmyUnits& dialog);
void CloseUnlessClosed(TFleetToFleet& dialog);

}  // namespace marevast
