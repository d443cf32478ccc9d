/*
 * Plays the real program with random input drawn from one seeded generator and checks the game's
 * invariants after the events it sends, stopping at the first violation. Run opens the program and
 * enters Qt's event loop; timers call Tick there, which chooses an event, sends it and checks the
 * state. A dialog opened by an event runs its own loop, so ticks nest, and busyLevels_ holds the
 * loop level of each event still under way. Choosing is kept apart from sending: the choosing
 * methods draw the random numbers and return a description with a closure. The file dialogs and
 * the program's clock seed draw from the same generator, so adding or moving a draw changes every
 * later event of a seed.
 */
#include "Monkey.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "state/Invariants.h"
#include "state/SavedGame.h"
#include "state/SharedOps.h"
#include "ui/FileDialogs.h"
#include "ui/ProgramStart.h"
#include "ui/Waiting.h"

// The window system's own entry points for input (what the platform plugin calls): events sent
// through them meet popups, modal windows, shortcuts and focus exactly as a player's do.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
// Both declarations must match the functions exported by the Qt library in use, since their
// parameter types are part of the linked name.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);
QT_END_NAMESPACE

namespace marevast::monkey {

namespace {

// The watchdog gets this limit at construction; each event is put between its Begin and End calls.
constexpr std::chrono::seconds longestEvent{10};
// SendEvent adds the line of an event before sending it, so the event that breaks the state is
// among these twelve.
constexpr std::size_t recentEvents = 12;
// Closing what is still open at the end of the run cannot take more events than this.
constexpr long mostClosingEvents = 10000;

// The items that end the game in progress or the program.
bool EndsTheGame(const QAction* item) {
  // Items are matched by object name. An item that ends the game but is not listed here would get
  // the full weight of 20 in MenuItem and would not be thinned out in PopupEvent.
  static const QStringList names = {"mn_Newgame", "mn_Open", "mn_Exit", "mn_Abdicate", "mn_Newplayer", "mn_Newnation"};
  return names.contains(item->objectName());
}

// Falls back to the class name, so an unnamed message box reads QMessageBox. The result is also
// the key of windowsSeen_ and the first sort key of VisibleWindows, so renaming a window changes
// the summary and can change the order of picks.
QString NameOf(const QObject* object) {
  if (!object) return QStringLiteral("nothing");
  const QString name = object->objectName();
  return name.isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : name;
}

std::string Utf8(const QString& text) { return text.toStdString(); }

// Callers pass one of the five buttons of Click's table, which leaves forward for the default
// case.
std::string ButtonName(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return "left";
    case Qt::RightButton: return "right";
    case Qt::MiddleButton: return "middle";
    case Qt::BackButton: return "back";
    default: return "forward";
  }
}

// Ends in a plus sign when there is a modifier, as in "Ctrl+Shift+", and is empty otherwise, so
// callers put it straight before a button or key name.
std::string ModifierNames(Qt::KeyboardModifiers modifiers) {
  std::string text;
  if (modifiers & Qt::ControlModifier) text += "Ctrl+";
  if (modifiers & Qt::AltModifier) text += "Alt+";
  if (modifiers & Qt::ShiftModifier) text += "Shift+";
  if (modifiers & Qt::MetaModifier) text += "Meta+";
  return text;
}

// The size test keeps out widgets without an area, so that Below(width()) and Below(height()) get
// a range of at least 1. A widget covered by another still counts as shown.
bool Shown(const QWidget* w) { return w->isVisible() && w->width() > 0 && w->height() > 0; }

// The open and save dialogs, answered from the tester's generator with files in its folder.
class MonkeyFileDialogs : public ui::FileDialogs {
 public:
  MonkeyFileDialogs(MonkeyRandom& rng, QString folder, QString autosaves)
      : rng_(rng), folder_(std::move(folder)), autosaves_(std::move(autosaves)) {}

  // The weights add up to 100 and so read as percentages; the index drawn is the case. One of
  // game1 to game3 is named whether or not it has been saved yet, so a path to a file that does
  // not exist can come from more than the last case.
  QString OpenGame(QWidget*, const QString&) override {
    const QDir dir(folder_);
    switch (rng_.Weighted({20, 45, 12, 8, 8, 7})) {
      case 0: return {};  // Cancel
      case 1: return dir.filePath(QStringLiteral("game%1.sav").arg(rng_.Below(3) + 1));
      case 2:
        return QDir(autosaves_)
            .filePath(rng_.Percent(50) ? QStringLiteral("autosave.sav") : QStringLiteral("autosave-1.sav"));
      case 3: return CutCopy();
      case 4: return NoSavedGame();
      default: return dir.filePath(QStringLiteral("missing.sav"));
    }
  }

  // Uses the same three names as OpenGame, so saves overwrite each other and are opened again
  // later. The default case names a folder that is not created here, to make the write fail.
  QString SaveGame(QWidget*, const QString&) override {
    const QDir dir(folder_);
    switch (rng_.Weighted({20, 70, 10})) {
      case 0: return {};
      case 1: return dir.filePath(QStringLiteral("game%1.sav").arg(rng_.Below(3) + 1));
      default: return dir.filePath(QStringLiteral("no such folder/game.sav"));
    }
  }

