#include "turns/WeeklyProcessing.h"

#include <gtest/gtest.h>

#include <string>

#include "state/SharedOps.h"
#include "support/SmallWorld.h"

namespace marevast {
namespace {

// A nation without cities books nothing but its upkeep: no tribute, taxes or administration.
TEST(QuarterlyUpkeep, FleetsInServiceArmiesAndRecruitsAreCharged) {
  SmallWorld w;
  GameState& s = w.s();
  const int16_t port = static_cast<int16_t>(w.AddCity(1, {40, 45}, 10));
  w.AddFleet(0, {30, 30}, 20);
  w.AddFleetBuilding(0, port);                           // not yet in service: free
  w.AddArmy(0, {50, 50}, {{0, 1000}, {4, 399}});         // 5 x 4 + 1 x 16
  s.nations[0].recruits[0] = TRecruit{4, 1, 600, port};  // 3 x 8
  QuarterlyProcessing(w.ctx);
  EXPECT_EQ(s.nations[0].money, 1000 - 60 - 36 - 24);
  EXPECT_TRUE(w.Sound());
}

TEST(QuarterlyUpkeep, MercenariesArePaidFromTheChestOrDesert) {
  SmallWorld w;
  GameState& s = w.s();
  //                    merc archers, regular light infantry, merc heavy cavalry
  const int paid = w.AddArmy(0, {50, 50}, {{2, 1000, 5, 7}, {0, 1000}});
  const int broke = w.AddArmy(0, {60, 60}, {{2, 1000, 5, 7}, {0, 1000}, {4, 1000, 6, 9}});
  s.armies[paid].money = 100;
  s.armies[broke].money = 0;
  s.armies[broke].supply = 5;
  QuarterlyProcessing(w.ctx);
  EXPECT_EQ(s.armies[paid].money, 100 - 30);
  // The archers desert with 10 tons; the cavalry moved into their slot is not charged this time.
  const TArmy& a = s.armies[broke];
  EXPECT_EQ(UnitCount(s, broke), 2);
  EXPECT_EQ(a.units[0].utype, 4);
  EXPECT_EQ(a.units[0].troops, 1000);
  EXPECT_EQ(a.supply, 0);
  EXPECT_EQ(a.money, 0);
  EXPECT_EQ(s.nations[0].money, 1000 - 20 - 20);
  // Next quarter, with money in the chest, it is paid.
  s.armies[broke].money = 200;
  QuarterlyProcessing(w.ctx);
  EXPECT_EQ(s.armies[broke].money, 200 - 5 * 16 * 6 / 5);
  EXPECT_TRUE(w.Sound());
}

TEST(QuarterlyCities, GrowthTributeAndTheNationsAccounts) {
  SmallWorld w;
  GameState& s = w.s();
  const int city = w.AddCity(0, {50, 50}, 10, true);  // popcap 20, wealth 20
  w.AddCity(0, {60, 60}, 20);                         // popcap 40
  s.cities[1].loyalty = 90;
  s.cities[0].loyalty = 90;
  TNation& rome = s.nations[0];
  rome.taxrate = 12;
  rome.mobrate = 30;
  w.AddCity(5, {70, 65}, 60);  // Numidia trades with Rome: a twelfth of its new tribute base
  w.SetRelation(0, 5, relTrade);
  QuarterlyProcessing(w.ctx);
  // g = 10 div 4 = 2; 2 - 2 x 12 div 120 = 2; 2 - 2 x 30 div 300 + 1 = 3.  20: g = 5, 5, 5 - 0 + 1 = 6.
  EXPECT_EQ(s.cities[city].pop, 13);
  EXPECT_EQ(s.cities[1].pop, 26);
  EXPECT_EQ(rome.population, (13 + 26) * 3000);
  EXPECT_EQ(rome.tribute, 4 * (20 * 13 / 20) + 4 * (20 * 26 / 40));
  EXPECT_EQ(rome.mobrate, 27);
  const int tribute = rome.tribute;
  const int trade = s.nations[5].tribute / 12;
  EXPECT_GT(trade, 0);
  EXPECT_EQ(rome.money, 1000 + tribute * 12 / 100 + tribute / 4 - 7 * 2 - rome.population / 20000 + trade);
  EXPECT_EQ(rome.unity, 600 + (15 - 27 / 5) + (10 - 12 / 2));
  EXPECT_TRUE(w.Sound());
}

TEST(QuarterlyCities, ABesiegedCityDoesNotGrowAndADisloyalOneRevolts) {
  SmallWorld w;
  GameState& s = w.s();
  w.AddCity(0, {50, 50}, 30, true);
  const int besieged = w.AddCity(0, {60, 60}, 10);
  const int rebel = w.AddCity(0, {45, 45}, 10);
  w.SetRelation(0, 1, relWar);
  w.AddArmy(1, {61, 60});
  s.cities[besieged].loyalty = 90;
  s.cities[rebel].loyalty = 5;
  s.cities[rebel].allegiance = 2;  // its people are Seleucid's
  QuarterlyProcessing(w.ctx);
  EXPECT_EQ(s.cities[besieged].pop, 10);
  EXPECT_EQ(s.cities[rebel].nat, 2);
  EXPECT_EQ(s.nations[2].citytot, 1);
  EXPECT_TRUE(w.Sound());
}

TEST(QuarterlyNations, UnityStaysWithin300And990) {
  SmallWorld w;
  GameState& s = w.s();
  s.nations[0].unity = 985;
  s.nations[0].taxrate = 0;
  s.nations[0].mobrate = 0;
  s.nations[1].human = 1;  // a human leader is never deposed here
  s.nations[1].unity = 305;
  s.nations[1].taxrate = 40;
  s.nations[1].mobrate = 100;
  s.nations[9].unity = 0;  // a fallen nation is left alone
  s.nations[9].money = -50000;
  QuarterlyProcessing(w.ctx);
  EXPECT_EQ(s.nations[0].unity, 990);
  EXPECT_EQ(s.nations[1].unity, 300);
  EXPECT_EQ(s.nations[1].mobrate, 97);
  EXPECT_EQ(s.nations[9].unity, 0);
  EXPECT_EQ(s.nations[9].money, -50000);
}

TEST(QuarterlyNations, ABankruptComputerLeaderIsDeposed) {
  SmallWorld w;
  GameState& s = w.s();
  s.nations[3].money = -25000;
  s.nations[4].human = 1;
  s.nations[4].money = -25000;
  QuarterlyProcessing(w.ctx);
  EXPECT_EQ(Text(s.news[0]), "Ptolemaic depose their leader Ptolemaic leader 0.");
  EXPECT_EQ(s.nations[3].money, 0);
  EXPECT_NE(Text(s.nations[3].leader), "Ptolemaic leader 0");
  EXPECT_EQ(s.nations[4].money, -25000);
  EXPECT_EQ(s.newslast, 0);
}

TEST(QuarterlyTreaties, EveryCoolingOffPairHealsOnceWhateverItsNumbers) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SmallWorld w(seed);
    GameState& s = w.s();
    for (int a = 0; a < nationcount; ++a)
      for (int b = a + 1; b < nationcount; ++b) w.SetRelation(a, b, static_cast<int16_t>(a % 2 ? -10 : -2));
    QuarterlyProcessing(w.ctx);
    for (int a = 0; a < nationcount; ++a)
      for (int b = a + 1; b < nationcount; ++b) {
        const int v = s.nations[a].relations[b];
        if (a % 2)
          EXPECT_TRUE(v == -9 || v == -7) << a << "-" << b << " " << v;
        else
          EXPECT_TRUE(v == -1 || v == 0) << a << "-" << b << " " << v;
      }
    EXPECT_TRUE(w.Sound());
  }
}

}  // namespace
}  // namespace marevast
