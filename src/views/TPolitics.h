// The International relations dialog of the nation on turn. The view shows, per row, the name
// (greyed for a fallen nation), the four radio buttons (peace, trade, ally, war) enabled or not and
// the one marked; it forwards a button press to ChangeIR and its two buttons to OK and Cancel.
// Refusals are information messages through the frontend.
#pragma once

#include <string>

#include "policy/Relations.h"

namespace marevast {

class TPolitics {
 public:
  static constexpr int columnPeace = 0, columnTrade = 1, columnAlly = 2, columnWar = 3;

  explicit TPolitics(GameContext& ctx);  // runs InitialiseForm

  void InitialiseForm();
  // A radio button pressed in row (nation) b, column c (0 peace .. 3 war).
  void ChangeIR(int b, int c);
  // Commits the chosen relations (CommitRelations) and refreshes the windows.
  void OK();
  void Cancel();

  // What the dialog shows.
  std::string RowName(int b) const;  // the nation's name (empty for a number outside 0..15)
  bool RowEnabled(int b) const;      // the four buttons of row b can be pressed
  bool NameGreyed(int b) const;      // b has fallen
  int MarkedColumn(int b) const;     // the marked button of row b, -1 in a disabled row
  bool Closed() const { return closed_; }

  // The relation the player has chosen for each nation (0 peace .. 3 war).
  ChosenRelations newrel{};

 private:
  // The choice of relation c with row b, marked when the nation agrees, its refusal shown otherwise.
  void Choose(int b, int16_t c, const OrderResult& agreed);

  GameContext& ctx_;
  bool closed_ = false;
};

}  // namespace marevast