 private:
  // The first part of a saved game, cut at a random length.
  QString CutCopy() {
    const QDir dir(folder_);
    QFile source(dir.filePath(QStringLiteral("game%1.sav").arg(rng_.Below(3) + 1)));
    QByteArray bytes;
    if (source.open(QIODevice::ReadOnly)) bytes = source.readAll();
    const QString path = dir.filePath(QStringLiteral("cut.sav"));
    QFile cut(path);
    // Below(size + 1) gives 0 to size, so both an empty file and a whole copy can come out. If the
    // source cannot be read, bytes is empty and the cut file is too. Truncate removes the rest of
    // a longer cut made before.
    if (cut.open(QIODevice::WriteOnly | QIODevice::Truncate)) cut.write(bytes.left(rng_.Below(int(bytes.size()) + 1)));
    return path;
  }
  // Random bytes with a saved game's name.
  QString NoSavedGame() {
    const QString path = QDir(folder_).filePath(QStringLiteral("noise.sav"));
    // The length runs from 0 to 4095, so the file may be empty. The same path is written anew each
    // time.
    QByteArray bytes(rng_.Below(4096), '\0');
    for (char& c : bytes) c = static_cast<char>(rng_.Below(256));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
    return path;
  }

  // A reference to the tester's own generator, not a copy: a dialog answered while an event is
  // handled takes its draws out of the one sequence, and the generator must outlive this object.
  MonkeyRandom& rng_;
  QString folder_, autosaves_;
};

// Folds the encoded saved game into 64 bits, byte by byte: xor, then a multiplication that wraps,
// so the order of the bytes matters. Equal digests from two runs of a seed suggest that they ended
// in the same state; only what the saved game holds is compared.
uint64_t Digest(const GameState& s) {
  uint64_t hash = 1469598103934665603ull;
  for (uint8_t byte : EncodeSavedGame(s)) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

}  // namespace

Monkey::Monkey(MonkeyOptions options)
    : options_(std::move(options)),
      rng_(options_.seed),
      watchdog_(longestEvent, "seed " + std::to_string(options_.seed)) {
  // Files already in the work folder are kept and OpenGame can pick them, so the folder's content
  // at the start is part of a run's input, along with the seed.
  const QDir work(options_.workFolder);
  fileDialogs_ = std::make_unique<MonkeyFileDialogs>(rng_, work.filePath(QStringLiteral("saves")),
                                                     work.filePath(QStringLiteral("autosaves")));
  work.mkpath(QStringLiteral("saves"));
}

Monkey::~Monkey() = default;

// Each pass of the loop is one life of the program, while sent_ and the counters run on across
// restarts. Returns 2 when the program could not start, 1 when failed_ is set and 0 otherwise.
// Violation and a failed closing do not come back here: they end the process themselves.
int Monkey::Run() {
  std::printf("marevast-monkey: seed %llu, %ld events\n", static_cast<unsigned long long>(options_.seed),
              options_.events);
  uint64_t digest = 0;
  for (;;) {
    StartProgram();
    if (!form_) return 2;  // no scenario to play: the program said why on standard error
    // The timer can be started before exec because it fires only once the event loop runs.
    Ticker(0).start();
    QApplication::exec();
    // Timers are stopped before the form goes, so that none is left running into the next start;
    // Ticker(0) is started again there.
    for (auto& timer : tickers_) timer->stop();
    const bool done = sent_ >= options_.events;
    // The state belongs to the form, so the digest must be taken before form_ is reset.
    if (done) digest = Digest(form_->State());
    form_.reset();
    if (done || failed_) break;
    // The player closed the program; it is started again.
  }
  PrintSummary();
  std::printf("game digest %016llx\n", static_cast<unsigned long long>(digest));
  std::printf("%s\n", failed_ ? "1 violation" : "0 violations");
  return failed_ ? 1 : 0;
}

QTimer& Monkey::Ticker(std::size_t depth) {
  // A timer does not fire again while its own handler runs, so each depth of events under way has
  // its own: the events of a dialog opened by an event come from the next timer.
  while (tickers_.size() <= depth) {
    // An interval of 0 fires as soon as the loop has dealt with what is waiting. The timers are
    // held by pointer, so they stay in place when a nested tick makes the vector grow.
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(0);
    // Read before the push, so it equals the index of the new timer, and Tick learns from it which
    // depth has fired.
    const std::size_t mine = tickers_.size();
    connect(timer.get(), &QTimer::timeout, this, [this, mine] { Tick(mine); });
    tickers_.push_back(std::move(timer));
  }
  return *tickers_[depth];
}

void Monkey::StartProgram() {
  ui::QtPremierForm::Options program;
  program.gameDirectory = options_.gameDirectory;
  program.fileDialogs = fileDialogs_.get();
  program.autosaveDirectory = QDir(options_.workFolder).filePath(QStringLiteral("autosaves"));
  program.soundsAndPauses = false;
  program.unattended = true;
  // Replaces the clock as a source of chance inside the program; with a real clock the same seed
  // would not lead to the same game.
  program.clockSeed = [this] { return static_cast<uint32_t>(rng_.Next()); };
  ++programStarts_;
  // Observe compares with the state before the last event, and a new program has none. With -1 the
  // first turn seen is not measured against a turn of the earlier program.
  lastTurn_ = -1;
  lastBattle_ = false;
  lastInProgress_ = false;
  form_ = ui::OpenProgramWindows(std::move(program));
}

void Monkey::Tick(std::size_t depth) {
  // Only the timer whose depth equals the number of events under way may act; an outer one that
  // fires late is ignored.
  if (failed_ || depth != busyLevels_.size() || ui::InputHeld()) return;
  // Only in an event loop of its own (a dialog's), not while the program handles the event
  // before this one.
  const int level = QThread::currentThread()->loopLevel();
  // Run's loop has level 1, so the first tick pushes 1. A dialog's exec raises the level to 2 and
  // the next timer may act. If the handler merely processes pending events, the level stays 1, and
  // 1 <= 1 turns the tick away.
  if (!busyLevels_.empty() && level <= busyLevels_.back()) return;
  if (!form_) return;  // the program is starting

  // Compared with the last one seen, so a dialog that stays open for many ticks is not counted on
  // each of them.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != lastModal_) {
    lastModal_ = modal;
    ++windowsSeen_[NameOf(modal)];
    if (options_.trace) std::printf("  %s opens\n", qPrintable(NameOf(modal)));
  }
  busyLevels_.push_back(level);
  // After the push the size is depth + 1, so this starts the timer for a dialog that the event may
  // open. It must run before the event is sent, because sending returns only when such a dialog
  // has closed.
  Ticker(busyLevels_.size()).start();
  if (sent_ < options_.events) {
    ++sent_;
    SendEvent(ChooseEvent());
  } else {
    CloseWhatIsOpen();
  }
  // Stopped before the pop, while the size still names the same timer.
  Ticker(busyLevels_.size()).stop();
  busyLevels_.pop_back();
}

