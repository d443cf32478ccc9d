// The fuzzer's seeds and every turn file it ever found (tests/regression/turnfile/) opened as the
// game opens them and, when accepted, played on with every invariant checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "MailTestGame.h"
#include "state/FileIO.h"
#include "support/TurnFileTrial.h"
#include "turns/TurnSequence.h"

namespace marevast::test {
namespace {

class TurnFileTrialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!TrialBase(MAREVAST_SCENARIO_FILE, base, why)) GTEST_SKIP() << why;
  }
  GameState base;
};

TEST_F(TurnFileTrialTest, EverySeedAndEveryFoundInputPlaysOnOrIsRefusedCleanly) {
  const std::string source = MAREVAST_SOURCE_DIR;
  std::vector<std::string> files = FilesIn(source + "/fuzz/corpus/turnfile");
  ASSERT_FALSE(files.empty()) << "the fuzzer has no seeds";
  for (const std::string& found : FilesIn(source + "/tests/regression/turnfile")) files.push_back(found);
  for (const std::string& path : files) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(path, 1 << 21, bytes).ok) << path;
    const FileTrial trial = TryTurnFile(base, bytes);
    EXPECT_EQ(trial.fault, "") << path;
  }
}

// The re-signed pass reaches the game inside: a real turn file, its keys replaced, plays its
// turn and the file it makes is read back.
TEST_F(TurnFileTrialTest, ARealTurnIsPlayedThroughTheTrial) {
  const std::vector<uint8_t> bytes = CreateThreeHumanGame(8, "trial").bytes;
  const FileTrial trial = TryTurnFile(base, bytes);
  EXPECT_TRUE(trial.accepted) << trial.message;
  EXPECT_EQ(trial.fault, "");
  std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + 1000);
  const FileTrial refused = TryTurnFile(base, cut);
  EXPECT_FALSE(refused.accepted);
  EXPECT_EQ(refused.fault, "");
}

}  // namespace
}  // namespace marevast::test
