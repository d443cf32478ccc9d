// "Change tax level": the current rate and income beside the new ones, and a track bar from 0 to
// 40 that sets the new rate. Its model (views/TChangeTax.h) keeps the new rate and every figure.
#pragma once

#include <QDialog>

class QLabel;
class QSlider;

namespace marevast {
class TChangeTax;
}

namespace marevast::ui {

class QtChangeTax : public QDialog {
  Q_OBJECT

 public:
  static constexpr int clientwidth = 290, clientheight = 270, helpcontext = 7;

  QtChangeTax(TChangeTax& model, QWidget* parent);

  void OK();
  void Cancel();
  void reject() override { Cancel(); }

 private:
  void SetNewTax(int position);
  void Sync();

  TChangeTax& model_;
  QLabel* oldtax_;
  QLabel* oldincome_;
  QLabel* newtax_;
  QLabel* newincome_;
  QSlider* settax_;
};

}  // namespace marevast::ui
