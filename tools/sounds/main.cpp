// marevast-sounds OUT_DIR: writes the game's ten sounds, Sound1.WAV .. Sound10.WAV, into OUT_DIR.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>

#include "GameSounds.h"
#include "Synth.h"
#include "WavFile.h"

namespace fs = std::filesystem;
using namespace marevast::sounds;

// Returns 2 for a wrong command line, 1 when the folder or a sound cannot be made, and 0 once all
// sounds are written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr,
                 "usage: marevast-sounds OUT_DIR\n"
                 "Writes the game's sounds Sound1.WAV .. Sound10.WAV into OUT_DIR.\n");
    return 2;
  }
  const fs::path outDir = argv[1];
  std::error_code error;
  fs::create_directories(outDir, error);
  // The second test makes sure that the path really names a folder before any sound is made.
  if (error || !fs::is_directory(outDir)) {
    std::fprintf(stderr, "marevast-sounds: cannot make the folder %s\n", outDir.string().c_str());
    return 1;
  }
  try {
    // Each sound is made, encoded and written before the next, so a failure stops the run but
    // leaves the files already written in place.
    for (int n = 1; n <= kGameSoundCount; ++n) {
      const GameSound sound = MakeGameSound(n);
      WriteFileReplacing(outDir / GameSoundFileName(n), EncodeWav(sound.samples, kSampleRate));
      std::printf("%-12s %5.3f s  %s\n", GameSoundFileName(n).c_str(),
                  static_cast<double>(sound.samples.size()) / kSampleRate, sound.what);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "marevast-sounds: %s\n", e.what());
    return 1;
  }
  return 0;
}
