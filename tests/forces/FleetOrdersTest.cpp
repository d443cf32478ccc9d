// Splitting a fleet as an order: the checks the unit map made before "Split fleet" opened, and the
// new fleet record the split makes.
#include "forces/FleetOrders.h"

#include <gtest/gtest.h>

#include "state/Geometry.h"
#include "support/SmallWorld.h"

namespace marevast {
namespace {

struct SplitCase {
  const char* what;
  int ships;
  bool army;            // one aboard
  int fleetsused;       // the fleet table's count before the split (0: as the world made it)
  const char* message;  // nullptr: done
};

TEST(SplitFleetOrder, AcceptedAndRefused) {
  const SplitCase cases[] = {
      {"twenty ships", minShipsToSplit, false, 0, nullptr},
      {"nineteen ships", minShipsToSplit - 1, false, 0, "You can not split a fleet containing less than 20 ships."},
      {"carrying an army", 40, true, 0, "You can not split a fleet carrying an army."},
      {"the table nearly full", 40, false, fleetLimitForSplit, "You can not make any more fleets at this time."},
      {"one below that", 40, false, fleetLimitForSplit - 1, nullptr},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.what);
    SmallWorld w;
    const int fleet = w.AddFleet(0, {30, 50}, c.ships);
    w.s().fleets[fleet].cond = 85;
    if (c.army) w.AddArmyAboard(0, fleet);
    // Fleets beyond the world's own stand for a crowded table; only the count matters here.
    if (c.fleetsused > 0) w.s().fleetstotal = static_cast<int16_t>(c.fleetsused);
    const int16_t count = w.s().fleetstotal;
    const TFleet before = w.s().fleets[fleet];
    const OrderResult result = SplitFleet(w.ctx, fleet);
    EXPECT_EQ(w.s().fleets[fleet], before);
    if (c.message == nullptr) {
      ASSERT_TRUE(result.done);
      EXPECT_EQ(result.number, count);
      EXPECT_EQ(w.s().fleetstotal, count + 1);
      const TFleet& fresh = w.s().fleets[result.number];
      EXPECT_EQ(fresh.nat, 0);
      EXPECT_EQ(fresh.ships, 0);
      EXPECT_EQ(fresh.cond, 85);  // the condition of the fleet it was split from
      EXPECT_EQ(fresh.weekno, -1);
      EXPECT_EQ(fresh.army, -1);
      EXPECT_EQ(SquareDistance(fresh.crds, before.crds), 1);
      EXPECT_EQ(fresh.route, (TCoords{-1, -1}));
    } else {
      EXPECT_FALSE(result.done);
      EXPECT_EQ(result.message, c.message);
      EXPECT_EQ(w.s().fleetstotal, count);
    }
  }
}

// An ordered fleet and a split's fleet start from the same record; they differ in what the order
// sets: ships, the building city and the weeks to launch.
TEST(NewFleetRecord, EveryPathStartsFromTheSameRecord) {
  SmallWorld w;
  const int16_t number = w.s().fleetstotal;
  w.s().fleets[number].ships = 77;  // a removed fleet's remains are cleared
  EXPECT_EQ(NewFleetRecord(w.s(), 3, {12, 34}), number);
  EXPECT_EQ(w.s().fleetstotal, number + 1);
  TFleet expected;
  expected.crds = {12, 34};
  expected.route = {-1, -1};
  expected.nat = 3;
  EXPECT_EQ(w.s().fleets[number], expected);
}

}  // namespace
}  // namespace marevast
