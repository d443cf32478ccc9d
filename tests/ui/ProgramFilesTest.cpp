// What the program does around its files: a file name keeps its bytes from the command line and
// the file dialogs to the disk; without its scenario the program does not start (with no one at
// the desk it says why on standard error and ends, never waiting on a message box); File > New
// with a damaged scenario leaves the game in progress playing.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>

#include "combat/BattleChecks.h"
#include "state/FileIO.h"
#include "state/GameDirectory.h"
#include "state/SavedGame.h"
#include "support/ByteNames.h"
#include "support/UiTestSupport.h"
#include "ui/Autosave.h"
#include "ui/GameData.h"
#include "ui/ProgramStart.h"

namespace marevast::ui::testing {
namespace {

constexpr int carthage = 1;

std::vector<uint8_t> LocalBytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(ReadWholeFile(path, 1 << 22, bytes)) << path;
  return bytes;
}

std::string Local(const QTemporaryDir& dir, const char* name) { return LocalPath(dir.path()) + "/" + name; }

std::tuple<int, int, int, int> TurnOf(const GameState& s) { return {s.year, s.season, s.week, s.turn}; }

// Whether the program would find a scenario outside an empty working directory (an installed game).
bool ScenarioInstalled() {
  const std::filesystem::path program = std::filesystem::path(MAREVAST_PROGRAM).parent_path();
  const auto candidates = marevast::GameDirectoryCandidates("/nonexistent-working-directory", program);
  for (size_t i = 1; i < candidates.size(); ++i)
    if (std::filesystem::is_regular_file(candidates[i] / marevast::scenarioFileName)) return true;
  return false;
}

// A game of Carthage at its second turn, as a saved game.
std::vector<uint8_t> SecondTurn(MainWindowFixture& f) {
  NewGameWith(*f.form, {carthage});
  EndTurnCarryingOn(*f.form);
  return EncodeSavedGame(f.form->State());
}

// ---------------------------------------------------------------------------------------------
// File names that are not UTF-8

TEST(ProgramFiles, ANameThatIsNotUtf8IsFoundByTheBytesItShowsAs) {
  QTemporaryDir dir;
  const RemovedByBytes cleanup{LocalPath(dir.path())};
  ASSERT_TRUE(::mkdir(Local(dir, "saves-\xe9").c_str(), 0755) == 0);
  const std::string one = Local(dir, "saves-\xe9/caf\xe9.sav");
  ASSERT_TRUE(ReplaceFile(one, std::vector<uint8_t>(3, 1)));
  ASSERT_TRUE(ReplaceFile(Local(dir, "twin\xe8.sav"), std::vector<uint8_t>(3, 1)));
  ASSERT_TRUE(ReplaceFile(Local(dir, "twin\xe9.sav"), std::vector<uint8_t>(3, 1)));
  ASSERT_TRUE(ReplaceFile(Local(dir, "real\xef\xbf\xbd.sav"), std::vector<uint8_t>(3, 1)));
  ASSERT_TRUE(ReplaceFile(Local(dir, "real\xe9.sav"), std::vector<uint8_t>(3, 1)));
  struct Case {
    const char* shown;  // the name as a QString holds it (UTF-8 here), replacement characters and all
    std::string local;
  };
  const Case cases[] = {
      {"saves-\xef\xbf\xbd/caf\xef\xbf\xbd.sav", one},  // each part of the path from its folder
      {"saves-\xef\xbf\xbd/new \xc3\xa9.sav", Local(dir, "saves-\xe9/new \xc3\xa9.sav")},  // a new file in it
      {"twin\xef\xbf\xbd.sav", Local(dir, "twin\xef\xbf\xbd.sav")},  // two files show so: neither is guessed
      {"real\xef\xbf\xbd.sav", Local(dir, "real\xef\xbf\xbd.sav")},  // a real replacement character first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(LocalPath(QDir(dir.path()).filePath(QString::fromUtf8(c.shown))), c.local);
  }
}

TEST(ProgramFiles, ASavedGameNotNamedInUtf8OpensFromTheDialogAndIsSavedBackIntoItself) {
  MainWindowFixture f(5);
  const std::vector<uint8_t> game = SecondTurn(f);
  QTemporaryDir dir;
  const RemovedByBytes cleanup{LocalPath(dir.path())};
  ASSERT_TRUE(::mkdir(Local(dir, "d\xe9j\xe0").c_str(), 0755) == 0);
  const std::string path = Local(dir, "d\xe9j\xe0/caf\xe9.sav");
  ASSERT_TRUE(ReplaceFile(path, game));
  ModalScript another;  // another game in progress
  another.Then(Answer(QMessageBox::Yes)).Then(TickLeaders({carthage})).Otherwise(CarryOn());
  another.Run([&] { f.form->Item(QStringLiteral("mn_Newgame"))->trigger(); });
  ASSERT_EQ(f.form->State().week, 1);

  // The dialog gives the name as Qt shows it, with replacement characters.
  f.dialogs.openAnswers = {QFile::decodeName(QByteArray::fromStdString(path))};
  ASSERT_TRUE(f.dialogs.openAnswers.front().contains(QChar::ReplacementCharacter));
  ModalScript open;
  open.Otherwise(CarryOn());
  open.Run([&] { f.form->Item(QStringLiteral("mn_Open"))->trigger(); });
  EXPECT_TRUE(open.seen.filter(QStringLiteral("MessageBox")).isEmpty()) << open.seen.join(' ').toStdString();
  EXPECT_EQ(f.form->State().savepath, path);
  GameState saved = f.form->State();
  ASSERT_TRUE(DecodeSavedGame(game, saved, "saved", CheckBattleInProgress));
  EXPECT_EQ(TurnOf(f.form->State()), TurnOf(saved));

  f.form->State().nations[carthage].money += 1;  // something to save
  f.form->Item(QStringLiteral("mn_Save"))->trigger();
  EXPECT_EQ(f.dialogs.saves, 0);
  EXPECT_EQ(LocalBytes(path), EncodeSavedGame(f.form->State()));
  EXPECT_EQ(Entries(Local(dir, "d\xe9j\xe0")), std::vector<std::string>{"caf\xe9.sav"});  // no file of another name
}

TEST(ProgramFiles, TheCommandLineKeepsTheBytesOfAFileName) {
  char program[] = "marevast2", option[] = "--screenshots", folder[] = "out", file[] = "caf\xe9.sav";
  char* argv[] = {program, option, folder, file};
  const QStringList arguments = ByteArguments(4, argv);
  ASSERT_EQ(arguments.size(), 4);
  EXPECT_EQ(CommandLineFile(arguments[3]), LocalPath(QDir::currentPath()) + "/caf\xe9.sav");
  EXPECT_EQ(CommandLineFile(QString::fromLatin1("/saves/caf\xe9.sav")), "/saves/caf\xe9.sav");
}

// The real program, given the name's bytes on its command line, opens that game: its first turn
// is autosaved into the home the test gives it.
TEST(ProgramFiles, TheProgramOpensASavedGameNamedOnItsCommandLineInAnyBytes) {
  MainWindowFixture f(6);
  const std::vector<uint8_t> game = SecondTurn(f);
  QTemporaryDir dir;
  const RemovedByBytes cleanup{LocalPath(dir.path())};
  ASSERT_TRUE(ReplaceFile(Local(dir, "caf\xe9.sav"), game));
  ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(MAREVAST_GAME_DIR)).filePath(scenarioFileName),
                          QDir(dir.path()).filePath(scenarioFileName)));
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("HOME"), dir.path());
  env.remove(QStringLiteral("XDG_DATA_HOME"));
  run.setProcessEnvironment(env);
  run.setWorkingDirectory(dir.path());
  // A QProcess argument is text; the shell hands the program the byte itself.
  run.start(QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf 'caf\\351.sav')\""),
             QStringLiteral(MAREVAST_PROGRAM)});
  ASSERT_TRUE(run.waitForStarted());
  const QString autosave = QDir(dir.path()).filePath(QStringLiteral(".local/share/Marevast 2/") + autosaveName);
  for (int waited = 0; waited < 300 && !QFileInfo::exists(autosave) && run.state() == QProcess::Running; ++waited)
    QThread::msleep(100);
  run.kill();
  run.waitForFinished();
  ASSERT_TRUE(QFileInfo::exists(autosave)) << run.readAllStandardError().toStdString();
  GameState opened = f.form->State(), saved = f.form->State();
  ASSERT_TRUE(DecodeSavedGame(LocalBytes(LocalPath(autosave)), opened, "autosave", CheckBattleInProgress));
  ASSERT_TRUE(DecodeSavedGame(game, saved, "saved", CheckBattleInProgress));
  EXPECT_EQ(TurnOf(opened), TurnOf(saved));
  EXPECT_NE(opened.week, 1);  // not the game a fresh start sets up
}

