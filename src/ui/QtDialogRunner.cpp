/*
 * Routes each model to the window registered for its type, or to the base runner when there is
 * none.
 */
#include "ui/QtDialogRunner.h"

#include "ui/WindowRegistry.h"

namespace marevast::ui {

// The model's static type picks the registry entry. The fallback names DialogRunner explicitly,
// since a virtual call would return to Show forever.
template <class Model>
void QtDialogRunner::Show(Model& dialog) {
  if (const auto& show = DialogView<Model>::Handler())
    show(dialog, parent_);
  else
    DialogRunner::Run(dialog);
}

void QtDialogRunner::Run(TAFSupply& dialog) { Show(dialog); }
void QtDialogRunner::Run(TFortifyCity& dialog) { Show(dialog); }
void QtDialogRunner::Run(TRepairFleet& dialog) { Show(dialog); }
void QtDialogRunner::Run(TRecruitMercs& dialog) { Show(dialog); }
void QtDialogRunner::Run(TArmyToArmy& dialog) { Show(dialog); }
void QtDialogRunner::Run(TChangeArmyUnits& dialog) { Show(dialog); }
void QtDialogRunner::Run(TRenameArmyUnit& dialog) { Show(dialog); }
void QtDialogRunner::Run(TSplitArmyUnit& dialog) { Show(dialog); }
void QtDialogRunner::Run(TFleetToFleet& dialog) { Show(dialog); }

}  // namespace marevast::ui
