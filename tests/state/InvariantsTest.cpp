/*
 * Checks that CheckInvariants returns nothing for a sound game state and a line naming the fault
 * for a damaged one. Populate fills a SmallWorld, a test then damages fields through w.s(), and
 * the returned lines are searched for a text or compared as a whole. The damage has to come after
 * Populate, because the expected texts rest on the record numbers it hands out: cities 0 to 2,
 * armies 0 and 1, and fleets 0 and 1.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "state/Invariants.h"
#include "support/SmallWorld.h"

namespace marevast {
namespace {

// A world with a bit of everything, sound by construction.
void Populate(SmallWorld& w) {
  w.AddCity(0, {45, 45}, 60, true);
  w.AddCity(0, {47, 47}, 20);
  w.AddCity(1, {70, 60}, 120, true);
  w.AddArmy(0, {46, 46}, {{1, 3000}, {4, 800}});
  // The fleet's number is kept because the next army goes aboard it. That makes army 1 and fleet 0
  // refer to each other, a link one of the damage cases cuts.
  int fleet = w.AddFleet(0, {39, 45}, 30);
  w.AddArmyAboard(0, fleet, {{3, 1200}});
  w.AddFleetBuilding(1, 2);
  w.s().nations[0].recruits[0] = TRecruit{2, 1, 400, 0};
  w.SetRelation(0, 1, relWar);
}

// True if at least one line contains the text as a substring, so an expected text may be just the
// telling part of a line.
bool Mentions(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

TEST(Invariants, ASmallWorldIsSound) {
  SmallWorld w;
  EXPECT_TRUE(w.Sound());
  Populate(w);
  EXPECT_TRUE(w.Sound());
}

TEST(Invariants, EachBrokenRuleIsNamed) {
  // breakIt is a plain function pointer, so a case's lambda can't capture anything and has to
  // reach what it damages through the GameState it is given.
  struct Case {
    const char* what;
    void (*breakIt)(GameState&);
    const char* expected;
  };
  const Case cases[] = {
      {"one-sided relation", [](GameState& s) { s.nations[0].relations[1] = relPeace; }, "relations not symmetric"},
      {"relation to itself", [](GameState& s) { s.nations[4].relations[4] = 1; }, "nation 4 has relation 1 to itself"},
      {"city in the wrong list", [](GameState& s) { s.cities[1].nat = 1; },
       "city 1 (City1) stands in the citylist of nation 0"},
      {"citytot off", [](GameState& s) { s.nations[1].citytot = 2; }, "nation 1 has citytot 2 but 1 cities listed"},
      {"city in two lists",
       [](GameState& s) {
         // City 1 already stands in nation 0's list. Raising citytot to 2 keeps nation 1's count
         // in step with its two entries, so the double listing shows up without a wrong count
         // beside it.
         s.nations[1].citylist[5] = 1;
         s.nations[1].citytot = 2;
       },
       "stands 2 times in citylists"},
      {"city square lost its code", [](GameState& s) { s.Square(47, 47) = 2; }, "has square code 2"},
      {"capital without the capital code", [](GameState& s) { s.Square(45, 45) = 20 + 32; }, "(capital)"},
      {"army symbol missing", [](GameState& s) { s.Square(46, 46) = 2; },
       "army 0 of nation 0 at (46, 46) has square code 2"},
      {"stray army code", [](GameState& s) { s.Square(60, 60) = 205; }, "holds code 205 but 0 armies or fleets"},
      {"aboard without a carrier", [](GameState& s) { s.fleets[0].army = -1; }, "army 1 is aboard, but 0 fleets"},
      {"fleet on a square without its symbol", [](GameState& s) { s.Square(39, 45) = 0; }, "fleet 0 of nation 0"},
      {"gap in the unit slots", [](GameState& s) { s.armies[0].units[0].troops = 0; }, "army 0 unit slot 0 is empty"},
      {"gap in the recruits",
       [](GameState& s) {
         // Populate filled slot 0 only, so using slot 2 leaves slot 1 free in between.
         s.nations[0].recruits[2] = TRecruit{0, 0, 100, 0};
       },
       "recruit slot 2 is in use after a free slot"},
      {"turn not the player in order", [](GameState& s) { s.turn = 3; }, "turn is 3 but playorder[0] is 0"},
      {"order not a permutation", [](GameState& s) { s.playorder[1] = 0; }, "nation 0 stands 2 times in playorder"},
      {"too many armies", [](GameState& s) { s.armiestotal = 201; }, "armiestotal is 201"},
      {"a code never stored", [](GameState& s) { s.Square(5, 5) = 150; }, "holds code 150, which is never stored"},
      {"a capital held by another nation", [](GameState& s) { s.nations[1].capital = 1; }, "has capital city 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case keeps one case's damage out of the next.
    SmallWorld w;
    Populate(w);
    c.breakIt(w.s());
    std::vector<std::string> lines = CheckInvariants(w.s());
    // The text is searched for among all lines, since one damaged field may break more than one
    // rule. On failure the whole list is printed.
    EXPECT_TRUE(Mentions(lines, c.expected)) << ::testing::PrintToString(lines);
  }
}

TEST(Invariants, RemovedRecordsAreIgnoredAndGarbageNeverCrashes) {
  SmallWorld w;
  Populate(w);
  w.s().armies[0].nat = -1;  // removed, its square written back by RemoveArmy in play
  // The square has to get its ground back, or the army's code would stand there with no army to
  // account for it.
  w.s().Square(46, 46) = w.s().armies[0].under;
  // A position far off the map shows that the place of a removed record is not judged.
  w.s().armies[0].crds = TCoords{-500, 9999};
  EXPECT_TRUE(w.Sound());

  GameState& s = w.s();
  // From here on, counts and indexes point far outside their tables. A check that used one before
  // testing its range would read beyond the array.
  for (TNation& n : s.nations) std::fill(std::begin(n.citylist), std::end(n.citylist), int16_t{30000});
  s.armiestotal = 30000;
  s.fleetstotal = -4;
  s.playpos = 99;
  s.fleets[0].army = 32000;
  s.nations[0].capital = -30000;
  EXPECT_FALSE(CheckInvariants(s).empty());
}

// A loader names only the first fault: a limit keeps the first lines of the whole list, whether
// they come from the value ranges or from the rules' invariants.
TEST(Invariants, ALimitKeepsTheFirstLinesOfTheWholeList) {
  SmallWorld w;
  Populate(w);
  GameState& s = w.s();
  s.season = 7;                                      // out of range
  s.turn = 3;                                        // not the player in order
  for (int y = 0; y < 6; ++y) s.Square(5, y) = 150;  // codes never stored
  const std::vector<std::string> all = CheckInvariants(s);
  // With at least five lines, the limits 1, 2 and 4 below really do cut the list.
  ASSERT_GE(all.size(), 5u);
  // The last two limits are the exact length and three more, where nothing may be lost or added.
  for (std::size_t limit : {std::size_t{1}, std::size_t{2}, std::size_t{4}, all.size(), all.size() + 3}) {
    SCOPED_TRACE(limit);
    // The min keeps the end iterator inside the list when the limit is larger than the list.
    const std::vector<std::string> first(all.begin(), all.begin() + std::min(limit, all.size()));
    EXPECT_EQ(CheckInvariants(s, limit), first);
  }
}

}  // namespace
}  // namespace marevast
