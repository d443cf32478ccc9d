#include "combat/ComputerGeneral.h"

#include <algorithm>

#include "combat/BattleRules.h"
#include "state/Geometry.h"

namespace marevast {

namespace {

inline constexpr int32_t valueCeiling = 1000000;
inline constexpr int archersType = 2;

// Worth of the enemy against a unit of type own: troops x quality x morale x matchup div 10000.
int32_t EnemyValue(const TBattleMap& b, int enemy, int own) {
  const TBattleUnit& e = b.Unit(enemy);
  return Mul32(Mul32(Mul32(e.troops, e.quality), e.morale), b.Matchup(b.TypeIndex(enemy), own)) / 10000;
}

// u's troops x quality div 100 x morale x matchup against the other unit.
int32_t ChargeWorth(const TBattleMap& b, int unit, int against) {
  const TBattleUnit& u = b.Unit(unit);
  return Mul32(Mul32(Mul32(u.troops, u.quality) / 100, u.morale), b.Matchup(b.TypeIndex(unit), b.TypeIndex(against)));
}

// When the general plays for a player, a left click on the information window takes the turn back.
void PollInterrupt(TBattleMap& b) {
  int nat = b.batnat;
  // A player who is not at this desk cannot take the turn back: a click here is someone else's.
  bool humanled = nat >= 0 && nat < nationcount && b.s().nations[nat].human != 0 && !b.ctx.play.Away(nat);
  if (humanled && b.ctx.ui().ComputerGeneralInterrupted()) {
    b.cginterrupt = true;
    b.compgen[b.s().batside == 1 ? 1 : 0] = false;
  }
}

// The objective of a unit by its own type, with the fallbacks of each type.
int ChooseFor(const TBattleMap& b, int unit) {
  int own = b.TypeIndex(unit);
  int t = -1;
  switch (own) {
    case 0:
      t = ChooseTarget(b, 0, archersType);
      if (t < 0) t = ChooseTarget(b, 0, 0);
      if (t < 0) t = ChooseTarget(b, 0, anyUnitType);
      break;
    case 1:
      t = ChooseTarget(b, 1, 1);
      if (t < 0) t = ChooseTarget(b, 1, anyUnitType);
      break;
    case 4:
      t = ChooseTarget(b, 4, 1);
      if (t < 0) t = ChooseTarget(b, 4, anyUnitType);
      break;
    default: t = ChooseTarget(b, own, anyUnitType);
  }
  return t;
}

// The nearest enemy in the battle (the first in record order among equals), -1 when none.
int NearestEnemy(const TBattleMap& b, int unit) {
  int best = -1, bestd = 1000;
  for (int e = b.enemyfirst; e < b.enemyfirst + battlesideunits; ++e) {
    if (!b.InBattle(e)) continue;
    int d = SquareDistance(b.Unit(unit).crds, b.Unit(e).crds);
    if (d < bestd) {
      best = e;
      bestd = d;
    }
  }
  return best;
}

// The empty square within r of the centre (x offsets outer, y inner, clamped to the field) that
// the unit can reach, nearest to it; xcrd -1 when none.
TCoords ReachableNear(const TBattleMap& b, int unit, TCoords centre, int r) {
  TCoords from = b.Unit(unit).crds, best{-1, -1};
  int bestd = 100;
  for (int dx = -r; dx <= r; ++dx)
    for (int dy = -r; dy <= r; ++dy) {
      TCoords c{ClampCol(centre.xcrd + dx), ClampRow(centre.ycrd + dy)};
      if (!CanReach(b, from, c)) continue;
      int d = SquareDistance(from, c);
      if (d < bestd) {
        best = c;
        bestd = d;
      }
    }
  return best;
}

// Walks the unit toward the target: straight at it when the line is free, else to the nearest
// reachable square around it (two squares for archers, one for the others).
void Approach(TBattleMap& b, int unit, int target) {
  TCoords from = b.Unit(unit).crds, to = b.Unit(target).crds;
  if (PathClear(b, from, to)) {
    MoveUnit(b, unit, to);
    return;
  }
  TCoords c = ReachableNear(b, unit, to, b.TypeIndex(unit) == archersType ? 2 : 1);
  if (c.xcrd >= 0) MoveUnit(b, unit, c);
}

// Shoots at the target at least once (only with a move left: a unit without moves never shoots)
// and again while more moves than keep remain, shots last and the target stays in the battle.
void ShootRepeatedly(TBattleMap& b, int unit, int target, int keep) {
  TBattleUnit& u = b.Unit(unit);
  if (u.moves <= 0 || u.shots <= 0) return;
  do {
    Shoot(b, unit, target);
    b.ActionDone();
  } while (u.moves > keep && u.shots > 0 && b.InBattle(target));
}

}  // namespace

void GeneralTurn(TBattleMap& b) {
  GameState& s = b.s();
  b.cginterrupt = false;
  for (int i = 0; i < unittypecount && !b.cginterrupt; ++i) {
    int type = s.battleparams[i];
    for (int r = b.ownfirst; r < b.ownfirst + battlesideunits && !b.cginterrupt; ++r) {
      if (!b.InBattle(r) || b.Unit(r).utype != type) continue;
      int choice = ChooseFor(b, r);
      b.cgnotes[r] = static_cast<int16_t>(choice);
      if (!b.batover) ActUnit(b, r, choice);
      PollInterrupt(b);
    }
  }
  if (b.batover || b.cginterrupt) return;
  FinalShotsAndCharges(b);
  SecondPass(b);
}

int ChooseTarget(const TBattleMap& b, int own, int wanted) {
  int best = -1;
  int32_t bestv = valueCeiling;
  for (int e = b.enemyfirst; e < b.enemyfirst + battlesideunits; ++e) {
    if (!b.InBattle(e) || (wanted != anyUnitType && b.Unit(e).utype != wanted)) continue;
    int32_t v = EnemyValue(b, e, own);
    int l = CountAttackers(b, e) + static_cast<int>(std::count(b.cgnotes.begin(), b.cgnotes.end(), e));
    if (l < 4) v /= l + 1;
    if (l > 3) v = Mul32(v, 2);
    if (v < bestv) {
      best = e;
      bestv = v;
    }
  }
  return best;
}

int ChooseShotTarget(const TBattleMap& b, int unit) {
  int best = -1;
  int32_t bestv = 20000;
  int range = b.TypeOf(unit).batrange;
  for (int e = b.enemyfirst; e < b.enemyfirst + battlesideunits; ++e) {
    if (!b.InBattle(e) || SquareDistance(b.Unit(unit).crds, b.Unit(e).crds) > range) continue;
    int32_t d = ShotStrength(b, unit, e);
    if (b.Unit(e).shots > 0) d += d / 4;
    if (d <= 0) d = 1;  // damaged type values must not divide by zero
    int32_t v = b.Unit(e).troops / d;
    if (v < bestv) {
      best = e;
      bestv = v;
    }
  }
  return best;
}

void ActUnit(TBattleMap& b, int unit, int target) {
  if (!b.InBattle(unit)) return;
  if (!b.InBattle(target)) {
    // No objective worth choosing: the unit still closes with the nearest enemy, so that a side
    // whose every enemy looks too strong does not stand still for the rest of the battle.
    int nearest = NearestEnemy(b, unit);
    if (nearest >= 0) Approach(b, unit, nearest);
    return;
  }
  const TBattleUnit& u = b.Unit(unit);
  TCoords at = b.Unit(target).crds;
  if (b.TypeIndex(unit) == archersType && u.shots > 0 && SquareDistance(u.crds, at) < 3)
    Volley(b, unit, target);
  else if (AdjacentSquares(u.crds, at))
    CloseIn(b, unit, target);
  else
    Approach(b, unit, target);
}

void Volley(TBattleMap& b, int unit, int target) { ShootRepeatedly(b, unit, target, 0); }

void CloseIn(TBattleMap& b, int unit, int target) {
  ShootRepeatedly(b, unit, target, 1);
  if (b.InBattle(target)) b.Unit(unit).target = static_cast<int16_t>(target);
}

void FinalShotsAndCharges(TBattleMap& b) {
  for (int r = b.ownfirst; r < b.ownfirst + battlesideunits; ++r) {
    if (!b.InBattle(r) || b.Unit(r).moves <= 0 || b.Unit(r).target >= 0) continue;
    if (b.Unit(r).shots > 0) {
      int t = ChooseShotTarget(b, r);
      if (t >= 0) ShootRepeatedly(b, r, t, 0);
    }
    // A charge: an enemy others already attack is joined; a lone one only when it is worth less
    // than about one and a half times this unit.
    int best = -1;
    int32_t bests = 100000000;
    for (int e = b.enemyfirst; e < b.enemyfirst + battlesideunits; ++e) {
      if (!b.InBattle(e) || !AdjacentSquares(b.Unit(r).crds, b.Unit(e).crds)) continue;
      int32_t own = ChargeWorth(b, r, e);
      int32_t s = Mul32(ChargeWorth(b, e, r), 1 - CountAttackers(b, e));
      if (Mul32(s, 2) / 3 < own && s < bests) {
        best = e;
        bests = s;
      }
    }
    b.Unit(r).target = static_cast<int16_t>(best);
  }
}

void SecondPass(TBattleMap& b) {
  int minx = battlecols - 1, maxx = 0;
  for (int e = b.enemyfirst; e < b.enemyfirst + battlesideunits; ++e) {
    if (!b.InBattle(e)) continue;
    minx = std::min<int>(minx, b.Unit(e).crds.xcrd);
    maxx = std::max<int>(maxx, b.Unit(e).crds.xcrd);
  }
  const bool leftward = battlecols - 1 - maxx >= minx;

  for (int r = b.ownfirst; r < b.ownfirst + battlesideunits; ++r) {
    if (!b.InBattle(r) || b.Unit(r).moves <= 0 || b.Unit(r).target >= 0) continue;
    TCoords s = FindApproach(b, r);
    PollInterrupt(b);
    if (b.batover || b.cginterrupt) break;
    if (s.xcrd >= 0) MoveUnit(b, r, s);
  }
  if (b.batover || b.cginterrupt) return;
  FinalShotsAndCharges(b);
  for (int r = b.ownfirst; r < b.ownfirst + battlesideunits; ++r) {
    if (!b.InBattle(r) || b.Unit(r).target >= 0) continue;
    const TBattleUnit& u = b.Unit(r);
    bool unmoved = u.moves == b.TypeOf(r).batmoves;
    bool cautious = u.moves == 1 && b.s().batturn < 10 && b.TypeIndex(r) != 1;
    if (unmoved || cautious) Wander(b, r, leftward);
  }
  FinalShotsAndCharges(b);
}

TCoords FindApproach(const TBattleMap& b, int unit) {
  const bool archer = b.TypeIndex(unit) == archersType && b.Unit(unit).shots > 0;
  int order[battlesideunits];
  int32_t value[battlesideunits];
  for (int i = 0; i < battlesideunits; ++i) {
    int e = b.enemyfirst + i;
    order[i] = e;
    if (!b.InBattle(e))
      value[i] = valueCeiling;
    else if (archer)
      value[i] = -ShotStrength(b, unit, e);
    else
      value[i] = EnemyValue(b, e, b.TypeIndex(unit));
  }
  // A selection sort that keeps equal values in record order: the smallest remaining value (the
  // first of equals) is taken out and the ones before it shift up.
  for (int i = 0; i < battlesideunits - 1; ++i) {
    int m = i;
    for (int j = i + 1; j < battlesideunits; ++j)
      if (value[j] < value[m]) m = j;
    std::rotate(order + i, order + m, order + m + 1);
    std::rotate(value + i, value + m, value + m + 1);
  }

  const int r = archer ? 2 : 1;
  TCoords from = b.Unit(unit).crds;
  for (int i = 0; i < battlesideunits && value[i] < valueCeiling; ++i) {
    TCoords at = b.Unit(order[i]).crds;
    if (PathClear(b, from, at)) return at;
    TCoords c = ReachableNear(b, unit, at, r);
    if (c.xcrd >= 0) return c;
  }
  return TCoords{-1, -1};
}

void Wander(TBattleMap& b, int unit, bool leftward) {
  int dir = leftward ? -1 : 1;
  if (b.ctx.rng.Random(3) == 0) dir = -dir;
  const TBattleUnit& u = b.Unit(unit);
  int d = 0;
  for (int e = b.enemyfirst; e < b.enemyfirst + battlesideunits; ++e)
    if (b.InBattle(e)) d += b.Unit(e).crds.ycrd > u.crds.ycrd ? 1 : -1;
  int16_t x = ClampCol(u.crds.xcrd + dir * u.moves);
  TCoords first{x, ClampRow(u.crds.ycrd + (d > 0 ? 1 : -1) * u.moves)};
  if (CanReach(b, u.crds, first)) {
    MoveUnit(b, unit, first);
    return;
  }
  TCoords second{x, u.crds.ycrd};
  if (CanReach(b, u.crds, second)) MoveUnit(b, unit, second);
}

bool PathClear(const TBattleMap& b, TCoords from, TCoords to) {
  if (from == to || !OnField(from) || !OnField(to)) return false;
  if (AdjacentSquares(from, to)) return true;
  LineWalk line(from, to);
  for (int step = 1; step < line.major; ++step) {
    line.Advance();
    if (b.Square(line.p) != battleemptysquare) return false;
  }
  return true;
}

bool CanReach(const TBattleMap& b, TCoords from, TCoords to) {
  return OnField(to) && b.Square(to) == battleemptysquare && PathClear(b, from, to);
}

}  // namespace marevast
