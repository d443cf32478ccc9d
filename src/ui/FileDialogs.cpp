#include "ui/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace marevast::ui {

namespace {

QString Run(QWidget* parent, const QString& name, QFileDialog::AcceptMode mode, const QString& folder,
            const QString& filter = savedGameFilter, const QString& suffix = savedGameSuffix) {
  QFileDialog dialog(parent, mode == QFileDialog::AcceptOpen ? QStringLiteral("Open") : QStringLiteral("Save As"), folder,
                     filter);
  dialog.setObjectName(name);
  dialog.setAcceptMode(mode);
  dialog.setDefaultSuffix(suffix);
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
  return Run(parent, QStringLiteral("TurnSave"), QFileDialog::AcceptSave, QDir(folder).filePath(name), turnFileFilter,
             QStringLiteral("mvturn"));
}

QString UserDataDirectory() {
  const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(dir);
  return dir;
}

QString DialogFolder(const QString& savepath) {
  if (!savepath.isEmpty()) {
    const QFileInfo info(savepath);
    if (info.absoluteDir().exists()) return info.absolutePath();
  }
  return UserDataDirectory();
}

}  // namespace marevast::ui
