// The game's windows as a window manager shows them: on a virtual X screen with openbox (started
// by on_openbox.sh), every dialog, message box, file dialog and the help come on top of the game
// windows and take the focus; no game window's frame covers the main window's menu bar or tool
// bar, whatever path placed it; the game windows stay mapped between two turns of one player. What
// is on top and where the frames are is read from the window manager (xprop, xwininfo).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "state/SharedOps.h"
#include "support/UiTestSupport.h"
#include "ui/BattleScreenshot.h"
#include "ui/GameWindows.h"
#include "ui/ProgramStart.h"
#include "ui/QtPremierForm.h"
#include "views/TUnitMap.h"

namespace marevast::ui::testing {
namespace {

constexpr int carthage = 1, rome = 0;

// ---- What the window manager says ----

QString Ask(const QString& program, const QStringList& arguments) {
  QProcess run;
  run.start(program, arguments);
  run.waitForFinished(10000);
  return QString::fromLocal8Bit(run.readAllStandardOutput());
}

QString Hex(WId id) { return QStringLiteral("0x%1").arg(id, 0, 16); }

QList<WId> Ids(const QString& text) {
  QList<WId> ids;
  static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
  for (auto match = hex.globalMatch(text); match.hasNext();)
    ids.append(match.next().captured().toULongLong(nullptr, 16));
  return ids;
}

// The managed windows from the bottom of the stack to its top.
QList<WId> Stacking() { return Ids(Ask("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}).section('#', 1)); }

WId ActiveWindow() {
  const QList<WId> ids = Ids(Ask("xprop", {"-root", "_NET_ACTIVE_WINDOW"}).section('#', 1));
  return ids.isEmpty() ? 0 : ids.first();
}

int Field(const QString& info, const QString& name) {
  const QRegularExpression line(name + QStringLiteral(":\\s*(-?\\d+)"));
  return line.match(info).captured(1).toInt();
}

// The window's frame on the screen, in the screen's pixels: its client area as the X server has
// it, widened by the frame extents the window manager announces.
QRect FrameOnScreen(WId id) {
  const QString info = Ask("xwininfo", {"-id", Hex(id)});
  const QRect client(Field(info, "Absolute upper-left X"), Field(info, "Absolute upper-left Y"), Field(info, "Width"),
                     Field(info, "Height"));
  const QStringList extents = Ask("xprop", {"-id", Hex(id), "_NET_FRAME_EXTENTS"}).section('=', 1).split(',');
  if (extents.size() != 4) return client;
  return client.adjusted(-extents[0].trimmed().toInt(), -extents[2].trimmed().toInt(), extents[1].trimmed().toInt(),
                         extents[3].trimmed().toInt());
}

// The X window the window manager framed the client in (a new frame each time it maps it anew).
WId FrameWindow(WId id) {
  const QString tree = Ask("xwininfo", {"-children", "-id", Hex(id)});
  const QList<WId> parent = Ids(tree.section(QStringLiteral("Parent window id:"), 1, 1).section('\n', 0, 0));
  return parent.isEmpty() ? 0 : parent.first();
}

bool Viewable(WId id) { return Ask("xwininfo", {"-id", Hex(id)}).contains(QStringLiteral("IsViewable")); }

// Lets the window manager and the program trade their messages.
void Settle(int milliseconds = 400) { QTest::qWait(milliseconds); }

// ---- The program ----

QtPremierForm::Options DesktopOptions(const QTemporaryDir& folder) {
  QtPremierForm::Options options;
  options.gameDirectory = QStringLiteral(MAREVAST_GAME_DIR);
  options.autosaveDirectory = folder.filePath(QStringLiteral("autosaves"));
  options.soundsAndPauses = false;
  options.clockSeed = [] { return 7u; };
  return options;
}

std::unique_ptr<QtPremierForm> StartProgram(const QTemporaryDir& folder) {
  auto form = OpenProgramWindows(DesktopOptions(folder));
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  Settle();
  return form;
}

std::vector<QWidget*> GameWindowWidgets(QtPremierForm& form) {
  GameWindows& w = form.Windows();
  std::vector<QWidget*> list;
  if (w.areaMap) list.push_back(w.areaMap->Widget());
  if (w.unitMap) list.push_back(w.unitMap->Widget());
  if (w.information) list.push_back(w.information->Widget());
  if (w.battleMap) list.push_back(w.battleMap->Widget());
  return list;
}

// The screen row (in the screen's pixels) just below the main window's menu bar and tool bar.
int BarsBottom(QtPremierForm& form) {
  const QString info = Ask("xwininfo", {"-id", Hex(form.winId())});
  const qreal ratio = form.devicePixelRatioF();
  return Field(info, "Absolute upper-left Y") +
         qRound((form.menuBar()->height() + QtPremierForm::toolbarheight) * ratio);
}

// Every game window on screen lies below the bars and within the screen, frame and all.
void ExpectClearOfTheBars(QtPremierForm& form, const std::string& when) {
  const int bars = BarsBottom(form);
  const QRect screen(QPoint(0, 0), form.screen()->size() * form.devicePixelRatioF());
  int shown = 0;
  for (QWidget* window : GameWindowWidgets(form)) {
    if (!window->isVisible()) continue;
    ++shown;
    const QRect frame = FrameOnScreen(window->winId());
    EXPECT_GE(frame.top(), bars) << when << ": " << window->objectName().toStdString() << " at " << frame.x() << ","
                                 << frame.y() << " " << frame.width() << "x" << frame.height();
    EXPECT_TRUE(screen.contains(frame)) << when << ": " << window->objectName().toStdString() << " at " << frame.x()
                                        << "," << frame.y() << " " << frame.width() << "x" << frame.height();
  }
  EXPECT_GT(shown, 0) << when;
}

// Where each shown game window's frame stands (the drift of a save and open would show here).
std::map<QString, QRect> Frames(QtPremierForm& form) {
  std::map<QString, QRect> frames;
  for (QWidget* window : GameWindowWidgets(form))
    if (window->isVisible()) frames[window->objectName()] = FrameOnScreen(window->winId());
  return frames;
}

// Waits until the window manager has done placing the windows (on a busy machine its last word
// can come late): the frames stand still for a while, or ten seconds have gone.
void SettleFrames(QtPremierForm& form) {
  std::map<QString, QRect> before = Frames(form);
  for (int look = 0; look < 40; ++look) {
    Settle(250);
    std::map<QString, QRect> now = Frames(form);
    if (now == before) return;
    before = std::move(now);
  }
}

QStringList Carry(const std::function<void()>& action) {
  ModalScript script;
  script.Otherwise(CarryOn());
  script.Run(action);
  return script.seen;
}

// The hot-seat cover goes at a click; everything else is carried on through.
ModalScript::Handler CarryOnAndUncover() {
  return [](QWidget* window) {
    if (window->objectName() == QStringLiteral("HotSeatCover"))
      QTest::mouseClick(window, Qt::LeftButton, {}, window->rect().center());
    else
      CarryOn()(window);
  };
}

void EndTurnUncovering(QtPremierForm& form) {
  ModalScript script;
  script.Otherwise(CarryOnAndUncover());
  script.Run([&] { form.EndTurn(); });
}

void NewGameUncovering(QtPremierForm& form, std::vector<int> humans) {
  ModalScript script;
  if (GameInProgress(form.State())) script.Then(Answer(QMessageBox::Yes));  // "... start a new game ?"
  script.Then(TickLeaders(std::move(humans))).Otherwise(CarryOnAndUncover());
  script.Run([&] { form.Item(QStringLiteral("mn_Newgame"))->trigger(); });
}

// ---- A window that asks comes on top ----

struct OnTop {
  QString name;
  bool top = false, active = false;
  QString above;  // what stood above it, if anything
};

// Whatever modal window the action opens is looked at once the window manager has shown it, and
// then closed.
OnTop FirstModalOnTop(const std::function<void()>& action) {
  OnTop seen;
  bool done = false;
  QTimer watch;
  watch.setInterval(20);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (done || !modal || !modal->isVisible()) return;
    done = true;
    Settle();
    const QList<WId> stack = Stacking();
    seen.name = modal->objectName();
    seen.top = !stack.isEmpty() && stack.last() == modal->winId();
    seen.active = ActiveWindow() == modal->winId();
    if (!seen.top && !stack.isEmpty())
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->internalWinId() == stack.last()) seen.above = w->objectName();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      QAbstractButton* no = box->button(QMessageBox::No);
      (no ? no : box->buttons().first())->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    }
  });
  watch.start();
  action();
  watch.stop();
  return seen;
}

struct DesktopGame : ::testing::Test {
  QTemporaryDir folder;
  std::unique_ptr<QtPremierForm> form;

