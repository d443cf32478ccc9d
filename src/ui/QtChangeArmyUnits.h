// "Change units": the units of one army, renamed, split, joined and disbanded a selection at a
// time. The model (views/TChangeArmyUnits.h) works on a copy of the army and open "Rename unit"
// and "Split unit" through the dialog runner; OK writes the copy back, Cancel and the close box
// discard it.
#pragma once

#include <QDialog>

class QListWidget;

namespace marevast {
class TChangeArmyUnits;
}

namespace marevast::ui {

class QtChangeArmyUnits : public QDialog {
  Q_OBJECT

 public:
  QtChangeArmyUnits(TChangeArmyUnits& model, QWidget* parent);

  void OK();
  void Cancel();
  void reject() override { Cancel(); }

 private:
  void Sync();

  TChangeArmyUnits& model_;
  QListWidget* units_;
};

}  // namespace marevast::ui