// The line is built, printed and stored before sending, because sending may open a dialog and take
// many nested events, or never return. By then sent_ has moved on, which is why the number is
// fixed in the text first.
void Monkey::SendEvent(Event event) {
  const std::string numbered = "event " + std::to_string(sent_) + ": " + event.description;
  if (options_.trace) {
    std::printf("%s\n", numbered.c_str());
    std::fflush(stdout);
  }
  recent_.push_back(numbered);
  if (recent_.size() > recentEvents) recent_.pop_front();
  watchdog_.Begin(sent_, event.description);
  event.send();
  watchdog_.End();
  AfterEvent(numbered);
}

// Called once per tick after the last event, closing one thing at a time from the front: popup,
// then modal window, then the program's loop. These steps do not raise sent_ and are not added to
// recent_. If windows keep opening, the limit ends the process with code 3.
void Monkey::CloseWhatIsOpen() {
  if (++closing_ > mostClosingEvents) {
    std::printf("the windows still open could not be closed after %ld events (seed %llu)\n", mostClosingEvents,
                static_cast<unsigned long long>(options_.seed));
    std::fflush(stdout);
    std::_Exit(3);
  }
  Event close;
  if (QWidget* popup = QApplication::activePopupWidget()) {
    close = {"closing " + Utf8(NameOf(popup)), [popup] { popup->close(); }};
  } else if (QWidget* modal = QApplication::activeModalWidget()) {
    // done() ends a dialog's loop directly, while close() goes through the close event, which a
    // dialog may refuse.
    close = {"closing " + Utf8(NameOf(modal)), [modal] {
               if (auto* dialog = qobject_cast<QDialog*>(modal))
                 dialog->done(QDialog::Rejected);
               else
                 modal->close();
             }};
  } else if (busyLevels_.size() == 1) {
    // Reached only with no nested event under way, so it is Run's loop that ends. sent_ has
    // reached the limit by then, and Run takes this as the end, not as a restart.
    QCoreApplication::exit(0);
    return;
  } else {
    return;  // the dialog just closed; its loop ends first
  }
  watchdog_.Begin(sent_, close.description);
  close.send();
  watchdog_.End();
  AfterEvent(close.description + " after the last event");
}

