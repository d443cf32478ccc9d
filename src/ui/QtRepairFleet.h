// "Repair fleet": the repair ordered for an own fleet beside an own city and its cost. The model
// (views/TRepairFleet.h) clips the repair and carries it out on OK, which also ends the fleet's moves.
#pragma once

#include <QDialog>

class QLabel;

namespace marevast {
class TRepairFleet;
}

namespace marevast::ui {

class QtRepairFleet : public QDialog {
  Q_OBJECT

 public:
  QtRepairFleet(TRepairFleet& model, QWidget* parent);

  void OK();
  void Cancel();
  void reject() override { Cancel(); }

 private:
  void Sync();

  TRepairFleet& model_;
  QLabel *initrep_, *newrep_, *cost_;
};

}  // namespace marevast::ui
