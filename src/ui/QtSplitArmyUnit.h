// "Split unit": the unit's men shared between the two units it becomes, the share moved by the
// spinners. The model (views/TSplitArmyUnit.h) keeps each part at least a fifth of the
// type's largest unit and adds the new unit to "Change units"' copy of the army on OK.
#pragma once

#include <QDialog>

class QLabel;

namespace marevast {
class TSplitArmyUnit;
}

namespace marevast::ui {

class QtSplitArmyUnit : public QDialog {
  Q_OBJECT

 public:
  QtSplitArmyUnit(TSplitArmyUnit& model, QWidget* parent);

  void OK();
  void Cancel();
  void reject() override { Cancel(); }

 private:
  void Sync();

  TSplitArmyUnit& model_;
  QLabel *unit1_, *unit2_;
};

}  // namespace marevast::ui
