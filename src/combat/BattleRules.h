// The combat rules of the tactical battle: walking, shooting, hand-to-hand fights, morale and
// rout. Human clicks and the computer general use the same operations; a few rules apply only
// while the side on turn is played by the computer (TBattleMap::IsComputerSide).
//
// All arithmetic is the game's integer arithmetic: products are formed in 32 bits (wrapping as
// 32-bit machine words do, never undefined), divisions truncate toward zero where written.
#pragma once

#include <cstdint>

#include "combat/TBattleMap.h"

namespace marevast {

// The product of 32-bit factors taken modulo 2^32, as the rules' 32-bit products are.
int32_t Mul32(int32_t a, int32_t b);

// The Bresenham line from one square toward another, as walks and the general's line checks step
// along it: err starts at 2 x minor - major; each point moves along the minor axis when err >= 0
// (err -= 2 x major), then along the major axis (err += 2 x minor). major points reach the end.
struct LineWalk {
  LineWalk(TCoords from, TCoords to);
  void Advance();
  TCoords p;           // the current line point
  int sx = 0, sy = 0;  // directions of x and y (-1, 0, 1)
  bool steep = false;  // mostly vertical (dy > dx)
  int major = 0, minor = 0, err = 0;
};

// Walks the unit toward the square along a Bresenham line, one Step per move; for a computer
// side it shoots at an enemy on the square while in range and gives an attack order when next
// to it with at most one move (or no shots) left.
void MoveUnit(TBattleMap& b, int unit, TCoords square);

// One step of a walk toward the line point p (target is the walk's goal, sx/sy its directions,
// steep when the walk is mostly vertical). Returns false when the walk ends.
bool Step(TBattleMap& b, int unit, TCoords p, TCoords target, int sx, int sy, bool steep);

// A shot of shooter at target (the callers check range, moves and shots): losses, morale,
// information text and redraws.
void Shoot(TBattleMap& b, int shooter, int target);

// The losses a shot of shooter can cause target (at least 1; doubled inside the range).
int ShotStrength(const TBattleMap& b, int shooter, int target);

// Carries out the attack orders of the side that has just ended its turn (ownfirst), in record order.
void MeleePhase(TBattleMap& b);

// After a loss: the unit may leave the battle, shaking its friends and cheering its enemies;
// sets batover when a side has no unit left.
void MoraleCheck(TBattleMap& b, int unit);

// True when enemy is worth at least as much against unit as unit against it.
bool StrongerEnemy(const TBattleMap& b, int unit, int enemy);

// True when one of the nine squares around the square (clamped to the field) holds an enemy of
// unit that is StrongerEnemy than it.
bool EnemyNear(const TBattleMap& b, int unit, TCoords square);

// The number of records of the moving side (from ownfirst) ordered to attack the unit.
int CountAttackers(const TBattleMap& b, int unit);

// Takes the unit out of the battle: troops 0, its square empty field, redrawn.
void RemoveBattleUnit(TBattleMap& b, int unit);

}  // namespace marevast
