/*
 * Turns moves, shots and attack orders into changes of position, troops and morale on the
 * battlefield. MoveUnit follows a LineWalk and hands each point to Step, which may sidestep; a
 * computer side can also fire through Shoot or leave an attack order in target on the way.
 * MeleePhase later resolves those orders, so they must be in place before it runs. Shoot and
 * MeleePhase both pass their losses to MoraleCheck, which takes units out and sets batover, the
 * flag that ends walks.
 */
#include "combat/BattleRules.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "state/Geometry.h"
#include "state/SharedOps.h"

namespace marevast {

namespace {

// A divisor that damaged tables (a zero matchup, a negative strength) could make 0 is read as 1.
int32_t Divisor(int32_t d) { return d == 0 ? 1 : d; }

// Index 0 is the pause after a fight and 1 the pause after a shot; a side with no valid nation
// gets no pause.
int Delay(const TBattleMap& b, int which) {
  return b.batnat >= 0 && b.batnat < nationcount ? b.s().nations[b.batnat].delays[which] : 0;
}

// What a unit is worth against another: troops x quality div 100 x morale x matchup.
int32_t Worth(const TBattleMap& b, int unit, int against) {
  const TBattleUnit& u = b.Unit(unit);
  return Mul32(Mul32(Mul32(u.troops, u.quality) / 100, u.morale), b.Matchup(b.TypeIndex(unit), b.TypeIndex(against)));
}

// The three lines naming a unit in the shot and fight reports.
void AddUnitLines(const TBattleMap& b, std::vector<std::string>& lines, int unit, int troops) {
  lines.push_back(b.UnitTitle(unit));
  lines.push_back(std::string(Text(b.TypeOf(unit).name)));
  lines.push_back("Troops" + CommaNumber(troops));
}

}  // namespace

// For dx 5 and dy 2, major is 5, minor 2 and err starts at -1; five calls of Advance then move x
// five times and y on the second and fourth.
LineWalk::LineWalk(TCoords from, TCoords to) : p(from) {
  int dx = std::abs(to.xcrd - from.xcrd), dy = std::abs(to.ycrd - from.ycrd);
  sx = Sign(to.xcrd - from.xcrd);
  sy = Sign(to.ycrd - from.ycrd);
  steep = dy > dx;
  major = steep ? dy : dx;
  minor = steep ? dx : dy;
  err = 2 * minor - major;
}

void LineWalk::Advance() {
  if (err >= 0) {
    (steep ? p.xcrd : p.ycrd) += static_cast<int16_t>(steep ? sx : sy);
    err -= 2 * major;
  }
  (steep ? p.ycrd : p.xcrd) += static_cast<int16_t>(steep ? sy : sx);
  err += 2 * minor;
}

// Multiplying unsigned makes overflow wrap instead of being undefined: 70000 x 70000 gives
// 605032704.
int32_t Mul32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

void MoveUnit(TBattleMap& b, int unit, TCoords target) {
  if (!b.InBattle(unit) || !OnField(target)) return;
  TBattleUnit& u = b.Unit(unit);
  int e = -1;
  if (b.Square(target) < battleemptysquare) {
    int there = b.UnitAt(target);
    if (there >= 0 && !TBattleMap::SameSide(there, unit)) e = there;
  }
  const bool computer = b.IsComputerSide();
  const int range = b.TypeOf(unit).batrange;
  const bool archers = b.TypeIndex(unit) == 2;

  // The line is fixed at the start and not redrawn after a sidestep, so Step has to keep the unit
  // within a square of it.
  LineWalk line(u.crds, target);
  // A walk ends with the battle: once a side is gone there is nothing left to walk toward.
  for (int steps = 0; steps < line.major && !b.batover;) {
    int distance = SquareDistance(u.crds, target);
    // With 3 moves and 2 shots beside its enemy, a unit in range shoots twice, then gives the
    // attack order with its last move. Archers hold the order back until their shots are gone.
    if (computer && distance == 1 && e >= 0 && u.moves > 0 && (u.moves <= 1 || u.shots <= 0) &&
        (!archers || u.shots <= 0)) {
      u.target = static_cast<int16_t>(e);
      return;
    }
    // The loop still ends although steps does not rise here, because Shoot spends a move and a
    // shot each time.
    if (computer && e >= 0 && b.InBattle(e) && u.moves > 0 && u.shots > 0 && u.target < 0 && distance <= range) {
      Shoot(b, unit, e);  // no step this pass: the unit shoots again while it can
      b.ActionDone();
      continue;
    }
    line.Advance();
    ++steps;
    if (!Step(b, unit, line.p, target, line.sx, line.sy, line.steep)) return;
  }
}

bool Step(TBattleMap& b, int unit, TCoords p, TCoords target, int sx, int sy, bool steep) {
  TBattleUnit& u = b.Unit(unit);
  const bool computer = b.IsComputerSide();
  // A computer unit keeps its last move from taking it beside an enemy of equal or greater worth.
  // Zeroing moves also makes the general's later passes skip it.
  if (computer && u.moves == 1 && EnemyNear(b, unit, p)) {
    u.moves = 0;
    return false;
  }

  // Cost 10 means barred. A square must be empty and touch both the line point and the unit, so a
  // detour can rejoin the line.
  auto cost = [&](TCoords c) {
    bool free =
        OnField(c) && b.Square(c) == battleemptysquare && SquareDistance(c, p) <= 1 && SquareDistance(c, u.crds) <= 1;
    return free ? 1 : 10;
  };
  TCoords chosen = p;
  int chosencost = cost(p);
  // The goal itself has no substitute, so a walk toward an occupied square stops beside it.
  if (!(p == target)) {
    TCoords first, second;
    if (sx == 0) {
      first = {static_cast<int16_t>(p.xcrd + 1), p.ycrd};
      second = {static_cast<int16_t>(p.xcrd - 1), p.ycrd};
    } else if (sy == 0) {
      first = {p.xcrd, static_cast<int16_t>(p.ycrd + 1)};
      second = {p.xcrd, static_cast<int16_t>(p.ycrd - 1)};
    } else {
      first = {static_cast<int16_t>(u.crds.xcrd + sx), u.crds.ycrd};
      second = {u.crds.xcrd, static_cast<int16_t>(u.crds.ycrd + sy)};
      // Ties go to first, so the swap makes a steep walk prefer its vertical step.
      if (steep) std::swap(first, second);
    }
    int c1 = cost(first), c2 = cost(second);
    if (c1 < chosencost || c2 < chosencost) {
      if (c2 < c1) {
        chosen = second;
        chosencost = c2;
      } else {
        chosen = first;
        chosencost = c1;
      }
    }
  }
  if (u.moves <= 0 || (computer && u.target >= 0) || chosencost >= 10) return false;

  b.ctx.ui().MakeSound(1);
  TCoords old = u.crds;
  b.Square(old) = battleemptysquare;
  u.crds = chosen;
  b.Square(chosen) = b.UnitCode(unit);
  b.RedrawSquare(old);
  b.RedrawSquare(chosen);
  u.moves = static_cast<int16_t>(u.moves - 1);
  Pause(b.ctx, 1);
  b.ActionDone();
  return true;
}

bool StrongerEnemy(const TBattleMap& b, int unit, int enemy) { return Worth(b, enemy, unit) >= Worth(b, unit, enemy); }

bool EnemyNear(const TBattleMap& b, int unit, TCoords square) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      // At an edge, clamping visits some squares twice, which cannot change a yes-or-no answer.
      TCoords c{ClampCol(square.xcrd + dx), ClampRow(square.ycrd + dy)};
      if (b.Square(c) >= battleemptysquare) continue;
      int there = b.UnitAt(c);
      if (there >= 0 && !TBattleMap::SameSide(there, unit) && StrongerEnemy(b, unit, there)) return true;
    }
  return false;
}

