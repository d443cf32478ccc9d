#include "ui/GameData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <filesystem>

namespace marevast::ui {

QString FindGameDirectory() {
  const std::filesystem::path working(LocalPath(QDir::currentPath()));
  const std::filesystem::path program(LocalPath(QCoreApplication::applicationDirPath()));
  return FromLocalPath(marevast::FindGameDirectory(marevast::GameDirectoryCandidates(working, program)).string());
}

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString FromLocalPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

}  // namespace marevast::ui
