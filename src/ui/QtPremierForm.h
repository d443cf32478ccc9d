// The main window: it owns the game session and shows it. It carries the menus and the tool bar
// every command starts from (each calls the session), opens and closes the game windows around
// each human turn, hands the windows their models from the session and plays the sounds. Its
// client area is only the 28-pixel tool bar; the game windows float above it.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "session/GameSession.h"
#include "state/GameContext.h"
#include "ui/GameWindows.h"
#include "ui/QtDialogRunner.h"
#include "ui/QtFrontend.h"

class QToolButton;
class QMenu;

namespace marevast::ui {

class Autosaver;
class BusyCursor;
class FileDialogs;
class HelpWindow;
class MailDesk;
class SoundPlayer;

class QtPremierForm : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int helpcontext = 1;
  static constexpr int toolbarheight = 28, buttonsize = 22;
  static constexpr int allnations = nationcount;  // the "All nations" button and item

  struct Options {
    // The folder of the scenario, "WAVS" and "help"; FindGameDirectory() when empty.
    QString gameDirectory;
    // The open and save dialogs; the player's own when null (tests script them).
    FileDialogs* fileDialogs = nullptr;
    // Where autosave.sav goes; the player's data directory when empty.
    QString autosaveDirectory;
    // No one at the desk (the screenshots, the random-event tester): a scenario that cannot be
    // read at start is reported on standard error instead of in a message box.
    bool unattended = false;
    // With two or more human nations each turn opens behind a covering window.
    bool hotSeatCover = true;
    // The game's sounds and the battlefield's timed pauses. Off, the game plays at once: the
    // random-event tester and the benchmarks run that way.
    bool soundsAndPauses = true;
    // Where a new game (and the automaton viewer) takes its seed; the clock when empty. The
    // random-event tester seeds from its own sequence so that a run can be repeated.
    std::function<uint32_t()> clockSeed;
  };

  // The creation handler: menus off, paths, the scenario read and a game set up. Without its
  // scenario there is no game to set up: the message is given and ScenarioRead() is false, and
  // the program does not go on.
  explicit QtPremierForm(Options options);
  QtPremierForm() : QtPremierForm(Options{}) {}
  ~QtPremierForm() override;

  GameSession& Session() { return session_; }
  GameContext& Context() { return session_.Context(); }
  GameState& State() { return session_.State(); }
  GameWindows& Windows() { return windows_; }
  DialogRunner& Dialogs() { return dialogRunner_; }
  bool MayClose() const { return mayclose_; }
  bool HintsShown() const { return hintsShown_; }
  bool SoundsAndPauses() const { return options_.soundsAndPauses; }
  QString GameDirectory() const { return gameDirectory_; }
  bool ScenarioRead() const { return scenarioRead_; }
  const Options& StartOptions() const { return options_; }
  // The game by mail played at this desk, if any.
  MailDesk& Mail() { return *mail_; }

  // Play begins as after the new-game dialog: menus on, every nation enabled, and the first
  // human turn (after the computer nations before it); menus off when nobody is human.
  void BeginPlay();

  // File menu.
  void NewGame();
  void OpenGameFile();
  // Opens that saved game (or turn file of a game by mail) as Open does after its dialog; false
  // when it could not be loaded.
  bool OpenGameFileNamed(const QString& path);
  // The same for a path as the file system spells it (the command line's bytes).
  bool OpenLocalGameFile(const std::string& localPath);
  // The game now in the tables was opened: menus on, the nations that live enabled, the title.
  void ShowOpenedGame();
  // A turn of a game by mail was opened: it begins as the turn loop would begin it.
  void PlayOpenedTurn();
  // The windows of the game in progress go, and its game by mail ends, before another game
  // replaces it (a new game, a saved game or a turn file opened).
  void CloseGameInProgress();
  void SaveGameFile();
  void SaveGameFileAs();
  void Quit();
  // Waits for an autosave under way and shows what it has to tell.
  void FinishAutosave();
  // Game menu.
  void EndTurn();
  void NewPlayer();
  void NewNation();
  void Abdicate();
  // Strategy menu, its buttons and "Find a city" (by the item's object name).
  void StrategicDecision(const QString& itemName);
  void ShowOnAreaMap(AreaMapCommand command);
  // The Unit map menu's orders, passed to the unit map (by the item's object name).
  void UnitMapAction(const QString& itemName);
  void ChangeNation(int nation);
  // Help menu.
  void HelpTopics();
  void ToggleHints();
  void About();
  // Opens the help on the page of a help context.
  // The page of the first key the help's table names (HelpKeysOf); the contents for none.
  void ShowHelp(const QStringList& pages);

