// The unit map's reorganisation dialogs on the offscreen platform: army to army transfers and
// splits, changing, renaming and splitting units, and fleet to fleet transfers.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "state/SharedOps.h"
#include "support/DialogTestSupport.h"
#include "views/TArmyToArmy.h"
#include "views/TChangeArmyUnits.h"
#include "views/TFleetToFleet.h"
#include "views/TRenameArmyUnit.h"
#include "views/TSplitArmyUnit.h"

namespace marevast::ui::testing {
namespace {

// Types the text key by key, as a keyboard with every letter would (QTest knows ASCII keys only).
void Type(QWidget* field, const QString& text) {
  // One event pair goes out per QChar, that is per UTF-16 unit. The letters used in this test, é
  // and Ω, take one unit each; a character outside the basic plane would arrive as two halves.
  for (QChar c : text) {
    // A line edit inserts the text an event carries, so the key code can stay unknown.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    // sendEvent delivers at once and does not take ownership, which is why the events can live on
    // the stack.
    QApplication::sendEvent(field, &press);
    QApplication::sendEvent(field, &release);
  }
}

// Lists the sizes of an army's units in slot order, leaving out empty slots, so a comparison
// checks the order of the units as well as their numbers.
std::vector<int16_t> Troops(const TArmy& army) {
  std::vector<int16_t> troops;
  for (const TArmyUnit& u : army.units)
    if (u.troops > 0) troops.push_back(u.troops);
  return troops;
}

TEST(ArmyToArmyWindow, UnitsSuppliesAndMoneyMoveBetweenTwoArmiesOnOK) {
  DialogFixture d;
  const int first = d.w.AddArmy(rome, {50, 50}, {{0, 1000}, {1, 2000}, {2, 3000}});
  const int second = d.w.AddArmy(rome, {51, 50}, {{3, 1500}});
  d.w.s().armies[first].supply = 10;
  d.w.s().armies[second].supply = 5;
  d.Play();
  d.Select({50, 50});
  ModalScript script;
  script.Then(Work([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Army to army transfer"));
    EXPECT_EQ(Lines(dialog, "lbx_units1").size(), 3);
    // Rows 0 and 2 are the units of 1,000 and 3,000 men. With the 1,500 already in the second army
    // they make the 5,500 shown below.
    ClickRows(dialog, "lbx_units1", {0, 2});
    Click(dialog, "btn_transfer1");
    EXPECT_EQ(Lines(dialog, "lbx_units1").size(), 1);
    EXPECT_EQ(Lines(dialog, "lbx_units2").size(), 3);
    EXPECT_EQ(LabelText(dialog, "lbl_army2").simplified(), QStringLiteral("3 units 5,500 troops"));
    ClickArrow(dialog, "ud_supp10", SpinDirection::Down);   // down gives to the second army
    // Both armies start with 500, so two steps of 100 leave 700 and 300.
    ClickArrow(dialog, "ud_mon100", SpinDirection::Up, 2);  // up brings to the first
    EXPECT_EQ(LabelText(dialog, "lbl_army1supp"), QStringLiteral("0"));
    EXPECT_EQ(LabelText(dialog, "lbl_army2supp"), QStringLiteral("15"));
    EXPECT_EQ(LabelText(dialog, "lbl_army1mon"), QStringLiteral("700"));
    // The labels already show the new figures while the game's own army still has its three units:
    // the dialog works on its own figures until OK.
    EXPECT_EQ(Troops(d.s().armies[first]).size(), 3u) << "nothing moves before OK";
    Click(dialog, "btn_ok");
  }));
  script.Run([&] { d.Map().ArmyToArmyTransfer(); });
  EXPECT_EQ(script.seen, QStringList{"TArmyToArmy"});
  EXPECT_EQ(Troops(d.s().armies[first]), std::vector<int16_t>{2000});
  // The moved units follow the one already there, the lower row first: 3,000 from row 2, then
  // 1,000 from row 0.
  EXPECT_EQ(Troops(d.s().armies[second]), (std::vector<int16_t>{1500, 3000, 1000}));
  EXPECT_EQ(d.s().armies[second].supply, 15);
  EXPECT_EQ(d.s().armies[first].money, 700);
  EXPECT_EQ(d.s().armies[second].money, 300);
}

TEST(ArmyToArmyWindow, CancellingASplitLeavesTheArmyAndTheMapAsTheyWere) {
  DialogFixture d;
  const int army = d.w.AddArmy(rome, {50, 50}, {{0, 1000}, {1, 2000}});
  d.Play();
  const GameState before = d.s();
  d.Select({50, 50});
  ModalScript script;
  script.Then(Work([&](QWidget* dialog) {
    // Splitting uses the same window class as a transfer, with another title and an empty second
    // list.
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Split army"));
    ClickRows(dialog, "lbx_units1", {1});
    Click(dialog, "btn_transfer1");
    EXPECT_EQ(Lines(dialog, "lbx_units2").size(), 1);
    Click(dialog, "btn_cancel");
  }));
  script.Run([&] { d.Map().SplitArmy(); });
  EXPECT_EQ(script.seen, QStringList{"TArmyToArmy"});
  EXPECT_EQ(d.s().armies[army], before.armies[army]);
  // A split needs a second army, and Cancel has to give it up again. The slot may stay in the
  // count, as long as its nat is -1, which marks it as unused.
  for (int a = 0; a < d.s().armiestotal; ++a)
    if (a != army) {
      EXPECT_EQ(d.s().armies[a].nat, -1) << "army " << a;
    }
  EXPECT_TRUE(d.s().mapdata == before.mapdata);
}

TEST(ChangeUnitsWindow, ASplitIsUndoneOnCancelAndKeptOnOK) {
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    DialogFixture d;
    const int army = d.w.AddArmy(rome, {50, 50}, {{0, 3000}, {1, 2000}});
    d.Play();
    // A copy, not a reference: the army in the game changes while the dialog is open.
    const TArmy before = d.s().armies[army];
    d.Select({50, 50});
    QStringList shown;
    ModalScript script;
    script.Then(Work([&](QWidget* dialog) {
      EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Change units"));
      ClickRows(dialog, "lbx_units", {0});
      // This click returns only when the split window has closed, so the second step runs in the
      // middle of this one, and the list read on the next line already includes the split.
      Click(dialog, "btn_split");  // "Split unit" opens over this dialog
      shown = Lines(dialog, "lbx_units");
      Click(dialog, ok ? "btn_ok" : "btn_cancel");
    }));
    script.Then(Work([&](QWidget* split) {
      EXPECT_EQ(split->windowTitle(), QStringLiteral("Split unit"));
      EXPECT_EQ(LabelText(split, "lbl_unit1"), QStringLiteral("1,500"));
      // The split window starts at two halves of 3,000. Three steps of 100 down take 300 from the
      // first part and add them to the second: 1,200 and 1,800.
      ClickArrow(split, "ud_100s", SpinDirection::Down, 3);
      EXPECT_EQ(LabelText(split, "lbl_unit1"), QStringLiteral("1,200"));
      EXPECT_EQ(LabelText(split, "lbl_unit2"), QStringLiteral("1,800"));
      Click(split, "btn_ok");
    }));
    script.Run([&] { d.Map().ChangeUnitDetails(); });
    EXPECT_EQ(script.seen, (QStringList{"TChangeArmyUnits", "TSplitArmyUnit"}));
    // An ASSERT, because shown[2] does not exist if the split added no line.
    ASSERT_EQ(shown.size(), 3) << "the list shows the split at once";
    EXPECT_TRUE(shown[2].startsWith(QStringLiteral("2nd Foot  Battalion"))) << shown[2].toStdString();
    // The first part keeps its slot and the second takes the next free one, behind the unit of
    // 2,000. After Cancel the whole army is compared, so the new name and slot must be gone too.
    if (ok)
      EXPECT_EQ(Troops(d.s().armies[army]), (std::vector<int16_t>{1200, 2000, 1800}));
    else
      EXPECT_EQ(d.s().armies[army], before);
  }
}

TEST(ChangeUnitsWindow, ARenamedUnitKeepsOnlyWhatTheGameFilesCanHold) {
  DialogFixture d;
  const int army = d.w.AddArmy(rome, {50, 50}, {{0, 3000}});
  d.Play();
  d.Select({50, 50});
  ModalScript script;
  script.Then(Work([&](QWidget* dialog) {
    ClickRows(dialog, "lbx_units", {0});
    // Opens the rename window from within this step; the next step serves it before the OK below
    // is clicked.
    Click(dialog, "btn_rename");
    Click(dialog, "btn_ok");
  }));
  script.Then(Work([&](QWidget* rename) {
    EXPECT_EQ(rename->windowTitle(), QStringLiteral("Rename unit"));
    auto* field = Child<QLineEdit>(rename, "ed_newname");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), LabelText(rename, "lbl_oldname"));
    // With the old name selected, the first letter typed replaces it instead of being added to it.
    field->selectAll();
    Type(field, QStringLiteral("Légion Ωmega of the long name"));         // Ω has no byte in the files
    // Ω is refused as it is typed, and input stops once the field holds 23 characters, which cuts
    // off " name".
    EXPECT_EQ(field->text(), QStringLiteral("Légion mega of the long"));  // 23 characters
    Click(rename, "btn_ok");
  }));
  script.Run([&] { d.Map().ChangeUnitDetails(); });
  EXPECT_EQ(script.seen, (QStringList{"TChangeArmyUnits", "TRenameArmyUnit"}));
  // In the game state é is the single byte E9. The escape ends before the g because g is not a hex
  // digit.
  EXPECT_EQ(Text(d.s().armies[army].units[0].name), "L\xe9gion mega of the long");
}

