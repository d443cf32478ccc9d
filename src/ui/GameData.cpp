/*
 * Finds the folder that holds the scenario file and converts paths between Qt strings and the byte
 * strings used for file access.
 */
#include "ui/GameData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace marevast::ui {

QString FindGameDirectory() {
  const QString working = QDir::currentPath();
  const QStringList candidates = {
      working,
      QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share/marevast2")),
      QStringLiteral(MAREVAST_INSTALLED_GAME_DIR),
  };
  // The first match wins, so a scenario in the working directory takes precedence over an
  // installed one.
  for (const QString& dir : candidates)
    if (QFileInfo::exists(QDir(dir).filePath(scenarioFileName))) return QDir(dir).absolutePath();
  return working;
}

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString FromLocalPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

}  // namespace marevast::ui
