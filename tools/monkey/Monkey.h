// The random-event tester: runs the game's real windows (on the offscreen platform) and sends them
// random events, as a careless player would: clicks with any button anywhere on every visible
// window, keys with and without modifiers, menu items, tool-bar buttons and random answers to
// every message box and dialog that opens, the close boxes included. Play goes on through computer
// turns, battles, falls of leaders, new games and restarts of the program; the game's invariants
// are checked after every event, and the first violation ends the run. Every command reaches the
// game as a player's does: through the main window, which hands it to its game session.
//
// The same seed gives the same run: events come from the tester's own generator, every new game is
// seeded from it, and the game plays without sounds and timed pauses. The file dialogs answer from
// the generator too, with a few files in the tester's own folder (saved games, a cut one, one that
// is no saved game, one that does not exist), so the tester never writes outside that folder.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MonkeyRandom.h"
#include "Watchdog.h"
#include "ui/QtPremierForm.h"

class QAction;
class QWidget;
class QWindow;

namespace marevast::monkey {

struct MonkeyOptions {
  long events = 10000;
  uint64_t seed = 1;
  bool trace = false;     // print every event as it is sent
  QString gameDirectory;  // scenario, sounds and help; the program's own lookup when empty
  QString workFolder;     // autosaves, saved games and the automaton's pictures
};

class Monkey : public QObject {
 public:
  explicit Monkey(MonkeyOptions options);
  ~Monkey() override;

  // Runs the program until every event is sent; the exit status (0: no violation).
  int Run();

 private:
  struct Event {
    std::string description;
    std::function<void()> send;
  };

  void StartProgram();
  QTimer& Ticker(std::size_t depth);
  void Tick(std::size_t depth);
  void SendEvent(Event event);
  void CloseWhatIsOpen();
  void AfterEvent(const std::string& description);
  void Observe();
  void Violation(const std::string& description, const std::vector<std::string>& lines);
  void PrintSummary() const;

  // Choosing the event.
  Event ChooseEvent();
  Event PopupEvent(QWidget* popup);
  Event ModalEvent(QWidget* modal);
  Event WindowEvent();
  Event Click(QWidget* widget, QPoint pos, const char* kind);
  Event RandomClick(QWidget* window);
  Event ChildClick(QWidget* window);
  Event Key(QWidget* window);
  Event CloseBox(QWidget* window);
  Event MenuItem();
  Event MenuBarTitle();
  Event ToolBarButton();
  Event EndTurn();
  Event DialogAnswer(QWidget* dialog);
  std::vector<QWidget*> VisibleWindows() const;

  // Sending it through the window system, as the platform would.
  void MouseClick(QWidget* window, QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, bool twice);
  void KeyClick(QWindow* window, int key, Qt::KeyboardModifiers modifiers, const QString& text);

  MonkeyOptions options_;
  MonkeyRandom rng_;
  Watchdog watchdog_;
  std::vector<std::unique_ptr<QTimer>> tickers_;
  std::unique_ptr<ui::FileDialogs> fileDialogs_;
  std::unique_ptr<ui::QtPremierForm> form_;

  std::vector<int> busyLevels_;  // event-loop levels of the events under way
  long sent_ = 0, closing_ = 0;
  unsigned long timestamp_ = 0;
  std::deque<std::string> recent_;
  bool failed_ = false;
  // The first violation seen inside a dialog while the rule that opened it is still at work.
  struct MidChange {
    std::string description;
    std::vector<std::string> lines;
  };
  std::optional<MidChange> midChange_;
  long midChangeChecks_ = 0;

  // What the run played.
  std::map<std::string, long> kinds_;
  std::map<QString, long> windowsSeen_;
  QPointer<QWidget> lastModal_;
  long programStarts_ = 0;
  long humanTurns_ = 0, computerTurns_ = 0, battles_ = 0, gamesEnded_ = 0;
  long long lastTurn_ = -1;
  bool lastBattle_ = false, lastInProgress_ = false;
};

}  // namespace marevast::monkey
