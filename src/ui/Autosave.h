// A game is never lost: at the start of every human turn the game is also written to
// "autosave.sav" in the player's data directory (UserDataDirectory(), ~/.local/share/Marevast 2/),
// the one before kept as "autosave-1.sav". The game's own file name (savepath) is not touched.
//
// - Nothing old goes before the new one is there. The new autosave is written to a file of its
//   own beside the others and flushed to disk; only then does the newest autosave become the
//   previous one and the new file take its name (two renames in one folder). A write that fails
//   (a full disk, a read-only folder, a file where the folder should be) leaves both autosaves as
//   they were.
// - Only a new turn rotates. The newest autosave moves to autosave-1.sav only when the turn that
//   starts is another than the one it holds (calendar, place in the order of play, nation on
//   turn, order of play); the same turn again (an autosave opened, a saved game of that turn) only
//   replaces the newest, so autosave-1.sav stays the turn before. Going back to an older turn is
//   another turn: the later one is kept as autosave-1.sav. A newest file that is no saved game is
//   replaced, never kept as the turn before.
// - Each running copy keeps its own. A copy holds a lock in the folder ("autosave.lock", taken
//   with flock and so let go when the copy ends, however it ends) from its first autosave on.
//   A second copy finds it held and keeps "autosave (2).sav" and "autosave-1 (2).sav" (a third
//   "(3)", up to nine copies), and says so once; one copy's turns never rotate another's.
// - Never silent, never nagging. What went wrong comes back as one notice for the information
//   window: a failed autosave once (again only after an autosave has worked in between), a
//   second copy's own names once, no folder to write in (neither XDG_DATA_HOME nor HOME an
//   absolute path) once.
#pragma once

#include <sys/stat.h>

#include <QString>
#include <array>
#include <optional>
#include <string>

#include "state/GameContext.h"

namespace marevast::ui {

inline const QString autosaveName = QStringLiteral("autosave.sav");
inline const QString previousAutosaveName = QStringLiteral("autosave-1.sav");
inline constexpr int mostAutosavingCopies = 9;

// The names of copy n (1 for the first): "autosave.sav" and "autosave-1.sav", then
// "autosave (2).sav" and "autosave-1 (2).sav" and so on.
QString AutosaveName(int copy);
QString PreviousAutosaveName(int copy);

class Autosaver {
 public:
  // folder: where the autosaves go; the player's data directory when empty.
  explicit Autosaver(const QString& folder);
  ~Autosaver();
  Autosaver(const Autosaver&) = delete;
  Autosaver& operator=(const Autosaver&) = delete;

  // Writes the game as the autosave of the turn that starts. Returns what the player is to be
  // told (a sentence for the information window), empty when there is nothing new to say.
  QString Write(const GameState& s);

  // Whether the file is one of the autosaves of this folder (of any copy).
  bool IsAutosave(const std::string& localPath) const;

 private:
  // The turn a game is at. Two games at the same mark are the same turn of one game: the order of
  // play is drawn anew for every game.
  struct TurnMark {
    int year, season, week, playpos, turn;
    std::array<int, nationcount> playorder;
    friend bool operator==(const TurnMark&, const TurnMark&) = default;
  };
  static TurnMark MarkOf(const GameState& s);
  // Whether the file at path holds a saved game of another turn than s is at. A missing file, or
  // one that is no saved game, is no turn to keep.
  bool HoldsAnotherTurn(const std::string& path, const GameState& s) const;
  // Takes the lock of the first copy number free in the folder; false when all are held.
  bool TakeCopyNumber();
  QString FilePath(const QString& name) const;

  QString folder_;
  int copy_ = 0;
  int lockFile_ = -1;
  // The newest autosave as this copy last wrote it, and its turn.
  struct Written {
    struct stat file;
    TurnMark turn;
  };
  std::optional<Written> written_;
  bool saidNoFolder_ = false, saidCopy_ = false, saidAllCopies_ = false, saidFailure_ = false;
};

}  // namespace marevast::ui
