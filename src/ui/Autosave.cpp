/*
 * Saves the game in the background, keeping the newest turn and the turn before in two files.
 * Write encodes the state on the caller's thread and queues a job; on the worker thread WriteFiles
 * claims a copy number through a lock file, then replaces the current file or moves it to the
 * previous name. Its notice, if any, goes back through relay_ to tell_, and the said flags keep a
 * notice from being repeated at every save.
 */
#include "ui/Autosave.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <vector>

#include "combat/BattleChecks.h"
#include "state/FileIO.h"
#include "state/SavedGame.h"
#include "ui/FileDialogs.h"
#include "ui/GameData.h"

namespace marevast::ui {

namespace {

QString LockName(int copy) {
  return copy == 1 ? QStringLiteral("autosave.lock") : QStringLiteral("autosave (%1).lock").arg(copy);
}

// Device and inode together identify a file, whatever path or link led to it.
bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool Unchanged(const struct stat& a, const struct stat& b) {
  return SameFile(a, b) && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
         a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Takes the error as a number because later calls may overwrite errno.
QString RenameFailure(const std::string& from, const std::string& to, int error) {
  return QStringLiteral("Cannot rename %1 to %2: %3.")
      .arg(FromLocalPath(from), FromLocalPath(to), QString::fromLocal8Bit(std::strerror(error)).toLower());
}

}  // namespace

// The date alone is not enough: several nations play in the same week, so playpos, turn and the
// whole playorder are compared too.
Autosaver::TurnMark Autosaver::MarkOf(const GameState& s) {
  TurnMark mark{s.year, s.season, s.week, s.playpos, s.turn, {}};
  std::copy(std::begin(s.playorder), std::end(s.playorder), mark.playorder.begin());
  return mark;
}

// Decides whether the file at path deserves to become the previous autosave. A missing, unreadable
// or undecodable file gives false, so it is overwritten in place and does not push out the
// previous one. Decoding overwrites job.game, which is only scratch space: the image to be written
// was encoded beforehand.
bool Autosaver::HoldsAnotherTurn(const std::string& path, const Job& job) const {
  struct stat now {};
  if (::stat(path.c_str(), &now) != 0) return false;
  // The file as this copy last wrote it: its turn is known without reading it again.
  if (written_ && Unchanged(now, written_->file)) return written_->turn != job.turn;
  std::vector<uint8_t> bytes;
  const std::size_t largest = LargestSavedGame();
  if (!ReadWholeFile(path, largest, bytes)) return false;
  if (!DecodeSavedGame(bytes, *job.game, path, CheckBattleInProgress)) return false;
  return MarkOf(*job.game) != job.turn;
}

QString AutosaveName(int copy) { return copy == 1 ? autosaveName : QStringLiteral("autosave (%1).sav").arg(copy); }

QString PreviousAutosaveName(int copy) {
  return copy == 1 ? previousAutosaveName : QStringLiteral("autosave-1 (%1).sav").arg(copy);
}

Autosaver::Autosaver(const QString& folder, Notice tell, AutosaveFileWriter writeFile)
    : folder_(folder.isEmpty() ? UserDataDirectory() : folder),
      tell_(std::move(tell)),
      writeFile_(writeFile ? std::move(writeFile) : AutosaveFileWriter(ReplaceFile)) {
  // One thread writes the saves in the order they were queued, and lets the jobs use copy_,
  // lockFile_, written_ and the said flags without a mutex.
  worker_.setMaxThreadCount(1);
}

// Queued jobs use this object, so they must finish before its members go. Closing the descriptor
// releases the lock and frees the copy number.
Autosaver::~Autosaver() {
  worker_.waitForDone();  // the reports it queued are dropped with relay_
  if (lockFile_ >= 0) ::close(lockFile_);
}

// Call it on the thread relay_ belongs to; the notices are then delivered before it returns.
void Autosaver::Finish() {
  worker_.waitForDone();  // then every report is queued
  QCoreApplication::sendPostedEvents(&relay_, QEvent::MetaCall);
}

QString Autosaver::FilePath(const QString& name) const { return QDir(folder_).filePath(name); }

// Claims the lowest number whose lock is free and keeps the descriptor open, since the lock lasts
// only as long as that. False means that every number was refused.
bool Autosaver::TakeCopyNumber() {
  for (int copy = 1; copy <= mostAutosavingCopies; ++copy) {
    const std::string path = LocalPath(FilePath(LockName(copy)));
    // Open for reading only: flock needs no more, and a file open for writing would keep its
    // disk from being made read-only.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
      // No lock can be made here (no folder, a read-only one): the autosave is tried under this
      // number, never one another copy holds, and says why it fails; the lock is tried again at
      // the next autosave.
      copy_ = copy;
      return true;
    }
    // LOCK_NB makes a lock held elsewhere fail at once, so the loop tries the next number instead
    // of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      lockFile_ = fd;
      copy_ = copy;
      return true;
    }
    ::close(fd);
  }
  return false;
}

