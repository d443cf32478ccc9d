// Relations between nations: the one routine through which every change is made (with its news
// and the spread of alliances and wars), the small queries on relations, and the rules of the
// International relations dialog.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/GameContext.h"

namespace marevast {

// A nation number (0..15); anything else names no nation.

// Sets the relation of nations a and b (both directions) to v. Ending a relation (v = 0) turns
// trade into -8, alliance into -24 and war into -18. An alliance draws a into every war of b, a
// declaration of war draws every ally of b in (one step only), each with its news line. Calls with
// a nation number outside 0..15 change nothing; a nation's relation to itself stays 0.
void SetRelation(GameContext& ctx, int a, int b, int v);

// Posts "a forms an alliance with b." (kind 2) or "a declares war on b." (kind 3, in capitals
// when either nation is human-led).
void RelationNews(GameContext& ctx, int a, int b, int kind);

// The number of nations with which n trades (relation 1; alliances are not counted).
// The sum over the nations trading or allied with the nation of their tribute div 12.
int32_t TradeIncome(const GameState& s, int nation);
int TradeCount(const GameState& s, int n);
// True when n is at war (relation 3) with any nation.
bool AtWar(const GameState& s, int n);

// The International relations dialog of the nation on turn. The view shows, per row, the name
// (greyed for a fallen nation), the four radio buttons (peace, trade, ally, war) enabled or not and
// the one marked; it forwards a button press to ChangeIR and its two buttons to OK and Cancel.
// Refusals are information messages through the frontend.
class TPolitics {
 public:
  static constexpr int columnPeace = 0, columnTrade = 1, columnAlly = 2, columnWar = 3;

  explicit TPolitics(GameContext& ctx);  // runs InitialiseForm

  void InitialiseForm();
  // A radio button pressed in row (nation) b, column c (0 peace .. 3 war).
  void ChangeIR(int b, int c);
  void MakePeace(int b);
  void MakeTrade(int b);
  void MakeAlliance(int b);
  // Commits the chosen relations through SetRelation and refreshes the windows.
  void OK();
  void Cancel();

  // What the dialog shows.
  std::string RowName(int b) const;  // the nation's name (empty for a number outside 0..15)
  bool RowEnabled(int b) const;   // the four buttons of row b can be pressed
  bool NameGreyed(int b) const;   // b has fallen
  int MarkedColumn(int b) const;  // the marked button of row b, -1 in a disabled row
  bool Closed() const { return closed_; }

  // The relation the player has chosen for each nation (0 peace .. 3 war).
  std::array<int16_t, nationcount> newrel{};

 private:
  GameContext& ctx_;
  bool closed_ = false;
};

}  // namespace marevast
