// Where the game finds its data: the scenario "Marevast 2.DAT", the "WAVS" folder and the help.
// The working directory comes first, as the game has always expected; an installed game that is
// started elsewhere (from the desktop menu) uses the game directory installed beside the program
// (<prefix>/share/marevast2, found relative to the executable, then the configured prefix).
#pragma once

#include <QString>
#include <string>

namespace marevast::ui {

inline const QString scenarioFileName = QStringLiteral("Marevast 2.DAT");

// The first folder holding the scenario file; the working directory when none does (its
// absence is then reported when the scenario is read).
QString FindGameDirectory();

// A path as the core's file routines take it (the file system's bytes), and back for the screen.
// A name that is not valid UTF-8 cannot be held in a QString (it shows with replacement
// characters): LocalPath finds the bytes of such a part of the path among its folder's entries.
std::string LocalPath(const QString& path);
QString FromLocalPath(const std::string& path);

}  // namespace marevast::ui