void Autosaver::Write(const GameState& s) {
  // Everything the worker needs is copied here, so the caller may change the game straight away.
  // The job is shared because it holds a unique_ptr and the queued function has to be copyable.
  auto job = std::make_shared<Job>(Job{EncodeSavedGame(s), MarkOf(s), std::make_unique<GameState>(s)});
  worker_.start([this, job] {
    if (const QString notice = WriteFiles(*job); !notice.isEmpty())
      QMetaObject::invokeMethod(
          &relay_, [this, notice] { tell_(notice); }, Qt::QueuedConnection);
  });
}

// Runs on the worker thread and returns the text to show, empty when there is nothing new to say.
QString Autosaver::WriteFiles(const Job& job) {
  if (folder_.isEmpty()) {
    if (saidNoFolder_) return {};
    saidNoFolder_ = true;
    return QStringLiteral(
        "The game is not autosaved: neither XDG_DATA_HOME nor HOME names a folder (as an absolute path) to keep it "
        "in.");
  }
  std::error_code ignored;  // a folder that cannot be made fails the write, which says why
  std::filesystem::create_directories(LocalPath(folder_), ignored);
  if (lockFile_ < 0 && !TakeCopyNumber()) {
    if (saidAllCopies_) return {};
    saidAllCopies_ = true;
    return QStringLiteral("The game is not autosaved: %1 copies of Marevast 2 already keep their autosaves in %2.")
        .arg(mostAutosavingCopies)
        .arg(folder_);
  }
  QStringList notices;
  // Said only when the lock is really held; a number taken without one may change at a later save.
  if (copy_ > 1 && lockFile_ >= 0 && !saidCopy_) {
    saidCopy_ = true;
    notices
        << QStringLiteral(
               "Another copy of Marevast 2 autosaves in %1, so this one keeps its own: %2, and the turn before in %3.")
               .arg(folder_, AutosaveName(copy_), PreviousAutosaveName(copy_));
  }

  const std::string current = LocalPath(FilePath(AutosaveName(copy_)));
  const std::string previous = LocalPath(FilePath(PreviousAutosaveName(copy_)));
  // In the same folder, so that the renames stay within one file system and replace their target
  // in one step.
  const std::string fresh = current + ".new";
  QString failure;
  // Saving the same turn again replaces only the current file. For a new turn the fresh file is
  // written in full first, then current becomes previous and fresh becomes current; a failed write
  // therefore leaves both old files untouched.
  if (!HoldsAnotherTurn(current, job)) {
    if (const FileResult written = writeFile_(current, job.image); !written) failure = FromLocalPath(written.message);
  } else if (const FileResult written = writeFile_(fresh, job.image); !written) {
    failure = FromLocalPath(written.message);
  } else if (std::rename(current.c_str(), previous.c_str()) != 0) {
    failure = RenameFailure(current, previous, errno);
    ::unlink(fresh.c_str());
  } else if (std::rename(fresh.c_str(), current.c_str()) != 0) {
    failure = RenameFailure(fresh, current, errno);
    std::rename(previous.c_str(), current.c_str());  // the newest back in its place
  }

  if (failure.isEmpty()) {
    // A success clears the flag, so a later failure is reported again, while a run of failures is
    // reported once.
    saidFailure_ = false;
    struct stat file {};
    // Remembered so that HoldsAnotherTurn can skip decoding while the file's identity, size and
    // time stay the same.
    if (::stat(current.c_str(), &file) == 0) written_ = Written{file, job.turn};
  } else if (!saidFailure_) {
    saidFailure_ = true;
    notices << QStringLiteral("This turn was not autosaved.") << failure;
    QStringList kept;
    for (const std::string& path : {current, previous})
      if (::access(path.c_str(), F_OK) == 0) kept << QFileInfo(FromLocalPath(path)).fileName();
    if (kept.size() == 2) notices << QStringLiteral("%1 and %2 are kept as they were.").arg(kept[0], kept[1]);
    if (kept.size() == 1) notices << QStringLiteral("%1 is kept as it was.").arg(kept[0]);
  }
  return notices.join(QLatin1Char(' '));
}

// Checks the names of every copy number, not just this copy's, and compares the files themselves,
// so another spelling of the path or a link is recognised too.
bool Autosaver::IsAutosave(const std::string& localPath) const {
  if (folder_.isEmpty()) return false;
  struct stat file {};
  if (::stat(localPath.c_str(), &file) != 0) return false;
  for (int copy = 1; copy <= mostAutosavingCopies; ++copy)
    for (const QString& name : {AutosaveName(copy), PreviousAutosaveName(copy)}) {
      struct stat autosave {};
      if (::stat(LocalPath(FilePath(name)).c_str(), &autosave) == 0 && SameFile(file, autosave)) return true;
    }
  return false;
}

}  // namespace marevast::ui