// ---------------------------------------------------------------------------------------------
// The scenario missing or damaged

struct ScenarioCase {
  const char* name;
  std::function<void(const QString& path)> make;
  const char* says;
};

const ScenarioCase scenarioCases[] = {
    {"missing", [](const QString&) {}, ": there is no such file."},
    {"damaged", [](const QString& path) { ReplaceFile(LocalPath(path), std::vector<uint8_t>(10, 7)); },
     " is not a scenario file of Marevast 2"},
    {"a folder", [](const QString& path) { QDir().mkpath(path); }, ": it is a folder, not a file."},
};

TEST(ProgramFiles, WithoutItsScenarioTheProgramSaysSoAndDoesNotStart) {
  for (const ScenarioCase& c : scenarioCases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir game;
    c.make(QDir(game.path()).filePath(scenarioFileName));
    QtPremierForm::Options options;
    options.gameDirectory = game.path();
    options.autosaveDirectory = QDir(game.path()).filePath(QStringLiteral("autosaves"));
    QString message;
    ModalScript script;
    script.Then([&](QWidget* box) {
      message = qobject_cast<QMessageBox*>(box)->text();
      Answer(QMessageBox::Ok)(box);
    });
    std::unique_ptr<QtPremierForm> form;
    script.Run([&] { form = OpenProgramWindows(options); });
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(script.seen, QStringList{QStringLiteral("MessageBox")});
    EXPECT_TRUE(message.contains(QDir(game.path()).filePath(scenarioFileName))) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromLatin1(c.says))) << message.toStdString();
  }
}

