// Every damaged file the loaders must refuse, one of each kind, and every input the fuzzers ever
// found (tests/regression/<loader>/) with the fuzzers' seeds (fuzz/corpus/<loader>/): each is
// loaded as the game loads it and, when accepted, played on with every invariant checked.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "combat/BattleChecks.h"
#include "state/FileIO.h"
#include "state/HeadlessFrontend.h"
#include "state/SavedGame.h"
#include "state/ScenarioFile.h"
#include "support/GameFileTrial.h"
#include "support/TestFiles.h"

namespace marevast {
namespace {

const std::string regression = std::string(MAREVAST_SOURCE_DIR) + "/tests/regression/";
const std::string corpus = std::string(MAREVAST_SOURCE_DIR) + "/fuzz/corpus/";

// Built on the first call and kept for the whole run. A failed TrialBase is kept too, as null, so
// each test checks for null first and skips. The state is handed out as const, so one test can't
// alter the start of the next.
const GameState* Base() {
  static std::unique_ptr<GameState> base = [] {
    auto s = std::make_unique<GameState>();
    std::string why;
    return TrialBase(MAREVAST_SCENARIO_FILE, *s, why) ? std::move(s) : nullptr;
  }();
  return base.get();
}

// Checks the read with EXPECT_TRUE because the ASSERT macros return without a value and so need a
// void function. After a failed read the test is already marked as failed and goes on with
// whatever the vector holds.
std::vector<uint8_t> Bytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(ReadWholeFile(path, 1 << 20, bytes)) << path;
  return bytes;
}

// Loads path as the game's Open command does, over a game in progress; the message must be
// exactly `expected` and the game as it was.
void ExpectSavedGameRefused(const std::string& path, const std::string& expected) {
  SCOPED_TRACE(path);
  HeadlessFrontend ui;
  GameContext ctx(ui);
  ctx.state() = *Base();
  // The copy must be taken before LoadGame runs, since the last check compares with it. A loader
  // that wrote some fields and then refused the file would show up as a difference.
  auto before = std::make_unique<GameState>(ctx.state());
  FileResult result = LoadGame(ctx, path, CheckBattleInProgress);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.message, expected);
  // The player must be told exactly once: no message, a second one or a wording other than the
  // expected one fails here.
  EXPECT_EQ(ui.messages, std::vector<std::string>{expected});
  EXPECT_TRUE(ctx.state() == *before) << "a refused file changed the game";
}

// Reads path as the scenario at program start or New game; likewise.
void ExpectScenarioRefused(const std::string& path, const std::string& expected) {
  SCOPED_TRACE(path);
  HeadlessFrontend ui;
  GameContext ctx(ui);
  ctx.state() = *Base();
  // This ReadScenario gets no path argument, so the path is handed over in the state. It is set
  // before the copy below is taken; set afterwards, the test's own edit could count as a change
  // made by the loader.
  ctx.state().datapath = path;
  auto before = std::make_unique<GameState>(ctx.state());
  FileResult result = ReadScenario(ctx);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.message, expected);
  EXPECT_EQ(ui.messages, std::vector<std::string>{expected});
  EXPECT_TRUE(ctx.state() == *before) << "a refused file changed the game";
}

TEST(DamagedFiles, EachKindIsRefusedWithItsFirstFaultAndTheGameUntouched) {
  if (!Base()) GTEST_SKIP() << "the world data is not built yet";
  struct Case {
    const char* file;
    // The part of the message between the last colon and the closing full stop, which the loops
    // below add. For year-0.sav the message ends in "Marevast 2: the game has year 0, outside
    // 1..270."
    const char* fault;
  };
  const Case saved[] = {
      {"treasury-near-2-31.sav", "nation 0 has money 2147483000, outside -999999999..999999999"},
      {"mobrate-30000.sav", "nation 0 has mobrate 30000, outside 0..100"},
      {"city-pop-minus-1.sav", "city 0 (Roma) has pop -1, outside 0..32767"},
      {"army-morale-minus-32768.sav", "army 0 has morale -32768, outside 0..1000"},
      {"relations-not-symmetric.sav", "relations not symmetric: nation 0 to 1 is 3, 1 to 0 is 0"},
      {"even-week.sav", "the game has week 2, not one of 1, 3, 5, 7, 9, 11"},
      {"year-minus-5.sav", "the game has year -5, outside 1..270"},
      {"all-zero.sav", "the game has week 0, not one of 1, 3, 5, 7, 9, 11"},
      {"year-0.sav", "the game has year 0, outside 1..270"},
      {"attack-pause-32767.sav", "nation 0 has attack pause 32767, outside 0..30"},
      {"army-of-655340-men.sav", "army 0 has troops 655340, outside 0..100000"},
      {"battle-same-army.sav", "attarmy and defarmy are the same army"},
      {"battle-unit-32767-men.sav", "battle record 0: does not match unit slot 0 of its army"},
      {"battle-empty-block.sav", "the battle's armies 23 and 2 stand 7 squares apart, not beside each other"},
  };
  for (const Case& c : saved) {
    std::string path = regression + "savedgame/" + c.file;
    ExpectSavedGameRefused(path, "The file " + path + " is not a saved game of Marevast 2: " + c.fault + ".");
  }
  const Case scenarios[] = {
      {"mobrate-20000.dat", "nation 0 has mobrate 20000, outside 0..100"},
      {"treasury-near-minus-2-31.dat", "nation 0 has money -2147483000, outside -999999999..999999999"},
      {"all-zero.dat", "unit type 0 has maxsize 0, outside 1..32767"},
  };
  for (const Case& c : scenarios) {
    std::string path = regression + "scenario/" + c.file;
    ExpectScenarioRefused(path, "The file " + path + " is not a scenario file of Marevast 2: " + c.fault + ".");
  }
}

