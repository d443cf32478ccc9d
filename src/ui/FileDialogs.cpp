/*
 * Asks the player for a file to open or save and works out the folder that question starts in. The
 * FileDialogs methods differ only in what they hand to Run, which shows the dialog and gives back
 * one path, empty after a cancel. DialogFolder falls back on UserDataDirectory, whose empty answer
 * means that neither variable held an absolute path.
 */
#include "ui/FileDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <cstdlib>

namespace marevast::ui {

namespace {

QString Run(QWidget* parent, const QString& name, QFileDialog::AcceptMode mode, const QString& folder,
            const QString& filter = savedGameFilter, const QString& suffix = savedGameSuffix) {
  QFileDialog dialog(parent, mode == QFileDialog::AcceptOpen ? QStringLiteral("Open") : QStringLiteral("Save As"),
                     folder, filter);
  dialog.setObjectName(name);
  dialog.setAcceptMode(mode);
  dialog.setDefaultSuffix(suffix);
  // Opening insists on a file that exists; saving has to accept a name that does not exist yet.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace

QString FileDialogs::OpenGame(QWidget* parent, const QString& folder) {
  return Run(parent, QStringLiteral("GameOpen"), QFileDialog::AcceptOpen, folder, openGameFilter);
}

QString FileDialogs::SaveGame(QWidget* parent, const QString& folder) {
  return Run(parent, QStringLiteral("GameSave"), QFileDialog::AcceptSave, folder);
}

QString FileDialogs::SaveTurn(QWidget* parent, const QString& folder, const QString& name) {
  // The suggested name travels inside the starting path, as Run has no parameter for it.
  return Run(parent, QStringLiteral("TurnSave"), QFileDialog::AcceptSave, QDir(folder).filePath(name), turnFileFilter,
             QStringLiteral("mvturn"));
}

QString UserDataDirectory() {
  // The XDG base directories: a relative XDG_DATA_HOME is to be ignored, and without a home
  // there is no default to fall back on (never "/.local/share", never the working directory).
  auto absolute = [](const char* variable) {
    const char* value = std::getenv(variable);
    // Unset, empty and relative values all end as an empty text: "data" counts as not set, while
    // "/srv/data/" becomes "/srv/data".
    const QString path = value ? QFile::decodeName(value) : QString();
    return QDir::isAbsolutePath(path) ? QDir::cleanPath(path) : QString();
  };
  QString data = absolute("XDG_DATA_HOME");
  if (data.isEmpty()) {
    const QString home = absolute("HOME");
    if (home.isEmpty()) return {};
    data = QDir(home).filePath(QStringLiteral(".local/share"));
  }
  return QDir(data).filePath(QStringLiteral("Marevast 2"));
}

QString DialogFolder(const QString& savepath) {
  if (!savepath.isEmpty()) {
    const QFileInfo info(savepath);
    // Tests the folder, not the file, so a deleted save still leads to its old folder.
    if (info.absoluteDir().exists()) return info.absolutePath();
  }
  const QString data = UserDataDirectory();
  // mkpath also succeeds when the folder is there already.
  if (!data.isEmpty() && QDir().mkpath(data)) return data;
  return QDir::currentPath();
}

}  // namespace marevast::ui
