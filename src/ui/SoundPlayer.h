// The game's ten sounds, "Sound1.WAV" ... "Sound10.WAV" in the sound folder, played through Qt
// Multimedia and waited for, as the rules expect (an army's step is heard before the next one).
// While a sound plays the windows keep painting and user input waits. A machine without an audio
// output, a missing or unreadable file, or a device that never finishes: silence, never an error
// and never a wait longer than the sound itself and a little margin.
#pragma once

#include <QString>
#include <array>
#include <memory>

class QSoundEffect;

namespace marevast::ui {

class SoundPlayer {
 public:
  static constexpr int soundcount = 10;

  // folder ends with a separator ("<game dir>/WAVS/"). The audio system is first asked for when
  // a sound is played, so a game that plays none never touches it.
  explicit SoundPlayer(const QString& folder);
  ~SoundPlayer();

  // Plays sound n (1..10) to its end; other numbers are ignored.
  void Play(int n);
  // The file of sound n.
  QString FileOf(int n) const;

 private:
  QString folder_;
  std::array<int, soundcount> durations_{};
  std::array<std::unique_ptr<QSoundEffect>, soundcount> effects_;
  void Load();
  bool loaded_ = false;
};

// The length in milliseconds of a PCM wave file, 0 when it cannot be read as one.
int WaveDurationMs(const QString& path);

// Qt's PulseAudio backend reports a machine without a sound server as warnings of the default
// category ("PulseAudioService: pa_context_connect() failed", later reconnection attempts), which
// no logging rule can single out. The game plays silence then, so the program drops those
// messages and passes every other one on; QT_LOGGING_RULES="marevast.sound.debug=true" shows them.
// Installed once, by main(), after any message handler of its own.
void QuietenAudioServiceMessages();

}  // namespace marevast::ui
