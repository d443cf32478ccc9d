/*
 * Runs one desk's share of a game passed between players as signed turn files. Create, or Open
 * followed by Unlock, sets up the game in the context; play then follows the rules' turn sequence,
 * and Write makes the next file when an absent human's turn is reached or the game is over.
 * Meanwhile the context's frontend is an AbsentPlayersFrontend, which passes calls to the desk or
 * turns them into reports collected in file_. The parts share play.away, desk_ and written_: who
 * is absent, whose key signs, and whether this desk has already made its file.
 */
#include "mail/MailGame.h"

#include <sodium.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "combat/TBattleMap.h"
#include "state/SavedGame.h"
#include "state/SharedOps.h"
#include "turns/TurnSequence.h"
#include "views/TBattleOver.h"
#include "views/TBattlePols.h"
#include "views/THumanFalls.h"

namespace marevast {

// ---------------------------------------------------------------------------------------------
// What absent players are shown

bool AbsentPlayersFrontend::UnseenBattle() const { return BattleOfAbsentPlayers(game_.ctx_); }

// A computer nation is never at the desk, so false does not mean an absent human; ShowBattleOver
// tests human again before it writes a report.
bool AbsentPlayersFrontend::AtDesk(int nation) const {
  const GameState& s = game_.ctx_.state();
  return ValidNation(nation) && s.nations[nation].human != 0 && !game_.ctx_.play.Away(nation);
}

// This holds while the computer nations play after EndTurn, because every human is marked away by
// then.
bool AbsentPlayersFrontend::NobodyAtDesk() const {
  for (int n = 0; n < nationcount; ++n)
    if (AtDesk(n)) return false;
  return true;
}

void AbsentPlayersFrontend::MakeSound(int number) {
  if (!UnseenBattle()) desk_.MakeSound(number);
}
void AbsentPlayersFrontend::RedrawBattleSquare(int x, int y) {
  if (!UnseenBattle()) desk_.RedrawBattleSquare(x, y);
}
// Dropping the pause lets an unseen battle run through without waiting.
void AbsentPlayersFrontend::Pause(int tenths) {
  if (!UnseenBattle()) desk_.Pause(tenths);
}
void AbsentPlayersFrontend::PrintInfo() {
  if (!UnseenBattle()) desk_.PrintInfo();
}
void AbsentPlayersFrontend::SetBattleCaption(const std::string& caption) {
  if (!UnseenBattle()) desk_.SetBattleCaption(caption);
}
void AbsentPlayersFrontend::HighlightBattleSquares(int ax, int ay, int bx, int by) {
  if (!UnseenBattle()) desk_.HighlightBattleSquares(ax, ay, bx, by);
}

void AbsentPlayersFrontend::ShowMessage(const std::string& text) {
  if (NobodyAtDesk())
    game_.Report(nextPlayerReport, {text});
  else
    desk_.ShowMessage(text);
}

void AbsentPlayersFrontend::ShowQuestion(const std::string& text) {
  if (NobodyAtDesk())
    game_.Report(nextPlayerReport, {text});
  else
    desk_.ShowQuestion(text);
}

// Only Yes lets a destructive order go on; with nobody to ask, nothing destructive is done.
Answer AbsentPlayersFrontend::Confirm(const std::string& text) {
  return NobodyAtDesk() ? Answer::Cancel : desk_.Confirm(text);
}

void AbsentPlayersFrontend::ShowBattleOver(const BattleOutcome& outcome) {
  const GameState& s = game_.ctx_.state();
  // The window's class is built only for its label texts, so the report carries the same figures
  // as the screen.
  const TBattleOver over(s, outcome);
  std::vector<std::string> lines = {"While you were away a battle was fought.", over.lbl_victory, ""};
  // The number is where each side's rows begin in lbl_no: 0 to 5 hold the winner's start, 6 to 11
  // its finish and 12 to 17 the loser's start. The loser's finish is written as 0.
  const std::pair<const std::string*, int> armies[] = {{&over.lbl_winner, 0}, {&over.lbl_loser, 12}};
  for (const auto& [title, first] : armies) {
    lines.push_back(*title + "             start      finish");
    for (int row = 0; row < 6; ++row) {
      std::string line = std::string("  ") + TBattleOver::rowCaptions[row];
      line.resize(18, ' ');
      const std::string start = over.lbl_no[first + row];
      const std::string finish = first == 0 ? over.lbl_no[6 + row] : "0";
      // Padding on the left lines the numbers up at their right edge, in columns of 10 and 12:
      // start 1200 gets 6 blanks and finish 850 gets 9. At least one blank stays, so a long number
      // cannot run into its neighbour.
      lines.push_back(line + std::string(std::max<int>(1, 10 - static_cast<int>(start.size())), ' ') + start +
                      std::string(std::max<int>(1, 12 - static_cast<int>(finish.size())), ' ') + finish);
    }
  }
  lines.push_back(over.lbl_money);
  lines.push_back(over.lbl_supply);
  bool shown = false;
  // Each absent human side gets its own copy of the lines. The desk's window opens once after the
  // loop, even when both sides sit there.
  for (int nation : {outcome.winnat, outcome.losenat}) {
    if (AtDesk(nation)) {
      shown = true;
    } else if (ValidNation(nation) && s.nations[nation].human != 0) {
      game_.Report(nation, lines);
    }
  }
  if (shown) desk_.ShowBattleOver(outcome);
}

Answer AbsentPlayersFrontend::OfferOfPeace(const OfferedPeaceTerms& terms) {
  const GameState& s = game_.ctx_.state();
  // The offer goes to the winner if it is human, otherwise to the loser.
  const int human = s.nations[terms.win].human != 0 ? terms.win : terms.lose;
  if (AtDesk(human)) return desk_.OfferOfPeace(terms);
  const TBattlePols pols(s, terms);
  game_.Report(human, {pols.lbl_result1, TBattlePols::lbl_result2, pols.lbl_terms1, pols.lbl_terms2, pols.lbl_terms3,
                       "With nobody to answer the offer, the war goes on."});
  return Answer::No;
}

// Two leaders make peace only together: with one of them away, no money changes hands.
std::optional<int16_t> AbsentPlayersFrontend::PeaceBetweenHumans(const HumanPeaceTerms& terms) {
  if (AtDesk(terms.win) && AtDesk(terms.lose)) return desk_.PeaceBetweenHumans(terms);
  const GameState& s = game_.ctx_.state();
  for (int nation : {static_cast<int>(terms.win), static_cast<int>(terms.lose)}) {
    // Only an absent side needs the report; with both away, each gets one naming the other.
    if (AtDesk(nation)) continue;
    const int other = nation == terms.win ? terms.lose : terms.win;
    game_.Report(nation, {"After the battle no reparations were agreed with " +
                          std::string(Text(s.nations[other].name)) + ": the two leaders were not at one table."});
  }
  return std::nullopt;
}

void AbsentPlayersFrontend::HumanLeaderFalls(int nation) {
  if (AtDesk(nation)) {
    desk_.HumanLeaderFalls(nation);
    return;
  }
  // The texts are made from the state at the moment of the fall, since the player reads them only
  // when a later file is opened.
  const THumanFalls falls(game_.ctx_.state(), nation);
  game_.Report(nation, {"End of Game", falls.result1, falls.result2, falls.changes, "", falls.nat1, falls.pop1,
                        falls.cities1, falls.money1, "", falls.nat2, falls.pop2, falls.cities2, falls.money2});
}

// ---------------------------------------------------------------------------------------------
// The game on this machine

MailGame::MailGame(GameContext& ctx, std::string ledgerFolder)
    : ctx_(ctx),
      deskFrontend_(ctx.frontend),
      frontend_(*this, *ctx.frontend),
      ledger_(std::move(ledgerFolder)),
      awayBefore_(ctx.play.away),
      reachedBefore_(ctx.play.awayTurn),
      challengingBefore_(ctx.challenging) {
  // Replaced only after deskFrontend_ and frontend_ have taken the old frontend, which must exist
  // because it is dereferenced above. The context now points into this object, so the object must
  // stay where it is.
  ctx_.frontend = &frontend_;
  ctx_.play.awayTurn = this;
}

// Only the frontend and the play control are put back; the game state stays as it was played.
MailGame::~MailGame() {
  ctx_.frontend = deskFrontend_;
  ctx_.play.awayTurn = reachedBefore_;
  ctx_.play.away = awayBefore_;
  ctx_.challenging = challengingBefore_;
}

uint16_t MailGame::HumanNations() const {
  uint16_t mask = 0;
  for (int n = 0; n < nationcount; ++n)
    if (ctx_.state().nations[n].human != 0) mask = static_cast<uint16_t>(mask | 1u << n);
  return mask;
}

// The pointer leads into signing_ and holds only until that vector changes. Null tells Write that
// this desk cannot sign.
const SigningKey* MailGame::KeyFor(int nation) const {
  for (const SigningKey& k : signing_)
    if (k.nation == nation) return &k;
  return nullptr;
}

void MailGame::Report(int nation, std::vector<std::string> lines) {
  // Reports gather in file_ until Write copies them into the next file.
  file_.reports.push_back({static_cast<uint8_t>(nation), std::move(lines)});
}

std::string MailGame::SharedFolder() const { return folder_; }

FileResult MailGame::Create(const std::map<int, std::string>& passwords, KeyCost cost,
                            const std::string& sharedFolder) {
  const GameState& s = ctx_.state();
  // sodium_init returns 1 when the library is already running, so only a negative result is a
  // failure.
  if (sodium_init() < 0)
    return FileResult::Failure("The game by mail cannot be made: the cryptography library does not start.");
  if (s.battleon)
    return FileResult::Failure("A game in the middle of a battle cannot be played by mail: finish the battle first.");
  file_ = TurnFile{};
  signing_.clear();
  // A key is made for every human nation because the computer nations may play first, and whoever
  // is then reached signs turn 1. The context is not changed before all keys exist, so a missing
  // password leaves its game as it was.
  for (int n = 0; n < nationcount; ++n) {
    if (s.nations[n].human == 0) continue;
    const auto password = passwords.find(n);
    if (password == passwords.end() || password->second.empty())
      return FileResult::Failure("The game by mail cannot be made: " + NationName(s, n) + " has no password.");
    NationKey key;
    SigningKey signing;
    if (!MakeNationKey(n, password->second, cost, key, signing))
      return FileResult::Failure("The game by mail cannot be made: the key of " + NationName(s, n) +
                                 " could not be derived (not enough memory).");
    file_.keys.push_back(key);
    signing_.push_back(signing);
  }
  if (file_.keys.empty()) return FileResult::Failure("The game by mail cannot be made: no nation is led by a human.");
  randombytes_buf(file_.gameid.data(), file_.gameid.size());
  file_.turnno = 0;  // the first file written is turn 1
  file_.flags = sharedFolder.empty() ? 0 : sharedFolderFlag;
  file_.challenging = static_cast<uint16_t>(ctx_.challenging.to_ulong());
  folder_ = sharedFolder;
  // This must be cleared before NextPlayer: AwayTurnReached ignores its call while written_ is
  // set.
  written_ = false;
  desk_ = -1;
  AttachTurnSequence(ctx_);
  // With every human marked away, the first one reached leads to AwayTurnReached and so to Write,
  // instead of a turn at this desk.
  ctx_.play.away = HumanNations();
  NextPlayer(ctx_);
  AfterPlay();
  // Nobody sits at this desk after creation, so no key is kept for signing a further file.
  signing_.clear();
  return FileResult::Success();
}

FileResult MailGame::Open(std::span<const uint8_t> bytes, const std::string& name) {
  // The file is read into copies, and the members change only once both checks have passed. A
  // refused file thus leaves an earlier opened one in place.
  auto game = std::make_unique<GameState>(ctx_.state());
  TurnFile file;
  FileResult result = ReadTurnFile(bytes, name, file, *game);
  if (result) result = ledger_.Check(file, bytes, name);
  if (!result) return result;
  file_ = std::move(file);
  opened_ = std::move(game);
  // The raw bytes are kept because Unlock notes the turn in the ledger from them.
  openedBytes_.assign(bytes.begin(), bytes.end());
  openedName_ = name;
  return result;
}

FileResult MailGame::Unlock(std::string_view password) {
  if (!opened_) return FileResult::Failure("No turn file is open.");
  SigningKey signing;
  const int onturn = file_.onturn;
  // A finished game has no nation on turn: the password is not looked at and no signing key is
  // made.
  if (onturn != noNationOnTurn) {
    const NationKey* key = file_.KeyOf(onturn);
    if (!key || !UnlockNationKey(*key, password, signing))
      return FileResult::Failure("This is not the password of " + NationName(*opened_, onturn) + ".");
  }
  // Remembered before the game is shown: from now on this turn (and any before it) is refused
  // here in any other form.
  LedgerRecord seen = ledger_.Recall(file_);
  std::string folder = seen.folder;
  // A folder already in the ledger wins. Otherwise it is taken from the file's name: games/rome
  // gives games, and a bare rome gives the current folder.
  if (folder.empty() && file_.SharedFolder()) {
    const auto slash = openedName_.find_last_of('/');
    folder = slash == std::string::npos ? std::string(".") : openedName_.substr(0, slash);
  }
  // Without the note no turn could be refused here later: the turn is not opened then.
  FileResult remembered = ledger_.Remember(file_, openedBytes_, folder);
  if (!remembered)
    return FileResult::Failure("The turn cannot be opened: this computer cannot note that it was played (" +
                               remembered.message + ")");
  folder_ = file_.SharedFolder() ? folder : std::string();

  // The context changes only from here on, after the password and the ledger note have both
  // succeeded.
  ctx_.state() = *opened_;
  ctx_.rng.Seed(file_.seed);
  ctx_.since = file_.since;
  ctx_.challenging = std::bitset<nationcount>(file_.challenging);
  // Army and fleet selections saved in the file are dropped, so this player starts with nothing
  // selected.
  ctx_.state().selarmy = -1;
  ctx_.state().selfleet = -1;
  AttachTurnSequence(ctx_);
  signing_.clear();
  written_ = false;
  desk_ = onturn == noNationOnTurn ? -1 : onturn;
  if (desk_ >= 0) signing_.push_back(signing);
  // The desk's own bit is taken out of the human mask: nations 0, 2 and 3 give 13, and with nation
  // 2 at the desk 9 remains.
  ctx_.play.away = static_cast<uint16_t>(HumanNations() & ~(desk_ >= 0 ? 1u << desk_ : 0u));
  // The reports for this player (and for whoever played next) are the desk's now; the game over
  // shows every report left.
  std::vector<TurnReport> kept;
  // Reports for other nations go back into file_ and travel on with the next file until their
  // reader opens a turn.
  for (TurnReport& r : file_.reports) {
    if (r.nation == desk_ || r.nation == nextPlayerReport || desk_ < 0)
      shown_.push_back(std::move(r));
    else
      kept.push_back(std::move(r));
  }
  file_.reports = std::move(kept);
  // The main window stays where this player has it: the file's mainpos is the last desk's screen.
  return FileResult::Success();
}

// The list is emptied as it is handed over, so a second call returns nothing.
std::vector<TurnReport> MailGame::TakeReports() { return std::exchange(shown_, {}); }

bool MailGame::EndTurn() {
  const uint16_t away = ctx_.play.away;
  // The mask is set before the rules' EndTurn because the computer nations play inside that call,
  // and the player who has just finished must already count as absent in their battles.
  ctx_.play.away = HumanNations();
  // The qualified name is needed: a plain EndTurn would find this member instead of the rules'
  // function.
  const bool ended = marevast::EndTurn(ctx_);
  // The player chose to go on, so the old mask seats that player at the desk again.
  if (!ended) ctx_.play.away = away;
  AfterPlay();
  return ended;
}

void MailGame::AfterPlay() {
  // Nothing happens while the game goes on, during a battle or once a file exists, so this may be
  // called after any command.
  if (written_ || ctx_.state().battleon || GameInProgress(ctx_.state())) return;
  Write(noNationOnTurn);
}

void MailGame::AwayTurnReached(GameContext& ctx) {
  // One desk makes one file; a later call must not write a second.
  if (written_) return;
  Write(static_cast<uint8_t>(ctx.state().turn));
}

void MailGame::Write(uint8_t onturn) {
  // Turn 1 is signed by its own player; every later turn by the player at the desk.
  const int signer = file_.turnno == 0 ? onturn : desk_;
  const SigningKey* key = KeyFor(signer);
  if (!key) return;  // a desk without a player (a finished game looked at) makes no turn
  GameState& s = ctx_.state();
  // The position goes into the game state, so it has to be stored before EncodeSavedGame turns
  // that state into bytes.
  ctx_.ui().StoreMainWindowPos(s.mainpos);
  // The copy carries over the keys, the game id, the flags and the waiting reports; only what
  // changes from turn to turn is set below, all of it before EncodeTurnFile signs.
  TurnFile next = file_;
  next.turnno = file_.turnno + 1;
  next.onturn = onturn;
  next.signer = static_cast<uint8_t>(signer);
  next.seed = ctx_.rng.seed();
  next.since = ctx_.since;
  next.savedgame = EncodeSavedGame(s);
  const std::vector<uint8_t> bytes = EncodeTurnFile(next, *key);
  // Set before the callback runs, so a call coming back from there cannot make another file.
  written_ = true;
  file_.reports.clear();
  ledger_.Remember(next, bytes, folder_);
  // An empty std::function would throw when called. Both arguments are locals of this method, so a
  // receiver that needs them later must copy them.
  if (turnWritten) turnWritten(bytes, next);
}

}  // namespace marevast
