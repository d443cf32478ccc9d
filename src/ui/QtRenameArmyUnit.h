// "Rename unit": the unit's current name and a field for the new one, at most 23 characters of
// the game files' code page (others are refused as the player types). The model
// (views/TRenameArmyUnit.h) stores the name in "Change units"' copy of the army on OK.
#pragma once

#include <QDialog>

class QLineEdit;

namespace marevast {
class TRenameArmyUnit;
}

namespace marevast::ui {

class QtRenameArmyUnit : public QDialog {
  Q_OBJECT

 public:
  QtRenameArmyUnit(TRenameArmyUnit& model, QWidget* parent);

  void OK();
  void Cancel();
  void reject() override { Cancel(); }

 private:
  TRenameArmyUnit& model_;
  QLineEdit* newname_;
};

}  // namespace marevast::ui
