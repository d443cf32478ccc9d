// The end of a battle: its outcome, the result written back, the peace terms and the delays.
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
  // Battle records follow the army slots: 0 to 2 are Rome's light infantry, archers and heavy
  // cavalry, 20 and 21 Carthage's heavy and light infantry.
  EndedBattle() : bw({{0, 2000}, {2, 800}, {4, 1000}}, {{1, 3000}, {0, 1500}}) {
    bw.Field();
    for (int r = 0; r < 3; ++r) bw.Put(r, {static_cast<int16_t>(r), 2});
    for (int r = 20; r < 22; ++r) bw.Put(r, {static_cast<int16_t>(r - 20), 9});
  }
  // Records that are not listed keep their troops, so a test that wants a side wiped out has to
  // list each of its records with 0.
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
  const BattleOutcome outcome = FindBattleOutcome(bw.s());
  EXPECT_EQ(outcome.winarmy, bw.att);
  EXPECT_EQ(outcome.losearmy, bw.def);
  // The number of the winner's first battle record: 0 when the attacker wins, 20 when the defender
  // does.
  EXPECT_EQ(outcome.winfirst, 0);
  EXPECT_EQ(outcome.winnat, testAttackerNation);
  EXPECT_EQ(outcome.losenat, testDefenderNation);
  // The index is the unit type and the sixth entry is the sum. The survivors of records 0 and 2
  // land at types 0 and 4, giving 1500 + 900 = 2400.
  EXPECT_EQ(outcome.winstart, (TroopsByType{2000, 0, 800, 0, 1000, 3800}));
  EXPECT_EQ(outcome.winfinish, (TroopsByType{1500, 0, 0, 0, 900, 2400}));
  EXPECT_EQ(outcome.losestart, (TroopsByType{1500, 3000, 0, 0, 0, 4500}));
  EXPECT_EQ(outcome.money, 500);
  EXPECT_EQ(outcome.supply, 1000);

  // Copied before ConcludeBattle removes the beaten army, to check afterwards that its square on
  // the map has turned back into land.
  TCoords loserSquare = bw.s().armies[bw.def].crds;
  EXPECT_EQ(ConcludeBattle(bw.w.ctx, outcome), PeaceDialog::None);  // Carthage has too few cities to sue for peace
  const TArmy& a = bw.s().armies[bw.att];
  EXPECT_EQ(a.units[0].utype, 0);
  EXPECT_EQ(a.units[0].troops, 1500);
  // The archers of slot 1 are gone, so the heavy cavalry moves up from slot 2 and the army is left
  // without a gap.
  EXPECT_EQ(a.units[1].utype, 4);
  EXPECT_EQ(a.units[1].troops, 900);
  EXPECT_EQ(UnitCount(bw.s(), bw.att), 2);
  for (int k = 0; k < 2; ++k) {
    EXPECT_GE(a.units[k].quality, 6);
    EXPECT_LE(a.units[k].quality, 7);
  }
  // The captured 500 are added to the army's own money, while its supply, captured tons included,
  // is cut to what the survivors can carry.
  EXPECT_EQ(a.money, 1000);
  EXPECT_EQ(a.supply, 24);  // one ton per 100 of its 2,400 troops
  EXPECT_EQ(a.morale, 60);
  // A nation of -1 marks the army as removed; its slot stays in place until PackArmiesAndFleets.
  EXPECT_EQ(bw.s().armies[bw.def].nat, -1);
  EXPECT_EQ(bw.s().Square(loserSquare), codeFirstLand);
  EXPECT_EQ(bw.s().nations[testAttackerNation].unity, 625);
  EXPECT_EQ(bw.s().nations[testDefenderNation].unity, 575);
  EXPECT_EQ(std::string(Text(bw.s().news[bw.s().newslast])), "Rome destroys army of Carthage.");
  EXPECT_TRUE(bw.Sound());
}

TEST(BattleOver, ASurrenderingAttackerLosesWhateverItLost) {
  EndedBattle e;
  BattleWorld& bw = e.bw;
  bw.s().armies[bw.att].money = 0;
  bw.s().armies[bw.att].supply = 0;
  e.Left({{0, 0}, {1, 0}, {2, 0}, {20, 100}, {21, 0}});
  const BattleOutcome outcome = FindBattleOutcome(bw.s());
  EXPECT_EQ(outcome.winarmy, bw.def);
  EXPECT_EQ(outcome.winfirst, 20);
  EXPECT_EQ(outcome.winnat, testDefenderNation);
  EXPECT_EQ(outcome.money, 0);
  EXPECT_EQ(outcome.supply, 0);
  ConcludeBattle(bw.w.ctx, outcome);
  EXPECT_EQ(bw.s().armies[bw.def].units[0].troops, 100);
  EXPECT_EQ(bw.s().armies[bw.att].nat, -1);
  EXPECT_TRUE(bw.Sound());
}

