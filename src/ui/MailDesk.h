// The main window's part in a game by mail: File > New with "By mail" ticked asks each human
// nation's password and writes the first turn file; File > Open (or the command line) of a turn
// file checks it, asks the password of the nation on turn and begins that turn behind the hot-seat
// cover, then shows the player what happened while he was away; End turn lets the computer
// nations play and writes the next turn file, into the shared folder when the players chose one
// (else where the player saves it), and says whom to send it to. New player and New nation are
// refused: the players of a game by mail are fixed when it is made.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace marevast {
class Frontend;
class MailGame;
struct TurnFile;
}  // namespace marevast

namespace marevast::ui {

class QtPremierForm;

class MailDesk {
 public:
  explicit MailDesk(QtPremierForm& form);
  ~MailDesk();

  // A turn of a game by mail is being played at this desk.
  bool Playing() const;
  // After the leaders dialog of File > New chose a game by mail.
  void Create();
  // File > Open of a turn file (its path as the file system spells it); false when it was
  // refused (the game at the desk goes on as it was).
  bool Open(const std::string& localPath);
  void EndTurn();
  // After a command that may have handed the turn on (Abdicate): the last turn file when the game is over.
  void AfterPlay();
  // The game by mail ends here (a new game, a saved game opened).
  void End();
  // New player and New nation in a game by mail: refused with a message (true).
  bool RefusesNewPlayers();

  // A file that begins as a turn file does.
  static bool IsTurnFile(const std::string& localPath);
  // The default name of a turn file: "Marevast turn 3 - Carthage.mvturn".
  static QString TurnFileName(const marevast::TurnFile& header, const QString& nation);

 private:
  void Written(const std::vector<uint8_t>& bytes, const marevast::TurnFile& header);
  marevast::Frontend& DeskUi();
  QString DataFolder() const;

  QtPremierForm& form_;
  std::unique_ptr<marevast::MailGame> game_;
  QString openedFolder_;
};

}  // namespace marevast::ui