void Monkey::AfterEvent(const std::string& description) {
  if (!form_) return;
  // Checked after nested events too, and before Observe reads the same state for its counters.
  std::vector<std::string> violations = CheckInvariants(form_->State());
  // An event inside a dialog that a rule opened half-way through its work (the report of a fallen
  // leader in the middle of a conquest) sees the game mid-change; what counts is the game once
  // that rule has finished, when the event below it returns.
  const bool outermost = busyLevels_.size() == 1;
  if (!outermost) {
    // Only the first finding is kept, since later ones inside the same outer event may just follow
    // from it. Violation prints it if the state is still unsound at the end.
    if (!violations.empty() && !midChange_) midChange_ = MidChange{description, std::move(violations)};
  } else if (!violations.empty()) {
    Violation(description, violations);
  } else if (midChange_) {
    // The outer event has finished and the state is sound, so the finding was only passing. It is
    // dropped, or it would be blamed on a later violation.
    ++midChangeChecks_;
    midChange_.reset();
  }
  Observe();
}

// Counts by comparing the state with what the last call saw: a game ends when it was in progress
// and no longer is, a battle begins when battleon turns true. Something that both begins and ends
// within one event leaves no trace here.
void Monkey::Observe() {
  const GameState& s = form_->State();
  const bool inProgress = GameInProgress(s);
  if (lastInProgress_ && !inProgress) ++gamesEnded_;
  lastInProgress_ = inProgress;
  if (s.battleon && !lastBattle_) ++battles_;
  lastBattle_ = s.battleon;
  if (!inProgress || !ValidNation(s.turn)) return;
  // Turns in the order of play: cycles (two weeks) from the start, then the place in the order.
  const long long cycle = (static_cast<long long>(startyear - s.year) * 4 + s.season) * 6 + (s.week - 1) / 2;
  // One number that grows with play. Years count down, so one year after the start, in season 2
  // and week 3, the cycle is (1 * 4 + 2) * 6 + 1 = 37. Weeks 1 and 2 share a cycle. Multiplying by
  // nationcount leaves room for the place in the order.
  const long long turn = cycle * nationcount + s.playpos;
  if (turn == lastTurn_) return;
  // One event passes at most one round of the order; a longer step forward is another game (a
  // saved game opened), whose turns were not played here.
  if (lastTurn_ >= 0 && turn > lastTurn_ && turn - lastTurn_ <= nationcount)
    for (long long t = lastTurn_ + 1; t < turn; ++t) {
      // The remainder gives back the place in the order. Going from turn 40 to 43, the loop looks
      // at 41 and 42, the turns that passed within the event; the turn now reached is handled
      // after it.
      const int nation = s.playorder[static_cast<std::size_t>(t % nationcount)];
      if (ValidNation(nation) && s.nations[nation].human == 0) ++computerTurns_;
    }
  if (s.nations[s.turn].human != 0) ++humanTurns_;
  // Also set after a jump back or far ahead, so that counting goes on from the game just opened.
  lastTurn_ = turn;
}

// Does not return. It prints the violated rules, the earlier finding from inside a dialog if there
// is one, the recent events from oldest to newest, and the summary.
void Monkey::Violation(const std::string& description, const std::vector<std::string>& lines) {
  std::printf("violation after %s (seed %llu)\n", description.c_str(), static_cast<unsigned long long>(options_.seed));
  for (const std::string& line : lines) std::printf("  %s\n", line.c_str());
  if (midChange_) {
    std::printf("first seen inside a dialog, after %s:\n", midChange_->description.c_str());
    for (const std::string& line : midChange_->lines) std::printf("  %s\n", line.c_str());
  }
  std::printf("the events before it:\n");
  for (const std::string& line : recent_) std::printf("  %s\n", line.c_str());
  PrintSummary();
  std::printf("1 violation\n");
  // _Exit neither flushes streams nor runs destructors, so without this the report could be lost
  // when the output goes to a file or a pipe.
  std::fflush(stdout);
  // The state is unsound: nothing more is sent, nothing is closed.
  std::_Exit(1);
}

void Monkey::PrintSummary() const {
  std::printf("events sent: %ld (", sent_);
  bool first = true;
  // The counts go up when an event is chosen, not when it takes effect, and closing steps after
  // the last event are not among them.
  for (const auto& [kind, count] : kinds_) {
    std::printf("%s%s %ld", first ? "" : ", ", kind.c_str(), count);
    first = false;
  }
  std::printf(")\n");
  // Looks up without inserting, as a const method must, and gives 0 for a window that never
  // opened. The names passed below have to match what NameOf returns for those dialogs.
  auto seen = [&](const char* name) {
    const auto found = windowsSeen_.find(QString::fromLatin1(name));
    return found == windowsSeen_.end() ? 0L : found->second;
  };
  std::printf("turns played: %ld human, %ld computer; battles %ld; falls of leaders %ld\n", humanTurns_, computerTurns_,
              battles_, seen("THumanFalls"));
  std::printf("new games %ld, games ended %ld, program started %ld times\n", seen("TPickLeaders"), gamesEnded_,
              programStarts_);
  std::printf("games seen mid-change from a dialog and sound once its rule finished: %ld\n", midChangeChecks_);
  std::printf("dialogs and message boxes opened:");
  for (const auto& [name, count] : windowsSeen_) std::printf(" %s %ld", qPrintable(name), count);
  std::printf("\n");
  std::fflush(stdout);
}