TEST(BattleOver, BothSidesWipedOutTheDefenderWinsWithAnEmptyArmyThatIsRemoved) {
  EndedBattle e;
  BattleWorld& bw = e.bw;
  // With nobody left on either side the defender counts as the winner. It gets the unity and the
  // news of a victory, yet its army has no troops and is removed like the loser's.
  e.Left({{0, 0}, {1, 0}, {2, 0}, {20, 0}, {21, 0}});
  const BattleOutcome outcome = FindBattleOutcome(bw.s());
  EXPECT_EQ(outcome.winarmy, bw.def);
  EXPECT_EQ(outcome.winfinish[troopstotal], 0);
  ConcludeBattle(bw.w.ctx, outcome);
  EXPECT_EQ(bw.s().armies[bw.att].nat, -1);
  EXPECT_EQ(bw.s().armies[bw.def].nat, -1);
  EXPECT_EQ(bw.s().nations[testDefenderNation].unity, 625);
  EXPECT_EQ(std::string(Text(bw.s().news[bw.s().newslast])), "Carthage destroys army of Rome.");
  EXPECT_TRUE(bw.Sound());
  PackArmiesAndFleets(bw.s());
  EXPECT_EQ(bw.s().armiestotal, 0);
  EXPECT_TRUE(bw.Sound());
}

TEST(BattleOver, AnOutcomeWithNoArmyChangesNothing) {
  EndedBattle e;
  BattleWorld& bw = e.bw;
  const GameState before = bw.s();
  // A default outcome names no armies, so ConcludeBattle has to notice that before it touches any
  // army or nation.
  BattleOutcome nobody;
  EXPECT_EQ(ConcludeBattle(bw.w.ctx, nobody), PeaceDialog::None);
  EXPECT_EQ(bw.s().armies[bw.att].units[0].troops, before.armies[bw.att].units[0].troops);
  EXPECT_EQ(bw.s().nations[testAttackerNation].unity, before.nations[testAttackerNation].unity);
}

// Eight cities are the fewest with which the loser may sue for peace. The offer also hangs on a
// random draw, so both city counts are tried with forty seeds.
TEST(BattleOver, ABeatenNationWithManyCitiesMaySueForPeace) {
  const int seeds = 40;
  int offers = 0;
  for (int seed = 1; seed <= seeds; ++seed) {
    EndedBattle fresh;
    for (int c = 0; c < 8; ++c) fresh.bw.w.AddCity(testDefenderNation, {static_cast<int16_t>(60 + c), 60});
    // Seeded after the set-up, so that the draws in ConcludeBattle depend on the seed alone.
    fresh.bw.w.ctx.rng.Seed(static_cast<uint32_t>(seed));
    fresh.Left({{1, 0}, {20, 0}, {21, 0}});
    if (ConcludeBattle(fresh.bw.w.ctx, FindBattleOutcome(fresh.bw.s())) == PeaceDialog::ComputerOffer) ++offers;
  }
  // Random(5) < 2: about two battles in five.
  EXPECT_GT(offers, 5);
  // Two in five of 40 battles is 16. The wide bounds leave room for chance but fail when offers
  // become rare or nearly certain.
  EXPECT_LT(offers, 30);

  // With seven cities, or low unity, never.
  for (int seed = 1; seed <= seeds; ++seed) {
    EndedBattle fresh;
    for (int c = 0; c < 7; ++c) fresh.bw.w.AddCity(testDefenderNation, {static_cast<int16_t>(60 + c), 60});
    fresh.bw.w.ctx.rng.Seed(static_cast<uint32_t>(seed));
    fresh.Left({{1, 0}, {20, 0}, {21, 0}});
    // If the chance of two in five applied to seven cities as well, forty seeds without an offer
    // would be all but impossible.
    EXPECT_EQ(ConcludeBattle(fresh.bw.w.ctx, FindBattleOutcome(fresh.bw.s())), PeaceDialog::None);
  }
}

