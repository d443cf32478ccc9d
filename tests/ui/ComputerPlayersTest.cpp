// The choice of computer players: the block in "Human and computer leaders", the player's setting
// it stores, the game it leads (a saved game opened plays with the setting in force), and the
// About box naming it.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "state/SavedGame.h"
#include "support/UiTestSupport.h"
#include "ui/ComputerPlayers.h"
#include "ui/QtAboutMarevast.h"
#include "ui/QtPickLeaders.h"
#include "ui/QtPremierForm.h"
#include "views/TPickLeaders.h"

namespace marevast::ui::testing {
namespace {

// Each test keeps the player's settings in a folder of its own (tests run side by side in
// several processes), starting with nothing stored.
struct FreshSettings {
  FreshSettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
  }
  QTemporaryDir folder;
};

// Clicks the radio button at its centre, as the player does.
void ClickRadio(QWidget* dialog, const QString& name) {
  auto* button = Child<QRadioButton>(dialog, name);
  ASSERT_NE(button, nullptr) << name.toStdString();
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

ModalScript::Handler ChooseComputerThen(const QString& radio, const QString& buttonName) {
  return [radio, buttonName](QWidget* dialog) {
    ClickRadio(dialog, radio);
    Child<QPushButton>(dialog, buttonName)->click();
  };
}

TEST(ComputerPlayers, TheBlockStandsUnderTheRowsAndShowsTheStoredChoice) {
  FreshSettings fresh;
  MainWindowFixture f;
  TPickLeaders model(f.form->Context());
  QtPickLeaders dialog(model, nullptr);
  dialog.show();
  auto* classic = Child<QRadioButton>(&dialog, QStringLiteral("rb_classic"));
  auto* challenging = Child<QRadioButton>(&dialog, QStringLiteral("rb_challenging"));
  ASSERT_NE(classic, nullptr);
  ASSERT_NE(challenging, nullptr);
  EXPECT_TRUE(classic->isChecked()) << "the classic computer by default";
  EXPECT_EQ(challenging->text(), QStringLiteral("Challenging"));
  auto* lastrow = Child<QWidget>(&dialog, QStringLiteral("pnl_thracia"));
  auto* block = Child<QWidget>(&dialog, QStringLiteral("pnl_computerplayers"));
  EXPECT_GT(block->geometry().top(), lastrow->geometry().bottom());
  EXPECT_LT(block->geometry().bottom(), Child<QWidget>(&dialog, QStringLiteral("btn_ok"))->geometry().top());

  StoreComputerPlayers(ComputerPlayers::Challenging);
  QtPickLeaders again(model, nullptr);
  EXPECT_TRUE(Child<QRadioButton>(&again, QStringLiteral("rb_challenging"))->isChecked());
}

TEST(ComputerPlayers, OkStoresTheChoiceAndTheGameIsLedByItCancelKeepsTheOld) {
  FreshSettings fresh;
  MainWindowFixture f;
  ModalScript script;
  script.Then(ChooseComputerThen(QStringLiteral("rb_challenging"), QStringLiteral("btn_cancel"))).Otherwise(CarryOn());
  script.Run([&] { f.form->Item(QStringLiteral("mn_Newgame"))->trigger(); });
  EXPECT_EQ(StoredComputerPlayers(), ComputerPlayers::Classic);
  EXPECT_TRUE(f.form->Context().challenging.none());

  ModalScript ok;
  ok.Then([](QWidget* dialog) {
      ClickRadio(dialog, QStringLiteral("rb_challenging"));
      TickLeaders({1})(dialog);
    }).Otherwise(CarryOn());
  ok.Run([&] { f.form->Item(QStringLiteral("mn_Newgame"))->trigger(); });
  EXPECT_EQ(StoredComputerPlayers(), ComputerPlayers::Challenging);
  EXPECT_TRUE(f.form->Context().challenging.all()) << "every computer nation is led by the challenging computer";
  EXPECT_EQ(QSettings().value(QStringLiteral("computer/players")).toString(), QStringLiteral("challenging"));
}

TEST(ComputerPlayers, ASavedGameOpenedPlaysWithTheSettingInForce) {
  FreshSettings fresh;
  MainWindowFixture f;
  NewGameWith(*f.form, {1});
  GameState& s = f.form->Context().state();
  s.savepath = f.FilePath(QStringLiteral("classic.sav")).toStdString();
  ASSERT_TRUE(SaveGame(f.form->Context(), s.savepath).ok);

  // A program started with the challenging computer chosen opens the game made under the classic.
  StoreComputerPlayers(ComputerPlayers::Challenging);
  MainWindowFixture later;
  EXPECT_TRUE(later.form->Context().challenging.all());
  // Whatever the turn brings when the game opens (an offer, the hot-seat cover) is carried on.
  bool opened = false;
  ModalScript script;
  script.Otherwise(CarryOn());
  script.Run([&] { opened = later.form->OpenGameFileNamed(f.FilePath(QStringLiteral("classic.sav"))); });
  ASSERT_TRUE(opened);
  EXPECT_TRUE(later.form->Context().challenging.all());
}

TEST(ComputerPlayers, TheAboutBoxSaysWhichComputerLeads) {
  FreshSettings fresh;
  for (ComputerPlayers choice : {ComputerPlayers::Classic, ComputerPlayers::Challenging}) {
    StoreComputerPlayers(choice);
    QtAboutMarevast about(nullptr);
    bool named = false;
    for (QLabel* label : about.findChildren<QLabel*>())
      named = named || label->text().startsWith(QStringLiteral("Computer players: ") + ComputerPlayersName(choice));
    EXPECT_TRUE(named) << ComputerPlayersName(choice).toStdString();
  }
}

}  // namespace
}  // namespace marevast::ui::testing