// ---------------------------------------------------------------------------------------------
// Choosing the event

std::vector<QWidget*> Monkey::VisibleWindows() const {
  // Popups are left out because PopupEvent deals with them, and windows without a native handle
  // because MouseClick could not reach them.
  std::vector<QWidget*> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = w->windowType();
    if (!Shown(w) || !w->windowHandle() || type == Qt::ToolTip || type == Qt::Popup) continue;
    windows.push_back(w);
  }
  // The application keeps its windows in no fixed order; a run must not depend on it.
  std::sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
    const auto key = [](const QWidget* w) {
      // Name, place and size are the same when a seed is repeated; addresses are not, so they must
      // not decide the order.
      return std::make_tuple(NameOf(w), w->x(), w->y(), w->width(), w->height());
    };
    return key(a) < key(b);
  });
  return windows;
}

// Follows the order in which Qt hands out input: an open popup comes first, then the modal window,
// then the rest. Events that ignore this order on purpose are drawn inside the three methods.
Monkey::Event Monkey::ChooseEvent() {
  if (QWidget* popup = QApplication::activePopupWidget()) return PopupEvent(popup);
  if (QWidget* modal = QApplication::activeModalWidget()) return ModalEvent(modal);
  return WindowEvent();
}

Monkey::Event Monkey::PopupEvent(QWidget* popup) {
  auto* menu = qobject_cast<QMenu*>(popup);
  std::vector<QAction*> items;
  // A popup that is no menu, such as a combo box's list, leaves items empty. Disabled items and
  // separators stay in, since a player can click on them too.
  if (menu)
    for (QAction* item : menu->actions())
      if (item->isVisible() && !menu->actionGeometry(item).isEmpty()) items.push_back(item);
  // As with the menu items, those that end the game or the program are seldom clicked.
  if (items.size() > 1 && !rng_.Percent(10))
    std::erase_if(items, [](const QAction* item) { return EndsTheGame(item); });
  // Thinning can empty the list, for instance in a menu holding only New and Open. Weight 0 then
  // rules out case 0, which needs an item to pick, and the other two share the draw equally.
  switch (rng_.Weighted({items.empty() ? 0 : 70, 15, 15})) {
    case 0: {
      QAction* item = rng_.Pick(items);
      const QRect r = menu->actionGeometry(item);
      const QPoint pos(r.x() + rng_.Below(r.width()), r.y() + rng_.Below(r.height()));
      const Qt::MouseButton button = rng_.Percent(85) ? Qt::LeftButton : Qt::RightButton;
      ++kinds_["menu items"];
      return {ButtonName(button) + " click on item " + Utf8(NameOf(item)) + " of menu " + Utf8(NameOf(menu)),
              [this, popup = QPointer<QWidget>(popup), pos, button] {
                if (popup) MouseClick(popup, pos, button, {}, false);
              }};
    }
    case 1: return Key(popup);
    default: {
      // A click outside the open popup, on any window of the program, as a player makes to dismiss
      // a menu.
      const std::vector<QWidget*> windows = VisibleWindows();
      return windows.empty() ? Key(popup) : RandomClick(rng_.Pick(windows));
    }
  }
}

Monkey::Event Monkey::ModalEvent(QWidget* modal) {
  switch (rng_.Weighted({25, 35, 20, 10, 5, 5})) {
    case 0: return DialogAnswer(modal);
    case 1: return ChildClick(modal);
    case 2: return Key(modal);
    case 3: return RandomClick(modal);
    case 4: {
      // Anywhere else: the modal window keeps the click from the window behind it.
      const std::vector<QWidget*> windows = VisibleWindows();
      // The modal window is in this list as well while it is shown, so the click can also land on
      // it.
      return RandomClick(rng_.Pick(windows));
    }
    default: return CloseBox(modal);
  }
}

Monkey::Event Monkey::WindowEvent() {
  const std::vector<QWidget*> windows = VisibleWindows();
  if (windows.empty()) return Key(form_.get());
  // These weights add up to 98, so they are shares and not percentages: a click on a child comes
  // in 34 of 98 draws. Several cases fall back on another kind of event when they find nothing to
  // act on.
  switch (rng_.Weighted({6, 12, 14, 4, 34, 10, 16, 2})) {
    case 0: return EndTurn();
    case 1: return ToolBarButton();
    case 2: return MenuItem();
    case 3: return MenuBarTitle();
    case 4: return ChildClick(rng_.Pick(windows));
    case 5: return RandomClick(rng_.Pick(windows));
    case 6: return Key(rng_.Percent(50) ? form_.get() : rng_.Pick(windows));
    default: {
      // The main window's close box ends the program, so it is chosen more rarely than the others.
      QWidget* window = rng_.Pick(windows);
      // With four windows open, the main window is closed in about 2/98 * 1/4 * 1/10 of the draws,
      // roughly once in 1960. Run then starts the program again.
      if (window == form_.get() && !rng_.Percent(10)) return ChildClick(window);
      return CloseBox(window);
    }
  }
}

