// The end-of-battle dialogs and the delays dialog as the player meets them on the shipped
// scenario, the battlefield's look for the player's click, and the recoloured pictures.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include "combat/BattleEnd.h"
#include "policy/Relations.h"
#include "state/SharedOps.h"
#include "support/BattleTestSupport.h"
#include "support/DialogTestSupport.h"
#include "support/UiTestSupport.h"
#include "ui/Art.h"
#include "ui/PendingInput.h"
#include "ui/QtBattleMap.h"
#include "views/TBattlePols.h"

namespace marevast::ui::testing {
namespace {

// A started game whose Carthage army has attacked Rome's and is deploying, the sounds recorded.
struct OpenBattle {
  explicit OpenBattle(std::vector<int> humans) {
    own = f.form->Context().frontend;
    f.form->Context().frontend = &ui;
    StartSeededGame(*f.form, humans);
    window = dynamic_cast<QtBattleMap*>(f.form->Windows().battleMap);
    attacker = f.form->State().turn;
    defender = attacker == carthage ? rome : carthage;
    const int army = FirstArmyOf(f.form->State(), attacker), enemy = FirstArmyOf(f.form->State(), defender);
    if (!PlaceArmyNextTo(*f.form, army, enemy)) return;
    ModalScript script;
    script.Then(Answer(QMessageBox::Yes));
    script.Run([&] { AttackFromUnitMap(*f.form, army, enemy); });
  }
  ~OpenBattle() { f.form->Context().frontend = own; }
  MainWindowFixture f;
  RecordingFrontend ui{*f.form};
  Frontend* own = nullptr;
  QtBattleMap* window = nullptr;
  int attacker = -1, defender = -1;
};

// Clicks on the delay spinners, then OK or Cancel: the delays shown and those the nation keeps.
struct DelayCase {
  const char* name;
  std::vector<std::pair<const char*, int>> clicks;  // spinner, clicks (negative: down)
  bool ok;
  const char* shotShown;
  const char* attackShown;
  int16_t attack, shot;  // the nation's delays afterwards
};

class BattleDelaysDialog : public ::testing::TestWithParam<DelayCase> {};

TEST_P(BattleDelaysDialog, ChangesTheDelaysWithinRangeAndCancelKeepsThem) {
  const DelayCase& c = GetParam();
  OpenBattle b({carthage});
  GameState& s = b.f.form->State();
  ASSERT_TRUE(s.battleon);
  TNation& human = s.nations[b.attacker];
  human.delays[0] = 30;  // a new game's attack and shot delays
  human.delays[1] = 20;

  ModalScript script;
  script.Then([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Change delays"));
    EXPECT_EQ(LabelText(dialog, "lbl_shot"), QStringLiteral("2.0  secs"));
    EXPECT_EQ(LabelText(dialog, "lbl_attack"), QStringLiteral("3.0  secs"));
    for (const auto& [spinner, clicks] : c.clicks)
      ClickArrow(dialog, QString::fromLatin1(spinner), clicks > 0 ? SpinDirection::Up : SpinDirection::Down,
                 std::abs(clicks));
    EXPECT_EQ(LabelText(dialog, "lbl_shot"), QString::fromLatin1(c.shotShown));
    EXPECT_EQ(LabelText(dialog, "lbl_attack"), QString::fromLatin1(c.attackShown));
    Child<QAbstractButton>(dialog, c.ok ? QStringLiteral("btn_ok") : QStringLiteral("btn_cancel"))->click();
  });
  script.Run([&] { b.window->ToolButton(QtBattleMap::sb_pauses)->click(); });
  EXPECT_EQ(script.seen, QStringList{QStringLiteral("TBattleDelays")});
  EXPECT_EQ(human.delays[0], c.attack);
  EXPECT_EQ(human.delays[1], c.shot);
  EXPECT_TRUE(s.battleon);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, BattleDelaysDialog,
    ::testing::Values(
        DelayCase{"TenthsAndSeconds", {{"ud_shot1", 3}, {"ud_attack10", -1}}, true, "2.3  secs", "2.0  secs", 20, 23},
        DelayCase{"UpToThreeSeconds", {{"ud_shot10", 2}, {"ud_attack1", 4}}, true, "3.0  secs", "3.0  secs", 30, 30},
        DelayCase{"DownToNothing", {{"ud_shot10", -3}, {"ud_attack1", -31}}, true, "0.0  secs", "0.0  secs", 0, 0},
        DelayCase{"CancelKeeps", {{"ud_shot10", -1}, {"ud_attack1", -5}}, false, "1.0  secs", "2.5  secs", 30, 20}),
    [](const ::testing::TestParamInfo<DelayCase>& info) { return std::string(info.param.name); });

// The offer of peace a computer nation makes after beating the human army: Yes makes peace, No
// leaves the two nations at war.
class OfferOfPeace : public ::testing::TestWithParam<bool> {};

TEST_P(OfferOfPeace, YesMakesPeaceAndNoLeavesTheWar) {
  const bool accept = GetParam();
  MainWindowFixture f;
  StartSeededGame(*f.form, {carthage});
  GameContext& ctx = f.form->Context();
  GameState& s = ctx.state();
  SetRelation(ctx, rome, carthage, relWar);
  const OfferedPeaceTerms terms = OfferPeace(ctx, rome, carthage);
  const TBattlePols model(s, terms);

  ModalScript script;
  script.Then([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Offer of peace"));
    EXPECT_EQ(LabelText(dialog, "lbl_result1"),
              QStringLiteral("After defeating you in battle Rome are willing to end"));
    EXPECT_EQ(LabelText(dialog, "lbl_terms1"), QString::fromStdString(model.lbl_terms1));
    Child<QAbstractButton>(dialog, accept ? QStringLiteral("btn_yes") : QStringLiteral("btn_no"))->click();
  });
  marevast::Answer answer = marevast::Answer::Cancel;
  script.Run([&] { answer = ctx.ui().OfferOfPeace(terms); });
  ASSERT_EQ(script.seen, QStringList{QStringLiteral("TBattlePols")});
  EXPECT_EQ(answer, accept ? marevast::Answer::Yes : marevast::Answer::No);
  if (answer == marevast::Answer::Yes) AcceptPeace(ctx, terms);
  EXPECT_EQ(s.nations[carthage].relations[rome] == relWar, !accept);
  EXPECT_EQ(s.nations[rome].relations[carthage] == relWar, !accept);
}

INSTANTIATE_TEST_SUITE_P(Answers, OfferOfPeace, ::testing::Bool());

// Two human nations: the attacker surrenders after both have deployed, "Battle ended" is
// confirmed, and the two players settle a sum: it moves on OK only.
class PeaceBetweenHumans : public ::testing::TestWithParam<bool> {};

TEST_P(PeaceBetweenHumans, TheMoneyMovesOnOkOnly) {
  const bool ok = GetParam();
  OpenBattle b({rome, carthage});
  GameState& s = b.f.form->State();
  ASSERT_TRUE(s.battleon);
  while (s.battleon && !s.deployed) b.window->ToolButton(QtBattleMap::sb_endturn)->click();
  const int winner = b.defender, loser = b.attacker;
  const int32_t winnerMoney = s.nations[winner].money, loserMoney = s.nations[loser].money;

  int shown = 0;
  ModalScript script;
  script.Then(Answer(QMessageBox::Yes));
  script.Then(Press(QStringLiteral("btn_ok")));
  script.Then([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Peace offers between 2 human players"));
    const std::string w(Text(s.nations[winner].name)), l(Text(s.nations[loser].name));
    EXPECT_EQ(LabelText(dialog, "lbl_result1").toStdString(), w + " has defeated " + l + " in battle.");
    EXPECT_EQ(LabelText(dialog, "lbl_nat1").toStdString(), w);
    EXPECT_EQ(LabelText(dialog, "lbl_nat2").toStdString(), l);
    ClickArrow(dialog, "ud_1000s", SpinDirection::Up);
    ClickArrow(dialog, "ud_100s", SpinDirection::Down);
    EXPECT_EQ(LabelText(dialog, "lbl_mon1"), LabelText(dialog, "lbl_mon2"));
    QString amount = LabelText(dialog, "lbl_mon1");
    amount.chop(QStringLiteral(" talents").size());
    shown = amount.remove(QLatin1Char(',')).toInt();
    if (LabelText(dialog, "lbl_give1") == QStringLiteral("will pay")) shown = -shown;
    EXPECT_EQ(LabelText(dialog, "lbl_give2"), shown < 0 ? QStringLiteral("will receive") : QStringLiteral("will pay"));
    Child<QAbstractButton>(dialog, ok ? QStringLiteral("btn_ok") : QStringLiteral("btn_cancel"))->click();
  });
  script.Run([&] { b.window->ToolButton(QtBattleMap::sb_surrender)->click(); });
  ASSERT_EQ(script.seen,
            (QStringList{QStringLiteral("ConfirmBox"), QStringLiteral("TBattleOver"), QStringLiteral("THVHBatPols")}));
  EXPECT_NE(shown, 0);
  EXPECT_EQ(s.nations[winner].money, winnerMoney + (ok ? shown : 0));
  EXPECT_EQ(s.nations[loser].money, loserMoney - (ok ? shown : 0));
}

INSTANTIATE_TEST_SUITE_P(OkOrCancel, PeaceBetweenHumans, ::testing::Bool());

QMouseEvent* Press(QEvent::Type type, Qt::MouseButton button) {
  return new QMouseEvent(type, QPointF(4, 4), QPointF(4, 4), button,
                         type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
}

// The battle tests start their games from a seed: the game a window set up when it opened (from
// the clock, or another seed) must leave nothing in it, storms and bands included.
TEST(SeededGame, DoesNotDependOnTheGameTheWindowOpenedWith) {
  MainWindowFixture first(1), second(2);
  ASSERT_FALSE(first.form->State() == second.form->State());
  StartSeededGame(*first.form, {carthage});
  StartSeededGame(*second.form, {carthage});
  EXPECT_TRUE(first.form->State() == second.form->State());
}

TEST(TakeLeftPress, ReportsALeftPressOnTheWindowAndDropsTheOtherInput) {
  QWidget information, other;
  auto* button = new QPushButton(QStringLiteral("End turn"), &other);
  information.show();
  other.show();
  QSignalSpy clicks(button, &QPushButton::clicked);
  QCoreApplication::postEvent(button, Press(QEvent::MouseButtonPress, Qt::LeftButton));
  QCoreApplication::postEvent(button, Press(QEvent::MouseButtonRelease, Qt::LeftButton));
  QCoreApplication::postEvent(&information, Press(QEvent::MouseButtonPress, Qt::RightButton));
  EXPECT_FALSE(TakeLeftPress(&information));
  QCoreApplication::postEvent(&information, Press(QEvent::MouseButtonPress, Qt::LeftButton));
  EXPECT_TRUE(TakeLeftPress(&information));
  EXPECT_FALSE(TakeLeftPress(&information));  // taken once
  QCoreApplication::processEvents();
  EXPECT_EQ(clicks.size(), 0);
}

TEST(RecolourIcon, EachPlaceholderTakesItsColourOnce) {
  QImage picture(5, 1, QImage::Format_ARGB32);
  picture.setPixel(0, 0, 0xFF800080);  // purple: colour 1
  picture.setPixel(1, 0, 0xFFFFFFFF);  // white: colour 2
  picture.setPixel(2, 0, 0xFF0000FF);  // pure blue: colour 3
  picture.setPixel(3, 0, 0xFF123456);  // anything else stays
  picture.setPixel(4, 0, 0x00800080);  // a transparent placeholder keeps its alpha
  // Colour 1 is white and colour 2 pure blue (0x00BBGGRR): a pixel just recoloured is not
  // recoloured again.
  const int32_t colours[3] = {0xFFFFFF, 0xFF0000, 0x0000FF};
  const QImage out =
      RecolourIcon(QPixmap::fromImage(picture), colours).toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(out.pixel(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(out.pixel(1, 0), 0xFF0000FFu);
  EXPECT_EQ(out.pixel(2, 0), 0xFFFF0000u);
  EXPECT_EQ(out.pixel(3, 0), 0xFF123456u);
  EXPECT_EQ(qAlpha(out.pixel(4, 0)), 0);
}

}  // namespace
}  // namespace marevast::ui::testing
