// The autosave's file work behind the window's back: a slow disk never holds the event loop, a
// failed write still says so once it is done, the writes of two turns never overlap and keep their
// order, and an autosaver that goes (the program quitting) waits and leaves the file whole.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

#include "state/FileIO.h"
#include "state/SavedGame.h"
#include "support/TestFiles.h"
#include "support/UiTestSupport.h"
#include "ui/Autosave.h"
#include "ui/GameData.h"

namespace marevast::ui::testing {
namespace {

constexpr int carthage = 1;

// A game of the shipped scenario at its first human turn, and at the next (another turn to
// autosave).
struct Games {
  Games() {
    NewGameWith(*f.form, {carthage});
    now = std::make_unique<GameState>(f.form->State());
    EndTurnCarryingOn(*f.form);
    later = std::make_unique<GameState>(f.form->State());
  }
  MainWindowFixture f;
  std::unique_ptr<GameState> now, later;
};

// A disk that holds each write until the test lets it go (ten seconds at most: a write on the
// GUI thread fails the test instead of hanging it).
struct HeldDisk {
  AutosaveFileWriter Writer() {
    return [this](const std::string& path, std::span<const uint8_t> bytes) {
      started.release();
      (void)release.try_acquire_for(std::chrono::seconds(10));
      return ReplaceFile(path, bytes);
    };
  }
  std::counting_semaphore<8> started{0}, release{0};
};

TEST(AutosaveWorker, ASlowDiskLeavesTheEventLoopRunning) {
  Games g;
  QTemporaryDir folder;
  HeldDisk disk;
  QStringList told;
  Autosaver autosaver(
      folder.path(), [&](const QString& notice) { told << notice; }, disk.Writer());
  autosaver.Write(*g.now);
  ASSERT_TRUE(disk.started.try_acquire_for(std::chrono::seconds(10)));  // the write is on the disk now

  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  QCoreApplication::processEvents();
  EXPECT_TRUE(ran);  // the event loop went on while the write waits
  EXPECT_TRUE(FileBytes(LocalPath(QDir(folder.path()).filePath(autosaveName))).empty());

  disk.release.release();
  autosaver.Finish();
  EXPECT_EQ(FileBytes(LocalPath(QDir(folder.path()).filePath(autosaveName))), EncodeSavedGame(*g.now));
  EXPECT_TRUE(told.isEmpty());
}

TEST(AutosaveWorker, AFailedWriteIsToldFromTheEventLoopOnceItIsDone) {
  Games g;
  QTemporaryDir folder;
  QStringList told;
  Autosaver autosaver(
      folder.path(), [&](const QString& notice) { told << notice; },
      [](const std::string& path, std::span<const uint8_t>) {
        return FileResult::Failure(CannotCreateMessage(path, "the disk is full"));
      });
  autosaver.Write(*g.now);
  EXPECT_TRUE(told.isEmpty());  // nothing is said before the worker is done
  for (int waited = 0; waited < 1000 && told.isEmpty(); ++waited) {
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told[0].startsWith(QStringLiteral("This turn was not autosaved."))) << told[0].toStdString();
  EXPECT_TRUE(told[0].contains(QStringLiteral("the disk is full"))) << told[0].toStdString();

  autosaver.Write(*g.later);  // failing again: nothing more is said
  autosaver.Finish();
  EXPECT_EQ(told.size(), 1);
}

TEST(AutosaveWorker, TwoTurnsAreWrittenOneAfterTheOtherInTheirOrder) {
  Games g;
  QTemporaryDir folder;
  std::atomic<int> writing{0}, mostAtOnce{0};
  std::mutex order;
  std::vector<std::string> written;
  Autosaver autosaver(
      folder.path(), [](const QString&) {},
      [&](const std::string& path, std::span<const uint8_t> bytes) {
        mostAtOnce = std::max(mostAtOnce.load(), ++writing);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        {
          const std::lock_guard lock(order);
          written.push_back(path);
        }
        const FileResult result = ReplaceFile(path, bytes);
        --writing;
        return result;
      });
  autosaver.Write(*g.now);
  autosaver.Write(*g.later);
  autosaver.Finish();
  EXPECT_EQ(mostAtOnce.load(), 1);
  ASSERT_EQ(written.size(), 2u);
  const QDir autosaves(folder.path());
  ASSERT_NE(TurnOf(*g.now), TurnOf(*g.later));
  EXPECT_EQ(TurnIn(autosaves.filePath(autosaveName), *g.now), TurnOf(*g.later));
  EXPECT_EQ(TurnIn(autosaves.filePath(previousAutosaveName), *g.now), TurnOf(*g.now));
}

TEST(AutosaveWorker, AnAutosaverThatGoesWaitsForItsWriteAndLeavesTheFileWhole) {
  Games g;
  QTemporaryDir folder;
  bool told = false;
  {
    Autosaver autosaver(
        folder.path(), [&](const QString&) { told = true; },
        [](const std::string& path, std::span<const uint8_t> bytes) {
          std::this_thread::sleep_for(std::chrono::milliseconds(200));
          return ReplaceFile(path, bytes);
        });
    autosaver.Write(*g.now);
  }
  EXPECT_EQ(FileBytes(LocalPath(QDir(folder.path()).filePath(autosaveName))), EncodeSavedGame(*g.now));
  QCoreApplication::processEvents();
  EXPECT_FALSE(told);  // nobody is left to tell
}

}  // namespace
}  // namespace marevast::ui::testing