TEST(ProgramFiles, NewWithADamagedScenarioLeavesTheGameInProgressPlaying) {
  MainWindowFixture f(7);
  NewGameWith(*f.form, {carthage});
  EndTurnCarryingOn(*f.form);
  const QString damaged = f.FilePath(scenarioFileName);
  ASSERT_TRUE(ReplaceFile(LocalPath(damaged), std::vector<uint8_t>(100, 3)));
  f.form->State().datapath = LocalPath(damaged);
  const GameState before = f.form->State();
  const QString caption = f.form->windowTitle();

  ModalScript script;
  QString message;
  script.Then(Answer(QMessageBox::Yes)).Then([&](QWidget* box) {
    message = qobject_cast<QMessageBox*>(box)->text();
    Answer(QMessageBox::Ok)(box);
  });
  script.Run([&] { f.form->Item(QStringLiteral("mn_Newgame"))->trigger(); });
  EXPECT_EQ(script.seen, (QStringList{QStringLiteral("ConfirmBox"), QStringLiteral("MessageBox")}));
  EXPECT_TRUE(message.contains(QStringLiteral("is not a scenario file of Marevast 2"))) << message.toStdString();
  EXPECT_TRUE(f.form->State() == before);
  EXPECT_EQ(f.form->windowTitle(), caption);
  EXPECT_TRUE(f.form->Windows().unitMap->Widget()->isVisible());
  EXPECT_TRUE(f.form->Item(QStringLiteral("mn_Endturn"))->isEnabled());
}

// The real program on a display: the message comes, and once it is answered the program ends
// with a failure instead of opening the saved game named on its command line over empty tables.
TEST(ProgramFiles, OnADisplayTheProgramWithoutItsScenarioEndsOnceTheMessageIsAnswered) {
  for (const char* tool : {"xvfb-run", "xdotool"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      GTEST_SKIP() << tool << " is not installed";
  MainWindowFixture f(8);
  QTemporaryDir work;
  ASSERT_TRUE(ReplaceFile(LocalPath(work.filePath(QStringLiteral("game.sav"))), SecondTurn(f)));
  ASSERT_TRUE(ReplaceFile(LocalPath(work.filePath(scenarioFileName)), std::vector<uint8_t>(10, 7)));
  const QString script =
      QFileInfo(QStringLiteral(MAREVAST_XVFB_SCRIPT)).absoluteDir().filePath(QStringLiteral("answer_under_xvfb.sh"));
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.insert(QStringLiteral("HOME"), work.path());
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), work.path());
  run.setProcessEnvironment(env);
  run.start(QStringLiteral("xvfb-run"),
            {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x800x24"), script,
             QStringLiteral(MAREVAST_PROGRAM), work.path(), QStringLiteral("game.sav")});
  const bool ended = run.waitForFinished(60000);
  if (!ended) run.kill();
  ASSERT_TRUE(ended) << "the program went on after the message";
  const QString output = QString::fromLocal8Bit(run.readAllStandardOutput());
  EXPECT_TRUE(output.contains(QStringLiteral("shown\nexit 1"))) << output.toStdString();
  EXPECT_FALSE(QFileInfo::exists(QDir(work.path()).filePath(QStringLiteral(".local/share/Marevast 2/autosave.sav"))));
}

// --screenshots, run where there is no scenario, says why on standard error and ends at once.
TEST(ProgramFiles, ScreenshotsWithoutAScenarioSayWhyOnStandardErrorAndFail) {
  for (const ScenarioCase& c : scenarioCases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir work;
    c.make(QDir(work.path()).filePath(scenarioFileName));
    if (std::string(c.name) == "missing" && ScenarioInstalled())
      GTEST_SKIP() << "an installed game directory holds a scenario";
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), work.path());
    run.setProcessEnvironment(env);
    run.setWorkingDirectory(work.path());
    run.start(QStringLiteral(MAREVAST_PROGRAM), {QStringLiteral("--screenshots"), QStringLiteral("shots")});
    const bool ended = run.waitForFinished(60000);
    if (!ended) run.kill();
    ASSERT_TRUE(ended) << "the program waited";
    const QString errors = QString::fromLocal8Bit(run.readAllStandardError());
    EXPECT_NE(run.exitCode(), 0);
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(errors.contains(QDir(work.path()).filePath(scenarioFileName) + QString::fromLatin1(c.says)))
        << errors.toStdString();
    EXPECT_TRUE(QDir(work.filePath(QStringLiteral("shots"))).entryList({QStringLiteral("*.png")}).isEmpty());
  }
}

}  // namespace
}  // namespace marevast::ui::testing
