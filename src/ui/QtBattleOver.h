// "Battle ended": both armies' troops by unit type at the start and the finish of the battle,
// and what the winner captured. A view of TBattleOver, which has written
// every text from the battle's outcome; the rules write the result back once the player pressed OK.
#pragma once

#include <QDialog>

namespace marevast {
class TBattleOver;
}

namespace marevast::ui {

class QtBattleOver : public QDialog {
  Q_OBJECT

 public:
  static constexpr int clientwidth = 450, clientheight = 445;

  QtBattleOver(const TBattleOver& model, QWidget* parent);
};

}  // namespace marevast::ui