TEST(FleetToFleetWindow, ShipsSuppliesAndMoneyMoveBetweenTwoFleetsOnOK) {
  DialogFixture d;
  const int first = d.w.AddFleet(rome, {38, 50}, 10);   // 40 supplies, room for 40 more
  const int second = d.w.AddFleet(rome, {39, 50}, 30);  // 120 supplies
  d.w.s().fleets[first].money = 0;
  d.w.s().fleets[second].money = 250;
  d.Play();
  d.Select({38, 50});
  ModalScript script;
  script.Then(Work([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Fleet to fleet transfer"));
    // The ships have to move first. Ten ships hold 80 supplies, so twenty hold 160, and beside the
    // 40 aboard there is room for 120. The step of 100 then fits whole, giving 140 and leaving 20.
    // Without the extra ships there would be room for only 40.
    ClickArrow(dialog, "ud_ships10", SpinDirection::Up);    // 10 ships to the first fleet
    ClickArrow(dialog, "ud_supply100", SpinDirection::Up);  // as much as 20 ships hold: 120
    // The third step finds only 50 left of the 250 and brings just that, so the second fleet ends
    // at 0 and not below.
    ClickArrow(dialog, "ud_money100", SpinDirection::Up, 3);
    EXPECT_EQ(LabelText(dialog, "lbl_flt1ships"), QStringLiteral("20"));
    EXPECT_EQ(LabelText(dialog, "lbl_flt2ships"), QStringLiteral("20"));
    EXPECT_EQ(LabelText(dialog, "lbl_flt1supply"), QStringLiteral("140"));
    EXPECT_EQ(LabelText(dialog, "lbl_flt1money"), QStringLiteral("250"));
    Click(dialog, "btn_ok");
  }));
  script.Run([&] { d.Map().FleetToFleetTransfer(); });
  EXPECT_EQ(script.seen, QStringList{"TFleetToFleet"});
  EXPECT_EQ(d.s().fleets[first].ships, 20);
  EXPECT_EQ(d.s().fleets[second].ships, 20);
  EXPECT_EQ(d.s().fleets[first].supply, 140);
  EXPECT_EQ(d.s().fleets[second].supply, 20);
  EXPECT_EQ(d.s().fleets[first].money, 250);
  EXPECT_EQ(d.s().fleets[second].money, 0);
}

