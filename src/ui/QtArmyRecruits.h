// "Army recruits": choose a unit type and size and recruit it at a city, and mobilise or disband
// the recruits waiting there. The model (views/TArmyRecruits.h) keeps the chosen city, type, size,
// both lists and every label; this window forwards the clicks and shows what the model holds.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;

namespace marevast {
class TArmyRecruits;
}

namespace marevast::ui {

class QtArmyRecruits : public QDialog {
  Q_OBJECT

 public:
  QtArmyRecruits(TArmyRecruits& model, QWidget* parent);

  void OK();
  // The close box closes as OK does: the dialog has no Cancel.
  void reject() override { OK(); }

 private:
  template <class Handler>
  void Forward(Handler handler);
  void Sync();

  TArmyRecruits& model_;
  QLabel* create_;
  QLabel* newunit_;
  QLabel* initcost_;
  QLabel* runcost_;
  QLabel* cityat_;
  QListWidget* cities_;
  QListWidget* units_;
};

}  // namespace marevast::ui
