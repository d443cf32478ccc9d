// Files a test writes and reads back in the temporary folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace marevast {

// A path in the temporary folder that names this process, so tests run side by side do not meet.
std::string TempPath(const std::string& name);
// The whole file; empty when it cannot be read.
std::vector<uint8_t> FileBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace marevast