TEST(BattleOver, TheOfferedTermsAreTheOnesBattlePeaceApplies) {
  EndedBattle e;
  BattleWorld& bw = e.bw;
  for (int c = 0; c < 8; ++c) bw.w.AddCity(testDefenderNation, {static_cast<int16_t>(60 + c), 60});
  GameState& s = bw.s();
  // ConcludeBattle is not called here, so the owner, the troops and the map square of the beaten
  // army are cleared by hand.
  s.armies[bw.def].nat = -1;  // the beaten army is gone
  s.armies[bw.def].units[0].troops = 0;
  s.Square(s.armies[bw.def].crds) = codeFirstLand;
  s.nations[testDefenderNation].tribute = 40;

  // Rome (human) won and is the stronger: harsh terms, offered by the loser.
  s.nations[testAttackerNation].population = 1000000;
  s.nations[testDefenderNation].population = 100000;
  const OfferedPeaceTerms harsh = OfferPeace(bw.w.ctx, testAttackerNation, testDefenderNation);
  EXPECT_FALSE(harsh.honourable);
  // The same draw is made with a generator seeded with the sum of the two nation numbers. Eight
  // cities give 80, a quarter of the tribute of 40 gives 10, and the draw adds 0 to 9, so the
  // reparation lies between 90 and 99.
  RandomGenerator replay(testAttackerNation + testDefenderNation);
  int16_t r = static_cast<int16_t>(8 * 10 + 10 + replay.Random(10));
  EXPECT_EQ(harsh.reparation, r);
  int32_t romeMoney = s.nations[testAttackerNation].money, carthageMoney = s.nations[testDefenderNation].money;
  AcceptPeace(bw.w.ctx, harsh);
  EXPECT_LT(s.nations[testAttackerNation].relations[testDefenderNation], 0);  // the war ends
  EXPECT_EQ(s.nations[testAttackerNation].money, romeMoney + r);
  EXPECT_EQ(s.nations[testDefenderNation].money, carthageMoney - r);

  // Carthage (computer) beat the human Rome, and Rome is the more populous: honourable terms.
  EXPECT_TRUE(OfferPeace(bw.w.ctx, testDefenderNation, testAttackerNation).honourable);
}

TEST(BattleOver, PeaceBetweenTwoHumans) {
  EndedBattle e;
  BattleWorld& bw = e.bw;
  GameState& s = bw.s();
  s.nations[testDefenderNation].human = 1;
  s.nations[testDefenderNation].tribute = 100;
  s.nations[testDefenderNation].citytot = 8;  // paying limit 100 div 2 + 8 x 20 = 210
  s.nations[testAttackerNation].tribute = 40;
  s.nations[testAttackerNation].citytot = 2;  // 40 div 2 + 2 x 20 = 60
  s.nations[testAttackerNation].population = 1000000;
  s.nations[testDefenderNation].population = 10000;
  e.Left({{1, 0}, {20, 0}, {21, 0}});
  const BattleOutcome outcome = FindBattleOutcome(s);
  ASSERT_EQ(ConcludeBattle(bw.w.ctx, outcome), PeaceDialog::BetweenHumans);

  const HumanPeaceTerms terms = PeaceBetweenHumansTerms(bw.w.ctx, outcome.winnat, outcome.losenat);
  EXPECT_EQ(terms.win, testAttackerNation);
  EXPECT_EQ(terms.lose, testDefenderNation);
  EXPECT_EQ(terms.winlimit, 60);
  EXPECT_EQ(terms.loselimit, 210);
  EXPECT_FALSE(terms.honourable);
  EXPECT_EQ(terms.peacemoney, terms.reparation);
  // 8 cities x 10 plus a quarter of the tribute of 100 make 105; a draw below 25 is added, so 129
  // is the highest.
  EXPECT_GE(terms.peacemoney, 80 + 25);
  EXPECT_LT(terms.peacemoney, 80 + 50);

  struct Step {
    int money, step, after;
  };
  // Positive money is paid by the loser, negative by the winner. 110 + 1000 stops at loselimit,
  // 210, and 110 - 1000 at minus winlimit, -60. Steps inside the limits are exact and may cross
  // zero: -60 + 100 = 40.
  for (const Step& c : {Step{110, 1000, 210}, Step{210, -100, 110}, Step{110, -1000, -60}, Step{-60, 100, 40}}) {
    EXPECT_EQ(StepPeaceMoney(terms, c.money, c.step), c.after) << c.money << " " << c.step;
  }

  int32_t romeMoney = s.nations[testAttackerNation].money, carthageMoney = s.nations[testDefenderNation].money;
  PayPeaceMoney(s, terms, -60);
  EXPECT_EQ(s.nations[testAttackerNation].money, romeMoney - 60);
  EXPECT_EQ(s.nations[testDefenderNation].money, carthageMoney + 60);
  EXPECT_EQ(s.nations[testAttackerNation].relations[testDefenderNation], relWar);  // relations untouched

  // Honourable terms start at no payment.
  s.nations[testDefenderNation].population = 100000000;
  const HumanPeaceTerms fair = PeaceBetweenHumansTerms(bw.w.ctx, testAttackerNation, testDefenderNation);
  EXPECT_TRUE(fair.honourable);
  EXPECT_EQ(fair.peacemoney, 0);
}

