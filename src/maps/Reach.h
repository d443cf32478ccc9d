// Where a player's army or fleet can go this turn, and by which way: the squares a move order
// (OrderArmyMove, OrderFleetMove) brings it onto with the moves it has, and the squares such an
// order steps through. Every answer comes from trying the order on a copy of the game, so it is
// what the movement engine itself does -- its line, its detours, its step costs, its coasts --
// and the game's own tables never change.
//
// The reach is that of one order: from where an order stops with moves left, the next order has
// a reach of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "state/Tables.h"

namespace marevast {

// What one move order does: the squares entered, in order, and whether it ends on its target.
struct MovePath {
  std::vector<TCoords> steps;
  bool arrives = false;
  int16_t movesleft = 0;
};

// The squares a move order of one army or one fleet ends on.
struct UnitReach {
  int16_t army = -1;   // the army that walks, or -1
  int16_t fleet = -1;  // the fleet that sails, or -1
  TCoords from{-1, -1};
  std::vector<TCoords> squares;  // row by row, west to east (Contains searches them so)

  bool Empty() const { return squares.empty(); }
  bool Contains(TCoords c) const;
};

// An army or fleet the nation on turn can order to move: its own, on the map (an army aboard a
// fleet moves with the fleet), in service.
bool OrderableArmy(const GameState& s, int army);
bool OrderableFleet(const GameState& s, int fleet);

// The reach of an orderable army (land squares) or fleet (water squares); empty for any other,
// and for one without moves.
UnitReach ArmyReach(const GameState& s, int army);
UnitReach FleetReach(const GameState& s, int fleet);

// The way a move order toward target would take; no steps for a unit that is not orderable.
MovePath ArmyPath(const GameState& s, int army, TCoords target);
MovePath FleetPath(const GameState& s, int fleet, TCoords target);

}  // namespace marevast
