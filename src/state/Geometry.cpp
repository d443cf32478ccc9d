#include "state/Geometry.h"

#include <algorithm>
#include <cstdlib>

#include "state/SharedOps.h"

namespace marevast {

namespace {

// The base of the owned range a code lies in, or -1 for terrain and codes never stored.
int OwnedRangeBase(int code) {
  if (code >= codeCityBase && code <= codeLastCity) return codeCityBase;
  if (IsCapitalCode(code)) return codeCapitalBase;
  if (IsArmyCode(code)) return codeArmyBase;
  if (IsFleetCode(code)) return codeFleetBase;
  return -1;
}

bool MatchesKind(int code, bool land) { return land ? IsLandCode(code) : IsWaterCode(code); }

}  // namespace

TCoords Clamped(int x, int y) {
  return TCoords{static_cast<int16_t>(std::clamp(x, 0, maplength - 1)),
                 static_cast<int16_t>(std::clamp(y, 0, mapheight - 1))};
}

int CodeOwner(int code) {
  int base = OwnedRangeBase(code);
  return base < 0 ? -1 : (code - base) % 16;
}

int CodeSizeClass(int code) {
  int base = OwnedRangeBase(code);
  return base < 0 ? -1 : (code - base) / 16;
}

int CitySizeClass(int pop) {
  if (pop < 25) return 0;
  if (pop < 50) return 1;
  if (pop < 100) return 2;
  return 3;
}

int ArmySizeClass(int32_t totaltroops) {
  int32_t k = totaltroops / 1000;
  if (k < 25) return 0;
  if (k < 50) return 1;
  return 2;
}

int FleetSizeClass(int ships) {
  if (ships < 25) return 0;
  if (ships < 50) return 1;
  return 2;
}

int16_t CityCode(int nation, int pop) { return static_cast<int16_t>(codeCityBase + 16 * CitySizeClass(pop) + nation); }

int16_t CapitalCode(int nation) { return static_cast<int16_t>(codeCapitalBase + nation); }

int SquareDistance(TCoords a, TCoords b) {
  return std::max(static_cast<int16_t>(std::abs(a.xcrd - b.xcrd)), static_cast<int16_t>(std::abs(a.ycrd - b.ycrd)));
}

bool AdjacentSquares(TCoords a, TCoords b) { return SquareDistance(a, b) == 1; }

void NearSquare(const GameState& s, TCoords& c, bool land) {
  TCoords found{-1, c.ycrd};
  bool any = false;
  VisitBlock(c, [&](TCoords sq) {
    if (MatchesKind(s.Square(sq), land)) {
      found = sq;
      any = true;
    }
  });
  if (any)
    c = found;
  else
    c.xcrd = -1;
}

// Each block of radius r revisits the squares of the smaller blocks, which never matched (or the
// search would have stopped), and clamping maps an inner offset onto the same square it reached
// before. So only the ring offsets of each r are visited, in the same dx-outer, dy-inner order,
// which keeps the same last match at a fraction of the cost.
TCoords NearestSquare(const GameState& s, TCoords start, bool land) {
  TCoords result{-1, -1};
  auto consider = [&](int dx, int dy) {
    TCoords sq = Clamped(start.xcrd + dx, start.ycrd + dy);
    int code = s.Square(sq);
    if (land ? IsLandCode(code) : (IsWaterCode(code) && !EasternWaters(sq))) result = sq;
  };
  for (int r = 0; r < maplength; ++r) {
    for (int dx = -r; dx <= r; ++dx) {
      if (dx == -r || dx == r) {
        for (int dy = -r; dy <= r; ++dy) consider(dx, dy);
      } else {
        consider(dx, -r);
        consider(dx, r);
      }
    }
    if (result.xcrd >= 0) break;
  }
  return result;
}

bool EasternWaters(TCoords c) { return c.xcrd >= 248 || (c.xcrd >= 214 && c.ycrd >= 99); }

}  // namespace marevast