int ShotStrength(const TBattleMap& b, int shooter, int target) {
  const TBattleUnit& a = b.Unit(shooter);
  const TBattleUnit& t = b.Unit(target);
  // The divisor grows with the shooters, so large units gain less per man. With 3000 troops,
  // quality 60, morale 70 and batvuln 20, g is 252000000 / 165000 = 1527; against 1500 men the cap
  // then gives 750 + 1.
  int32_t g =
      Mul32(Mul32(Mul32(a.troops, a.quality), a.morale), b.TypeOf(target).batvuln) / Divisor(a.troops * 5 + 150000);
  if (SquareDistance(a.crds, t.crds) < b.TypeOf(shooter).batrange) g = static_cast<int16_t>(2 * g);
  return std::min<int32_t>(g, std::min(a.troops / 3, t.troops / 2)) + 1;
}

void Shoot(TBattleMap& b, int shooter, int target) {
  const bool computer = b.IsComputerSide();
  if (computer) b.HighlightUnits(shooter, target);
  TBattleUnit& a = b.Unit(shooter);
  TBattleUnit& t = b.Unit(target);
  b.ctx.ui().MakeSound(b.TypeIndex(shooter) == 2 ? 3 : 4);
  a.shots = static_cast<int16_t>(a.shots - 1);
  a.moves = static_cast<int16_t>(a.moves - 1);
  // Shooting cancels any attack order, which is why CloseIn sets target only after its shots.
  a.target = -1;

  int n = ShotStrength(b, shooter, target);
  int loss = b.ctx.rng.Random(n) + b.ctx.rng.Random(n);
  int before = t.troops;
  // Uses the troops before the loss is taken off: 100 lost of 1499 costs 3500 / 1500 = 2 morale.
  t.morale = static_cast<int16_t>(t.morale - std::min(3, loss * 35 / Divisor(t.troops + 1)));
  t.troops = static_cast<int16_t>(t.troops - loss);
  MoraleCheck(b, target);

  std::vector<std::string> lines;
  AddUnitLines(b, lines, shooter, a.troops);
  lines.insert(lines.end(), {" ", " SHOOTS AT", " "});
  AddUnitLines(b, lines, target, before);
  lines.push_back(" ");
  // MoraleCheck has already run, so a unit that routed also reads as destroyed.
  lines.push_back(t.troops <= 0 ? std::string("Unit destroyed !") : "TROOP LOSSES  " + CommaNumberSigned(loss));
  b.ShowInfo(lines);

  if (computer) {
    Pause(b.ctx, Delay(b, 1));
    b.RedrawSquare(a.crds);
  }
  if (b.InBattle(target)) b.SetBattleSquare(target);
}

