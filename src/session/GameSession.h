// One game as a program plays it, with no window of its own: the game context (the turn sequence
// attached), the scenario every new game starts from, the game's own file, the commands that make,
// open and save a game, begin play, a turn or a battle and reset a battle, and the play models
// (unit map, area map, information window, battlefield) linked to each other.
//
// A game in progress is never closed before what replaces it is known to be sound: a new game
// reads the scenario into a copy first, an open checks the whole file first. Only then is the
// closeGame the caller handed in run (the windows of the game that ends go), and the game
// replaced. A damaged file or scenario leaves the game playing exactly as it was.
//
// The windows show the models: each attaches itself as the view of its own model (ShowUnitMapOn,
// ...) and the session links the models to each other: the area map's frame follows the unit
// map's view, a click on the area map moves it. Without windows (the simulator, tests) the
// models draw nowhere and the game plays the same.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/TBattleMap.h"
#include "state/FileResult.h"
#include "state/GameContext.h"
#include "turns/TurnSequence.h"
#include "views/TAreaMap.h"
#include "views/THumanFalls.h"
#include "views/TInformation.h"
#include "views/TUnitMap.h"

namespace marevast {

class DialogRunner;

class GameSession {
 public:
  // The windows of the game in progress close: it is about to be replaced.
  using CloseGame = std::function<void()>;

  // The game plays with the frontend and runs the unit map's dialogs through dialogs; both outlive
  // the session.
  GameSession(Frontend& ui, DialogRunner& dialogs);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  GameContext& Context() { return ctx_; }
  GameState& State() { return ctx_.state(); }
  const GameState& State() const { return ctx_.state(); }
  bool InProgress() const;

  // The game directory's files: the scenario every new game starts from, and the help.
  void UseGameFiles(const std::string& scenarioPath, const std::string& helpPath = {});
  const std::string& ScenarioPath() const { return State().datapath; }
  // Reads the scenario over the tables (before a game is opened over it); its fault, unshown.
  FileResult ReadScenario();
  // Reads the scenario and sets a new game up on it with the seed; the scenario's fault, unshown.
  FileResult StartNewGame(uint32_t seed);

  // File > New: asks before a game in progress is given up, reads the scenario into a copy (its
  // fault is shown and nothing changes), then closes the game and sets the new one up. False when
  // no new game was made.
  bool NewGame(uint32_t seed, const CloseGame& closeGame);
  // Checks the saved game at path without touching the game: its fault shown when it is refused.
  FileResult CheckSavedGame(const std::string& path);
  // File > Open of a saved game: checked first, then the game closed and the file loaded. A file
  // of the game's own (ownFile; an autosave is not) is where Save writes. The game is not resumed
  // yet (ResumeOpenedGame). On failure the fault has been shown and the game is as it was, closed
  // only when the file changed between its check and its load.
  FileResult Open(const std::string& path, bool ownFile, const CloseGame& closeGame = {});
  // Whether the game has a file of its own, which Save writes; until then Save needs a name.
  bool HasFile() const { return State().hasfile; }
  // The game is no longer the one in its file (a turn of a game by mail was opened over it).
  void ForgetFile() { State().hasfile = false; }
  const std::string& FilePath() const { return State().savepath; }
  // File > Save to the game's own file (HasFile).
  FileResult Save();
  // File > Save as: the file becomes the game's own once written. A file that cannot be written
  // is not the game's file: the path and HasFile stay as they were.
  FileResult SaveAs(const std::string& path);

  // Play begins as after the new-game dialog: the human on turn's turn, or the computer nations
  // play until a human's turn comes. Nothing without a game in progress.
  void BeginPlay();
  // A game opened goes on where it was saved: its battle resumes (the frontend's StartBattle) or
  // the turn on it begins.
  void ResumeOpenedGame();
  // A turn of a game by mail was opened: it begins as the turn loop would begin it.
  void BeginOpenedTurn();
  // The Game menu: the human's turn ends (the computer nations play, the next human turn
  // begins); a leader joins; a nation is taken over; the leader on turn abdicates.
  bool EndTurn();
  void NewPlayer();
  void NewNation();
  void Abdicate();
  // The report of a human leader's fall, shown by the frontend's HumanLeaderFalls.
  THumanFalls FallenLeaderReport(int nation) const { return THumanFalls(State(), nation); }

  // The battle the rules set up (they told the frontend StartBattle) begins: the computer sides
  // deploy or move until a human side is on turn, and the information text is cleared for it.
  void BeginBattle();
  // The battle in progress is dropped (a new game or another game opened over it).
  void ResetBattle();

  // The nation on turn shows that nation (nationcount: all), and its status is told.
  void SelectNation(int nation);
  // The nation on turn's hints on or off.
  void ToggleNationHints();

  // The play models.
  TUnitMap& UnitMap() { return unitMap_; }
  TAreaMap& AreaMap() { return areaMap_; }
  TInformation& Information() { return information_; }
  TBattleMap& Battlefield() { return battlefield_; }
  // The window that shows each model; null: none. The area map's frame follows the unit map only
  // while the area map is on the screen (areaMapShown).
  void ShowUnitMapOn(UnitMapView* view) { unitMapView_.window = view; }
  void ShowAreaMapOn(AreaMapView* view, std::function<bool()> areaMapShown);
  void ShowInformationOn(InformationView* view) { informationView_.window = view; }

 private:
  // The unit map's view: its window, then the links to the other models.
  struct UnitMapRelay : UnitMapView {
    explicit UnitMapRelay(GameSession& session) : session(session) {}
    void RepaintSquares() override;
    void PrintMapSquare(TCoords c) override;
    void DrawSelectionMark(TCoords c) override;
    void ButtonsChanged() override;
    void ViewChanged() override;
    void OverlayChanged() override;
    GameSession& session;
    UnitMapView* window = nullptr;
  };
  struct AreaMapRelay : AreaMapView {
    void DrawMap(int image, PixelRect rect) override;
    void DrawPoint(int marker, PixelRect rect, RasterOp op) override;
    AreaMapView* window = nullptr;
    std::function<bool()> shown;
  };
  // Without a window the information page is laid out in a fixed width per character.
  struct InformationRelay : InformationView {
    static constexpr int characterwidth = 6;
    int TextWidth(std::string_view text) const override;
    InformationView* window = nullptr;
  };

  GameContext ctx_;
  UnitMapRelay unitMapView_{*this};
  AreaMapRelay areaMapView_;
  InformationRelay informationView_;
  TUnitMap unitMap_;
  TAreaMap areaMap_;
  TInformation information_;
  TBattleMap battlefield_;
};

}  // namespace marevast
