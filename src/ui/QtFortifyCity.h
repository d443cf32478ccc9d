// "Fortify <city>": the fortification ordered at an own city and its cost. The model
// (views/TFortifyCity.h) clips the increment and commits the order and its price on OK.
#pragma once

#include <QDialog>

class QLabel;

namespace marevast {
class TFortifyCity;
}

namespace marevast::ui {

class QtFortifyCity : public QDialog {
  Q_OBJECT

 public:
  QtFortifyCity(TFortifyCity& model, QWidget* parent);

  void OK();
  void Cancel();
  void reject() override { Cancel(); }

 private:
  void Sync();

  TFortifyCity& model_;
  QLabel *initfort_, *newfort_, *cost_;
};

}  // namespace marevast::ui
