// The texts of the battle's end dialogs, written from the outcome and the peace terms, and the
// delays dialog's spinners.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "combat/BattleEnd.h"
#include "combat/BattleTestWorld.h"
#include "state/SharedOps.h"
#include "views/TBattleDelays.h"
#include "views/TBattleOver.h"
#include "views/TBattlePols.h"
#include "views/THVHBatPols.h"

namespace marevast {
namespace {

// Rome (human) attacked Carthage and the battle is over with these troops left.
struct EndedBattle {
  // Each pair in left gives a battle record and the troops it has at the end. Records 0 to 2 are
  // Rome's units, 20 and 21 Carthage's. A record that is not listed keeps its full strength.
  explicit EndedBattle(std::initializer_list<std::pair<int, int16_t>> left)
      : bw({{0, 2000}, {2, 800}, {4, 1000}}, {{1, 3000}, {0, 1500}}) {
    bw.Field();
    for (int r = 0; r < 3; ++r) bw.Put(r, {static_cast<int16_t>(r), 2});
    for (int r = 20; r < 22; ++r) bw.Put(r, {static_cast<int16_t>(r - 20), 9});
    for (auto [r, t] : left) bw.s().batunits[r].troops = t;
    bw.s().battleon = false;
  }
  BattleWorld bw;
};

TEST(BattleOverDialog, ShowsBothArmiesAndTheSpoils) {
  EndedBattle e({{1, 0}, {0, 1500}, {2, 900}, {20, 0}, {21, 0}});
  const GameState& s = e.bw.s();
  const TBattleOver over(s, FindBattleOutcome(s));
  EXPECT_EQ(over.lbl_victory, "Rome's  army  defeats  Carthage's  army.");
  EXPECT_EQ(over.lbl_winner, "Rome's army");
  EXPECT_EQ(over.lbl_loser, "Carthage's army");
  // Three rows of six, five unit types and then their sum: the winner's start, the winner's
  // survivors, the loser's start. Rome's archers are gone, so its second row adds up as 1,500 +
  // 900 = 2,400.
  const std::array<std::string, 18> numbers = {"2,000", "0",     "800", "0", "1,000", "3,800",
                                               "1,500", "0",     "0",   "0", "900",   "2,400",
                                               "1,500", "3,000", "0",   "0", "0",     "4,500"};
  EXPECT_EQ(over.lbl_no, numbers);
  EXPECT_EQ(over.lbl_money, "The army of Rome captured 500 talents.");
  EXPECT_EQ(over.lbl_supply, "The army of Rome captured 1000 tons of supplies.");
}

TEST(BattleOverDialog, AWinnerThatCapturedNothingSaysSo) {
  EndedBattle e({{0, 0}, {1, 0}, {2, 0}, {20, 100}, {21, 0}});
  GameState& s = e.bw.s();
  // The spoils come out of the beaten army's own stock, so Rome's is emptied before
  // FindBattleOutcome reads it. Rome loses because its three records are at 0.
  s.armies[e.bw.att].money = 0;
  s.armies[e.bw.att].supply = 0;
  const TBattleOver over(s, FindBattleOutcome(s));
  EXPECT_EQ(over.lbl_victory, "Carthage's  army  defeats  Rome's  army.");
  EXPECT_EQ(over.lbl_money, "The army of Carthage captured no money.");
  EXPECT_EQ(over.lbl_supply, "The army of Carthage captured no suuplies.");
}

TEST(OfferOfPeaceDialog, TheTermsReadFromTheHumanSide) {
  EndedBattle e({});
  const GameState& s = e.bw.s();
  struct Case {
    OfferedPeaceTerms terms;
    std::string result1, terms1, terms2, terms3;
  };
  // The terms name the winner first, then the loser. The text speaks to the human player, so
  // "They" becomes "You" when Rome has lost. Honourable terms drop the reparation: the 90 in the
  // last case appears nowhere.
  const Case cases[] = {
      {{testAttackerNation, testDefenderNation, 105, false},
       "After losing to you in battle Carthage are willing to end",
       "They will end all current trading agreements.",
       "They will end all current alliances.",
       "They will pay reparations of" + CommaNumberTrim(105) + " talents."},
      {{testDefenderNation, testAttackerNation, 1200, false},
       "After defeating you in battle Carthage are willing to end",
       "You will end all current trading agreements.",
       "You will end all current alliances.",
       "You will pay reparations of" + CommaNumberTrim(1200) + " talents."},
      {{testDefenderNation, testAttackerNation, 90, true},
       "After defeating you in battle Carthage are willing to end",
       "An honourable peace with no reparations or penalties.",
       "",
       ""},
  };
  for (const Case& c : cases) {
    const TBattlePols pols(s, c.terms);
    EXPECT_EQ(pols.lbl_result1, c.result1);
    EXPECT_EQ(pols.lbl_terms1, c.terms1);
    EXPECT_EQ(pols.lbl_terms2, c.terms2);
    EXPECT_EQ(pols.lbl_terms3, c.terms3);
  }
}

TEST(PeaceBetweenHumansDialog, TheSpinnersMoveTheMoneyWithinBothLimits) {
  EndedBattle e({});
  const GameState& s = e.bw.s();
  // After the two nations come the reparation, the honourable flag, the money the spinners start
  // from, and the most the winner (60) and the loser (210) can pay.
  const HumanPeaceTerms terms{testAttackerNation, testDefenderNation, 110, false, 110, 60, 210};
  THVHBatPols hvh(s, terms);
  EXPECT_EQ(hvh.lbl_result1, "Rome has defeated Carthage in battle.");
  EXPECT_EQ(hvh.lbl_terms1, "Carthage will end all current trading agreements.");
  EXPECT_EQ(hvh.lbl_terms2, "Carthage will end all current alliances.");
  EXPECT_EQ(hvh.lbl_terms3, "Carthage will pay reparations of " + CommaNumberTrim(110) + " talents.");
  EXPECT_EQ(hvh.lbl_nat1, "Rome");
  EXPECT_EQ(hvh.lbl_nat2, "Carthage");
  EXPECT_EQ(hvh.peacemoney, 110);
  EXPECT_EQ(hvh.lbl_give1, "will receive");
  EXPECT_EQ(hvh.lbl_give2, "will pay");

  // The first flag chooses the large step, the second the direction. From 110 a large step up is
  // cut to 210, a small step down takes off 100, and a large step down is cut to -60.
  hvh.ChangeMoney(true, true);
  EXPECT_EQ(hvh.peacemoney, 210);  // at most the loser's limit
  hvh.ChangeMoney(false, false);
  EXPECT_EQ(hvh.peacemoney, 110);
  hvh.ChangeMoney(true, false);
  EXPECT_EQ(hvh.peacemoney, -60);  // at least minus the winner's limit
  // Below zero the money flows the other way: the two labels swap and the amounts are shown
  // without a sign.
  EXPECT_EQ(hvh.lbl_give1, "will pay");
  EXPECT_EQ(hvh.lbl_give2, "will receive");
  EXPECT_EQ(hvh.lbl_mon1, "   60 talents");  // CommaNumberTrim keeps its leading blanks
  EXPECT_EQ(hvh.lbl_mon2, "   60 talents");

  const THVHBatPols fair(s, HumanPeaceTerms{testAttackerNation, testDefenderNation, 110, true, 0, 60, 210});
  EXPECT_EQ(fair.lbl_terms1, "An honourable peace with no reparations or penalties.");
  EXPECT_TRUE(fair.lbl_terms3.empty());
  EXPECT_EQ(fair.lbl_mon1, "   0 talents");
}

TEST(BattleDelaysDialog, StaysWithinThreeSecondsAndStoresOnOk) {
  BattleWorld bw({{0, 1000}}, {{0, 1000}});
  bw.s().battleon = true;
  bw.s().batside = 0;
  TBattleDelays d(bw.w.ctx);
  d.InitializeForm();
  EXPECT_EQ(d.nation, testAttackerNation);
  EXPECT_EQ(d.lbl_attack, "3.0  secs");
  EXPECT_EQ(d.lbl_shot, "2.0  secs");
  // Delays count tenths of a second. The shot delay goes from 20 to 30 and the next click leaves
  // it there.
  d.ChangeDelay(TBattleDelays::ud_shot10, true);
  d.ChangeDelay(TBattleDelays::ud_shot1, true);
  EXPECT_EQ(d.shotdelay, 30);
  // The attack delay starts at 30, so the fourth step down stops at 0 instead of reaching -10.
  // Each click is limited on its own, which is why one step up then gives 1.
  for (int k = 0; k < 4; ++k) d.ChangeDelay(TBattleDelays::ud_attack10, false);
  d.ChangeDelay(TBattleDelays::ud_attack1, true);
  EXPECT_EQ(d.attackdelay, 1);
  EXPECT_EQ(d.lbl_attack, "0.1  secs");
  EXPECT_EQ(d.lbl_shot, "3.0  secs");

  // The copy holds the changed delays, yet after Cancel the stored attack delay is still 30. OK
  // then stores both, the attack delay in slot 0 and the shot delay in slot 1.
  TBattleDelays cancelled = d;
  cancelled.Cancel();
  EXPECT_EQ(bw.s().nations[testAttackerNation].delays[0], 30);
  d.OK();
  EXPECT_EQ(bw.s().nations[testAttackerNation].delays[0], 1);
  EXPECT_EQ(bw.s().nations[testAttackerNation].delays[1], 30);
}

}  // namespace
}  // namespace marevast
