/*
 * Copies each nation's leader details from the game state into rows, which the player's edits then
 * change. The state itself is written only in OK, so Cancel has no nation to restore. OK compares
 * each row's tick with the nation's human flag and changes just the nations where the two differ.
 */
#include "turns/PickLeaders.h"

#include <algorithm>

namespace marevast {

TPickLeaders::TPickLeaders(GameContext& ctx) : ctx_(ctx) { InitializeForm(); }

void TPickLeaders::InitializeForm() {
  const GameState& s = ctx_.state();
  for (int n = 0; n < nationcount; ++n) {
    const TNation& nation = s.nations[n];
    Row& row = rows[n];
    row = Row{};
    if (nation.unity == 0) {
      row.boxEnabled = false;  // a fallen nation shows no name and cannot be ticked
    } else {
      row.caption = "  " + std::string(Text(nation.name));
      row.text = std::string(Text(nation.leader)).substr(0, leadertextlength);
    }
    if (nation.human) {
      row.ticked = true;
      row.textEnabled = true;
    }
  }
  closed_ = accepted_ = false;
}

void TPickLeaders::HumanOrComputer(int n) {
  if (n < 0 || n >= nationcount || !rows[n].boxEnabled) return;
  Row& row = rows[n];
  // Clearing every row first keeps focus on one row at most; unticking leaves none focused.
  for (Row& r : rows) r.focused = false;
  if (row.ticked) {
    // Unticking drops typed text and brings back the name still held in the state.
    row.text = std::string(Text(ctx_.state().nations[n].leader)).substr(0, leadertextlength);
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
  rows[n].text = text.substr(0, leadertextlength);
}

void TPickLeaders::OK() {
  GameState& s = ctx_.state();
  for (int n = 0; n < nationcount; ++n) {
    TNation& nation = s.nations[n];
    const Row& row = rows[n];
    if (row.ticked && !nation.human) {
      nation.money = std::max(0, nation.money);
      // StartHumanTurn deposes a leader whose unity is under 400 or whose debt is too deep, hence
      // both floors: unity 300 becomes 450, while 600 stays.
      nation.unity = std::max<int16_t>(450, nation.unity);
      nation.human = 1;
      SetText(nation.leader, row.text.substr(0, leadertextlength));
      // The player's unit map opens near the capital (a nation without one keeps its view).
      if (nation.capital >= 0 && nation.capital < citycount) {
        const TCoords c = s.cities[nation.capital].crds;
        // A capital at x 20, y 30 gives viewx 16, viewy 26.
        nation.viewy = static_cast<int16_t>(c.ycrd - 4);
        nation.viewx = static_cast<int16_t>(c.xcrd - 4);
      }
    } else if (!row.ticked && nation.human) {
      nation.human = 0;
      // The row's text is ignored here; each nation handed over uses one draw from the game's
      // random generator.
      SetText(nation.leader, Text(s.leadernames[n][ctx_.rng.Random(leadernamecount)]));
      nation.money = std::max(0, nation.money);
      nation.unity = std::max<int16_t>(500, nation.unity);
    }
  }
  closed_ = accepted_ = true;
}

void TPickLeaders::Cancel() {
  closed_ = true;
  accepted_ = false;
}

}  // namespace marevast
