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
// - The window never waits for the disk. The game is encoded on the GUI thread, where it is
//   consistent; the file work (folder, lock, write, fsync, renames) runs on a thread of the autosaver's own
//   (a QThreadPool of one thread, so the writes of one copy run one after the other in the order of
//   the turns, never two on the same files at once). What the write has to tell comes back to the
//   GUI thread as a queued call once the worker is done. The program waits for the write under
//   way before it quits, so no autosave is left half written.
#pragma once

#include <sys/stat.h>

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "state/FileResult.h"
#include "state/GameContext.h"

namespace marevast::ui {

inline const QString autosaveName = QStringLiteral("autosave.sav");
inline const QString previousAutosaveName = QStringLiteral("autosave-1.sav");
inline constexpr int mostAutosavingCopies = 9;

// The names of copy n (1 for the first): "autosave.sav" and "autosave-1.sav", then
// "autosave (2).sav" and "autosave-1 (2).sav" and so on.
QString AutosaveName(int copy);
QString PreviousAutosaveName(int copy);

// Writes a whole file in place of the one at path (FileResult of ReplaceFile: written and flushed,
// or why not).
using AutosaveFileWriter = std::function<FileResult(const std::string& path, std::span<const uint8_t> bytes)>;

class Autosaver {
 public:
  // What the player is to be told of an autosave (a sentence for the information window).
  using Notice = std::function<void(const QString&)>;
  // folder: where the autosaves go; the player's data directory when empty. tell is called on the
  // GUI thread, from the event loop, when an autosave has something new to say. writeFile writes
  // the files (tests slow it down or fail it).
  Autosaver(const QString& folder, Notice tell, AutosaveFileWriter writeFile = {});
  // Waits for the write under way; what it would have said is not said any more.
  ~Autosaver();
  Autosaver(const Autosaver&) = delete;
  Autosaver& operator=(const Autosaver&) = delete;

  // Starts the autosave of the turn that starts: the game encoded at once, the files written
  // behind the window's back.
  void Write(const GameState& s);
  // Waits for the writes under way and says at once what they have to say.
  void Finish();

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
  // One autosave as the GUI thread hands it to the worker.
  struct Job {
    std::vector<uint8_t> image;
    TurnMark turn;
    std::unique_ptr<GameState> game;  // to read an autosave of this name that this copy did not write
  };
  // The file work of a job, on the worker: what the player is to be told, empty when nothing new.
  QString WriteFiles(const Job& job);
  // Whether the file at path holds a saved game of another turn than the job's. A missing file,
  // or one that is no saved game, is no turn to keep.
  bool HoldsAnotherTurn(const std::string& path, const Job& job) const;
  // Takes the lock of the first copy number free in the folder; false when all are held.
  bool TakeCopyNumber();
  QString FilePath(const QString& name) const;

  QString folder_;
  Notice tell_;
  AutosaveFileWriter writeFile_;
  // From here on the worker's alone (its jobs run one after the other).
  int copy_ = 0;
  int lockFile_ = -1;
  // The newest autosave as this copy last wrote it, and its turn.
  struct Written {
    struct stat file;
    TurnMark turn;
  };
  std::optional<Written> written_;
  bool saidNoFolder_ = false, saidCopy_ = false, saidAllCopies_ = false, saidFailure_ = false;
  QObject relay_;       // on the GUI thread: the finished writes' reports are queued calls to it
  QThreadPool worker_;  // one thread
};

}  // namespace marevast::ui
