/*
 * Lets the nation on turn try out new relations in newrel, a working copy taken from the game
 * state. Each choice is tested as it is made, but nothing is committed before OK, and Cancel
 * simply drops the copy.
 */
#include "views/TPolitics.h"

namespace marevast {

TPolitics::TPolitics(GameContext& ctx) : ctx_(ctx) { InitialiseForm(); }

void TPolitics::InitialiseForm() {
  newrel = CurrentRelations(ctx_.state(), ctx_.state().turn);
  closed_ = false;
}

std::string TPolitics::RowName(int b) const {
  return ValidNation(b) ? std::string(Text(ctx_.state().nations[b].name)) : std::string();
}

bool TPolitics::RowEnabled(int b) const {
  const GameState& s = ctx_.state();
  return ValidNation(b) && b != s.turn && s.nations[b].unity != 0;
}

bool TPolitics::NameGreyed(int b) const { return ValidNation(b) && ctx_.state().nations[b].unity == 0; }

int TPolitics::MarkedColumn(int b) const { return RowEnabled(b) ? newrel[b] : -1; }

void TPolitics::ChangeIR(int b, int c) {
  // Pressing the button already marked does nothing, so the other nation is not asked again.
  if (!RowEnabled(b) || c < columnPeace || c > columnWar || c == newrel[b]) return;
  const GameState& s = ctx_.state();
  switch (c) {
    case columnPeace: Choose(b, relPeace, ChoosePeace(s, s.turn, b)); break;
    // Trade and alliance are judged with newrel as well, so choices still pending in other rows
    // are passed along.
    case columnTrade: Choose(b, relTrade, ChooseTrade(s, s.turn, b, newrel)); break;
    case columnAlly: Choose(b, relAlliance, ChooseAlliance(s, s.turn, b, newrel)); break;
    default: newrel[b] = relWar; break;  // war may be declared on anyone
  }
}

void TPolitics::Choose(int b, int16_t c, const OrderResult& agreed) {
  // On a refusal newrel keeps its old value, and so the old button stays marked.
  if (ShowOrderResult(ctx_, agreed)) newrel[b] = c;
}

void TPolitics::OK() {
  CommitRelations(ctx_, ctx_.state().turn, newrel);
  ctx_.ui().RefreshForms();
  closed_ = true;
}

void TPolitics::Cancel() { closed_ = true; }

}  // namespace marevast
