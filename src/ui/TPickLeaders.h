// "Human and computer leaders": one row per nation with its check box (human or computer) and
// its leader's name. The rules (turns/PickLeaders.h) decide; this window lays the rows out,
// forwards the presses and the typing, and shows the rows as the rules leave them.
#pragma once

#include <QDialog>
#include <array>

#include "state/Tables.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace marevast {
class TPickLeaders;
}

namespace marevast::ui {

class ComputerPlayersBlock;

class TPickLeaders : public QDialog {
  Q_OBJECT

 public:
  // The rows take the first 430 pixels; the computer players' choice stands below them.
  static constexpr int clientwidth = 460, clientheight = 460;

  TPickLeaders(marevast::TPickLeaders& rules, QWidget* parent);

  void OK();
  void Cancel();
  void reject() override { Cancel(); }

 private:
  void HumanOrComputer(int nation);
  void Sync();

  marevast::TPickLeaders& rules_;
  std::array<QLabel*, nationcount> panels_{};
  std::array<QCheckBox*, nationcount> boxes_{};
  std::array<QLineEdit*, nationcount> fields_{};
  ComputerPlayersBlock* computerPlayers_ = nullptr;
};

}  // namespace marevast::ui
