// One machine's part of a game played by mail: it makes the game's first turn file, opens a turn
// file for the player on turn (the file checked, then that nation's password), and when that
// player ends the turn lets the computer nations play up to the next human and writes the next
// turn file.
//
// Everyone but the player at the desk is absent. Their battles are fought by the computer general
// (turns/ fights a battle with no side at the desk once the turn that started it has stopped),
// and what they would have been shown at a shared desk becomes a report in the turn file, shown
// when they open their next turn: the end of a battle with its figures, an offer of peace that
// nobody could answer (the war goes on, as "No" would have it), a peace between two humans that
// one of them could not agree to (no money changes hands, as "Cancel"), the fall of a leader. A
// message shown while nobody is at the desk goes to whoever plays next. The news list travels in
// the saved game itself, and every nation's "since your last turn" record beside it in the file.
//
// Once a player has ended the turn that player is absent too: the battles of the computer turns
// after it are fought by the general and reported in the next file like everyone else's.
#pragma once

#include <bitset>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mail/TurnFile.h"
#include "mail/TurnLedger.h"

namespace marevast {

class MailGame;

// The frontend of a game by mail: it wraps the desk's frontend, passes on what concerns the
// player at the desk and turns what concerns an absent player into reports.
class AbsentPlayersFrontend : public Frontend {
 public:
  AbsentPlayersFrontend(MailGame& game, Frontend& desk) : game_(game), desk_(desk) {}

  // PlayerQuestions: asked at the desk while someone sits there; for an absent player the report
  // goes into the turn file and the answer is the one that changes nothing.
  void ShowMessage(const std::string& text) override;
  void ShowQuestion(const std::string& text) override;
  Answer Confirm(const std::string& text) override;
  // The two other confirmations are answered as Confirm is: the desk is asked the question alone.
  Answer ConfirmYesNo(const std::string& text) override { return Confirm(text); }
  Answer ConfirmWithDetail(const std::string& text, const std::string&) override { return Confirm(text); }
  bool EndTurnWarning(const EndTurnCheck& check) override { return desk_.EndTurnWarning(check); }
  void PickLeaders() override { desk_.PickLeaders(); }
  void HumanLeaderFalls(int nation) override;
  void ShowBattleOver(const BattleOutcome& outcome) override;
  Answer OfferOfPeace(const OfferedPeaceTerms& terms) override;
  std::optional<int16_t> PeaceBetweenHumans(const HumanPeaceTerms& terms) override;

  // WindowManagement: the desk's windows.
  void RedrawSquare(int x, int y) override { desk_.RedrawSquare(x, y); }
  void PrintInfo() override;
  void ShowNews() override { desk_.ShowNews(); }
  void RefreshForms() override { desk_.RefreshForms(); }
  void OpenAllForms() override { desk_.OpenAllForms(); }
  void CloseAllForms() override { desk_.CloseAllForms(); }
  void EnableNation(int nation) override { desk_.EnableNation(nation); }
  void DisableNation(int nation) override { desk_.DisableNation(nation); }
  void SelectNation(int nation) override { desk_.SelectNation(nation); }
  void SetTurnTitle(const std::string& caption) override { desk_.SetTurnTitle(caption); }
  void TurnMenusOff() override { desk_.TurnMenusOff(); }
  void SetBusyCursor(bool busy) override { desk_.SetBusyCursor(busy); }
  void SetHints(bool shown) override { desk_.SetHints(shown); }
  int ScreenHeight() const override { return desk_.ScreenHeight(); }
  int MainClientTop() const override { return desk_.MainClientTop(); }
  void StoreMainWindowPos(int16_t (&mainpos)[4]) override { desk_.StoreMainWindowPos(mainpos); }
  void PlaceMainWindow(const int16_t (&mainpos)[4]) override { desk_.PlaceMainWindow(mainpos); }

  // Battlefield, SoundsAndPauses, NewsReport: a battle with no side at the desk is not shown.
  void StartBattle() override { desk_.StartBattle(); }
  void RedrawBattleSquare(int x, int y) override;
  void SetBattleCaption(const std::string& caption) override;
  void HighlightBattleSquares(int ax, int ay, int bx, int by) override;
  void CloseBattlefield() override { desk_.CloseBattlefield(); }
  bool ComputerGeneralInterrupted() override { return desk_.ComputerGeneralInterrupted(); }
  void MakeSound(int number) override;
  void Pause(int tenths) override;
  void NewsAdded(const NewsEvent& event, const std::string& text) override { desk_.NewsAdded(event, text); }