TEST(BattleOver, FinishBattleRunsTheDialogsAndLetsPlayGoOn) {
  for (int seed = 1; seed <= 20; ++seed) {
    EndedBattle fresh;
    for (int c = 0; c < 8; ++c) fresh.bw.w.AddCity(testDefenderNation, {static_cast<int16_t>(60 + c), 60});
    fresh.bw.w.ctx.rng.Seed(static_cast<uint32_t>(seed));
    // Used when a peace offer comes up; whether one does depends on the seed, so the checks below
    // accept both courses.
    fresh.bw.ui().answers = {Answer::Yes};
    // The troops are set directly and not with Left, which would clear battleon before
    // FinishBattle gets to do it.
    for (int r : {1, 20, 21}) fresh.bw.s().batunits[r].troops = 0;
    fresh.bw.b.FinishBattle();
    EXPECT_FALSE(fresh.bw.s().battleon);
    EXPECT_EQ(fresh.bw.ui().battleOversShown, 1);
    EXPECT_EQ(fresh.bw.s().armies[fresh.bw.def].nat, -1);
    if (fresh.bw.ui().peaceOffers == 1) {
      // accepted: the war is over
      EXPECT_LT(fresh.bw.s().nations[testAttackerNation].relations[testDefenderNation], 0) << seed;
    } else {
      EXPECT_EQ(fresh.bw.s().nations[testAttackerNation].relations[testDefenderNation], relWar) << seed;
    }
    EXPECT_TRUE(fresh.bw.Sound());
  }
}

TEST(BattleOver, TwoHumansAgreeOnTheProposedMoneyOrMoveNone) {
  for (const Answer answer : {Answer::Yes, Answer::No}) {
    EndedBattle e;
    BattleWorld& bw = e.bw;
    GameState& s = bw.s();
    s.nations[testDefenderNation].human = 1;
    s.nations[testDefenderNation].tribute = 100;
    s.nations[testDefenderNation].citytot = 8;  // a reparation of at least 80 + 25
    // The winner must be the more populous: honourable terms would propose 0, and then even a Yes
    // would leave Rome's money unchanged.
    s.nations[testAttackerNation].population = 1000000;
    s.nations[testDefenderNation].population = 10000;
    bw.ui().answers = {answer};
    for (int r : {1, 20, 21}) s.batunits[r].troops = 0;
    // The spoils of the battle go to the army's own money, so without an agreement the nation's
    // treasury stays exactly as it was.
    const int32_t romeMoney = s.nations[testAttackerNation].money;
    bw.b.FinishBattle();
    EXPECT_EQ(bw.ui().humanPeaceDialogs, 1);
    if (answer == Answer::Yes)
      EXPECT_GT(s.nations[testAttackerNation].money, romeMoney);  // the harsh terms' reparation
    else
      EXPECT_EQ(s.nations[testAttackerNation].money, romeMoney);
  }
}

TEST(BattleDelays, StayWithinThreeSecondsAndFollowTheHuman) {
  BattleWorld bw({{0, 1000}}, {{0, 1000}});
  bw.s().battleon = true;
  bw.s().batside = 0;
  EXPECT_EQ(BattleDelayNation(bw.s()), testAttackerNation);
  bw.s().batside = 1;
  EXPECT_EQ(BattleDelayNation(bw.s()), testDefenderNation);

  struct Step {
    int delay, step, after;
  };
  // Delays count tenths of a second from 0 to 30. 29 + 10 and 30 + 1 both stop at 30, and 5 - 10
  // stops at 0.
  for (const Step& c : {Step{20, 10, 30}, Step{30, 1, 30}, Step{5, -10, 0}, Step{0, 1, 1}, Step{29, 10, 30}}) {
    EXPECT_EQ(StepBattleDelay(c.delay, c.step), c.after) << c.delay << " " << c.step;
  }

  SetBattleDelays(bw.s(), testAttackerNation, 1, 30);
  EXPECT_EQ(bw.s().nations[testAttackerNation].delays[0], 1);
  EXPECT_EQ(bw.s().nations[testAttackerNation].delays[1], 30);
  // The computer-led defender takes the human's pauses.
  EXPECT_EQ(bw.s().nations[testDefenderNation].delays[0], 1);
  EXPECT_EQ(bw.s().nations[testDefenderNation].delays[1], 30);
  SetBattleDelays(bw.s(), -1, 5, 5);  // no nation: nothing changes
  EXPECT_EQ(bw.s().nations[testAttackerNation].delays[0], 1);
}

}  // namespace
}  // namespace marevast
