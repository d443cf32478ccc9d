// The battlefield window driven by clicks on the shipped scenario: a human army attacks from the
// unit map, the units are placed, moved and ordered to attack on the field, the computer general
// takes over and hands back, and the battle ends, is saved and resumes.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "support/BattleTestSupport.h"
#include "support/UiTestSupport.h"
#include "ui/Art.h"
#include "ui/HelpWindow.h"
#include "ui/QtBattleMap.h"

namespace marevast::ui::testing {
namespace {

constexpr int carthage = 1, rome = 0;

// A game on the shipped scenario with the battlefield, its sounds recorded, and the army of the
// nation on turn about to attack an army of the other nation.
struct BattleGame {
  explicit BattleGame(std::vector<int> humans = {carthage}, int enemyNation = rome) {
    own = f.form->Context().frontend;
    f.form->Context().frontend = &ui;
    StartSeededGame(*f.form, humans);
    window = dynamic_cast<QtBattleMap*>(f.form->Windows().battleMap);
    attacker = State().turn;
    army = FirstArmyOf(State(), attacker);
    if (enemyNation == attacker) enemyNation = humans.front() == attacker ? humans.back() : humans.front();
    defender = enemyNation;
    enemy = FirstArmyOf(State(), defender);
  }
  ~BattleGame() { f.form->Context().frontend = own; }

  GameState& State() { return f.form->State(); }
  TBattleMap& Model() { return window->Model(); }
  std::string Name(int nation) { return std::string(Text(State().nations[nation].name)); }

  // The attack from the unit map, with "Are you sure you want to attack this army ?" answered Yes.
  QStringList Attack() {
    if (!PlaceArmyNextTo(*f.form, army, enemy)) return {};
    ModalScript script;
    script.Then(Answer(QMessageBox::Yes));
    script.Run([&] { AttackFromUnitMap(*f.form, army, enemy); });
    return script.seen;
  }
  void Click(TCoords c, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(window, button, {}, QtBattleMap::SquareRect(c.xcrd, c.ycrd).center());
  }
  void Press(QtBattleMap::Button button) { window->ToolButton(button)->click(); }
  // The human side on turn deploys as its units stand and ends the deployment.
  void EndDeployment() {
    while (State().battleon && !State().deployed) Press(QtBattleMap::sb_endturn);
  }
  std::vector<int> Live(int first) {
    std::vector<int> out;
    for (int r = first; r < first + battlesideunits; ++r)
      if (Model().InBattle(r)) out.push_back(r);
    return out;
  }

  MainWindowFixture f;
  RecordingFrontend ui{*f.form};
  Frontend* own = nullptr;
  QtBattleMap* window = nullptr;
  int attacker = -1, defender = -1, army = -1, enemy = -1;
};

QImage Picture(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_RGB32); }
QImage Frame(int frame) {
  return Picture(ArtFrame(QStringLiteral(":/art/battle/BatMapList.png"), frame, 0, QSize(32, 32)));
}
QImage Shown(QtBattleMap* window, TCoords c) { return Picture(window->grab(QtBattleMap::SquareRect(c.xcrd, c.ycrd))); }
// A square marked by the cursor: the cursor's white shows the square in negative, its black stays.
QImage Marked(const QImage& square) {
  QImage cursor = Frame(QtBattleMap::cursorpicture), out = square;
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, 0xFF000000 | (cursor.pixel(x, y) & ~square.pixel(x, y)));
  return out;
}

TCoords EmptySquare(const GameState& s, int firstrow, int lastrow) {
  for (int y = firstrow; y <= lastrow; ++y)
    for (int x = 0; x < battlecols; ++x)
      if (s.batmap[x][y] == battleemptysquare) return TCoords{static_cast<int16_t>(x), static_cast<int16_t>(y)};
  return TCoords{-1, -1};
}

