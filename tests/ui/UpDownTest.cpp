// The dialogs' two-arrow spinner: the range and position every spinner opens with, and a click
// that reports only its arrow, however often it is clicked.
#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "ui/UpDown.h"

namespace marevast::ui {
namespace {

TEST(UpDown, EachClickReportsItsArrowAndTheSpinnerNeverRunsOut) {
  QWidget window;
  UpDown spinner("ud_test", 4, 4, &window);
  window.show();
  EXPECT_EQ(spinner.objectName(), QStringLiteral("ud_test"));
  EXPECT_EQ(UpDown::minimum, 0);
  EXPECT_EQ(UpDown::maximum, 1000);
  EXPECT_EQ(UpDown::position, 500);
  std::vector<SpinDirection> reported;
  QObject::connect(&spinner, &UpDown::Clicked, [&](SpinDirection dir) { reported.push_back(dir); });
  // More clicks one way than the position could take from either end of the range.
  for (int i = 0; i < 600; ++i) QTest::mouseClick(&spinner, Qt::LeftButton, {}, spinner.ArrowCentre(SpinDirection::Up));
  QTest::mouseClick(&spinner, Qt::LeftButton, {}, spinner.ArrowCentre(SpinDirection::Down));
  QTest::mouseClick(&spinner, Qt::RightButton, {}, spinner.ArrowCentre(SpinDirection::Down));
  ASSERT_EQ(reported.size(), 601u);
  EXPECT_EQ(std::count(reported.begin(), reported.end(), SpinDirection::Up), 600);
  EXPECT_EQ(reported.back(), SpinDirection::Down);
  spinner.setEnabled(false);
  QTest::mouseClick(&spinner, Qt::LeftButton, {}, spinner.ArrowCentre(SpinDirection::Up));
  EXPECT_EQ(reported.size(), 601u) << "a disabled spinner reports nothing";
}

}  // namespace
}  // namespace marevast::ui
