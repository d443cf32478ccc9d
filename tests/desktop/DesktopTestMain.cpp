// The desktop tests' main: one QApplication on the X display on_openbox.sh started, with Qt's test
// mode on so nothing is written among the player's own files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "ui/ProgramStart.h"

int main(int argc, char** argv) {
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  marevast::ui::SetUpApplication();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
