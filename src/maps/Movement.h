// The movement engine of the strategic map: armies and fleets walk square by square along a
// straight line toward a target, paying each step with movement points; armies embark on fleets
// and land from them; an army that ends next to a city or an enemy army visits or attacks it.
//
// The engine always acts for the nation on turn (`turn`). Squares it changes are redrawn, and a
// sound is played for every step (1 army, 2 fleet), only when that nation is human-led.
#pragma once

#include <cstdint>

#include "state/GameContext.h"

namespace marevast {

// Walks the army toward target as far as its moves and the ground allow (squares off the map are
// never entered; an army aboard a fleet does not walk); when it then stands
// next to the target, steps onto free land there, visits a city not at war with `turn`, or
// attacks an enemy city or army (with moves left).
void MoveArmy(GameContext& ctx, int army, TCoords target);

// Walks the fleet toward target over water; the army aboard travels with it.
void MoveFleet(GameContext& ctx, int fleet, TCoords target);

// A player's order to move (a click on the unit map): the walk toward target and, when the army or
// fleet stopped short with moves left, one more walk from where it stopped.
void OrderArmyMove(GameContext& ctx, int army, TCoords target);
void OrderFleetMove(GameContext& ctx, int fleet, TCoords target);

// Takes the army off the map and aboard the fleet; both end with 0 moves. A computer army too
// large for the fleet is cut down to fit (FitArmyToFleet). The caller checks adjacency and a
// human army's size; an army already aboard, or a fleet already carrying one, is refused.
void Embark(GameContext& ctx, int army, int fleet);

// Puts the fleet's army ashore on square (for a computer nation on turn, the nearest land square
// to it); both end with 0 moves. Does nothing when the fleet carries no army or the square is not
// free land (the army's symbol would bury a city, a unit or the sea).
void Land(GameContext& ctx, int fleet, TCoords square);

// Whether an army on `from` walking toward `to` cycle after cycle would get next to it, moves
// aside: each walk takes the line square or the cheaper one beside it, as MoveArmy does, onto
// ground an army can enter (not the sea, a city, a unit or high peaks), and a walk knocked off
// its line is followed by the next cycle's walk on a new line from where it stopped, until one
// gets nowhere. `to` itself may be a city or a unit the army visits or attacks from beside it.
bool WalkableLine(const GameState& s, TCoords from, TCoords to);

// Supplies and pays an army at a city that is not at war with the moving nation.
void ArmyVisitsCity(GameState& s, int city, int army);

// Supplies, pays and repairs a fleet at a city.
void FleetVisitsCity(GameState& s, int city, int fleet);

// Cuts a computer army down to limit troops: the units from the first one that overflows the
// limit go to a new army next to it (or are disbanded when none can be formed), with a third of
// the supply and money.
void FitArmyToFleet(GameContext& ctx, int army, int32_t limit);

// Step costs of a walk with line point p and the unit's square q: the terrain cost of the square
// (x, y) when a unit may step onto it from q on the way along p, else 10 (never entered).
// Armies never enter column 0 or row 0; fleets may.
int ArmyStepCost(const GameState& s, TCoords p, TCoords q, int x, int y);
int FleetStepCost(const GameState& s, TCoords p, TCoords q, int x, int y);

// The moves an army and a fleet get for a cycle, from their present troops, supply, ships,
// condition and cargo (the weekly processing gives them; ArmyMoved and FleetMoved compare).
int16_t ArmyMoveAllowance(const GameState& s, int army);
int16_t FleetMoveAllowance(const GameState& s, int fleet);
// Whether an army or fleet has used any of the moves the weekly processing gave it.
bool ArmyMoved(const GameState& s, int army);
bool FleetMoved(const GameState& s, int fleet);

}  // namespace marevast
