// A refused order reaches the player as one information box, through the real menu item or the
// dialog's own button, and changes nothing.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>
#include <functional>

#include "state/SharedOps.h"
#include "support/DialogTestSupport.h"

namespace marevast::ui::testing {
namespace {

// Runs a table of orders the game must refuse, and checks for each that one exact message appears
// and that armies, fleets and nations stay equal to a copy taken beforehand. A case is data plus
// three functions, called in the order world, open, work: the first prepares the game, the second
// gives the order, the third acts in the dialog that opens. The single test at the end walks the
// table with a new fixture for each case, so no case sees what another did.
struct RefusalCase {
  const char* name;
  std::function<void(DialogFixture&)> world;  // builds the world, plays it, selects
  std::function<void(DialogFixture&)> open;   // the menu item or unit map order
  std::function<void(QWidget*)> work;         // in the dialog (null: the refusal comes first)
  QString message;
};

// Shared set-up for the unit dialogs. The army is selected last, after Play, because the map
// orders in the cases act on the selection.
void ArmyNextToRoma(DialogFixture& d, std::initializer_list<UnitSpec> units) {
  d.w.AddCity(rome, {50, 50}, 20, true, "Roma");
  d.w.AddArmy(rome, {55, 55}, units);  // far from any own city
  d.Play();
  d.Select({55, 55});
}

const RefusalCase refusals[] = {
    {"peace with a computer nation at war",
     [](DialogFixture& d) {
       d.w.SetRelation(rome, carthage, relWar);
       d.Play();
     },
     [](DialogFixture& d) { d.f.form->Item(QStringLiteral("mn_Politics"))->trigger(); },
     [](QWidget* dialog) {
       // A radio button reacts only to clicks on its indicator and label, so the click goes near
       // the left edge; the centre of a wide button could miss both.
       QTest::mouseClick(Child<QRadioButton>(dialog, QStringLiteral("RadioButton5")), Qt::LeftButton, {},
                         QPoint(8, 10));
       EXPECT_TRUE(Child<QRadioButton>(dialog, QStringLiteral("RadioButton8"))->isChecked()) << "war is shown again";
       Click(dialog, "btn_cancel");
     },
     QStringLiteral("Carthage does not want to make peace at this time.")},
    {"recruiting at a full mobilisation rate",
     [](DialogFixture& d) {
       d.w.AddCity(rome, {50, 50}, 20, true, "Roma");
       d.w.s().nations[rome].mobrate = 100;
       d.Play();
     },
     [](DialogFixture& d) { d.f.form->Item(QStringLiteral("mn_Newunit"))->trigger(); },
     [](QWidget* dialog) {
       Click(dialog, "btn_litinf");
       Click(dialog, "btn_recruit");
       // These cases leave with OK rather than Cancel, so the unchanged nations also show that OK
       // has nothing to carry out after a refusal.
       Click(dialog, "btn_ok");
     },
     QStringLiteral("Your mobilisation rate is already 100%.")},
    {"a fleet without a coast",
     [](DialogFixture& d) {
       // Further inland than the {40, 50} that counts as coastal in the fleet dialog's tests. The
       // order is refused before a dialog opens, hence the null work.
       d.w.AddCity(rome, {60, 60}, 20, true, "Roma");
       d.Play();
     },
     [](DialogFixture& d) { d.f.form->Item(QStringLiteral("mn_Buildfleet"))->trigger(); }, nullptr,
     QStringLiteral("Only nations with coastal cities can build fleets.")},
    {"mercenaries an army cannot pay",
     [](DialogFixture& d) {
       const int city = d.w.AddCity(carthage, {50, 50}, 20, false, "Carthago");
       const int army = d.w.AddArmy(rome, {51, 50}, {{0, 3000}});
       // A new army comes with money of its own, so it has to be emptied for the price to be out
       // of reach.
       d.w.s().armies[army].money = 0;
       // The whole band is copied first and placed at the city afterwards; the other way round,
       // the copy would overwrite the position.
       d.w.s().MercBand(0) = d.w.s().MercTemplate(1);
       d.w.s().MercBand(0).crds = d.w.s().cities[city].crds;
       d.Play();
       d.Select({51, 50});
     },
     [](DialogFixture& d) { d.Map().RecruitMercenaries(); },
     [](QWidget* dialog) {
       ClickRows(dialog, "lbx_mercs", {0});
       Click(dialog, "btn_recruit");
       Click(dialog, "btn_ok");
     },
     QStringLiteral("Your army has too little money to pay these mercenaries.")},
    {"renaming two units at once",
     [](DialogFixture& d) {
       ArmyNextToRoma(d, {{0, 1000}, {1, 1000}});
     },
     [](DialogFixture& d) { d.Map().ChangeUnitDetails(); },
     [](QWidget* dialog) {
       ClickRows(dialog, "lbx_units", {0, 1});
       Click(dialog, "btn_rename");
       Click(dialog, "btn_cancel");
     },
     QStringLiteral("You can only rename 1 unit at a time.")},
    {"joining units too large together",
     [](DialogFixture& d) {
       // Together 2,500 men, 500 over the limit, though each unit alone is within it.
       ArmyNextToRoma(d, {{2, 1500}, {2, 1000}});
     },  // archers: at most 2,000 men
     [](DialogFixture& d) { d.Map().ChangeUnitDetails(); },
     [](QWidget* dialog) {
       ClickRows(dialog, "lbx_units", {0, 1});
       Click(dialog, "btn_join");
       Click(dialog, "btn_cancel");
     },
     QStringLiteral("These units are too large to be combined.")},
    {"moving a unit into a full army",
     [](DialogFixture& d) {
       d.w.AddArmy(rome, {50, 50}, {{0, 1000}});
       // Twenty units fill the army to its limit, so even one small unit more has to be refused.
       std::vector<UnitSpec> full(20, UnitSpec{0, 200});
       d.w.AddArmy(rome, {51, 50}, full);
       d.Play();
       d.Select({50, 50});
     },
     [](DialogFixture& d) { d.Map().ArmyToArmyTransfer(); },
     [](QWidget* dialog) {
       ClickRows(dialog, "lbx_units1", {0});
       Click(dialog, "btn_transfer1");
       Click(dialog, "btn_cancel");
     },
     QStringLiteral("This army already has 20 units.")},
};

TEST(RefusalMessages, ReachThePlayerAndChangeNothing) {
  for (const RefusalCase& c : refusals) {
    SCOPED_TRACE(c.name);
    DialogFixture d;
    c.world(d);
    // Copied after world has run, since world itself plays and selects; the comparison then covers
    // only what the order did.
    const GameState before = d.s();
    QStringList messages;
    ModalScript script;
    // An empty std::function tests false, so a case without work queues the message step alone and
    // the message box is the first window expected.
    if (c.work) script.Then(Work(c.work));
    script.Then(Note(messages));
    script.Run([&] { c.open(d); });
    EXPECT_EQ(script.unexpected, 0);
    // Comparing the whole list fails on a missing message, a different one and a repeated one
    // alike.
    EXPECT_EQ(messages, QStringList{c.message});
    EXPECT_TRUE(d.s().armies == before.armies);
    EXPECT_TRUE(d.s().fleets == before.fleets);
    EXPECT_TRUE(d.s().nations == before.nations);
  }
}

}  // namespace
}  // namespace marevast::ui::testing
