// "Army to army transfer" / "Split army": the units of two adjacent armies side by side, moved or
// disbanded a selection at a time, and their supplies and money moved by the spinners between
// them. The model (views/TArmyToArmy.h) works on copies of both armies: OK writes them
// back, Cancel (and the close box) leaves the armies as they were and undoes a split.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;

namespace marevast {
class TArmyToArmy;
}

namespace marevast::ui {

class QtArmyToArmy : public QDialog {
  Q_OBJECT

 public:
  QtArmyToArmy(TArmyToArmy& model, QWidget* parent);

  void OK();
  void Cancel();
  void reject() override { Cancel(); }

 private:
  template <class Handler>
  void Forward(Handler handler);
  void Sync();

  TArmyToArmy& model_;
  QListWidget *units1_, *units2_;
  QLabel *army1_, *army2_, *army1supp_, *army2supp_, *army1mon_, *army2mon_;
};

}  // namespace marevast::ui
