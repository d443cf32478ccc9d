/*
 * Takes the program from a fresh QApplication to its maximised main window, and carries file names
 * from the command line through Qt without changing their bytes. SetUpApplication() comes first,
 * then OpenProgramWindows().
 */
#include "ui/ProgramStart.h"

#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <cerrno>
#include <vector>

#include "ui/GameFont.h"

namespace marevast::ui {

void SetUpApplication() {
  // The player's settings go to ~/.config/Marevast 2/Marevast 2.conf, beside nothing else's.
  QApplication::setOrganizationName(QStringLiteral("Marevast 2"));
  QApplication::setApplicationName(QStringLiteral("Marevast 2"));
  QApplication::setApplicationVersion(QStringLiteral(MAREVAST_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("marevast2"));
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256}) icon.addFile(QStringLiteral(":/art/icon/marevast2-%1.png").arg(size));
  // Without any icon picture the platform's default stays in place.
  if (!icon.availableSizes().isEmpty()) QApplication::setWindowIcon(icon);
  InstallGameFontFallbacks();
}

std::unique_ptr<QtPremierForm> OpenProgramWindows(QtPremierForm::Options options) {
  auto form = std::make_unique<QtPremierForm>(std::move(options));
  if (!form->ScenarioRead()) return nullptr;
  form->CreateGameWindows();
  form->showMaximized();
  return form;
}

QStringList ByteArguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLatin1(argv[i]);
  return arguments;
}

std::string CommandLineFile(const QString& byteArgument) {
  // Reverses ByteArguments(): byte E9 became character U+00E9 there and becomes E9 again here.
  std::string path = byteArgument.toLatin1().toStdString();
  if (path.empty() || path.front() == '/') return path;
  std::vector<char> folder(4096);
  // The buffer doubles for as long as getcwd reports that the path does not fit.
  while (!::getcwd(folder.data(), folder.size())) {
    if (errno != ERANGE) return path;  // no working directory to name: the name as given
    folder.resize(folder.size() * 2);
  }
  const std::string working = folder.data();
  // The root folder already ends in a slash, so "a" there gives "/a" and not "//a".
  return working + (working.ends_with('/') ? "" : "/") + path;
}

}  // namespace marevast::ui
