// What the tests of the unit map, area map and information windows share: Carthage's first turn
// on the shipped scenario with the windows open, and small changes to the scenario's pieces.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QTest>
#include <algorithm>
#include <vector>

#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "support/UiTestSupport.h"
#include "ui/MapArt.h"
#include "ui/QtAreaMap.h"
#include "ui/QtInformation.h"
#include "ui/QtUnitMap.h"

namespace marevast::ui::testing {

inline constexpr int carthage = 1, numidia = 5;

// The window as painted, in 32-bit RGB.
inline QImage Painted(QWidget* window) { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// A click at a point of a window, delivered as the window system does: to the control under it.
inline void ClickAt(QWidget* window, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  QWidget* target = window->childAt(at);
  if (!target) target = window;
  QTest::mouseClick(target, button, Qt::NoModifier, target->mapFrom(window, at));
}

struct CarthageTurn : ::testing::Test {
  MainWindowFixture f;

  void SetUp() override {
    NewGameWith(*f.form, {carthage});
    ASSERT_EQ(s().turn, carthage);
    ASSERT_TRUE(unitmap().isVisible());
  }
  GameState& s() { return f.form->State(); }
  GameContext& ctx() { return f.form->Context(); }
  QtUnitMap& unitmap() { return *dynamic_cast<QtUnitMap*>(f.form->Windows().unitMap->Widget()); }
  QtAreaMap& areamap() { return *dynamic_cast<QtAreaMap*>(f.form->Windows().areaMap->Widget()); }
  QtInformation& information() { return *dynamic_cast<QtInformation*>(f.form->Windows().information->Widget()); }
  TUnitMap& model() { return unitmap().Model(); }

  // Brings the square near the middle of the unit map.
  void LookAt(TCoords c) {
    model().AreaMapClicked(std::max(0, c.xcrd - model().Cols() / 2), std::max(0, c.ycrd - model().Rows() / 2));
  }
  QPoint PixelOf(TCoords c) { return unitmap().SquareRect(c).center(); }
  void Click(TCoords c, Qt::MouseButton button = Qt::LeftButton) { ClickAt(&unitmap(), PixelOf(c), button); }

  // Puts the army on a free land square.
  void MoveArmyTo(int army, TCoords c) {
    TArmy& a = s().armies[army];
    s().Square(a.crds) = a.under;
    a.crds = c;
    a.under = s().Square(c);
    SetArmySquare(ctx(), army);
  }
  // Puts the army aboard the fleet.
  void Board(int army, int fleet) {
    TArmy& a = s().armies[army];
    s().Square(a.crds) = a.under;
    a.crds = s().fleets[fleet].crds;
    a.under = -1;
    s().fleets[fleet].army = static_cast<int16_t>(army);
  }
  // The free land squares next to a square that an army can step onto.
  std::vector<TCoords> OpenLandAround(TCoords c) {
    std::vector<TCoords> found;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const TCoords n{static_cast<int16_t>(c.xcrd + dx), static_cast<int16_t>(c.ycrd + dy)};
        if ((dx || dy) && OnMap(n) && IsLandCode(s().Square(n)) && s().terrains[s().Square(n)].cost < neverEntered)
          found.push_back(n);
      }
    // The cheapest steps first.
    std::stable_sort(found.begin(), found.end(), [this](TCoords a, TCoords b) {
      return s().terrains[s().Square(a)].cost < s().terrains[s().Square(b)].cost;
    });
    return found;
  }
  // A Carthaginian army on land with at least two open land squares beside it.
  int OwnArmyWithRoom() {
    for (int a = 0; a < ArmiesInUse(s()); ++a)
      if (s().armies[a].nat == carthage && s().armies[a].under >= 0 && OpenLandAround(s().armies[a].crds).size() >= 2)
        return a;
    return -1;
  }
  int ArmyOf(int nation) {
    for (int a = 0; a < ArmiesInUse(s()); ++a)
      if (s().armies[a].nat == nation && s().armies[a].under >= 0) return a;
    return -1;
  }
  // An army on land of the first nation not at war with Carthage that has one.
  int ArmyAtPeaceWithCarthage() {
    for (int n = 0; n < nationcount; ++n)
      if (n != carthage && s().nations[carthage].relations[n] != relWar && ArmyOf(n) >= 0) return ArmyOf(n);
    return -1;
  }
};

}  // namespace marevast::ui::testing
