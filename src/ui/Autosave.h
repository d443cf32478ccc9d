// A game is never lost: at the start of every human turn the game is also written to
// "autosave.sav" in the player's data directory (~/.local/share/Marevast 2/), the one before kept
// as "autosave-1.sav". The write goes through the game's atomic file replacement, so a failed
// autosave leaves the earlier ones whole; the game's own file name (savepath) is not touched.
#pragma once

#include <QString>

#include "state/GameContext.h"

namespace marevast::ui {

inline const QString autosaveName = QStringLiteral("autosave.sav");
inline const QString previousAutosaveName = QStringLiteral("autosave-1.sav");

// Writes the game into folder; false (and nothing shown: play goes on) when it cannot.
bool Autosave(const GameState& s, const QString& folder);

}  // namespace marevast::ui
