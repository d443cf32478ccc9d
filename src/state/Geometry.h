// Square codes, owners and size classes, distances and the square searches of the strategic map.
#pragma once

#include <cstdint>

#include "state/Tables.h"

namespace marevast {

// Code ranges of the strategic map.
inline constexpr int16_t codeSea = 0;
inline constexpr int16_t codeStorm = 1;
inline constexpr int16_t codeFirstLand = 2;
inline constexpr int16_t codeLastLand = 11;
inline constexpr int16_t codeCityBase = 20;     // 20 + 16 x size class + owner
inline constexpr int16_t codeLastCity = 83;     // size classes 0..3
inline constexpr int16_t codeCapitalBase = 84;  // 84 + owner
inline constexpr int16_t codeLastCapital = 99;
inline constexpr int16_t codeArmyBase = 200;   // 200 + 16 x size class + owner
inline constexpr int16_t codeLastArmy = 247;   // size classes 0..2
inline constexpr int16_t codeFleetBase = 300;  // 300 + 16 x size class + owner
inline constexpr int16_t codeLastFleet = 347;  // size classes 0..2

inline bool IsWaterCode(int code) { return code == codeSea || code == codeStorm; }
inline bool IsLandCode(int code) { return code >= codeFirstLand && code <= codeLastLand; }
inline bool IsCityCode(int code) { return code >= codeCityBase && code <= codeLastCapital; }  // capitals included
inline bool IsCapitalCode(int code) { return code >= codeCapitalBase && code <= codeLastCapital; }
inline bool IsArmyCode(int code) { return code >= codeArmyBase && code <= codeLastArmy; }
inline bool IsFleetCode(int code) { return code >= codeFleetBase && code <= codeLastFleet; }

// The owner (nation) of a city, capital, army or fleet code; -1 for any other code.
int CodeOwner(int code);
// The size class of such a code (0 for a capital); -1 for any other code.
int CodeSizeClass(int code);

// Size classes and the codes built from them.
int CitySizeClass(int pop);
int ArmySizeClass(int32_t totaltroops);
int FleetSizeClass(int ships);
int16_t CityCode(int nation, int pop);
int16_t CapitalCode(int nation);

// -1, 0 or 1: the step toward a coordinate difference.
inline int Sign(int v) { return (v > 0) - (v < 0); }
// The square at x, y moved onto the map where it lies beyond an edge.
TCoords Clamped(int x, int y);
int SquareDistance(TCoords a, TCoords b);
bool AdjacentSquares(TCoords a, TCoords b);

// The 3 x 3 block around a square, dx outer, dy inner, each coordinate clamped into the map (so at
// the edge a square is visited more than once). A block search keeps the last match.
template <typename Visit>
void VisitBlock(TCoords centre, Visit&& visit) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      int x = centre.xcrd + dx, y = centre.ycrd + dy;
      x = x < 0 ? 0 : (x > maplength - 1 ? maplength - 1 : x);
      y = y < 0 ? 0 : (y > mapheight - 1 ? mapheight - 1 : y);
      visit(TCoords{static_cast<int16_t>(x), static_cast<int16_t>(y)});
    }
}

// c becomes the last land (or water) square of its 3 x 3 block; xcrd -1 when there is none.
void NearSquare(const GameState& s, TCoords& c, bool land);
// The last match of the first ring that has one, searching outward; xcrd -1 when none.
TCoords NearestSquare(const GameState& s, TCoords start, bool land);
// The waters no fleet is built in or sent to: the Caspian, the Persian Gulf, east of the Levant.
bool EasternWaters(TCoords c);

}  // namespace marevast
