// Files the tests write and read back: temporary paths of this test run, a file's bytes or text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace marevast {

// A path in the temporary folder, unique to this test process ("marevast_<pid>_<name>").
std::string TempPath(const std::string& name);

// The whole file; empty when it cannot be read.
std::vector<uint8_t> FileBytes(const std::string& path);
std::string ReadText(const std::string& path);

// Writes bytes as the whole file (created or truncated).
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace marevast
