// Battle balance: many tactical battles between armies of two unit types of equal numbers, the
// computer general on both sides, every battle state checked after every action. The table
// tells how often each type beats each other type and what both lose, so the unit types and
// matchups of the scenario can be judged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/Tables.h"

namespace marevast {

struct BalanceCell {
  int battles = 0;
  int wins = 0;         // battles won by the row type
  int undecided = 0;    // battles still on at the turn limit
  int64_t rowlost = 0;  // per-mille of the row type's troops lost, summed over the battles
  int64_t collost = 0;  // the same for the column type
};

struct BalanceTable {
  int battles = 0;
  int attackerwins = 0;
  int64_t actions = 0;                              // actions checked
  int64_t turns = 0;                                // side turns fought, deployment included
  std::vector<std::string> violations;              // the first violations found (empty when every state was sound)
  BalanceCell cells[unittypecount][unittypecount];  // [row type][column type]
  char typenames[unittypecount][16] = {};
};

// Fights battles between armies made of the scenario's unit types (its unittypes, matchups,
// battletypes, battleparams and names; the rest of the world is taken from it as well): battle i
// pits type (i mod 25) div 5 against type i mod 5, each army of the same number of units with
// the same troops per unit and quality, the roles of attacker and defender alternating every 25
// battles. A battle still on after 400 side turns counts as undecided. Deterministic for a seed.
BalanceTable RunBattleBalance(const GameState& scenario, int battles, uint32_t seed);

// The printable table: win rates and mean losses for each pair of types.
std::string PrintBalanceTable(const BalanceTable& table);

}  // namespace marevast
