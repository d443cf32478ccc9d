// The Strategy menu's policy dialogs on the offscreen platform: relations, tax level and the
// balance sheet, opened by their menu items and tool-bar buttons and worked through their widgets.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "policy/Relations.h"
#include "state/SharedOps.h"
#include "support/DialogTestSupport.h"
#include "views/TBalanceSheet.h"
#include "views/TChangeTax.h"

namespace marevast::ui::testing {
namespace {

// Collects the texts in order, oldest index first. newslast is the index of the last entry, not a
// count, so the loop runs up to and including it, and a value of -1 gives an empty list.
QStringList NewsList(const GameState& s) {
  QStringList lines;
  for (int i = 0; i <= s.newslast; ++i)
    lines << QString::fromLatin1(Text(s.news[i]).data(), int(Text(s.news[i]).size()));
  return lines;
}

// The radio button of a nation's row and a column (0 peace .. 3 war).
QString RadioButton(int nation, int column) { return QStringLiteral("RadioButton%1").arg(nation * 4 + column + 1); }

// Finds the button by its computed name: nation 2, column 3 gives 2 * 4 + 3 + 1, so RadioButton12.
// The click goes near the left edge at half height, because a radio button takes clicks on its
// indicator and text, and the middle of a wide one may miss both. The ASSERT leaves only this
// helper; the calling test runs on.
void ClickRadio(QWidget* dialog, int nation, int column) {
  auto* button = Child<QRadioButton>(dialog, RadioButton(nation, column));
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

TEST(PoliticsWindow, WarOnANationWithAnAllyIsCommittedOnOKWithItsNews) {
  DialogFixture d;
  d.w.SetRelation(carthage, gaul, relAlliance);
  d.Play();
  // Read after Play, so that news already there when the dialog opens is not counted as the
  // declaration's.
  const int newsBefore = d.s().newslast;
  ModalScript script;
  script.Then(Work([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("International Relations"));
    EXPECT_EQ(LabelText(dialog, "lbl_car"), QStringLiteral("Carthage"));
    // Rome is the nation on turn, and its own row offers no war.
    EXPECT_FALSE(Child<QRadioButton>(dialog, RadioButton(rome, 3))->isEnabled());
    EXPECT_TRUE(Child<QRadioButton>(dialog, RadioButton(carthage, 0))->isChecked());
    ClickRadio(dialog, carthage, 3);
    EXPECT_TRUE(Child<QRadioButton>(dialog, RadioButton(carthage, 3))->isChecked());
    EXPECT_EQ(d.s().nations[rome].relations[carthage], relPeace) << "nothing is committed before OK";
    Click(dialog, "btn_ok");
  }));
  // The script is filled before this click because the dialog is worked while Run is under way;
  // the checks below then see what OK committed.
  script.Run([&] { d.f.form->Button(QStringLiteral("sb_Pols"))->click(); });
  EXPECT_EQ(script.seen, QStringList{"TPolitics"});
  EXPECT_EQ(d.s().nations[rome].relations[carthage], relWar);
  // The alliance set above draws Gaul in, and the change is checked from Gaul's side as well.
  EXPECT_EQ(d.s().nations[gaul].relations[rome], relWar);
  // Only the lines added since: with newsBefore at 4, entries 0 to 4 are skipped and the list
  // starts at 5. The nation attacked comes before its ally.
  EXPECT_EQ(NewsList(d.s()).mid(newsBefore + 1),
            (QStringList{"ROME DECLARES WAR ON CARTHAGE.", "ROME DECLARES WAR ON GAUL."}));
}

TEST(PoliticsWindow, CancelAndTheCloseBoxLeaveEveryRelation) {
  for (bool closeBox : {false, true}) {
    // A new fixture for each way out, so the second pass starts from untouched relations.
    DialogFixture d;
    d.Play();
    // A full copy, not a reference, or the comparison below would compare the state with itself.
    const GameState before = d.s();
    ModalScript script;
    script.Then(Work([&](QWidget* dialog) {
      ClickRadio(dialog, carthage, 1);
      ClickRadio(dialog, gaul, 3);
      if (closeBox)
        dialog->close();
      else
        Click(dialog, "btn_cancel");
    }));
    script.Run([&] { d.f.form->Item(QStringLiteral("mn_Politics"))->trigger(); });
    EXPECT_EQ(script.unexpected, 0);
    // Compares every nation's whole row, since a declaration of war also writes to the rows of
    // other nations, as the test above shows with Gaul.
    for (int n = 0; n < nationcount; ++n)
      EXPECT_TRUE(std::equal(std::begin(before.nations[n].relations), std::end(before.nations[n].relations),
                             std::begin(d.s().nations[n].relations)))
          << "nation " << n << (closeBox ? " (close box)" : " (Cancel)");
  }
}

TEST(TaxWindow, TheTrackBarSetsTheNewRateWhichOKCommitsAndCancelDiscards) {
  for (bool ok : {true, false}) {
    DialogFixture d;
    d.w.s().nations[rome].tribute = 1000;
    d.w.s().nations[rome].taxrate = 15;
    d.Play();
    ModalScript script;
    script.Then(Work([&](QWidget* dialog) {
      EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Change tax level"));
      EXPECT_EQ(LabelText(dialog, "lbl_oldtax"), QStringLiteral("15"));
      auto* bar = Child<QSlider>(dialog, "tb_settax");
      ASSERT_NE(bar, nullptr);
      bar->setFocus();
      QTest::keyClick(bar, Qt::Key_PageUp);  // one page: 5 points
      // One step more: 15 + 5 + 1 = 21, the rate expected below.
      QTest::keyClick(bar, Qt::Key_Right);
      // Built while the dialog is still open, so the rate in the state is still 15 and oldincome
      // is worked out from it; after OK it would start from 21.
      TChangeTax expected(d.f.form->Context());
      expected.SetNewTax(21);
      EXPECT_EQ(LabelText(dialog, "lbl_newtax"), QString::fromStdString(expected.newtaxtext));
      EXPECT_EQ(LabelText(dialog, "lbl_newincome"), QString::fromStdString(expected.newincome));
      EXPECT_EQ(LabelText(dialog, "lbl_oldincome"), QString::fromStdString(expected.oldincome));
      Click(dialog, ok ? "btn_ok" : "btn_cancel");
    }));
    script.Run([&] { d.f.form->Button(QStringLiteral("sb_Tax"))->click(); });
    EXPECT_EQ(script.seen, QStringList{"TChangeTax"});
    EXPECT_EQ(d.s().nations[rome].taxrate, ok ? 21 : 15);
  }
}

TEST(BalanceSheetWindow, ShowsTheFiguresOfTheRulesForTheNationOnTurn) {
  DialogFixture d;
  d.w.AddCity(rome, {50, 50}, 30, true, "Roma");
  d.w.AddArmy(rome, {51, 50}, {{0, 3000}, {4, 1000, 7, 5}});
  d.w.AddFleet(rome, {38, 50}, 20);
  d.w.s().nations[rome].tribute = 1000;
  d.w.s().nations[rome].taxrate = 15;
  d.w.s().nations[rome].population = 3000000;
  d.w.s().nations[rome].money = -250;
  d.Play();
  // Worked out after Play, from the state the dialog will show. The table below holds pointers
  // into its texts, so it must outlive the script.
  const TBalanceSheet expected(d.s(), rome);
  const std::pair<const char*, const std::string*> figures[] = {
      {"lbl_tax", &expected.texts.tax},           {"lbl_tribute", &expected.texts.tribute},
      {"lbl_trade", &expected.texts.trade},       {"lbl_totrev", &expected.texts.totrev},
      {"lbl_admin", &expected.texts.admin},       {"lbl_fleets", &expected.texts.fleets},
      {"lbl_recruits", &expected.texts.recruits}, {"lbl_regs", &expected.texts.regs},
      {"lbl_mercs", &expected.texts.mercs},       {"lbl_totexp", &expected.texts.totexp},
      {"lbl_balance", &expected.texts.balance},   {"lbl_debtlimit", &expected.texts.debtlimit}};
  ModalScript script;
  script.Then(Work([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Balance sheet"));
    for (const auto& [label, text] : figures)
      EXPECT_EQ(LabelText(dialog, label), QString::fromStdString(*text)) << label;
    // Fixed figures beside the loop, which would not notice a wrong rule inside TBalanceSheet
    // itself. The tax is 15 per cent of the tribute of 1000, so 150; trimming drops any padding
    // around the number.
    EXPECT_EQ(LabelText(dialog, "lbl_tax").trimmed(), QStringLiteral("150"));
    EXPECT_EQ(LabelText(dialog, "lbl_debtlimit").trimmed(), QStringLiteral("6,000"));
    Click(dialog, "btn_ok");
  }));
  script.Run([&] { d.f.form->Item(QStringLiteral("mn_Balancesheet"))->trigger(); });
  EXPECT_EQ(script.seen, QStringList{"TBalanceSheet"});
}

}  // namespace
}  // namespace marevast::ui::testing