  void SetUp() override {
    form = StartProgram(folder);
    NewGameUncovering(*form, {carthage});
    Settle();
  }
  QString SaveFile(const QString& name) const { return folder.filePath(name); }
  QWidget* UnitMap() { return form->Windows().unitMap->Widget(); }

  // The unit map's own question: disbanding the first army of the nation on turn (asked near one
  // of its cities, refused with a message elsewhere; both are the unit map's boxes).
  void AskFromTheUnitMap() {
    const GameState& s = form->State();
    TUnitMap& model = form->Windows().unitMap->Model();
    for (int a = 0; a < ArmiesInUse(s); ++a)
      if (s.armies[a].nat == s.turn && s.armies[a].under >= 0) {
        model.UnitMapClick(MouseButton::Left, s.armies[a].crds);
        model.DisbandArmy();
        return;
      }
  }

  void ExpectEveryQuestionOnTop(const std::string& when) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"International relations", [&] { form->StrategicDecision(QStringLiteral("mn_Politics")); }},
        {"Taxation", [&] { form->StrategicDecision(QStringLiteral("mn_Taxation")); }},
        {"Balance sheet", [&] { form->StrategicDecision(QStringLiteral("mn_Balancesheet")); }},
        {"Recruit unit", [&] { form->StrategicDecision(QStringLiteral("mn_Newunit")); }},
        {"Build fleet", [&] { form->StrategicDecision(QStringLiteral("mn_Buildfleet")); }},
        {"Find city", [&] { form->StrategicDecision(QStringLiteral("mn_Findcity")); }},
        {"End turn ?", [&] { form->EndTurnWarning({"An army of yours needs supplies."}); }},
        {"the unit map's question", [&] { AskFromTheUnitMap(); }},
        {"Save As", [&] { form->SaveGameFileAs(); }},
        {"Open", [&] { form->OpenGameFile(); }},
    };
    for (const auto& [name, open] : cases) {
      const OnTop seen = FirstModalOnTop(open);
      EXPECT_FALSE(seen.name.isNull()) << when << ": " << name << " opened no window";
      EXPECT_TRUE(seen.top) << when << ": " << name << " (" << seen.name.toStdString() << ") is under "
                            << seen.above.toStdString();
      EXPECT_TRUE(seen.active) << when << ": " << name << " (" << seen.name.toStdString() << ") has no focus";
    }
    // F1 on the unit map: its help page comes up in front.
    UnitMap()->activateWindow();
    Settle();
    QTest::keyClick(UnitMap(), Qt::Key_F1);
    Settle();
    QWidget* help = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("HelpWindow") && w->isVisible()) help = w;
    ASSERT_NE(help, nullptr) << when << ": F1 opened no help";
    EXPECT_EQ(Stacking().last(), help->winId()) << when << ": the help is under another window";
    EXPECT_EQ(ActiveWindow(), help->winId()) << when << ": the help has no focus";
    help->close();
    Settle();
  }
};

