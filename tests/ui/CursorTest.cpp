// The mouse cursor: the hourglass while the program works, the arrow whenever a person is asked
// something (a message box or dialog up in the middle of the computer's play, a human side to
// deploy against a computer attacker, the player's own turn).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>

#include "combat/StrategicCombat.h"
#include "policy/Relations.h"
#include "support/BattleTestSupport.h"
#include "support/UiTestSupport.h"

namespace marevast::ui::testing {
namespace {

constexpr int carthage = 1, rome = 0;

bool Hourglass() {
  const QCursor* cursor = QApplication::overrideCursor();
  return cursor && cursor->shape() == Qt::WaitCursor;
}

TEST(Cursor, TheArrowShowsWhileABoxAsksInTheMiddleOfTheComputersPlay) {
  MainWindowFixture f;
  NewGameWith(*f.form, {carthage});
  EXPECT_FALSE(Hourglass());  // the player's turn
  f.form->SetBusyCursor(true);
  EXPECT_TRUE(Hourglass());
  std::vector<bool> whileAsked;
  ModalScript script;
  for (int box = 0; box < 2; ++box)
    script.Then([&](QWidget* window) {
      whileAsked.push_back(Hourglass());
      Answer(QMessageBox::Ok)(window);
    });
  script.Run([&] {
    f.form->Context().ui().ShowMessage("Carthage wants to trade with Rome.");
    f.form->Context().ui().ShowMessage("A second word.");
  });
  EXPECT_EQ(whileAsked, (std::vector<bool>{false, false}));
  EXPECT_TRUE(Hourglass());  // the program works on once the box is answered
  f.form->SetBusyCursor(false);
  EXPECT_FALSE(Hourglass());
}

// A computer army attacks the human's army while the computer plays: the human deploys first,
// with the arrow.
TEST(Cursor, TheArrowShowsForTheDeploymentAgainstAComputerAttacker) {
  MainWindowFixture f;
  StartSeededGame(*f.form, {carthage});
  GameContext& ctx = f.form->Context();
  GameState& s = f.form->State();
  const int own = FirstArmyOf(s, carthage), enemy = FirstArmyOf(s, rome);
  ASSERT_GE(own, 0);
  ASSERT_GE(enemy, 0);
  ASSERT_TRUE(PlaceArmyNextTo(*f.form, enemy, own));
  SetRelation(ctx, rome, carthage, relWar);
  f.form->CloseAllForms();
  f.form->SetBusyCursor(true);  // as the end of the player's turn sets it
  s.turn = rome;
  ArmyAttacksArmy(ctx, enemy, own);
  ASSERT_TRUE(s.battleon);
  EXPECT_FALSE(s.deployed);  // the human defender places his units
  EXPECT_FALSE(Hourglass());
}

}  // namespace
}  // namespace marevast::ui::testing
