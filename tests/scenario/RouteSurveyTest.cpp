// The route survey on a small world: open sea round the land block x 40..79, y 40..69.
#include <gtest/gtest.h>

#include "RouteSurvey.h"
#include "support/SmallWorld.h"

namespace marevast::scenario {
namespace {

// Three coastal towns (west, north, and one at the head of a bay cut into the east coast) and
// an inland town beyond a wall of high peaks; the sea hub sees the west and north shores.
struct SurveyWorld : SmallWorld {
  int west, north, bay, beyond;
  SurveyWorld() {
    GameState& st = s();
    Paint(70, 55, 79, 55, 0);  // the bay
    Paint(55, 44, 55, 69, 7);  // the wall, open north of row 44
    west = AddCity(1, Sq(40, 60));
    north = AddCity(1, Sq(60, 40));
    bay = AddCity(1, Sq(69, 55));
    beyond = AddCity(1, Sq(70, 62));
    for (TCoords& p : st.routepoints) p = Sq(30, 30);                   // every sea waypoint off the north-west corner
    for (int p = 26; p <= 58; ++p) st.routepoints[p - 1] = Sq(55, 42);  // every land one in the gap
  }
};

TEST(RouteSurvey, NamesTheShoresAndTownsTheRoutesNeverReach) {
  SurveyWorld w;
  GameState& s = w.s();
  RouteSurvey survey = SurveyRoutes(s, SurveyLimits{.threads = 2});
  // Voyages between the west, north and bay shores, from the waypoint square and each shore.
  EXPECT_EQ(survey.voyages, 3 * 3);
  ASSERT_FALSE(survey.failedvoyages.empty());
  for (const RouteFailure& f : survey.failedvoyages)
    EXPECT_TRUE(f.city == w.bay || f.start == Sq(70, 56) || f.start == Sq(70, 54) || f.start == Sq(70, 55))
        << "only the bay is out of the waypoints' sight; failed voyage to city " << f.city << " from " << f.start.xcrd
        << " " << f.start.ycrd;
  // Every town marches to every other; the land waypoint in the gap leads round the wall.
  EXPECT_EQ(survey.marches, 4 * 3);
  EXPECT_TRUE(survey.failedmarches.empty()) << SurveyReport(s, survey);

  // With the land waypoints west of the wall, the marches across it go astray.
  for (int p = 26; p <= 58; ++p) s.routepoints[p - 1] = Sq(45, 65);
  survey = SurveyRoutes(s, SurveyLimits{.threads = 2});
  ASSERT_FALSE(survey.failedmarches.empty());
  for (const RouteFailure& f : survey.failedmarches) {
    const bool across = (s.cities[f.city].crds.xcrd > 55) != (f.start.xcrd > 55);
    EXPECT_TRUE(across) << "failed march to city " << f.city << " from " << f.start.xcrd << " " << f.start.ycrd;
  }
  const std::string report = SurveyReport(s, survey);
  EXPECT_NE(report.find("Marches: " + std::to_string(survey.failedmarches.size()) + " of 12 fail"), std::string::npos)
      << report;
  EXPECT_NE(report.find("where they ended:"), std::string::npos);
}

}  // namespace
}  // namespace marevast::scenario
