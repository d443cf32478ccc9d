// "Fortify <city>": the fortification ordered at an own city and its cost. The model
// (views/TFortifyCity.h) clips the increment and commits the order and its price on OK.
#pragma once

#include <QDialog>

class QLabel;

namespace marevast {
class TFortifyCity;
}

namespace marevast::ui {

class TFortifyCity : public QDialog {
  Q_OBJECT

 public:
  TFortifyCity(marevast::TFortifyCity& rules, QWidget* parent);

  void OK();
  void Cancel();
  void reject() override { Cancel(); }

 private:
  void Sync();

  marevast::TFortifyCity& rules_;
  QLabel *initfort_, *newfort_, *cost_;
};

}  // namespace marevast::ui
