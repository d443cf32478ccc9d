#include "maps/Reach.h"

#include <algorithm>

#include "maps/Movement.h"
#include "state/GameContext.h"
#include "state/Geometry.h"
#include "state/UnattendedFrontend.h"

namespace marevast {

namespace {

// The trial game's frontend: it shows nothing, and at every step sound (one for each square
// entered) notes where the unit now stands. Whatever a move order asks, it goes on, as the
// player who gave it would have it.
class StepRecorder : public UnattendedFrontend {
 public:
  StepRecorder(const GameContext& ctx, bool army, int unit)
      : UnattendedFrontend(goOnWithoutPeace), ctx_(ctx), army_(army), unit_(unit) {}
  void MakeSound(int /*number*/) override {
    const GameState& s = ctx_.state();
    steps.push_back(army_ ? s.armies[unit_].crds : s.fleets[unit_].crds);
  }
  std::vector<TCoords> steps;

 private:
  const GameContext& ctx_;
  bool army_;
  int unit_;
};

// A copy of the game in which the nation on turn gives one unit's move orders as a player does
// (a human-led army keeps the moves it cannot use). Between two orders the unit and the squares
// it changed are put back as they were.
class Trial {
 public:
  Trial(const GameState& s, bool army, int unit)
      : original_(s), army_(army), unit_(unit), recorder_(ctx_, army, unit), ctx_(recorder_) {
    ctx_.state() = s;
    ctx_.state().nations[s.turn].human = 1;
  }

  MovePath Order(TCoords target) {
    GameState& s = ctx_.state();
    recorder_.steps.clear();
    army_ ? OrderArmyMove(ctx_, unit_, target) : OrderFleetMove(ctx_, unit_, target);
    MovePath path;
    path.steps = recorder_.steps;
    path.arrives = Crds(s) == target;
    path.movesleft = army_ ? s.armies[unit_].moves : s.fleets[unit_].moves;
    return path;
  }

  // Undoes the order: every square a walk passes is given back as it goes, so only the square it
  // started from and the one it stopped on differ.
  void Undo() {
    GameState& s = ctx_.state();
    const TCoords start = Crds(original_), stop = Crds(s);
    s.Square(stop) = original_.Square(stop);
    s.Square(start) = original_.Square(start);
    if (army_) {
      s.armies[unit_] = original_.armies[unit_];
    } else {
      s.fleets[unit_] = original_.fleets[unit_];
      const int aboard = original_.fleets[unit_].army;
      if (ValidArmy(aboard)) s.armies[aboard] = original_.armies[aboard];
    }
  }

 private:
  TCoords Crds(const GameState& s) const { return army_ ? s.armies[unit_].crds : s.fleets[unit_].crds; }

  const GameState& original_;
  bool army_;
  int unit_;
  StepRecorder recorder_;
  GameContext ctx_;
};

int16_t MovesOf(const GameState& s, bool army, int unit) { return army ? s.armies[unit].moves : s.fleets[unit].moves; }

// How far the unit's moves can take it at most: every step costs at least the cheapest ground it
// may enter.
int Radius(const GameState& s, bool army, int moves) {
  int cheapest = neverEntered;
  const int first = army ? codeFirstLand : codeSea, last = army ? codeLastLand : codeStorm;
  for (int code = first; code <= last; ++code) cheapest = std::min<int>(cheapest, s.terrains[code].cost);
  return cheapest <= 0 ? maplength : moves / cheapest;
}

UnitReach Reach(const GameState& s, bool army, int unit) {
  UnitReach reach;
  (army ? reach.army : reach.fleet) = static_cast<int16_t>(unit);
  reach.from = army ? s.armies[unit].crds : s.fleets[unit].crds;
  const int moves = MovesOf(s, army, unit);
  if (moves <= 0) return reach;
  const int r = Radius(s, army, moves);
  Trial trial(s, army, unit);
  for (int y = std::max(0, reach.from.ycrd - r); y <= std::min(mapheight - 1, reach.from.ycrd + r); ++y)
    for (int x = std::max(0, reach.from.xcrd - r); x <= std::min(maplength - 1, reach.from.xcrd + r); ++x) {
      const int code = s.Square(x, y);
      if (!(army ? IsLandCode(code) : IsWaterCode(code))) continue;
      const TCoords target{static_cast<int16_t>(x), static_cast<int16_t>(y)};
      if (trial.Order(target).arrives) reach.squares.push_back(target);
      trial.Undo();
    }
  return reach;
}

MovePath Path(const GameState& s, bool army, int unit, TCoords target) {
  if (!OnMap(target)) return {};
  Trial trial(s, army, unit);
  return trial.Order(target);
}

}  // namespace

bool UnitReach::Contains(TCoords c) const {
  return std::binary_search(squares.begin(), squares.end(), c,
                            [](TCoords a, TCoords b) { return a.ycrd != b.ycrd ? a.ycrd < b.ycrd : a.xcrd < b.xcrd; });
}

bool OrderableArmy(const GameState& s, int army) {
  return ArmyInUse(s, army) && s.armies[army].nat == s.turn && s.armies[army].under >= 0 && OnMap(s.armies[army].crds);
}

bool OrderableFleet(const GameState& s, int fleet) {
  return FleetInUse(s, fleet) && s.fleets[fleet].nat == s.turn && s.fleets[fleet].weekno == -1 &&
         OnMap(s.fleets[fleet].crds);
}

UnitReach ArmyReach(const GameState& s, int army) {
  return OrderableArmy(s, army) ? Reach(s, true, army) : UnitReach{};
}

UnitReach FleetReach(const GameState& s, int fleet) {
  return OrderableFleet(s, fleet) ? Reach(s, false, fleet) : UnitReach{};
}

MovePath ArmyPath(const GameState& s, int army, TCoords target) {
  return OrderableArmy(s, army) ? Path(s, true, army, target) : MovePath{};
}

MovePath FleetPath(const GameState& s, int fleet, TCoords target) {
  return OrderableFleet(s, fleet) ? Path(s, false, fleet, target) : MovePath{};
}

}  // namespace marevast
