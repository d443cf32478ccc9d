// marevast2: the game. Sets the application title, creates the main window (which reads the
// scenario and sets up a game) and the game windows in their order, and runs the event loop.
//
//   marevast2                  start with no game (New or Open begins one)
//   marevast2 FILE.sav         start with that saved game open
//   marevast2 --version        print the version
//   marevast2 --help           list the options (the manual page is made from this text)
//   marevast2 --screenshots DIR  write a picture of every window into DIR and exit
//
// Without a readable scenario file there is no game: the program says why (in a message box, or
// on standard error for --screenshots) and ends with exit status 1.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "ui/ProgramStart.h"
#include "ui/Screenshots.h"
#include "ui/SoundPlayer.h"

namespace {

// Always-on-top tool windows place themselves at the positions each player's layout stores. A
// Wayland compositor does not let a window choose its position, so on a Wayland session the game
// runs on the X11 platform plugin through XWayland, unless the player chose a platform.
void PreferX11OnWayland() {
  if (std::getenv("QT_QPA_PLATFORM")) return;
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* x11 = std::getenv("DISPLAY");
  if (wayland && *wayland && x11 && *x11) setenv("QT_QPA_PLATFORM", "xcb", 1);
}

// The program's options. --help prints them without a window system (from a terminal with no
// display, and when the build makes the manual page).
struct ProgramOptions {
  QCommandLineParser parser;
  const QCommandLineOption screenshots{QStringLiteral("screenshots"),
                                       QStringLiteral("Write a picture of every window into <dir> and exit."),
                                       QStringLiteral("dir")};
  ProgramOptions() {
    parser.setApplicationDescription(QStringLiteral("Marevast 2, a strategy game of the ancient Mediterranean."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(screenshots);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A saved game to open at start."), QStringLiteral("[file]"));
  }
};

bool AsksForHelp(const QByteArray& arg) { return arg == "--help" || arg == "-h" || arg == "-?" || arg == "--help-all"; }

}  // namespace

int main(int argc, char** argv) {
  // --version and --help answer before the window system is touched, so they work with no display.
  for (int i = 1; i < argc; ++i) {
    const QByteArray arg(argv[i]);
    if (arg == "--version" || arg == "-v") {
      std::printf("Marevast 2 %s\n", MAREVAST_VERSION);
      return 0;
    }
    if (AsksForHelp(arg)) {
      QCoreApplication core(argc, argv);
      ProgramOptions options;
      options.parser.process(core);  // prints the options and exits
    }
    if (arg == "--screenshots") setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  PreferX11OnWayland();

  marevast::ui::QuietenAudioServiceMessages();
  QApplication app(argc, argv);
  marevast::ui::SetUpApplication();

  ProgramOptions options;
  options.parser.process(marevast::ui::ByteArguments(argc, argv));

  if (options.parser.isSet(options.screenshots))
    return marevast::ui::WriteScreenshots(QFile::decodeName(options.parser.value(options.screenshots).toLatin1()));

  const auto form = marevast::ui::OpenProgramWindows();
  if (!form) return 1;  // no scenario, no game: the message has been given
  if (!options.parser.positionalArguments().isEmpty()) {
    const std::string file = marevast::ui::CommandLineFile(options.parser.positionalArguments().constFirst());
    QTimer::singleShot(0, form.get(), [&form, file] { form->OpenLocalGameFile(file); });
  }
  return app.exec();
}
