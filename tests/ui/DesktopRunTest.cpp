// The real program on a real (virtual) X display: it starts, its main window is mapped, and File >
// Close ends it with nothing written to its error output.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Runs the program through a script under xvfb-run and judges it from outside, by words on the
// standard output and by the file whose path goes in as the last argument.
TEST(DesktopRun, StartsUnderXvfbAndQuitsThroughTheFileMenuWithoutErrors) {
  for (const char* tool : {"xvfb-run", "xdotool", "xwininfo"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      GTEST_SKIP() << tool << " is not installed";
  QTemporaryDir home;
  const QString errors = home.filePath(QStringLiteral("stderr.txt"));
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // An inherited platform plugin or Wayland display could draw Qt away from the X server that
  // xvfb-run starts.
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.insert(QStringLiteral("HOME"), home.path());
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
  run.setProcessEnvironment(env);
  // With -a a free server number is picked, so a display already in use does not stop the run.
  run.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), QStringLiteral("-s"),
                                         QStringLiteral("-screen 0 1280x800x24"), QStringLiteral(MAREVAST_XVFB_SCRIPT),
                                         QStringLiteral(MAREVAST_PROGRAM), QStringLiteral(MAREVAST_GAME_DIR), errors});
  // False after 60 seconds, and also when the process could not start.
  ASSERT_TRUE(run.waitForFinished(60000)) << "the program did not quit";
  const QString output = QString::fromLocal8Bit(run.readAllStandardOutput());
  EXPECT_TRUE(output.contains(QStringLiteral("mapped"))) << output.toStdString();
  EXPECT_TRUE(output.contains(QStringLiteral("exit 0"))) << output.toStdString();
  QFile err(errors);
  // A missing file fails here instead of passing for an empty one.
  ASSERT_TRUE(err.open(QIODevice::ReadOnly));
  EXPECT_EQ(err.readAll().toStdString(), "");
}

}  // namespace
