// 16-bit PCM mono WAV files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace marevast::sounds {

// The whole file: RIFF header, "fmt " chunk (PCM, one channel, 16 bits) and "data" chunk.
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int sampleRate);

// Writes beside the target and renames into place, so a failed write never leaves half a file.
// Throws std::runtime_error naming the file on failure.
void WriteFileReplacing(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace marevast::sounds
