/*
 * Pins down the arithmetic of square codes, distances and searches on a map of columns 0 to 319
 * and rows 0 to 139. The plain calculations get literal numbers, while the searches run on a
 * SmallWorld whose terrain is painted just before the call. Several expected squares depend on the
 * order of visiting, because the last match wins, so a reordered loop would fail here. An answer
 * of -1 means there is none.
 */
#include <gtest/gtest.h>

#include <map>

#include "state/Geometry.h"
#include "support/SmallWorld.h"

namespace marevast {
namespace {

// Codes go up by owner within a size class, 16 to a class. So 333 is 300 + 2 * 16 + 1, owner 1 in
// class 2, and 83 is 20 + 3 * 16 + 15. The cases sit at the ends of the ranges, where an error of
// one would show.
TEST(Geometry, OwnersAndSizeClassesOfCodes) {
  struct Case {
    int code, owner, sizeClass;
  };
  const Case cases[] = {{0, -1, -1},   {11, -1, -1}, {19, -1, -1},  {20, 0, 0},   {83, 15, 3},
                        {84, 0, 0},    {99, 15, 0},  {100, -1, -1}, {200, 0, 0},  {247, 15, 2},
                        {248, -1, -1}, {300, 0, 0},  {333, 1, 2},   {347, 15, 2}, {348, -1, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(CodeOwner(c.code), c.owner) << c.code;
    EXPECT_EQ(CodeSizeClass(c.code), c.sizeClass) << c.code;
  }
  EXPECT_EQ(CitySizeClass(24), 0);
  EXPECT_EQ(CitySizeClass(25), 1);
  EXPECT_EQ(CitySizeClass(99), 2);
  EXPECT_EQ(CitySizeClass(100), 3);
  EXPECT_EQ(CityCode(5, 100), 20 + 48 + 5);
  EXPECT_EQ(CapitalCode(5), 89);
  EXPECT_EQ(ArmySizeClass(24999), 0);
  EXPECT_EQ(ArmySizeClass(25000), 1);
  EXPECT_EQ(ArmySizeClass(49999), 1);
  EXPECT_EQ(ArmySizeClass(50000), 2);
  EXPECT_EQ(FleetSizeClass(24), 0);
  EXPECT_EQ(FleetSizeClass(49), 1);
  EXPECT_EQ(FleetSizeClass(50), 2);
}

TEST(Geometry, DistanceAndAdjacency) {
  EXPECT_EQ(SquareDistance({10, 10}, {10, 10}), 0);
  EXPECT_FALSE(AdjacentSquares({10, 10}, {10, 10}));
  EXPECT_TRUE(AdjacentSquares({10, 10}, {11, 11}));
  EXPECT_FALSE(AdjacentSquares({10, 10}, {12, 11}));
  // The larger of the two differences counts, 319 against 139, so a diagonal step is as long as a
  // straight one.
  EXPECT_EQ(SquareDistance({0, 139}, {319, 0}), 319);
}

TEST(Geometry, BlockVisitAtTheCornerStaysOnTheMap) {
  std::map<std::pair<int, int>, int> visits;
  int order = 0;
  TCoords last{};
  VisitBlock({0, 0}, [&](TCoords c) {
    ++visits[{c.xcrd, c.ycrd}];
    last = c;
    ++order;
  });
  EXPECT_EQ(order, 9);
  // Offsets -1 and 0 both fold to 0 on each axis, so the corner gets 2 * 2 of the nine visits.
  EXPECT_EQ((visits[{0, 0}]), 4);
  EXPECT_EQ((visits[{0, 1}]), 2);
  EXPECT_EQ((visits[{1, 0}]), 2);
  EXPECT_EQ((visits[{1, 1}]), 1);
  EXPECT_EQ(visits.size(), 4u);
  EXPECT_EQ(last, (TCoords{1, 1})) << "dx outer, dy inner: the last visit is (+1, +1)";
  visits.clear();
  VisitBlock({319, 139}, [&](TCoords c) { ++visits[{c.xcrd, c.ycrd}]; });
  EXPECT_EQ((visits[{319, 139}]), 4);
}

TEST(Geometry, NearSquareKeepsTheLastOfTheKindOrNone) {
  SmallWorld w;  // land block x 40..79, y 40..69
  TCoords c{40, 40};
  NearSquare(w.s(), c, true);
  EXPECT_EQ(c, (TCoords{41, 41})) << "the last land square visited";
  // NearSquare overwrites its argument with the answer, so the start is set again before each
  // call.
  c = TCoords{40, 40};
  NearSquare(w.s(), c, false);
  EXPECT_EQ(c, (TCoords{41, 39})) << "the last water square visited (dx +1, dy -1)";
  c = TCoords{60, 60};
  NearSquare(w.s(), c, false);
  EXPECT_EQ(c.xcrd, -1) << "no water in the block";
  w.Paint(49, 49, 51, 51, 7);
  c = TCoords{50, 50};
  NearSquare(w.s(), c, true);
  EXPECT_EQ(c, (TCoords{51, 51})) << "high mountains are land too";
  w.Paint(10, 10, 10, 10, 1);
  c = TCoords{10, 10};
  NearSquare(w.s(), c, false);
  EXPECT_EQ(c, (TCoords{11, 11}));
}

TEST(Geometry, NearestSquareSearchesOutwardAndSkipsTheEasternWaters) {
  SmallWorld w;
  EXPECT_EQ(NearestSquare(w.s(), {50, 50}, true), (TCoords{50, 50})) << "land requested on land: r = 0";
  // Inside the land block (x 40..79, y 40..69) the nearest water is row 70, 15 rows south.
  TCoords water = NearestSquare(w.s(), {60, 55}, false);
  EXPECT_EQ(SquareDistance(water, {60, 55}), 15);
  // Row 70 is reached at columns 45 to 75 in this ring, and the last of them is kept.
  EXPECT_EQ(water, (TCoords{75, 70})) << "the last match of the first ring that has one";

  // Land everywhere west of column 250, water only in the eastern waters and one western square.
  SmallWorld east;
  east.Paint(0, 0, 249, 139, 2);
  EXPECT_EQ(NearestSquare(east.s(), {249, 70}, false).xcrd, -1) << "the eastern waters are never chosen";
  // The new square is 149 columns away, yet it must win over the much nearer water in the east.
  east.Paint(100, 70, 100, 70, 0);
  EXPECT_EQ(NearestSquare(east.s(), {249, 70}, false), (TCoords{100, 70}));
  EXPECT_TRUE(EasternWaters({248, 0}));
  EXPECT_FALSE(EasternWaters({247, 98}));
  EXPECT_TRUE(EasternWaters({214, 99}));
  EXPECT_FALSE(EasternWaters({214, 98}));
  EXPECT_FALSE(EasternWaters({213, 139}));
}

// The only water is 139 squares from the first start and 319 from the second, so the search has to
// keep widening long after most of its ring has left the map.
TEST(Geometry, NearestSquareAtTheEdgeFoldsOntoTheMap) {
  SmallWorld w;
  w.Paint(0, 0, 319, 139, 2);
  w.Paint(0, 139, 0, 139, 0);
  EXPECT_EQ(NearestSquare(w.s(), {0, 0}, false), (TCoords{0, 139}));
  EXPECT_EQ(NearestSquare(w.s(), {319, 0}, false), (TCoords{0, 139}));
}

}  // namespace
}  // namespace marevast
