// The area map and the find-city dialog, pressed and clicked on their real pixels, on the shipped
// scenario as Carthage.
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "support/PlaySurface.h"

namespace marevast::ui::testing {
namespace {

// The pixel on which the middle of a marker falls for a square (one pixel a square at 320 x 170).
QPoint MarkerMiddle(TCoords c) { return {c.xcrd, c.ycrd + TAreaMap::maptop}; }

TEST_F(CarthageTurn, TwoShowCitiesPressesReplayInOrderAfterARepaint) {
  TAreaMap& area = areamap().Model();
  ASSERT_EQ(areamap().size(), QSize(320, 170));
  TNation& player = s().nations[carthage];
  player.shownat = carthage;
  const TCoords city = s().cities[player.citylist[0]].crds;
  QToolButton* cities = areamap().Button(TAreaMap::sb_areacits);

  cities->click();
  // The city marker is black in its middle: by AND it marks the map black.
  EXPECT_EQ(Painted(&areamap()).pixel(MarkerMiddle(city)) & 0xFFFFFF, 0x000000u);
  cities->click();
  // The second press combines by NOT-OR: black becomes white.
  const QImage twice = Painted(&areamap());
  EXPECT_EQ(twice.pixel(MarkerMiddle(city)) & 0xFFFFFF, 0xFFFFFFu);
  ASSERT_EQ(area.drawlast, 1);
  EXPECT_EQ(area.drawlist[0], (TAreaMap::DrawEntry{TAreaMap::drawCities, carthage}));
  EXPECT_EQ(area.drawlist[1], (TAreaMap::DrawEntry{TAreaMap::drawCities, carthage}));

  // A repaint draws the map again and replays both requests in order, AND first.
  player.shownat = TAreaMap::allnations;
  areamap().Refresh();
  EXPECT_EQ(Painted(&areamap()), twice);
  EXPECT_EQ(player.shownat, TAreaMap::allnations);
}

TEST_F(CarthageTurn, AClickOnTheAreaMapMovesTheUnitMapsView) {
  ASSERT_EQ(unitmap().size(), QSize(431, 461));  // a new game's unit map: 13 x 13 squares
  ClickAt(&areamap(), QPoint(100, 80));
  // Half the unit map's view is taken off: 431 div 64 = 6 squares, 461 div 64 = 7.
  EXPECT_EQ(s().nations[carthage].viewx, 94);
  EXPECT_EQ(s().nations[carthage].viewy, 43);
  EXPECT_EQ(unitmap().findChild<QScrollBar*>(QStringLiteral("ScrollBarH"))->value(), 94);
}

TEST_F(CarthageTurn, TheViewFrameFollowsTheUnitMapAndLeavesNoTrace) {
  model().AreaMapClicked(40, 40);
  const QImage framedHere = Painted(&areamap());
  const TAreaMap& area = areamap().Model();
  const PixelRect here = area.framerect;
  model().AreaMapClicked(200, 90);  // the frame moves away: its old place shows the map again
  const QImage framedThere = Painted(&areamap());
  EXPECT_NE(area.framerect, here);
  EXPECT_NE(framedThere.pixel(here.left, here.top), framedHere.pixel(here.left, here.top));
  model().AreaMapClicked(40, 40);  // and back: drawn by XOR twice over, the map is as it was
  EXPECT_EQ(Painted(&areamap()), framedHere);
}

TEST_F(CarthageTurn, ResizingTheAreaMapKeepsTheMapsProportions) {
  areamap().resize(330, 180);  // the first resize after the window is placed stays as it is
  QCoreApplication::processEvents();
  struct Case {
    QSize asked, given;
  } cases[] = {{{640, 170}, {320, 170}}, {{640, 310}, {640, 310}}, {{200, 100}, {320, 170}}};
  for (const Case& c : cases) {
    areamap().resize(c.asked);
    QCoreApplication::processEvents();
    EXPECT_EQ(areamap().size(), c.given) << c.asked.width() << "x" << c.asked.height();
  }
}

TEST_F(CarthageTurn, FindingACityMovesTheUnitMapWhileTheDialogStaysOpen) {
  TNation& player = s().nations[carthage];
  const int city = player.citylist[0];
  s().cities[city].crds = TCoords{5, 3};
  s().nations[numidia].unity = 0;  // a fallen nation's button is disabled
  unitmap().resize(271, 301);
  QCoreApplication::processEvents();

  bool numidiaEnabled = true;
  int viewxWhileOpen = -1, viewyWhileOpen = -1;
  ModalScript script;
  script.Then([&](QWidget* dialog) {
    numidiaEnabled = Child<QPushButton>(dialog, QStringLiteral("btn_numidia"))->isEnabled();
    auto* list = Child<QListWidget>(dialog, QStringLiteral("lbx_cities"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    viewxWhileOpen = s().nations[carthage].viewx;
    viewyWhileOpen = s().nations[carthage].viewy;
    EXPECT_TRUE(dialog->isVisible());
    Child<QPushButton>(dialog, QStringLiteral("btn_ok"))->click();
  });
  script.Run([&] { areamap().Button(TAreaMap::sb_findcity)->click(); });
  EXPECT_EQ(script.seen, QStringList{QStringLiteral("TFindCity")});
  EXPECT_FALSE(numidiaEnabled);
  EXPECT_EQ(viewxWhileOpen, 1);
  EXPECT_EQ(viewyWhileOpen, 0);
  const TAreaMap& area = areamap().Model();
  ASSERT_GE(area.drawlast, 0);
  EXPECT_EQ(area.drawlist[area.drawlast], (TAreaMap::DrawEntry{TAreaMap::drawFoundCity, static_cast<int16_t>(city)}));
}

// The arrow keys move the highlight down the list, and the unit map follows each city in turn.
TEST_F(CarthageTurn, TheArrowKeysInFindCityMoveTheMapWithTheHighlight) {
  unitmap().resize(271, 301);
  QCoreApplication::processEvents();
  std::vector<std::pair<int, int>> views;
  std::vector<TCoords> cities;
  ModalScript script;
  script.Then([&](QWidget* dialog) {
    auto* list = Child<QListWidget>(dialog, QStringLiteral("lbx_cities"));
    list->setFocus();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    for (int line = 0; line < 3 && line < list->count(); ++line) {
      if (line > 0) QTest::keyClick(list, Qt::Key_Down);
      EXPECT_EQ(list->currentRow(), line);
      views.emplace_back(s().nations[carthage].viewx, s().nations[carthage].viewy);
    }
    Child<QPushButton>(dialog, QStringLiteral("btn_ok"))->click();
  });
  script.Run([&] { areamap().Button(TAreaMap::sb_findcity)->click(); });
  ASSERT_EQ(views.size(), 3u);
  const TNation& player = s().nations[carthage];
  for (int line = 0; line < 3; ++line) {
    // Each city stands near the middle of the unit map's 8 x 9 squares, as a click would put it.
    const TCoords city = s().cities[player.citylist[line]].crds;
    EXPECT_EQ(views[line].first, std::max(0, city.xcrd - 271 / 64)) << "line " << line;
    EXPECT_EQ(views[line].second, std::max(0, city.ycrd - 301 / 64)) << "line " << line;
  }
  EXPECT_NE(views[0], views[1]);
}

}  // namespace
}  // namespace marevast::ui::testing
