/*
 * Drives the order of play from a chosen position and checks who is on turn afterwards, what the
 * state holds and which window calls were made. NextPlayer is the centre: it lets computer nations
 * play until a human turn starts, a battle breaks out or no human is left, and ending a turn,
 * abdicating or changing nation leads back to it. The recording frontend stands in for the
 * windows; its callbacks also let a test step in while a computer turn is running. A test marks
 * its human nations and sets the position before it starts play.
 */
#include "turns/TurnSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/BattleChecks.h"
#include "combat/Conquest.h"
#include "combat/StrategicCombat.h"
#include "maps/Movement.h"
#include "state/SavedGame.h"
#include "state/SharedOps.h"
#include "support/SmallWorld.h"
#include "turns/PickLeaders.h"
#include "turns/TurnFrontend.h"
#include "turns/WeeklyProcessing.h"

namespace marevast {
namespace {

constexpr int rome = 0, carthage = 1, seleucid = 2, ptolemaic = 3, numidia = 5, gaul = 6, greece = 7;

// newslast is the index of the newest entry, not a count, so the loop includes it: 0 means one
// line, and a negative value means none.
int NewsCount(const GameState& s, const std::string& line) {
  int n = 0;
  for (int i = 0; i <= s.newslast; ++i) n += Text(s.news[i]) == line;
  return n;
}

class TurnTest : public ::testing::Test {
 protected:
  // The frontend notes why a leader fell only when it has a game to ask, so without the second
  // line the falls list would stay empty.
  TurnTest() {
    w.ctx.frontend = &ui;
    ui.game = &w.s();
  }
  // With no name given the nation keeps the leader it already has.
  void MakeHuman(int n, const char* leader = nullptr) {
    w.s().nations[n].human = 1;
    if (leader) SetText(w.s().nations[n].leader, leader);
  }
  // Puts play at the given position of the (identity) order.
  void PlayAt(int pos) {
    // The position and the nation on turn have to agree, so both are set together; setting only
    // one would make play go on from a different nation than the one on turn.
    w.s().playpos = static_cast<int16_t>(pos);
    w.s().turn = w.s().playorder[pos];
  }
  SmallWorld w;
  TurnFrontend ui;
};

TEST_F(TurnTest, AdvanceTurnRunsTheWeeklyProcessingOnceACycle) {
  // The order is reversed so that position and nation number differ: position 14 is nation 1,
  // position 15 nation 0 and position 0 nation 15. A mix-up of the two would show at once.
  for (int i = 0; i < nationcount; ++i) w.s().playorder[i] = static_cast<int16_t>(15 - i);
  PlayAt(14);
  AdvanceTurn(w.ctx);
  EXPECT_EQ(w.s().playpos, 15);
  EXPECT_EQ(w.s().turn, 0);
  EXPECT_EQ(w.s().week, 1);
  AdvanceTurn(w.ctx);
  // Stepping past position 15 wraps to 0 and brings the processing, which moves the calendar by
  // two weeks, from 1 to 3. The step before it, from 14 to 15, left the week alone.
  EXPECT_EQ(w.s().playpos, 0);
  EXPECT_EQ(w.s().turn, 15);
  EXPECT_EQ(w.s().week, 3);
  EXPECT_TRUE(w.Sound());
}

TEST_F(TurnTest, WithoutHumanNationsNextPlayerOnlyPacks) {
  // The removed army comes first in the table, so packing has to move Gaul's army from slot 1 to
  // slot 0. The nation on turn and the week stay, which shows that nobody played.
  const int gone = w.AddArmy(carthage, {50, 50});
  w.AddArmy(gaul, {55, 55});
  RemoveArmy(w.ctx, gone);
  const int16_t week = w.s().week;
  NextPlayer(w.ctx);
  EXPECT_EQ(w.s().armiestotal, 1);
  EXPECT_EQ(w.s().armies[0].nat, gaul);
  EXPECT_EQ(w.s().turn, 0);
  EXPECT_EQ(w.s().week, week);
  EXPECT_TRUE(ui.log.empty());
  EXPECT_TRUE(w.Sound());
}

TEST_F(TurnTest, ComputerNationsPlayUntilAHumanTurnStarts) {
  MakeHuman(ptolemaic, "Ptolemy");
  w.s().nations[ptolemaic].hints = 0;
  // A selection left over from an earlier turn; no such army exists here, and the start of the
  // human turn must reset it to -1.
  w.s().selarmy = 4;
  NextPlayer(w.ctx);
  EXPECT_EQ(w.s().turn, ptolemaic);
  // Rome, Carthage and Seleucid play first, but a computer turn changes only the caption, so the
  // human turn's opening is the one window call in the log.
  EXPECT_EQ(ui.log, std::vector<std::string>{"open"});
  EXPECT_EQ(ui.titles.back(), "Marevast 2    Ptolemaic's turn   (Ptolemy)");
  EXPECT_EQ(w.s().nations[ptolemaic].shownat, ptolemaic);
  EXPECT_EQ(ui.selectedNations, std::vector<int>{ptolemaic});
  EXPECT_EQ(ui.hintSettings, std::vector<bool>{false});
  EXPECT_EQ(w.s().selarmy, -1);
  EXPECT_EQ(w.s().selfleet, -1);
  EXPECT_TRUE(w.Sound());
}

TEST_F(TurnTest, AfterTheLastNationTheCycleIsProcessedOnceAndTheFirstPlays) {
  MakeHuman(rome);
  PlayAt(0);
  // Rome is the only human, so ending its turn lets the fifteen others play, wraps the order once
  // and comes back to Rome. The single news line for week 3 shows that the cycle was not processed
  // twice.
  EXPECT_TRUE(EndTurn(w.ctx));
  EXPECT_EQ(w.s().turn, rome);
  EXPECT_EQ(w.s().playpos, 0);
  EXPECT_EQ(w.s().week, 3);
  EXPECT_EQ(NewsCount(w.s(), "Week  3      Spring      270BC"), 1);
  EXPECT_EQ(ui.log, (std::vector<std::string>{"close", "open"}));
  EXPECT_TRUE(w.Sound());
}

TEST_F(TurnTest, TheEndOfTheTwentyYearsEndsTheLastPlayersGame) {
  MakeHuman(rome, "Scipio");
  // Twenty years after the 270 BC in which the game begins. The turn still opens first; then the
  // leader falls, and with no human left the windows close and the caption loses its nation.
  w.s().year = 250;
  PlayAt(0);
  NextPlayer(w.ctx);
  EXPECT_EQ(w.s().nations[rome].human, 0);
  EXPECT_EQ(ui.log, (std::vector<std::string>{"open", "fall 0", "close", "menus off"}));
  EXPECT_EQ(ui.titles.back(), "Marevast 2");
  EXPECT_EQ(ui.falls, std::vector<LeaderFall>{LeaderFall::YearsRunOut});
}

// A player who took a nation over after 250 BC plays until the calendar's last week.
TEST_F(TurnTest, TheCalendarsLastWeekEndsThePlayersGameToo) {
  MakeHuman(rome, "Scipio");
  w.s().year = 1;
  w.s().season = 3;
  w.s().week = 9;
  PlayAt(0);
  // Rome is human and already at the position, so its turn starts at once without a step in the
  // order, and the calendar stays as the test set it.
  NextPlayer(w.ctx);
  EXPECT_EQ(w.s().nations[rome].human, 1) << "the week before the last plays on";
  EXPECT_TRUE(ui.falls.empty());
  w.s().week = 11;
  // Starting the same turn again in week 11 of the last season is enough: the limit is judged when
  // a human turn begins, not when the order wraps.
  NextPlayer(w.ctx);
  EXPECT_EQ(w.s().nations[rome].human, 0);
  EXPECT_EQ(ui.falls, std::vector<LeaderFall>{LeaderFall::YearsRunOut});
}

TEST_F(TurnTest, AnUnpopularLeaderFallsAndTheNextPlayerTakesOverOnce) {
  MakeHuman(rome, "Scipio");
  MakeHuman(numidia, "Masinissa");
  // One below the 400 that still plays on. Rome's turn opens, its leader falls and the windows
  // close; the computer nations up to Numidia then play without window calls, and the second
  // opening is Numidia's.
  w.s().nations[rome].unity = 399;
  PlayAt(0);
  NextPlayer(w.ctx);
  EXPECT_EQ(w.s().nations[rome].human, 0);
  EXPECT_EQ(w.s().turn, numidia);
  EXPECT_EQ(ui.log, (std::vector<std::string>{"open", "fall 0", "close", "open"}));
  EXPECT_EQ(ui.falls, std::vector<LeaderFall>{LeaderFall::Unpopular});
  EXPECT_TRUE(w.Sound());
}

TEST_F(TurnTest, AUnityOf400PlaysOn) {
  MakeHuman(rome);
  // The lowest unity that keeps a leader, the other side of the limit from 399: the turn opens and
  // nothing follows.
  w.s().nations[rome].unity = 400;
  PlayAt(0);
  NextPlayer(w.ctx);
  EXPECT_EQ(w.s().nations[rome].human, 1);
  EXPECT_EQ(ui.log, std::vector<std::string>{"open"});
}

TEST_F(TurnTest, ABankruptPlayerIsOverthrown) {
  MakeHuman(rome);
  w.s().nations[rome].population = 1000000;
  // For a population of one million a debt of 2,001 is beyond what is borne, and the reason
  // recorded is the unpaid army, not unpopularity.
  w.s().nations[rome].money = -2001;
  PlayAt(0);
  NextPlayer(w.ctx);
  EXPECT_EQ(w.s().nations[rome].human, 0);
  EXPECT_EQ(ui.falls, std::vector<LeaderFall>{LeaderFall::ArmyUnpaid});
}

// The last nation of the order starts its turn in the season's last cycle beyond its debt limit:
// its leader is deposed once, and the end of that turn, with the quarter it brings, comes after
// the deposition has cleared the debt, not in the middle of it.
TEST_F(TurnTest, ABankruptLastPlayerIsDeposedOnceBeforeTheQuarterRuns) {
  constexpr int thracia = 15;
  MakeHuman(thracia, "Lysimachus");
  MakeHuman(numidia);
  w.s().nations[thracia].population = 1000000;
  w.s().nations[thracia].money = -2001;
  // Week 11 is the last cycle of a season, and position 15 the last of the order, so the step
  // after this turn brings the quarterly processing as well.
  w.s().week = 11;
  PlayAt(15);
  NextPlayer(w.ctx);
  EXPECT_EQ(w.s().nations[thracia].human, 0);
  EXPECT_EQ(ui.falls.size(), 1u);
  // The quarterly processing files such a line when it deposes a computer leader. Thracia is a
  // computer nation by then, so finding one would mean that it lost a second leader.
  for (int i = 0; i <= w.s().newslast; ++i)
    EXPECT_EQ(std::string(Text(w.s().news[i])).find("Thracia depose"), std::string::npos) << Text(w.s().news[i]);
  EXPECT_LE(w.s().nations[thracia].money, 0) << "the debt cleared, and no 1,000 talents on top";
  EXPECT_EQ(w.s().season, 1);
  EXPECT_EQ(w.s().turn, numidia);
  EXPECT_TRUE(w.Sound());
}

TEST_F(TurnTest, OffersAreShownUnlessTheRelationIsAlreadyTheOfferedOne) {
  MakeHuman(rome);
  GameState& s = w.s();
  // An offer is the nation making it and a kind, 1 for trade and 2 for an alliance; the nation on
  // turn is the one addressed.
  s.proposal = TProposal{carthage, 1};
  EXPECT_EQ(OfferMessage(s), "Carthage wants to trade with Rome.");
  s.proposal = TProposal{gaul, 2};
  EXPECT_EQ(OfferMessage(s), "Gaul wants to form an alliance with Rome.");
  StartTurn(w.ctx);
  EXPECT_EQ(ui.messages, std::vector<std::string>{"Gaul wants to form an alliance with Rome."});
  // Once the two are allied the same offer has nothing left to propose, so its text is empty; a
  // nation of -1 stands for no offer at all.
  w.SetRelation(rome, gaul, relAlliance);
  EXPECT_EQ(OfferMessage(s), "");
  s.proposal = TProposal{-1, 1};
  EXPECT_EQ(OfferMessage(s), "");
}

TEST_F(TurnTest, OnlyALivingComputerNationAtPeaceMakesAnOffer) {
  MakeHuman(rome);
  GameState& s = w.s();
  // One bit for each of the sixteen nations, so that the alliance offer is ruled out only by the
  // conditions set below: Carthage is cooling off, Seleucid has fallen and Gaul is human.
  s.nations[rome].enemies = 0xFFFF;  // every nation might offer an alliance
  s.nations[rome].tribute = 500;
  w.SetRelation(rome, carthage, -4);  // cooling off, not at peace: no offer
  s.nations[seleucid].unity = 0;
  s.nations[gaul].human = 1;
  s.nations[ptolemaic].tribute = 50;
  w.SetRelation(ptolemaic, greece, relTrade);  // Greece's tribute 0 is below Rome's: a trade offer
  int offers = 0;
  // Whether an offer comes is left to chance, so many seeds are tried; each start of the turn sets
  // the proposal anew, and a negative nation means that this seed brought none.
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    w.ctx.rng.Seed(seed);
    StartHumanTurn(w.ctx);
    const TProposal p = s.proposal;
    if (p.nation < 0) continue;
    ++offers;
    EXPECT_EQ(p.kind, 2) << "an alliance replaces any trade offer";
    EXPECT_NE(p.nation, rome);
    EXPECT_NE(p.nation, carthage);
    EXPECT_NE(p.nation, seleucid);
    EXPECT_NE(p.nation, gaul);
  }
  // Without this the checks in the loop would pass even if no offer had ever been made.
  EXPECT_GT(offers, 0);
  // At war with someone, no alliance is offered; only Ptolemaic can offer trade.
  w.SetRelation(rome, numidia, relWar);
  int trades = 0;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    w.ctx.rng.Seed(seed);
    StartHumanTurn(w.ctx);
    if (s.proposal.nation < 0) continue;
    EXPECT_EQ(s.proposal.nation, ptolemaic);
    EXPECT_EQ(s.proposal.kind, 1);
    ++trades;
  }
  EXPECT_GT(trades, 0);
}