TEST_F(DesktopGame, EveryQuestionAndTheHelpOpenOnTopOfTheGameWindows) {
  ExpectEveryQuestionOnTop("as the turn opens");
  // The unit map enlarged over the whole free area, where a box centred on the main window falls
  // wholly within it.
  const QRect available = form->screen()->availableGeometry();
  UnitMap()->resize(available.width() - 40, available.height() - 120);
  Settle();
  ExpectEveryQuestionOnTop("with the unit map enlarged");
}

TEST_F(DesktopGame, TheGameWindowsStayAboveTheMainWindowOnly) {
  const QList<WId> stack = Stacking();
  const qsizetype main = stack.indexOf(form->winId());
  ASSERT_GE(main, 0);
  for (QWidget* window : GameWindowWidgets(*form)) {
    if (!window->isVisible()) continue;
    EXPECT_GT(stack.indexOf(window->winId()), main) << window->objectName().toStdString();
    // No "above every window" state: another program's window may come over them.
    EXPECT_FALSE(Ask("xprop", {"-id", Hex(window->winId()), "_NET_WM_STATE"}).contains("ABOVE"))
        << window->objectName().toStdString();
  }
}

// openbox offers its minimise and maximise buttons whatever a window asks; a window the player
// enlarged past the screen, or pushed off it, comes back into the free area at the next turn.
TEST_F(DesktopGame, AMaximisedOrOffScreenWindowComesBackAtTheNextTurn) {
  QWidget* area = form->Windows().areaMap->Widget();
  const QRect before = FrameOnScreen(UnitMap()->winId());
  // As the window manager's maximise button and a drag off the screen leave them.
  Ask("xdotool", {"windowsize", QString::number(UnitMap()->winId()), "4000", "3000"});
  Ask("xdotool", {"windowmove", QString::number(area->winId()), "-2000", "3000"});
  Settle();
  ASSERT_GT(UnitMap()->width(), form->width());
  Carry([&] { form->EndTurn(); });
  Settle();
  ASSERT_EQ(form->State().turn, carthage);
  ASSERT_FALSE(form->State().battleon);
  EXPECT_FALSE(UnitMap()->isMaximized());
  ExpectClearOfTheBars(*form, "the next turn");
  EXPECT_LE(FrameOnScreen(UnitMap()->winId()).height(), FrameOnScreen(form->winId()).height());
  EXPECT_NE(FrameOnScreen(UnitMap()->winId()), before);
}

