// The unit map window clicked on its real pixels, on the shipped scenario as Carthage.
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include "support/PlaySurface.h"
#include "ui/HelpWindow.h"
#include "views/SquarePictures.h"

namespace marevast::ui::testing {
namespace {

QImage SquareOf(const QImage& window, QRect square) { return window.copy(square); }

TEST_F(CarthageTurn, ClicksSelectLookAskAndMove) {
  const int army = OwnArmyWithRoom();
  ASSERT_GE(army, 0);
  const TCoords home = s().armies[army].crds;
  const std::vector<TCoords> room = OpenLandAround(home);
  const TCoords land = room[0], beside = room[1];
  // A neighbour at peace with Carthage stands beside the army.
  const int neighbour = ArmyAtPeaceWithCarthage();
  ASSERT_GE(neighbour, 0);
  MoveArmyTo(neighbour, beside);
  LookAt(home);

  // The army is painted in Carthage's colours: every purple pixel of the picture in colour 1.
  const QRect square = unitmap().SquareRect(home);
  const QImage before = SquareOf(Painted(&unitmap()), square);
  const QImage sheet =
      ArtImage(QStringLiteral(":/art/map/ArmiesList.png"), CodeSizeClass(s().Square(home)), QSize(32, 32));
  int purple = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if ((sheet.pixel(x, y) & 0xFFFFFF) == RgbOfColour(placeholderColours[0])) {
        ++purple;
        EXPECT_EQ(before.pixel(x, y) & 0xFFFFFF, RgbOfColour(s().nations[carthage].colours[0])) << x << "," << y;
      }
  EXPECT_GT(purple, 0);

  // A left click selects it: the mark combined as mark AND NOT square, the army's buttons shown.
  Click(home);
  EXPECT_EQ(model().selected.armynum, army);
  EXPECT_EQ(s().selarmy, army);
  const QImage marked = SquareOf(Painted(&unitmap()), square);
  const QImage mark = ArtImage(QStringLiteral(":/art/map/TerrainList.png"), selectionMarkImage, QSize(32, 32));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      ASSERT_EQ(marked.pixel(x, y) & 0xFFFFFF, mark.pixel(x, y) & ~before.pixel(x, y) & 0xFFFFFF) << x << "," << y;
  for (int b = TUnitMap::sb_supplyarmy; b <= TUnitMap::sb_disbandarmy; ++b)
    EXPECT_TRUE(unitmap().Button(TUnitMap::Button(b))->isVisible()) << b;
  EXPECT_FALSE(unitmap().Button(TUnitMap::sb_supplyfleet)->isVisible());
  EXPECT_EQ(unitmap().Button(TUnitMap::sb_cancel)->x(), 174);

  // A right click on the neighbour only looks: no question, no attack, the army no longer acts.
  const std::string shownBefore(Text(s().infolines[0]));
  ModalScript look;
  look.Run([&] { Click(beside, Qt::RightButton); });
  EXPECT_TRUE(look.seen.isEmpty());
  EXPECT_EQ(std::string(Text(s().infolines[0])), shownBefore);  // another nation's units are not told
  EXPECT_EQ(s().selarmy, -1);
  EXPECT_EQ(s().nations[carthage].relations[s().armies[neighbour].nat] == relWar, false);

  // With the army chosen again, a left click on the neighbour asks; No changes nothing.
  Click(home);
  QString asked;
  ModalScript attack;
  attack.Then([&](QWidget* box) {
    asked = qobject_cast<QMessageBox*>(box)->text();
    Answer(QMessageBox::No)(box);
  });
  attack.Run([&] { Click(beside); });
  EXPECT_EQ(asked, QStringLiteral("Are you sure you want to attack this army ?"));
  EXPECT_EQ(s().armies[neighbour].crds, beside);
  EXPECT_NE(s().nations[carthage].relations[s().armies[neighbour].nat], relWar);

  // Chosen once more, a click on open land beside it moves it there.
  Click(home);
  Click(land);
  EXPECT_EQ(s().armies[army].crds, land);
  EXPECT_TRUE(IsArmyCode(s().Square(land)));
  // The square it left shows its land again (under the marks of the army's reach, put away here).
  model().ShowReach(false);
  MapPictures pictures;
  EXPECT_EQ(Painted(&unitmap()).copy(unitmap().SquareRect(home)), pictures.Square(s(), s().Square(home)));
}

TEST_F(CarthageTurn, TheToolBarFollowsWhatIsSelected) {
  int fleet = -1;
  for (int n = 0; n < FleetsInUse(s()) && fleet < 0; ++n)
    if (s().fleets[n].nat == carthage && s().fleets[n].weekno == -1 && s().fleets[n].army < 0) fleet = n;
  ASSERT_GE(fleet, 0);
  const int army = ArmyOf(carthage);
  ASSERT_GE(army, 0);
  Board(army, fleet);
  LookAt(s().fleets[fleet].crds);
  Click(s().fleets[fleet].crds);
  ASSERT_EQ(model().selected.fltnum, fleet);
  for (int b = TUnitMap::sb_supplyfleet; b <= TUnitMap::sb_scuttle; ++b) {
    EXPECT_TRUE(unitmap().Button(TUnitMap::Button(b))->isVisible()) << b;
    EXPECT_EQ(unitmap().Button(TUnitMap::Button(b))->x(), 3 + 24 * (b - TUnitMap::sb_supplyfleet)) << b;
  }
  const int armyLefts[] = {153, 177, 201, 225, 249, 273, 297};
  for (int b = TUnitMap::sb_supplyarmy; b <= TUnitMap::sb_disbandarmy; ++b) {
    EXPECT_TRUE(unitmap().Button(TUnitMap::Button(b))->isVisible()) << b;
    EXPECT_EQ(unitmap().Button(TUnitMap::Button(b))->x(), armyLefts[b]) << b;
  }
  EXPECT_EQ(unitmap().Button(TUnitMap::sb_cancel)->x(), 324);
  EXPECT_FALSE(unitmap().Button(TUnitMap::sb_fortifycity)->isVisible());

  // An own city: its one button, and Cancel beside it.
  const TCoords capital = s().cities[s().nations[carthage].capital].crds;
  LookAt(capital);
  Click(capital);
  EXPECT_TRUE(unitmap().Button(TUnitMap::sb_fortifycity)->isVisible());
  EXPECT_EQ(unitmap().Button(TUnitMap::sb_fortifycity)->x(), 3);
  EXPECT_EQ(unitmap().Button(TUnitMap::sb_cancel)->x(), 30);
  EXPECT_FALSE(unitmap().Button(TUnitMap::sb_supplyfleet)->isVisible());

  unitmap().Button(TUnitMap::sb_cancel)->click();
  for (int b = 0; b < TUnitMap::buttoncount; ++b) EXPECT_FALSE(unitmap().Button(TUnitMap::Button(b))->isVisible()) << b;
  EXPECT_EQ(model().selected.crds.xcrd, -1);
}

TEST_F(CarthageTurn, AClickOnTheToolBarsIsNoClickOnTheMaps) {
  // Carthage's capital in the top row of the unit map, under the empty end of its tool bar.
  const QPoint onBar(unitmap().width() - 40, 14);
  const TCoords capital = s().cities[s().nations[carthage].capital].crds;
  model().AreaMapClicked(capital.xcrd - onBar.x() / 32, capital.ycrd);
  ASSERT_EQ(model().SquareAt(onBar.x(), onBar.y()), capital);
  const TNation& player = s().nations[carthage];
  const int viewx = player.viewx, viewy = player.viewy;

  ClickAt(&unitmap(), onBar);
  EXPECT_EQ(model().selected.crds.xcrd, -1);
  ClickAt(&areamap(), QPoint(areamap().width() - 4, 14));
  EXPECT_EQ(player.viewx, viewx);
  EXPECT_EQ(player.viewy, viewy);
  ClickAt(&unitmap(), PixelOf(capital));  // the map itself still answers
  EXPECT_EQ(model().selected.citynum, s().nations[carthage].capital);
}

TEST_F(CarthageTurn, ResizingSnapsToWholeSquares) {
  struct Case {
    QSize asked, given;
  } cases[] = {{{300, 400}, {271, 397}}, {{200, 200}, {271, 301}}, {{500, 500}, {495, 493}}};
  for (const Case& c : cases) {
    unitmap().resize(c.asked);
    QCoreApplication::processEvents();
    EXPECT_EQ(unitmap().size(), c.given) << c.asked.width() << "x" << c.asked.height();
    EXPECT_EQ(model().Cols(), (c.given.width() - 15) / 32);
  }
}

TEST_F(CarthageTurn, KeysInTheUnitMapGoToTheMainWindow) {
  TAreaMap& area = areamap().Model();
  const int before = area.drawlast;
  QTest::keyClick(&unitmap(), Qt::Key_C, Qt::ControlModifier);  // the main window's "show cities"
  ASSERT_EQ(area.drawlast, before + 1);
  EXPECT_EQ(area.drawlist[area.drawlast].kind, TAreaMap::drawCities);
  // The main menu's shortcuts work from the game windows too: Shift+A is "Show armies".
  for (QWidget* window : {static_cast<QWidget*>(&unitmap()), static_cast<QWidget*>(&information())}) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(area.drawlist[area.drawlast].kind, TAreaMap::drawArmies) << window->objectName().toStdString();
    area.drawlist[area.drawlast].kind = TAreaMap::drawCities;
  }
}

TEST_F(CarthageTurn, TheThreeWindowsFloatAboveTheMainWindowAndStayUntilItCloses) {
  struct Case {
    QWidget* window;
    const char* caption;
    int helpcontext;
  } cases[] = {{&unitmap(), "Unit map", 3}, {&areamap(), "Area map", 2}, {&information(), "Information", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(c.window->windowTitle(), QString::fromLatin1(c.caption));
    EXPECT_EQ(HelpContextOf(c.window), c.helpcontext);
    EXPECT_TRUE(c.window->windowFlags().testFlag(Qt::Tool));
    // Above the main window as its tool window, never above the dialogs and message boxes.
    EXPECT_FALSE(c.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(c.window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(c.window->close());  // the main window has not allowed the program to close
    EXPECT_TRUE(c.window->isVisible());
  }
}

TEST(UnitMapWindow, EachPlayersWindowsAndViewComeBackOnHisNextTurn) {
  MainWindowFixture f;
  NewGameWith(*f.form, {carthage, numidia});
  GameState& s = f.form->State();
  auto unitmap = [&] { return dynamic_cast<QtUnitMap*>(f.form->Windows().unitMap->Widget()); };
  auto information = [&] { return f.form->Windows().information->Widget(); };
  const int first = s.turn;
  ASSERT_TRUE(first == carthage || first == numidia);
  const QPoint firstPlace = unitmap()->pos();

  unitmap()->move(420, 140);
  unitmap()->resize(335, 365);
  QCoreApplication::processEvents();
  unitmap()->Model().AreaMapClicked(100, 60);
  information()->move(20, 150);
  EndTurnCarryingOn(*f.form);

  const int second = s.turn;
  ASSERT_NE(second, first);
  ASSERT_TRUE(second == carthage || second == numidia);
  EXPECT_EQ(unitmap()->pos(), firstPlace);  // the other player's own (first) layout
  EXPECT_EQ(unitmap()->size(), QSize(431, 461));
  EndTurnCarryingOn(*f.form);

  ASSERT_EQ(s.turn, first);
  EXPECT_EQ(unitmap()->pos(), QPoint(420, 140));
  EXPECT_EQ(unitmap()->size(), QSize(335, 365));
  EXPECT_EQ(information()->pos(), QPoint(20, 150));
  EXPECT_EQ(s.nations[first].viewx, 100);
  EXPECT_EQ(s.nations[first].viewy, 60);
  EXPECT_EQ(unitmap()->findChild<QScrollBar*>(QStringLiteral("ScrollBarH"))->value(), 100);
}

// The scroll bars' far ends bring the last column and row whole into the window, and a click
// there selects what stands on (319, 139): an army mobilised at Memphis lands on row 139.
TEST_F(CarthageTurn, TheSouthEastCornerSquareIsShownAndSelectable) {
  const TCoords corner{319, 139};
  const int army = ArmyOf(carthage);
  ASSERT_GE(army, 0);
  if (!IsLandCode(s().Square(corner))) s().Square(corner) = 2;
  MoveArmyTo(army, corner);
  for (QSize size : {QSize(271, 301), QSize(431, 461), QSize(911, 589)}) {
    unitmap().resize(size);
    QCoreApplication::processEvents();
    for (const char* bar : {"ScrollBarH", "ScrollBarV"})
      unitmap().findChild<QScrollBar*>(QString::fromLatin1(bar))->triggerAction(QAbstractSlider::SliderToMaximum);
    QCoreApplication::processEvents();
    const QRect square = unitmap().SquareRect(corner);
    EXPECT_TRUE(unitmap().MapArea().contains(square)) << size.width() << "x" << size.height();
    Click(corner);
    EXPECT_EQ(model().selected.crds, corner) << size.width();
    EXPECT_EQ(model().selected.armynum, army) << size.width();
    model().EndUMSelection();
  }
}

// What the window shows after it is made smaller is what a fresh paint of it draws: no strip of
// the larger picture stays between the scroll bars and the edges.
TEST_F(CarthageTurn, AShrunkUnitMapShowsNoStalePixels) {
  unitmap().resize(911, 589);
  QCoreApplication::processEvents();
  for (QSize smaller : {QSize(600, 500), QSize(400, 333), QSize(271, 301)}) {
    unitmap().resize(smaller);
    QCoreApplication::processEvents();
    const QImage shown =
        unitmap().screen()->grabWindow(unitmap().winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = Painted(&unitmap());
    ASSERT_EQ(shown.size(), fresh.size()) << smaller.width();
    EXPECT_TRUE(shown == fresh) << smaller.width() << "x" << smaller.height();
    // The scroll bars stand on the window's edges.
    EXPECT_EQ(unitmap().findChild<QScrollBar*>(QStringLiteral("ScrollBarV"))->geometry().right(),
              unitmap().width() - 1);
    EXPECT_EQ(unitmap().findChild<QScrollBar*>(QStringLiteral("ScrollBarH"))->geometry().bottom(),
              unitmap().height() - 1);
  }
}

// The wheel scrolls the map a few squares a notch: down and up, sideways with Shift or a sideways
// wheel; half notches add up.
TEST_F(CarthageTurn, TheWheelScrollsTheMap) {
  model().AreaMapClicked(100, 60);
  const TNation& n = s().nations[carthage];
  const int lines = QApplication::wheelScrollLines();
  auto turn = [&](QPoint delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF at = unitmap().MapArea().center();
    QWheelEvent wheel(at, unitmap().mapToGlobal(at), QPoint(), delta, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&unitmap(), &wheel);
  };
  struct Case {
    const char* what;
    QPoint delta;
    Qt::KeyboardModifiers modifiers;
    int dx, dy;
  } cases[] = {
      {"one notch down", {0, -120}, Qt::NoModifier, 0, lines},
      {"one notch up", {0, 120}, Qt::NoModifier, 0, -lines},
      {"Shift, one notch down", {0, -120}, Qt::ShiftModifier, lines, 0},
      {"sideways wheel", {120, 0}, Qt::NoModifier, -lines, 0},
  };
  for (const Case& c : cases) {
    const int x = n.viewx, y = n.viewy;
    turn(c.delta, c.modifiers);
    EXPECT_EQ(n.viewx, x + c.dx) << c.what;
    EXPECT_EQ(n.viewy, y + c.dy) << c.what;
  }
  const int y = n.viewy;
  turn({0, -60});
  EXPECT_EQ(n.viewy, y);
  turn({0, -60});
  EXPECT_EQ(n.viewy, y + lines);
}

// Layouts no screen holds (32,767 from a file) are fitted onto the screen when the windows open:
// no window is made larger than the screen, none stands over the main window's bars.
TEST_F(CarthageTurn, LayoutsNoScreenHoldsAreFittedOntoTheScreen) {
  TNation& n = s().nations[carthage];
  for (int16_t* pos : {n.areamappos, n.unitmappos, n.infopos}) std::fill(pos, pos + 4, int16_t{32767});
  f.form->CloseAllForms();
  f.form->HideGameWindows();
  f.form->OpenAllForms();
  QCoreApplication::processEvents();
  const QRect screen = unitmap().screen()->availableGeometry();
  const int bars = f.form->centralWidget()->mapToGlobal(QPoint(0, QtPremierForm::toolbarheight)).y();
  for (QWidget* window :
       {static_cast<QWidget*>(&areamap()), static_cast<QWidget*>(&unitmap()), static_cast<QWidget*>(&information())}) {
    SCOPED_TRACE(window->objectName().toStdString());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(screen.contains(window->frameGeometry()));
    EXPECT_GE(window->frameGeometry().top(), bars);
  }
}

}  // namespace
}  // namespace marevast::ui::testing