// ---------------------------------------------------------------------------------------------
// The end-of-turn check

class EndTurnCheckTest : public TurnTest {
 protected:
  // Rome is on turn with one port at (40, 45). A turn that really ends is recognised by Gaul being
  // on turn, since the nations between them are played by the computer.
  EndTurnCheckTest() {
    MakeHuman(rome);
    MakeHuman(gaul);  // the next player, so that play stops again at once
    PlayAt(0);
    port = w.AddCity(rome, {40, 45}, 10, true);
  }
  // A fleet counts as unmoved while its moves equal its allowance. Condition, supply and troops
  // aboard all enter that allowance, so a test that changes one of them afterwards has to set the
  // moves again, or the fleet would count as moved and raise no finding.
  int UnmovedFleet(TCoords square, int ships = 10) {
    const int f = w.AddFleet(rome, square, ships);
    w.s().fleets[f].moves = FleetMoveAllowance(w.s(), f);
    return f;
  }
  // The same rule for an army, whose allowance depends on its supplies among other things.
  int UnmovedArmy(TCoords square, std::initializer_list<UnitSpec> units) {
    const int a = w.AddArmy(rome, square, units);
    w.s().armies[a].moves = ArmyMoveAllowance(w.s(), a);
    return a;
  }
  int port = -1;
};

