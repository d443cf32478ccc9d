// marevast-monkey: the game's windows under random events, on the offscreen platform.
//
//   marevast-monkey [--events N] [--seed S] [--trace] [--game-dir DIR]
//
// Prints the events sent, the turns and battles played and "0 violations", or the first
// violation of the game's invariants with the seed and the event that led to it (exit status 1).
// An event that takes more than ten seconds is reported as a hang (exit status 3). Without a
// readable scenario file in the game directory the program's message goes to standard error and
// the tester ends with exit status 2, as it does for a bad option.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "Monkey.h"
#include "ui/GameData.h"
#include "ui/ProgramStart.h"
#include "ui/SoundPlayer.h"

namespace {

QtMessageHandler passOn = nullptr;

// The offscreen platform says, for every window shown, which window-manager requests it cannot
// honour ("This plugin does not support raise()"); that tells nothing about the game.
void DropPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (passOn)
    passOn(type, context, message);
  else
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  marevast::ui::QuietenAudioServiceMessages();
  passOn = qInstallMessageHandler(DropPlatformNotices);
  QApplication app(argc, argv);
  marevast::ui::SetUpApplication();

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Sends the game's windows random events and checks the game after each."));
  parser.addHelpOption();
  const QCommandLineOption events(QStringLiteral("events"), QStringLiteral("How many events to send."),
                                  QStringLiteral("n"), QStringLiteral("10000"));
  const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("The seed of the run."), QStringLiteral("s"),
                                QStringLiteral("1"));
  const QCommandLineOption trace(QStringLiteral("trace"), QStringLiteral("Print every event as it is sent."));
  const QCommandLineOption gameDir(QStringLiteral("game-dir"),
                                   QStringLiteral("The game directory (scenario, sounds, help)."),
                                   QStringLiteral("dir"));
  parser.addOptions({events, seed, trace, gameDir});
  parser.process(app);

  marevast::monkey::MonkeyOptions options;
  bool eventsOk = false, seedOk = false;
  options.events = parser.value(events).toLong(&eventsOk);
  options.seed = parser.value(seed).toULongLong(&seedOk);
  if (!eventsOk || options.events < 0 || !seedOk) {
    std::fprintf(stderr, "marevast-monkey: --events takes a count and --seed a whole number\n");
    return 2;
  }
  options.trace = parser.isSet(trace);
  if (parser.isSet(gameDir)) options.gameDirectory = QDir(parser.value(gameDir)).absolutePath();

  // The tester's folder is the working directory too, where the automaton viewer saves its pictures.
  QTemporaryDir work;
  if (!work.isValid()) {
    std::fprintf(stderr, "marevast-monkey: cannot make a working folder\n");
    return 2;
  }
  options.workFolder = work.path();
  // The random clicks choose settings too (the computer players): they stay in the tester's folder.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, work.filePath(QStringLiteral("settings")));
  if (options.gameDirectory.isEmpty()) options.gameDirectory = marevast::ui::FindGameDirectory();
  QDir::setCurrent(work.path());

  marevast::monkey::Monkey monkey(options);
  return monkey.Run();
}
