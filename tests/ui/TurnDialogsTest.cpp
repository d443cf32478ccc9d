// The dialogs of the turn: the leaders dialog, the end-of-turn warning, the fallen leader's report
// and the about box, driven through their widgets.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "state/GameContext.h"
#include "state/HeadlessFrontend.h"
#include "state/ScenarioFile.h"
#include "support/UiTestSupport.h"
#include "turns/TurnSequence.h"
#include "ui/GameText.h"
#include "ui/QtAboutMarevast.h"
#include "ui/QtHumanFalls.h"
#include "ui/QtPickLeaders.h"
#include "ui/QtToEndTurn.h"
#include "views/TPickLeaders.h"

namespace marevast::ui::testing {
namespace {

// These are indexes into the state's nations array and into the model's rows.
constexpr int rome = 0, carthage = 1, gaul = 6;

// Types each character as a key press carrying that text, as a keyboard of any layout does.
void Type(QWidget* field, const QString& text) {
  for (QChar c : text) {
    // The key code is left unknown, so the field has only the text to go by; that is how letters
    // such as é or ł reach it without a matching key.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(field, &press);
  }
}

// A loaded scenario with a context to play it in, made afresh by each test that changes the state,
// so that no test sees another's changes. The frontend is declared before the context because
// members are built in that order and the context's constructor is given the frontend.
struct ScenarioGame {
  ScenarioGame() : ctx(frontend) {
    // EXPECT and not ASSERT, because a failing ASSERT returns from the function, which a
    // constructor does not allow.
    EXPECT_TRUE(ReadScenario(ctx.state(), MAREVAST_SCENARIO_FILE).ok);
    // A fixed seed makes the random draws the same on every run.
    ctx.rng.Seed(1);
  }
  HeadlessFrontend frontend;
  GameContext ctx;
};

TEST(PickLeadersDialog, ShowsSixteenRowsAndAFallenNationsRowEmptyAndDisabled) {
  // Both nations are changed before the model is built from the context. Gaul, with unity 0, then
  // stands for a fallen nation and Carthage for a human one, while Rome is left as the scenario
  // has it: its name field is closed but still shows the leader.
  ScenarioGame game;
  game.ctx.state().nations[gaul].unity = 0;
  game.ctx.state().nations[carthage].human = 1;
  TPickLeaders model(game.ctx);
  QtPickLeaders dialog(model, nullptr);
  EXPECT_EQ(dialog.size(), QSize(460, 460));  // the rows, and the computer players under them
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Human and computer leaders"));
  EXPECT_EQ(dialog.findChildren<QCheckBox*>().size(), nationcount);
  EXPECT_EQ(dialog.findChildren<QLineEdit*>().size(), nationcount);

  EXPECT_EQ(Child<QLabel>(&dialog, QStringLiteral("pnl_rome"))->text(), QStringLiteral("  Rome"));
  EXPECT_EQ(Child<QLabel>(&dialog, QStringLiteral("pnl_gaul"))->text(), QString());
  EXPECT_FALSE(Child<QCheckBox>(&dialog, QStringLiteral("cbx_gaul"))->isEnabled());
  EXPECT_TRUE(Child<QCheckBox>(&dialog, QStringLiteral("cbx_carthage"))->isChecked());
  EXPECT_TRUE(Child<QLineEdit>(&dialog, QStringLiteral("ed_carthage"))->isEnabled());
  EXPECT_FALSE(Child<QLineEdit>(&dialog, QStringLiteral("ed_rome"))->isEnabled());
  EXPECT_EQ(Child<QLineEdit>(&dialog, QStringLiteral("ed_rome"))->text(),
            FromGameText(Text(game.ctx.state().nations[rome].leader)));
}

TEST(PickLeadersDialog, TickingOpensTheNameForTypingAndUntickingPutsTheLeaderBack) {
  ScenarioGame game;
  TPickLeaders model(game.ctx);
  QtPickLeaders dialog(model, nullptr);
  dialog.show();
  auto* box = Child<QCheckBox>(&dialog, QStringLiteral("cbx_rome"));
  auto* field = Child<QLineEdit>(&dialog, QStringLiteral("ed_rome"));
  const QString leader = field->text();
  box->click();
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(field->isEnabled());
  // The whole name is selected after the tick, so the first letter typed replaces it; without that
  // the field would hold the old leader and "Scipio" together.
  EXPECT_EQ(field->selectedText(), leader);
  QTest::keyClicks(field, QStringLiteral("Scipio"));
  // The model follows the field as it is typed in, before OK is pressed.
  EXPECT_EQ(model.rows[rome].text, "Scipio");
  box->click();
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(field->isEnabled());
  EXPECT_EQ(field->text(), leader);
}

TEST(PickLeadersDialog, NamesTakeOnlyWhatASavedGameCanHold) {
  ScenarioGame game;
  TPickLeaders model(game.ctx);
  QtPickLeaders dialog(model, nullptr);
  dialog.show();
  Child<QCheckBox>(&dialog, QStringLiteral("cbx_rome"))->click();
  auto* field = Child<QLineEdit>(&dialog, QStringLiteral("ed_rome"));
  // Windows-1252 holds é and the euro sign, not Polish ł nor Greek letters.
  Type(field, QString::fromUtf8("Zé€łλ"));
  EXPECT_EQ(field->text(), QString::fromUtf8("Zé€"));
  // The model keeps one byte for each character: é is E9 and the euro sign is 80 in Windows-1252.
  // The two refused letters leave nothing behind, not even a question mark.
  EXPECT_EQ(model.rows[rome].text, "Z\xE9\x80");
  QTest::keyClicks(field, QString(40, QLatin1Char('x')));
  // Three characters are already in the field, so 40 more run past the limit and the rest is
  // dropped. Text and bytes have the same length because each accepted character takes one byte.
  EXPECT_EQ(field->text().size(), leadertextlength);
  EXPECT_EQ(model.rows[rome].text.size(), std::size_t(leadertextlength));
}

TEST(PickLeadersDialog, OkMakesTheTickedNationHumanAndCancelChangesNothing) {
  ScenarioGame game;
  // A full copy of the state, so the comparison after Cancel covers more than the nation that was
  // ticked.
  const GameState before = game.ctx.state();
  {
    // This pair lives in its own block so that it is gone before the second pair is built from the
    // same context. The dialog is declared after the model it refers to and is therefore destroyed
    // first; keep that order.
    TPickLeaders model(game.ctx);
    QtPickLeaders dialog(model, nullptr);
    Child<QCheckBox>(&dialog, QStringLiteral("cbx_carthage"))->click();
    Child<QPushButton>(&dialog, QStringLiteral("btn_cancel"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
  EXPECT_TRUE(game.ctx.state() == before);

  TPickLeaders model(game.ctx);
  QtPickLeaders dialog(model, nullptr);
  dialog.show();
  Child<QCheckBox>(&dialog, QStringLiteral("cbx_carthage"))->click();
  // Ticking has selected the old leader's name, so this text takes its place. The ó arrives in the
  // state as the single byte F3.
  Type(Child<QLineEdit>(&dialog, QStringLiteral("ed_carthage")), QString::fromUtf8("Hannón"));
  Child<QPushButton>(&dialog, QStringLiteral("btn_ok"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(game.ctx.state().nations[carthage].human, 1);
  EXPECT_EQ(std::string(Text(game.ctx.state().nations[carthage].leader)), "Hann\xF3n");
}

TEST(EndTurnDialog, ShowsAtMostFiveFindingsAndItsTwoChoices) {
  // Seven findings are two more than the dialog shows. They are all alike, so the test checks how
  // many appear and not their order.
  const std::vector<std::string> lines(7, "An army of yours needs supplies.");
  QtToEndTurn dialog(lines, nullptr);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("End turn ?"));
  EXPECT_EQ(dialog.size(), QSize(420, 265));
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(Child<QLabel>(&dialog, QStringLiteral("lbl_line%1").arg(i))->text(), QString::fromStdString(lines[0]))
        << i;
  // Child gives a null pointer when no such widget exists, so the sixth finding has no label at
  // all, not merely a hidden one.
  EXPECT_EQ(Child<QLabel>(&dialog, QStringLiteral("lbl_line6")), nullptr);
  EXPECT_EQ(Child<QPushButton>(&dialog, QStringLiteral("btn_ok"))->text(), QStringLiteral("End turn"));
  EXPECT_EQ(Child<QPushButton>(&dialog, QStringLiteral("Button1"))->text(), QStringLiteral("Make more moves"));

  struct Choice {
    const char* button;
    int result;
  };
  for (const Choice c : {Choice{"btn_ok", QDialog::Accepted}, Choice{"Button1", QDialog::Rejected}}) {
    QtToEndTurn choice(lines, nullptr);
    // exec() blocks until the dialog ends, so the click must be arranged beforehand. A timer of 0
    // fires once exec() runs its event loop, and naming the dialog as context drops the call if
    // the dialog is gone.
    QTimer::singleShot(0, &choice, [&] { Child<QPushButton>(&choice, QString::fromLatin1(c.button))->click(); });
    EXPECT_EQ(choice.exec(), c.result) << c.button;
  }
}

TEST(HumanFallsDialog, ShowsEveryLineOfTheReport) {
  ScenarioGame game;
  GameState& s = game.ctx.state();
  s.year = 262;
  // The year and the conqueror are set before the report is built from the state, and the last
  // check looks for this conqueror's name.
  s.nations[carthage].conqueror = rome;
  const THumanFalls report(s, carthage);
  QtHumanFalls dialog(report, nullptr);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("End of Game"));
  // The pairs point at the report's own strings, so the report must outlive this table.
  const std::pair<const char*, const std::string*> labels[] = {
      {"lbl_result1", &report.result1}, {"lbl_result2", &report.result2}, {"lbl_changes", &report.changes},
      {"lbl_nat1", &report.nat1},       {"lbl_pop1", &report.pop1},       {"lbl_cities1", &report.cities1},
      {"lbl_money1", &report.money1},   {"lbl_nat2", &report.nat2},       {"lbl_pop2", &report.pop2},
      {"lbl_cities2", &report.cities2}, {"lbl_money2", &report.money2}};
  for (const auto& [name, text] : labels) {
    // An empty line would match an empty label and prove nothing, so every text must hold
    // something first.
    ASSERT_FALSE(text->empty()) << name;
    EXPECT_EQ(Child<QLabel>(&dialog, QString::fromLatin1(name))->text(), FromGameText(*text)) << name;
  }
  EXPECT_EQ(Child<QLabel>(&dialog, QStringLiteral("lbl_result2"))->text(),
            QStringLiteral("Your nation has been conquerred by Rome."));
}

TEST(AboutBox, NamesTheProgramAndItsVersionAndItsSecondButtonOpensTheAutomaton) {
  QtAboutMarevast about(nullptr);
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About Marevast 2"));
  EXPECT_EQ(about.size(), QSize(300, 235));
  EXPECT_EQ(Child<QLabel>(&about, QStringLiteral("lbl_title"))->text(), QStringLiteral("Marevast  2    v1.01"));
  auto* automaton = Child<QPushButton>(&about, QStringLiteral("btn_cancell"));
  EXPECT_EQ(automaton->text(), QStringLiteral("CAncell"));

  ModalScript script;
  // The script answers the window that the button opens by accepting it, so the click can return
  // and the test go on.
  script.Then([](QWidget* viewer) { qobject_cast<QDialog*>(viewer)->accept(); });
  script.Run([&] {
    about.show();
    automaton->click();
  });
  EXPECT_EQ(script.seen, QStringList{QStringLiteral("TCellAuto")});
  // Opening the automaton also puts the about box away.
  EXPECT_FALSE(about.isVisible());
}

TEST(GameText, EveryPrintableByteOfTheFilesComesBackUnchanged) {
  std::string bytes;
  // The counter is an int because an unsigned char could never pass 0xFF and the loop would not
  // end. Leaving out 7F gives 224 - 1 = 223 bytes.
  for (int b = 0x20; b <= 0xFF; ++b)
    if (b != 0x7F) bytes.push_back(static_cast<char>(b));
  const QString shown = FromGameText(bytes);
  // Equal sizes mean that each byte became exactly one UTF-16 unit, with none dropped or merged.
  EXPECT_EQ(shown.size(), qsizetype(bytes.size()));
  EXPECT_EQ(FromGameText("\x80"), QString(QChar(0x20AC)));
  // The five bytes the code page leaves unused are shown, but no player can type them.
  for (unsigned char unused : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
    EXPECT_FALSE(FitsGameText(FromGameText(std::string(1, static_cast<char>(unused))))) << int(unused);
  std::string typable;
  for (char c : bytes)
    if (FitsGameText(FromGameText(std::string(1, c)))) typable.push_back(c);
  // The way back is checked only for bytes whose character a player may type, so the unused ones
  // take no part.
  EXPECT_EQ(ToGameText(FromGameText(typable)), typable);
  EXPECT_FALSE(FitsGameText(QString::fromUtf8("\xF0\x9F\x98\x80")));  // an emoji: two UTF-16 units, no byte
}

}  // namespace
}  // namespace marevast::ui::testing
