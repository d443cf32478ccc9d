/*
 * Drives the cellular automaton window by real mouse clicks and compares its pixels, its saved
 * pictures and its error message with the automaton behind it. The fixture makes sure that an
 * application exists before a window is built, and gives each test its own working directory,
 * because saving writes there. Tests that need a known pattern pass a fixed seed. The window is 28
 * rows of tool bar above a picture of 300 x 400, so picture row y is window row 28 + y throughout.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "ui/QtCellAuto.h"

namespace marevast::ui {
namespace {

// The window tests share one application, on the offscreen platform unless one was chosen. It is
// made by the first test that needs one (unless the test program already has one) and deleted when
// the tests end, before the exit handlers run, which Qt needs.
QApplication* ownApplication = nullptr;

void EnsureApplication() {
  // An application made elsewhere is used but not owned: ownApplication stays null, and the delete
  // at the end does nothing.
  if (QApplication::instance()) return;
  // Has to come before the constructor, which reads the platform from the environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication keeps references to argc and argv for as long as it lives, so they are static and
  // not locals that end with this call.
  static int argc = 1;
  static char name[] = "TCellAutoTest";
  static char* argv[] = {name, nullptr};
  ownApplication = new QApplication(argc, argv);
}

class ApplicationEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    delete ownApplication;
    ownApplication = nullptr;
  }
};
// Registered while the program's globals are set up, before the tests run. GoogleTest takes
// ownership of the object, so it must not be deleted here.
const auto* const applicationEnvironment = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

// Runs in a fresh temporary working directory and goes back to the old one afterwards.
class TCellAutoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    ASSERT_TRUE(workdir.isValid());
    // Remembered before the change of directory, as TearDown has nothing else to go back to.
    previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(workdir.path()));
  }
  // Leaves the directory before workdir's destructor removes it.
  void TearDown() override { QDir::setCurrent(previous); }

  void Click(QtCellAuto& window, const char* name) {
    auto* button = window.findChild<QToolButton*>(name);
    // A failed ASSERT returns from this helper only; the calling test goes on, with the failure
    // recorded.
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }

  QStringList Files() const { return QDir(workdir.path()).entryList(QDir::Files, QDir::Name); }

  QTemporaryDir workdir;
  QString previous;
};

// The seed is captured by value, so the returned function stays valid after this call and gives
// the same number each time.
CellAutomaton::SeedSource FixedSeed(uint32_t seed) {
  return [seed] { return seed; };
}

QColor StateColour(uint8_t state) {
  const CellColour& c = cellcolours[state];
  return QColor(c.red, c.green, c.blue);
}

TEST_F(TCellAutoTest, TheWindowHasItsSizeTitleAndThreeSpeedButtonsWithHints) {
  QtCellAuto window;
  EXPECT_EQ(window.windowTitle(), "Cellular Automata");
  // 428 is the tool bar's 28 rows plus the picture's 400.
  EXPECT_EQ(window.size(), QSize(300, 428));
  const std::pair<const char*, const char*> buttons[] = {
      {"sb_next", "New structure"}, {"sb_Save", "Save structure as .BMP"}, {"sb_OK", "Close Cellular Automata"}};
  for (const auto& [name, hint] : buttons) {
    auto* button = window.findChild<QToolButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->toolTip(), hint);
    // QRect::bottom() is the last row inside the button, and 27 is the last of the tool bar's rows
    // 0 to 27.
    EXPECT_LE(button->geometry().bottom(), 27) << name << " stays in the tool bar";
  }
  EXPECT_EQ(window.findChild<QToolButton*>("sb_next")->text(), "N");
  EXPECT_EQ(window.findChild<QToolButton*>("sb_OK")->text(), "X");
  EXPECT_FALSE(window.findChild<QToolButton*>("sb_Save")->icon().isNull());
}

TEST_F(TCellAutoTest, NDrawsGenerationZeroBelowTheToolBarAndTheWholePatternAsTheRulesGrewIt) {
  QtCellAuto window(nullptr, FixedSeed(77));
  window.show();
  // Row 28 is the first row of the picture, where generation zero will appear.
  const QColor background = window.grab().toImage().pixelColor(150, 28);
  EXPECT_NE(background, QColor(Qt::white)) << "no pattern is drawn before N is pressed";

  Click(window, "sb_next");
  QImage shot = window.grab().toImage();
  // Generation zero is twelve red cells in the middle, columns 144 to 155, on white.
  for (int x = 0; x < 300; ++x)
    EXPECT_EQ(shot.pixelColor(x, 28), x >= 144 && x <= 155 ? QColor(Qt::red) : QColor(Qt::white)) << "column " << x;

  const CellPicture& picture = window.automaton().picture();
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 300; ++x)
      ASSERT_EQ(shot.pixelColor(x, 28 + y), StateColour(picture.At(x, y))) << x << ", " << y;

  // The pattern stays after the window is covered and repainted.
  window.repaint();
  EXPECT_EQ(window.grab().toImage(), shot);
}

TEST_F(TCellAutoTest, OnADenseScreenEveryCellIsASharpSquareOfPixels) {
  QtCellAuto window(nullptr, FixedSeed(77));
  window.show();
  Click(window, "sb_next");
  // Twice the window's 300 x 428, to match the pixel ratio of 2 set below.
  QPixmap target(600, 856);
  target.setDevicePixelRatio(2);
  target.fill(Qt::black);
  window.render(&target);
  QImage shot = target.toImage();
  const CellPicture& picture = window.automaton().picture();
  // Every seventh row is enough to catch blurring and keeps the number of pixel checks down.
  for (int y = 0; y < 400; y += 7)
    for (int x = 0; x < 300; ++x) {
      // All four pixels of a cell must have its exact colour: cell (10, 0) covers columns 20 and
      // 21 of rows 56 and 57. Smooth scaling would mix neighbours at the edges.
      QColor expected = StateColour(picture.At(x, y));
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
          ASSERT_EQ(shot.pixelColor(2 * x + dx, 2 * (28 + y) + dy), expected) << x << ", " << y;
    }
}

TEST_F(TCellAutoTest, SaveWritesThePictureNamedAfterTheRuleIntoTheWorkingDirectory) {
  QtCellAuto window(nullptr, FixedSeed(5));
  window.show();

  // Before any pattern: the empty picture under the all-zero rule.
  Click(window, "sb_Save");
  // Comparing the whole list also shows that no temporary file is left behind.
  EXPECT_EQ(Files(), QStringList{"ca0000000000.BMP"});

  Click(window, "sb_next");
  Click(window, "sb_Save");
  const QString name = QString::fromStdString(window.automaton().PictureName());
  // The rule is written as ten digits from 0 to 3.
  EXPECT_TRUE(QRegularExpression("^ca[0-3]{10}\\.BMP$").match(name).hasMatch()) << name.toStdString();
  ASSERT_TRUE(Files().contains(name));

  QFile file(QDir(workdir.path()).filePath(name));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const std::vector<uint8_t> expected = EncodeBMP(window.automaton().picture());
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), expected);

  // What a picture viewer sees is the pattern on the screen.
  QImage saved;
  ASSERT_TRUE(saved.loadFromData(bytes, "BMP"));
  // Both sides are brought to one format first, since QImage compares unequal when formats differ
  // in a way that matters to the pixels.
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
            window.grab().toImage().copy(0, 28, 300, 400).convertToFormat(QImage::Format_RGB32));
}

TEST_F(TCellAutoTest, AFailedSaveIsReportedInAMessageBoxAndTheWindowStaysOpen) {
  QtCellAuto window(nullptr, FixedSeed(5));
  window.show();
  // A folder in the way of the temporary file: the picture cannot be written, as root too.
  const QString target = QDir(workdir.path()).filePath("ca0000000000.BMP");
  // The name must match the one the save builds, process number included; the window runs in this
  // same process, so getpid() agrees.
  ASSERT_TRUE(QDir().mkpath(target + ".tmp" + QString::number(::getpid())));

  QString shown;
  // Set up before the click, because the message box blocks inside it. The timer fires in the
  // box's own event loop, reads the text and closes it; if no box is open, shown stays empty and
  // the check below fails.
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->accept();
    }
  });
  Click(window, "sb_Save");
  EXPECT_EQ(shown, "Cannot create file " + target + ": the temporary file " + target + ".tmp" +
                       QString::number(::getpid()) +
                       " beside it cannot be made, for something else of that name is in the way.");
  EXPECT_TRUE(window.isVisible());
  // A failed save must not leave a file under the final name.
  EXPECT_FALSE(QFile::exists(target));
}

TEST_F(TCellAutoTest, XClosesTheWindow) {
  QtCellAuto window;
  window.show();
  Click(window, "sb_OK");
  // The window is a local, so closing only hides it and its state can still be read.
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace marevast::ui
