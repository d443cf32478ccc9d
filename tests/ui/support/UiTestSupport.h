// What the window tests share: a main window on the shipped scenario with scripted file dialogs
// and its autosaves in a temporary folder, a way to answer the modal dialogs a command opens, and
// the files the window writes read back.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "ui/FileDialogs.h"
#include "ui/QtPremierForm.h"

namespace marevast::ui::testing {

// Answers the open and save dialogs from a script; counts how often each was shown.
class ScriptedFileDialogs : public FileDialogs {
 public:
  std::deque<QString> openAnswers, saveAnswers;  // an empty text cancels
  int opens = 0, saves = 0;
  QString lastFolder;
  QString OpenGame(QWidget*, const QString& folder) override;
  QString SaveGame(QWidget*, const QString& folder) override;
  // Where turn files of games by mail go (an empty text cancels); the name the game offered.
  std::deque<QString> turnAnswers;
  int turnSaves = 0;
  QString offeredTurnName;
  QString SaveTurn(QWidget*, const QString& folder, const QString& name) override;
};

// A main window on the shipped scenario, shown, its game windows created.
struct MainWindowFixture {
  MainWindowFixture();
  // Every new game of this window starts from the seed: the computer nations play alike each run.
  explicit MainWindowFixture(uint32_t newGameSeed);
  ~MainWindowFixture();
  QTemporaryDir folder;  // autosaves and the test's saved games
  ScriptedFileDialogs dialogs;
  std::unique_ptr<QtPremierForm> form;
  QString FilePath(const QString& name) const { return folder.filePath(name); }

 private:
  explicit MainWindowFixture(std::optional<uint32_t> newGameSeed);
};

// Every modal dialog or message box opened while `action` runs is handed to the next handler in
// order (as the widget in front); a handler must close it. A modal window with no handler left is
// rejected and counted in `unexpected`, so a test never hangs.
class ModalScript {
 public:
  using Handler = std::function<void(QWidget*)>;
  ModalScript& Then(Handler handler) {
    handlers_.push_back(std::move(handler));
    return *this;
  }
  // What handles the modal windows that come after the scripted ones (instead of rejecting them).
  ModalScript& Otherwise(Handler handler) {
    otherwise_ = std::move(handler);
    return *this;
  }
  void Run(const std::function<void()>& action);
  int handled = 0;
  int unexpected = 0;
  QStringList seen;  // object names of the modal windows, in order

 private:
  std::deque<Handler> handlers_;
  Handler otherwise_;
};

// The widget named so inside the window, or null.
template <class W>
W* Child(QWidget* window, const QString& name) {
  return window->findChild<W*>(name);
}

// The nation buttons and Nations items, in nation order, as the main window names them.
QString NationButton(int nation);
QString NationItem(int nation);
// The check box a QtPickLeaders row carries ("cbx_carthage").
QString LeaderBox(int nation);

// Ticks the nations in the leaders dialog and presses OK.
ModalScript::Handler TickLeaders(std::vector<int> nations);
// Presses the button of that object name in the window in front.
ModalScript::Handler Press(const QString& buttonName);
// Answers a message box with that standard button.
ModalScript::Handler Answer(int standardButton);

// Goes on through whatever play brings: "End turn" in the warning, OK in message boxes, Yes in
// confirmations, a click on the hot-seat cover.
ModalScript::Handler CarryOn();

// Starts a new game through File > New with these nations human; the modal windows that follow
// are carried on through. Returns the object names of every modal window seen.
QStringList NewGameWith(QtPremierForm& form, std::vector<int> humans);
// Ends the turn with End turn, carrying on through whatever follows.
QStringList EndTurnCarryingOn(QtPremierForm& form);

// The whole file at path (a path as the window names it); the test fails when there is nothing
// to read.
std::vector<uint8_t> WrittenBytes(const QString& path);

// The turn a game is at: its calendar and the nation on turn (year, season, week, nation).
using Turn = std::tuple<int, int, int, int>;
Turn TurnOf(const GameState& s);
// The turn of the saved game at path, decoded over a copy of like; nothing for a file that holds
// no saved game.
std::optional<Turn> TurnIn(const QString& path, const GameState& like);

}  // namespace marevast::ui::testing