TEST_F(EndTurnCheckTest, ADockedSuppliedFleetNeedsNoWarningEvenNeedingRepair) {
  // The square beside the port at (40, 45), which counts as docked there. The low condition would
  // be reported at sea, but here it raises nothing and the turn ends without a question.
  const int f = UnmovedFleet({39, 45});
  w.s().fleets[f].cond = 50;
  w.s().fleets[f].moves = FleetMoveAllowance(w.s(), f);
  EXPECT_FALSE(CheckEndOfTurn(w.s()).fails);
  EXPECT_TRUE(EndTurn(w.ctx));
  EXPECT_TRUE(ui.endTurnWarnings.empty());
  EXPECT_EQ(w.s().turn, gaul);
}

TEST_F(EndTurnCheckTest, AFarAwayUnmovedFleetWarnsAndMakeMoreMovesChangesNothing) {
  const int f = UnmovedFleet({20, 60});
  w.s().fleets[f].cond = 60;
  w.s().fleets[f].moves = FleetMoveAllowance(w.s(), f);
  // The answer false stands for making more moves: the turn must not end, and the state must equal
  // the copy taken before the question.
  ui.endTurnAnswers = {false};
  const GameState before = w.s();
  EXPECT_FALSE(EndTurn(w.ctx));
  ASSERT_EQ(ui.endTurnWarnings.size(), 1u);
  // One fleet can raise two findings, and the repair comes before the docking.
  EXPECT_EQ(ui.endTurnWarnings[0], (std::vector<std::string>{"A fleet of yours needs repairing.",
                                                             "One of your fleets is not docked at its own city."}));
  EXPECT_TRUE(w.s() == before);
  EXPECT_TRUE(ui.log.empty());
  // The same fleet having moved raises nothing.
  w.s().fleets[f].moves -= 1;
  // One move fewer than the allowance makes the fleet a moved one, so neither its condition nor
  // its place is reported any more.
  EXPECT_FALSE(CheckEndOfTurn(w.s()).fails);
  EXPECT_TRUE(EndTurn(w.ctx));
}

