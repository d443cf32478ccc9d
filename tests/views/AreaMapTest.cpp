/*
 * Tests the area map's rules without a window: a recording view logs what TAreaMap asks to be
 * drawn, and the checks compare that log with expected markers, rectangles and raster operations.
 * Show operations draw at once and also append to drawlist, whose last index is drawlast, with -1
 * for an empty list; PaintForm replays that list. The pixel numbers rest on a map of 320 by 140
 * squares below a strip of 30 pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/SmallWorld.h"
#include "views/DialogRunner.h"
#include "views/TAreaMap.h"
#include "views/TUnitMap.h"

namespace marevast {
namespace {

struct Drawn {
  int marker;  // -1 for the map picture
  PixelRect rect;
  RasterOp op;
  friend bool operator==(const Drawn&, const Drawn&) = default;
};

struct RecordingAreaView : AreaMapView {
  std::vector<Drawn> drawn;
  std::vector<int> maps;
  void DrawMap(int image, PixelRect rect) override {
    maps.push_back(image);
    // The picture goes into the same log as the markers, so a test can check that it was drawn
    // before them.
    drawn.push_back({-1, rect, RasterOp::Copy});
  }
  void DrawPoint(int marker, PixelRect rect, RasterOp op) override { drawn.push_back({marker, rect, op}); }
  std::vector<Drawn> Markers(int marker) const {
    std::vector<Drawn> found;
    for (const Drawn& d : drawn)
      if (d.marker == marker) found.push_back(d);
    return found;
  }
};

// Rome on turn, with cities, armies and fleets of three nations; the area map at 320 x 170 (one
// pixel per square) beside a unit map of 271 x 301.
struct AreaMapWorld : ::testing::Test {
  SmallWorld w;
  RecordingAreaView view;
  UnitMapView unitview;
  DialogRunner dialogs;
  TUnitMap unitmap{w.ctx, unitview, dialogs};
  TAreaMap area{w.ctx, view};
  int romeCapital = -1, romeTown = -1, carthage = -1;

  void SetUp() override {
    romeCapital = w.AddCity(0, {50, 50}, 30, true, "Roma");
    romeTown = w.AddCity(0, {60, 45}, 10, false, "Ostia");
    carthage = w.AddCity(1, {70, 60}, 40, true, "Carthago");
    w.AddArmy(0, {51, 50});
    w.AddArmy(1, {71, 60});
    w.AddArmy(2, {45, 66});
    w.AddFleet(0, {38, 50});
    w.AddFleet(1, {85, 60});
    w.s().nations[0].shownat = 0;
    // Entries 2 and 3 are the window's height and width. InitializeForm reads them from the nation
    // on turn, so they must be in place before it runs.
    w.s().nations[0].areamappos[2] = 170;
    w.s().nations[0].areamappos[3] = 320;
    w.s().nations[0].unitmappos[2] = 301;
    w.s().nations[0].unitmappos[3] = 271;
    unitmap.InitializeForm();
    area.AttachUnitMap(&unitmap);
    area.InitializeForm();
  }
  void Shownat(int n) { w.s().nations[0].shownat = static_cast<int16_t>(n); }
};

TEST_F(AreaMapWorld, MarkersAlternateAndAreReplayedInOrder) {
  area.ShowCities();
  area.ShowCities();
  // Rome has two cities: the first press combines them by AND, the second by NOT-OR.
  std::vector<Drawn> cities = view.Markers(TAreaMap::pointCity);
  ASSERT_EQ(cities.size(), 4u);
  EXPECT_EQ(cities[0].op, RasterOp::And);
  EXPECT_EQ(cities[1].op, RasterOp::And);
  EXPECT_EQ(cities[2].op, RasterOp::NotOr);
  EXPECT_EQ(cities[3].op, RasterOp::NotOr);
  ASSERT_EQ(area.drawlast, 1);
  EXPECT_EQ(area.drawlist[0], (TAreaMap::DrawEntry{TAreaMap::drawCities, 0}));
  EXPECT_EQ(area.drawlist[1], (TAreaMap::DrawEntry{TAreaMap::drawCities, 0}));

  view.drawn.clear();
  area.paintmode = true;  // whatever the last press left, a repaint starts again with AND
  area.PaintForm();
  ASSERT_GE(view.drawn.size(), 2u);
  EXPECT_EQ(view.drawn[0].marker, -1);  // the picture first, then the frame, then the markers
  EXPECT_EQ(view.drawn[1].marker, TAreaMap::pointFrame);
  std::vector<Drawn> replayed = view.Markers(TAreaMap::pointCity);
  EXPECT_EQ(replayed, cities);
  EXPECT_EQ(area.drawlast, 1);  // the replay records nothing
  EXPECT_TRUE(area.recording);
}

TEST_F(AreaMapWorld, ReplayShowsEachRequestForItsNation) {
  // The nation in shownat is stored with the request, so the replay marks Carthage's army at 71,60
  // and Rome's fleet at 38,50 although Rome is chosen by then.
  Shownat(1);
  area.ShowArmies();
  Shownat(0);
  area.ShowFleets();
  view.drawn.clear();
  area.PaintForm();
  ASSERT_EQ(view.Markers(TAreaMap::pointArmy).size(), 1u);
  EXPECT_EQ(view.Markers(TAreaMap::pointArmy)[0].rect, area.MarkerRect({71, 60}));
  ASSERT_EQ(view.Markers(TAreaMap::pointFleet).size(), 1u);
  EXPECT_EQ(view.Markers(TAreaMap::pointFleet)[0].rect, area.MarkerRect({38, 50}));
  EXPECT_EQ(w.s().nations[0].shownat, 0);  // the player's choice is back after the replay
}

TEST_F(AreaMapWorld, WhatEachShowOperationMarks) {
  w.s().nations[2].unity = 0;  // fallen: its capital is not marked
  // This city still counts among every city; it is missing just from the capitals.
  int fallenCapital = w.AddCity(2, {44, 68}, 10, true, "Fallen");
  w.s().nations[2].capital = static_cast<int16_t>(fallenCapital);
  w.AddFleetBuilding(0, romeCapital);  // not in service: no marker
  int aboard = w.AddFleet(0, {39, 40});
  w.AddArmyAboard(0, aboard);
  // The second number after the square is the type, which is added to pointMercs for the marker:
  // band 0 has type 2 and band 1 type 4. Band 2 has type 2 as well, so the archers case fails if
  // it is not skipped.
  w.s().MercBand(0) = {{60, 45}, 3, 2, 400, 6};
  w.s().MercBand(1) = {{70, 60}, 4, 4, 300, 6};
  w.s().MercBand(2) = {{50, 50}, 5, 2, -1, 6};  // an empty band

  struct Case {
    const char* what;
    int shownat;
    void (TAreaMap::*show)();
    int marker;
    std::vector<TCoords> squares;
  } cases[] = {
      {"Rome's cities", 0, &TAreaMap::ShowCities, TAreaMap::pointCity, {{50, 50}, {60, 45}}},
      {"every city", 16, &TAreaMap::ShowCities, TAreaMap::pointCity, {{50, 50}, {60, 45}, {70, 60}, {44, 68}}},
      {"living capitals", 16, &TAreaMap::ShowCapital, TAreaMap::pointCapital, {{50, 50}, {70, 60}}},
      {"Carthage's capital", 1, &TAreaMap::ShowCapital, TAreaMap::pointCapital, {{70, 60}}},
      {"every army, one aboard",
       16,
       &TAreaMap::ShowArmies,
       TAreaMap::pointArmy,
       {{51, 50}, {71, 60}, {45, 66}, {39, 40}}},
      {"Rome's fleets in service", 0, &TAreaMap::ShowFleets, TAreaMap::pointFleet, {{38, 50}, {39, 40}}},
      {"archers", 0, &TAreaMap::ShowMercsAr, TAreaMap::pointMercs + 2, {{60, 45}}},
      {"heavy cavalry", 0, &TAreaMap::ShowMercsHC, TAreaMap::pointMercs + 4, {{70, 60}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Shownat(c.shownat);
    view.drawn.clear();
    (area.*c.show)();
    std::vector<PixelRect> expected;
    for (TCoords sq : c.squares) expected.push_back(area.MarkerRect(sq));
    std::vector<PixelRect> got;
    for (const Drawn& d : view.drawn) {
      EXPECT_EQ(d.marker, c.marker);
      got.push_back(d.rect);
    }
    // The order counts as well: markers come in the order in which the cities, armies or fleets
    // were added.
    EXPECT_EQ(got, expected);
  }

  // All mercenaries: each band with the marker of its type.
  view.drawn.clear();
  area.ShowMercsAll();
  ASSERT_EQ(view.drawn.size(), 2u);
  EXPECT_EQ(view.drawn[0].marker, TAreaMap::pointMercs + 2);
  EXPECT_EQ(view.drawn[1].marker, TAreaMap::pointMercs + 4);
  EXPECT_EQ(area.drawlist[area.drawlast].kind, TAreaMap::drawMercs + TAreaMap::allmercs);
}

TEST_F(AreaMapWorld, ShowAllRecordsFourRequests) {
  Shownat(16);
  area.ShowAll();
  ASSERT_EQ(area.drawlast, 3);
  const int16_t kinds[] = {TAreaMap::drawCities, TAreaMap::drawCapitals, TAreaMap::drawFleets, TAreaMap::drawArmies};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(area.drawlist[i], (TAreaMap::DrawEntry{kinds[i], 16}));
}

TEST_F(AreaMapWorld, TheOldestOfFiftyRequestsIsDropped) {
  // The arguments run from 0 to 16 and start over, which tells neighbouring entries apart. After
  // one more request entry 0 holds 1, and entry 48 holds what stood at 49, which is 49 % 17 = 15.
  for (int i = 0; i < TAreaMap::drawlistsize; ++i) {
    Shownat(i % 17);
    area.ShowCities();
  }
  ASSERT_EQ(area.drawlast, 49);
  EXPECT_EQ(area.drawlist[0].argument, 0);
  Shownat(5);
  area.ShowFindCity(carthage);
  EXPECT_EQ(area.drawlast, 49);
  EXPECT_EQ(area.drawlist[0].argument, 1);  // the first request is gone
  EXPECT_EQ(area.drawlist[48].argument, 49 % 17);
  EXPECT_EQ(area.drawlist[49], (TAreaMap::DrawEntry{TAreaMap::drawFoundCity, static_cast<int16_t>(carthage)}));
}

TEST_F(AreaMapWorld, FoundCityIsMarkedWithNotOrWithoutFlipping) {
  area.ShowFindCity(romeTown);
  area.ShowFindCity(carthage);
  ASSERT_EQ(view.drawn.size(), 2u);
  EXPECT_EQ(view.drawn[0], (Drawn{TAreaMap::pointCity, area.MarkerRect({60, 45}), RasterOp::NotOr}));
  EXPECT_EQ(view.drawn[1], (Drawn{TAreaMap::pointCapital, area.MarkerRect({70, 60}), RasterOp::NotOr}));
  EXPECT_TRUE(area.paintmode);
  EXPECT_EQ(area.drawlist[0], (TAreaMap::DrawEntry{TAreaMap::drawFoundCity, static_cast<int16_t>(romeTown)}));
}

// The numbers fit a left edge of (x - 4) * width / 320 and a top of 30 + (y - 4) * (height - 30) /
// 140, with sides of eight squares. For square 3,3 at 480 x 240 the left edge is -480 / 320, cut
// to -1, and the top is 30 - 1 = 29; 12 more pixels give 11 and 41.
TEST_F(AreaMapWorld, MarkerRectanglesScaleWithTheWindow) {
  struct Case {
    int width, height;
    TCoords square;
    PixelRect rect;
  } cases[] = {
      {320, 170, {50, 50}, {46, 76, 54, 84}},
      {640, 310, {50, 50}, {92, 122, 108, 138}},
      {480, 240, {3, 3}, {-1, 29, 11, 41}},  // the divisions truncate toward zero at the edge
      {480, 240, {319, 139}, {472, 232, 484, 244}},
  };
  for (const Case& c : cases) {
    area.layout.clientwidth = c.width;
    area.layout.clientheight = c.height;
    EXPECT_EQ(area.MarkerRect(c.square), c.rect) << c.width << "x" << c.height;
  }
}

TEST_F(AreaMapWorld, TheFrameOfTheUnitMapsViewIsDrawnByXor) {
  w.s().nations[0].viewx = 100;
  w.s().nations[0].viewy = 70;
  // The order is top, left, height, width. At 640 x 310 a square is (310 - 30) / 140 = 2 pixels,
  // so a view at 100,70 starts at 200 and 70 * 2 + 30 = 170.
  area.layout = {0, 0, 310, 640};
  area.UnitMapCursor();
  // 271 x 301 pixels are 8 x 9 squares: 16 + 1 pixels wide and 18 high at this scale.
  PixelRect frame{200, 170, 217, 188};
  // No frame has been drawn before, so there is none to take away and one call is logged.
  ASSERT_EQ(view.drawn.size(), 1u);
  EXPECT_EQ(view.drawn[0], (Drawn{TAreaMap::pointFrame, frame, RasterOp::Xor}));
  EXPECT_EQ(area.framerect, frame);

  // XOR with the same rectangle restores the picture, so a move takes two draws: the old frame
  // again, then the new one 2 pixels further right.
  w.s().nations[0].viewx = 101;
  area.UnitMapCursor();
  ASSERT_EQ(view.drawn.size(), 3u);
  EXPECT_EQ(view.drawn[1], (Drawn{TAreaMap::pointFrame, frame, RasterOp::Xor}));  // takes the old one away
  EXPECT_EQ(view.drawn[2].rect, (PixelRect{202, 170, 219, 188}));

  view.drawn.clear();
  area.PaintForm();  // the picture covers the old frame, so it is drawn once only
  EXPECT_EQ(view.Markers(TAreaMap::pointFrame).size(), 1u);
}

TEST_F(AreaMapWorld, ToggleSwitchesThePictureAndForgetsTheMarkers) {
  w.s().nations[0].mapmode = 0;
  area.ShowCities();
  area.PaintForm();
  EXPECT_EQ(view.maps.back(), 1);  // mapmode 0 shows picture 1
  area.ToggleMap();
  EXPECT_EQ(w.s().nations[0].mapmode, 1);
  EXPECT_EQ(view.maps.back(), 0);
  EXPECT_EQ(area.drawlast, -1);
  EXPECT_FALSE(area.paintmode);
  area.ToggleMap();
  EXPECT_EQ(w.s().nations[0].mapmode, 0);
}

TEST_F(AreaMapWorld, ResizingKeepsTheMapsProportions) {
  // The tighter side decides. At 1000 x 300 the height allows 270 * 320 / 140 = 617 pixels of
  // width. At 700 x 400 it would allow 845, more than there is, so the width rules and the height
  // becomes 700 * 140 / 320 + 30 = 336.
  struct Case {
    int width, height, expectedWidth, expectedHeight;
  } cases[] = {
      {640, 170, 320, 170},  // a 320-pixel-wide map 140 pixels high
      {200, 100, 320, 170},  // the smallest map is one pixel a square
      {320, 300, 320, 170}, {1000, 300, 617, 300}, {700, 400, 700, 336}, {320, 170, 320, 170},
  };
  for (const Case& c : cases) {
    // While firstsize is set a resize goes uncorrected, so each case clears it.
    area.firstsize = false;
    area.ShowCities();
    area.layout.clientwidth = c.width;
    area.layout.clientheight = c.height;
    area.ResizeForm();
    EXPECT_EQ(area.layout.clientwidth, c.expectedWidth) << c.width << "x" << c.height;
    EXPECT_EQ(area.layout.clientheight, c.expectedHeight) << c.width << "x" << c.height;
    EXPECT_EQ(area.drawlast, -1);
  }
}

TEST_F(AreaMapWorld, TheFirstResizeAfterPlacingIsNotCorrected) {
  area.ShowCities();
  area.layout.clientwidth = 200;
  area.layout.clientheight = 100;
  // This resize keeps the 200 x 100 size and the one recorded request, and clears firstsize; the
  // next one corrects the width to that of the smallest map.
  area.ResizeForm();
  EXPECT_EQ(area.layout.clientwidth, 200);
  EXPECT_EQ(area.layout.clientheight, 100);
  EXPECT_EQ(area.drawlast, 0);
  EXPECT_FALSE(area.firstsize);
  area.ResizeForm();
  EXPECT_EQ(area.layout.clientwidth, 320);
}

TEST_F(AreaMapWorld, AClickMovesTheUnitMapsView) {
  // The numbers fit (x - 4) * 320 / width and (y - 30 - 4) * 140 / (height - 30), with the 4 taken
  // off in window pixels: at 640 x 310 a click at 200,100 gives 196 / 2 = 98 and 66 / 2 = 33. In
  // the last case both come out negative and become 0.
  struct Case {
    int width, height, x, y, viewx, viewy;
  } cases[] = {
      {320, 170, 100, 80, 96, 46}, {640, 310, 200, 100, 98, 33}, {320, 170, 2, 10, 0, 0},  // clamped at the top left
  };
  for (const Case& c : cases) {
    area.layout.clientwidth = c.width;
    area.layout.clientheight = c.height;
    area.AreaMapClick(c.x, c.y);
    EXPECT_EQ(w.s().nations[0].viewx, c.viewx) << c.x << "," << c.y;
    EXPECT_EQ(w.s().nations[0].viewy, c.viewy) << c.x << "," << c.y;
  }
}

TEST_F(AreaMapWorld, InitializeFormTakesThePlayersLayoutAndEmptiesTheList) {
  area.ShowCities();
  TNation& carthage = w.s().nations[1];
  carthage.areamappos[0] = 12;
  carthage.areamappos[1] = 40;
  carthage.areamappos[2] = 310;
  carthage.areamappos[3] = 640;
  w.s().turn = 1;
  area.InitializeForm();
  EXPECT_EQ(area.layout, (WindowLayout{12, 40, 310, 640}));
  EXPECT_EQ(area.drawlast, -1);
  EXPECT_TRUE(area.firstsize);
  EXPECT_TRUE(area.recording);
}

}  // namespace
}  // namespace marevast
