// "International Relations": one row per nation with its name and four radio buttons (peace,
// trade, ally, war). Its model (views/TPolitics.h) checks every choice with the rules; this
// window forwards the presses and shows the rows as the model leaves them, so a refused choice
// shows the old one again.
#pragma once

#include <QDialog>
#include <array>

#include "state/Tables.h"

class QLabel;
class QRadioButton;

namespace marevast {
class TPolitics;
}

namespace marevast::ui {

class QtPolitics : public QDialog {
  Q_OBJECT

 public:
  static constexpr int clientwidth = 352, clientheight = 436, helpcontext = 5;
  static constexpr int columns = 4;

  QtPolitics(TPolitics& model, QWidget* parent);

  void OK();
  void Cancel();
  void reject() override { Cancel(); }

 private:
  void ChangeIR(int nation, int column);
  void Sync();

  TPolitics& model_;
  std::array<QLabel*, nationcount> names_{};
  std::array<std::array<QRadioButton*, columns>, nationcount> buttons_{};
};

}  // namespace marevast::ui
