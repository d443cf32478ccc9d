/*
 * Tests the setup of a new game and the storms at sea. The setup tests put stale or varied values
 * in place, call SetUpNewGameWithSeed and read the state back; the seed is passed in, so two runs
 * can be compared whole. The storm tests set the season and week, call RaiseStorms or StormSquare,
 * and look for codeStorm squares around the centres in stormzones. Storms works out the frequency
 * and reach that the seasonal expectations are held against.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "state/Geometry.h"
#include "state/MercenaryMarket.h"
#include "state/NewGame.h"
#include "state/SharedOps.h"
#include "support/SmallWorld.h"

namespace marevast {
namespace {

TEST(NewGame, SetsTheCalendarOrderAndPlayersFromTheSeed) {
  SmallWorld w;
  // These leftovers of an earlier game must all be gone after the setup.
  w.s().battleon = true;
  w.s().hasfile = true;
  w.s().proposal.nation = 4;
  w.s().nations[3].human = 1;
  w.s().infolast = 5;
  w.s().year = 255;
  SetUpNewGameWithSeed(w.ctx, 42);
  const GameState& s = w.s();
  // Sorting a copy proves the permutation: if entry n equals n throughout, each nation occurs
  // exactly once. The real order stays as it is for the turn check below.
  std::array<int16_t, nationcount> sorted = s.playorder;
  std::sort(sorted.begin(), sorted.end());
  for (int n = 0; n < nationcount; ++n) EXPECT_EQ(sorted[n], n) << "playorder is a permutation";
  EXPECT_EQ(s.playpos, 0);
  EXPECT_EQ(s.turn, s.playorder[0]);
  EXPECT_EQ(s.week, 1);
  EXPECT_EQ(s.season, 0);
  EXPECT_EQ(s.year, 270);
  EXPECT_FALSE(s.battleon);
  EXPECT_FALSE(s.hasfile);
  EXPECT_EQ(s.proposal.nation, -1);
  EXPECT_EQ(s.infolast, -1);
  // newslast is the index of the last line, so 26 means 27 lines.
  EXPECT_EQ(s.newslast, 26);
  EXPECT_FALSE(GameInProgress(s));
  for (int n = 0; n < nationcount; ++n) {
    const TNation& nat = s.nations[n];
    EXPECT_NE(Text(nat.leader).find(" leader "), std::string_view::npos);
    EXPECT_EQ(nat.viewx, 55);
    EXPECT_EQ(nat.viewy, 45);
    EXPECT_EQ(nat.shownat, n);
    EXPECT_EQ(nat.delays[0], 30);
    EXPECT_EQ(nat.delays[1], 20);
    EXPECT_EQ(nat.colours[0], newGameColours[n][0]);
  }
  EXPECT_EQ(s.nations[14].colours[1], 0xC0C0C0);
  // The search starts at firstmercband, so a record in use before that index would not count as a
  // refreshed market.
  EXPECT_TRUE(std::any_of(s.mercrecords.begin() + firstmercband, s.mercrecords.end(), BandInUse))
      << "the mercenary market is refreshed";
  EXPECT_TRUE(w.Sound());

  // This world had none of the leftovers set above, so equality also shows that nothing of the old
  // game leaks into the new one.
  SmallWorld again;
  SetUpNewGameWithSeed(again.ctx, 42);
  EXPECT_TRUE(again.s() == w.s()) << "the same seed sets up the same game";
  // Equal generators mean that later random draws go the same way too, not just the setup.
  EXPECT_EQ(again.ctx.rng, w.ctx.rng);
}

TEST(NewGame, WindowLayoutFollowsTheScreenHeight) {
  struct Case {
    int height;
    int16_t unitHeight, unitWidth;
  };
  // The two heights sit on either side of the step: at 600 the unit map gets the larger size, at
  // 599 the smaller. The info window follows the height directly, 600 - 316 = 284 against 283.
  for (Case c : {Case{600, 461, 431}, Case{599, 365, 303}}) {
    SmallWorld w;
    w.ui.screenHeight = c.height;
    SetUpNewGameWithSeed(w.ctx, 1);
    const TNation& n = w.s().nations[0];
    int top = w.ui.MainClientTop();
    EXPECT_EQ(n.unitmappos[0], 332);
    EXPECT_EQ(n.unitmappos[1], top + 29);
    EXPECT_EQ(n.unitmappos[2], c.unitHeight);
    EXPECT_EQ(n.unitmappos[3], c.unitWidth);
    EXPECT_EQ(n.areamappos[1], top + 29);
    EXPECT_EQ(n.areamappos[2], 170);
    EXPECT_EQ(n.infopos[1], top + 224);
    EXPECT_EQ(n.infopos[2], c.height - 316);
    EXPECT_EQ(n.infopos[3], 320);
  }
}

// How often zones storm and how far storm squares reach from their centre, over many cycles.
struct StormFigures {
  // storms counts a zone once per cycle in which it holds a storm square. reach is the largest
  // distance seen, the greater of the column and row offsets, so a diagonal step counts as one.
  int storms = 0;
  int reach = 0;
};

// Runs the cycles in one world and scans the 21 x 21 block round each centre after each of them. A
// square is counted for the centre whose block holds it, whichever zone raised it, so the figures
// rely on blocks that don't overlap.
StormFigures Storms(int season, int week, int cycles) {
  SmallWorld w(7);
  w.s().season = static_cast<int16_t>(season);
  w.s().week = static_cast<int16_t>(week);
  StormFigures figures;
  for (int i = 0; i < cycles; ++i) {
    RaiseStorms(w.ctx);
    for (const TCoords& centre : w.s().stormzones) {
      // -1 stands for no storm at all, as 0 would already mean a storm on the centre square.
      int farthest = -1;
      for (int dx = -10; dx <= 10; ++dx)
        for (int dy = -10; dy <= 10; ++dy)
          if (w.s().Square(centre.xcrd + dx, centre.ycrd + dy) == codeStorm)
            farthest = std::max({farthest, std::abs(dx), std::abs(dy)});
      if (farthest >= 0) ++figures.storms;
      figures.reach = std::max(figures.reach, farthest);
    }
  }
  return figures;
}

TEST(Storms, HarshSeasonStormsOftenAndFarCalmSeasonRarelyAndNear) {
  const int cycles = 400;  // 8,000 zone draws
  StormFigures harsh = Storms(3, 1, cycles);
  // One zone in five should storm, 1,600 of 8,000 draws. For independent draws the standard
  // deviation is about 36, so the margin of 120 is a little over three of them; the margins for
  // the calmer seasons are chosen on much the same scale.
  EXPECT_NEAR(harsh.storms, 8000 / 5, 120);
  // Reach is compared exactly, which needs enough storms for the outermost squares to be struck at
  // least once.
  EXPECT_EQ(harsh.reach, 10);
  StormFigures calm = Storms(1, 5, cycles);
  EXPECT_NEAR(calm.storms, 8000 / 40, 45);
  EXPECT_EQ(calm.reach, 4);
  StormFigures spring = Storms(0, 9, cycles);
  EXPECT_NEAR(spring.storms, 8000 / 30, 50);
  EXPECT_EQ(spring.reach, 6);
}

TEST(Storms, EachCycleClearsTheLastAndTheCoreIsAlwaysStruck) {
  SmallWorld w(3);
  w.s().season = 3;
  bool sawStorm = false;
  for (int i = 0; i < 30; ++i) {
    RaiseStorms(w.ctx);
    for (const TCoords& c : w.s().stormzones) {
      int core = 0, any = 0;
      for (int dx = -10; dx <= 10; ++dx)
        for (int dy = -10; dy <= 10; ++dy) {
          bool storm = w.s().Square(c.xcrd + dx, c.ycrd + dy) == codeStorm;
          any += storm;
          // The conditions are joined before the addition, so core grows by one only for a storm
          // square at most five columns and five rows from the centre.
          core += storm && std::abs(dx) <= 5 && std::abs(dy) <= 5;
        }
      // A zone may stay calm in a cycle, but once it storms, all 121 squares of its core have to
      // be struck.
      if (any > 0) {
        sawStorm = true;
        EXPECT_EQ(core, 11 * 11);
      }
    }
  }
  // Without this the test would pass if no zone ever stormed.
  EXPECT_TRUE(sawStorm);

  // Last cycle's storm squares go within every zone's 21 x 21 block, and only there.
  w.s().season = 1;  // storms reach at most 4 squares now
  TCoords c = w.s().stormzones[0];
  // This is the corner of the block, out of reach of a new storm in this season, so its change to
  // sea can only come from the clearing.
  w.s().Square(c.xcrd + 10, c.ycrd - 10) = codeStorm;
  w.s().Square(c.xcrd + 11, c.ycrd) = codeStorm;
  RaiseStorms(w.ctx);
  EXPECT_EQ(w.s().Square(c.xcrd + 10, c.ycrd - 10), codeSea);
  EXPECT_EQ(w.s().Square(c.xcrd + 11, c.ycrd), codeStorm);
}

TEST(Storms, WatersBesideACityStayCalmAndAFleetRidesItOut) {
  SmallWorld w(11);
  GameState& s = w.s();
  // With all zones on one centre, the positions checked below hold for whichever zone is used.
  for (TCoords& c : s.stormzones) c = TCoords{100, 100};
  w.Paint(100, 103, 100, 103, 2);
  w.AddCity(0, {100, 103}, 20);  // a port three squares south of the centre
  int fleet = w.AddFleet(1, {99, 99}, 10);
  // StormSquare is called directly on the whole core, so which squares end up stormy does not hang
  // on a random draw.
  for (int dx = -5; dx <= 5; ++dx)
    for (int dy = -5; dy <= 5; ++dy) StormSquare(w.ctx, 0, dx, dy);
  // The port at (100, 103) shelters the squares touching it, diagonals included. (100, 102) is one
  // row away and stays calm; (100, 101) is two rows away and does not.
  EXPECT_EQ(s.Square(100, 102), codeSea) << "beside the port";
  EXPECT_EQ(s.Square(101, 104), codeSea);
  EXPECT_EQ(s.Square(100, 101), codeStorm) << "two squares from the port";
  EXPECT_EQ(s.Square(99, 99), 301) << "the fleet keeps its symbol";
  // The map square shows the fleet, so the storm is recorded in the code kept beneath it.
  EXPECT_EQ(s.fleets[fleet].under, codeStorm);
  StormSquare(w.ctx, 0, 250, 0);  // off the map: nothing
  s.season = 1;
  // The seed fixes the draws. The check below needs a cycle that puts no new storm on the fleet,
  // which lies within the core of all the zones.
  w.ctx.rng.Seed(5);
  RaiseStorms(w.ctx);
  EXPECT_EQ(s.fleets[fleet].under, codeSea) << "the next cycle calms the fleet's sea first";
  EXPECT_TRUE(w.Sound());
}

}  // namespace
}  // namespace marevast