 private:
  // A battle is being fought with no side at the desk: nothing of it is shown or heard.
  bool UnseenBattle() const;
  bool AtDesk(int nation) const;
  bool NobodyAtDesk() const;

  MailGame& game_;
  Frontend& desk_;
};

class MailGame : private AwayTurnHandler {
 public:
  // Plays the game of ctx by mail from this desk; the ledger's folder is where this machine
  // remembers the turns it has seen. The context's frontend is wrapped while the object lives,
  // and its frontend and play control are as they were once it is gone.
  MailGame(GameContext& ctx, std::string ledgerFolder);
  ~MailGame();
  MailGame(const MailGame&) = delete;
  MailGame& operator=(const MailGame&) = delete;

  // Called with every turn file this desk makes, as soon as it is made (the caller writes it
  // where it goes and says whom to send it to).
  std::function<void(const std::vector<uint8_t>& bytes, const TurnFile& header)> turnWritten;

  // Makes the game in ctx (its human nations chosen) a game by mail: a key for every human
  // nation from its password (passwords holds one for each), a new game id, the context's choice
  // of the challenging computer fixed for the game; the computer nations
  // before the first human play, and turn 1 is written. sharedFolder marks a game whose players
  // keep the turns in a shared folder (the ledger keeps that folder for the game on this machine).
  FileResult Create(const std::map<int, std::string>& passwords, KeyCost cost, const std::string& sharedFolder = {});

  // Reads and checks a turn file (layout, signature, the game in it, and that it is no turn
  // played here already) without changing the game in ctx; Open's nation on turn is then the one
  // whose password Unlock wants. A game that is over needs no password (Unlock with any).
  FileResult Open(std::span<const uint8_t> bytes, const std::string& name);
  const TurnFile& Opened() const { return file_; }
  // The opened game, for what the caller shows before the password is given (its date).
  const GameState& OpenedGame() const { return *opened_; }
  // The password of the nation on turn: the opened game replaces the game in ctx (its generator,
  // the "since" records and the game's choice of computer included) and that player is at the desk. The turn has not
  // begun: the caller begins it as after loading a game (StartHumanTurn), and shows TakeReports() to the player. "This
  // is not the password of Rome." when it is not.
  FileResult Unlock(std::string_view password);
  std::vector<TurnReport> TakeReports();

  // End turn of the player at the desk: the rules' EndTurn, after which the next turn file is
  // written once the computer nations have played. False when the player chose to make more moves.
  bool EndTurn();
  // After a command that may have handed the turn on in another way (abdicating, a new player):
  // when no human nation is left, the last turn file says the game is over.
  void AfterPlay();

  bool Written() const { return written_; }
  int DeskNation() const { return desk_; }
  // The folder this machine keeps the game's turns in, empty when the players send them.
  std::string SharedFolder() const;

  GameContext& Context() { return ctx_; }
  // The frontend of the desk itself, for what the desk says to its own player about the game by
  // mail (where the turn file went); it bypasses the absent players' reports.
  Frontend& Desk() { return *deskFrontend_; }

  // Reports for absent players (AbsentPlayersFrontend adds them).
  void Report(int nation, std::vector<std::string> lines);

 private:
  friend class AbsentPlayersFrontend;
  uint16_t HumanNations() const;
  void AwayTurnReached(GameContext& ctx) override;
  void Write(uint8_t onturn);
  const SigningKey* KeyFor(int nation) const;

  GameContext& ctx_;
  Frontend* deskFrontend_;
  AbsentPlayersFrontend frontend_;
  TurnLedger ledger_;
  // What the context had before, put back when the game here ends.
  uint16_t awayBefore_;
  AwayTurnHandler* reachedBefore_;
  std::bitset<nationcount> challengingBefore_;
  TurnFile file_;
  std::vector<uint8_t> openedBytes_;
  std::unique_ptr<GameState> opened_;
  std::string openedName_;
  std::vector<SigningKey> signing_;  // the desk's player's key; every player's at creation
  std::vector<TurnReport> shown_;
  std::string folder_;
  int desk_ = -1;
  bool written_ = false;
};

}  // namespace marevast
