// Where the programs find the game directory: the working directory, an install beside the
// program (wherever its prefix was moved), a broken install (which must name its own missing
// file), and the folders a program adds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "state/GameDirectory.h"
#include "support/TestFiles.h"

namespace marevast {
namespace {

namespace fs = std::filesystem;

// A scratch tree: work/ (the working directory), prefix/bin (the program's folder),
// prefix/share/marevast2 (its installed game directory) and extra/ (a folder a program adds).
class GameDirectory : public ::testing::Test {
 protected:
  void SetUp() override { MakeTree(); }
  void TearDown() override { fs::remove_all(root); }

  void MakeTree() const {
    fs::remove_all(root);
    for (const fs::path& dir : {work, bin, extra}) fs::create_directories(dir);
  }

  static void PutScenario(const fs::path& dir) {
    fs::create_directories(dir);
    std::ofstream(dir / scenarioFileName) << "scenario";
  }
  fs::path Found() const { return FindGameDirectory(GameDirectoryCandidates(work, bin, {extra})); }

 public:
  const fs::path root = TempPath("gamedir");
  const fs::path work = root / "work";
  const fs::path bin = root / "prefix" / "bin";
  const fs::path installed = root / "prefix" / "share" / "marevast2";
  const fs::path extra = root / "extra";
};

TEST_F(GameDirectory, TheFirstFolderHoldingTheScenarioWins) {
  // What each case puts where, and which folder answers.
  struct Case {
    const char* what;
    bool inWork, inInstalled, inExtra;
    const fs::path GameDirectory::*expected;
  } cases[] = {
      {"the working directory before an install", true, true, true, &GameDirectory::work},
      {"an install found from the program's folder", false, true, true, &GameDirectory::installed},
      {"a folder the program adds, last", false, false, true, &GameDirectory::extra},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeTree();
    if (c.inWork) PutScenario(work);
    if (c.inInstalled) PutScenario(installed);
    if (c.inExtra) PutScenario(extra);
    EXPECT_EQ(Found(), this->*c.expected);
  }
}

TEST_F(GameDirectory, ABrokenInstallIsTheAnswerSoItsMissingScenarioIsNamed) {
  fs::create_directories(installed / "WAVS");
  EXPECT_EQ(Found(), installed);
  EXPECT_FALSE(fs::exists(Found() / scenarioFileName));
}

TEST_F(GameDirectory, WithNoInstallTheWorkingDirectoryIsTheAnswer) {
  fs::remove_all(extra);
  const auto candidates = GameDirectoryCandidates(work, bin);
  for (auto dir = candidates.begin() + 1; dir != candidates.end(); ++dir)
    if (fs::exists(*dir)) GTEST_SKIP() << "this machine has the game installed in " << *dir;
  EXPECT_EQ(FindGameDirectory(candidates), work);
}

TEST_F(GameDirectory, AFolderNamedLikeTheScenarioIsNotTheScenario) {
  fs::create_directories(work / scenarioFileName);
  PutScenario(installed);
  EXPECT_EQ(Found(), installed);
}

TEST_F(GameDirectory, CandidatesComeInOrderOnceEachAndClean) {
  const auto candidates = GameDirectoryCandidates(work, bin, {installed, work / "." / ".." / "work"});
  ASSERT_GE(candidates.size(), 3u);
  EXPECT_EQ(candidates[0], work);
  EXPECT_EQ(candidates[1], installed) << "the game directory beside the program comes second";
  EXPECT_EQ(std::count(candidates.begin(), candidates.end(), installed), 1);
  EXPECT_EQ(std::count(candidates.begin(), candidates.end(), work), 1);
}

TEST(ProgramFolder, IsTheFolderOfThisTestProgram) {
  const fs::path folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(folder.is_absolute());
  EXPECT_TRUE(fs::is_regular_file(folder / "test_state")) << folder;
}

}  // namespace
}  // namespace marevast
