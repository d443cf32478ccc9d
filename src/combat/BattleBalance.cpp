/*
 * Plays a series of computer-fought battles on copies of one scenario and gathers wins, losses and
 * rule violations by pair of unit types. RunBattleBalance prepares a base state once, then for
 * each battle restores it, seeds the generator, places two equal armies and lets TBattleMap fight.
 * Losses are read from the battle records first, and only a decided battle goes on to
 * FindBattleOutcome and ConcludeBattle. PrintBalanceTable turns the summed figures into
 * percentages.
 */
#include "combat/BattleBalance.h"

#include <algorithm>
#include <cstdio>

#include "combat/BattleChecks.h"
#include "combat/BattleEnd.h"
#include "combat/TBattleMap.h"
#include "state/Geometry.h"
#include "state/HeadlessFrontend.h"
#include "state/Invariants.h"
#include "state/SharedOps.h"

namespace marevast {

namespace {

inline constexpr int pairs = unittypecount * unittypecount;
inline constexpr int turnlimit = 400;  // side turns before a battle counts as undecided
inline constexpr std::size_t maxviolations = 20;

// The first two squares side by side (row by row from the north) that hold plain land, no city,
// army or fleet; false when the map has none.
bool FindBattleground(const GameState& s, TCoords& a, TCoords& b) {
  for (int y = 0; y < mapheight; ++y)
    for (int x = 0; x + 1 < maplength; ++x)
      if (IsLandCode(s.Square(x, y)) && IsLandCode(s.Square(x + 1, y))) {
        a = TCoords{static_cast<int16_t>(x), static_cast<int16_t>(y)};
        b = TCoords{static_cast<int16_t>(x + 1), static_cast<int16_t>(y)};
        return true;
      }
  return false;
}

// Overwrites the whole army slot, so nothing of an earlier army there survives. The square's code
// is saved in under before SetArmySquare is called for the army; read afterwards, it might no
// longer be the land beneath.
void MakeArmy(GameContext& ctx, int army, int nation, TCoords square, int utype, int units, int troops, int quality) {
  GameState& s = ctx.state();
  TArmy& a = s.armies[army];
  a = TArmy{};
  a.crds = square;
  a.nat = static_cast<int16_t>(nation);
  a.under = s.Square(square);
  a.supply = 100;
  a.money = 100;
  a.morale = 60;
  for (int k = 0; k < units; ++k) {
    TArmyUnit& u = a.units[k];
    u.utype = static_cast<int16_t>(utype);
    u.troops = static_cast<int16_t>(troops);
    u.quality = static_cast<int16_t>(quality);
    SetText(u.name, std::string(Text(s.unittypes[utype].shortname)) + " " + std::to_string(k + 1));
  }
  SetArmySquare(ctx, army);
}

int32_t SideTroops(const GameState& s, int first) {
  int32_t sum = 0;
  // A fallen unit's record may hold a count below zero; taken as 0, it cannot hide troops that
  // other units still have.
  for (int r = first; r < first + 20; ++r) sum += std::max<int16_t>(0, s.batunits[r].troops);
  return sum;
}

}  // namespace

BalanceTable RunBattleBalance(const GameState& scenario, int battles, uint32_t seed) {
  BalanceTable table;
  for (int t = 0; t < unittypecount; ++t) SetText(table.typenames[t], Text(scenario.unittypes[t].name));

  HeadlessFrontend ui;
  GameContext ctx(ui);
  GameState& s = ctx.state();
  GameState base = scenario;
  for (TNation& n : base.nations) n.human = 0;
  base.battleon = false;
  TCoords sq0, sq1;
  // The two armies are appended behind the scenario's own, so two free slots are needed at the end
  // of the table.
  if (!FindBattleground(base, sq0, sq1) || base.armiestotal > maxarmies - 2) {
    table.violations.push_back("the scenario has no room for two armies side by side on land");
    return table;
  }
  // A scenario read but not set up as a game breaks a few invariants of its own (the order of
  // play); only what a battle adds to them counts.
  const std::vector<std::string> baseviolations = CheckInvariants(base);
  auto added = [&](const std::vector<std::string>& found) {
    std::vector<std::string> out;
    for (const std::string& v : found)
      if (std::find(baseviolations.begin(), baseviolations.end(), v) == baseviolations.end()) out.push_back(v);
    return out;
  };
  const int attacker = base.armiestotal, defender = base.armiestotal + 1;
  const int natA = 0, natB = 1;

  auto note = [&](int battle, const std::vector<std::string>& found) {
    for (const std::string& v : found)
      if (table.violations.size() < maxviolations)
        table.violations.push_back("battle " + std::to_string(battle) + ": " + v);
  };

  for (int i = 0; i < battles; ++i) {
    // Starting from the base again keeps losses, money and news of one battle out of the next.
    s = base;
    // The seed depends only on the given seed and i, so a battle draws the same numbers whatever
    // the earlier ones used up. The unsigned product wraps around, which is well defined.
    ctx.rng.Seed(seed + 2654435761u * static_cast<uint32_t>(i));
    // With five types, battle 37 has 37 % 25 = 12, so row 12 / 5 = 2 and column 12 % 5 = 2; 37 /
    // 25 = 1 is odd, so the row type defends.
    const int rowtype = i % pairs / unittypecount, coltype = i % pairs % unittypecount;
    const bool rowattacks = i / pairs % 2 == 0;
    // Gives 2..8 units a side. Troops per unit are 500..1999, cut to the smaller maxsize of the
    // two types so that both armies can hold the same number, and quality is 3..7.
    const int units = 2 + ctx.rng.Random(7);
    int smallest = std::min(s.unittypes[rowtype].maxsize, s.unittypes[coltype].maxsize);
    const int troops = std::max(1, std::min<int>(smallest, 500 + ctx.rng.Random(1500)));
    const int quality = 3 + ctx.rng.Random(5);

    // Both new slots must lie below armiestotal, or CheckBattleState reports them as no armies in
    // the table.
    s.armiestotal = static_cast<int16_t>(defender + 1);
    MakeArmy(ctx, attacker, natA, sq0, rowattacks ? rowtype : coltype, units, troops, quality);
    MakeArmy(ctx, defender, natB, sq1, rowattacks ? coltype : rowtype, units, troops, quality);
    s.attarmy = static_cast<int16_t>(attacker);
    s.defarmy = static_cast<int16_t>(defender);

    TBattleMap battle(ctx);
    // The map must not conclude the battle itself: the losses and the outcome are read from the
    // records below before ConcludeBattle changes the armies.
    battle.concludeBattle = false;
    battle.turnlimit = turnlimit;
    // Set before StartBattle so that the first action is checked too. It captures locals by
    // reference, which is fine as battle ends with the same loop pass.
    battle.afterAction = [&] {
      ++table.actions;
      note(i, CheckBattleState(s));
    };
    battle.StartBattle();
    table.turns += s.batturn;
    ++table.battles;

    BalanceCell& cell = table.cells[rowtype][coltype];
    ++cell.battles;
    const int rowfirst = rowattacks ? 0 : 20, colfirst = rowattacks ? 20 : 0;
    int32_t start = units * troops;
    // Losses are kept per mille: of 8 units with 1000 troops, 6000 left gives 2000 * 1000 / 8000 =
    // 250. At most 8 * 1999 troops times 1000 still fits 32 bits.
    cell.rowlost += (start - SideTroops(s, rowfirst)) * 1000 / start;
    cell.collost += (start - SideTroops(s, colfirst)) * 1000 / start;
    // Still on means the turn limit stopped it. Its losses are already in the sums, but it has no
    // winner to count or conclude.
    if (s.battleon) {
      ++cell.undecided;
      continue;
    }
    const BattleOutcome outcome = FindBattleOutcome(s);
    bool attackerwon = outcome.winfirst == 0;
    if (attackerwon) ++table.attackerwins;
    // True when the row type attacked and the attacker won, or when it defended and the attacker
    // lost.
    if (attackerwon == rowattacks) ++cell.wins;
    ConcludeBattle(ctx, outcome);
    note(i, added(CheckInvariants(s)));
  }
  return table;
}

std::string PrintBalanceTable(const BalanceTable& table) {
  std::string out;
  char line[256];
  int undecided = 0;
  for (const auto& row : table.cells)
    for (const BalanceCell& c : row) undecided += c.undecided;
  int decided = table.battles - undecided;
  std::snprintf(line, sizeof line,
                "Battle balance: %d battles, %d undecided after %d side turns, attacker won %d%% of the rest\n",
                table.battles, undecided, turnlimit, decided > 0 ? table.attackerwins * 100 / decided : 0);
  out += line;
  std::snprintf(line, sizeof line, "%lld actions checked, %.1f side turns per battle, %zu violations\n",
                static_cast<long long>(table.actions), table.battles > 0 ? double(table.turns) / table.battles : 0.0,
                table.violations.size());
  out += line;
  out += "Each cell: row type's wins % of its battles, then mean losses % of row / column type\n";
  std::snprintf(line, sizeof line, "%-16s", "row \\ column");
  out += line;
  for (int c = 0; c < unittypecount; ++c) {
    // Cut to 15 characters in a field of 16, so a long name still leaves a blank before the next
    // column.
    std::snprintf(line, sizeof line, "%-16.15s", table.typenames[c]);
    out += line;
  }
  out += "\n";
  for (int r = 0; r < unittypecount; ++r) {
    std::snprintf(line, sizeof line, "%-16.15s", table.typenames[r]);
    out += line;
    for (int c = 0; c < unittypecount; ++c) {
      const BalanceCell& cell = table.cells[r][c];
      if (cell.battles == 0) {
        std::snprintf(line, sizeof line, "%-16s", "-");
      } else {
        // Per-mille sums become a mean percentage: 750 over 3 battles is 250, then 25. Undecided
        // battles stay in the divisor, so they lower the win rate. The format fills 16 characters,
        // like the headings.
        std::snprintf(line, sizeof line, "%3d%% %3lld/%-3lld    ", cell.wins * 100 / cell.battles,
                      static_cast<long long>(cell.rowlost / cell.battles / 10),
                      static_cast<long long>(cell.collost / cell.battles / 10));
      }
      out += line;
    }
    out += "\n";
  }
  for (const std::string& v : table.violations) out += "violation: " + v + "\n";
  return out;
}

}  // namespace marevast
