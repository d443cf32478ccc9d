/*
 * Builds per-process temporary paths and moves whole files between disk and memory in binary mode,
 * so that what is written comes back byte for byte.
 */
#include "support/TestFiles.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace marevast {

std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("marevast_" + std::to_string(::getpid()) + "_" + name)).string();
}

std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A stream that failed to open equals the end iterator at once, so the result is empty and no
  // error is raised.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace marevast
