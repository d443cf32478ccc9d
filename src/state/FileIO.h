// Whole-file reading and replacing for the game files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace marevast {

// Reads the file into out, at most limit bytes (one more is read when the file is longer, so the
// caller sees it is too long without reading a huge file). False when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::size_t limit, std::vector<uint8_t>& out);

// Writes bytes to a temporary file beside path, flushes it to disk and renames it over path. When
// any step fails the temporary file is removed, an existing file at path stays whole, and the
// result is false.
bool ReplaceFile(const std::string& path, std::span<const uint8_t> bytes);

// "Cannot open file %s" and "Cannot create file %s" with the path.
std::string CannotOpenMessage(const std::string& path);
std::string CannotCreateMessage(const std::string& path);

}  // namespace marevast
