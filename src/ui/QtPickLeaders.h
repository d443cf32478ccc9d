// "Human and computer leaders": one row per nation with its check box (human or computer) and
// its leader's name. Its model (views/TPickLeaders.h) decides; this window lays the rows
// out, forwards the presses and the typing, and shows the rows as the model leaves them.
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

class QtPickLeaders : public QDialog {
  Q_OBJECT

 public:
  // The rows take the first 430 pixels; the computer players' choice stands below them.
  static constexpr int clientwidth = 460, clientheight = 460;

  QtPickLeaders(TPickLeaders& model, QWidget* parent);

  void OK();
  void Cancel();
  void reject() override { Cancel(); }

  // File > New offers a game by mail beside the game at one desk: each human player then plays
  // on his own computer and the turns travel as files (the dialog has no such box otherwise).
  void OfferPlayByMail();
  bool PlayByMail() const;

 private:
  void HumanOrComputer(int nation);
  void Sync();

  TPickLeaders& model_;
  std::array<QLabel*, nationcount> panels_{};
  std::array<QCheckBox*, nationcount> boxes_{};
  std::array<QLineEdit*, nationcount> fields_{};
  ComputerPlayersBlock* computerPlayers_ = nullptr;
  QCheckBox* bymail_ = nullptr;
};

}  // namespace marevast::ui
