// A game driven through its session alone, with no window at all: a whole turn, a save and an
// open (a damaged file and an unwritable one included), a new game over one in progress, and a
// battle's start and reset.
#include "session/GameSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "state/HeadlessFrontend.h"
#include "state/SavedGame.h"
#include "support/SmallWorld.h"
#include "support/TestFiles.h"
#include "turns/PickLeaders.h"
#include "views/DialogRunner.h"
#include "views/Information.h"

namespace marevast {
namespace {

// The rules tell the frontend that a battle they set up begins; the program's main window then
// begins it in its session, and so does this frontend.
class SessionFrontend : public HeadlessFrontend {
 public:
  // The base class goes first and keeps the count that the battle test reads. BeginBattle then
  // runs inside the call by which the rules announce the battle, so the session is already in it
  // when the click returns.
  void StartBattle() override {
    HeadlessFrontend::StartBattle();
    if (session) session->BeginBattle();
  }
  // Set in SetUp, because the session is itself constructed with a reference to this frontend.
  // Until then a battle is merely recorded.
  GameSession* session = nullptr;
};

class GameSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.session = &session;
    session.UseGameFiles(MAREVAST_SCENARIO_FILE);
  }
  // Paths that were noted but never written do no harm, since remove just returns false for them.
  void TearDown() override {
    for (const std::string& path : made) std::filesystem::remove(path);
  }

  // A new game on the shipped scenario whose first nation on turn a human leads, played up to his
  // first turn. Returns that nation.
  int HumanGame() {
    const FileResult started = session.StartNewGame(5);
    EXPECT_TRUE(started) << started.message;
    // StartNewGame has already settled whose turn is first. That nation is given to a human before
    // BeginPlay, so that play stops at once for him and does not run on as a computer's turn.
    const int human = s().turn;
    LeaderChoices leaders = CurrentLeaders(s());
    leaders[human].human = true;
    ApplyLeaderChoices(session.Context(), leaders);
    session.BeginPlay();
    return human;
  }
  // Notes the path before the file exists, so it is removed even when the test stops halfway.
  std::string Made(const std::string& name) { return made.emplace_back(TempPath(name)); }
  GameState& s() { return session.State(); }
  std::tuple<int, int, int> Calendar() { return {s().year, s().season, s().week}; }

  SessionFrontend ui;
  DialogRunner dialogs;
  // Declared after ui and dialogs because it holds references to them: members are built in this
  // order and destroyed in reverse, so the session goes first.
  GameSession session{ui, dialogs};
  std::vector<std::string> made;
};

TEST_F(GameSessionTest, AWholeTurnEndsWithTheNextHumanTurn) {
  const int human = HumanGame();
  ASSERT_TRUE(session.InProgress());
  ASSERT_EQ(s().turn, human);
  const auto week = Calendar();
  const std::size_t titles = ui.titles.size();
  // The whole state before the turn, kept to see afterwards which nations have changed.
  const auto others = std::make_unique<GameState>(s());

  ASSERT_TRUE(session.EndTurn());

  EXPECT_EQ(s().turn, human) << "the only human's turn comes round again";
  EXPECT_EQ(s().playpos, others->playpos);
  EXPECT_NE(Calendar(), week) << "a whole cycle was played";
  EXPECT_FALSE(s().battleon);
  EXPECT_GT(ui.titles.size(), titles) << "his next turn began with its title";
  // One changed nation among those with unity above 0 is enough, since a computer nation may end
  // its turn as it began.
  bool computerPlayed = false;
  for (int n = 0; n < nationcount; ++n)
    if (n != human && s().nations[n].unity > 0)
      computerPlayed = computerPlayed || !(s().nations[n] == others->nations[n]);
  EXPECT_TRUE(computerPlayed);
}

TEST_F(GameSessionTest, ASavedGameOpensAsItWasSaved) {
  HumanGame();
  EXPECT_FALSE(session.HasFile()) << "a new game has no file of its own";
  const std::string path = Made("game.sav");
  ASSERT_TRUE(session.SaveAs(path));
  EXPECT_TRUE(session.HasFile());
  EXPECT_EQ(session.FilePath(), path);
  // Encoded from memory after the save, so the next line shows that the file holds just the state
  // in play.
  const std::vector<uint8_t> saved = EncodeSavedGame(s());
  EXPECT_EQ(FileBytes(path), saved);

  ASSERT_TRUE(session.EndTurn());
  // Without this difference, an Open that did nothing would pass the checks below.
  ASSERT_NE(EncodeSavedGame(s()), saved) << "the game played on";
  bool closed = false;
  // The true makes the opened file the game's own, the one Save writes to. The callback runs when
  // the game in progress gives way to the opened one.
  ASSERT_TRUE(session.Open(path, true, [&] { closed = true; }));
  EXPECT_TRUE(closed);
  EXPECT_EQ(EncodeSavedGame(s()), saved);
  EXPECT_EQ(session.FilePath(), path);
  EXPECT_TRUE(session.HasFile());

  // Save writes the game's own file again.
  ASSERT_TRUE(session.EndTurn());
  ASSERT_TRUE(session.Save());
  EXPECT_EQ(FileBytes(path), EncodeSavedGame(s()));
}

TEST_F(GameSessionTest, AnAutosaveOpenedIsNotTheGamesOwnFile) {
  HumanGame();
  const std::string path = Made("autosave.sav");
  ASSERT_TRUE(session.SaveAs(path));
  // SaveAs had just made this the game's own file; opening it with false takes that away, although
  // the path is the same.
  ASSERT_TRUE(session.Open(path, false));
  EXPECT_FALSE(session.HasFile());
  EXPECT_FALSE(session.Save()) << "Save needs a name of the player's own";
}

