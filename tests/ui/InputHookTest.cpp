// The window tests' hook after input events: it runs once per mouse button or key event, after
// the event has done its work, and not for other events.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "support/InputHook.h"

namespace marevast::ui::testing {
namespace {

TEST(InputHook, RunsAfterEachMouseButtonAndKeyEventHasDoneItsWork) {
  QPushButton button(QStringLiteral("OK"));
  button.show();
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
  std::vector<int> clicksSeen;
  SetAfterInputHook([&] { clicksSeen.push_back(clicks); });

  QTest::mouseClick(&button, Qt::LeftButton);  // a press, then the release that clicks
  EXPECT_EQ(clicksSeen, (std::vector<int>{0, 1}));
  button.setFocus();
  QTest::keyClick(&button, Qt::Key_Space);  // a key press, then the release that clicks
  EXPECT_EQ(clicksSeen, (std::vector<int>{0, 1, 1, 2}));

  clicksSeen.clear();
  QTest::mouseMove(&button, QPoint(3, 3));
  button.update();
  QCoreApplication::processEvents();
  EXPECT_TRUE(clicksSeen.empty()) << "moves and paints are no input the hook looks after";

  SetAfterInputHook({});
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_TRUE(clicksSeen.empty());
  EXPECT_EQ(clicks, 3);
}

}  // namespace
}  // namespace marevast::ui::testing
