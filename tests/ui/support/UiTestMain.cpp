// The window tests' main: one QApplication on the offscreen platform for every test, with Qt's
// test mode on so nothing is written among the player's own files, and a hook after every input
// event for the tests that check the game between two clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "support/InputHook.h"
#include "ui/GameFont.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  marevast::ui::testing::HookedApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Marevast 2"));
  marevast::ui::InstallGameFontFallbacks();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
