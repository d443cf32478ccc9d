// The sound player: lengths read from the wave headers, silence without a file or an audio output
// (no wait, no error output), and the wait of a sound that keeps the windows painted and holds
// the player's clicks back until it is over.
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <optional>

#include "GameSounds.h"
#include "Synth.h"
#include "ui/SoundPlayer.h"
#include "ui/Waiting.h"

namespace marevast::ui {
namespace {

QString GameSoundFolder() { return QStringLiteral(MAREVAST_GAME_DIR "/WAVS/"); }

QByteArray Le32(quint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}
QByteArray Le16(quint16 v) {
  QByteArray b(2, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

struct Chunk {
  QByteArray id;
  QByteArray body;
  std::optional<quint32> declaredSize;  // what the header claims, when not the body's size
};

Chunk Fmt(int channels, int rate, int bits) {
  const int blockAlign = channels * bits / 8;
  return {"fmt ", Le16(1) + Le16(channels) + Le32(rate) + Le32(rate * blockAlign) + Le16(blockAlign) + Le16(bits), {}};
}

QByteArray Riff(const QList<Chunk>& chunks, const QByteArray& form = "WAVE") {
  QByteArray body = form;
  for (const Chunk& c : chunks) {
    body += c.id + Le32(c.declaredSize.value_or(c.body.size())) + c.body;
    if (c.body.size() & 1) body += '\0';
  }
  return "RIFF" + Le32(body.size()) + body;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

struct WaveCase {
  const char* what;
  QByteArray bytes;
  int ms;
};

TEST(SoundPlayer, ReadsTheLengthOfAWaveFromItsHeader) {
  const QList<WaveCase> cases = {
      {"mono, 16 bits, 22050 Hz", Riff({Fmt(1, 22050, 16), {"data", QByteArray(11025 * 2, 'x'), {}}}), 500},
      {"stereo, 16 bits, 44100 Hz", Riff({Fmt(2, 44100, 16), {"data", QByteArray(4410 * 4, 'x'), {}}}), 100},
      {"a padded odd chunk before the data",
       Riff({Fmt(1, 11025, 8), {"LIST", "abc", {}}, {"data", QByteArray(11025, 'x'), {}}}), 1000},
      {"data cut short of what its header claims",
       Riff({Fmt(1, 22050, 16), {"data", QByteArray(2205 * 2, 'x'), 22050 * 2 * 10}}), 100},
      {"no format chunk", Riff({{"data", QByteArray(22050, 'x'), {}}}), 0},
      {"a RIFF file of another kind", Riff({Fmt(1, 22050, 16), {"data", QByteArray(22050, 'x'), {}}}, "AVI "), 0},
      {"a text file", "This is not a sound.", 0},
      {"an empty file", {}, 0},
  };
  QTemporaryDir dir;
  for (const WaveCase& c : cases) {
    const QString path = dir.filePath(QStringLiteral("case.wav"));
    WriteFile(path, c.bytes);
    EXPECT_EQ(WaveDurationMs(path), c.ms) << c.what;
  }
  EXPECT_EQ(WaveDurationMs(dir.filePath(QStringLiteral("missing.wav"))), 0);
}

TEST(SoundPlayer, ReadsEachGameSoundsLengthFromTheFileTheGeneratorWrote) {
  const SoundPlayer player(GameSoundFolder());
  for (int n = 1; n <= SoundPlayer::soundcount; ++n) {
    const auto sound = sounds::MakeGameSound(n);
    const QString file = GameSoundFolder() + QString::fromStdString(sounds::GameSoundFileName(n));
    EXPECT_EQ(player.FileOf(n), file);
    EXPECT_EQ(WaveDurationMs(file), static_cast<int>(sound.samples.size() * 1000 / sounds::kSampleRate)) << sound.what;
  }
}

// True when something in the player entered an event loop (a wait) while `play` ran.
bool WaitedWhile(const std::function<void()>& play) {
  bool waited = false;
  QObject guard;  // the timer goes with it when it has not fired
  QTimer::singleShot(0, &guard, [&] { waited = true; });
  play();
  return waited;
}

TEST(SoundPlayer, AMissingFolderOrFileIsSilenceWithoutAWait) {
  QuietenAudioServiceMessages();
  QTemporaryDir dir;
  SoundPlayer noFolder(dir.filePath(QStringLiteral("WAVS")) + QDir::separator());
  EXPECT_FALSE(WaitedWhile([&] {
    for (int n = 1; n <= SoundPlayer::soundcount; ++n) noFolder.Play(n);
  }));

  // A folder with one damaged file and no others; numbers out of range are ignored too.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("partial")));
  const QString partial = dir.filePath(QStringLiteral("partial")) + QDir::separator();
  WriteFile(partial + QStringLiteral("Sound3.WAV"), "not a wave");
  SoundPlayer damaged(partial);
  EXPECT_FALSE(WaitedWhile([&] {
    for (int n : {0, 2, 3, 4, 11, -1}) damaged.Play(n);
  }));
}

// Some checks run in a child process of this test program, so that the child's own audio system
// and error output are seen from outside. The child runs the same test with MAREVAST_CHILD set.
constexpr const char* childRole = "MAREVAST_CHILD";

struct ChildRun {
  int exitCode = -1;
  QString out, err;
};

ChildRun RunThisTestAsChild(const QString& role, const QTemporaryDir& runtime, const QString& wrapper = {},
                            const QStringList& wrapperArgs = {},
                            const QString& platform = QStringLiteral("offscreen")) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const QStringList testArgs{QStringLiteral("--gtest_filter=%1.%2").arg(info->test_suite_name(), info->name())};
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(childRole), role);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  // A sound server that is not there, whatever the machine has.
  env.insert(QStringLiteral("PULSE_SERVER"),
             QStringLiteral("unix:") + runtime.filePath(QStringLiteral("no-sound-server")));
  env.remove(QStringLiteral("QT_LOGGING_RULES"));
  QProcess child;
  child.setProcessEnvironment(env);
  const QString self = QCoreApplication::applicationFilePath();
  if (wrapper.isEmpty())
    child.start(self, testArgs);
  else
    child.start(wrapper, wrapperArgs + QStringList{self} + testArgs);
  ChildRun run;
  if (!child.waitForFinished(60000)) {
    child.kill();
    child.waitForFinished();
    return run;
  }
  run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
  run.out = QString::fromLocal8Bit(child.readAllStandardOutput());
  run.err = QString::fromLocal8Bit(child.readAllStandardError());
  return run;
}

TEST(SoundPlayer, NoSoundServerIsSilenceWithoutAWaitOrErrorOutput) {
  const QString role = qEnvironmentVariable(childRole);
  if (!role.isEmpty()) {
    if (role == QLatin1String("quiet")) QuietenAudioServiceMessages();
    SoundPlayer player(GameSoundFolder());
    EXPECT_FALSE(WaitedWhile([&] {
      for (int n = 1; n <= SoundPlayer::soundcount; ++n) player.Play(n);
    }));
    EXPECT_TRUE(QMediaDevices::audioOutputs().isEmpty()) << "the child found a sound server";
    return;
  }
  QTemporaryDir runtime;
  const ChildRun quiet = RunThisTestAsChild(QStringLiteral("quiet"), runtime);
  EXPECT_EQ(quiet.exitCode, 0) << quiet.out.toStdString();
  EXPECT_EQ(quiet.err.toStdString(), "");
  // Without the program's filter the same run reports the missing server: the check above sees it.
  const ChildRun plain = RunThisTestAsChild(QStringLiteral("plain"), runtime);
  EXPECT_EQ(plain.exitCode, 0) << plain.out.toStdString();
  EXPECT_TRUE(plain.err.contains(QStringLiteral("PulseAudioService"))) << plain.err.toStdString();
}

Q_LOGGING_CATEGORY(otherLog, "marevast.test")

QStringList captured;
void Capture(QtMsgType, const QMessageLogContext&, const QString& message) { captured << message; }

TEST(SoundPlayer, OnlyTheAudioServiceMessagesAreDropped) {
  captured.clear();
  const QtMessageHandler before = qInstallMessageHandler(Capture);
  QuietenAudioServiceMessages();  // chains to the handler in place when it is first installed
  const QtMessageHandler current = qInstallMessageHandler(nullptr);
  qInstallMessageHandler(current);
  if (current == Capture) {
    qInstallMessageHandler(before);
    GTEST_SKIP() << "the filter was installed earlier in this process";
  }
  qWarning("PulseAudioService: pa_context_connect() failed");
  qCritical() << QStringLiteral("PulseAudioService: Connection failure: Connection refused");
  qWarning("The scenario file could not be read.");
  qCWarning(otherLog, "PulseAudioService: in a category of its own");
  qInstallMessageHandler(before);
  EXPECT_EQ(captured, (QStringList{QStringLiteral("The scenario file could not be read."),
                                   QStringLiteral("PulseAudioService: in a category of its own")}));
}

TEST(SoundWait, ASoundThatNeverEndsStopsWaiting) {
  EXPECT_FALSE(WaitKeepingPainted([] { return false; }, 50));
}

class PaintCounter : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(SoundWait, WindowsKeepPaintingWhileASoundPlays) {
  PaintCounter window;
  window.resize(120, 80);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.paints = 0;
  QTimer::singleShot(0, &window, [&] { window.update(); });
  EXPECT_TRUE(WaitKeepingPainted([&] { return window.paints > 0; }, 5000));
}

// A real click reaches a program through the window system, which the offscreen platform cannot
// produce: the child runs on a virtual X display and clicks its own button with xdotool.
TEST(SoundWait, AClickDuringASoundIsHeldBackUntilItEnds) {
  if (qEnvironmentVariable(childRole) == QLatin1String("x11")) {
    QPushButton button(QStringLiteral("Attack"));
    button.resize(200, 100);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    bool sent = false;
    QElapsedTimer sinceSent;
    QTimer::singleShot(0, &button, [&] {
      QProcess::execute(QStringLiteral("xdotool"),
                        {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                         QString::number(button.winId()), QStringLiteral("100"), QStringLiteral("50"),
                         QStringLiteral("click"), QStringLiteral("1")});
      sent = true;
      sinceSent.start();
    });
    // The wait lasts well beyond the click's arrival, as a sound that is still playing.
    WaitKeepingPainted([&] { return sent && sinceSent.elapsed() > 500; }, 10000);
    EXPECT_TRUE(sent);
    EXPECT_EQ(clicks, 0) << "the click reached the button during the wait";
    // Held back, not lost: the button gets it once the wait is over.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks == 1; }, 5000));
    return;
  }
  for (const char* tool : {"xvfb-run", "xdotool"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      GTEST_SKIP() << tool << " is not installed";
  QTemporaryDir runtime;
  const ChildRun run = RunThisTestAsChild(
      QStringLiteral("x11"), runtime, QStringLiteral("xvfb-run"),
      {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 800x600x24")}, QStringLiteral("xcb"));
  EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
  EXPECT_TRUE(run.out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << run.out.toStdString();
}

}  // namespace
}  // namespace marevast::ui
