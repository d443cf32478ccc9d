/*
 * Saves the game as the current autosave after moving the existing one to the previous name.
 */
#include "ui/Autosave.h"

#include <QDir>
#include <QFile>

#include "state/FileIO.h"
#include "state/SavedGame.h"
#include "ui/GameData.h"

namespace marevast::ui {

bool Autosave(const GameState& s, const QString& folder) {
  const QDir dir(folder);
  if (!dir.exists() && !QDir().mkpath(folder)) return false;
  const QString current = dir.filePath(autosaveName), previous = dir.filePath(previousAutosaveName);
  if (QFile::exists(current)) {
    // The older copy has to go first, because QFile::rename does not overwrite an existing file.
    QFile::remove(previous);
    QFile::rename(current, previous);
  }
  const std::vector<uint8_t> image = EncodeSavedGame(s);
  return ReplaceFile(LocalPath(current), image).ok;
}

}  // namespace marevast::ui
