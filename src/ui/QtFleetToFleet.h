// "Fleet to fleet transfer" / "Split fleet": the ships, supplies and money of two adjacent fleets,
// moved between them by the spinners (up brings to the first fleet). The model
// (views/TFleetToFleet.h) works on copies of both fleets: OK writes them back, Cancel and
// the close box leave them as they were and undo a split.
#pragma once

#include <QDialog>

class QLabel;

namespace marevast {
class TFleetToFleet;
}

namespace marevast::ui {

class QtFleetToFleet : public QDialog {
  Q_OBJECT

 public:
  QtFleetToFleet(TFleetToFleet& model, QWidget* parent);

  void OK();
  void Cancel();
  void reject() override { Cancel(); }

 private:
  void Sync();

  TFleetToFleet& model_;
  QLabel *flt1ships_, *flt1supply_, *flt1money_, *flt2ships_, *flt2supply_, *flt2money_;
};

}  // namespace marevast::ui
