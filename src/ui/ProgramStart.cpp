/*
 * Gives the application its identity and opens the main window with its game windows.
 */
#include "ui/ProgramStart.h"

#include <QApplication>
#include <QIcon>

#include "ui/GameFont.h"

namespace marevast::ui {

void SetUpApplication() {
  QApplication::setApplicationName(QStringLiteral("Marevast 2"));
  QApplication::setApplicationVersion(QStringLiteral(MAREVAST_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("marevast2"));
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256}) icon.addFile(QStringLiteral(":/art/icon/marevast2-%1.png").arg(size));
  // With no picture loaded the platform's own icon stays, instead of being replaced by an empty
  // one.
  if (!icon.availableSizes().isEmpty()) QApplication::setWindowIcon(icon);
  InstallGameFontFallbacks();
}

// The caller owns the form and must keep the pointer: dropping it destroys the main window.
std::unique_ptr<TPremierForm> OpenProgramWindows(TPremierForm::Options options) {
  auto form = std::make_unique<TPremierForm>(std::move(options));
  form->CreateGameWindows();
  form->showMaximized();
  return form;
}

}  // namespace marevast::ui
