/*
 * Tests the scenario file, which has one fixed size: it stores no counts, so it always holds
 * scenarioArmies armies and scenarioFleets fleets. BuildScenarioWorld fills a world with
 * recognisable values; one test finds them at their byte offsets, others write the file, read it
 * back or damage it. ReadScenario takes its path from datapath in the state, so that has to be set
 * before the call. The last test runs the scenario made by the build through reading, writing and
 * the setup of a new game.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "state/Invariants.h"
#include "state/NewGame.h"
#include "state/RecordCodec.h"
#include "state/ScenarioFile.h"
#include "support/SmallWorld.h"
#include "support/TestFiles.h"

namespace marevast {
namespace {

// A small world with the fields a scenario holds filled in, to make a scenario file of.
void BuildScenarioWorld(SmallWorld& w) {
  // The number of the city is kept for the recruits of nation 0 below, whose last field refers to
  // it.
  int rome = w.AddCity(0, {45, 45}, 60, true, "Roma");
  w.AddCity(0, {47, 45}, 30, false, "Ostia");
  w.AddCity(1, {70, 60}, 120, true, "Carthago");
  w.AddArmy(0, {46, 46}, {{1, 3000, 6}, {4, 800, 7}});
  // The file has room for exactly scenarioArmies armies, so the world is filled up to that number.
  // Each stands on a column of its own, with the nations taking turns.
  for (int i = 1; i < scenarioArmies; ++i) w.AddArmy(i % nationcount, {static_cast<int16_t>(50 + i), 50});
  w.AddFleet(0, {39, 45}, 30);
  w.AddFleet(1, {70, 70}, 12);
  w.SetRelation(0, 1, relWar);
  // The first and the last bit are set, which makes the stored 16-bit value negative and tests
  // that its sign survives.
  w.s().nations[3].enemies = 0x8001;
  w.s().nations[0].recruits[0] = TRecruit{4, 2, 600, static_cast<int16_t>(rome)};
  w.s().nations[0].tribute = 77;
  for (int i = 0; i < newslines; ++i) SetText(w.s().news[i], "Opening news " + std::to_string(i));
  // This is the last entry of the table, so finding it at the expected offset confirms the table's
  // whole extent.
  w.s().routelinks[2][6][7] = 57;
  w.s().routepoints[57] = TCoords{300, 12};
  w.s().sealimits[5][1] = -4;
  w.s().mercrecords[200].troops = 1234;  // the spare record travels with the file
}

TEST(ScenarioFile, ImageHasTheScenarioSizeAndBlockOffsets) {
  SmallWorld w;
  BuildScenarioWorld(w);
  std::vector<uint8_t> bytes = EncodeScenario(w.s());
  ASSERT_EQ(bytes.size(), scenarioFileSize);
  // Puts two bytes together, low byte first. The cast brings negative values back, which the
  // checks for -4 and 0x8001 need.
  auto i16 = [&](std::size_t at) { return static_cast<int16_t>(bytes[at] | (bytes[at + 1] << 8)); };
  // A column's squares lie together, so square (x, y) is at (x * mapheight + y) * 2.
  EXPECT_EQ(i16((45 * mapheight + 45) * 2), 84) << "mapdata column by column";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[89600]), 4), "Roma");
  // The armies begin at 89,600 + 11,356 = 100,956. Their 15 records of 656 bytes take 9,840 and
  // end where the fleets begin, at 110,796.
  EXPECT_EQ(i16(100956 + 16 + 4), 3000) << "army 0, unit 0 troops";
  EXPECT_EQ(i16(110796 + 18), 30) << "fleet 0 ships";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[110848]), 4), "Rome");
  EXPECT_EQ(i16(110848 + 11 + 2), relWar) << "nation 0's relation to nation 1";
  // Nation records are 1,055 bytes long, so 16 of them reach from 110,848 to 127,728, where the
  // unit names start.
  EXPECT_EQ(i16(110848 + 1055 * 3 + 43), static_cast<int16_t>(0x8001)) << "nation 3's enemies";
  EXPECT_EQ(i16(110848 + 1051), 77) << "nation 0's tribute";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[127728]), 14), "light infantry");
  EXPECT_EQ(i16(128210 + 334), 57) << "last routelinks entry";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[128546]), 8), "Open sea");
  EXPECT_EQ(i16(128984 + 8), 60) << "spring forage";
  EXPECT_EQ(i16(129118 + 22), -4);
  EXPECT_EQ(i16(130262 + 200 * 12 + 8), 1234) << "spare mercenary record";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[138266 + 39 * 61]), 15), "Opening news 39");
}

TEST(ScenarioFile, ReadsASmallFileWrittenHere) {
  SmallWorld w;
  BuildScenarioWorld(w);
  std::string path = TempPath("scenario.dat");
  ASSERT_TRUE(WriteScenario(w.s(), path));

  SmallWorld target;
  target.s().datapath = path;
  target.s().mainpos[0] = 17;
  // A count that can't be right for a scenario, to show that reading sets the totals itself.
  target.s().armiestotal = 40;
  FileResult result = ReadScenario(target.ctx);
  ASSERT_TRUE(result) << result.message;
  const GameState& s = target.s();
  EXPECT_EQ(s.armiestotal, scenarioArmies);
  EXPECT_EQ(s.fleetstotal, scenarioFleets);
  EXPECT_EQ(s.mapdata, w.s().mapdata);
  EXPECT_EQ(s.cities, w.s().cities);
  EXPECT_EQ(s.armies[0], w.s().armies[0]);
  EXPECT_EQ(s.fleets[1], w.s().fleets[1]);
  EXPECT_EQ(s.mercrecords, w.s().mercrecords);
  EXPECT_EQ(s.nations[0].recruits[0], w.s().nations[0].recruits[0]);
  // The start figures are set on reading from what the nation has at that moment, as the world
  // that was written never had them filled in.
  EXPECT_EQ(s.nations[0].startpop, w.s().nations[0].population);
  EXPECT_EQ(s.nations[0].startmoney, w.s().nations[0].money);
  EXPECT_EQ(s.nations[1].startcities, 1);
  EXPECT_EQ(s.datapath, path);
  EXPECT_EQ(s.mainpos[0], 17) << "the program's own settings stay";
  EXPECT_TRUE(target.ui.messages.empty());
  // Covers the tables that are not compared one by one above.
  EXPECT_EQ(EncodeScenario(s), EncodeScenario(w.s())) << "read and written again, byte for byte";
  std::remove(path.c_str());
}

TEST(ScenarioFile, RefusesMissingShortLongAndDamagedFilesWithoutTouchingTheGame) {
  SmallWorld w;
  BuildScenarioWorld(w);
  std::vector<uint8_t> good = EncodeScenario(w.s());
  std::vector<uint8_t> damaged = good;
  // The nation is stored in two bytes. City 0 belongs to nation 0, so changing the low byte alone
  // makes it 40.
  damaged[89600 + 18] = 40;  // city 0 owned by nation 40
  std::vector<uint8_t> badCode = good;
  // The first two bytes of the file are square (0, 0); its low byte becomes the code.
  badCode[0] = 150;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string expected;
  };
  std::string path = TempPath("bad.dat");
  std::vector<Case> cases = {
      {"short", std::vector<uint8_t>(good.begin(), good.end() - 1),
       "is not a scenario file of Marevast 2: it is 140705"},
      {"long",
       [&] {
         auto b = good;
         b.push_back(0);
         return b;
       }(),
       "it is longer than 140706 bytes"},
      {"a nation beyond the table", damaged, "has nat 40, outside -1..15"},
      {"a map code never stored", badCode, "unknown code 150"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(path, c.bytes);
    SmallWorld target;
    target.s().datapath = path;
    // The copy is made after datapath has been set, so the comparison below covers everything
    // except that preparation.
    GameState before = target.s();
    FileResult result = ReadScenario(target.ctx);
    EXPECT_FALSE(result);
    EXPECT_NE(result.message.find(c.expected), std::string::npos) << result.message;
    EXPECT_NE(result.message.find(path), std::string::npos);
    ASSERT_EQ(target.ui.messages.size(), 1u);
    EXPECT_EQ(target.ui.messages[0], result.message);
    EXPECT_TRUE(target.s() == before);
  }
  // With the file gone, the same path now serves for the missing-file message.
  std::remove(path.c_str());
  SmallWorld target;
  target.s().datapath = path;
  FileResult missing = ReadScenario(target.ctx);
  EXPECT_EQ(missing.message, "Cannot open file " + path + ": there is no such file.");
}

TEST(ScenarioFile, WriteFailureSaysCannotCreate) {
  SmallWorld w;
  std::string path = "/nonexistent-folder/x.dat";
  FileResult result = WriteScenario(w.s(), path);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.message,
            "Cannot create file " + path +
                ": no temporary file can be made beside it in /nonexistent-folder: its folder does not exist.");
}

}  // namespace
}  // namespace marevast

namespace marevast {
namespace {

// The scenario the game ships, once the build has made it: it loads, sets up a sound game, and is
// written back byte for byte.
TEST(ShippedScenario, LoadsSetsUpASoundGameAndWritesBackIdentically) {
  const std::string path = MAREVAST_SCENARIO_FILE;
  // Without a built scenario the test is skipped and not failed, so the tests also run on their
  // own.
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no shipped scenario built at " << path;
  // Declared before the context, which is constructed with it, so it also outlives the context.
  HeadlessFrontend ui;
  GameContext ctx(ui);
  ctx.state().datapath = path;
  FileResult result = ReadScenario(ctx);
  ASSERT_TRUE(result) << result.message;
  std::ifstream in(path, std::ios::binary);
  // The stream is opened in binary mode and read through buffer iterators, which skip no
  // whitespace, so the vector holds the exact bytes of the file.
  std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // This has to come before the new game is set up, because the setup changes the state that is
  // encoded.
  EXPECT_EQ(EncodeScenario(ctx.state()), file);
  SetUpNewGameWithSeed(ctx, 2026);
  // Comparing with an empty list makes a failure print the rules that were broken.
  EXPECT_EQ(CheckInvariants(ctx.state()), std::vector<std::string>{});
}

}  // namespace
}  // namespace marevast