  // Operations the rules and the other windows use.
  void RefreshForms();
  void OpenAllForms();
  // The player's turn is over: layouts stored, menus off. With one human player the windows stay
  // on the screen for his next turn (HideGameWindows when something else comes first); with
  // players sharing the desk they go at once.
  void CloseAllForms();
  // The three game windows off the screen: another player's turn, a battle, no game.
  void HideGameWindows();
  void StoreFormPositions();
  void TurnMenusOn();
  void TurnMenusOff();
  void EnableNation(int nation);
  void DisableNation(int nation);
  void SelectNation(int nation);
  void MakeSound(int number);
  void SetCaption(const QString& caption);
  void StartBattle();
  void ResetBattle();
  // The battle is over: the battlefield and the information window are hidden (the rules then
  // show the end-of-battle dialog and hand play on, which is the battle's conclusion).
  void CloseBattlefield();
  void HumanLeaderFalls(int nation);
  void SetHints(bool shown);
  void SetBusyCursor(bool busy);
  // The "End turn ?" dialog with its lines and the squares they speak of; true for "End turn".
  bool EndTurnWarning(const std::vector<std::string>& lines, const std::vector<TCoords>& squares = {});
  // The "Human and computer leaders" dialog; with offerMail (File > New) it offers a game by mail,
  // and returns whether the players chose one.
  bool PickLeaders(bool offerMail = false);

  // Creates the game windows that exist (area map, unit map, information, battlefield), in that
  // order; main() calls it right after creating the main window.
  void CreateGameWindows();

  // Controls by object name (tests and the screenshot run find them the same way).
  QAction* Item(const QString& name) const;
  QToolButton* Button(const QString& name) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildToolBar();
  void BuildMenus();
  // The Unit map menu's aids to play: the next army or fleet that can move, the view centred on
  // the selection, and the reach and way shown or not.
  void AddUnitMapAids(QMenu* unit);
  QAction* AddItem(QMenu* menu, const char* name, const char* caption, const char* shortcut = nullptr);
  QToolButton* AddButton(QWidget* bar, const char* name, const char* hint, QIcon icon);
  std::vector<QMenu*> TurnMenus() const;
  std::vector<GameToolWindow*> ToolWindows() const;
  bool CheckQuit();
  // What happens when a human turn begins (as opposed to the windows coming back after a battle).
  void TurnBegins();
  int ShownNation() const;
  int HumanPlayers() const;
  uint32_t NewGameSeed() const;

  Options options_;
  QtFrontend frontend_;
  QtDialogRunner dialogRunner_;
  GameSession session_;
  GameWindows windows_;
  QString gameDirectory_;
  std::unique_ptr<SoundPlayer> sounds_;
  std::unique_ptr<Autosaver> autosave_;
  QString autosaveNotice_;  // what the turn's autosave has to tell, until the windows are open
  void ShowAutosaveNotice();
  HelpWindow* help_ = nullptr;
  BusyCursor* cursor_ = nullptr;  // a child of this window
  std::unique_ptr<MailDesk> mail_;

  std::vector<QToolButton*> toolButtons_;  // in tool-bar order, sb_Open first
  int romeButton_ = 0;                     // position of sb_Rome among them
  std::map<QString, QAction*> items_;
  std::array<QAction*, nationcount + 1> nationItems_{};
  QMenu* nationsMenu_ = nullptr;
  QMenu* helpMenu_ = nullptr;

  bool scenarioRead_ = false;
  bool mayclose_ = false;
  bool hintsShown_ = true;
  // The turn (year, season, week, playpos) whose windows were last opened, so the autosave and
  // the hot-seat cover come once per turn and not when the windows return after a battle.
  std::tuple<int, int, int, int> openedTurn_{-1, -1, -1, -1};
  // The nation whose turn the game windows on the screen were opened for; -1 when they are hidden.
  int windowsFor_ = -1;
};

}  // namespace marevast::ui
