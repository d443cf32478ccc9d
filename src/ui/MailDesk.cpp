/*
 * Carries a game by mail between turn files and the main window. Create() and Open() each make a
 * MailGame, which lives in game_ until End() drops it, and give it Written() as its callback for
 * the bytes of a turn file. EndTurn() and AfterPlay() pass on to that object and do nothing
 * without one. Written() finds a place for the file, saves it and tells the player what comes
 * next. The ledger lies in the "turns" folder under DataFolder(), and Create() and Open() must
 * name the same one.
 */
#include "ui/MailDesk.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "mail/MailGame.h"
#include "state/FileIO.h"
#include "state/SharedOps.h"
#include "ui/FileDialogs.h"
#include "ui/GameData.h"
#include "ui/GameText.h"
#include "ui/QtMailPlayers.h"
#include "ui/QtPremierForm.h"
#include "ui/QtTurnPassword.h"

namespace marevast::ui {

namespace {

QString NationText(const GameState& s, int nation) { return FromGameText(NationName(s, nation)); }

// A password as the key derivation takes it: its UTF-8 bytes (as the command-line tool reads them).
std::string PasswordBytes(const QString& password) { return password.toUtf8().toStdString(); }

void Wipe(std::string& text) {
  std::fill(text.begin(), text.end(), '\0');
  text.clear();
}

}  // namespace

MailDesk::MailDesk(QtPremierForm& form) : form_(form) {}
MailDesk::~MailDesk() = default;

// The object outlives the turn: once game_->Written() is true, game_ is still set but no turn
// counts as being played.
bool MailDesk::Playing() const { return game_ && !game_->Written() && game_->DeskNation() >= 0; }

// A folder given in the start options goes before the user's data directory. The ledger and the
// last-resort copy of a turn file both follow this choice.
QString MailDesk::DataFolder() const {
  const QString folder = form_.StartOptions().autosaveDirectory;
  return folder.isEmpty() ? UserDataDirectory() : folder;
}

// Messages go through the mail game's own front end while there is one, and through the main
// window's otherwise. The answer can therefore change within one method, as game_ is set or
// dropped.
Frontend& MailDesk::DeskUi() { return game_ ? game_->Desk() : form_.Context().ui(); }

bool MailDesk::IsTurnFile(const std::string& localPath) {
  const QString path = FromLocalPath(localPath);
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return false;
  // A file shorter than the mark gives fewer bytes, and their real count is passed on, so nothing
  // is read past the end.
  const QByteArray start = file.read(turnFileMagicSize);
  return BeginsAsTurnFile(
      {reinterpret_cast<const uint8_t*>(start.constData()), static_cast<std::size_t>(start.size())});
}

// The nation is not used once the game is over: turn 12 then gives "Marevast turn 12 - game
// over.mvturn". The number is filled in before the nation, so a percent sign in the nation's name
// is not taken for a place to fill.
QString MailDesk::TurnFileName(const TurnFile& header, const QString& nation) {
  return header.onturn == noNationOnTurn
             ? QStringLiteral("Marevast turn %1 - game over.mvturn").arg(header.turnno)
             : QStringLiteral("Marevast turn %1 - %2.mvturn").arg(header.turnno).arg(nation);
}

void MailDesk::End() { game_.reset(); }

bool MailDesk::RefusesNewPlayers() {
  if (!game_) return false;
  DeskUi().ShowMessage("The players of a game by mail are chosen when the game is made.");
  return true;
}

void MailDesk::Create() {
  GameContext& ctx = form_.Context();
  const GameState& s = ctx.state();
  std::vector<std::pair<int, QString>> humans;
  for (int n = 0; n < nationcount; ++n)
    if (s.nations[n].human != 0) humans.emplace_back(n, NationText(s, n));
  // The earlier game by mail goes first, whichever way this method ends: ordinary play, a
  // cancelled dialog or a new game by mail.
  End();
  if (humans.empty()) {
    form_.BeginPlay();
    return;
  }
  QtMailPlayers dialog(humans, &form_);
  // Without the passwords there is no game by mail: the new game is played at this desk instead.
  if (dialog.exec() != QDialog::Accepted) {
    form_.BeginPlay();
    return;
  }
  std::map<int, std::string> passwords;
  for (const auto& [nation, password] : dialog.Passwords()) passwords[nation] = PasswordBytes(password);
  game_ = std::make_unique<MailGame>(ctx, LocalPath(DataFolder() + QStringLiteral("/turns")));
  // Set before game_->Create(), so the callback is in place when the first turn file is made.
  game_->turnWritten = [this](const std::vector<uint8_t>& bytes, const TurnFile& header) { Written(bytes, header); };
  form_.TurnMenusOff();
  form_.SetBusyCursor(true);
  const FileResult made = game_->Create(passwords, InteractiveCost(), LocalPath(dialog.SharedFolder()));
  form_.SetBusyCursor(false);
  // Done before the result is looked at, so these copies are overwritten after a failure too.
  for (auto& [nation, password] : passwords) Wipe(password);
  if (!made) {
    DeskUi().ShowMessage(made.message);
    End();
  }
}

// Works in two stages. Up to CloseGameInProgress() it reads, checks and asks for the password with
// local objects only, so each return before that leaves the desk's game alone. After it the old
// game is closed, and a failure leaves no game by mail.
bool MailDesk::Open(const std::string& local) {
  GameContext& ctx = form_.Context();
  std::vector<uint8_t> bytes;
  FileResult result = ReadWholeFile(local, LargestTurnFile(), bytes);
  // Checked on a copy before anything of the game at the desk changes.
  auto game = std::make_unique<GameState>(ctx.state());
  TurnFile file;
  // Each step runs only when the one before succeeded, so the message shown is that of the first
  // failure.
  if (result) result = ReadTurnFile(bytes, local, file, *game);
  const std::string ledger = LocalPath(DataFolder() + QStringLiteral("/turns"));
  if (result) result = TurnLedger(ledger).Check(file, bytes, local);
  if (!result) {
    DeskUi().ShowMessage(result.message);
    return false;
  }
  std::string password;
  // A finished game has no nation on turn, so nobody is asked for a password.
  if (file.onturn != noNationOnTurn) {
    const QString nation = NationText(*game, file.onturn);
    const QString when =
        QStringLiteral("Turn %1 of the game by mail, %2").arg(file.turnno).arg(FromGameText(TurnDate(*game)));
    // Repeats until the password unlocks the nation's key or the player cancels the dialog.
    for (;;) {
      QtTurnPassword ask(nation, FromGameText(Text(game->nations[file.onturn].leader)), when, &form_);
      if (ask.exec() != QDialog::Accepted) return false;
      password = PasswordBytes(ask.Password());
      // This key only tests the password and is then dropped; game_->Unlock() does the unlocking
      // for play, further down.
      SigningKey key;
      QApplication::setOverrideCursor(Qt::WaitCursor);
      const bool unlocked = UnlockNationKey(*file.KeyOf(file.onturn), password, key);
      // Restored before the message below, so the player does not answer it under a wait cursor.
      QApplication::restoreOverrideCursor();
      if (unlocked) break;
      Wipe(password);
      DeskUi().ShowMessage("This is not the password of " + NationName(*game, file.onturn) + ".");
    }
  }

  form_.CloseGameInProgress();
  game_ = std::make_unique<MailGame>(ctx, ledger);
  game_->turnWritten = [this](const std::vector<uint8_t>& b, const TurnFile& header) { Written(b, header); };
  result = game_->Open(bytes, local);
  if (result) result = game_->Unlock(password);
  Wipe(password);
  if (!result) {  // the file or the ledger changed since they were checked
    DeskUi().ShowMessage(result.message);
    End();
    return false;
  }
  // Written() starts its save dialog in this folder when the players share none.
  openedFolder_ = QFileInfo(FromLocalPath(local)).absolutePath();
  form_.Session().ForgetFile();
  form_.PlayOpenedTurn();
  // One message for each report, its lines joined by line breaks: "A" and "B" become "A\nB", with
  // no break before the first.
  for (const TurnReport& report : game_->TakeReports()) {
    std::string text;
    for (const std::string& line : report.lines) text += (text.empty() ? "" : "\n") + line;
    DeskUi().ShowMessage(text);
  }
  if (file.onturn == noNationOnTurn) {
    form_.TurnMenusOff();
    DeskUi().ShowMessage("This game by mail is over.");
  }
  return true;
}

void MailDesk::EndTurn() {
  if (game_) game_->EndTurn();
}

void MailDesk::AfterPlay() {
  if (game_) game_->AfterPlay();
}

// Tries the shared folder first, or asks the player when there is none, and falls back on the data
// folder. The menus and the caption change only once one of these writes has succeeded.
void MailDesk::Written(const std::vector<uint8_t>& bytes, const TurnFile& header) {
  const GameState& s = form_.Context().state();
  const QString nation = header.onturn == noNationOnTurn ? QString() : NationText(s, header.onturn);
  const QString name = TurnFileName(header, nation);
  const QString shared = FromLocalPath(game_->SharedFolder());
  QString path;
  if (!shared.isEmpty()) {
    path = QDir(shared).filePath(name);
  } else {
    FileDialogs fallback;
    // Dialogs handed in with the start options take the place of the standard ones; the local
    // object serves only when there are none.
    FileDialogs& dialogs = form_.StartOptions().fileDialogs ? *form_.StartOptions().fileDialogs : fallback;
    path = dialogs.SaveTurn(&form_, openedFolder_.isEmpty() ? DataFolder() : openedFolder_, name);
  }
  // A turn file is never lost: without a place chosen, or when the place cannot be written, it
  // goes into the player's data folder.
  FileResult written = path.isEmpty() ? FileResult::Failure("") : ReplaceFile(LocalPath(path), bytes);
  if (!written) {
    // A cancelled dialog arrives here as a failure with an empty message, so it goes to the data
    // folder without an error being shown. A failed write is reported first.
    if (!written.message.empty()) DeskUi().ShowMessage(written.message);
    path = QDir(DataFolder()).filePath(name);
    written = ReplaceFile(LocalPath(path), bytes);
    if (!written) {
      DeskUi().ShowMessage(written.message);
      return;
    }
  }
  form_.TurnMenusOff();
  form_.SetCaption(QStringLiteral("Marevast 2"));
  // Composed from the windows' own texts, line by line: a file name is UTF-8, not the game's code
  // page, and the code page has no line break.
  const QString file = QDir::toNativeSeparators(path);
  QStringList lines;
  if (header.onturn == noNationOnTurn) {
    lines << QStringLiteral("The game is over. Its last turn is written to %1.").arg(file)
          << QStringLiteral("Send it to the other players: they find there what befell them.");
  } else {
    const QString leader = FromGameText(Text(s.nations[header.onturn].leader));
    if (shared.isEmpty())
      lines << QStringLiteral("Turn %1 is written to %2.").arg(header.turnno).arg(file)
            << QStringLiteral("It is %1's turn: send the file to %1's player, %2.").arg(nation, leader);
    else
      lines << QStringLiteral("Turn %1 is in the shared folder: %2.").arg(header.turnno).arg(file)
            << QStringLiteral("It is %1's turn (%2).").arg(nation, leader);
  }
  DeskUi().ShowMessage(ToGameText(lines[0]) + "\n" + ToGameText(lines[1]));
}

}  // namespace marevast::ui