// Takes a point within the widget and turns it into one within its window, because the click goes
// to the native window and Qt finds the receiver, just as for a real mouse.
Monkey::Event Monkey::Click(QWidget* widget, QPoint pos, const char* kind) {
  static const std::vector<Qt::MouseButton> buttons = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton,
                                                       Qt::BackButton, Qt::ForwardButton};
  // The weights stand in the order of the table above; both must be changed together.
  const Qt::MouseButton button = buttons[static_cast<std::size_t>(rng_.Weighted({72, 14, 8, 3, 3}))];
  Qt::KeyboardModifiers modifiers;
  if (rng_.Percent(15)) {
    static const std::vector<Qt::KeyboardModifiers> choices = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                                               Qt::ControlModifier | Qt::ShiftModifier,
                                                               Qt::MetaModifier};
    modifiers = rng_.Pick(choices);
  }
  const bool twice = rng_.Percent(5);
  QWidget* window = widget->window();
  const QPoint at = widget->mapTo(window, pos);
  // Used only in the description. Another widget may cover the chosen one, and the report should
  // name what the click really meets; bare window area gives null and the window's own name.
  QWidget* under = window->childAt(at);
  ++kinds_[kind];
  return {ModifierNames(modifiers) + ButtonName(button) + (twice ? " double" : "") + " click at (" +
              std::to_string(at.x()) + "," + std::to_string(at.y()) + ") on " + Utf8(NameOf(window)) + " / " +
              Utf8(NameOf(under ? under : window)),
          [this, window = QPointer<QWidget>(window), at, button, modifiers, twice] {
            if (window) MouseClick(window, at, button, modifiers, twice);
          }};
}

// Covers the window's inside only. The frame with its close box lies outside these coordinates,
// which is why CloseBox exists.
Monkey::Event Monkey::RandomClick(QWidget* window) {
  return Click(window, QPoint(rng_.Below(window->width()), rng_.Below(window->height())), "clicks");
}

Monkey::Event Monkey::ChildClick(QWidget* window) {
  std::vector<QWidget*> all, controls;
  for (QWidget* child : window->findChildren<QWidget*>()) {
    // findChildren also returns dialogs and other windows owned by this one; their coordinates do
    // not belong to this window.
    if (!Shown(child) || child->window() != window) continue;
    all.push_back(child);
    if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QLineEdit*>(child) ||
        qobject_cast<QAbstractSlider*>(child) || qobject_cast<QListWidget*>(child) || qobject_cast<QComboBox*>(child) ||
        qobject_cast<QAbstractSpinBox*>(child) || qobject_cast<QMenuBar*>(child))
      controls.push_back(child);
  }
  if (all.empty()) return RandomClick(window);
  // Controls are in both lists. With 2 controls among 10 widgets they get 60% plus a fifth of the
  // other 40%, 68% in all, while plain areas such as maps still get their share.
  QWidget* child = !controls.empty() && rng_.Percent(60) ? rng_.Pick(controls) : rng_.Pick(all);
  return Click(child, QPoint(rng_.Below(child->width()), rng_.Below(child->height())), "clicks");
}

