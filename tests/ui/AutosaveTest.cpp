// The autosaves of the real main window: written before anything old goes, rotated only by a new
// turn, kept per running copy, never silent when they fail, in the folder the XDG rules give, and
// never the file that Save writes into.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>

#include "state/FileIO.h"
#include "state/SavedGame.h"
#include "support/ByteNames.h"
#include "support/UiTestSupport.h"
#include "ui/Autosave.h"
#include "ui/GameData.h"
#include "ui/QtInformation.h"

namespace marevast::ui::testing {
namespace {

constexpr int carthage = 1;
constexpr uint32_t seed = 4;

// A main window on the shipped scenario whose autosaves go to the folder given (the player's
// data directory when empty).
struct Program {
  explicit Program(const QString& autosaves) {
    QtPremierForm::Options options;
    options.gameDirectory = QStringLiteral(MAREVAST_GAME_DIR);
    options.fileDialogs = &dialogs;
    options.autosaveDirectory = autosaves;
    options.clockSeed = [] { return seed; };
    form = std::make_unique<QtPremierForm>(options);
    form->CreateGameWindows();
    form->resize(1024, 200);
    form->show();
  }
  GameState& s() { return form->State(); }
  // The file, and the turn of the saved game in it, once this program's autosave under way is
  // written.
  std::vector<uint8_t> Bytes(const QString& path) {
    form->FinishAutosave();
    return WrittenBytes(path);
  }
  std::optional<Turn> TurnIn(const QString& path) {
    form->FinishAutosave();
    return ui::testing::TurnIn(path, s());
  }
  TInformation& information() { return dynamic_cast<QtInformation*>(form->Windows().information->Widget())->Model(); }
  // The autosave's notice when the information window shows one (not the news): the text of
  // its value column, the lines joined again, once the autosaves under way have said theirs.
  QString Notice() {
    form->FinishAutosave();
    if (!information().showinfo || std::string_view(s().infolines[0]).substr(0, 10) != "Autosave -") return {};
    QStringList pieces;
    for (int i = 0; i <= s().infolast; ++i) {
      const QString line = QString::fromLatin1(s().infolines[i]);
      pieces << line.mid(line.indexOf(QLatin1Char('-')) + 1);
    }
    return pieces.join(QLatin1Char(' '));
  }
  ScriptedFileDialogs dialogs;
  std::unique_ptr<QtPremierForm> form;
};

// ---------------------------------------------------------------------------------------------
// Rotation

TEST(Autosave, OpeningAnAutosaveIsNoNewTurnAndSaveThenAsksForAName) {
  struct Case {
    const char* opened;
    bool rotates;    // the turn opened is another than the newest autosave's
    bool restarted;  // opened in a program started afresh, which did not write the autosaves
  };
  for (const Case c : {Case{"autosave.sav", false, false}, Case{"autosave-1.sav", true, false},
                       Case{"autosave.sav", false, true}, Case{"autosave-1.sav", true, true}}) {
    SCOPED_TRACE(std::string(c.opened) + (c.restarted ? " after a restart" : ""));
    QTemporaryDir folder;
    auto program = std::make_unique<Program>(folder.filePath(QStringLiteral("autosaves")));
    const QDir autosaves(folder.filePath(QStringLiteral("autosaves")));
    const QString current = autosaves.filePath(autosaveName), previous = autosaves.filePath(previousAutosaveName);
    NewGameWith(*program->form, {carthage});
    const auto first = TurnOf(program->s());
    EndTurnCarryingOn(*program->form);
    const auto second = TurnOf(program->s());
    if (c.restarted) {
      program.reset();
      program = std::make_unique<Program>(folder.filePath(QStringLiteral("autosaves")));
    }
    Program& p = *program;
    ASSERT_NE(first, second);
    ASSERT_EQ(p.TurnIn(previous), first);
    ASSERT_EQ(p.TurnIn(current), second);
    const std::vector<uint8_t> before = p.Bytes(previous);

    p.dialogs.openAnswers = {autosaves.filePath(QString::fromLatin1(c.opened))};
    ModalScript open;
    open.Otherwise(CarryOn());
    open.Run([&] { p.form->Button(QStringLiteral("sb_Open"))->click(); });
    const auto opened = c.rotates ? first : second;
    ASSERT_EQ(TurnOf(p.s()), opened);
    EXPECT_EQ(p.TurnIn(current), opened);
    if (c.rotates)
      EXPECT_EQ(p.TurnIn(previous), second);  // the later turn is kept, not lost
    else
      EXPECT_EQ(p.Bytes(previous), before);  // still the turn before

    // Save writes no autosave (the next turn would overwrite it): it asks for a name.
    const std::vector<uint8_t> newest = p.Bytes(current);
    const QString own = folder.filePath(QStringLiteral("mine.sav"));
    p.dialogs.saveAnswers = {own};
    p.form->Item(QStringLiteral("mn_Save"))->trigger();
    EXPECT_EQ(p.dialogs.saves, 1);
    EXPECT_EQ(p.Bytes(current), newest);
    EXPECT_EQ(p.Bytes(own), EncodeSavedGame(p.s()));
    // From then on the game's file is the player's own: Save writes it without asking.
    p.form->Item(QStringLiteral("mn_Save"))->trigger();
    EXPECT_EQ(p.dialogs.saves, 1);
  }
}

TEST(Autosave, AnOrdinarySavedGameOpenedIsSavedIntoWithoutAsking) {
  QTemporaryDir folder;
  Program p(folder.filePath(QStringLiteral("autosaves")));
  NewGameWith(*p.form, {carthage});
  const QString own = folder.filePath(QStringLiteral("mine.sav"));
  ASSERT_TRUE(ReplaceFile(LocalPath(own), EncodeSavedGame(p.s())));
  p.dialogs.openAnswers = {own};
  ModalScript open;
  open.Otherwise(CarryOn());
  open.Run([&] { p.form->Item(QStringLiteral("mn_Open"))->trigger(); });
  p.form->Item(QStringLiteral("mn_Save"))->trigger();
  EXPECT_EQ(p.dialogs.saves, 0);
}

// ---------------------------------------------------------------------------------------------
// A folder that cannot be written

// The autosave folder as a player's disk fails it. As root (who may write where the permissions
// say no) a small file system of its own is mounted there, made read-only or filled up; as anyone
// else the folder's write permission is taken away, which fails the write the same way (a full
// disk then stands in as a read-only folder).
class FailingFolder {
 public:
  enum Kind { FileInTheWay, ReadOnly, Full };
  FailingFolder(QString path, Kind kind) : path_(std::move(path)), kind_(kind) {
    const std::string local = LocalPath(path_);
    if (kind_ == FileInTheWay) {
      ReplaceFile(local, std::vector<uint8_t>(10, 'x'));
      return;
    }
    QDir().mkpath(path_);
    if (::geteuid() == 0)
      mounted_ = ::mount("tmpfs", local.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0755") == 0;
  }
  ~FailingFolder() {
    if (mounted_) ::umount2(LocalPath(path_).c_str(), MNT_DETACH);
    if (!mounted_ && kind_ != FileInTheWay) ::chmod(LocalPath(path_).c_str(), 0755);
  }
  // Whether this machine lets the test fail the folder.
  bool Usable() const { return kind_ == FileInTheWay || mounted_ || ::geteuid() != 0; }
  // The words the failure is said in.
  QString Reason() const {
    if (kind_ == FileInTheWay) return QStringLiteral("is not a folder");
    if (!mounted_) return QStringLiteral("you have no right to write in its folder");
    return kind_ == ReadOnly ? QStringLiteral("read-only") : QStringLiteral("the disk is full");
  }
  void Fail() {
    const std::string local = LocalPath(path_);
    if (kind_ == FileInTheWay) return;
    if (!mounted_) {
      ASSERT_EQ(::chmod(local.c_str(), 0555), 0);
    } else if (kind_ == ReadOnly) {
      ASSERT_EQ(::mount("tmpfs", local.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m"), 0) << std::strerror(errno);
    } else {
      QFile filler(QDir(path_).filePath(QStringLiteral("filler")));
      ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
      const QByteArray block(4096, 'f');
      while (filler.write(block) == block.size() && filler.flush()) {
      }
    }
  }
  void Mend() {
    const std::string local = LocalPath(path_);
    if (kind_ == FileInTheWay)
      QFile::remove(path_);
    else if (!mounted_)
      ::chmod(local.c_str(), 0755);
    else if (kind_ == ReadOnly)
      ASSERT_EQ(::mount("tmpfs", local.c_str(), "tmpfs", MS_REMOUNT, "size=1m"), 0) << std::strerror(errno);
    else
      QFile::remove(QDir(path_).filePath(QStringLiteral("filler")));
  }

 private:
  QString path_;
  Kind kind_;
  bool mounted_ = false;
};

TEST(Autosave, AFailedAutosaveKeepsBothAndSaysSoOnceUntilOneWorksAgain) {
  struct Case {
    const char* name;
    FailingFolder::Kind kind;
  };
  for (const Case c : {Case{"read-only", FailingFolder::ReadOnly}, Case{"full", FailingFolder::Full}}) {
    SCOPED_TRACE(c.name);
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("autosaves"));
    FailingFolder folder(path, c.kind);
    if (!folder.Usable()) GTEST_SKIP() << "running as root where no file system may be mounted";
    Program p(path);
    const QString current = QDir(path).filePath(autosaveName), previous = QDir(path).filePath(previousAutosaveName);
    NewGameWith(*p.form, {carthage});
    EndTurnCarryingOn(*p.form);
    const std::vector<uint8_t> newest = p.Bytes(current), before = p.Bytes(previous);
    EXPECT_TRUE(p.Notice().isEmpty());

    folder.Fail();
    EndTurnCarryingOn(*p.form);
    EXPECT_EQ(p.Bytes(current), newest);
    EXPECT_EQ(p.Bytes(previous), before);
    const QString notice = p.Notice();
    EXPECT_TRUE(notice.startsWith(QStringLiteral("This turn was not autosaved."))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(folder.Reason())) << notice.toStdString();
    EXPECT_TRUE(notice.endsWith(QStringLiteral("autosave.sav and autosave-1.sav are kept as they were.")))
        << notice.toStdString();
    for (const QString& name : QDir(path).entryList(QDir::Files))
      EXPECT_TRUE(name == QStringLiteral("filler") ||
                  (name.startsWith(QStringLiteral("autosave")) && !name.contains(QStringLiteral(".new")) &&
                   !name.contains(QStringLiteral(".tmp"))))
          << name.toStdString();

    EndTurnCarryingOn(*p.form);  // failing again: nothing more is said
    EXPECT_TRUE(p.Notice().isEmpty()) << p.Notice().toStdString();
    EXPECT_EQ(p.Bytes(current), newest);

    folder.Mend();  // the autosave works again, and the turn it kept becomes the turn before
    EndTurnCarryingOn(*p.form);
    EXPECT_TRUE(p.Notice().isEmpty()) << p.Notice().toStdString();
    EXPECT_EQ(p.Bytes(previous), newest);
    EXPECT_EQ(p.TurnIn(current), TurnOf(p.s()));
  }
}

TEST(Autosave, AFileWhereTheFolderShouldBeIsSaidOnceAndLeftAlone) {
  QTemporaryDir home;
  const QString path = home.filePath(QStringLiteral("autosaves"));
  FailingFolder folder(path, FailingFolder::FileInTheWay);
  Program p(path);
  NewGameWith(*p.form, {carthage});
  const QString notice = p.Notice();
  EXPECT_TRUE(notice.startsWith(QStringLiteral("This turn was not autosaved."))) << notice.toStdString();
  EXPECT_TRUE(notice.contains(folder.Reason())) << notice.toStdString();
  EXPECT_FALSE(notice.contains(QStringLiteral("kept"))) << notice.toStdString();  // there was none to keep
  EXPECT_EQ(p.Bytes(path), std::vector<uint8_t>(10, 'x'));
  EndTurnCarryingOn(*p.form);
  EXPECT_TRUE(p.Notice().isEmpty());

  folder.Mend();
  EndTurnCarryingOn(*p.form);
  EXPECT_EQ(p.TurnIn(QDir(path).filePath(autosaveName)), TurnOf(p.s()));
}

// ---------------------------------------------------------------------------------------------
// Two copies of the program

TEST(Autosave, EachRunningCopyKeepsItsOwnAutosavesAndTheSecondSaysWhere) {
  QTemporaryDir home;
  const QDir shared(home.filePath(QStringLiteral("autosaves")));
  auto first = std::make_unique<Program>(shared.path());
  Program second(shared.path());
  NewGameWith(*first->form, {carthage});
  EXPECT_TRUE(first->Notice().isEmpty());
  NewGameWith(*second.form, {carthage});
  const QString notice = second.Notice();
  EXPECT_TRUE(notice.contains(QStringLiteral("Another copy of Marevast 2 autosaves in"))) << notice.toStdString();
  EXPECT_TRUE(notice.contains(QStringLiteral("autosave (2).sav"))) << notice.toStdString();

  const QString secondNewest = shared.filePath(AutosaveName(2)),
                secondPrevious = shared.filePath(PreviousAutosaveName(2));
  ASSERT_TRUE(QFile::exists(secondNewest));
  const std::vector<uint8_t> secondsTurn = second.Bytes(secondNewest);
  const std::vector<uint8_t> firstsTurn = first->Bytes(shared.filePath(autosaveName));

  // The first copy's next turn rotates its own autosaves only.
  EndTurnCarryingOn(*first->form);
  EXPECT_EQ(first->Bytes(shared.filePath(previousAutosaveName)), firstsTurn);
  EXPECT_EQ(first->Bytes(secondNewest), secondsTurn);
  EXPECT_FALSE(QFile::exists(secondPrevious));
  EndTurnCarryingOn(*second.form);
  EXPECT_EQ(second.Bytes(secondPrevious), secondsTurn);
  EXPECT_TRUE(second.Notice().isEmpty());  // said once

  // A copy that ends lets its number go: the next copy started takes it.
  first.reset();
  Program third(shared.path());
  NewGameWith(*third.form, {carthage});
  EXPECT_TRUE(third.Notice().isEmpty());
  EXPECT_EQ(third.TurnIn(shared.filePath(autosaveName)), TurnOf(third.s()));
  EXPECT_FALSE(QFile::exists(shared.filePath(AutosaveName(3))));
}

// A home whose name is not UTF-8 shows with a replacement character: the autosaves still go into
// it, not into a new folder of the bytes that character encodes to.
TEST(Autosave, AFolderNotNamedInUtf8GetsTheAutosaves) {
  QTemporaryDir dir;
  const RemovedByBytes cleanup{LocalPath(dir.path())};
  const std::string home = LocalPath(dir.path()) + "/home-\xe9";
  ASSERT_EQ(::mkdir(home.c_str(), 0755), 0);
  Program p(QFile::decodeName(QByteArray::fromStdString(home + "/autosaves")));
  NewGameWith(*p.form, {carthage});
  EXPECT_TRUE(p.Notice().isEmpty()) << p.Notice().toStdString();
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(ReadWholeFile(home + "/autosaves/autosave.sav", 1 << 22, bytes));
  EXPECT_EQ(Entries(LocalPath(dir.path())), std::vector<std::string>{"home-\xe9"});
}

// ---------------------------------------------------------------------------------------------
// The folder by the XDG rules

// Sets environment variables for one scope and puts them back after.
class Environment {
 public:
  ~Environment() {
    for (const auto& [name, value] : saved_)
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
  }
  void Set(const char* name, const char* value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(Autosave, TheDataDirectoryFollowsTheXdgRules) {
  struct Case {
    const char* xdgDataHome;  // null: unset
    const char* home;
    const char* folder;  // empty: none
  };
  const Case cases[] = {
      {"/data/p", "/home/p", "/data/p/Marevast 2"},
      {nullptr, "/home/p", "/home/p/.local/share/Marevast 2"},
      {"", "/home/p/", "/home/p/.local/share/Marevast 2"},
      {"relative/data", "/home/p", "/home/p/.local/share/Marevast 2"},  // a relative path is ignored
      {"/data/p", nullptr, "/data/p/Marevast 2"},
      {nullptr, nullptr, ""},  // never "/.local/share"
      {"relative/data", "", ""},
      {nullptr, "relative/home", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdgDataHome ? c.xdgDataHome : "(unset)") + " " + (c.home ? c.home : "(unset)"));
    Environment env;
    env.Set("XDG_DATA_HOME", c.xdgDataHome);
    env.Set("HOME", c.home);
    EXPECT_EQ(UserDataDirectory(), QString::fromLatin1(c.folder));
  }
}

TEST(Autosave, WithNoHomeNothingIsWrittenAndThatIsSaidOnce) {
  QTemporaryDir work;
  Environment env;
  env.Set("XDG_DATA_HOME", "relative");
  env.Set("HOME", nullptr);
  const QString before = QDir::currentPath();
  QDir::setCurrent(work.path());
  {
    Program p(QString{});
    NewGameWith(*p.form, {carthage});
    const QString notice = p.Notice();
    EXPECT_TRUE(notice.startsWith(QStringLiteral("The game is not autosaved: neither XDG_DATA_HOME nor HOME")))
        << notice.toStdString();
    EndTurnCarryingOn(*p.form);
    EXPECT_TRUE(p.Notice().isEmpty());
  }
  QDir::setCurrent(before);
  EXPECT_TRUE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/.local/share/Marevast 2")));
}

}  // namespace
}  // namespace marevast::ui::testing