int CountAttackers(const TBattleMap& b, int unit) {
  int count = 0;
  for (int r = b.ownfirst; r < b.ownfirst + battlesideunits; ++r)
    if (b.Unit(r).target == unit) ++count;
  return count;
}

void MeleePhase(TBattleMap& b) {
  for (int attacker = b.ownfirst; attacker < b.ownfirst + battlesideunits; ++attacker) {
    if (!b.InBattle(attacker)) continue;
    int defender = b.Unit(attacker).target;
    // This also skips units without an order, and defenders routed by an earlier fight in the same
    // phase.
    if (!b.InBattle(defender)) continue;
    TBattleUnit& a = b.Unit(attacker);
    TBattleUnit& d = b.Unit(defender);
    b.HighlightUnits(attacker, defender);
    b.ctx.ui().MakeSound(5);

    // The attacker counts itself, so k runs from 1 to 4. Its own loss factor falls from 4/5 to 1/5
    // while the defender's rises from 7/5 to 13/5; a k of 5 would wipe out the attacker's factor.
    int k = std::min(4, CountAttackers(b, defender));
    int ta = b.TypeIndex(attacker), td = b.TypeIndex(defender);
    // Quality weighs ten times as much as morale. Matchup 10, 2000 troops, quality 60 and morale
    // 70 give 6700 + 12.
    int32_t sa = Mul32(Mul32(b.Matchup(ta, td), a.troops), a.quality * 10 + a.morale) / 2000 + 12;
    int32_t sd = Mul32(Mul32(b.Matchup(td, ta), d.troops), d.quality * 10 + d.morale) / 2000 + 12;

    int32_t r = Mul32(a.troops, sd) / Divisor(sa) / 12 + 1;
    int32_t la = (b.ctx.rng.Random(r) + b.ctx.rng.Random(r)) * (5 - k) / 5;
    la = std::min(la, 30000);
    // The added 1 comes after the 40 percent cap, so a loss is never 0 and can divide below.
    la = std::min(la, a.troops * 4 / 10) + 1;
    r = Mul32(d.troops, sa) / Divisor(sd) / 10 + 1;
    int32_t ld = (b.ctx.rng.Random(r) + b.ctx.rng.Random(r)) * (2 * k + 5) / 5;
    ld = std::min(ld, 30000);
    ld = std::min(ld, d.troops * 4 / 10) + 1;

    // A larger quotient is a smaller share: 2000 / 100 = 20 beats 1000 / 200 = 5. Equal quotients
    // favour the defender.
    if (a.troops / la > d.troops / ld) {  // the attacker loses the smaller share
      a.morale = static_cast<int16_t>(std::min(99, a.morale + 2));
      d.morale = static_cast<int16_t>(std::min(99, d.morale - 3));
    } else {
      a.morale = static_cast<int16_t>(std::min(99, a.morale - 3));
      d.morale = static_cast<int16_t>(std::min(99, d.morale + 2));
    }
    int abefore = a.troops, dbefore = d.troops;
    a.troops = static_cast<int16_t>(a.troops - la);
    d.troops = static_cast<int16_t>(d.troops - ld);
    // The attacker is checked first, so its rout lifts the defender's morale by 5 before the
    // defender's own check.
    MoraleCheck(b, attacker);
    MoraleCheck(b, defender);

    std::vector<std::string> lines;
    AddUnitLines(b, lines, attacker, abefore);
    lines.insert(lines.end(), {" ", " ATTACKS", " "});
    AddUnitLines(b, lines, defender, dbefore);
    lines.push_back(" ");
    lines.push_back("UNIT  LOSSES");
    lines.push_back("Attacker  " + (b.InBattle(attacker) ? CommaNumberSigned(la) : std::string("routed")));
    lines.push_back("Defender  " + (b.InBattle(defender) ? CommaNumberSigned(ld) : std::string("routed")));
    b.ShowInfo(lines);

    Pause(b.ctx, Delay(b, 0));
    if (b.InBattle(attacker)) b.SetBattleSquare(attacker);
    if (b.InBattle(defender)) b.SetBattleSquare(defender);
    b.ActionDone();
  }
}

