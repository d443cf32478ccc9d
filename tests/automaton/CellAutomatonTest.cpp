#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "automaton/CellAutomaton.h"
#include "state/GameContext.h"
#include "state/HeadlessFrontend.h"
#include "support/TestFiles.h"

namespace marevast {
namespace {

constexpr uint8_t white = 0, red = 1, blue = 2, green = 3;

std::vector<uint8_t> Row(const CellPicture& picture, int y) {
  return {picture.states.begin() + y * picture.width, picture.states.begin() + (y + 1) * picture.width};
}

std::string TempDir(const std::string& name) {
  const std::string dir = TempPath(name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directory(dir);
  return dir;
}

uint32_t U32At(const std::vector<uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t U16At(const std::vector<uint8_t>& b, std::size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

CellAutomaton::SeedSource FixedSeed(uint32_t seed) {
  return [seed] { return seed; };
}

const CellRule countingRule = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1};

TEST(CellAutomaton, BeforeTheFirstPatternThePictureIsWhiteAndNamedAfterAnAllZeroRule) {
  CellAutomaton automaton(FixedSeed(1));
  for (uint8_t state : automaton.picture().states) ASSERT_EQ(state, white);
  EXPECT_EQ(automaton.picture().width, 300);
  EXPECT_EQ(automaton.picture().height, 400);
  EXPECT_EQ(automaton.PictureName(), "ca0000000000.BMP");
}

TEST(CellAutomaton, GenerationZeroIsWhiteWithTwelveRedCellsInTheMiddle) {
  for (const CellRule& rule : {countingRule, CellRule{3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, CellRule{}}) {
    CellAutomaton automaton(FixedSeed(1));
    automaton.GrowPattern(rule);
    std::vector<uint8_t> row = Row(automaton.picture(), 0);
    for (int x = 0; x < 300; ++x) EXPECT_EQ(row[x], x >= 144 && x <= 155 ? red : white) << "column " << x;
  }
}

// Rows worked out by hand: each cell takes rule[left + itself + right], a cell beyond the ends counting 0.
TEST(CellAutomaton, NextGenerationFollowsTheRuleOfNeighbourhoodSums) {
  struct Case {
    std::vector<uint8_t> row;
    CellRule rule;
    std::vector<uint8_t> next;
  };
  const Case cases[] = {
      // sums 1, 3, 6, 5, 3
      {{0, 1, 2, 3, 0}, countingRule, {1, 3, 2, 1, 3}},
      // sums 4, 6, 6, 6, 4
      {{1, 3, 2, 1, 3}, countingRule, {0, 2, 2, 2, 0}},
      // sums 2, 4, 6, 4, 2
      {{0, 2, 2, 2, 0}, countingRule, {2, 0, 2, 0, 2}},
      // the end cells see one neighbour fewer: sums 6, 9, 9, 6
      {{3, 3, 3, 3}, {0, 0, 0, 0, 0, 0, 1, 0, 0, 2}, {1, 2, 2, 1}},
      // a lone cell has only itself
      {{3}, {0, 0, 0, 2, 0, 0, 0, 0, 0, 0}, {2}},
      // an empty row with rule[0] set takes that state everywhere
      {{0, 0, 0}, {green, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {green, green, green}},
  };
  for (const Case& c : cases) EXPECT_EQ(NextGeneration(c.row, c.rule), c.next);
}

TEST(CellAutomaton, TheSeedRowGrowsDownThePicture) {
  // Only a sum of 1 makes a red cell: the block of twelve dies and its two outer neighbours light
  // up, then each of the two lights its own neighbours.
  CellAutomaton automaton(FixedSeed(1));
  automaton.GrowPattern({0, red, 0, 0, 0, 0, 0, 0, 0, 0});
  const CellPicture& p = automaton.picture();
  auto redColumns = [&](int y) {
    std::vector<int> columns;
    for (int x = 0; x < 300; ++x)
      if (p.At(x, y) == red) columns.push_back(x);
    return columns;
  };
  EXPECT_EQ(redColumns(1), (std::vector<int>{143, 156}));
  EXPECT_EQ(redColumns(2), (std::vector<int>{142, 143, 144, 155, 156, 157}));
  for (int y = 0; y + 1 < 400; ++y) ASSERT_EQ(Row(p, y + 1), NextGeneration(Row(p, y), automaton.rule())) << y;
}

TEST(CellAutomaton, ABackgroundRuleColoursTheWhiteFarFromTheSeedFromGenerationOne) {
  CellAutomaton automaton(FixedSeed(1));
  automaton.GrowPattern({blue, 0, 0, 0, red, 0, 0, 0, 0, 0});
  const CellPicture& p = automaton.picture();
  EXPECT_EQ(p.At(0, 0), white);
  EXPECT_EQ(p.At(0, 1), blue);
  EXPECT_EQ(p.At(299, 1), blue);
  EXPECT_EQ(p.At(150, 1), white) << "inside the seed block the sum is 3";
  // Then the end cells see two blue cells (sum 4, red), the inner ones three (sum 6, white).
  EXPECT_EQ(p.At(0, 2), red);
  EXPECT_EQ(p.At(299, 2), red);
  EXPECT_EQ(p.At(10, 2), white);
}

TEST(CellAutomaton, ANewPatternDrawsItsRuleAfreshFromTheClockSeedAndNamesThePictureAfterIt) {
  uint32_t clock = 1000;
  CellAutomaton automaton([&clock] { return clock; });
  automaton.NewPattern();
  const CellRule first = automaton.rule();
  for (uint8_t entry : first) EXPECT_LT(entry, automatonstates);
  std::string digits;
  for (uint8_t entry : first) digits += static_cast<char>('0' + entry);
  EXPECT_EQ(automaton.PictureName(), "ca" + digits + ".BMP");
  EXPECT_TRUE(std::regex_match(automaton.PictureName(), std::regex("ca[0-3]{10}\\.BMP")));

  // The same clock gives the same rule again: the generator is seeded anew for every pattern.
  automaton.NewPattern();
  EXPECT_EQ(automaton.rule(), first);

  // The pattern drawn is the one of the rule drawn.
  CellAutomaton grown(FixedSeed(1));
  grown.GrowPattern(first);
  EXPECT_EQ(automaton.picture().states, grown.picture().states);

  // Other clock readings give other rules.
  bool differs = false;
  for (clock = 1001; clock < 1010 && !differs; ++clock) {
    automaton.NewPattern();
    differs = automaton.rule() != first;
  }
  EXPECT_TRUE(differs);
}

TEST(CellAutomaton, DrawingPatternsLeavesTheGamesRandomSequenceAlone) {
  HeadlessFrontend ui;
  GameContext game(ui);
  game.rng.Seed(4242);
  RandomGenerator untouched(4242);

  CellAutomaton automaton(FixedSeed(4242));  // even the same seed shares nothing
  for (int i = 0; i < 3; ++i) automaton.NewPattern();
  EXPECT_EQ(game.rng, untouched);
  for (int i = 0; i < 20; ++i) ASSERT_EQ(game.rng.Random(1000), untouched.Random(1000));
}

TEST(CellAutomaton, PictureNamesSpellTheRuleDigits) {
  const std::pair<CellRule, std::string> cases[] = {
      {countingRule, "ca0123012301.BMP"},
      {{3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, "ca3333333333.BMP"},
      {{1, 0, 0, 0, 0, 0, 0, 0, 0, 2}, "ca1000000002.BMP"},
  };
  for (const auto& [rule, name] : cases) {
    CellAutomaton automaton(FixedSeed(1));
    automaton.GrowPattern(rule);
    EXPECT_EQ(automaton.PictureName(), name);
  }
}

TEST(CellAutomaton, TheBitmapHasAStandardHeaderAndBottomUpPaddedRowsOfBlueGreenRed) {
  CellPicture picture(5, 2);  // 15 bytes a row, padded to 16
  picture.At(0, 0) = red;
  picture.At(4, 0) = green;
  picture.At(1, 1) = blue;
  std::vector<uint8_t> b = EncodeBMP(picture);

  ASSERT_EQ(b.size(), 54u + 2 * 16);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(U32At(b, 2), b.size());
  EXPECT_EQ(U32At(b, 6), 0u);
  EXPECT_EQ(U32At(b, 10), 54u);  // pixels right after the two headers
  EXPECT_EQ(U32At(b, 14), 40u);  // information header size
  EXPECT_EQ(U32At(b, 18), 5u);   // width
  EXPECT_EQ(U32At(b, 22), 2u);   // height, positive: bottom-up
  EXPECT_EQ(U16At(b, 26), 1);    // planes
  EXPECT_EQ(U16At(b, 28), 24);   // bits per pixel
  EXPECT_EQ(U32At(b, 30), 0u);   // uncompressed
  EXPECT_EQ(U32At(b, 34), 32u);  // image bytes
  EXPECT_EQ(U32At(b, 46), 0u);   // no colour table

  const std::vector<uint8_t> bottom(b.begin() + 54, b.begin() + 70);
  const std::vector<uint8_t> top(b.begin() + 70, b.end());
  EXPECT_EQ(bottom, (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                          0xFF, 0xFF, 0x00}));
  EXPECT_EQ(top, (std::vector<uint8_t>{0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,
                                       0x80, 0x00, 0x00}));
}

TEST(CellAutomaton, TheWholePictureIs300By400) {
  CellAutomaton automaton(FixedSeed(1));
  automaton.GrowPattern(countingRule);
  std::vector<uint8_t> b = EncodeBMP(automaton.picture());
  ASSERT_EQ(b.size(), 54u + 300 * 3 * 400);
  EXPECT_EQ(U32At(b, 18), 300u);
  EXPECT_EQ(U32At(b, 22), 400u);
  // The top row is written last: its first seed cell (column 144) is red.
  std::size_t topRow = 54 + 399 * 900;
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + topRow + 144 * 3, b.begin() + topRow + 145 * 3),
            (std::vector<uint8_t>{0x00, 0x00, 0xFF}));
}

TEST(CellAutomaton, SavingWritesThePictureUnderItsNameAndReplacesAnOlderOne) {
  std::string dir = TempDir("ca_save");
  CellAutomaton automaton(FixedSeed(1));
  std::string path = dir + "/ca0000000000.BMP";

  // Before any pattern: the white picture under the all-zero name.
  ASSERT_TRUE(automaton.SaveBMP(dir));
  EXPECT_EQ(FileBytes(path), EncodeBMP(automaton.picture()));

  automaton.GrowPattern(countingRule);
  std::ofstream(dir + "/ca0123012301.BMP") << "an older file of that name";
  ASSERT_TRUE(automaton.SaveBMP(dir));
  EXPECT_EQ(FileBytes(dir + "/ca0123012301.BMP"), EncodeBMP(automaton.picture()));

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"ca0000000000.BMP", "ca0123012301.BMP"})) << "no temporary file is left";
  std::filesystem::remove_all(dir);
}

TEST(CellAutomaton, AFailedSaveSaysWhichFileAndKeepsAnOlderPictureWhole) {
  CellAutomaton automaton(FixedSeed(1));
  FileResult missing = automaton.SaveBMP("/nonexistent-folder");
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.message,
            "Cannot create file /nonexistent-folder/ca0000000000.BMP: no temporary file can be made beside it in "
            "/nonexistent-folder: its folder does not exist.");

  std::string dir = TempDir("ca_readonly");
  ASSERT_TRUE(automaton.SaveBMP(dir));
  std::vector<uint8_t> old = FileBytes(dir + "/ca0000000000.BMP");
  automaton.GrowPattern({});  // the same name, another picture
  // The temporary name beside the target taken by a folder: the write cannot start, as root too.
  std::filesystem::create_directory(dir + "/ca0000000000.BMP.tmp" + std::to_string(::getpid()));
  FileResult blocked = automaton.SaveBMP(dir);
  EXPECT_FALSE(blocked);
  EXPECT_EQ(blocked.message, "Cannot create file " + dir + "/ca0000000000.BMP: the temporary file " + dir +
                                 "/ca0000000000.BMP.tmp" + std::to_string(::getpid()) +
                                 " beside it cannot be made, for something else of that name is in the way.");
  EXPECT_EQ(FileBytes(dir + "/ca0000000000.BMP"), old);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace marevast