TEST_F(EndTurnCheckTest, EndTurnInTheWarningEndsTheTurn) {
  UnmovedArmy({50, 50}, {{0, 1000}});
  w.s().armies[0].supply = 1;  // 10 tons per 10,000 men
  // The answer true ends the turn in spite of the finding. The warning is still recorded, which
  // shows that the question was asked.
  ui.endTurnAnswers = {true};
  EXPECT_TRUE(EndTurn(w.ctx));
  EXPECT_EQ(ui.endTurnWarnings.at(0), std::vector<std::string>{"An army of yours needs supplies."});
  EXPECT_EQ(w.s().turn, gaul);
}

TEST_F(EndTurnCheckTest, EveryFindingIsKeptInOrderWithItsSquare) {
  for (int i = 0; i < 3; ++i) {
    const int a = UnmovedArmy({static_cast<int16_t>(50 + 2 * i), 50}, {{0, 1000}, {2, 1000, 5, 9}});
    w.s().armies[a].supply = 1;
    w.s().armies[a].money = 0;
    // One ton for 2,000 men is only 5 tons per 10,000. Being short of supplies lowers the
    // allowance, so the moves are set again after the change to keep the army unmoved.
    w.s().armies[a].moves = ArmyMoveAllowance(w.s(), a);
  }
  const int f = UnmovedFleet({20, 60});
  const EndTurnCheck check = CheckEndOfTurn(w.s());
  EXPECT_TRUE(check.fails);
  const std::string supplies = "An army of yours needs supplies.";
  const std::string pay = "An army of yours cannot afford to pay its mercenary units.";
  std::vector<std::string> texts;
  for (const EndTurnFinding& finding : check.findings) texts.push_back(finding.text);
  // Three armies with two findings each and one fleet with one: 3 x 2 + 1 = 7. The size is
  // asserted first because the fixed indexes below rely on it.
  ASSERT_EQ(texts.size(), 7u);
  EXPECT_EQ(texts, (std::vector<std::string>{supplies, pay, supplies, pay, supplies, pay,
                                             "One of your fleets is not docked at its own city."}));
  // Findings go army by army, supplies before pay, so index 2 is the first of the second army,
  // which stands at 50 + 2 x 1 = 52. The fleet comes last, at index 6.
  EXPECT_EQ(check.findings[2].square, (TCoords{52, 50}));
  EXPECT_EQ(check.findings[6].square, w.s().fleets[f].crds);
}

