/*
 * Cancels a unit dialog that is still open, so the default Run makes no further call on one
 * already closed.
 */
#include "views/UnitDialogs.h"

#include "views/TRenameArmyUnit.h"
#include "views/TSplitArmyUnit.h"

namespace marevast {

void CloseUnlessClosed(TRenameArmyUnit& d) {
  if (!d.Closed()) d.Cancel();
}
void CloseUnlessClosed(TSplitArmyUnit& d) {
  if (!d.Closed()) d.Cancel();
}
void UnitDialogs::Run(TRenameArmyUnit& d) { CloseUnlessClosed(d); }
void UnitDialogs::Run(TSplitArmyUnit& d) { CloseUnlessClosed(d); }

}  // namespace marevast
