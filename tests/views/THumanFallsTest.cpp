// The report of a fallen leader, label by label, and why the game ended.
#include "views/THumanFalls.h"

#include <gtest/gtest.h>

#include <string>

#include "support/SmallWorld.h"
#include "turns/TurnSequence.h"

namespace marevast {
namespace {

TEST(HumanFallsReport, ComposesEveryLabel) {
  SmallWorld w;
  GameState& s = w.s();
  TNation& rome = s.nations[0];
  SetText(rome.leader, "Scipio");
  rome.startpop = 3000000;
  rome.startcities = 12;
  rome.startmoney = 5000;
  rome.population = 1234000;
  rome.citytot = 9;
  rome.money = -250;
  rome.unity = 300;
  rome.conqueror = 1;
  // Years are BC and count down, so the time in power is the starting year minus the present one:
  // 270 - 260 = 10.
  s.year = 260;
  const THumanFalls r(s, 0);
  EXPECT_EQ(r.result1, "The game is over for Scipio the leader of Rome.");
  EXPECT_EQ(r.result2, "Your nation has been conquerred by Carthage.");
  EXPECT_EQ(r.changes, "Your 10 years in power in Rome produced these changes.");
  EXPECT_EQ(r.nat1, "Rome in 270 BC.");
  EXPECT_EQ(r.pop1, "Population   3,000,000");
  EXPECT_EQ(r.cities1, "Cities   12");
  EXPECT_EQ(r.money1, "Treasury    5,000 talents");
  EXPECT_EQ(r.nat2, "Rome in 260 BC.");
  EXPECT_EQ(r.pop2, "Population   1,234,000 ");
  EXPECT_EQ(r.cities2, "Cities   9");
  EXPECT_EQ(r.money2, "Treasury  - 250 talents");
  // The labels are composed in the constructor, so the changed state needs a new report. The 334
  // cities outrank the conqueror still set to 1, and year 270 gives 0 years, which is worded as a
  // short time.
  rome.citytot = 334;
  s.year = 270;
  const THumanFalls winner(s, 0);
  EXPECT_EQ(winner.result2, "You have conquerred the Mediterranean, a unique achievement.");
  EXPECT_EQ(winner.changes, "Your  short time in power in Rome produced these changes.");
}

TEST(HumanFallsReport, TellsWhyTheGameEnded) {
  SmallWorld w;
  GameState& s = w.s();
  // The rows also fix the order of the checks: 334 cities and the end of the 20 years (270 - 250)
  // each come before a conqueror, and a conqueror comes before low unity. With no conqueror (-1)
  // unity decides, and 400 against 399 marks the border.
  struct Case {
    int16_t citytot, year, conqueror, unity;
    LeaderFall fall;
    std::string result2;
  } cases[] = {
      {334, 260, 1, 300, LeaderFall::MediterraneanConquered,
       "You have conquerred the Mediterranean, a unique achievement."},
      {9, 250, 1, 300, LeaderFall::YearsRunOut, "You have reached the end of your allotted 20 years."},
      {9, 260, -1, 400, LeaderFall::ArmyUnpaid, "Your army have deposed you because they have not been paid."},
      {9, 260, -1, 399, LeaderFall::Unpopular, "Your unpopularity has forced the army to overthrow you."},
      {9, 260, 2, 300, LeaderFall::NationConquered, "Your nation has been conquerred by Seleucid."},
  };
  // Each round sets all four fields, because the rounds share one world and a leftover value could
  // change the verdict. The reason and its wording are both checked, so they cannot drift apart
  // unnoticed.
  for (const Case& c : cases) {
    TNation& rome = s.nations[0];
    rome.citytot = c.citytot;
    rome.conqueror = c.conqueror;
    rome.unity = c.unity;
    s.year = c.year;
    EXPECT_EQ(WhyLeaderFell(s, 0), c.fall) << c.result2;
    EXPECT_EQ(THumanFalls(s, 0).result2, c.result2);
  }
  EXPECT_TRUE(THumanFalls(s, nationcount).result1.empty());  // no nation, no report
}

}  // namespace
}  // namespace marevast
