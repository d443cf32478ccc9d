/*
 * Checks that choosing a city in the find-city dialog recentres the unit map and marks the city on
 * the area map. The dialog works on the shared state in SmallWorld, where the nation on turn, 1,
 * owns the view position that changes. The fixture stores that nation's window and view values
 * before it initialises the forms, and attaches the unit map to the area map in between. Each test
 * opens the dialog itself, because one of them changes the state first.
 */
#include <gtest/gtest.h>

#include "support/SmallWorld.h"
#include "views/DialogRunner.h"
#include "views/TAreaMap.h"
#include "views/TFindCity.h"
#include "views/TUnitMap.h"

namespace marevast {
namespace {

struct PointsView : AreaMapView {
  std::vector<int> markers;
  std::vector<RasterOp> ops;
  // Records marker and operation in call order and ignores the rectangle, so the tests check what
  // is drawn but not where.
  void DrawPoint(int marker, PixelRect, RasterOp op) override {
    markers.push_back(marker);
    ops.push_back(op);
  }
};

// Carthage on turn, with a unit map of 271 x 301 at (332, 51).
struct FindCityWorld : ::testing::Test {
  SmallWorld w;
  UnitMapView unitview;
  DialogRunner dialogs;
  PointsView areaview;
  TUnitMap unitmap{w.ctx, unitview, dialogs};
  TAreaMap area{w.ctx, areaview};
  TFindCity find{w.ctx, unitmap, area};
  int utica = -1, carthago = -1, hippo = -1, roma = -1, corner = -1;

  void SetUp() override {
    utica = w.AddCity(1, {60, 45}, 20, false, "Utica");
    carthago = w.AddCity(1, {70, 60}, 60, true, "Carthago");
    hippo = w.AddCity(1, {75, 50}, 15, false, "Hippo Regius");
    corner = w.AddCity(1, {5, 3}, 5, false, "Promontorium");
    roma = w.AddCity(0, {50, 50}, 30, true, "Roma");
    w.s().turn = 1;
    TNation& n = w.s().nations[1];
    n.unitmappos[0] = 332;
    n.unitmappos[1] = 51;
    n.unitmappos[2] = 301;
    n.unitmappos[3] = 271;
    n.viewx = 40;
    n.viewy = 40;
    unitmap.InitializeForm();
    area.AttachUnitMap(&unitmap);
    area.InitializeForm();
  }
};

TEST_F(FindCityWorld, OpensOnTheNationOnTurnBesideTheUnitMap) {
  w.s().nations[4].unity = 0;  // Macedonia has fallen
  find.InitializeForm();
  EXPECT_EQ(find.left, 332);
  EXPECT_EQ(find.top, 51);
  EXPECT_EQ(find.natsel, 1);
  EXPECT_EQ(find.lbl_nat, "Carthage");
  // The capital stands out in capitals; the others keep the citylist's order.
  EXPECT_EQ(find.lbx_cities, (std::vector<std::string>{"Utica", "CARTHAGO", "Hippo Regius", "Promontorium"}));
  for (int n = 0; n < nationcount; ++n) EXPECT_EQ(find.enabled[n], n != 4) << TFindCity::nationbuttons[n].name;
}

TEST_F(FindCityWorld, ANationButtonListsThatNationsCities) {
  find.InitializeForm();
  find.ChangeNation(0);
  EXPECT_EQ(find.natsel, 0);
  EXPECT_EQ(find.lbl_nat, "Rome");
  EXPECT_EQ(find.lbx_cities, (std::vector<std::string>{"ROMA"}));
  find.ChangeNation(7);  // Greece holds no city here
  EXPECT_EQ(find.lbl_nat, "Greece");
  EXPECT_TRUE(find.lbx_cities.empty());
  find.ChangeCity(0);  // nothing to choose: the view stays
  EXPECT_EQ(w.s().nations[1].viewx, 40);
}

TEST_F(FindCityWorld, ChoosingACityMovesTheUnitMapAndMarksIt) {
  // Half the view, 4 squares, is taken from each coordinate and the result is held at 0: (70, 60)
  // gives (66, 56), while (5, 3) gives 1 and, instead of -1, 0.
  struct Case {
    int line;
    int city;
    int viewx, viewy, marker;
  } cases[] = {
      {3, corner, 1, 0, TAreaMap::pointCity},  // (5, 3): half the view is 4 squares either way
      {1, carthago, 66, 56, TAreaMap::pointCapital},
      {2, hippo, 71, 46, TAreaMap::pointCity},
  };
  find.InitializeForm();
  for (const Case& c : cases) {
    // The recorder is emptied for each city, so the comparisons below also prove that one choice
    // draws exactly one marker.
    areaview.markers.clear();
    areaview.ops.clear();
    find.ChangeCity(c.line);
    EXPECT_EQ(w.s().nations[1].viewx, c.viewx) << find.lbx_cities[c.line];
    EXPECT_EQ(w.s().nations[1].viewy, c.viewy) << find.lbx_cities[c.line];
    EXPECT_EQ(areaview.markers, (std::vector<int>{c.marker}));
    EXPECT_EQ(areaview.ops, (std::vector<RasterOp>{RasterOp::NotOr}));
    // The marker is also the newest entry of the draw list, stored with the index of the city.
    EXPECT_EQ(area.drawlist[area.drawlast],
              (TAreaMap::DrawEntry{TAreaMap::drawFoundCity, static_cast<int16_t>(c.city)}));
  }
  EXPECT_FALSE(find.closed);  // the dialog stays open until OK
  find.OK();
  EXPECT_TRUE(find.closed);
  EXPECT_EQ(w.s().nations[1].viewx, 71);  // OK changes nothing more
}

}  // namespace
}  // namespace marevast
