// Where a program finds the game directory: the folder of the scenario "Marevast 2.DAT", the
// "WAVS" folder and the help.
//
// The working directory comes first, as the game has always expected. Then the game directory an
// install puts beside the program, found relative to the running executable (<prefix>/bin/.. ->
// <prefix>/share/marevast2), so an installed tree moved to another prefix still finds its data;
// then the folder the build was configured to install to. A program may add folders of its own
// after those (the simulator adds the build tree's game directory).
//
// When no folder holds the scenario, the answer is the first folder after the working directory
// that exists: that is an install whose scenario is gone, and reading the scenario there names
// the file that is missing. With no such folder, the working directory.
#pragma once

#include <filesystem>
#include <vector>

namespace marevast {

inline constexpr const char* scenarioFileName = "Marevast 2.DAT";

// The folders tried, in order: the working directory, the one beside the executable's folder, the
// configured install folder, then `extra`. Duplicates are left out.
std::vector<std::filesystem::path> GameDirectoryCandidates(const std::filesystem::path& working,
                                                           const std::filesystem::path& programFolder,
                                                           const std::vector<std::filesystem::path>& extra = {});

// The first candidate holding the scenario as a regular file, else (as above) the first existing
// folder after the working directory, else the working directory. Candidates as given by
// GameDirectoryCandidates, the working directory first.
std::filesystem::path FindGameDirectory(const std::vector<std::filesystem::path>& candidates);

// The folder of the running executable (symbolic links resolved), or empty when the system does
// not say.
std::filesystem::path ProgramFolder();

}  // namespace marevast
