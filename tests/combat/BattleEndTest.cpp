// The end of a battle: the result written back, the peace offers and the delays dialog.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "combat/BattleEnd.h"
#include "combat/BattleTestWorld.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"

namespace marevast {
namespace {

// Rome (human) attacked Carthage; set the troops each record has left, then end the battle.
struct EndedBattle {
  // Attacker units take records from 0 and defender units from 20, so Rome's three units are 0 to
  // 2 and Carthage's two are 20 and 21. Each pair is unit type and troops. The sides stand on rows
  // 2 and 9, one unit to a column.
  EndedBattle() : bw({{0, 2000}, {2, 800}, {4, 1000}}, {{1, 3000}, {0, 1500}}) {
    bw.Field();
    for (int r = 0; r < 3; ++r) bw.Put(r, {static_cast<int16_t>(r), 2});
    for (int r = 20; r < 22; ++r) bw.Put(r, {static_cast<int16_t>(r - 20), 9});
  }
  // Writes the battle records only; the armies keep their pre-battle troops until OK copies the
  // result back. A record that is not listed keeps its full strength, so every loss a test depends
  // on must be named.
  void Left(std::initializer_list<std::pair<int, int16_t>> troops) {
    for (auto [r, t] : troops) bw.s().batunits[r].troops = t;
    bw.s().battleon = false;  // FinishBattle has cleared the flags when the dialog opens
  }
  BattleWorld bw;
};

TEST(BattleOver, TheWinnerTakesItsSurvivorsBackAndTheLoserIsDestroyed) {
  EndedBattle e;
  BattleWorld& bw = e.bw;
  e.Left({{1, 0}, {0, 1500}, {2, 900}, {20, 0}, {21, 0}});
  TBattleOver over(bw.w.ctx);
  over.InitializeForm();
  EXPECT_EQ(over.winarmy, bw.att);
  EXPECT_EQ(over.losearmy, bw.def);
  // winfirst is the first battle record of the winning side: 0 when the attacker wins, 20 when the
  // defender does.
  EXPECT_EQ(over.winfirst, 0);
  EXPECT_EQ(over.lbl_victory, "Rome's  army  defeats  Carthage's  army.");
  EXPECT_EQ(over.lbl_winner, "Rome's army");
  EXPECT_EQ(over.lbl_loser, "Carthage's army");
  // Three rows of six, each holding the five unit types and then their total: the winner before
  // the battle (2,000 + 800 + 1,000 = 3,800), the winner's survivors (1,500 + 900 = 2,400) and the
  // loser before the battle (1,500 + 3,000 = 4,500).
  const std::array<std::string, 18> numbers = {"2,000", "0",     "800",   "0",     "1,000", "3,800",
                                               "1,500", "0",     "0",     "0",     "900",   "2,400",
                                               "1,500", "3,000", "0",     "0",     "0",     "4,500"};
  EXPECT_EQ(over.lbl_no, numbers);
  EXPECT_EQ(over.lbl_money, "The army of Rome captured 500 talents.");
  EXPECT_EQ(over.lbl_supply, "The army of Rome captured 1000 tons of supplies.");

  // Read before OK, which gives up the loser's army record and turns its square back into land.
  TCoords loserSquare = bw.s().armies[bw.def].crds;
  over.OK();
  const TArmy& a = bw.s().armies[bw.att];
  EXPECT_EQ(a.units[0].utype, 0);
  EXPECT_EQ(a.units[0].troops, 1500);
  // The archers in slot 1 were wiped out, so the heavy cavalry moves up from slot 2 and the army's
  // units stay without a gap.
  EXPECT_EQ(a.units[1].utype, 4);
  EXPECT_EQ(a.units[1].troops, 900);
  EXPECT_EQ(UnitCount(bw.s(), bw.att), 2);
  for (int k = 0; k < 2; ++k) {
    EXPECT_GE(a.units[k].quality, 6);
    EXPECT_LE(a.units[k].quality, 7);
  }
  EXPECT_EQ(a.money, 1000);
  // The label announces 1,000 captured tons, but the army keeps no more than its survivors can
  // carry: 2,400 div 100 = 24.
  EXPECT_EQ(a.supply, 24);  // one ton per 100 of its 2,400 troops
  EXPECT_EQ(a.morale, 60);
  EXPECT_EQ(bw.s().armies[bw.def].nat, -1);
  EXPECT_EQ(bw.s().Square(loserSquare), codeFirstLand);
  EXPECT_EQ(bw.s().nations[testAttackerNation].unity, 625);
  EXPECT_EQ(bw.s().nations[testDefenderNation].unity, 575);
  EXPECT_EQ(std::string(Text(bw.s().news[bw.s().newslast])), "Rome destroys army of Carthage.");
  EXPECT_EQ(over.next, PeaceDialog::None);  // Carthage has too few cities to sue for peace
  EXPECT_EQ(over.peacewin, testAttackerNation);
  EXPECT_EQ(over.peacelose, testDefenderNation);
  EXPECT_TRUE(bw.Sound());
}

TEST(BattleOver, ASurrenderingAttackerLosesWhateverItLost) {
  EndedBattle e;
  BattleWorld& bw = e.bw;
  // With the loser's purse and stores emptied before the form is built, both labels must switch
  // from an amount to their "captured no" wording.
  bw.s().armies[bw.att].money = 0;
  bw.s().armies[bw.att].supply = 0;
  e.Left({{0, 0}, {1, 0}, {2, 0}, {20, 100}, {21, 0}});
  TBattleOver over(bw.w.ctx);
  over.InitializeForm();
  EXPECT_EQ(over.winarmy, bw.def);
  EXPECT_EQ(over.winfirst, 20);
  EXPECT_EQ(over.lbl_victory, "Carthage's  army  defeats  Rome's  army.");
  EXPECT_EQ(over.lbl_money, "The army of Carthage captured no money.");
  EXPECT_EQ(over.lbl_supply, "The army of Carthage captured no suuplies.");
  over.OK();
  EXPECT_EQ(bw.s().armies[bw.def].units[0].troops, 100);
  EXPECT_EQ(bw.s().armies[bw.att].nat, -1);
  EXPECT_TRUE(bw.Sound());
}

// With no troops left on either side the attacker has nothing to win with, so the defender is
// named winner and gets the unity and the news line. Its own army is empty all the same and goes
// the way of the loser's.
TEST(BattleOver, BothSidesWipedOutTheDefenderWinsWithAnEmptyArmyThatIsRemoved) {
  EndedBattle e;
  BattleWorld& bw = e.bw;
  e.Left({{0, 0}, {1, 0}, {2, 0}, {20, 0}, {21, 0}});
  TBattleOver over(bw.w.ctx);
  over.InitializeForm();
  EXPECT_EQ(over.winarmy, bw.def);
  over.OK();
  EXPECT_EQ(bw.s().armies[bw.att].nat, -1);
  EXPECT_EQ(bw.s().armies[bw.def].nat, -1);
  EXPECT_EQ(bw.s().nations[testDefenderNation].unity, 625);
  EXPECT_EQ(std::string(Text(bw.s().news[bw.s().newslast])), "Carthage destroys army of Rome.");
  EXPECT_TRUE(bw.Sound());
  // OK marks a removed army with nat -1 and leaves its record in place; packing then drops both
  // marked records, which brings the total to 0.
  PackArmiesAndFleets(bw.s());
  EXPECT_EQ(bw.s().armiestotal, 0);
  EXPECT_TRUE(bw.Sound());
}

TEST(BattleOver, ABeatenNationWithManyCitiesMaySueForPeace) {
  // Two chances in five over 40 battles give about 16 offers. The accepted range of 6 to 29 is
  // wide enough for an uneven run of draws, and the fixed seeds make the count the same on every
  // run.
  const int seeds = 40;
  int offers = 0;
  for (int seed = 1; seed <= seeds; ++seed) {
    EndedBattle fresh;
    for (int c = 0; c < 8; ++c) fresh.bw.w.AddCity(testDefenderNation, {static_cast<int16_t>(60 + c), 60});
    // Seeded after the world is built, so draws made during set-up cannot shift the ones the
    // dialog makes.
    fresh.bw.w.ctx.rng.Seed(static_cast<uint32_t>(seed));
    fresh.Left({{1, 0}, {20, 0}, {21, 0}});
    TBattleOver over(fresh.bw.w.ctx);
    over.InitializeForm();
    over.OK();
    if (over.next == PeaceDialog::ComputerOffer) ++offers;
  }
  // Random(5) < 2: about two battles in five.
  EXPECT_GT(offers, 5);
  EXPECT_LT(offers, 30);

  // With seven cities, or low unity, never.
  for (int seed = 1; seed <= seeds; ++seed) {
    EndedBattle fresh;
    // The seeds are those of the first loop, some of which brought offers, so the missing eighth
    // city is what rules them out here.
    for (int c = 0; c < 7; ++c) fresh.bw.w.AddCity(testDefenderNation, {static_cast<int16_t>(60 + c), 60});
    fresh.bw.w.ctx.rng.Seed(static_cast<uint32_t>(seed));
    fresh.Left({{1, 0}, {20, 0}, {21, 0}});
    TBattleOver over(fresh.bw.w.ctx);
    over.InitializeForm();
    over.OK();
    EXPECT_EQ(over.next, PeaceDialog::None);
  }
}

TEST(BattleOver, TheOfferOfPeaceShowsTheTermsBattlePeaceApplies) {
  EndedBattle e;
  BattleWorld& bw = e.bw;
  for (int c = 0; c < 8; ++c) bw.w.AddCity(testDefenderNation, {static_cast<int16_t>(60 + c), 60});
  GameState& s = bw.s();
  // The offer dialog is opened here without TBattleOver, so these lines do by hand what its OK
  // does to a beaten army: mark the record, empty it and free its square.
  s.armies[bw.def].nat = -1;  // the beaten army is gone
  s.armies[bw.def].units[0].troops = 0;
  s.Square(s.armies[bw.def].crds) = codeFirstLand;
  s.nations[testDefenderNation].tribute = 40;

  // Rome (human) won and is the stronger: harsh terms, offered by the loser.
  s.nations[testAttackerNation].population = 1000000;
  s.nations[testDefenderNation].population = 100000;
  TBattlePols harsh(bw.w.ctx, testAttackerNation, testDefenderNation);
  harsh.InitializeForm();
  EXPECT_EQ(harsh.lbl_result1, "After losing to you in battle Carthage are willing to end");
  EXPECT_FALSE(harsh.honourable);
  // The reparation is drawn from a generator seeded with the sum of the two nation numbers, not
  // from the game's own, so the same pair gets the same draw whenever the dialog opens. Eight
  // cities at 10 each, plus 10, plus a draw of 0 to 9 put r between 90 and 99.
  RandomGenerator replay(testAttackerNation + testDefenderNation);
  int16_t r = static_cast<int16_t>(8 * 10 + 10 + replay.Random(10));
  EXPECT_EQ(harsh.reparation, r);
  EXPECT_EQ(harsh.lbl_terms1, "They will end all current trading agreements.");
  EXPECT_EQ(harsh.lbl_terms2, "They will end all current alliances.");
  // There is no blank after "of" because CommaNumberTrim brings leading blanks of its own.
  EXPECT_EQ(harsh.lbl_terms3, "They will pay reparations of" + CommaNumberTrim(r) + " talents.");
  int32_t romeMoney = s.nations[testAttackerNation].money, carthageMoney = s.nations[testDefenderNation].money;
  harsh.Yes();
  EXPECT_LT(s.nations[testAttackerNation].relations[testDefenderNation], 0);  // the war ends
  EXPECT_EQ(s.nations[testAttackerNation].money, romeMoney + r);
  EXPECT_EQ(s.nations[testDefenderNation].money, carthageMoney - r);

  // Carthage (computer) beat the human Rome, and Rome is the more populous: honourable terms.
  bw.w.SetRelation(testAttackerNation, testDefenderNation, relWar);
  // The winner is the first argument. Carthage makes the offer in both cases and the text speaks
  // to the human as "you", so the wording depends on which of them won.
  TBattlePols honourable(bw.w.ctx, testDefenderNation, testAttackerNation);
  honourable.InitializeForm();
  EXPECT_EQ(honourable.lbl_result1, "After defeating you in battle Carthage are willing to end");
  EXPECT_EQ(honourable.lbl_terms1, "An honourable peace with no reparations or penalties.");
  EXPECT_TRUE(honourable.lbl_terms2.empty());
  honourable.No();
  EXPECT_EQ(s.nations[testAttackerNation].relations[testDefenderNation], relWar);
}

TEST(BattleOver, PeaceBetweenTwoHumans) {
  EndedBattle e;
  BattleWorld& bw = e.bw;
  GameState& s = bw.s();
  // A human on both sides is what leads to BetweenHumans instead of ComputerOffer.
  s.nations[testDefenderNation].human = 1;
  s.nations[testDefenderNation].tribute = 100;
  s.nations[testDefenderNation].citytot = 8;    // paying limit 100 div 2 + 8 x 20 = 210
  s.nations[testAttackerNation].tribute = 40;
  s.nations[testAttackerNation].citytot = 2;    // 40 div 2 + 2 x 20 = 60
  s.nations[testAttackerNation].population = 1000000;
  s.nations[testDefenderNation].population = 10000;
  e.Left({{1, 0}, {20, 0}, {21, 0}});
  TBattleOver over(bw.w.ctx);
  over.InitializeForm();
  over.OK();
  // An assertion that stops the test, because the bargaining below has no meaning without this
  // outcome.
  ASSERT_EQ(over.next, PeaceDialog::BetweenHumans);

  THVHBatPols hvh(bw.w.ctx, over.peacewin, over.peacelose);
  hvh.InitializeForm();
  EXPECT_EQ(hvh.winlimit, 60);
  EXPECT_EQ(hvh.loselimit, 210);
  EXPECT_EQ(hvh.lbl_result1, "Rome has defeated Carthage in battle.");
  EXPECT_EQ(hvh.lbl_terms1, "Carthage will end all current trading agreements.");
  EXPECT_EQ(hvh.lbl_terms2, "Carthage will end all current alliances.");
  EXPECT_EQ(hvh.lbl_terms3, "Carthage will pay reparations of " + CommaNumberTrim(hvh.peacemoney) + " talents.");
  // 80 for the eight cities, then 25 plus a draw below 25, which gives 105 to 129.
  EXPECT_GE(hvh.peacemoney, 80 + 25);
  EXPECT_LT(hvh.peacemoney, 80 + 50);
  EXPECT_EQ(hvh.lbl_give1, "will receive");
  EXPECT_EQ(hvh.lbl_give2, "will pay");

  // The first argument picks the larger step, the second the direction. From 105 to 129 the large
  // step up is cut off at 210, the small step down takes 100 away and leaves 110, and the large
  // step down is cut off at -60.
  hvh.ChangeMoney(true, true);
  EXPECT_EQ(hvh.peacemoney, 210);  // at most the loser's limit
  hvh.ChangeMoney(false, false);
  EXPECT_EQ(hvh.peacemoney, 110);
  hvh.ChangeMoney(true, false);
  EXPECT_EQ(hvh.peacemoney, -60);  // at least minus the winner's limit
  // A negative sum means the winner pays. The two verbs change places, and the amounts are shown
  // without a sign.
  EXPECT_EQ(hvh.lbl_give1, "will pay");
  EXPECT_EQ(hvh.lbl_give2, "will receive");
  EXPECT_EQ(hvh.lbl_mon1, "   60 talents");  // CommaNumberTrim keeps its leading blanks
  EXPECT_EQ(hvh.lbl_mon2, "   60 talents");

  int32_t romeMoney = s.nations[testAttackerNation].money, carthageMoney = s.nations[testDefenderNation].money;
  hvh.Cancel();
  EXPECT_EQ(s.nations[testAttackerNation].money, romeMoney);
  // Cancel moved no money and left the agreed sum in the dialog, so OK can still apply the -60:
  // Rome pays 60 and Carthage receives it.
  hvh.OK();
  EXPECT_EQ(s.nations[testAttackerNation].money, romeMoney - 60);
  EXPECT_EQ(s.nations[testDefenderNation].money, carthageMoney + 60);
  EXPECT_EQ(s.nations[testAttackerNation].relations[testDefenderNation], relWar);  // relations untouched

  // Honourable terms start at no payment.
  s.nations[testDefenderNation].population = 100000000;
  THVHBatPols fair(bw.w.ctx, testAttackerNation, testDefenderNation);
  fair.InitializeForm();
  EXPECT_EQ(fair.lbl_terms1, "An honourable peace with no reparations or penalties.");
  EXPECT_EQ(fair.peacemoney, 0);
  EXPECT_EQ(fair.lbl_mon1, "   0 talents");
}

TEST(BattleOver, FinishBattleRunsTheDialogsAndLetsPlayGoOn) {
  for (int seed = 1; seed <= 20; ++seed) {
    EndedBattle fresh;
    for (int c = 0; c < 8; ++c) fresh.bw.w.AddCity(testDefenderNation, {static_cast<int16_t>(60 + c), 60});
    fresh.bw.w.ctx.rng.Seed(static_cast<uint32_t>(seed));
    fresh.bw.ui().answers = {Answer::Yes};
    // Troops are set directly rather than through Left, since clearing battleon is part of what
    // FinishBattle has to do here.
    for (int r : {1, 20, 21}) fresh.bw.s().batunits[r].troops = 0;
    fresh.bw.b.FinishBattle();
    EXPECT_FALSE(fresh.bw.s().battleon);
    EXPECT_EQ(fresh.bw.ui().battleOversShown, 1);
    EXPECT_EQ(fresh.bw.s().armies[fresh.bw.def].nat, -1);
    // Whether Carthage sues for peace depends on the seed, so both outcomes are checked: the
    // queued Yes ends the war, and without an offer it goes on.
    if (fresh.bw.ui().peaceOffers == 1) {
      // accepted: the war is over
      EXPECT_LT(fresh.bw.s().nations[testAttackerNation].relations[testDefenderNation], 0) << seed;
    } else {
      EXPECT_EQ(fresh.bw.s().nations[testAttackerNation].relations[testDefenderNation], relWar) << seed;
    }
    EXPECT_TRUE(fresh.bw.Sound());
  }
}

TEST(BattleDelays, StayWithinThreeSecondsAndFollowTheHuman) {
  BattleWorld bw({{0, 1000}}, {{0, 1000}});
  bw.s().battleon = true;
  bw.s().batside = 0;
  TBattleDelays d(bw.w.ctx);
  d.InitializeForm();
  EXPECT_EQ(d.nation, testAttackerNation);
  EXPECT_EQ(d.lbl_attack, "3.0  secs");
  EXPECT_EQ(d.lbl_shot, "2.0  secs");
  // Delays count tenths of a second. The shot delay goes from 20 to 30 with the step of ten, and
  // the step of one is then held at the limit of 30.
  d.ChangeDelay(TBattleDelays::ud_shot10, true);
  d.ChangeDelay(TBattleDelays::ud_shot1, true);
  EXPECT_EQ(d.shotdelay, 30);
  // Three steps lead from 30 to 0 and the fourth stays there; a delay that went below zero would
  // not end at 1 after the single step up.
  for (int k = 0; k < 4; ++k) d.ChangeDelay(TBattleDelays::ud_attack10, false);
  d.ChangeDelay(TBattleDelays::ud_attack1, true);
  EXPECT_EQ(d.attackdelay, 1);
  EXPECT_EQ(d.lbl_attack, "0.1  secs");
  EXPECT_EQ(d.lbl_shot, "3.0  secs");

  // Edits stay inside the dialog until OK. Cancelling a copy shows that the nation keeps its 30,
  // while the original still holds its changes for the OK that follows.
  TBattleDelays cancelled = d;
  cancelled.Cancel();
  EXPECT_EQ(bw.s().nations[testAttackerNation].delays[0], 30);
  d.OK();
  EXPECT_EQ(bw.s().nations[testAttackerNation].delays[0], 1);
  EXPECT_EQ(bw.s().nations[testAttackerNation].delays[1], 30);
  // The computer-led defender takes the human's pauses.
  EXPECT_EQ(bw.s().nations[testDefenderNation].delays[0], 1);
  EXPECT_EQ(bw.s().nations[testDefenderNation].delays[1], 30);
}

}  // namespace
}  // namespace marevast
