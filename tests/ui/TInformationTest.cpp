// The information window as painted, and the click that hands a battle back to the player.
#include <QMouseEvent>
#include <QToolButton>

#include "support/PlaySurface.h"
#include "views/Information.h"

namespace marevast::ui::testing {
namespace {

// Both edges of the area are scanned, since a QRect's right() and bottom() are its last pixels; an
// empty area gives false. The limits accept shades of red: (200, 60, 60) counts, (200, 100, 60)
// does not.
bool RedIn(const QImage& image, QRect area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 180 && c.green() < 90 && c.blue() < 90) return true;
    }
  return false;
}

// Pure red is ink here as well: qGray weighs it as 255 * 11 / 32 = 87, which is under 100.
bool InkIn(const QImage& image, QRect area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 100) return true;
  return false;
}

TEST_F(CarthageTurn, ConquestsAreRedAndValuesStandAHundredPixelsRight) {
  s().nations[numidia].unity = 0;
  s().nations[numidia].conqueror = carthage;
  ShowNationStatus(ctx(), carthage);
  const QImage page = Painted(&information());
  const int w = information().width();
  // The end column is left out: row(0, 70, 100) covers x 70 to 99 and y 0 to 15.
  auto row = [&](int line, int from, int to) { return QRect(from, line * 16, to - from, 16); };
  // Line 0 "Nation -Carthage": the word at the margin, the name from 103 on, nothing between.
  EXPECT_TRUE(InkIn(page, row(0, 3, 60)));
  EXPECT_FALSE(InkIn(page, row(0, 70, 100)));
  EXPECT_TRUE(InkIn(page, row(0, 103, 160)));
  EXPECT_FALSE(RedIn(page, row(0, 0, w - 16)));
  // Numidia's relation line, 11 + 5, tells of its conquest in red.
  EXPECT_TRUE(RedIn(page, row(11 + numidia, 0, w - 16)));
  EXPECT_FALSE(RedIn(page, row(11 + numidia + 1, 0, w - 16)));
}

TEST_F(CarthageTurn, TheNewsButtonShowsTheNewsScrolledToItsEnd) {
  ShowNationStatus(ctx(), carthage);
  ASSERT_TRUE(information().Model().showinfo);
  f.form->Button(QStringLiteral("sb_News"))->click();
  EXPECT_FALSE(information().Model().showinfo);
  // back() on an empty vector is undefined, so this must stop the test before the last piece is
  // read.
  ASSERT_FALSE(information().Model().pieces.empty());
  EXPECT_EQ(information().Model().pieces.back().text, std::string(Text(s().news[s().newslast])));
}

TEST_F(CarthageTurn, APendingLeftClickOnTheInformationWindowIsTakenOnce) {
  auto post = [](QWidget* window, Qt::MouseButton button) {
    const QPointF at(20, 20);
    // Posting only queues the event, which the queue then owns, so each click is still pending
    // when TakeLeftClick is called; sendEvent would deliver it at once.
    QCoreApplication::postEvent(
        window, new QMouseEvent(QEvent::MouseButtonPress, at, window->mapToGlobal(at), button, button, Qt::NoModifier));
  };
  InformationWindow* window = f.form->Windows().information;
  EXPECT_FALSE(window->TakeLeftClick());
  post(&information(), Qt::RightButton);
  post(&unitmap(), Qt::LeftButton);  // refused: no click elsewhere reaches the game meanwhile
  const TCoords before = unitmap().Model().selected.crds;
  EXPECT_FALSE(window->TakeLeftClick());
  EXPECT_EQ(unitmap().Model().selected.crds, before);
  post(&information(), Qt::LeftButton);
  EXPECT_TRUE(window->TakeLeftClick());
  // The second call finds nothing, which shows that the first one used the click up.
  EXPECT_FALSE(window->TakeLeftClick());
}

}  // namespace
}  // namespace marevast::ui::testing
