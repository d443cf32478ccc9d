// The computer general: plays a side's movement turn on the tactical battlefield, always for a
// computer-led side and for a human side whose player turned it on. It chooses an objective for
// each unit in the move order of battleparams, then shoots, charges and closes in with the same
// operations a player uses (MoveUnit, Shoot, attack orders carried out by the melee phase).
#pragma once

#include <cstdint>

#include "combat/TBattleMap.h"

namespace marevast {

inline constexpr int anyUnitType = -1;

// One movement turn of the side on turn; a human player can interrupt it between units.
void GeneralTurn(TBattleMap& b);

// The weakest-looking live enemy of type wanted (anyUnitType: any) for a unit of type own;
// targets others already chose look weaker, crowded ones stronger. -1 when none qualifies.
int ChooseTarget(const TBattleMap& b, int own, int wanted);
// The enemy in range that the unit's shots hurt most for its size; -1 when none.
int ChooseShotTarget(const TBattleMap& b, int unit);
// What one unit does about its objective (target may be -1: then it advances toward the
// nearest enemy).
void ActUnit(TBattleMap& b, int unit, int target);
void CloseIn(TBattleMap& b, int unit, int target);
void Volley(TBattleMap& b, int unit, int target);
void FinalShotsAndCharges(TBattleMap& b);
void SecondPass(TBattleMap& b);
// The square a unit without orders walks to, xcrd -1 when none.
TCoords FindApproach(const TBattleMap& b, int unit);
void Wander(TBattleMap& b, int unit, bool leftward);
// The Bresenham line from a to b is free between them (adjacent squares always are; a == b never).
bool PathClear(const TBattleMap& b, TCoords from, TCoords to);
// to is empty and the line to it is free.
bool CanReach(const TBattleMap& b, TCoords from, TCoords to);

}  // namespace marevast