TEST_F(DesktopGame, NoGameWindowCoversTheBarsOnTheFirstTurnOfAFreshStart) { ExpectClearOfTheBars(*form, "first turn"); }

// Each cycle saves the game and opens it in a program started afresh; the windows come back where
// they were, frame for frame.
TEST_F(DesktopGame, NoDriftOverThreeSavesAndOpensInFreshPrograms) {
  const QString file = SaveFile(QStringLiteral("cycle.sav"));
  form->State().savepath = file.toStdString();
  form->State().hasfile = true;
  SettleFrames(*form);
  form->SaveGameFile();
  const std::map<QString, QRect> first = Frames(*form);
  for (int cycle = 1; cycle <= 3; ++cycle) {
    form.reset();
    QApplication::processEvents();
    form = StartProgram(folder);
    Carry([&] { ASSERT_TRUE(form->OpenGameFileNamed(file)); });
    SettleFrames(*form);
    const std::string when = "open " + std::to_string(cycle);
    ExpectClearOfTheBars(*form, when);
    EXPECT_EQ(Frames(*form), first) << when;
    form->SaveGameFile();
  }
}

TEST_F(DesktopGame, NoGameWindowCoversTheBarsAfterAHotSeatChange) {
  NewGameUncovering(*form, {rome, carthage});
  Settle();
  const int first = form->State().turn;
  ExpectClearOfTheBars(*form, "the first player's turn");
  EndTurnUncovering(*form);
  Settle();
  ASSERT_NE(form->State().turn, first);
  ASSERT_FALSE(form->State().battleon);
  ExpectClearOfTheBars(*form, "the second player's turn");
}

TEST_F(DesktopGame, NoGameWindowCoversTheBarsInABattleSavedAndReopened) {
  ASSERT_TRUE(ScreenshotBattle::Choose(form->State(), carthage));
  Carry([&] { form->StartBattle(); });
  Settle();
  ASSERT_TRUE(form->State().battleon);
  SettleFrames(*form);
  ExpectClearOfTheBars(*form, "the battle");
  const std::map<QString, QRect> before = Frames(*form);
  EXPECT_EQ(before.count(QStringLiteral("TBattleMap")), 1u);
  const QString file = SaveFile(QStringLiteral("battle.sav"));
  form->State().savepath = file.toStdString();
  form->State().hasfile = true;
  form->SaveGameFile();
  form.reset();
  QApplication::processEvents();
  form = StartProgram(folder);
  Carry([&] { ASSERT_TRUE(form->OpenGameFileNamed(file)); });
  SettleFrames(*form);
  ASSERT_TRUE(form->State().battleon);
  ExpectClearOfTheBars(*form, "the battle reopened");
  EXPECT_EQ(Frames(*form), before);
}

