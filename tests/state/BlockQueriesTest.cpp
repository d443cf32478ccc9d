// The block queries and the mercenary market live with the forces, but are part of the shared
// foundation and tested here.
#include <gtest/gtest.h>

#include "state/BlockQueries.h"
#include "state/MercenaryMarket.h"
#include "support/SmallWorld.h"

namespace marevast {
namespace {

// Both fleets of side 2 lie in the 3 by 3 block around (10,10), so the later one wins until the
// fourth argument passes it over. Side 3's fleet at (9,11) is three columns from (12,12), outside
// its block.
TEST(BlockQueries, OwnFleetNearFindsTheLastOwnFleetAndCanPassOneOver) {
  SmallWorld w;
  int f0 = w.AddFleet(2, {10, 10});
  int f1 = w.AddFleet(2, {11, 11});
  w.AddFleet(3, {9, 11});
  EXPECT_EQ(OwnFleetNear(w.s(), 2, {10, 10}), f1);
  EXPECT_EQ(OwnFleetNear(w.s(), 2, {10, 10}, f1), f0);
  EXPECT_EQ(OwnFleetNear(w.s(), 3, {12, 12}), -1);
  EXPECT_EQ(OwnFleetNear(w.s(), 4, {10, 10}), -1);
}

TEST(BlockQueries, OwnFleetNearAtTheMapEdge) {
  SmallWorld w;
  int fleet = w.AddFleet(6, {0, 139});
  EXPECT_EQ(OwnFleetNear(w.s(), 6, {0, 139}), fleet);
  // The block around (1,138) covers columns 0 to 2 and still reaches the corner; the one around
  // (2,139) starts at column 1 and misses it.
  EXPECT_EQ(OwnFleetNear(w.s(), 6, {1, 138}), fleet);
  EXPECT_EQ(OwnFleetNear(w.s(), 6, {2, 139}), -1);
}

// One side's relations change step by step, so each expectation builds on the lines before it.
// Both foreign cities touch (51,51); war rules them out one after the other until none is left,
// and then an own city is added.
TEST(BlockQueries, ProviderCityPrefersOwnCitiesThenAnyCityNotAtWar) {
  SmallWorld w;
  int foreign = w.AddCity(1, {50, 50});
  int enemy = w.AddCity(2, {52, 50});
  TCoords between{51, 51};
  EXPECT_EQ(ProviderCityNear(w.s(), 0, between), enemy) << "both at peace: the last one in the block";
  w.SetRelation(0, 2, relWar);
  EXPECT_EQ(ProviderCityNear(w.s(), 0, between), foreign);
  w.SetRelation(0, 1, relWar);
  EXPECT_EQ(ProviderCityNear(w.s(), 0, between), -1);
  int own = w.AddCity(0, {50, 52});
  EXPECT_EQ(ProviderCityNear(w.s(), 0, between), own);
  w.Paint(0, 0, 1, 1, 2);
  int corner = w.AddCity(1, {0, 0});
  // Side 1 was at war since the earlier step. Trade makes its city a provider again, here with the
  // block cut off by the map's corner.
  w.SetRelation(0, 1, relTrade);
  EXPECT_EQ(ProviderCityNear(w.s(), 0, {0, 0}), corner);
}

TEST(BlockQueries, ACityIsBesiegedOnlyByArmiesAtWarWithItsOwner) {
  SmallWorld w;
  int city = w.AddCity(0, {50, 50});
  w.AddArmy(1, {51, 51});
  EXPECT_FALSE(CityBesieged(w.s(), city));
  w.SetRelation(0, 1, relWar);
  EXPECT_TRUE(CityBesieged(w.s(), city));
  w.AddArmy(0, {49, 49});
  EXPECT_TRUE(CityBesieged(w.s(), city)) << "an own army beside it does not lift the siege";
  w.SetRelation(0, 1, -4);  // cooling off is not war
  EXPECT_FALSE(CityBesieged(w.s(), city));
  w.SetRelation(0, 1, relWar);
  // Four columns from the hostile army at (51,51), so the war alone does not make a siege.
  int far = w.AddCity(0, {55, 50});
  EXPECT_FALSE(CityBesieged(w.s(), far));
  EXPECT_FALSE(CityBesieged(w.s(), -1));
}

TEST(MercenaryMarket, RefreshFillsBandsWithinTheTemplateRules) {
  SmallWorld w(5);
  w.s().MercTemplate(0) = TMercBand{{50, 50}, 3, 2, 400, 9};
  // All the other templates are alike, so a band's mname of 3 or 4 is enough to tell which limits
  // apply to it.
  for (int t = 1; t < merctemplatecount; ++t) w.s().MercTemplate(t) = TMercBand{{60, 60}, 4, 4, 1200, 3};
  int filled = 0;
  for (int round = 0; round < 200; ++round) {
    RefreshMercenaryBands(w.ctx);
    for (int b = 0; b < mercbandcount; ++b) {
      const TMercBand& band = w.s().MercBand(b);
      if (!BandInUse(band)) continue;
      ++filled;
      if (band.mname == 3) {
        // The 400 troops of the template are raised by half to 600, and a draw from 0 to 599 is
        // added.
        EXPECT_GE(band.troops, 600);
        EXPECT_LE(band.troops, 1199);
        EXPECT_EQ(band.quality, 9) << "base 9 gives 10 or 9, kept at most 9";
        EXPECT_EQ(band.crds, (TCoords{50, 50}));
      } else {
        EXPECT_EQ(band.troops, 1500) << "1,800..3,599 cut to the heavy cavalry's maxsize";
        EXPECT_EQ(band.quality, 5) << "base 3 gives 4 or 3, raised to 5";
      }
    }
  }
  // By the draws replayed in the next test, an empty slot fills with a chance of 5/6 + 1/6 x 1/9,
  // about 85%, so 80% leaves a margin.
  EXPECT_GT(filled, 200 * mercbandcount * 8 / 10);
}

TEST(MercenaryMarket, RefreshDrawsInTheDocumentedOrder) {
  // An empty slot draws Random(6) and, only when that fails, Random(9); a band in place draws only
  // Random(9). Replaying the draws on a copy of the generator must end at the same seed.
  SmallWorld w(77);
  // Copied before the refresh, so both generators start from the same state.
  RandomGenerator replay = w.ctx.rng;
  w.s().MercBand(0).troops = 500;  // one band in place, the rest empty
  for (int b = 0; b < mercbandcount; ++b) {
    // The short circuit matters: Random(9) may be drawn for an empty slot only after Random(6)
    // gave 5. Drawing both every time would shift all later numbers.
    bool renew = b == 0 ? replay.Random(9) > 7 : (replay.Random(6) < 5 || replay.Random(9) > 7);
    if (renew) {
      replay.Random(200);
      replay.Random(400 * 3 / 2);
      replay.Random(2);
    }
  }
  RefreshMercenaryBands(w.ctx);
  EXPECT_EQ(w.ctx.rng, replay);
}

// The band's index decides, not the city's place: band 7 in the east beats band 9 in the west.
// Setting its troops to -1 frees the slot and lets band 9 through. Band 3 has the lowest index but
// stands on the army's own square, so it is passed over.
TEST(MercenaryMarket, BandCityNearTakesTheFirstAdjacentBand) {
  SmallWorld w;
  int west = w.AddCity(1, {49, 50});
  int east = w.AddCity(2, {51, 50});
  int army = w.AddArmy(0, {50, 50});
  EXPECT_EQ(BandCityNear(w.s(), army), -1);
  w.s().MercBand(7) = TMercBand{{51, 50}, 1, 0, 800, 6};
  w.s().MercBand(9) = TMercBand{{49, 50}, 2, 0, 800, 6};
  EXPECT_EQ(BandCityNear(w.s(), army), east);
  w.s().MercBand(7).troops = -1;
  EXPECT_EQ(BandCityNear(w.s(), army), west);
  w.s().MercBand(3) = TMercBand{{50, 50}, 2, 0, 800, 6};  // the army's own square is not adjacent
  EXPECT_EQ(BandCityNear(w.s(), army), west);
  EXPECT_EQ(BandCityNear(w.s(), -1), -1);
}

}  // namespace
}  // namespace marevast
