/*
 * Drives one game by passing commands to the turn, file and battle functions on a shared context,
 * and joins the play models to whatever windows are attached. NewGame and Open first try their
 * file on a scratch copy of the state, then run closeGame, and only then replace the live state.
 * The models draw through relay objects, which pass a call on when a window is set.
 */
#include "session/GameSession.h"

#include <cstring>
#include <memory>

#include "combat/BattleChecks.h"
#include "state/FileIO.h"
#include "state/NewGame.h"
#include "state/SavedGame.h"
#include "state/ScenarioFile.h"
#include "state/SharedOps.h"
#include "views/Information.h"

namespace marevast {

// Members are built in the order the class declares them, so the context and the relays must stay
// declared ahead of the models that are handed them here.
GameSession::GameSession(Frontend& ui, DialogRunner& dialogs)
    : ctx_(ui),
      unitMap_(ctx_, unitMapView_, dialogs),
      areaMap_(ctx_, areaMapView_),
      information_(ctx_, informationView_),
      battlefield_(ctx_) {
  // The game goes on after a battle and a leader's fall through the turn loop.
  AttachTurnSequence(ctx_);
  // The area map's frame marks the unit map's view and a click on it moves that view.
  areaMap_.AttachUnitMap(&unitMap_);
}

bool GameSession::InProgress() const { return GameInProgress(State()); }

// ---------------------------------------------------------------------------------------------
// The game's files

void GameSession::UseGameFiles(const std::string& scenarioPath, const std::string& helpPath) {
  State().datapath = scenarioPath;
  State().helppath = helpPath;
}

// The namespace prefix is needed because the member of the same name hides the free function.
FileResult GameSession::ReadScenario() { return marevast::ReadScenario(State(), ScenarioPath()); }

// This reads straight over the live tables, with no question, scratch copy or message; NewGame is
// the one that guards a game in progress.
FileResult GameSession::StartNewGame(uint32_t seed) {
  const FileResult read = ReadScenario();
  if (read) SetUpNewGameWithSeed(ctx_, seed);
  return read;
}

bool GameSession::NewGame(uint32_t seed, const CloseGame& closeGame) {
  GameState& s = State();
  if (InProgress() && ctx_.ui().ConfirmYesNo("Are you sure you want to start a new game ?") != Answer::Yes)
    return false;
  // The scratch starts as a copy of the live state, so whatever the scenario reader does not set
  // keeps its present value when the scratch is copied back.
  auto scenario = std::make_unique<GameState>(s);
  if (const FileResult read = marevast::ReadScenario(*scenario, ScenarioPath()); !read) {
    ctx_.ui().ShowMessage(read.message);
    return false;
  }
  // closeGame runs after the scenario has been read and before the state is overwritten, so the
  // closing windows still find the old game.
  if (closeGame) closeGame();
  s = *scenario;
  SetUpNewGameWithSeed(ctx_, seed);
  return true;
}

FileResult GameSession::CheckSavedGame(const std::string& path) {
  std::vector<uint8_t> bytes;
  const std::size_t largest = LargestSavedGame();
  FileResult result = ReadWholeFile(path, largest, bytes);
  if (result) {
    // Decoding goes into a scratch state, so a file that fails halfway leaves the live game
    // untouched.
    auto scratch = std::make_unique<GameState>(State());
    result = DecodeSavedGame(bytes, *scratch, path, CheckBattleInProgress);
  }
  if (!result) ctx_.ui().ShowMessage(result.message);
  return result;
}

FileResult GameSession::Open(const std::string& path, bool ownFile, const CloseGame& closeGame) {
  if (FileResult checked = CheckSavedGame(path); !checked) return checked;
  if (closeGame) closeGame();
  const FileResult loaded = LoadGame(ctx_, path, CheckBattleInProgress);
  // An autosave sets savepath too, but with hasfile false Save refuses to write there until SaveAs
  // has succeeded.
  if (loaded) {
    State().savepath = path;
    State().hasfile = ownFile;
  }
  return loaded;
}

FileResult GameSession::Save() {
  if (!HasFile()) return FileResult::Failure("The game has no file of its own yet.");
  return SaveGame(ctx_, FilePath());
}

FileResult GameSession::SaveAs(const std::string& path) {
  const FileResult saved = SaveGame(ctx_, path);
  if (saved) {
    State().savepath = path;
    State().hasfile = true;
  }
  return saved;
}

// ---------------------------------------------------------------------------------------------
// Play

void GameSession::BeginPlay() {
  const GameState& s = State();
  if (!InProgress()) return;
  // The range test guards the index; a turn that names no nation goes to NextPlayer, as a computer
  // nation's does.
  if (ValidNation(s.turn) && s.nations[s.turn].human)
    StartHumanTurn(ctx_);
  else
    NextPlayer(ctx_);
}

void GameSession::ResumeOpenedGame() {
  if (State().battleon)
    ctx_.ui().StartBattle();
  else
    StartTurn(ctx_);
}

void GameSession::BeginOpenedTurn() { BeginHumanTurn(ctx_); }

bool GameSession::EndTurn() { return marevast::EndTurn(ctx_); }
void GameSession::NewPlayer() { marevast::NewPlayer(ctx_); }
void GameSession::NewNation() { marevast::NewNation(ctx_); }
void GameSession::Abdicate() { marevast::Abdicate(ctx_); }

void GameSession::BeginBattle() {
  battlefield_.StartBattle();
  GameState& s = State();
  std::memset(s.infolines, 0, sizeof s.infolines);
  s.infolast = -1;
}

void GameSession::ResetBattle() {
  State().battleon = false;
  State().deployed = false;
}

void GameSession::SelectNation(int nation) {
  GameState& s = State();
  // The two tests are separate because nationcount, which stands for all nations, is stored as the
  // choice but has no status to show.
  if (ValidNation(s.turn)) s.nations[s.turn].shownat = static_cast<int16_t>(nation);
  if (ValidNation(nation)) ShowNationStatus(ctx_, nation);
}

void GameSession::ToggleNationHints() {
  GameState& s = State();
  if (ValidNation(s.turn)) s.nations[s.turn].hints = s.nations[s.turn].hints ? 0 : 1;
}

// ---------------------------------------------------------------------------------------------
// The models' windows and links

void GameSession::ShowAreaMapOn(AreaMapView* view, std::function<bool()> areaMapShown) {
  areaMapView_.window = view;
  areaMapView_.shown = std::move(areaMapShown);
}

void GameSession::UnitMapRelay::RepaintSquares() {
  if (window) window->RepaintSquares();
}
void GameSession::UnitMapRelay::PrintMapSquare(TCoords c) {
  if (window) window->PrintMapSquare(c);
}
void GameSession::UnitMapRelay::DrawSelectionMark(TCoords c) {
  if (window) window->DrawSelectionMark(c);
}
void GameSession::UnitMapRelay::ButtonsChanged() {
  if (window) window->ButtonsChanged();
}
void GameSession::UnitMapRelay::OverlayChanged() {
  if (window) window->OverlayChanged();
}
void GameSession::UnitMapRelay::ViewChanged() {
  if (window) window->ViewChanged();
  // The area map's frame follows the view, where the area map is seen.
  const AreaMapRelay& area = session.areaMapView_;
  // The window is told first, then the frame moves. shown must be tested before it is called, as
  // calling an empty std::function throws.
  if (area.window && area.shown && area.shown()) session.areaMap_.UnitMapCursor();
}

void GameSession::AreaMapRelay::DrawMap(int image, PixelRect rect) {
  if (window) window->DrawMap(image, rect);
}
void GameSession::AreaMapRelay::DrawPoint(int marker, PixelRect rect, RasterOp op) {
  if (window) window->DrawPoint(marker, rect, op);
}

int GameSession::InformationRelay::TextWidth(std::string_view text) const {
  // Without a window a text of 10 characters measures 60, so the layout does not depend on a font.
  return window ? window->TextWidth(text) : static_cast<int>(text.size()) * characterwidth;
}

}  // namespace marevast
