#include "ui/SoundPlayer.h"

#include <QAudioDevice>
#include <QFile>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>
#include <mutex>

#include "ui/Waiting.h"

namespace marevast::ui {

namespace {

// What a sound may take beyond its own length before the wait gives up (a device starting late).
constexpr int startMarginMs = 400;
// No game sound is longer; a damaged header cannot make a wait longer than this.
constexpr int longestSoundMs = 4000;

Q_LOGGING_CATEGORY(soundLog, "marevast.sound", QtInfoMsg)

QtMessageHandler passOn = nullptr;

void DropAudioServiceMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Some of them come through a QDebug stream, which quotes the text.
  const QStringView text = QStringView(message).mid(message.startsWith(u'"') ? 1 : 0);
  const bool audioService = qstrcmp(context.category, "default") == 0 && text.startsWith(u"PulseAudioService: ");
  if (audioService && !soundLog().isDebugEnabled()) return;
  passOn(type, context, message);
}

}  // namespace

void QuietenAudioServiceMessages() {
  static std::once_flag installed;
  std::call_once(installed, [] { passOn = qInstallMessageHandler(DropAudioServiceMessages); });
}

int WaveDurationMs(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray head = file.read(4096);
  if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return 0;
  quint32 byteRate = 0;
  qint64 pos = 12;
  while (pos + 8 <= head.size()) {
    const QByteArray id = head.mid(pos, 4);
    const quint32 size = qFromLittleEndian<quint32>(head.constData() + pos + 4);
    if (id == "fmt " && pos + 16 <= head.size()) byteRate = qFromLittleEndian<quint32>(head.constData() + pos + 8 + 8);
    if (id == "data") {
      if (byteRate == 0) return 0;
      const qint64 available = std::min<qint64>(size, file.size() - (pos + 8));
      return static_cast<int>(available * 1000 / byteRate);
    }
    pos += 8 + size + (size & 1);
  }
  return 0;
}

SoundPlayer::SoundPlayer(const QString& folder) : folder_(folder) {}

void SoundPlayer::Load() {
  loaded_ = true;
  const bool haveOutput = !QMediaDevices::audioOutputs().isEmpty();
  for (int n = 1; n <= soundcount; ++n) {
    durations_[n - 1] = std::min(longestSoundMs, WaveDurationMs(FileOf(n)));
    if (!haveOutput || durations_[n - 1] == 0) continue;
    // Loaded once, ahead of play, so a step does not wait for its file.
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(FileOf(n)));
    effects_[n - 1] = std::move(effect);
  }
}

SoundPlayer::~SoundPlayer() = default;

QString SoundPlayer::FileOf(int n) const { return folder_ + QStringLiteral("Sound%1.WAV").arg(n); }

void SoundPlayer::Play(int n) {
  if (!loaded_) Load();
  if (n < 1 || n > soundcount || !effects_[n - 1]) return;
  QSoundEffect& effect = *effects_[n - 1];
  if (effect.status() == QSoundEffect::Error) return;
  bool started = false;
  const auto connection = QObject::connect(&effect, &QSoundEffect::playingChanged, [&] {
    if (effect.isPlaying()) started = true;
  });
  effect.play();
  WaitKeepingPainted([&] { return (started && !effect.isPlaying()) || effect.status() == QSoundEffect::Error; },
                     durations_[n - 1] + startMarginMs);
  QObject::disconnect(connection);
  effect.stop();
}

}  // namespace marevast::ui
