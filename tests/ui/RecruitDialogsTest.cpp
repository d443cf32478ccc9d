// Recruiting units and ordering fleets through the Strategy menu's dialogs on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "forces/Recruitment.h"
#include "state/SharedOps.h"
#include "support/DialogTestSupport.h"
#include "views/TArmyRecruits.h"
#include "views/TBuildFleet.h"

namespace marevast::ui::testing {
namespace {

// Plays the recruiting and fleet dialogs as a player would, then checks the game state they leave
// behind. A test lays out cities and nations through d.w, calls d.Play(), and from then on reads
// the running game through d.s(). The work inside a dialog is queued on a ModalScript beforehand,
// because the click or menu item given to Run opens a modal window that has to be served while it
// is open. Labels and list lines are checked inside that step, money, recruits and fleets after
// Run.
TEST(ArmyRecruitsWindow, RecruitsAUnitAtItsCostAndMobilisesATrainedOne) {
  DialogFixture d;
  const int roma = d.w.AddCity(rome, {50, 50}, 30, true, "Roma");
  d.w.s().nations[rome].population = 300000;
  d.w.s().nations[rome].money = 1000;
  d.w.s().nations[rome].recruits[0] = TRecruit{20, 0, 1000, static_cast<int16_t>(roma)};  // trained, ready to join
  d.Play();
  const TUnitType heavy = d.s().unittypes[1];
  // The dialog opens at a fifth of maxsize. The arrows below add one net step of 1,000, as the 100
  // up and the 100 down cancel out. With a maxsize of 5,000, for example, this gives 2,000 men.
  const int size = heavy.maxsize / 5 + 1000;
  ModalScript script;
  script.Then(Work([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Army recruits"));
    EXPECT_EQ(LabelText(dialog, "lbl_create"), QStringLiteral("Create unit at Roma"));
    EXPECT_EQ(Lines(dialog, "lbx_cities"), QStringList{"ROMA"});
    Click(dialog, "btn_hvyinf");
    ClickArrow(dialog, "ud_1000s", SpinDirection::Up);
    ClickArrow(dialog, "ud_100s", SpinDirection::Up);
    ClickArrow(dialog, "ud_100s", SpinDirection::Down);
    // Costs go by whole blocks of 200 men, so the division has to come before the multiplication:
    // 2,100 men would count as 10 blocks, the same as 2,000.
    EXPECT_EQ(LabelText(dialog, "lbl_initcost"), QString::number(size / 200 * heavy.initcost));
    EXPECT_EQ(LabelText(dialog, "lbl_runcost"), QString::number(size / 200 * heavy.runcost));
    Click(dialog, "btn_recruit");
    EXPECT_EQ(Lines(dialog, "lbx_units").size(), 2);
    // Row 0 is the trained recruit from the set-up; the unit just ordered is listed after it.
    ClickRows(dialog, "lbx_units", {0});
    Click(dialog, "btn_mobilize");
    EXPECT_EQ(Lines(dialog, "lbx_units").size(), 1) << "the trained recruit has left the list";
    Click(dialog, "btn_ok");
  }));
  script.Run([&] { d.f.form->Button(QStringLiteral("sb_Newunit"))->click(); });
  EXPECT_EQ(script.seen, QStringList{"TArmyRecruits"});
  const TNation& n = d.s().nations[rome];
  EXPECT_EQ(n.money, 1000 - size / 200 * heavy.initcost);
  // The trained recruit leaves slot 0 when it is mobilised, and the new one moves up from slot 1
  // to fill the gap.
  EXPECT_EQ(n.recruits[0].utype, 1);
  EXPECT_EQ(n.recruits[0].troops, size);
  EXPECT_EQ(n.recruits[1].troops, 0);
  // The test does not rely on the index the new army gets, so it looks for a Roman army whose
  // first unit has the trained recruit's 1,000 men.
  int mobilised = 0;
  for (int a = 0; a < d.s().armiestotal; ++a)
    if (d.s().armies[a].nat == rome && d.s().armies[a].units[0].troops == 1000) ++mobilised;
  EXPECT_EQ(mobilised, 1);
}

// The whole dialog worked from the keyboard: Tab to a type button and Enter, the size spinner's
// keys, Enter on Recruit unit (which recruits and leaves the dialog open), Enter on OK.
TEST(ArmyRecruitsWindow, TheKeyboardRecruitsAndEnterPressesTheFocusedButton) {
  DialogFixture d;
  d.w.AddCity(rome, {50, 50}, 30, true, "Roma");
  d.w.s().nations[rome].population = 300000;
  d.w.s().nations[rome].money = 1000;
  d.Play();
  const TUnitType heavy = d.s().unittypes[1];
  bool openAfterRecruit = false;
  ModalScript script;
  script.Then(Work([&](QWidget* dialog) {
    // ASSERT_NE returns from this lambda only: a missing widget skips its own key press, and the
    // presses after it still run.
    auto focusAndPress = [&](const char* name, Qt::Key key) {
      QWidget* target = dialog->findChild<QWidget*>(QString::fromLatin1(name));
      ASSERT_NE(target, nullptr) << name;
      target->setFocus(Qt::TabFocusReason);
      QTest::keyClick(target, key);
    };
    focusAndPress("btn_hvyinf", Qt::Key_Return);
    // Up on the thousands adds 1,000 and Page Up on the hundreds adds 100, which gives the maxsize
    // / 5 + 1100 expected below.
    focusAndPress("ud_1000s", Qt::Key_Up);
    focusAndPress("ud_100s", Qt::Key_PageUp);
    focusAndPress("btn_recruit", Qt::Key_Return);
    // Read inside the step, since the dialog is closed by the time Run ends. An Enter that pressed
    // OK instead of Recruit unit would make this false.
    openAfterRecruit = dialog->isVisible();
    EXPECT_EQ(Lines(dialog, "lbx_units").size(), 1);
    // The line's tool tip says what each of its fields is.
    auto* units = Child<QListWidget>(dialog, QStringLiteral("lbx_units"));
    // The viewport receives the event, so the position is in viewport coordinates. sendEvent
    // delivers before it returns, and the tool tip can be read straight after it.
    const QPoint at = units->visualItemRect(units->item(0)).center();
    QHelpEvent help(QEvent::ToolTip, at, units->viewport()->mapToGlobal(at));
    QApplication::sendEvent(units->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Type: H.Inf (heavy infantry), Troops: %1, Readiness: not ready")
                                    .arg(QString::fromStdString(CommaNumberSigned(heavy.maxsize / 5 + 1100))));
    focusAndPress("btn_ok", Qt::Key_Return);
  }));
  script.Run([&] { d.f.form->Button(QStringLiteral("sb_Newunit"))->click(); });
  EXPECT_EQ(script.seen, QStringList{"TArmyRecruits"});
  EXPECT_TRUE(openAfterRecruit);
  EXPECT_EQ(d.s().nations[rome].recruits[0].utype, 1);
  EXPECT_EQ(d.s().nations[rome].recruits[0].troops, heavy.maxsize / 5 + 1100);
}

TEST(BuildFleetWindow, OrdersTheShipsOfTheSpinnersAtTheCoastalCity) {
  DialogFixture d;
  const int roma = d.w.AddCity(rome, {40, 50}, 30, true, "Roma");  // the sea lies west
  d.w.s().nations[rome].money = 1000;
  d.Play();
  // The fleet count before the order is also the index at which the new fleet is expected.
  const int fleet = d.s().fleetstotal;
  QStringList messages;
  ModalScript script;
  script.Then(Work([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Build fleet"));
    ClickArrow(dialog, "ud_10s", SpinDirection::Down);  // the least order is 10 ships
    EXPECT_EQ(LabelText(dialog, "lbl_ships"), QStringLiteral("10"));
    // From the least order of 10, one step of ten and two of one make 22 ships; at 500 men a ship
    // they carry 11,000.
    ClickArrow(dialog, "ud_10s", SpinDirection::Up);
    ClickArrow(dialog, "ud_1s", SpinDirection::Up, 2);
    EXPECT_EQ(LabelText(dialog, "lbl_ships"), QStringLiteral("22"));
    EXPECT_EQ(LabelText(dialog, "lbl_capacity"), QStringLiteral("11,000"));
    Click(dialog, "btn_ok");
  }));
  script.Then(Note(messages));
  script.Run([&] { d.f.form->Item(QStringLiteral("mn_Buildfleet"))->trigger(); });
  EXPECT_EQ(script.seen, (QStringList{"TBuildFleet", "MessageBox"}));
  EXPECT_EQ(messages, QStringList{"The fleet will be built at Roma."});
  // An ASSERT, because the lines below index the new fleet and mean nothing if none was added.
  ASSERT_EQ(d.s().fleetstotal, fleet + 1);
  EXPECT_EQ(d.s().fleets[fleet].ships, 22);
  EXPECT_EQ(d.s().fleets[fleet].weekno, 24);
  // For a fleet on order, cond holds the index of the city that builds it.
  EXPECT_EQ(d.s().fleets[fleet].cond, roma);
  // 22 ships at 10 each cost 220.
  EXPECT_EQ(d.s().nations[rome].money, 1000 - 220);
}

TEST(BuildFleetWindow, CancelOrdersNothing) {
  DialogFixture d;
  d.w.AddCity(rome, {40, 50}, 30, true, "Roma");
  d.Play();
  const GameState before = d.s();
  ModalScript script;
  script.Then(Work([&](QWidget* dialog) {
    // The order is changed first, so that closing has something to discard.
    ClickArrow(dialog, "ud_10s", SpinDirection::Up, 3);
    dialog->close();  // the close box is Cancel
  }));
  script.Run([&] { d.f.form->Button(QStringLiteral("sb_Newfleet"))->click(); });
  EXPECT_EQ(script.seen, QStringList{"TBuildFleet"});
  EXPECT_EQ(d.s().fleetstotal, before.fleetstotal);
  EXPECT_EQ(d.s().nations[rome].money, before.nations[rome].money);
}

}  // namespace
}  // namespace marevast::ui::testing