TEST_F(EndTurnCheckTest, AnArmyAboardIsCheckedWithItsFleet) {
  const int f = UnmovedFleet({39, 45}, 20);
  const int a = w.AddArmyAboard(rome, f, {{2, 1000, 5, 9}});
  w.s().armies[a].money = 0;
  // Taken after the army has boarded, because troops aboard can lower the allowance. The fleet
  // lies docked beside the port, so the unpaid army is the only thing left to find.
  w.s().fleets[f].moves = FleetMoveAllowance(w.s(), f);
  const EndTurnCheck check = CheckEndOfTurn(w.s());
  ASSERT_EQ(check.findings.size(), 1u);
  EXPECT_EQ(check.findings[0].text, "An army of yours cannot afford to pay its mercenary units.");
  EXPECT_EQ(check.findings[0].square, w.s().armies[a].crds);
}

TEST_F(EndTurnCheckTest, TheCheckNeverFailsForAComputerNation) {
  UnmovedFleet({20, 60});
  // The distant fleet would be reported for a human, so only the change of leader can explain the
  // empty result.
  w.s().nations[rome].human = 0;
  const EndTurnCheck check = CheckEndOfTurn(w.s());
  EXPECT_FALSE(check.fails);
  EXPECT_TRUE(check.findings.empty());
}

TEST(MoveAllowances, MovedMeansTheMovesDifferFromTheCyclesAllowance) {
  SmallWorld w;
  GameState& s = w.s();
  // The allowance is 30 - (ships - 50) div 10, less what hampers the fleet. For 20 ships it is 30
  // + 3 = 33; no supply takes off 3, condition 50 takes off 5, and 10,000 men aboard take off 6.
  // For 35 ships -15 div 10 is -1, which gives 31.
  struct FleetCase {
    int16_t ships, supply, cond;
    int troopsAboard;
    int16_t allowance;
  } fleets[] = {
      {55, 10, 100, 0, 30}, {45, 10, 100, 0, 30},  // (ships - 50) div 10 truncates toward zero
      {35, 10, 100, 0, 31}, {100, 10, 100, 0, 25},        {20, 0, 100, 0, 30},
      {20, 10, 50, 0, 28},  {20, 10, 100, 10000, 33 - 6},
  };
  for (const FleetCase& c : fleets) {
    // A new world for each case, so that no fleet or army of an earlier one can play a part.
    SmallWorld fw;
    const int f = fw.AddFleet(0, {20, 60}, c.ships);
    fw.s().fleets[f].supply = c.supply;
    fw.s().fleets[f].cond = c.cond;
    // 4,000 + 4,000 + 2,000 men make up the 10,000 of the case.
    if (c.troopsAboard) fw.AddArmyAboard(0, f, {{0, 4000}, {0, 4000}, {1, 2000}});
    EXPECT_EQ(FleetMoveAllowance(fw.s(), f), c.allowance) << c.ships << " ships";
    fw.s().fleets[f].moves = c.allowance;
    EXPECT_FALSE(FleetMoved(fw.s(), f));
    fw.s().fleets[f].moves = static_cast<int16_t>(c.allowance - 1);
    EXPECT_TRUE(FleetMoved(fw.s(), f));
  }
  const int a = w.AddArmy(0, {50, 50}, {{0, 4000}, {2, 1000, 5, 7}, {4, 1000, 4, 2}});
  s.armies[a].supply = 12;  // 6,000 men: 20 tons per 10,000
  const ArmyNeedsResult needs = ArmyNeeds(s, a);
  EXPECT_EQ(needs.ratio, 20);
  // Only the two mercenary units are paid: 1,000 men count as 5, times the rate of the type (6 and
  // 16), times the unit's third number over 5. That is 30 + 64 = 94; the 4,000 regular men add
  // nothing.
  EXPECT_EQ(needs.pay, 5 * 6 * 5 / 5 + 5 * 16 * 4 / 5);
  s.armies[a].moves = 10;
  // The moves stay at 10 through both checks. With 12 tons that is the full allowance; with 5
  // tons, about 8 per 10,000 men, the allowance itself drops, and the same 10 no longer matches
  // it.
  EXPECT_FALSE(ArmyMoved(s, a));
  s.armies[a].supply = 5;  // short of supplies: one move less
  EXPECT_TRUE(ArmyMoved(s, a));
}

// ---------------------------------------------------------------------------------------------
// Leaving a nation