// Between two turns of the one human player the windows are neither unmapped nor framed anew.
TEST_F(DesktopGame, TheWindowsStayMappedBetweenTwoTurnsOfOnePlayer) {
  std::map<QString, WId> frames;
  for (QWidget* window : GameWindowWidgets(*form))
    if (window->isVisible()) frames[window->objectName()] = FrameWindow(window->winId());
  ASSERT_EQ(frames.size(), 3u);
  struct HideCounter : QObject {
    int hides = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      hides += event->type() == QEvent::Hide;
      return false;
    }
  } counter;
  for (QWidget* window : GameWindowWidgets(*form)) window->installEventFilter(&counter);
  const int year = form->State().year, week = form->State().week;
  Carry([&] { form->EndTurn(); });
  Settle();
  ASSERT_EQ(form->State().turn, carthage);
  ASSERT_FALSE(form->State().battleon);
  EXPECT_TRUE(form->State().year != year || form->State().week != week) << "no new cycle came";
  EXPECT_EQ(counter.hides, 0);
  for (QWidget* window : GameWindowWidgets(*form)) {
    if (!frames.count(window->objectName())) continue;
    EXPECT_TRUE(Viewable(window->winId())) << window->objectName().toStdString();
    EXPECT_EQ(FrameWindow(window->winId()), frames[window->objectName()]) << window->objectName().toStdString();
  }
}

// The player drags the unit map's border: the window manager keeps it to whole squares, the
// screen shows what a fresh paint draws (no strip of the larger picture), and the wheel over the
// map scrolls it.
TEST_F(DesktopGame, TheUnitMapResizedByTheWindowManagerAndScrolledByTheWheel) {
  const QString id = QString::number(UnitMap()->winId());
  Ask("xdotool", {"windowsize", id, "900", "700"});
  Settle();
  for (const char* size : {"613x517", "500x421", "300x300"}) {
    Ask("xdotool",
        {"windowsize", id, QString::fromLatin1(size).section('x', 0, 0), QString::fromLatin1(size).section('x', 1)});
    Settle();
    const int w = UnitMap()->width(), h = UnitMap()->height();
    EXPECT_EQ((w - 15) % 32, 0) << size << ": " << w;
    EXPECT_EQ((h - 45) % 32, 0) << size << ": " << h;
    const QImage shown =
        UnitMap()->screen()->grabWindow(UnitMap()->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = UnitMap()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), fresh.size()) << size;
    EXPECT_TRUE(shown == fresh) << size;
  }
  const TNation& n = form->State().nations[carthage];
  const int viewy = n.viewy, viewx = n.viewx;
  const QPoint middle = UnitMap()->rect().center();
  Ask("xdotool", {"mousemove", "--window", id, QString::number(qRound(middle.x() * UnitMap()->devicePixelRatioF())),
                  QString::number(qRound(middle.y() * UnitMap()->devicePixelRatioF())), "click", "5"});
  Settle();
  EXPECT_EQ(n.viewy, viewy + QApplication::wheelScrollLines());
  Ask("xdotool", {"keydown", "shift", "click", "5", "keyup", "shift"});
  Settle();
  EXPECT_EQ(n.viewx, viewx + QApplication::wheelScrollLines());
}

// Pictures of the desktop as a player sees it (not a test): with MAREVAST_DESKTOP_SHOTS=DIR, the
// whole screen during Carthage's first turn and during a battle, as DIR/DesktopTurn.png and
// DIR/DesktopBattle.png (ImageMagick's import reads the X screen).
TEST_F(DesktopGame, ScreenPicturesOfATurnAndABattle) {
  const QString folder = qEnvironmentVariable("MAREVAST_DESKTOP_SHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "MAREVAST_DESKTOP_SHOTS names no folder";
  if (QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty()) GTEST_SKIP() << "import is not installed";
  auto shoot = [&](const char* name) {
    Settle(800);
    QProcess::execute(QStringLiteral("import"), {"-window", "root", QDir(folder).filePath(QString::fromLatin1(name))});
  };
  // The army the screenshots select, its information shown.
  const GameState& s = form->State();
  TUnitMap& model = form->Windows().unitMap->Model();
  for (int a = 0; a < ArmiesInUse(s); ++a)
    if (s.armies[a].nat == carthage && s.armies[a].under >= 0) {
      const TCoords c = s.armies[a].crds;
      model.AreaMapClicked(std::max(0, c.xcrd - model.Cols() / 2), std::max(0, c.ycrd - model.Rows() / 2));
      model.UnitMapClick(MouseButton::Left, c);
      break;
    }
  shoot("DesktopTurn.png");
  ASSERT_TRUE(ScreenshotBattle::Choose(form->State(), carthage));
  Carry([&] { form->StartBattle(); });
  auto* battle = form->Windows().battleMap;
  ASSERT_NE(battle, nullptr);
  shoot("DesktopBattle.png");
}

}  // namespace
}  // namespace marevast::ui::testing