Monkey::Event Monkey::Key(QWidget* window) {
  // The text is what the key would type, and is empty for keys that type nothing. It is sent along
  // with the key code, because input fields insert the text and not the code.
  struct KeyChoice {
    int key;
    const char* name;
    const char* text;
  };
  static const std::vector<KeyChoice> keys = {{Qt::Key_A, "A", "a"},
                                              {Qt::Key_B, "B", "b"},
                                              {Qt::Key_C, "C", "c"},
                                              {Qt::Key_F, "F", "f"},
                                              {Qt::Key_L, "L", "l"},
                                              {Qt::Key_N, "N", "n"},
                                              {Qt::Key_P, "P", "p"},
                                              {Qt::Key_Q, "Q", "q"},
                                              {Qt::Key_S, "S", "s"},
                                              {Qt::Key_W, "W", "w"},
                                              {Qt::Key_X, "X", "x"},
                                              {Qt::Key_E, "E", "e"},
                                              {Qt::Key_0, "0", "0"},
                                              {Qt::Key_1, "1", "1"},
                                              {Qt::Key_5, "5", "5"},
                                              {Qt::Key_9, "9", "9"},
                                              {Qt::Key_F1, "F1", ""},
                                              {Qt::Key_F2, "F2", ""},
                                              {Qt::Key_F4, "F4", ""},
                                              {Qt::Key_F10, "F10", ""},
                                              {Qt::Key_Escape, "Escape", "\x1b"},
                                              {Qt::Key_Return, "Return", "\r"},
                                              {Qt::Key_Enter, "Enter", "\r"},
                                              {Qt::Key_Tab, "Tab", "\t"},
                                              {Qt::Key_Backtab, "Backtab", ""},
                                              {Qt::Key_Space, "Space", " "},
                                              {Qt::Key_Backspace, "Backspace", "\b"},
                                              {Qt::Key_Delete, "Delete", ""},
                                              {Qt::Key_Home, "Home", ""},
                                              {Qt::Key_End, "End", ""},
                                              {Qt::Key_PageUp, "PageUp", ""},
                                              {Qt::Key_PageDown, "PageDown", ""},
                                              {Qt::Key_Left, "Left", ""},
                                              {Qt::Key_Right, "Right", ""},
                                              {Qt::Key_Up, "Up", ""},
                                              {Qt::Key_Down, "Down", ""},
                                              {Qt::Key_Plus, "+", "+"},
                                              {Qt::Key_Minus, "-", "-"},
                                              {Qt::Key_Comma, ",", ","},
                                              {Qt::Key_Eacute, "\xc3\xa9", "\xc3\xa9"}};
  const KeyChoice& key = rng_.Pick(keys);
  static const std::vector<Qt::KeyboardModifiers> modifierChoices = {
      Qt::NoModifier,  Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::ControlModifier | Qt::ShiftModifier,
      Qt::MetaModifier};
  const Qt::KeyboardModifiers modifiers =
      modifierChoices[static_cast<std::size_t>(rng_.Weighted({55, 15, 15, 7, 5, 3}))];
  QString text;
  // With Ctrl, Alt or Meta a key is a command and carries no text. Shift turns "a" into "A", while
  // digits and signs stay as they are.
  if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    text = QString::fromUtf8(key.text);
    if (modifiers & Qt::ShiftModifier) text = text.toUpper();
  }
  ++kinds_["keys"];
  return {"key " + ModifierNames(modifiers) + key.name + " to " + Utf8(NameOf(window)),
          [this, window = QPointer<QWidget>(window), key = key.key, modifiers, text] {
            // A window without a native handle gets nothing, though the event still counts as
            // sent.
            if (window && window->windowHandle()) KeyClick(window->windowHandle(), key, modifiers, text);
          }};
}

// Asks the window to close by call, since the frame belongs to the window system. The window's
// close event still runs and can open a question or refuse.
Monkey::Event Monkey::CloseBox(QWidget* window) {
  ++kinds_["close boxes"];
  return {"close box of " + Utf8(NameOf(window)), [window = QPointer<QWidget>(window)] {
            if (window) window->close();
          }};
}

Monkey::Event Monkey::MenuItem() {
  std::vector<QAction*> items;
  // Walks submenus to any depth and gathers only items that can be chosen now; a disabled menu
  // hides all below it. A std::function is used so that the lambda can call itself.
  std::function<void(QMenu*)> collect = [&](QMenu* menu) {
    if (!menu->isEnabled()) return;
    for (QAction* item : menu->actions()) {
      if (item->isSeparator() || !item->isVisible() || !item->isEnabled()) continue;
      if (item->menu())
        collect(item->menu());
      else
        items.push_back(item);
    }
  };
  for (QAction* title : form_->menuBar()->actions())
    if (title->menu() && title->isVisible()) collect(title->menu());
  if (items.empty()) return ChildClick(form_.get());
  // The items that end the game in progress or the program come rarely, so that games are played
  // on to their end; with no game in progress New and Open are what there is to do.
  const bool inProgress = form_->Session().InProgress();
  int total = 0;
  std::vector<int> weights;
  for (QAction* item : items) {
    const int weight = item->objectName() == QStringLiteral("mn_Exit") ? 1
                       : EndsTheGame(item)                             ? (inProgress ? 1 : 10)
                                                                       : 20;
    weights.push_back(weight);
    total += weight;
  }
  // The draw is below the total, so the walk always stops inside the list. With weights 20, 1, 20
  // and a draw of 20, the first item takes off 20, and 0 is below 1, so the second is chosen.
  int draw = rng_.Below(total);
  std::size_t chosen = 0;
  while (draw >= weights[chosen]) draw -= weights[chosen++];
  QAction* item = items[chosen];
  ++kinds_["menu items"];
  // Triggers the item without opening its menu. The way through the open menu is tried by
  // MenuBarTitle followed by PopupEvent.
  return {"menu item " + Utf8(NameOf(item)), [item = QPointer<QAction>(item)] {
            if (item && item->isEnabled()) item->trigger();
          }};
}

Monkey::Event Monkey::MenuBarTitle() {
  QMenuBar* bar = form_->menuBar();
  std::vector<QAction*> titles;
  for (QAction* title : bar->actions())
    if (title->isVisible() && !bar->actionGeometry(title).isEmpty()) titles.push_back(title);
  if (titles.empty()) return ChildClick(form_.get());
  // The rectangle is in the bar's own coordinates, which is what Click expects. A menu opened this
  // way is a popup, so the next event comes from PopupEvent.
  const QRect r = bar->actionGeometry(rng_.Pick(titles));
  return Click(bar, QPoint(r.x() + rng_.Below(r.width()), r.y() + rng_.Below(r.height())), "menu-bar titles");
}

