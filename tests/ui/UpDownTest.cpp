// The dialogs' two-arrow spinner: the range and position every spinner opens with, and a click
// that reports only its arrow, however often it is clicked.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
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

// A click that brings up a message box while the arrow is held ends the hold: no clicks pile up
// behind the box, and none follow once it is closed.
TEST(UpDown, AHeldArrowStopsWhenAClickBringsUpAMessageBox) {
  QDialog window;
  UpDown spinner("ud_test", 4, 4, &window);
  window.show();
  int clicks = 0;
  QObject::connect(&spinner, &UpDown::Clicked, [&](SpinDirection) {
    if (++clicks != 2) return;  // the first repeat
    QMessageBox box(QMessageBox::Information, QStringLiteral("Marevast 2"), QStringLiteral("Stop"), QMessageBox::Ok,
                    &window);
    QTimer::singleShot(500, &box, [&box] {
      QTest::mouseRelease(&box, Qt::LeftButton);  // the player lets go over the box
      box.accept();
    });
    box.exec();
  });
  QTest::mousePress(&spinner, Qt::LeftButton, {}, spinner.ArrowCentre(SpinDirection::Up));
  QTest::qWait(1300);
  EXPECT_EQ(clicks, 2);

  // The same when the very first click brings the box up.
  clicks = 1;
  QTest::mousePress(&spinner, Qt::LeftButton, {}, spinner.ArrowCentre(SpinDirection::Up));
  QTest::qWait(1300);
  EXPECT_EQ(clicks, 2);
}

// With the focus, Up and Page Up press the up arrow, Down and Page Down the down arrow; other
// keys pass. The caption shows and hides with the spinner.
TEST(UpDown, TakesTheFocusAndAnswersTheArrowAndPageKeys) {
  QWidget window;
  auto* caption = new QLabel(QStringLiteral("10s"), &window);
  UpDown spinner("ud_test", 4, 24, &window);
  spinner.SetCaption(caption);
  window.show();
  std::vector<SpinDirection> reported;
  QObject::connect(&spinner, &UpDown::Clicked, [&](SpinDirection dir) { reported.push_back(dir); });
  EXPECT_TRUE(spinner.focusPolicy() & Qt::TabFocus);
  spinner.setFocus();
  for (Qt::Key key : {Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Left, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_A})
    QTest::keyClick(&spinner, key);
  QTest::keyClick(&spinner, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(reported, (std::vector<SpinDirection>{SpinDirection::Up, SpinDirection::Up, SpinDirection::Down,
                                                  SpinDirection::Down}));
  spinner.hide();
  EXPECT_FALSE(caption->isVisible());
  spinner.show();
  EXPECT_TRUE(caption->isVisible());
}

}  // namespace
}  // namespace marevast::ui
