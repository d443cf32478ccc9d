// The two file dialogs of the main window, "GameOpen" and "GameSave": default extension "sav",
// filter "Saved games (*.sav)" and "All files (*)", names typed freely. They open in the folder
// of the game last saved or opened, else in the player's data directory (where the autosaves
// are). Tests replace them with scripted answers.
#pragma once

#include <QString>

class QWidget;

namespace marevast::ui {

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The chosen file, or an empty text when the player cancelled.
  virtual QString OpenGame(QWidget* parent, const QString& folder);
  virtual QString SaveGame(QWidget* parent, const QString& folder);
};

inline const QString savedGameFilter = QStringLiteral("Saved games (*.sav);;All files (*)");
inline const QString savedGameSuffix = QStringLiteral("sav");

// The player's data directory by the XDG rules: "Marevast 2" in $XDG_DATA_HOME when that is an
// absolute path, else in $HOME/.local/share when HOME is one (~/.local/share/Marevast 2/); empty
// when neither is. It is not made here.
QString UserDataDirectory();
// Where the file dialogs open: the folder of savepath when it has one, else the data directory
// (made when missing), else the working directory.
QString DialogFolder(const QString& savepath);

}  // namespace marevast::ui