Monkey::Event Monkey::ToolBarButton() {
  std::vector<QToolButton*> buttons;
  for (QToolButton* button : form_->findChildren<QToolButton*>())
    if (Shown(button) && button->isEnabled() && button->window() == form_.get()) buttons.push_back(button);
  if (buttons.empty()) return ChildClick(form_.get());
  QToolButton* button = rng_.Pick(buttons);
  return Click(button, QPoint(rng_.Below(button->width()), rng_.Below(button->height())), "tool-bar buttons");
}

// A plain left click in the middle of the button, without random button or modifiers, so that
// turns keep passing. While the button is hidden or disabled, a menu item is chosen instead.
Monkey::Event Monkey::EndTurn() {
  QToolButton* button = form_->Button(QStringLiteral("sb_Endturn"));
  if (button && Shown(button) && button->isEnabled()) {
    ++kinds_["end turn"];
    QWidget* window = button->window();
    const QPoint at = button->mapTo(window, button->rect().center());
    return {"left click on sb_Endturn", [this, window = QPointer<QWidget>(window), at] {
              if (window) MouseClick(window, at, Qt::LeftButton, {}, false);
            }};
  }
  return MenuItem();
}

Monkey::Event Monkey::DialogAnswer(QWidget* dialog) {
  std::vector<QAbstractButton*> answers;
  // A message box lists its own answers. In other dialogs, push buttons count, and so do buttons
  // named with the prefix btn_, which need not be push buttons.
  if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
    for (QAbstractButton* button : box->buttons())
      if (Shown(button)) answers.push_back(button);
  } else {
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
      if (Shown(button) && button->window() == dialog &&
          (qobject_cast<QPushButton*>(button) || button->objectName().startsWith(QStringLiteral("btn_"))))
        answers.push_back(button);
  }
  // Without any answer button the first weight is 0 and the keys and the close box share the rest,
  // so a dialog with no buttons can still be left.
  switch (rng_.Weighted({answers.empty() ? 0 : 70, 12, 8, 10})) {
    case 0: {
      QAbstractButton* button = rng_.Pick(answers);
      QWidget* window = button->window();
      const QPoint at = button->mapTo(window, QPoint(rng_.Below(button->width()), rng_.Below(button->height())));
      ++kinds_["dialog answers"];
      return {"answer " + Utf8(NameOf(button)) + " \"" + Utf8(button->text()) + "\" in " + Utf8(NameOf(dialog)),
              [this, window = QPointer<QWidget>(window), at] {
                if (window) MouseClick(window, at, Qt::LeftButton, {}, false);
              }};
    }
    // Both cases do the same, giving 20% together while there are buttons. The draw below splits
    // that into 12% Escape and 8% Return.
    case 1:
    case 2: {
      const bool escape = rng_.Percent(60);
      ++kinds_["dialog answers"];
      return {std::string("answer ") + (escape ? "Escape" : "Return") + " in " + Utf8(NameOf(dialog)),
              [this, dialog = QPointer<QWidget>(dialog), escape] {
                if (dialog && dialog->windowHandle())
                  KeyClick(dialog->windowHandle(), escape ? Qt::Key_Escape : Qt::Key_Return, {},
                           escape ? QStringLiteral("\x1b") : QStringLiteral("\r"));
              }};
    }
    default: return CloseBox(dialog);
  }
}

// ---------------------------------------------------------------------------------------------
// Sending

void Monkey::MouseClick(QWidget* window, QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                        bool twice) {
  // Guards against the window being destroyed by the click itself: a press may close it, and the
  // pointer then turns null before the release or the second press.
  QPointer<QWindow> handle = window->windowHandle();
  if (!handle) return;
  const QPointF local(pos);
  const QPointF global = handle->mapToGlobal(pos);
  // Far apart, so that two clicks make a double click only when they are meant to.
  timestamp_ += 1000;
  // The remainder keeps the time within an int; it starts over after a million clicks. Both
  // presses of a double click carry the same time, which is what joins them.
  const int time = static_cast<int>(timestamp_ % 1000000000ul);
  for (int press = 0; press < (twice ? 2 : 1); ++press) {
    if (!handle) return;
    // The fourth argument is the set of buttons held after the event: the button itself on a
    // press, none on the release.
    qt_handleMouseEvent(handle, local, global, button, button, QEvent::MouseButtonPress, modifiers, time);
    if (!handle) return;
    qt_handleMouseEvent(handle, local, global, Qt::NoButton, button, QEvent::MouseButtonRelease, modifiers, time);
  }
}

void Monkey::KeyClick(QWindow* window, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QPointer<QWindow> handle = window;
  qt_handleKeyEvent(handle, QEvent::KeyPress, key, modifiers, text);
  // If the press opens a dialog, this line is reached only after that dialog has closed, and the
  // window may be gone by then.
  if (handle) qt_handleKeyEvent(handle, QEvent::KeyRelease, key, modifiers, text);
}

}  // namespace marevast::monkey