TEST_F(TurnTest, AbdicatingAsksFirstAndThenTheNextPlayerPlays) {
  MakeHuman(rome, "Scipio");
  MakeHuman(gaul);
  PlayAt(0);
  // These serve the first two requests, and both refusals leave the nation human. With no answer
  // waiting, the third request goes through.
  ui.answers = {Answer::No, Answer::Cancel};
  Abdicate(w.ctx);
  Abdicate(w.ctx);
  EXPECT_EQ(w.s().nations[rome].human, 1);
  EXPECT_EQ(ui.confirmations,
            (std::vector<std::string>{"Are you sure you want to abdicate ?", "Are you sure you want to abdicate ?"}));
  Abdicate(w.ctx);
  EXPECT_EQ(w.s().nations[rome].human, 0);
  EXPECT_EQ(std::string(Text(w.s().nations[rome].leader)).rfind("Rome leader ", 0), 0u);
  EXPECT_EQ(w.s().turn, gaul);
  EXPECT_EQ(ui.log, (std::vector<std::string>{"close", "open"}));
}

TEST_F(TurnTest, TheLastPlayerAbdicatingStopsTheGame) {
  MakeHuman(rome);
  PlayAt(0);
  Abdicate(w.ctx);
  // The game counts as stopped once no nation is human. Play does not move on, so Rome stays on
  // turn while the windows close and the menus go off.
  EXPECT_FALSE(GameInProgress(w.s()));
  EXPECT_EQ(w.s().turn, rome);
  EXPECT_EQ(ui.log, (std::vector<std::string>{"close", "menus off"}));
  EXPECT_EQ(ui.titles.back(), "Marevast 2");
}

TEST_F(TurnTest, NewNationHandsTheOldOneToTheComputerAndPlaysTheChosenOne) {
  MakeHuman(rome);
  PlayAt(0);
  // Cancelling must come before anything is changed: Rome stays human and no window call is made.
  ui.answers = {Answer::Cancel};
  NewNation(w.ctx);
  EXPECT_EQ(w.s().nations[rome].human, 1);
  EXPECT_TRUE(ui.log.empty());
  // Called while NewNation is running, after Rome has been given up but before play goes on, so
  // the nation chosen here is the one that play then stops at.
  ui.pickLeaders = [&] {
    LeaderChoices choices = CurrentLeaders(w.s());
    EXPECT_FALSE(choices[rome].human);  // the old nation has already been left
    choices[greece] = {true, "Pyrrhus"};
    ApplyLeaderChoices(w.ctx, choices);
  };
  NewNation(w.ctx);
  EXPECT_EQ(w.s().nations[rome].human, 0);
  EXPECT_EQ(w.s().nations[greece].human, 1);
  EXPECT_EQ(w.s().turn, greece);
  EXPECT_EQ(ui.titles.back(), "Marevast 2    Greece's turn   (Pyrrhus)");
  // Greece is at position 7, and the nations before it play under the computer. One opening means
  // that play went on once, although two leaders changed.
  EXPECT_EQ(ui.Count("open"), 1);
  EXPECT_TRUE(w.Sound());
}

TEST_F(TurnTest, NewPlayerWithNobodyLeftStopsTheGame) {
  MakeHuman(rome);
  PlayAt(0);
  ui.pickLeaders = [&] {
    LeaderChoices choices = CurrentLeaders(w.s());
    choices[rome].human = !choices[rome].human;
    ApplyLeaderChoices(w.ctx, choices);
  };
  NewPlayer(w.ctx);
  EXPECT_FALSE(GameInProgress(w.s()));
  EXPECT_EQ(ui.log, (std::vector<std::string>{"pick leaders", "close", "menus off"}));
  EXPECT_EQ(ui.titles.back(), "Marevast 2");
}

TEST_F(TurnTest, NewPlayerKeepsTheTurnWhenTheNationOnTurnStaysHuman) {
  MakeHuman(rome);
  PlayAt(0);
  ui.pickLeaders = [&] {
    LeaderChoices choices = CurrentLeaders(w.s());
    // Another nation becomes human while Rome stays so. The running turn is simply kept: nothing
    // closes, opens or moves on.
    choices[carthage].human = !choices[carthage].human;
    ApplyLeaderChoices(w.ctx, choices);
  };
  NewPlayer(w.ctx);
  EXPECT_EQ(w.s().turn, rome);
  EXPECT_EQ(w.s().nations[carthage].human, 1);
  EXPECT_EQ(ui.log, std::vector<std::string>{"pick leaders"});
}

