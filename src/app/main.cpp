// marevast2: the game. Sets the application title, creates the main window (which reads the
// scenario and sets up a game) and the game windows in their order, and runs the event loop.
//
//   marevast2                  start with no game (New or Open begins one)
//   marevast2 FILE.sav         start with that saved game open
//   marevast2 --version        print the version
//   marevast2 --screenshots DIR  write a picture of every window into DIR and exit
//
// Without a readable scenario file there is no game: the program says why (in a message box, or
// on standard error for --screenshots) and ends with exit status 1.
#include <QApplication>
#include <QCommandLineParser>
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

}  // namespace

int main(int argc, char** argv) {
  // Both options run before the window system is touched, so they also work with no display.
  for (int i = 1; i < argc; ++i) {
    const QByteArray arg(argv[i]);
    if (arg == "--version") {
      std::printf("Marevast 2 %s\n", MAREVAST_VERSION);
      return 0;
    }
    if (arg == "--screenshots") setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  PreferX11OnWayland();

  marevast::ui::QuietenAudioServiceMessages();
  QApplication app(argc, argv);
  marevast::ui::SetUpApplication();

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Marevast 2, a strategy game of the ancient Mediterranean."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption screenshots(QStringLiteral("screenshots"),
                                       QStringLiteral("Write a picture of every window into <dir> and exit."),
                                       QStringLiteral("dir"));
  parser.addOption(screenshots);
  parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A saved game to open at start."), QStringLiteral("[file]"));
  parser.process(marevast::ui::ByteArguments(argc, argv));

  if (parser.isSet(screenshots))
    return marevast::ui::WriteScreenshots(QFile::decodeName(parser.value(screenshots).toLatin1()));

  const auto form = marevast::ui::OpenProgramWindows();
  if (!form) return 1;  // no scenario, no game: the message has been given
  if (!parser.positionalArguments().isEmpty()) {
    const std::string file = marevast::ui::CommandLineFile(parser.positionalArguments().constFirst());
    QTimer::singleShot(0, form.get(), [&form, file] { form->OpenLocalGameFile(file); });
  }
  return app.exec();
}