TEST_F(GameSessionTest, AFileThatIsNoSavedGameLeavesTheGamePlaying) {
  HumanGame();
  const std::string good = Made("good.sav");
  ASSERT_TRUE(session.SaveAs(good));
  const std::vector<uint8_t> bytes = FileBytes(good);
  // The game moves on from what good.sav holds, so a refused file that still changed the state
  // would show.
  ASSERT_TRUE(session.EndTurn());

  struct Case {
    const char* what;
    std::string path;
    std::string message;
  };
  const std::string cut = Made("cut.sav");
  WriteBytes(cut, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 5000));
  // Not noted for removal, because the test depends on this file never being there.
  const std::string missing = TempPath("missing.sav");
  const Case cases[] = {
      {"cut short", cut,
       "The file " + cut + " is not a saved game of Marevast 2: it ends after 5000 bytes, before the game does."},
      {"missing", missing, "Cannot open file " + missing + ": there is no such file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = std::make_unique<GameState>(s());
    ui.messages.clear();
    bool closed = false;
    const FileResult opened = session.Open(c.path, true, [&] { closed = true; });
    EXPECT_FALSE(opened);
    EXPECT_EQ(opened.message, c.message);
    // The player sees one message, the same text that the result carries.
    EXPECT_EQ(ui.messages, std::vector<std::string>{c.message});
    EXPECT_FALSE(closed) << "the game in progress was closed for a file that is refused";
    EXPECT_TRUE(s() == *before);
    EXPECT_EQ(session.FilePath(), good);
  }
}

TEST_F(GameSessionTest, SaveAsWhereNothingCanBeWrittenKeepsTheGamesFile) {
  HumanGame();
  const std::string path = Made("kept.sav");
  ASSERT_TRUE(session.SaveAs(path));
  const FileResult saved = session.SaveAs("/nonexistent-folder/game.sav");
  EXPECT_FALSE(saved);
  // The failure is both shown and returned, and the earlier file stays the one that Save would
  // write.
  EXPECT_EQ(ui.messages.back(), saved.message);
  EXPECT_EQ(session.FilePath(), path);
  EXPECT_TRUE(session.HasFile());
}

TEST_F(GameSessionTest, ANewGameOverOneInProgress) {
  HumanGame();
  const auto before = std::make_unique<GameState>(s());
  bool closed = false;
  const auto close = [&] { closed = true; };

  // The answers are prepared before the call because the question is asked inside it.
  ui.answers = {Answer::No};
  EXPECT_FALSE(session.NewGame(9, close));
  EXPECT_EQ(ui.confirmations.back(), "Are you sure you want to start a new game ?");

  // A scenario that cannot be read is found out before the game in progress is given up.
  const std::string missing = TempPath("missing.DAT");
  session.UseGameFiles(missing);
  // The player agrees this time, so the refusal can come only from the unreadable scenario.
  ui.answers = {Answer::Yes};
  EXPECT_FALSE(session.NewGame(9, close));
  EXPECT_EQ(ui.messages.back(), "Cannot open file " + missing + ": there is no such file.");
  EXPECT_FALSE(closed);
  // UseGameFiles has changed the path in the state, so that is the one difference allowed;
  // everything else must be as it was.
  GameState expected = *before;
  expected.datapath = missing;
  EXPECT_TRUE(s() == expected);

  session.UseGameFiles(MAREVAST_SCENARIO_FILE);
  ui.answers = {Answer::Yes};
  EXPECT_TRUE(session.NewGame(9, close));
  EXPECT_TRUE(closed);
  EXPECT_FALSE(session.InProgress()) << "the new game waits for its leaders";
}

TEST_F(GameSessionTest, AHumanArmyAttacksAndTheBattleBeginsThenIsReset) {
  // The position is built in a world of its own and then copied over the session's state. The army
  // indices stay valid because the whole state is copied.
  SmallWorld w;
  w.s().nations[0].human = 1;
  w.s().nations[0].viewx = 30;
  w.s().nations[0].viewy = 30;
  w.SetRelation(0, 1, relWar);
  const int attacker = w.AddArmy(0, {50, 50}, {{0, 1000}});
  const int defender = w.AddArmy(1, {51, 50}, {{0, 1000}});
  s() = w.s();
  TUnitMap& map = session.UnitMap();
  map.InitializeForm();
  ShowNationStatus(session.Context(), 0);  // the information text of the turn, until the battle
  // Makes sure there is text to clear; otherwise the check for -1 after the battle begins would
  // prove nothing.
  ASSERT_GE(s().infolast, 0);

  // The first click picks the army at 50, 50 and the second sends it against the enemy on the next
  // square. The two nations are at war, so this is an attack.
  map.UnitMapClick(MouseButton::Left, {50, 50});
  map.UnitMapClick(MouseButton::Left, {51, 50});

  EXPECT_EQ(ui.battlesStarted, 1);
  ASSERT_TRUE(s().battleon);
  EXPECT_EQ(s().attarmy, attacker);
  EXPECT_EQ(s().defarmy, defender);
  EXPECT_EQ(session.Battlefield().infonation, 0) << "the human side's information window stands by the field";
  EXPECT_EQ(s().infolast, -1) << "the information text is cleared for the battle";
  EXPECT_EQ(std::string(s().infolines[0]), "");

  session.ResetBattle();
  EXPECT_FALSE(s().battleon);
  EXPECT_FALSE(s().deployed);
}

}  // namespace
}  // namespace marevast
