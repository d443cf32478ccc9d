/*
 * Ends dialogs that are still open, with the overload chosen by the dialog's type deciding between
 * OK and Cancel. The default Run methods only forward to CloseUnlessClosed, so without an override
 * a dialog is over as soon as it is run. The Closed() test keeps a dialog the player has already
 * ended from getting a second OK or Cancel.
 */
#include "views/DialogRunner.h"

#include "views/TAFSupply.h"
#include "views/TArmyToArmy.h"
#include "views/TChangeArmyUnits.h"
#include "views/TFleetToFleet.h"
#include "views/TFortifyCity.h"
#include "views/TRecruitMercs.h"
#include "views/TRepairFleet.h"

namespace marevast {

void CloseUnlessClosed(TAFSupply& d) {
  if (!d.Closed()) d.OK();
}
void CloseUnlessClosed(TFortifyCity& d) {
  if (!d.Closed()) d.Cancel();
}
void CloseUnlessClosed(TRepairFleet& d) {
  if (!d.Closed()) d.Cancel();
}
void CloseUnlessClosed(TRecruitMercs& d) {
  if (!d.Closed()) d.OK();
}
void CloseUnlessClosed(TArmyToArmy& d) {
  if (!d.Closed()) d.Cancel();
}
void CloseUnlessClosed(TChangeArmyUnits& d) {
  if (!d.Closed()) d.Cancel();
}
void CloseUnlessClosed(TFleetToFleet& d) {
  if (!d.Closed()) d.Cancel();
}

void DialogRunner::Run(TAFSupply& d) { CloseUnlessClosed(d); }
void DialogRunner::Run(TFortifyCity& d) { CloseUnlessClosed(d); }
void DialogRunner::Run(TRepairFleet& d) { CloseUnlessClosed(d); }
void DialogRunner::Run(TRecruitMercs& d) { CloseUnlessClosed(d); }
void DialogRunner::Run(TArmyToArmy& d) { CloseUnlessClosed(d); }
void DialogRunner::Run(TChangeArmyUnits& d) { CloseUnlessClosed(d); }
void DialogRunner::Run(TFleetToFleet& d) { CloseUnlessClosed(d); }

}  // namespace marevast
