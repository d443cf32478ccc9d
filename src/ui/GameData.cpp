#include "ui/GameData.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <filesystem>
#include <optional>

namespace marevast::ui {

QString FindGameDirectory() {
  const std::filesystem::path working(LocalPath(QDir::currentPath()));
  const std::filesystem::path program(LocalPath(QCoreApplication::applicationDirPath()));
  return FromLocalPath(marevast::FindGameDirectory(marevast::GameDirectoryCandidates(working, program)).string());
}

namespace {

bool Exists(const QByteArray& local) {
  struct stat st {};
  return ::lstat(local.constData(), &st) == 0;
}

// The bytes of the entry of folder whose name shows as name, when exactly one does.
std::optional<QByteArray> EntryShownAs(const QByteArray& folder, const QString& name) {
  DIR* dir = ::opendir(folder.isEmpty() ? "." : folder.constData());
  if (!dir) return std::nullopt;
  std::optional<QByteArray> found;
  int matches = 0;
  while (const dirent* entry = ::readdir(dir))
    if (QFile::decodeName(entry->d_name) == name && ++matches == 1) found = QByteArray(entry->d_name);
  ::closedir(dir);
  return matches == 1 ? found : std::nullopt;
}

}  // namespace

std::string LocalPath(const QString& path) {
  const QByteArray encoded = QFile::encodeName(path);
  // A name that is not valid UTF-8 shows with replacement characters, which encode to other
  // bytes: each such part of the path is taken from its folder's entries, so the file the player
  // chose (or named) is the file opened.
  if (!path.contains(QChar::ReplacementCharacter) || Exists(encoded)) return encoded.toStdString();
  QByteArray local;
  const QStringList parts = path.split(QLatin1Char('/'));
  for (int i = 0; i < parts.size(); ++i) {
    QByteArray part = QFile::encodeName(parts[i]);
    if (parts[i].contains(QChar::ReplacementCharacter) && !Exists(local + part))
      if (const std::optional<QByteArray> entry = EntryShownAs(local, parts[i])) part = *entry;
    local += part;
    if (i + 1 < parts.size()) local += '/';
  }
  return local.toStdString();
}

QString FromLocalPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

}  // namespace marevast::ui