TEST(Battlefield, AnAttackFromTheUnitMapOpensTheFieldForTheHumanToPlaceUnits) {
  BattleGame g;
  ASSERT_GE(g.army, 0);
  ASSERT_GE(g.enemy, 0);
  EXPECT_EQ(g.Attack(), QStringList{QStringLiteral("ConfirmBox")});
  GameState& s = g.State();
  ASSERT_TRUE(s.battleon);
  EXPECT_EQ(s.nations[g.attacker].relations[g.defender], relWar);
  EXPECT_TRUE(g.window->isVisible());
  EXPECT_EQ(g.window->windowTitle().toStdString(), g.Name(g.attacker) + "  v  " + g.Name(g.defender) +
                                                       std::string(10, ' ') + g.Name(g.attacker) + " to place units.");
  EXPECT_EQ(g.window->size(), QSize(448, 414));
  // A tool window of the main window, not above every window: dialogs come over it.
  EXPECT_TRUE(g.window->windowFlags() & Qt::Tool);
  EXPECT_FALSE(g.window->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(HelpContextOf(g.window), 4);
  // The game's menus wait for the battle; only saving stays.
  EXPECT_FALSE(g.f.form->Item(QStringLiteral("mn_Endturn"))->isEnabled());
  EXPECT_TRUE(g.f.form->Button(QStringLiteral("sb_Save"))->isVisible());

  // The computer defender has deployed on its rows, every unit in the defender's colours.
  std::vector<int> enemies = g.Live(defenderFirst);
  ASSERT_FALSE(enemies.empty());
  for (int r : enemies) {
    const TCoords c = g.Model().Unit(r).crds;
    EXPECT_GE(c.ycrd, battlerows - 3);
    const int code = s.batmap[c.xcrd][c.ycrd];
    const QImage expected =
        Picture(RecolourIcon(ArtFrame(QStringLiteral(":/art/battle/BatMapList.png"), code - 20, 0, QSize(32, 32)),
                             s.nations[g.defender].colours));
    EXPECT_EQ(Shown(g.window, c), expected) << "record " << r;
  }
  const TCoords field = EmptySquare(s, 5, 6);
  EXPECT_EQ(Shown(g.window, field), Frame(QtBattleMap::fieldpicture));

  // A shot or fight marks its two squares until they are redrawn.
  const TCoords a = g.Model().Unit(enemies.front()).crds;
  const QImage plain = Shown(g.window, a);
  g.window->Highlight(a.xcrd, a.ycrd, field.xcrd, field.ycrd);
  EXPECT_EQ(Shown(g.window, a), Marked(plain));
  EXPECT_EQ(Shown(g.window, field), Marked(Frame(QtBattleMap::fieldpicture)));
  g.window->RedrawSquare(a.xcrd, a.ycrd);
  EXPECT_EQ(Shown(g.window, a), plain);
}

TEST(Battlefield, ToolButtonsCarryTheirHints) {
  BattleGame g;
  const char* hints[QtBattleMap::buttoncount] = {"Unit moves",          "Friendly units", "Enemy units",
                                                 "Cancel selection",    "End turn",       "Change pauses",
                                                 "Computer general on", "Surrender"};
  const char* names[QtBattleMap::buttoncount] = {"sb_unitmoves", "sb_friendlyunits", "sb_enemyunits", "sb_cancel",
                                                 "sb_endturn",   "sb_pauses",        "sb_compgen",    "sb_surrender"};
  for (int b = 0; b < QtBattleMap::buttoncount; ++b) {
    QToolButton* button = g.window->ToolButton(static_cast<QtBattleMap::Button>(b));
    EXPECT_EQ(button->objectName(), QString::fromLatin1(names[b]));
    EXPECT_EQ(button->toolTip(), QString::fromLatin1(hints[b]));
    EXPECT_FALSE(button->icon().isNull()) << names[b];
  }
}

TEST(Battlefield, UnitsArePlacedMovedAndOrderedToAttackByClicks) {
  BattleGame g;
  ASSERT_FALSE(g.Attack().isEmpty());
  GameState& s = g.State();
  std::vector<int> own = g.Live(attackerFirst);
  ASSERT_FALSE(own.empty());

  // Placing: the unit goes to an empty square of the attacker's rows, not beyond them.
  const int unit = own.front();
  const TCoords from = g.Model().Unit(unit).crds;
  g.Click(from);
  EXPECT_EQ(g.Model().selunit, unit);
  // The selected unit stands under the cursor.
  const QImage unitPicture = Picture(RecolourIcon(
      ArtFrame(QStringLiteral(":/art/battle/BatMapList.png"), s.batmap[from.xcrd][from.ycrd], 0, QSize(32, 32)),
      s.nations[g.attacker].colours));
  EXPECT_EQ(Shown(g.window, from), Marked(unitPicture));
  const TCoords beyond = EmptySquare(s, 3, 3);
  g.Click(beyond);
  EXPECT_EQ(g.Model().Unit(unit).crds, from);
  EXPECT_EQ(s.batmap[beyond.xcrd][beyond.ycrd], battleemptysquare);
  const TCoords place = EmptySquare(s, 2, 2);
  g.ui.sounds.clear();
  g.Click(place);
  EXPECT_EQ(g.Model().Unit(unit).crds, place);
  EXPECT_EQ(s.batmap[place.xcrd][place.ycrd], g.Model().UnitCode(unit));
  EXPECT_EQ(s.batmap[from.xcrd][from.ycrd], battleemptysquare);
  EXPECT_EQ(g.ui.sounds, std::vector<int>{1});

  g.Press(QtBattleMap::sb_endturn);
  ASSERT_TRUE(s.deployed);
  EXPECT_TRUE(g.window->windowTitle().endsWith(QStringLiteral(" to move units.")));
  EXPECT_EQ(s.batside, 0);

  // Moving: the unit walks toward the clicked square and spends its moves.
  const int moves = g.Model().Unit(unit).moves;
  ASSERT_GT(moves, 0);
  const TCoords ahead{place.xcrd, static_cast<int16_t>(place.ycrd + 1)};
  ASSERT_EQ(s.batmap[ahead.xcrd][ahead.ycrd], battleemptysquare);
  g.Click(place);
  g.Click(ahead);
  EXPECT_EQ(g.Model().Unit(unit).crds, ahead);
  EXPECT_EQ(g.Model().Unit(unit).moves, moves - 1);

  // The armies close in turn by turn until an own unit stands next to an enemy; a left click on
  // that enemy orders the attack, which is fought when the turn ends.
  int attackerUnit = -1, target = -1;
  for (int turn = 0; turn < 40 && s.battleon && attackerUnit < 0; ++turn) {
    for (int r : g.Live(attackerFirst)) {
      for (int e : g.Live(defenderFirst))
        if (g.Model().Unit(r).moves > 0 && AdjacentSquares(g.Model().Unit(r).crds, g.Model().Unit(e).crds)) {
          attackerUnit = r;
          target = e;
          break;
        }
      if (attackerUnit >= 0) break;
    }
    if (attackerUnit >= 0) break;
    for (int r : g.Live(attackerFirst)) {
      if (g.Model().Unit(r).moves <= 0) continue;
      const std::vector<int> enemies = g.Live(defenderFirst);
      if (enemies.empty()) break;
      const TCoords goal = g.Model().Unit(enemies.front()).crds;
      g.Click(g.Model().Unit(r).crds);
      g.Click(TCoords{goal.xcrd, static_cast<int16_t>(std::max(0, goal.ycrd - 1))});
    }
    g.Press(QtBattleMap::sb_endturn);
  }
  ASSERT_GE(attackerUnit, 0) << "no unit came next to an enemy";
  g.ui.sounds.clear();
  g.Click(g.Model().Unit(attackerUnit).crds);
  g.Click(g.Model().Unit(target).crds);
  EXPECT_EQ(g.ui.sounds, std::vector<int>{5});
  EXPECT_EQ(g.Model().Unit(attackerUnit).target, target);
  EXPECT_EQ(g.Model().selunit, -1);

  const int before = g.Model().Unit(target).troops;
  g.ui.sounds.clear();
  g.Press(QtBattleMap::sb_endturn);
  ASSERT_FALSE(g.ui.sounds.empty());
  EXPECT_EQ(g.ui.sounds.front(), 5);  // the fight comes before the other side moves
  EXPECT_LT(g.Model().Unit(target).troops, before);
}

TEST(Battlefield, TheComputerGeneralHandsBackOnAClickOnTheInformationWindow) {
  BattleGame g;
  ASSERT_FALSE(g.Attack().isEmpty());
  g.EndDeployment();
  GameState& s = g.State();
  ASSERT_TRUE(s.battleon);
  const int16_t turn = s.batturn;

  // The player clicks the information window while the general moves the first unit; the press
  // waits until the general looks between two units. A click on End turn made meanwhile is dropped.
  QWidget* information = g.f.form->Windows().information->Widget();
  ASSERT_NE(information, nullptr);
  g.ui.beforeLook = [&] {
    if (g.ui.sounds.empty()) return;
    QCoreApplication::postEvent(information, new QMouseEvent(QEvent::MouseButtonPress, QPointF(20, 20),
                                                             information->mapToGlobal(QPointF(20, 20)), Qt::LeftButton,
                                                             Qt::LeftButton, Qt::NoModifier));
    QWidget* endturn = g.window->ToolButton(QtBattleMap::sb_endturn);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
      QCoreApplication::postEvent(
          endturn, new QMouseEvent(type, QPointF(5, 5), endturn->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                                   type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    g.ui.beforeLook = nullptr;
  };
  g.ui.sounds.clear();
  g.Press(QtBattleMap::sb_compgen);

  ASSERT_TRUE(s.battleon);
  EXPECT_FALSE(g.ui.sounds.empty());  // the general did act
  EXPECT_EQ(s.batturn, turn);         // and the turn is still the player's
  EXPECT_EQ(s.batside, 0);
  EXPECT_FALSE(g.Model().compgen[0]);
  EXPECT_TRUE(g.Model().cginterrupt);
  EXPECT_TRUE(g.window->windowTitle().endsWith(QString::fromStdString(g.Name(g.attacker) + " to move units.")));
  bool untouched = false;
  for (int r : g.Live(attackerFirst))
    untouched = untouched || (g.Model().Unit(r).moves == g.Model().TypeOf(r).batmoves && g.Model().Unit(r).target < 0);
  EXPECT_TRUE(untouched) << "the general went on after the click";

  // The player goes on by hand: the turn ends with the button.
  g.Press(QtBattleMap::sb_endturn);
  EXPECT_GT(s.batturn, turn);
}

// The player surrenders after the deployment: the enemy wins, "Battle ended" shows both armies
// as the battle left them, and its OK gives the survivors back to the winning army.
TEST(Battlefield, ASurrenderEndsTheBattleAndOkWritesTheResultBack) {
  BattleGame g;
  ASSERT_FALSE(g.Attack().isEmpty());
  g.EndDeployment();
  GameState& s = g.State();
  const std::vector<int> survivors = g.Live(defenderFirst);
  const int16_t winnerArmy = s.defarmy, loserArmy = s.attarmy;

  std::array<int32_t, 6> winStart{}, winFinish{}, loseStart{};
  auto add = [](std::array<int32_t, 6>& sums, int utype, int troops) {
    if (troops <= 0) return;
    sums[utype] += troops;
    sums[5] += troops;
  };
  for (const TArmyUnit& u : s.armies[winnerArmy].units) add(winStart, u.utype, u.troops);
  for (const TArmyUnit& u : s.armies[loserArmy].units) add(loseStart, u.utype, u.troops);
  for (int r : survivors) add(winFinish, s.batunits[r].utype, s.batunits[r].troops);

  ModalScript script;
  script.Then(Answer(QMessageBox::Yes));  // "Are you sure you want to surrender ?"
  script.Then([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Battle ended"));
    EXPECT_FALSE(g.window->isVisible());
    auto text = [&](const char* name) {
      return Child<QLabel>(dialog, QString::fromLatin1(name))->text().toStdString();
    };
    const std::string winner = g.Name(g.defender), loser = g.Name(g.attacker);
    EXPECT_EQ(text("lbl_victory"), winner + "'s  army  defeats  " + loser + "'s  army.");
    EXPECT_EQ(text("lbl_winner"), winner + "'s army");
    EXPECT_EQ(text("lbl_loser"), loser + "'s army");
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(text(("lbl_no" + std::to_string(i + 1)).c_str()), CommaNumberSigned(winStart[i])) << i;
      EXPECT_EQ(text(("lbl_no" + std::to_string(i + 7)).c_str()), CommaNumberSigned(winFinish[i])) << i;
      EXPECT_EQ(text(("lbl_no" + std::to_string(i + 13)).c_str()), CommaNumberSigned(loseStart[i])) << i;
    }
    const int money = s.armies[loserArmy].money;
    EXPECT_EQ(text("lbl_money"), "The army of " + winner + " captured " +
                                     (money >= 1 ? std::to_string(money) + " talents." : std::string("no money.")));
    Child<QAbstractButton>(dialog, QStringLiteral("btn_ok"))->click();
  });
  script.Then(Press(QStringLiteral("btn_no")));  // an offer of peace, when one comes, is refused
  script.Run([&] { g.Press(QtBattleMap::sb_surrender); });
  ASSERT_GE(script.seen.size(), 2);
  EXPECT_EQ(script.seen.mid(0, 2), (QStringList{QStringLiteral("ConfirmBox"), QStringLiteral("TBattleOver")}));
  EXPECT_EQ(script.unexpected, 0);

  EXPECT_FALSE(s.battleon);
  EXPECT_EQ(s.armies[loserArmy].nat, -1);
  ASSERT_EQ(s.armies[winnerArmy].nat, g.defender);
  for (std::size_t k = 0; k < survivors.size(); ++k) {
    const TArmyUnit& slot = s.armies[winnerArmy].units[k];
    EXPECT_EQ(slot.troops, s.batunits[survivors[k]].troops) << k;
    EXPECT_GE(slot.quality, 6);
  }
  EXPECT_EQ(std::string(Text(s.news[s.newslast])),
            g.Name(g.defender) + " destroys army of " + g.Name(g.attacker) + ".");
  // The human turn goes on.
  EXPECT_TRUE(g.f.form->Item(QStringLiteral("mn_Endturn"))->isEnabled());
  EXPECT_EQ(s.turn, g.attacker);
}

TEST(Battlefield, ABattleSavedMidwayResumesOnTheFieldAndFinishes) {
  const QString path = [] {
    static QTemporaryDir saves;
    return saves.filePath(QStringLiteral("battle.sav"));
  }();
  std::vector<int16_t> savedMap;
  int16_t savedSide = -1;
  {
    BattleGame g;
    ASSERT_FALSE(g.Attack().isEmpty());
    g.EndDeployment();
    const int unit = g.Live(attackerFirst).front();
    const TCoords at = g.Model().Unit(unit).crds;
    g.Click(at);
    g.Click(TCoords{at.xcrd, static_cast<int16_t>(at.ycrd + 1)});
    ASSERT_LT(g.Model().Unit(unit).moves, g.Model().TypeOf(unit).batmoves);
    g.f.dialogs.saveAnswers = {path};
    g.f.form->Button(QStringLiteral("sb_Save"))->click();
    ASSERT_TRUE(QFile::exists(path));
    const GameState& s = g.State();
    for (const auto& column : s.batmap) savedMap.insert(savedMap.end(), std::begin(column), std::end(column));
    savedSide = s.batside;
  }

  BattleGame h;  // another session of the program, with its own first turn
  h.f.dialogs.openAnswers = {path};
  h.f.form->Item(QStringLiteral("mn_Open"))->trigger();
  GameState& s = h.State();
  ASSERT_TRUE(s.battleon);
  EXPECT_TRUE(h.window->isVisible());
  std::vector<int16_t> map;
  for (const auto& column : s.batmap) map.insert(map.end(), std::begin(column), std::end(column));
  EXPECT_EQ(map, savedMap);
  EXPECT_EQ(s.batside, savedSide);
  EXPECT_TRUE(h.window->windowTitle().endsWith(QStringLiteral(" to move units.")));
  const int first = s.batside == 1 ? defenderFirst : attackerFirst;
  for (int r : h.Live(first)) EXPECT_EQ(h.Model().Unit(r).moves, h.Model().TypeOf(r).batmoves) << r;

  ModalScript script;
  script.Then(Answer(QMessageBox::Yes));
  script.Then(Press(QStringLiteral("btn_ok")));
  script.Then(Press(QStringLiteral("btn_no")));
  script.Run([&] { h.Press(QtBattleMap::sb_surrender); });
  ASSERT_GE(script.seen.size(), 2);
  EXPECT_EQ(script.seen[1], QStringLiteral("TBattleOver"));
  EXPECT_FALSE(s.battleon);
  EXPECT_FALSE(h.window->isVisible());
}

}  // namespace
}  // namespace marevast::ui::testing
