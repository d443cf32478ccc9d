// The ten sounds of the game, by number as the game plays them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace marevast::sounds {

inline constexpr int kGameSoundCount = 10;

struct GameSound {
  int number;                    // 1 .. kGameSoundCount
  const char* what;              // what the game plays it for
  std::vector<int16_t> samples;  // mono, kSampleRate Hz
};

// The file name the game looks for: "Sound1.WAV" .. "Sound10.WAV".
std::string GameSoundFileName(int number);

// Synthesises sound `number` (1 .. kGameSoundCount). Always the same samples for the same number.
GameSound MakeGameSound(int number);

}  // namespace marevast::sounds
