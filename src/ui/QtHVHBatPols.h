// "Peace offers between 2 human players": after a battle between two human nations the dialog
// shows the terms a beaten nation would normally offer, and the two players agree on a sum of
// money with the 100s and 1000s spinners. A view of THVHBatPols; OK lets the rules
// move the money, Cancel (or closing the window) moves nothing.
#pragma once

#include <QDialog>

namespace marevast {
class THVHBatPols;
}

class QLabel;

namespace marevast::ui {

class QtHVHBatPols : public QDialog {
  Q_OBJECT

 public:
  static constexpr int clientwidth = 406, clientheight = 445;

  QtHVHBatPols(THVHBatPols& model, QWidget* parent);
  // Shows the dialog until the players close it: true for OK.
  bool Agree();

 private:
  void ChangeMoney(bool thousands, bool up);
  // The two nations' lines: who pays and who receives how much.
  void Sync();

  THVHBatPols& model_;
  QLabel* give1_ = nullptr;
  QLabel* give2_ = nullptr;
  QLabel* mon1_ = nullptr;
  QLabel* mon2_ = nullptr;
};

}  // namespace marevast::ui