TEST(FleetToFleetWindow, CancellingASplitLeavesNoNewFleet) {
  DialogFixture d;
  const int fleet = d.w.AddFleet(rome, {38, 50}, 30);
  d.Play();
  const GameState before = d.s();
  d.Select({38, 50});
  ModalScript script;
  script.Then(Work([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Split fleet"));
    // Down gives ships to the new fleet, which starts with none, so one step shows 10 there.
    ClickArrow(dialog, "ud_ships10", SpinDirection::Down);
    EXPECT_EQ(LabelText(dialog, "lbl_flt2ships"), QStringLiteral("10"));
    // Closing the window counts as Cancel here too.
    dialog->close();
  }));
  script.Run([&] { d.Map().SplitFleet(); });
  EXPECT_EQ(script.seen, QStringList{"TFleetToFleet"});
  EXPECT_EQ(d.s().fleets[fleet], before.fleets[fleet]);
  // As with armies, a slot may remain in the count if its nat is -1; the map must not show a trace
  // of the new fleet either.
  for (int f = 0; f < d.s().fleetstotal; ++f)
    if (f != fleet) {
      EXPECT_EQ(d.s().fleets[f].nat, -1) << "fleet " << f;
    }
  EXPECT_TRUE(d.s().mapdata == before.mapdata);
}

}  // namespace
}  // namespace marevast::ui::testing
