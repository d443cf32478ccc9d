// What the player is shown beside the rules, driven through the real widgets on Carthage's first
// turn: the reach and the way on the unit map, the status line's reasons for clicks that gave no
// order, "End turn ?" pointing at its army, the new keys (and that no two keys clash), and the page
// "Since your last turn".
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <map>

#include "support/PlaySurface.h"
#include "turns/TurnSequence.h"
#include "ui/GameText.h"
#include "ui/QtToEndTurn.h"
#include "views/TToEndTurn.h"

namespace marevast::ui::testing {
namespace {

int Brightness(QRgb rgb) { return qRed(rgb) + qGreen(rgb) + qBlue(rgb); }

struct PlayerAids : CarthageTurn {
  QImage SquarePixels(TCoords c) { return Painted(&unitmap()).copy(unitmap().SquareRect(c)); }
  QString Status() { return unitmap().StatusLine()->isVisible() ? unitmap().StatusLine()->text() : QString(); }
  void Key(int key, Qt::KeyboardModifiers modifiers) {
    unitmap().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&unitmap()));
    QTest::keyClick(&unitmap(), Qt::Key(key), modifiers);
  }
  // The middle of the unit map's view.
  TCoords ViewCentre() {
    const TNation& n = s().nations[carthage];
    return TCoords{static_cast<int16_t>(n.viewx + model().Cols() / 2),
                   static_cast<int16_t>(n.viewy + model().Rows() / 2)};
  }
  // A square of the code kind next to c, or (-1, -1).
  TCoords Beside(TCoords c, const std::function<bool(int16_t)>& kind) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const TCoords n{static_cast<int16_t>(c.xcrd + dx), static_cast<int16_t>(c.ycrd + dy)};
        if ((dx || dy) && OnMap(n) && kind(s().Square(n))) return n;
      }
    return TCoords{};
  }
  int OwnFleet() {
    for (int f = 0; f < FleetsInUse(s()); ++f)
      if (s().fleets[f].nat == carthage && s().fleets[f].weekno == -1 &&
          Beside(s().fleets[f].crds, IsWaterCode).xcrd >= 0)
        return f;
    return -1;
  }
};

