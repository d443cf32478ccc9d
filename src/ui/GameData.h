// Where the game finds its data: the scenario "Marevast 2.DAT", the "WAVS" folder and the help.
// The working directory comes first, as the game has always expected; an installed game that is
// started elsewhere (from the desktop menu) uses the game directory installed beside the program
// (<prefix>/share/marevast2, found relative to the executable, then the configured prefix). The
// order and what a broken install answers are state/GameDirectory.h's.
#pragma once

#include <QString>
#include <string>

#include "state/GameDirectory.h"

namespace marevast::ui {

inline const QString scenarioFileName = QString::fromLatin1(marevast::scenarioFileName);

// The game directory of this program as state/GameDirectory.h finds it, absolute. When none holds
// the scenario, reading it reports the missing file in the folder returned.
QString FindGameDirectory();

// A path as the core's file routines take it (the file system's bytes), and back for the screen.
// A name that is not valid UTF-8 cannot be held in a QString (it shows with replacement
// characters): LocalPath finds the bytes of such a part of the path among its folder's entries.
std::string LocalPath(const QString& path);
QString FromLocalPath(const std::string& path);

}  // namespace marevast::ui
