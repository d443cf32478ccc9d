#include "maps/Movement.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "combat/StrategicCombat.h"
#include "forces/ForceLimits.h"
#include "forces/Recruitment.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "state/WideArithmetic.h"

namespace marevast {

namespace {

constexpr int soundArmyStep = 1;
constexpr int soundFleetStep = 2;

// The code of a square, or -1 off the map (neither land nor water, so never entered).
int CodeAt(const GameState& s, int x, int y) { return OnMap(x, y) ? s.Square(x, y) : -1; }
int CodeAt(const GameState& s, TCoords c) { return CodeAt(s, c.xcrd, c.ycrd); }

bool Within1(TCoords c, int x, int y) { return std::abs(c.xcrd - x) <= 1 && std::abs(c.ycrd - y) <= 1; }

// The engine acts for the nation on turn; only a human-led one sees its steps.
bool TurnIsHuman(const GameState& s) { return s.turn >= 0 && s.turn < nationcount && s.nations[s.turn].human != 0; }

TCoords At(int x, int y) { return TCoords{static_cast<int16_t>(x), static_cast<int16_t>(y)}; }

// One walk: the line from the start square to the target, followed by the line point p.
struct Walk {
  TCoords target;
  TCoords p;
  int sx = 0, sy = 0;
  bool swapped = false;
};

// The square a unit standing on q tries next: the line point itself, or the cheaper of two
// alternatives beside it when the line point costs more (the line point wins ties).
template <typename Cost>
TCoords ChooseCandidate(const Walk& w, TCoords q, Cost cost) {
  const TCoords p = w.p;
  if (p == w.target) return p;
  TCoords a, b;
  if (w.sx == 0) {
    a = At(p.xcrd + 1, p.ycrd);
    b = At(p.xcrd - 1, p.ycrd);
  } else if (w.sy == 0) {
    a = At(p.xcrd, p.ycrd + 1);
    b = At(p.xcrd, p.ycrd - 1);
  } else {
    a = At(q.xcrd + w.sx, q.ycrd);
    b = At(q.xcrd, q.ycrd + w.sy);
    if (w.swapped) std::swap(a, b);
  }
  int c0 = cost(p), ca = cost(a), cb = cost(b);
  if (ca >= c0 && cb >= c0) return p;
  return cb >= ca ? a : b;
}

// Follows the straight line from start to target (Bresenham, one pass per square of the major
// axis) and calls step at every square; a step that returns false ends the walk at once.
template <typename Step>
void WalkLine(TCoords start, TCoords target, Step step) {
  Walk w;
  w.target = target;
  w.p = start;
  int dx = std::abs(target.xcrd - start.xcrd), dy = std::abs(target.ycrd - start.ycrd);
  w.sx = Sign(target.xcrd - start.xcrd);
  w.sy = Sign(target.ycrd - start.ycrd);
  w.swapped = dy > dx;
  if (w.swapped) std::swap(dx, dy);
  if (dx == 0) return;
  int err = 2 * dy - dx;
  int i = 1;
  auto minor = [&] { w.swapped ? w.p.xcrd += w.sx : w.p.ycrd += w.sy; };
  auto major = [&] { w.swapped ? w.p.ycrd += w.sy : w.p.xcrd += w.sx; };
  do {
    while (err >= 0) {
      minor();
      err -= 2 * dx;
      if (err > 0 && !step(static_cast<const Walk&>(w))) {
        err = -1000;
        i = 1000;
      }
    }
    if (err > -1000) {
      major();
      err += 2 * dy;
      ++i;
      if (!step(static_cast<const Walk&>(w))) {
        err = -1000;
        i = 1000;
      }
    }
  } while (i <= dx);
}

// Moves a symbol from the unit's square onto m, putting back the code it covered there and
// keeping the code of m as the one it covers now.
void MoveSymbol(GameContext& ctx, TCoords& crds, int16_t& under, TCoords m, bool redraw) {
  GameState& s = ctx.state();
  int16_t symbol = s.Square(crds);
  s.Square(crds) = under;
  if (redraw) ctx.ui().RedrawSquare(crds.xcrd, crds.ycrd);
  under = s.Square(m);
  crds = m;
  s.Square(m) = symbol;
  if (redraw) ctx.ui().RedrawSquare(m.xcrd, m.ycrd);
}

bool ArmyStep(GameContext& ctx, int army, const Walk& w) {
  GameState& s = ctx.state();
  TArmy& a = s.armies[army];
  const TCoords q = a.crds;
  auto cost = [&](TCoords c) { return ArmyStepCost(s, w.p, q, c.xcrd, c.ycrd); };
  const TCoords m = ChooseCandidate(w, q, cost);
  const int code = CodeAt(s, m);
  const bool human = TurnIsHuman(s);
  if (IsLandCode(code) && s.terrains[code].cost <= a.moves && cost(m) < neverEntered) {
    MoveSymbol(ctx, a.crds, a.under, m, human);
    a.moves = static_cast<int16_t>(a.moves - s.terrains[code].cost);
    if (human) ctx.ui().MakeSound(soundArmyStep);
    return true;
  }
  // A computer army stopped by ground it cannot pay for gives up for the week.
  if (!human && IsLandCode(code) && s.terrains[code].cost > a.moves) a.moves = 0;
  return false;
}

bool FleetStep(GameContext& ctx, int fleet, const Walk& w) {
  GameState& s = ctx.state();
  TFleet& f = s.fleets[fleet];
  const TCoords q = f.crds;
  auto cost = [&](TCoords c) { return FleetStepCost(s, w.p, q, c.xcrd, c.ycrd); };
  const TCoords m = ChooseCandidate(w, q, cost);
  const int code = CodeAt(s, m);
  const bool human = TurnIsHuman(s);
  if (IsWaterCode(code) && s.terrains[code].cost <= f.moves && cost(m) < neverEntered) {
    MoveSymbol(ctx, f.crds, f.under, m, human);
    f.moves = static_cast<int16_t>(f.moves - s.terrains[code].cost);
    if (f.army >= 0 && f.army < maxarmies) s.armies[f.army].crds = m;
    if (human) ctx.ui().MakeSound(soundFleetStep);
    return true;
  }
  if (!human && IsWaterCode(code) && s.terrains[code].cost > f.moves) f.moves = 0;
  return false;
}

// An army that walks: in use, standing on the map (not aboard a fleet).
bool WalkingArmy(const GameState& s, int army) {
  if (army < 0 || army >= s.armiestotal || army >= maxarmies) return false;
  const TArmy& a = s.armies[army];
  return a.nat >= 0 && a.nat < nationcount && a.under >= 0 && OnMap(a.crds);
}

// A fleet that sails: in use, in service, on the map.
bool SailingFleet(const GameState& s, int fleet) {
  if (fleet < 0 || fleet >= s.fleetstotal || fleet >= maxfleets) return false;
  const TFleet& f = s.fleets[fleet];
  return f.nat >= 0 && f.nat < nationcount && f.weekno == -1 && OnMap(f.crds);
}

int RelationOfTurn(const GameState& s, int nation) {
  if (s.turn < 0 || s.turn >= nationcount || nation < 0 || nation >= nationcount) return relPeace;
  return s.nations[s.turn].relations[nation];
}

// The walk, then what the army does next to its target. The single step onto a land target
// that the walk could not reach is retried once (retry false for that retry).
void MoveArmyTo(GameContext& ctx, int army, TCoords t, bool retry) {
  GameState& s = ctx.state();
  if (!WalkingArmy(s, army)) return;
  TArmy& a = s.armies[army];
  if (a.crds == t) return;
  WalkLine(a.crds, t, [&](const Walk& w) { return ArmyStep(ctx, army, w); });
  if (SquareDistance(a.crds, t) != 1) return;
  const int code = CodeAt(s, t);
  if (IsLandCode(code)) {
    if (retry && a.moves > s.terrains[code].cost) MoveArmyTo(ctx, army, t, false);
  } else if (IsCityCode(code)) {
    int city = CityAt(s, t);
    if (city < 0) return;
    if (RelationOfTurn(s, s.cities[city].nat) != relWar)
      ArmyVisitsCity(s, city, army);
    else if (a.moves > 0)
      ArmyAttacksCity(ctx, army, city);
  } else if (IsArmyCode(code)) {
    int enemy = ArmyAt(s, t);
    if (enemy >= 0 && RelationOfTurn(s, s.armies[enemy].nat) == relWar && a.moves > 0)
      ArmyAttacksArmy(ctx, army, enemy);
  }
}

// Only a city of some nation is visited, and only by a unit in use.
bool VisitPossible(const GameState& s, int city, int unitnat) {
  return city >= 0 && city < citycount && s.cities[city].nat >= 0 && s.cities[city].nat < nationcount && unitnat >= 0 &&
         unitnat < nationcount;
}

void PayOwner(GameState& s, int city, int pay) { AddToTreasury(s.nations[s.cities[city].nat].money, pay); }

}  // namespace

int ArmyStepCost(const GameState& s, TCoords p, TCoords q, int x, int y) {
  if (x < 1 || x > maplength - 1 || y < 1 || y > mapheight - 1) return neverEntered;
  int code = s.Square(x, y);
  if (!IsLandCode(code) || !Within1(p, x, y) || !Within1(q, x, y)) return neverEntered;
  return s.terrains[code].cost;
}

int FleetStepCost(const GameState& s, TCoords p, TCoords q, int x, int y) {
  if (!OnMap(x, y)) return neverEntered;
  int code = s.Square(x, y);
  if (!IsWaterCode(code) || !Within1(p, x, y) || !Within1(q, x, y)) return neverEntered;
  return s.terrains[code].cost;
}

void MoveArmy(GameContext& ctx, int army, TCoords target) { MoveArmyTo(ctx, army, target, true); }

bool WalkableLine(const GameState& s, TCoords from, TCoords to) {
  if (!OnMap(from) || !OnMap(to)) return false;
  // A walk knocked off its line (the step beside it was cheaper) stops where the line runs more
  // than a square away, and the next cycle's walk sets out on a new line from there: such walks
  // are followed until one gets nowhere.
  TCoords q = from;
  for (int walks = 0; walks <= SquareDistance(from, to); ++walks) {
    if (SquareDistance(q, to) <= 1) return true;
    const TCoords start = q;
    WalkLine(start, to, [&](const Walk& w) {
      auto cost = [&](TCoords c) { return ArmyStepCost(s, w.p, q, c.xcrd, c.ycrd); };
      const TCoords m = ChooseCandidate(w, q, cost);
      if (cost(m) >= neverEntered) return false;
      q = m;
      return true;
    });
    if (q == start) return false;
  }
  return SquareDistance(q, to) <= 1;
}

void MoveFleet(GameContext& ctx, int fleet, TCoords target) {
  GameState& s = ctx.state();
  if (!SailingFleet(s, fleet) || s.fleets[fleet].crds == target) return;
  WalkLine(s.fleets[fleet].crds, target, [&](const Walk& w) { return FleetStep(ctx, fleet, w); });
}

void OrderArmyMove(GameContext& ctx, int army, TCoords target) {
  const GameState& s = ctx.state();
  MoveArmy(ctx, army, target);
  if (ArmyInUse(s, army) && SquareDistance(s.armies[army].crds, target) > 0 && s.armies[army].moves > 0)
    MoveArmy(ctx, army, target);
}

void OrderFleetMove(GameContext& ctx, int fleet, TCoords target) {
  const GameState& s = ctx.state();
  MoveFleet(ctx, fleet, target);
  if (FleetInUse(s, fleet) && SquareDistance(s.fleets[fleet].crds, target) > 0 && s.fleets[fleet].moves > 0)
    MoveFleet(ctx, fleet, target);
}

void Embark(GameContext& ctx, int army, int fleet) {
  GameState& s = ctx.state();
  // An army already aboard, or a fleet already carrying one, would leave a record behind.
  if (!WalkingArmy(s, army) || !SailingFleet(s, fleet) || s.fleets[fleet].army >= 0) return;
  TFleet& f = s.fleets[fleet];
  TArmy& a = s.armies[army];
  f.moves = 0;
  f.army = static_cast<int16_t>(army);
  s.Square(a.crds) = a.under;
  if (TurnIsHuman(s)) ctx.ui().RedrawSquare(a.crds.xcrd, a.crds.ycrd);
  a.under = -1;
  a.crds = f.crds;
  a.moves = 0;
  const int32_t room = f.ships * shipRoom;
  if (s.nations[a.nat].human == 0 && TotalTroops(s, army) > room) FitArmyToFleet(ctx, army, room);
}

void Land(GameContext& ctx, int fleet, TCoords square) {
  GameState& s = ctx.state();
  if (!SailingFleet(s, fleet)) return;
  TFleet& f = s.fleets[fleet];
  const int army = f.army;
  if (army < 0 || army >= maxarmies) return;
  if (!TurnIsHuman(s)) square = NearestSquare(s, square, true);
  // The army only ever lands on free land: anything else would be buried under its symbol.
  if (!OnMap(square) || !IsLandCode(s.Square(square))) return;
  f.moves = 0;
  f.army = -1;
  TArmy& a = s.armies[army];
  a.crds = square;
  a.under = s.Square(square);
  SetArmySquare(ctx, army);
  a.moves = 0;
}

void ArmyVisitsCity(GameState& s, int city, int army) {
  if (army < 0 || army >= maxarmies || !VisitPossible(s, city, s.armies[army].nat)) return;
  TCity& c = s.cities[city];
  TArmy& a = s.armies[army];
  // Negative when the army carries more than it needs: the surplus goes to the city.
  int16_t amount = std::min(static_cast<int16_t>(ArmySupplyNeed(TotalTroops(s, army)) - a.supply), c.supply);
  if (c.nat != a.nat) {
    amount = std::min(amount, static_cast<int16_t>(a.money / 5));
    int16_t pay = static_cast<int16_t>(SupplyPrice(amount));
    a.money = static_cast<int16_t>(a.money - pay);
    PayOwner(s, city, pay);
  } else if (a.nat >= 0 && a.nat < nationcount) {
    TNation& n = s.nations[a.nat];
    if (a.money > maxCarriedMoney) {
      AddToTreasury(n.money, a.money - maxCarriedMoney);
      a.money = maxCarriedMoney;
    }
    if (a.money < 500 && n.money > 0) {
      a.money = static_cast<int16_t>(a.money + 500);
      AddToTreasury(n.money, -500);
    }
  }
  a.supply = static_cast<int16_t>(a.supply + amount);
  c.supply = static_cast<int16_t>(c.supply - amount);
}

void FleetVisitsCity(GameState& s, int city, int fleet) {
  if (fleet < 0 || fleet >= maxfleets || !VisitPossible(s, city, s.fleets[fleet].nat)) return;
  TCity& c = s.cities[city];
  TFleet& f = s.fleets[fleet];
  int16_t amount = std::min(static_cast<int16_t>(FleetSupplyCapacity(f.ships) - f.supply), c.supply);
  if (c.nat != f.nat) {
    amount = std::min(amount, static_cast<int16_t>(f.money / 5));
    int16_t pay = static_cast<int16_t>(SupplyPrice(amount));
    f.money = static_cast<int16_t>(f.money - pay);
    PayOwner(s, city, pay);
  } else if (s.turn >= 0 && s.turn < nationcount) {
    // Pay and repairs come from the treasury of the nation on turn.
    TNation& n = s.nations[s.turn];
    if (f.money < 100 && n.money > 100) {
      f.money = static_cast<int16_t>(f.money + 100);
      AddToTreasury(n.money, -100);
    }
    if (f.cond < 95) {
      AddToTreasury(n.money, -RepairCost(f.ships, fullCondition - f.cond));
      f.cond = fullCondition;
    }
  }
  f.supply = static_cast<int16_t>(f.supply + amount);
  c.supply = static_cast<int16_t>(c.supply - amount);
}

void FitArmyToFleet(GameContext& ctx, int army, int32_t limit) {
  GameState& s = ctx.state();
  if (army < 0 || army >= maxarmies || s.armies[army].nat < 0) return;
  TArmy& a = s.armies[army];
  const int fresh = NewArmyNear(ctx, s.turn, a.crds);
  int k = armyunitslots - 1;
  int32_t sum = 0;
  for (int slot = 0; slot < armyunitslots; ++slot) {
    if (a.units[slot].troops > 0) sum += a.units[slot].troops;
    if (sum > limit) {
      k = slot;
      break;
    }
  }
  // Both operations fill slot k from the army's last unit, so every unit from k on goes.
  for (int n = 0; n < armyunitslots && a.units[k].troops >= 1 && a.nat >= 0; ++n) {
    if (fresh >= 0)
      MoveArmyUnit(ctx, army, k, fresh);
    else
      RemoveArmyUnit(ctx, army, k);
  }
  const int16_t supply = a.supply, money = a.money;
  a.supply = static_cast<int16_t>(supply - supply / 3);
  a.money = static_cast<int16_t>(money - money / 3);
  if (fresh >= 0) {
    s.armies[fresh].supply = static_cast<int16_t>(supply / 3);
    s.armies[fresh].money = static_cast<int16_t>(money / 3);
  }
}

int16_t ArmyMoveAllowance(const GameState& s, int army) {
  const int32_t troops = TotalTroops(s, army);
  int moves = 10 - std::min<int16_t>(5, static_cast<int16_t>(troops / 20000));
  if (army >= 0 && army < maxarmies && s.armies[army].supply * 10000 / troops < 10) moves -= 1;
  return static_cast<int16_t>(moves);
}

int16_t FleetMoveAllowance(const GameState& s, int fleet) {
  if (fleet < 0 || fleet >= maxfleets) return 0;
  const TFleet& f = s.fleets[fleet];
  int moves = 30 - (f.ships - 50) / 10;
  if (f.army >= 0 && f.army < maxarmies && f.ships > 0) moves -= TotalTroops(s, f.army) / 100 / f.ships + 1;
  if (f.supply == 0) moves -= 3;
  if (f.cond < 70) moves -= (70 - f.cond) / 4;
  return static_cast<int16_t>(moves);
}

bool ArmyMoved(const GameState& s, int army) {
  if (army < 0 || army >= maxarmies) return false;
  return s.armies[army].moves != ArmyMoveAllowance(s, army);
}

bool FleetMoved(const GameState& s, int fleet) {
  if (fleet < 0 || fleet >= maxfleets) return false;
  return s.fleets[fleet].moves != FleetMoveAllowance(s, fleet);
}

}  // namespace marevast
