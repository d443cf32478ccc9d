#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "maps/Movement.h"
#include "support/SmallWorld.h"

namespace marevast {
namespace {

// Records the squares the rules ask to be redrawn.
struct RedrawRecorder : HeadlessFrontend {
  std::vector<std::pair<int, int>> squares;
  void RedrawSquare(int x, int y) override { squares.emplace_back(x, y); }
};

// A human player's moves redraw the squares a step leaves and enters, and no other.
TEST(MoveRedraws, EachStepRedrawsOnlyTheSquaresItChanges) {
  SmallWorld w;
  RedrawRecorder recorder;
  w.ctx.frontend = &recorder;
  w.s().nations[0].human = 1;
  const int army = w.AddArmy(0, {50, 50});
  const int fleet = w.AddFleet(0, {30, 50});
  recorder.squares.clear();  // placing them drew their squares
  MoveArmy(w.ctx, army, {53, 50});
  MoveFleet(w.ctx, fleet, {30, 53});
  const std::vector<std::pair<int, int>> expected = {{50, 50}, {51, 50}, {51, 50}, {52, 50}, {52, 50}, {53, 50},
                                                     {30, 50}, {30, 51}, {30, 51}, {30, 52}, {30, 52}, {30, 53}};
  EXPECT_EQ(recorder.squares, expected);

  // A computer nation's moves are not shown square by square.
  recorder.squares.clear();
  w.s().nations[0].human = 0;
  MoveArmy(w.ctx, army, {55, 50});
  EXPECT_TRUE(recorder.squares.empty());
}

}  // namespace
}  // namespace marevast
