// A game by mail played turn by turn through turn files on separate machines (game contexts),
// against the same moves at one desk; and what the absent players are shown.
#include <gtest/gtest.h>

#include "MailTestGame.h"
#include "combat/StrategicCombat.h"
#include "combat/TBattleMap.h"
#include "policy/Relations.h"
#include "state/SavedGame.h"
#include "state/SharedOps.h"
#include "state/SinceLastTurn.h"
#include "turns/TurnSequence.h"

namespace marevast::test {
namespace {

class MailGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(MAREVAST_SCENARIO_FILE))
      GTEST_SKIP() << "no scenario file at " << MAREVAST_SCENARIO_FILE;
  }
};

// Human turns of three cycles and more, thirteen computer nations between the humans: after
// every turn the next player's machine holds, byte for byte, what the desk holds at the start of
// the same turn, its generator stands where the desk's does, and every nation's record of what
// the others did since its last turn is the desk's.
TEST_F(MailGameTest, ThreeMachinesPlayAsOneDeskDoes) {
  constexpr uint32_t seed = 2701;
  constexpr int humanTurns = 150;

  DeskFrontend deskUi;
  GameContext desk(deskUi);
  NewThreeHumanGame(desk, seed);
  AttachTurnSequence(desk);
  NextPlayer(desk);
  GeneralsFightAtDesk(desk);

  auto machines = Machines(seed, "three");
  Post post = CreateThreeHumanGame(seed, "three");
  ASSERT_FALSE(post.bytes.empty());
  int reports = 0, sinceEntries = 0;
  for (int turn = 0; turn < humanTurns; ++turn) {
    const int nation = post.header.onturn;
    ASSERT_EQ(nation, desk.state().turn) << "turn " << turn;
    Machine& m = *machines[nation];
    MailGame game(m.ctx, m.ledgerFolder);
    post.Watch(game);
    reports += static_cast<int>(OpenTurn(game, post.bytes, Passwords().at(nation)).size());
    ASSERT_EQ(EncodeSavedGame(m.ctx.state()), EncodeSavedGame(desk.state())) << "turn " << turn;
    ASSERT_EQ(m.ctx.rng, desk.rng) << "turn " << turn;
    // ... and what each nation is told the others did since its last turn.
    for (int n = 0; n < nationcount; ++n) {
      ASSERT_EQ(m.ctx.since[n].entries, desk.since[n].entries) << "turn " << turn << ", nation " << n;
      ASSERT_EQ(m.ctx.since[n].news, desk.since[n].news) << "turn " << turn << ", nation " << n;
      ASSERT_EQ(SinceLastTurnLines(m.ctx.since[n]), SinceLastTurnLines(desk.since[n])) << "turn " << turn;
    }
    sinceEntries += static_cast<int>(m.ctx.since[nation].entries.size());

    PlayerMoves(desk);
    GeneralsFightAtDesk(desk);
    ASSERT_TRUE(EndTurn(desk));
    GeneralsFightAtDesk(desk);

    const uint32_t before = post.header.turnno;
    PlayerMoves(m.ctx);
    GeneralsFightAtDesk(m.ctx);
    ASSERT_TRUE(game.EndTurn());
    ASSERT_TRUE(game.Written());
    EXPECT_EQ(post.header.turnno, before + 1);
    EXPECT_EQ(post.header.signer, nation);
  }
  // The moves lead to battles at the desk and to battles of absent players, which are reported.
  EXPECT_GT(deskUi.battlesStarted, 0);
  EXPECT_GT(reports, 0);
  EXPECT_GT(sinceEntries, 0);
}