// A human nation falls while a computer nation is still playing: play goes on once, with the
// next human nation, and never from inside the running turn.
TEST_F(TurnTest, ALeaderLeavingDuringAComputerTurnContinuesPlayOnce) {
  MakeHuman(seleucid);
  MakeHuman(gaul);
  bool deposed = false;
  // The caption is set at the start of each computer turn, inside NextPlayer, so the leader falls
  // in the middle of the running loop. The flag keeps this to one time, however often the caption
  // is set.
  ui.onTitle = [&](const std::string& caption) {
    if (!deposed && caption.find("Carthage's turn") != std::string::npos) {
      deposed = true;
      DeposeLeader(w.ctx, seleucid);
    }
  };
  NextPlayer(w.ctx);
  EXPECT_TRUE(deposed);
  EXPECT_EQ(w.s().nations[seleucid].human, 0);
  EXPECT_EQ(w.s().turn, gaul);
  // The fall itself opens no window. Carthage finishes its turn, Seleucid plays under the
  // computer, and the single opening belongs to Gaul; a second one would mean that play had been
  // started again from inside the loop.
  EXPECT_EQ(ui.log, (std::vector<std::string>{"fall 2", "open"}));
  EXPECT_EQ(w.s().week, 1);
  EXPECT_TRUE(w.Sound());
}

TEST_F(TurnTest, TheLastPlayerFallingDuringAComputerTurnStopsPlay) {
  MakeHuman(seleucid);
  bool deposed = false;
  ui.onTitle = [&](const std::string& caption) {
    if (!deposed && caption.find("Carthage's turn") != std::string::npos) {
      deposed = true;
      DeposeLeader(w.ctx, seleucid);
    }
  };
  NextPlayer(w.ctx);
  EXPECT_TRUE(deposed);
  // With the only human gone the loop has nobody to play towards, so it ends after Carthage's turn
  // instead of going round the order for ever.
  EXPECT_FALSE(GameInProgress(w.s()));
  EXPECT_EQ(w.s().turn, seleucid);  // Carthage's turn ended; nobody plays on
  EXPECT_EQ(ui.log, (std::vector<std::string>{"fall 2", "close", "menus off"}));
  EXPECT_EQ(ui.titles.back(), "Marevast 2");
}

TEST_F(TurnTest, ABattleStopsTheLoopAndItsEndResumesPlayOnce) {
  MakeHuman(gaul);
  const int attacker = w.AddArmy(ptolemaic, {50, 50}, {{1, 4000}});
  // Beside the attacker and led by a human, so the attack opens a battle for the player instead of
  // being settled within the computer turn.
  const int defender = w.AddArmy(gaul, {51, 50}, {{1, 1000}});
  w.SetRelation(ptolemaic, gaul, relWar);
  bool attacked = false;
  ui.onTitle = [&](const std::string& caption) {
    if (!attacked && caption.find("Ptolemaic's turn") != std::string::npos) {
      attacked = true;
      ArmyAttacksArmy(w.ctx, attacker, defender);
    }
  };
  NextPlayer(w.ctx);
  // The rest means nothing if the attack never took place, so the test stops here in that case.
  ASSERT_TRUE(attacked);
  EXPECT_TRUE(w.s().battleon);
  EXPECT_EQ(w.s().turn, ptolemaic);
  EXPECT_EQ(ui.log, std::vector<std::string>{"battle"});
  NextPlayer(w.ctx);  // nothing happens while the battle is on
  EXPECT_EQ(w.s().turn, ptolemaic);
  EXPECT_EQ(w.s().armiestotal, 2);
  w.s().battleon = false;  // the battle is over
  // The flag has to be cleared first, since play stands still while it is set. The nation that was
  // interrupted finishes, and Gaul's turn opens once. The attacked flag keeps the resumed turn
  // from starting a second battle.
  ResumeAfterBattle(w.ctx);
  EXPECT_EQ(w.s().turn, gaul);
  EXPECT_EQ(ui.Count("open"), 1);
  EXPECT_FALSE(w.s().battleon);
}

