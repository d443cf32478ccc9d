// File names as the file system spells them, for the tests of names that are not UTF-8 (which a
// QString, and so QDir and QTemporaryDir, cannot name).
#pragma once

#include <dirent.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace marevast::ui::testing {

// The names in a folder, "." and ".." left out.
inline std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir))
      if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
        names.emplace_back(entry->d_name);
    ::closedir(dir);
  }
  return names;
}

// Removes a folder by its bytes when the scope ends (declared after the QTemporaryDir it empties).
struct RemovedByBytes {
  std::string path;
  ~RemovedByBytes() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace marevast::ui::testing