// A computer army attacks an absent player's army: nobody at the desk sees the battle, the
// general leads both sides, and the absent player finds the report on opening the next turn.
TEST_F(MailGameTest, AnAbsentPlayersBattleIsFoughtAndReported) {
  auto desks = Machines(99, "battle");
  Post post = CreateThreeHumanGame(99, "battle");
  // Play passes by mail until Rome is on turn, later until Carthage is.
  auto passUntil = [&](int nation) {
    while (post.header.onturn != nation) {
      Machine& m = *desks[post.header.onturn];
      MailGame game(m.ctx, m.ledgerFolder);
      post.Watch(game);
      OpenTurn(game, post.bytes, Passwords().at(post.header.onturn));
      ASSERT_TRUE(game.EndTurn());
    }
  };
  passUntil(rome);
  Machine& romeDesk = *desks[rome];
  MailGame game(romeDesk.ctx, romeDesk.ledgerFolder);
  post.Watch(game);
  OpenTurn(game, post.bytes, Passwords().at(rome));
  GameState& s = romeDesk.ctx.state();
  // A computer army (Numidia's) beside one of Carthage's armies, at war with it.
  int victim = -1, raider = -1;
  for (int a = 0; a < s.armiestotal && (victim < 0 || raider < 0); ++a) {
    if (s.armies[a].nat == carthage && s.armies[a].under != -1 && victim < 0) victim = a;
    if (s.armies[a].nat == 5 && s.armies[a].under != -1 && raider < 0) raider = a;
  }
  ASSERT_GE(victim, 0);
  ASSERT_GE(raider, 0);
  const TCoords beside{static_cast<int16_t>(s.armies[victim].crds.xcrd + 1), s.armies[victim].crds.ycrd};
  ASSERT_GE(s.mapdata[beside.xcrd][beside.ycrd], 2) << "the square beside Carthage's army is not land";
  ASSERT_LE(s.mapdata[beside.xcrd][beside.ycrd], 11) << "the square beside Carthage's army is taken";
  s.mapdata[s.armies[raider].crds.xcrd][s.armies[raider].crds.ycrd] = s.armies[raider].under;
  s.armies[raider].crds = beside;
  SetArmySquare(romeDesk.ctx, raider);
  SetRelation(romeDesk.ctx, 5, carthage, relWar);
  const int battlesShown = romeDesk.ui.battlesStarted;

  ArmyAttacksArmy(romeDesk.ctx, raider, victim);
  EXPECT_TRUE(s.battleon);
  EXPECT_EQ(romeDesk.ui.battlesStarted, battlesShown) << "the battle was shown at Rome's desk";
  NextPlayer(romeDesk.ctx);  // the desk's next command: the battle is fought meanwhile
  EXPECT_FALSE(s.battleon);
  EXPECT_EQ(romeDesk.ui.battleOversShown, 0) << "Rome was shown a battle it did not fight";
  ASSERT_TRUE(game.EndTurn());

  passUntil(carthage);
  Machine& carthageDesk = *desks[carthage];
  MailGame carthageGame(carthageDesk.ctx, carthageDesk.ledgerFolder);
  const std::vector<TurnReport> reports = OpenTurn(carthageGame, post.bytes, Passwords().at(carthage));
  ASSERT_FALSE(reports.empty());
  const TurnReport& battle = reports.front();
  EXPECT_EQ(battle.nation, carthage);
  ASSERT_GE(battle.lines.size(), 2u);
  EXPECT_EQ(battle.lines[0], "While you were away a battle was fought.");
  EXPECT_NE(battle.lines[1].find("defeats"), std::string::npos) << battle.lines[1];
}

// The challenging computer leads the nations the game was made with, on every desk, whatever
// each desk's own choice is; the desk's choice is back once the game by mail ends there.
TEST_F(MailGameTest, TheGamesChoiceOfComputerTravelsWithIt) {
  Machine creator(FreshFolder("computer-creator"));
  NewThreeHumanGame(creator.ctx, 17);
  creator.ctx.challenging.set(2).set(9);
  Post post;
  {
    MailGame game(creator.ctx, creator.ledgerFolder);
    post.Watch(game);
    ASSERT_TRUE(game.Create(Passwords(), LeastCost()).ok);
  }
  EXPECT_EQ(post.header.challenging, (1u << 2) | (1u << 9));
  Machine player(FreshFolder("computer-player"));
  NewThreeHumanGame(player.ctx, 17);
  player.ctx.challenging.set();  // this desk would lead every computer nation by the challenging one
  {
    MailGame game(player.ctx, player.ledgerFolder);
    post.Watch(game);
    OpenTurn(game, post.bytes, Passwords().at(post.header.onturn));
    EXPECT_EQ(player.ctx.challenging, std::bitset<nationcount>((1u << 2) | (1u << 9)));
    ASSERT_TRUE(game.EndTurn());
    EXPECT_EQ(post.header.challenging, (1u << 2) | (1u << 9));
  }
  EXPECT_TRUE(player.ctx.challenging.all());
}