// A computer army attacks a player's army and the battle interrupts its nation's turn. When the
// battle is over the turn goes on with the army that had not acted yet; the recruiting, taxes and
// fleet orders already done are not done a second time, and play reaches the player once. The
// same holds in a game saved during the battle and loaded again: what is left of the turn is read
// from the tables the saved game holds.
class InterruptedTurnTest : public TurnTest {
 protected:
  // The two tests share this run and differ only in whether the state goes through a saved game in
  // the middle. A failed ASSERT leaves just this function, so the tests do nothing after calling
  // it.
  void BattleEndsAndPlayResumes(bool loaded) {
    MakeHuman(gaul);
    // At war with many: the threat stays far above what one turn's recruiting makes up.
    for (int enemy = gaul; enemy < 16; ++enemy) w.SetRelation(ptolemaic, enemy, relWar);
    w.AddCity(ptolemaic, {45, 45}, 10, true);
    // Money and population are ample, so that neither keeps the nation from recruiting before its
    // armies move.
    w.s().nations[ptolemaic].money = 100000;
    w.s().nations[ptolemaic].population = 10000000;
    // This army stands next to Gaul's and comes first in the table, so its attack interrupts the
    // turn while the idle one, far off at (75, 65), has still to act.
    const int attacker = w.AddArmy(ptolemaic, {50, 50}, {{1, 4000}});
    w.AddArmy(gaul, {51, 50}, {{1, 1000}});
    const int idle = w.AddArmy(ptolemaic, {75, 65}, {{1, 1000}});
    // Both get their full moves, so that the idle army still has some left when the turn goes on.
    for (int a : {attacker, idle}) w.s().armies[a].moves = ArmyMoveAllowance(w.s(), a);
    const auto recruits = [&] {
      int n = 0;
      for (const TRecruit& r : w.s().nations[ptolemaic].recruits) n += r.troops > 0;
      return n;
    };
    PlayAt(ptolemaic);
    NextPlayer(w.ctx);
    ASSERT_TRUE(w.s().battleon);
    ASSERT_EQ(w.s().turn, ptolemaic);
    // The number of recruit slots in use at the interruption. Recruiting done a second time would
    // raise it, and the money compared further down would change too.
    const int raised = recruits();
    ASSERT_GT(raised, 0) << "the nation recruited before its armies moved";
    if (loaded) {
      // Decoding into a copy and assigning it afterwards keeps the game in memory intact if
      // decoding fails. The frontend is not replaced, so its log runs on across the load.
      GameState saved = w.s();  // loaded over the game in memory, as the game loads one
      const FileResult decoded = DecodeSavedGame(EncodeSavedGame(w.s()), saved, "battle.sav", CheckBattleInProgress);
      ASSERT_TRUE(decoded.ok) << decoded.message;
      w.s() = saved;
    }
    // Noted after a possible load and before play resumes, so that any difference comes from the
    // rest of the turn alone.
    const TCoords idleAt = w.s().armies[idle].crds;
    const int32_t money = w.s().nations[ptolemaic].money;
    w.s().battleon = false;  // the battle is over, the player's army still stands
    ResumeAfterBattle(w.ctx);
    EXPECT_EQ(recruits(), raised);
    EXPECT_EQ(w.s().nations[ptolemaic].money, money);
    EXPECT_NE(w.s().armies[idle].crds, idleAt) << "the army that had not acted goes home";
    EXPECT_EQ(ui.Count("battle"), 1);
    EXPECT_EQ(w.s().turn, gaul);
    EXPECT_EQ(ui.Count("open"), 1);
    EXPECT_TRUE(w.Sound());
  }
};

TEST_F(InterruptedTurnTest, AfterABattleTheComputerTurnGoesOnWithoutRepeatingItself) {
  BattleEndsAndPlayResumes(false);
}

TEST_F(InterruptedTurnTest, InAGameLoadedDuringTheBattleToo) { BattleEndsAndPlayResumes(true); }

TEST_F(TurnTest, AfterABattleInAHumanTurnThePlayerGetsTheWindowsBack) {
  MakeHuman(rome);
  PlayAt(0);
  // The nation on turn is human, so its turn is not ended or started anew: the windows open again
  // and the player goes on.
  ResumeAfterBattle(w.ctx);
  EXPECT_EQ(ui.log, std::vector<std::string>{"open"});
  EXPECT_EQ(w.s().turn, rome);
}

// The player's last city revolts in the processing that ends the cycle, just before the player's
// turn: the nation plays that turn under the computer, and play goes on once.
TEST_F(TurnTest, ALeaderFallingInTheWeeklyProcessingDoesNotEndTheDueTurn) {
  MakeHuman(rome);
  MakeHuman(numidia);
  const int city = w.AddCity(rome, {50, 50}, 10);
  w.AddCity(carthage, {60, 60}, 10, true);
  // Low loyalty and an allegiance to Carthage make Rome's only city revolt in the quarterly
  // processing. It is due because week 11 ends the season and position 15 ends the cycle.
  w.s().cities[city].loyalty = 5;
  w.s().cities[city].allegiance = carthage;
  w.s().week = 11;
  PlayAt(15);
  NextPlayer(w.ctx);
  EXPECT_EQ(w.s().cities[city].nat, carthage);
  EXPECT_EQ(w.s().nations[rome].unity, 0);
  EXPECT_EQ(w.s().nations[rome].human, 0);
  EXPECT_EQ(w.s().turn, numidia);
  // Rome fell before its turn, so no window opened for it. It plays as a computer nation, and the
  // one opening is Numidia's; ending the due turn at the fall would have skipped Rome or started
  // play twice.
  EXPECT_EQ(ui.log, (std::vector<std::string>{"fall 0", "open"}));
  EXPECT_EQ(w.s().season, 1);
  EXPECT_TRUE(w.Sound());
}

TEST_F(TurnTest, TheTurnTitle) {
  // Seleucid is not human here: the caption names the leader of whichever nation is on turn.
  SetText(w.s().nations[seleucid].leader, "Antiochus");
  PlayAt(2);
  SetTurnTitle(w.ctx);
  EXPECT_EQ(ui.titles.back(), "Marevast 2    Seleucid's turn   (Antiochus)");
}

}  // namespace
}  // namespace marevast
