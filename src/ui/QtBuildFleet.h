// "Build fleet": the number of ships ordered and what they cost and carry. The main window runs
// the opening checks (fleets under construction, a free coastal city, room in the fleet
// table) before the dialog opens; the model (views/TBuildFleet.h) orders the fleet on OK.
#pragma once

#include <QDialog>

class QLabel;

namespace marevast {
class TBuildFleet;
}

namespace marevast::ui {

class QtBuildFleet : public QDialog {
  Q_OBJECT

 public:
  QtBuildFleet(TBuildFleet& model, QWidget* parent);

  void OK();
  void Cancel();
  void reject() override { Cancel(); }

 private:
  void Sync();

  TBuildFleet& model_;
  QLabel* ships_;
  QLabel* initcost_;
  QLabel* runcost_;
  QLabel* capacity_;
};

}  // namespace marevast::ui