// One human attacks another: the player at the desk leads the own side, the general the absent one.
TEST_F(MailGameTest, TheAbsentSideOfADeskBattleIsLedByTheGeneral) {
  Machine romeDesk(FreshFolder("hvh-rome"));
  NewThreeHumanGame(romeDesk.ctx, 5);
  GameState& s = romeDesk.ctx.state();
  romeDesk.ctx.play.away = 1u << carthage | 1u << macedonia;
  int attacker = -1, defender = -1;
  for (int a = 0; a < s.armiestotal; ++a) {
    if (s.armies[a].nat == rome && attacker < 0) attacker = a;
    if (s.armies[a].nat == carthage && defender < 0) defender = a;
  }
  ASSERT_GE(attacker, 0);
  ASSERT_GE(defender, 0);
  s.attarmy = static_cast<int16_t>(attacker);
  s.defarmy = static_cast<int16_t>(defender);
  SetUpBattle(romeDesk.ctx);
  EXPECT_FALSE(BattleOfAbsentPlayers(romeDesk.ctx));
  TBattleMap field(romeDesk.ctx);
  field.concludeBattle = false;
  field.StartBattle();
  EXPECT_FALSE(field.compgen[0]);
  EXPECT_TRUE(field.compgen[1]);
  // The absent defender has deployed by itself; the attacker, at the desk, deploys now.
  EXPECT_EQ(s.batside, 0);
  EXPECT_FALSE(s.deployed);
  EXPECT_FALSE(field.IsComputerSide());
}

// An absent player's leader falls: the "End of Game" report waits for him in the turn files, and
// when the last human leaves, the last file says the game is over and carries it to him.
TEST_F(MailGameTest, AnAbsentLeadersFallAndTheGamesEndTravelInTheFiles) {
  auto desks = Machines(42, "fall");
  Post post = CreateThreeHumanGame(42, "fall");
  const int player = post.header.onturn;
  Machine& desk = *desks[player];
  MailGame game(desk.ctx, desk.ledgerFolder);
  post.Watch(game);
  OpenTurn(game, post.bytes, Passwords().at(player));
  GameState& s = desk.ctx.state();
  std::vector<int> others;
  for (const auto& [nation, password] : Passwords())
    if (nation != player) others.push_back(nation);

  // Both other leaders fall while their players are away.
  std::map<int, std::string> fallenLeaders;
  for (int fallen : others) {
    fallenLeaders[fallen] = std::string(Text(s.nations[fallen].leader));
    HumanLeaderFalls(desk.ctx, fallen);
    EXPECT_EQ(s.nations[fallen].human, 0);
  }
  EXPECT_TRUE(desk.ui.humanLeaderFalls.empty()) << "the desk was shown another player's fall";
  // The last human abdicates: nobody is left, and the last file says so.
  ASSERT_EQ(desk.ui.policy.confirm, Answer::Yes);
  Abdicate(desk.ctx);
  game.AfterPlay();
  ASSERT_TRUE(game.Written());
  EXPECT_EQ(post.header.onturn, noNationOnTurn);
  EXPECT_EQ(post.header.signer, player);

  Machine& fallenDesk = *desks[others.front()];
  MailGame last(fallenDesk.ctx, fallenDesk.ledgerFolder);
  ASSERT_TRUE(last.Open(post.bytes, "last.mvturn").ok);
  ASSERT_TRUE(last.Unlock("").ok) << "a finished game asks no password";
  int falls = 0;
  for (const TurnReport& report : last.TakeReports()) {
    if (report.lines.empty() || report.lines.front() != "End of Game") continue;
    ++falls;
    ASSERT_GE(report.lines.size(), 3u);
    EXPECT_EQ(report.lines[1], "The game is over for " + fallenLeaders[report.nation] + " the leader of " +
                                   NationName(fallenDesk.ctx.state(), report.nation) + ".");
  }
  EXPECT_EQ(falls, 2);
}

}  // namespace
}  // namespace marevast::test
