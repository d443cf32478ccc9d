// The unit map's management dialogs on screen: each Run shows the window registered for that model
// (RegisterDialogView in the dialog's own source file) and returns once the player has
// closed it. A dialog whose window does not exist yet closes at once as the core's runner does.
#pragma once

#include "views/DialogRunner.h"

class QWidget;

namespace marevast::ui {

class QtDialogRunner : public DialogRunner {
 public:
  explicit QtDialogRunner(QWidget* parent) : parent_(parent) {}

  void Run(TAFSupply& dialog) override;
  void Run(TFortifyCity& dialog) override;
  void Run(TRepairFleet& dialog) override;
  void Run(TRecruitMercs& dialog) override;
  void Run(TArmyToArmy& dialog) override;
  void Run(TChangeArmyUnits& dialog) override;
  void Run(TRenameArmyUnit& dialog) override;
  void Run(TSplitArmyUnit& dialog) override;
  void Run(TFleetToFleet& dialog) override;

 private:
  template <class Model>
  void Show(Model& dialog);
  QWidget* parent_;
};

}  // namespace marevast::ui