void MoraleCheck(TBattleMap& b, int unit) {
  // Between morale 20 and 39 two draws decide: a unit leaves about nine times in ten at 20 and
  // three in ten at 39. The draws are made only when no earlier test has settled it.
  TBattleUnit& u = b.Unit(unit);
  // A unit with no troops is out whatever the type table says (a tiny maxsize must not leave it
  // standing on the field with nobody in it).
  bool leaves = u.troops <= 0 || u.troops < b.TypeOf(unit).maxsize / 25 || u.morale < 20 ||
                (u.morale < 40 && b.ctx.rng.Random(u.morale) + b.ctx.rng.Random(u.morale) < 30);
  if (!leaves) return;
  RemoveBattleUnit(b, unit);

  int own = TBattleMap::SideFirst(unit);
  int other = own == attackerFirst ? defenderFirst : attackerFirst;
  for (int r = own; r < own + battlesideunits; ++r) {
    if (r == unit || !b.InBattle(r)) continue;
    TBattleUnit& f = b.Unit(r);
    f.morale = static_cast<int16_t>(f.morale - 6);
    // A friend at 35 drops to 29 and leaves, one at 36 stays. Direct removal avoids a chain: these
    // departures shake nobody further.
    if (f.morale < 30) RemoveBattleUnit(b, r);
  }
  for (int r = other; r < other + battlesideunits; ++r) {
    if (!b.InBattle(r)) continue;
    TBattleUnit& e = b.Unit(r);
    e.morale = static_cast<int16_t>(std::min(99, e.morale + 5));
    // Frees the enemy from an order whose target is gone, so the general can use it again.
    if (e.target == unit) e.target = -1;
  }
  // Tested last because the shaken friends may have been the side's final units.
  if (!b.AnyInBattle(attackerFirst) || !b.AnyInBattle(defenderFirst)) b.batover = true;
}

void RemoveBattleUnit(TBattleMap& b, int unit) {
  TBattleUnit& u = b.Unit(unit);
  // Troops reach 0 before the square is looked up, so this unit no longer counts as standing
  // there.
  u.troops = 0;
  // The square is emptied only if no other unit in the battle stands there.
  if (OnField(u.crds) && b.UnitAt(u.crds) < 0) {
    b.Square(u.crds) = battleemptysquare;
    b.RedrawSquare(u.crds);
  }
}

}  // namespace marevast
