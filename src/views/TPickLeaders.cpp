/*
 * Edits a private copy of who leads each nation. Rows are filled from the current leaders, changed
 * by ticking and typing, and handed over together by OK; until then the game state is only read.
 */
#include "views/TPickLeaders.h"

namespace marevast {

TPickLeaders::TPickLeaders(GameContext& ctx) : ctx_(ctx) { InitializeForm(); }

void TPickLeaders::InitializeForm() {
  const GameState& s = ctx_.state();
  const LeaderChoices leaders = CurrentLeaders(s);
  for (int n = 0; n < nationcount; ++n) {
    Row& row = rows[n];
    row = Row{};
    if (s.nations[n].unity == 0) {
      row.boxEnabled = false;  // a fallen nation shows no name and cannot be ticked
    } else {
      row.caption = "  " + std::string(Text(s.nations[n].name));
      row.text = leaders[n].leader;
    }
    row.ticked = row.textEnabled = leaders[n].human;
  }
  closed_ = accepted_ = false;
}

void TPickLeaders::HumanOrComputer(int n) {
  if (n < 0 || n >= nationcount || !rows[n].boxEnabled) return;
  Row& row = rows[n];
  // Focus is cleared on every row first, so at most one field holds it.
  for (Row& r : rows) r.focused = false;
  if (row.ticked) {
    // Unticking discards what was typed and restores the leader's name from the game state.
    row.text = LeaderNameField(Text(ctx_.state().nations[n].leader));
    row.textEnabled = false;
    row.ticked = false;
  } else {
    row.ticked = true;
    row.textEnabled = true;
    row.focused = true;
  }
}

void TPickLeaders::SetLeaderText(int n, const std::string& text) {
  if (n < 0 || n >= nationcount || !rows[n].textEnabled) return;
  rows[n].text = LeaderNameField(text);
}

void TPickLeaders::OK() {
  LeaderChoices choices;
  // All rows are passed on, including fallen and unchanged ones.
  for (int n = 0; n < nationcount; ++n) choices[n] = {rows[n].ticked, rows[n].text};
  ApplyLeaderChoices(ctx_, choices);
  closed_ = accepted_ = true;
}

void TPickLeaders::Cancel() {
  closed_ = true;
  accepted_ = false;
}

}  // namespace marevast