TEST_F(PlayerAids, ReachAndWayAreDrawnOverThePicturesAndGoWithTheSelection) {
  const int army = OwnArmyWithRoom();
  ASSERT_GE(army, 0);
  s().armies[army].moves = 6;
  const TCoords home = s().armies[army].crds;
  LookAt(home);
  const TCoords land = OpenLandAround(home)[0];
  const QImage plain = SquarePixels(land);

  Click(home);
  ASSERT_TRUE(model().Reach().Contains(land));
  // The wash lightens the square's picture; it never replaces it.
  const QImage marked = SquarePixels(land);
  EXPECT_GT(Brightness(marked.pixel(16, 16)), Brightness(plain.pixel(16, 16)));

  // The mouse resting on the square draws the way there: a line from the army, a ring around it.
  QTest::mouseMove(&unitmap(), PixelOf(land));
  QCoreApplication::processEvents();
  ASSERT_EQ(model().Hovered(), land);
  EXPECT_TRUE(model().HoverPath().arrives);
  EXPECT_NE(SquarePixels(land), marked);
  QTest::mouseMove(&unitmap(), PixelOf(home));
  QCoreApplication::processEvents();
  EXPECT_EQ(SquarePixels(land), marked);

  // Turned off with its key, the marks go and the picture is as it was; on again, they are back.
  Key(Qt::Key_R, Qt::ControlModifier);
  EXPECT_FALSE(model().ReachShown());
  EXPECT_FALSE(f.form->Item(QStringLiteral("mn_Showreach"))->isChecked());
  EXPECT_EQ(SquarePixels(land), plain);
  Key(Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(SquarePixels(land), marked);

  // Cancel selection takes them away with the selection.
  unitmap().Button(TUnitMap::sb_cancel)->click();
  QCoreApplication::processEvents();
  EXPECT_TRUE(model().Reach().Empty());
  EXPECT_EQ(SquarePixels(land), plain);
}

TEST_F(PlayerAids, AClickThatGivesNoOrderSaysWhyOnTheStatusLine) {
  const int army = OwnArmyWithRoom();
  const int fleet = OwnFleet();
  ASSERT_GE(army, 0);
  ASSERT_GE(fleet, 0);
  // A Numidian army three squares from Carthage's army.
  const TCoords home = s().armies[army].crds;
  const int foreign = ArmyOf(numidia);
  ASSERT_GE(foreign, 0);
  TCoords away{};
  for (int dy = -3; dy <= 3 && away.xcrd < 0; ++dy)
    for (int dx = -3; dx <= 3 && away.xcrd < 0; ++dx) {
      const TCoords c{static_cast<int16_t>(home.xcrd + dx), static_cast<int16_t>(home.ycrd + dy)};
      if (SquareDistance(c, home) == 3 && OnMap(c) && IsLandCode(s().Square(c))) away = c;
    }
  ASSERT_TRUE(OnMap(away));
  MoveArmyTo(foreign, away);
  struct Case {
    const char* name;
    std::function<void()> prepare;  // selects and sets up
    std::function<TCoords()> target;
    QString reason;
  };
  const Case cases[] = {
      {"nothing selected", [&] { unitmap().Button(TUnitMap::sb_cancel)->click(); },
       [&] { return OpenLandAround(home)[0]; }, QStringLiteral("Select one of your armies or fleets to move it.")},
      {"an army with no moves",
       [&] {
         s().armies[army].moves = 0;
         Click(home);
       },
       [&] { return OpenLandAround(home)[0]; }, QStringLiteral("This army has no moves left.")},
      {"an army sent to sea",
       [&] {
         s().armies[army].moves = 5;
         Click(home);
       },
       [&] {
         for (int r = 1; r < 8; ++r)
           for (int dx = -r; dx <= r; ++dx)
             for (int dy = -r; dy <= r; ++dy) {
               const TCoords c{static_cast<int16_t>(home.xcrd + dx), static_cast<int16_t>(home.ycrd + dy)};
               if (OnMap(c) && IsWaterCode(s().Square(c)) && model().SquareVisible(c)) return c;
             }
         return TCoords{};
       },
       QStringLiteral("An army cannot march onto the sea.")},
      {"a foreign army out of reach",
       [&] {
         s().armies[army].moves = 5;
         Click(home);
       },
       [&] { return away; }, QStringLiteral("The army of Numidia is not beside this army.")},
      {"a fleet with no moves",
       [&] {
         s().fleets[fleet].moves = 0;
         LookAt(s().fleets[fleet].crds);
         Click(s().fleets[fleet].crds);
       },
       [&] { return Beside(s().fleets[fleet].crds, IsWaterCode); }, QStringLiteral("This fleet has no moves left.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LookAt(home);
    c.prepare();
    const TCoords target = c.target();
    ASSERT_TRUE(model().SquareVisible(target));
    ModalScript none;
    none.Run([&] { Click(target); });
    EXPECT_TRUE(none.seen.isEmpty());  // the reason is a line, never a box
    EXPECT_EQ(Status(), c.reason);
    // The status line lets clicks through to the map beneath it.
    EXPECT_TRUE(unitmap().StatusLine()->testAttribute(Qt::WA_TransparentForMouseEvents));
  }
}

TEST_F(PlayerAids, TheAttackQuestionCarriesTheFiguresOfTheAttack) {
  const int army = OwnArmyWithRoom();
  ASSERT_GE(army, 0);
  const TCoords home = s().armies[army].crds;
  const TCoords beside = OpenLandAround(home)[0];
  const int neighbour = ArmyAtPeaceWithCarthage();
  ASSERT_GE(neighbour, 0);
  MoveArmyTo(neighbour, beside);
  LookAt(home);
  Click(home);
  QString question, figures;
  ModalScript attack;
  attack.Then([&](QWidget* box) {
    question = qobject_cast<QMessageBox*>(box)->text();
    figures = qobject_cast<QMessageBox*>(box)->informativeText();
    Answer(QMessageBox::No)(box);
  });
  attack.Run([&] { Click(beside); });
  EXPECT_EQ(question, QStringLiteral("Are you sure you want to attack this army ?"));  // the question as it was
  EXPECT_EQ(figures, FromGameText(AttackOdds(s(), army, s().Square(beside), beside)));
  EXPECT_TRUE(figures.startsWith(QStringLiteral("Your army: ")));
  EXPECT_EQ(s().armies[neighbour].crds, beside);
}

TEST_F(PlayerAids, EndTurnWarningShowsItsArmyOnTheUnitMap) {
  // Every army of Carthage short of supplies and of pay, as the warning's picture has them.
  for (int a = 0; a < ArmiesInUse(s()); ++a)
    if (s().armies[a].nat == carthage) {
      s().armies[a].supply = static_cast<int16_t>(TotalTroops(s(), a) * 15 / 10000 + 1);
      s().armies[a].money = -1;
    }
  const TToEndTurn check(CheckEndOfTurn(s()));
  ASSERT_TRUE(check.Fails());
  const TCoords first = check.ShownSquares().at(0);
  model().AreaMapClicked(0, 0);  // looking elsewhere

  QString line;
  ModalScript warning;
  warning.Then([&](QWidget* dialog) {
    line = Child<QLabel>(dialog, QStringLiteral("lbl_line1"))->text();
    Press(QStringLiteral("btn_show1"))(dialog);
  });
  warning.Run([&] { f.form->Item(QStringLiteral("mn_Endturn"))->trigger(); });
  EXPECT_EQ(warning.seen, QStringList{QStringLiteral("TToEndTurn")});
  EXPECT_EQ(line, FromGameText(check.Shown()[0]));  // its words stay as they were
  EXPECT_EQ(s().turn, carthage);                    // the turn goes on
  EXPECT_TRUE(unitmap().isVisible());
  EXPECT_EQ(model().selected.crds, first);
  EXPECT_GE(model().selected.armynum >= 0 ? model().selected.armynum : model().selected.fltnum, 0);
  EXPECT_LE(SquareDistance(first, ViewCentre()), 1);
}

TEST(EndTurnPointing, AShowButtonOrADoubleClickOnALineChoosesItsArmy) {
  const std::vector<std::string> lines = {"An army of yours needs supplies.", "A fleet of yours needs supplies."};
  const std::vector<TCoords> squares = {{40, 50}, {38, 50}};
  struct Case {
    const char* name;
    std::function<void(QtToEndTurn&)> act;
    int chosen;
  };
  const Case cases[] = {
      {"Show beside the second line",
       [](QtToEndTurn& d) { Child<QPushButton>(&d, QStringLiteral("btn_show2"))->click(); }, 1},
      {"a double click on the first line",
       [](QtToEndTurn& d) { QTest::mouseDClick(Child<QLabel>(&d, QStringLiteral("lbl_line1")), Qt::LeftButton); }, 0},
      {"Make more moves", [](QtToEndTurn& d) { Child<QPushButton>(&d, QStringLiteral("Button1"))->click(); }, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QtToEndTurn dialog(lines, squares, nullptr);
    QTimer::singleShot(0, &dialog, [&] { c.act(dialog); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);  // back to the turn
    EXPECT_EQ(dialog.Chosen(), c.chosen);
  }
  // Lines that point nowhere have no button.
  QtToEndTurn plain(lines, nullptr);
  EXPECT_EQ(Child<QPushButton>(&plain, QStringLiteral("btn_show1")), nullptr);
}

TEST_F(PlayerAids, EachNewKeyDoesItsCommand) {
  // Ctrl+U: the next army or fleet that can still move, selected and in view.
  Key(Qt::Key_U, Qt::ControlModifier);
  const int16_t firstArmy = model().selected.armynum, firstFleet = model().selected.fltnum;
  ASSERT_TRUE(firstArmy >= 0 || firstFleet >= 0);
  EXPECT_FALSE(model().Reach().Empty());
  EXPECT_LE(SquareDistance(model().selected.crds, ViewCentre()), 1);
  Key(Qt::Key_U, Qt::ControlModifier);
  EXPECT_TRUE(model().selected.armynum != firstArmy || model().selected.fltnum != firstFleet);

  // Ctrl+G: back to the selection after looking elsewhere.
  model().AreaMapClicked(0, 0);
  ASSERT_FALSE(model().SquareVisible(model().selected.crds));
  Key(Qt::Key_G, Qt::ControlModifier);
  EXPECT_LE(SquareDistance(model().selected.crds, ViewCentre()), 1);

  // Ctrl+T: the page "Since your last turn".
  Key(Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(information().SincePage()->isVisible());
  EXPECT_EQ(information().SincePage()->item(0)->text(), QStringLiteral("Since your last turn"));

  // Ctrl+S and Ctrl+O: the save and open dialogs (cancelled).
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(f.dialogs.saves, 1);
  Key(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(f.dialogs.opens, 1);

  // Ctrl+Shift+N: a new game, asked first (No keeps this one).
  QString asked;
  ModalScript newgame;
  newgame.Then([&](QWidget* box) {
    asked = qobject_cast<QMessageBox*>(box)->text();
    Answer(QMessageBox::No)(box);
  });
  newgame.Run([&] { Key(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier); });
  EXPECT_EQ(asked, QStringLiteral("Are you sure you want to start a new game ?"));

  // Ctrl+E: the turn ends and Carthage's next one comes.
  const int week = s().week;
  ModalScript end;
  end.Otherwise(CarryOn());
  end.Run([&] { Key(Qt::Key_E, Qt::ControlModifier); });
  EXPECT_EQ(s().turn, carthage);
  EXPECT_NE(s().week, week);
}

TEST_F(PlayerAids, NoTwoKeysOfTheMenusAndTheMainWindowClash) {
  // The keys the main window handles itself, and the help key every window has.
  std::map<QString, QString> owners = {
      {"Ctrl+A", "KeyPressed"}, {"Ctrl+C", "KeyPressed"}, {"Ctrl+F", "KeyPressed"},  {"Ctrl+L", "KeyPressed"},
      {"Ctrl+Q", "KeyPressed"}, {"Ctrl+N", "KeyPressed"}, {"Shift+N", "KeyPressed"}, {"F1", "help"}};
  int listed = 0;
  std::function<void(QMenu*)> walk = [&](QMenu* menu) {
    for (QAction* item : menu->actions()) {
      if (item->menu()) walk(item->menu());
      for (const QKeySequence& key : item->shortcuts()) {
        const QString text = key.toString(QKeySequence::PortableText);
        const auto [at, fresh] = owners.emplace(text, item->objectName());
        EXPECT_TRUE(fresh) << text.toStdString() << ": " << item->objectName().toStdString() << " and "
                           << at->second.toStdString();
        ++listed;
      }
    }
  };
  for (QAction* menu : f.form->menuBar()->actions())
    if (menu->menu()) walk(menu->menu());
  EXPECT_EQ(owners.at(QStringLiteral("Ctrl+E")), QStringLiteral("mn_Endturn"));
  EXPECT_EQ(owners.at(QStringLiteral("Ctrl+Shift+N")), QStringLiteral("mn_Newgame"));
  EXPECT_GT(listed, 8);
}

TEST_F(PlayerAids, ALineOfTheSincePageCentresTheUnitMapThere) {
  // The record as the core leaves it after the others' turn: a foreign army came near.
  const int foreign = ArmyOf(numidia);
  ASSERT_GE(foreign, 0);
  const TCoords there = s().armies[foreign].crds;
  ctx().since[carthage].entries = {{SinceKind::ArmyNear, there, "Army of Numidia, 5,000 men, near Carthago."}};
  model().AreaMapClicked(0, 0);
  f.form->Item(QStringLiteral("mn_Sincelastturn"))->trigger();
  QListWidget* page = information().SincePage();
  ASSERT_TRUE(page->isVisible());
  ASSERT_EQ(page->count(), 3);  // the heading, how to use the page, the record's one line
  EXPECT_EQ(page->item(2)->text(), QStringLiteral("Army of Numidia, 5,000 men, near Carthago."));
  QTest::mouseClick(page->viewport(), Qt::LeftButton, Qt::NoModifier, page->visualItemRect(page->item(2)).center());
  EXPECT_LE(SquareDistance(there, ViewCentre()), 1);
  // The news brings the other pages back.
  f.form->Item(QStringLiteral("mn_News"))->trigger();
  EXPECT_FALSE(page->isVisible());

  // When the windows open for the turn, the unit map's status line tells that there is news of
  // the others.
  f.form->CloseAllForms();
  f.form->OpenAllForms();
  EXPECT_EQ(Status(), QStringLiteral("1 report since your last turn: Ctrl+T shows them."));
}

}  // namespace
}  // namespace marevast::ui::testing
