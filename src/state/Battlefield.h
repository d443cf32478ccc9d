// The tactical battlefield as the rules drive it: its start, its squares, caption and highlights,
// its close, and the player's click that stops the computer general.
//
// The display calls have empty defaults, as they only change what is shown. Whether the player
// interrupted the computer general is the player's answer, so it has none: a frontend with nobody
// to click says whether the general is ever stopped.
#pragma once

#include <string>

namespace marevast {

class Battlefield {
 public:
  virtual ~Battlefield() = default;

  // A battle the rules set up is shown.
  virtual void StartBattle() {}
  // A square of the battlefield changed.
  virtual void RedrawBattleSquare(int /*x*/, int /*y*/) {}
  // The tactical battlefield's caption changed.
  virtual void SetBattleCaption(const std::string& /*caption*/) {}
  // Two battlefield squares are highlighted while a shot or a fight is shown; redrawing a square
  // takes its highlight away.
  virtual void HighlightBattleSquares(int /*ax*/, int /*ay*/, int /*bx*/, int /*by*/) {}
  // The battle is over: the battlefield and the information window are hidden.
  virtual void CloseBattlefield() {}
  // A left click on the information window interrupts the computer general between units.
  virtual bool ComputerGeneralInterrupted() = 0;
};

}  // namespace marevast
