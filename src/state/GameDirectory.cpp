/*
 * Builds an ordered list of folders that may hold the game data, then picks one by probing the
 * disk. Building the list is text work only; the choice depends on its order.
 */
#include "state/GameDirectory.h"

#include <algorithm>
#include <system_error>

// The build defines both (src/CMakeLists.txt): the game directory relative to the programs'
// folder ("../share/marevast2" for the usual bin/ and share/) and where it is installed.

namespace marevast {

namespace fs = std::filesystem;

std::vector<fs::path> GameDirectoryCandidates(const fs::path& working, const fs::path& programFolder,
                                              const std::vector<fs::path>& extra) {
  std::vector<fs::path> found;
  auto add = [&found](const fs::path& dir) {
    if (dir.empty()) return;
    // The clean-up is textual: "/a/bin/../share" and "/a/share" become one entry, but a symbolic
    // link to the same folder stays a second one.
    const fs::path clean = dir.lexically_normal();
    if (std::find(found.begin(), found.end(), clean) == found.end()) found.push_back(clean);
  };
  add(working);
  if (!programFolder.empty()) add(programFolder / MAREVAST_GAME_DIR_FROM_PROGRAM);
  add(MAREVAST_INSTALLED_GAME_DIR);
  for (const fs::path& dir : extra) add(dir);
  return found;
}

fs::path FindGameDirectory(const std::vector<fs::path>& candidates) {
  if (candidates.empty()) return {};
  // With an error code, a folder that is missing or unreadable counts as no match instead of
  // throwing.
  std::error_code error;
  for (const fs::path& dir : candidates)
    if (fs::is_regular_file(dir / scenarioFileName, error)) return dir;
  // The first entry is skipped, or an existing working directory would win before an installed
  // folder is tried.
  for (auto dir = candidates.begin() + 1; dir != candidates.end(); ++dir)
    if (fs::is_directory(*dir, error)) return *dir;
  return candidates.front();
}

fs::path ProgramFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return program.parent_path();
}

}  // namespace marevast
