// A game by mail through the real windows: File > New with "By mail" asks every player's password
// and writes the first turn file; opening it asks the password of the nation on turn (a wrong one
// is refused) and shows the hot-seat cover; End turn writes the next file and says whom to send
// it to; a changed file is refused before any password is asked.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

#include "mail/TurnFile.h"
#include "state/ScenarioFile.h"
#include "support/UiTestSupport.h"
#include "ui/GameData.h"
#include "ui/GameText.h"
#include "ui/GameWindows.h"

namespace marevast::ui::testing {
namespace {

// Plays a mail game by scripting the modal windows and reading back the turn files they leave.
// Handlers such as TickByMail, SetPasswords, Password and Read are queued on a ModalScript in the
// order the windows are expected, and Run then triggers the menu item or button that opens them.
// The fixture holds the path of the first turn file, its header and the name of the nation on
// turn; CreateGame fills the last two, so a test that needs them calls it first. SetPasswords and
// PasswordOf must keep the same pair of passwords, or the right password would be refused.
constexpr int rome = 0, carthage = 1;

// Nothing here clears the field, so the keys are added to whatever it already holds. A missing
// field ends this helper with a recorded failure instead of a null dereference.
void Type(QWidget* window, const QString& field, const QString& text) {
  auto* edit = Child<QLineEdit>(window, field);
  ASSERT_NE(edit, nullptr) << field.toStdString();
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClicks(edit, text);
}

void Click(QWidget* window, const QString& name) {
  auto* button = Child<QAbstractButton>(window, name);
  ASSERT_NE(button, nullptr) << name.toStdString();
  // A check box reacts on its indicator and label, not on the empty rest of a wide widget, so the
  // click goes near the left edge: at a height of 24 it lands on (8, 12).
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Ticks Rome and Carthage and "By mail" in the leaders dialog, then OK.
ModalScript::Handler TickByMail() {
  // A click toggles a box, so the result rests on all three boxes starting unticked.
  return [](QWidget* dialog) {
    Click(dialog, LeaderBox(rome));
    Click(dialog, LeaderBox(carthage));
    Click(dialog, QStringLiteral("cbx_bymail"));
    Click(dialog, QStringLiteral("btn_ok"));
  };
}

// Without a folder the shared box is left alone and the turn goes where the file dialog says; with
// one, the box is ticked and the folder typed. The folder is captured by value because the handler
// runs only later, when the script meets the dialog.
ModalScript::Handler SetPasswords(const QString& sharedFolder = {}) {
  return [sharedFolder](QWidget* dialog) {
    EXPECT_EQ(dialog->objectName(), QStringLiteral("TMailPlayers"));
    Type(dialog, QStringLiteral("ed_password_rome"), QStringLiteral("Tiber"));
    Type(dialog, QStringLiteral("ed_again_rome"), QStringLiteral("Tiber"));
    Type(dialog, QStringLiteral("ed_password_carthage"), QStringLiteral("Byrsa"));
    Type(dialog, QStringLiteral("ed_again_carthage"), QStringLiteral("Byrsa"));
    EXPECT_EQ(Child<QLineEdit>(dialog, QStringLiteral("ed_password_rome"))->echoMode(), QLineEdit::Password);
    if (!sharedFolder.isEmpty()) {
      Click(dialog, QStringLiteral("cbx_shared"));
      Type(dialog, QStringLiteral("ed_folder"), sharedFolder);
    }
    Click(dialog, QStringLiteral("btn_ok"));
  };
}

// Answers the password window from the keyboard: Return in the field takes the place of a click on
// OK.
ModalScript::Handler Password(const QString& password) {
  return [password](QWidget* dialog) {
    EXPECT_EQ(dialog->objectName(), QStringLiteral("TTurnPassword"));
    Type(dialog, QStringLiteral("ed_password"), password);
    QTest::keyClick(Child<QLineEdit>(dialog, QStringLiteral("ed_password")), Qt::Key_Return);
  };
}

// The text of a message box, which it then closes with OK.
ModalScript::Handler Read(QString& text) {
  // The text is captured by reference, so the caller's string must live until the script has run.
  // It is copied before the click, which closes the box.
  return [&text](QWidget* window) {
    auto* box = qobject_cast<QMessageBox*>(window);
    ASSERT_NE(box, nullptr) << window->objectName().toStdString();
    text = box->text();
    box->button(QMessageBox::Ok)->click();
  };
}

// Reads the file into a copy of the form's game, so looking at a header does not disturb the state
// under test. A failed read is recorded and the header is still returned.
TurnFile ReadHeader(QtPremierForm& form, const QString& path) {
  TurnFile header;
  auto game = std::make_unique<GameState>(form.State());
  const FileResult read = ReadTurnFileAt(LocalPath(path), header, *game);
  EXPECT_TRUE(read.ok) << read.message;
  return header;
}

class GameByMailTest : public ::testing::Test {
 protected:
  // File > New by mail with Rome and Carthage: turn 1 is saved where the player says.
  void CreateGame() {
    // The answer is queued before the menu item is triggered, since the trigger runs the whole
    // dialogue through to the written file.
    f.dialogs.turnAnswers = {first};
    ModalScript script;
    QString said;
    script.Then(TickByMail()).Then(SetPasswords()).Then(Read(said)).Otherwise(CarryOn());
    script.Run([&] { f.form->Item(QStringLiteral("mn_Newgame"))->trigger(); });
    // Only the first two names are compared, because the message box and whatever CarryOn answers
    // come after them.
    EXPECT_EQ(script.seen.mid(0, 2), (QStringList{QStringLiteral("TPickLeaders"), QStringLiteral("TMailPlayers")}));
    EXPECT_EQ(f.dialogs.turnSaves, 1);
    ASSERT_TRUE(QFile::exists(first));
    header = ReadHeader(*f.form, first);
    // Either nation may be on turn, so the expected texts are built from the header and not from a
    // fixed name. With Carthage on turn the offered name is "Marevast turn 1 - Carthage.mvturn".
    onturn = FromGameText(Text(f.form->State().nations[header.onturn].name));
    EXPECT_EQ(f.dialogs.offeredTurnName, QStringLiteral("Marevast turn 1 - %1.mvturn").arg(onturn));
    const QString leader = FromGameText(Text(f.form->State().nations[header.onturn].leader));
    EXPECT_EQ(said, QStringLiteral("Turn 1 is written to %1.\nIt is %2's turn: send the file to %2's player, %3.")
                        .arg(first, onturn, leader));
  }

  // Every nation other than Rome gets Carthage's password, which is enough while these two are the
  // only players.
  QString PasswordOf(int nation) const { return nation == rome ? QStringLiteral("Tiber") : QStringLiteral("Byrsa"); }

  MainWindowFixture f{20270101};
  // Members are initialised in the order of declaration, so this must stay below the fixture whose
  // folder it uses.
  QString first = f.FilePath(QStringLiteral("first.mvturn"));
  TurnFile header;
  QString onturn;
};

TEST_F(GameByMailTest, CreatingTheGameWritesTheFirstTurnAndShowsNothingOfIt) {
  CreateGame();
  EXPECT_EQ(header.turnno, 1u);
  EXPECT_TRUE(header.onturn == rome || header.onturn == carthage);
  EXPECT_EQ(header.keys.size(), 2u);
  // Once the file is written the window is idle again: no map, no End turn and the plain title,
  // although the form's state still gives the names that CreateGame compares.
  EXPECT_FALSE(f.form->Windows().unitMap->Widget()->isVisible());
  EXPECT_FALSE(f.form->Item(QStringLiteral("mn_Endturn"))->isEnabled());
  EXPECT_EQ(f.form->windowTitle(), QStringLiteral("Marevast 2"));
  QFile file(first);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_FALSE(bytes.contains("Tiber"));
  EXPECT_FALSE(bytes.contains("Byrsa"));
}

TEST_F(GameByMailTest, OpeningAsksThePasswordShowsTheCoverAndEndTurnWritesTheNext) {
  CreateGame();
  const int player = header.onturn, next = player == rome ? carthage : rome;
  QString refused;
  // The label belongs to the cover, so its text is read inside the handler; after the run the
  // pointer is only compared with null.
  QLabel* coverNation = nullptr;
  ModalScript open;
  // The wrong password comes first: it must bring a message and then the same question again, and
  // only the right one leads to the cover.
  open.Then(Password(QStringLiteral("not it")))
      .Then(Read(refused))
      .Then(Password(PasswordOf(player)))
      .Then([&](QWidget* cover) {
        EXPECT_EQ(cover->objectName(), QStringLiteral("HotSeatCover"));
        coverNation = Child<QLabel>(cover, QStringLiteral("lbl_nation"));
        if (coverNation) {
          EXPECT_EQ(coverNation->text(), onturn + QStringLiteral("'s turn"));
        }
        QTest::mouseClick(cover, Qt::LeftButton);
      })
      .Otherwise(CarryOn());
  f.dialogs.openAnswers = {first};
  open.Run([&] { f.form->Item(QStringLiteral("mn_Open"))->trigger(); });
  EXPECT_EQ(refused, QStringLiteral("This is not the password of %1.").arg(onturn));
  // Further windows of the turn fall to CarryOn, so four is the least number and not the exact
  // one.
  ASSERT_GE(open.seen.size(), 4);
  EXPECT_EQ(open.seen.mid(0, 4), (QStringList{QStringLiteral("TTurnPassword"), QStringLiteral("MessageBox"),
                                              QStringLiteral("TTurnPassword"), QStringLiteral("HotSeatCover")}));
  EXPECT_NE(coverNation, nullptr);
  EXPECT_TRUE(f.form->Windows().unitMap->Widget()->isVisible());
  EXPECT_TRUE(f.form->windowTitle().contains(onturn + QStringLiteral("'s turn")));
  EXPECT_EQ(f.form->State().turn, player);

  const QString second = f.FilePath(QStringLiteral("second.mvturn"));
  f.dialogs.turnAnswers = {second};
  QString said;
  ModalScript end;
  // Other windows may come up while the turn ends, so none is expected at a fixed place. The
  // handler keeps the text of the box that starts with "Turn 2" and passes each window on to
  // CarryOn, that box included.
  end.Otherwise([&](QWidget* window) {
    auto* box = qobject_cast<QMessageBox*>(window);
    if (box && box->text().startsWith(QStringLiteral("Turn 2"))) said = box->text();
    CarryOn()(window);
  });
  end.Run([&] { f.form->Button(QStringLiteral("sb_Endturn"))->click(); });
  ASSERT_TRUE(QFile::exists(second));
  const TurnFile made = ReadHeader(*f.form, second);
  EXPECT_EQ(made.turnno, 2u);
  // The file is signed by the nation that has just played and addressed to the other one: if Rome
  // (0) played, signer is 0 and onturn is 1.
  EXPECT_EQ(made.signer, player);
  EXPECT_EQ(made.onturn, next);
  const QString nextName = FromGameText(Text(f.form->State().nations[next].name));
  EXPECT_TRUE(said.contains(QStringLiteral("It is %1's turn: send the file to %1's player").arg(nextName)))
      << said.toStdString();
  EXPECT_FALSE(f.form->Windows().unitMap->Widget()->isVisible());
  EXPECT_FALSE(f.form->Item(QStringLiteral("mn_Endturn"))->isEnabled());

  // The first turn again, once its successor was written here: a turn is not played twice.
  QString replay;
  ModalScript again;
  again.Then(Read(replay));
  again.Run([&] { f.form->OpenGameFileNamed(first); });
  EXPECT_TRUE(replay.contains(QStringLiteral("a turn is not played again"))) << replay.toStdString();
  // One window in all means the refusal came without a password being asked.
  EXPECT_EQ(again.seen.size(), 1);
}

TEST_F(GameByMailTest, WithASharedFolderTheTurnsAreWrittenThereByThemselves) {
  const QString shared = f.FilePath(QStringLiteral("shared"));
  ASSERT_TRUE(QDir().mkpath(shared));
  ModalScript script;
  QString said;
  script.Then(TickByMail()).Then(SetPasswords(shared)).Then(Read(said)).Otherwise(CarryOn());
  script.Run([&] { f.form->Item(QStringLiteral("mn_Newgame"))->trigger(); });
  // No file dialog may have been used: the folder given with the passwords decides the place.
  EXPECT_EQ(f.dialogs.turnSaves, 0);
  const QStringList files = QDir(shared).entryList({QStringLiteral("*.mvturn")});
  ASSERT_EQ(files.size(), 1);
  // The nation on turn is not fixed here, so the name is compared only up to the dash.
  EXPECT_TRUE(files.front().startsWith(QStringLiteral("Marevast turn 1 - ")));
  EXPECT_TRUE(said.startsWith(QStringLiteral("Turn 1 is in the shared folder"))) << said.toStdString();
}

TEST_F(GameByMailTest, AChangedTurnIsRefusedBeforeAnyPasswordIsAsked) {
  CreateGame();
  QFile file(first);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  file.seek(50000);
  char byte = 0;
  file.getChar(&byte);
  // Reading the byte moved the position on by one, so it is set back to overwrite the same byte.
  file.seek(50000);
  // Flipping one bit gives a different byte whatever was there: 0x41 becomes 0x61, and 0x00
  // becomes 0x20.
  file.putChar(static_cast<char>(byte ^ 0x20));
  // Closing writes the buffered change out before the form opens the file.
  file.close();
  QString refused;
  ModalScript open;
  open.Then(Read(refused));
  open.Run([&] { EXPECT_FALSE(f.form->OpenGameFileNamed(first)); });
  EXPECT_EQ(open.seen.size(), 1);
  EXPECT_TRUE(refused.contains(QStringLiteral("cannot be trusted"))) << refused.toStdString();
  EXPECT_FALSE(f.form->Windows().unitMap->Widget()->isVisible());
  EXPECT_EQ(f.form->windowTitle(), QStringLiteral("Marevast 2"));
}

}  // namespace
}  // namespace marevast::ui::testing
