// Which computer leads the computer nations: "Classic" (the game's own computer) or
// "Challenging" (computer/ChallengingComputer.h). It is the program's setting, kept with the
// player's settings (QSettings, key computer/players), never in a saved game: a game opened plays
// with the setting in force. The new-game dialog offers the choice in a block of its own under
// the nations' rows; the About box says which computer leads.
#pragma once

#include <QWidget>

#include "state/GameContext.h"

class QRadioButton;

namespace marevast::ui {

enum class ComputerPlayers { Classic, Challenging };

// The stored choice (Classic when none is stored or the stored text is unknown).
ComputerPlayers StoredComputerPlayers();
// Stores the choice; nothing is written when it is the one stored already.
void StoreComputerPlayers(ComputerPlayers choice);
// Leads every computer nation of the game by the chosen computer.
void ApplyComputerPlayers(GameContext& ctx, ComputerPlayers choice);
// "Classic" or "Challenging".
QString ComputerPlayersName(ComputerPlayers choice);

// "Computer players:  (o) Classic  ( ) Challenging" (rb_classic, rb_challenging), showing the
// stored choice; Commit stores what is chosen.
class ComputerPlayersBlock : public QWidget {
  Q_OBJECT

 public:
  static constexpr int blockheight = 24;

  explicit ComputerPlayersBlock(QWidget* parent);

  ComputerPlayers Chosen() const;
  void Commit() const;

 private:
  QRadioButton* classic_ = nullptr;
  QRadioButton* challenging_ = nullptr;
};

}  // namespace marevast::ui