// Files at the edges of what the loader accepts: the rules play on from each for 48 cycles, with
// both trial seeds and every invariant checked after every turn.
TEST(ExtremeFiles, EachPlaysFortyEightCyclesWithEveryInvariantHolding) {
  if (!Base()) GTEST_SKIP() << "the world data is not built yet";
  for (const char* file :
       {"play-nation-population-0.sav", "play-nation-population-minus-1.sav", "play-nation-population-minus-2-31.sav",
        "play-every-city-pop-32767.sav", "play-every-city-wealth-10000.sav", "play-unity-minus-10000.sav",
        "play-every-band-32766-men.sav", "play-last-week-of-1-bc.sav"}) {
    FileTrial trial = TrySavedGame(*Base(), Bytes(regression + "savedgame/" + file), TrialPlay{48});
    // Acceptance is checked apart from the fault, because a refused file can have an empty fault
    // too; without this line a stricter loader would let the test pass with nothing played.
    EXPECT_TRUE(trial.accepted) << file << ": " << trial.message;
    EXPECT_EQ(trial.fault, "") << file;
  }
}

TEST(DamagedFiles, APipeAFolderOrAMissingFileIsRefusedAtOnce) {
  if (!Base()) GTEST_SKIP() << "the world data is not built yet";
  std::string dir = TempPath("not_files");
  // A pipe left by an earlier run would make mkfifo fail, as it doesn't replace an existing path.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir + "/folder.sav");
  std::string pipe = dir + "/pipe.sav";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);  // nobody writes to it: reading it would wait for ever
  const std::pair<std::string, std::string> cases[] = {
      {pipe, "it is a named pipe, not a file"},
      {dir + "/folder.sav", "it is a folder, not a file"},
      {dir + "/missing.sav", "there is no such file"},
      {"/dev/null", "it is a device, not a file"},
      {"", "no file name was given"},
  };
  for (const auto& [path, why] : cases) {
    // Both loaders must give the same words here, with nothing about a saved game or scenario
    // format, because these paths fail before any contents are judged.
    ExpectSavedGameRefused(path, "Cannot open file " + path + ": " + why + ".");
    ExpectScenarioRefused(path, "Cannot open file " + path + ": " + why + ".");
  }
  std::filesystem::remove_all(dir);
}

// Regression files may be accepted or refused, as long as the trial reports no fault; seeds from
// the corpus must also be accepted.
TEST(FoundFiles, EverySavedGameTheFuzzerMetLoadsSoundlyOrIsRefused) {
  if (!Base()) GTEST_SKIP() << "the world data is not built yet";
  std::vector<std::string> files = FilesIn(regression + "savedgame");
  for (const std::string& f : FilesIn(corpus + "savedgame")) files.push_back(f);
  for (const std::string& path : files) {
    FileTrial trial = TrySavedGame(*Base(), Bytes(path));
    EXPECT_EQ(trial.fault, "") << path;
    // The folder is recognised by this piece of its path, which has to match the end of the corpus
    // constant; if only one of the two changed, the acceptance check would silently stop running.
    if (path.find("/fuzz/corpus/") != std::string::npos) {
      EXPECT_TRUE(trial.accepted) << path << ": " << trial.message;
    }
  }
}

TEST(FoundFiles, EveryScenarioTheFuzzerMetLoadsSoundlyOrIsRefused) {
  if (!Base()) GTEST_SKIP() << "the world data is not built yet";
  std::vector<std::string> files = FilesIn(regression + "scenario");
  for (const std::string& f : FilesIn(corpus + "scenario")) files.push_back(f);
  for (const std::string& path : files) {
    // Unlike TrySavedGame, TryScenario gets no base state, only the file's bytes; Base() serves
    // here just to skip the test when the world data is missing.
    FileTrial trial = TryScenario(Bytes(path));
    EXPECT_EQ(trial.fault, "") << path;
    if (path.find("/fuzz/corpus/") != std::string::npos) {
      EXPECT_TRUE(trial.accepted) << path << ": " << trial.message;
    }
  }
}

}  // namespace
}  // namespace marevast
