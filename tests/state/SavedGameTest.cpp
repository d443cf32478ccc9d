/*
 * Tests writing and reading saved games, in memory through EncodeSavedGame and DecodeSavedGame and
 * on disk through SaveGame and LoadGame. BuildGame makes a game with known counts and StartBattle
 * adds a battle, the part that is stored only while battleon is set. The tests compare sizes,
 * bytes and whole states: a game must come back byte for byte, a refused load must leave the game
 * in memory alone, and an abandoned save must leave the old file alone. The offsets and sizes used
 * here depend on BuildGame's counts, so a record added there changes them.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "combat/BattleChecks.h"
#include "state/SavedGame.h"
#include "state/SharedOps.h"
#include "support/SmallWorld.h"
#include "support/TestFiles.h"

namespace marevast {
namespace {

// A game in play: cities, armies on land and aboard, fleets, news, a proposal, a calendar.
void BuildGame(SmallWorld& w) {
  w.AddCity(0, {45, 45}, 60, true, "Roma");
  w.AddCity(1, {70, 60}, 120, true, "Carthago");
  // Armies 0 and 1 stand on neighbouring squares because StartBattle makes them attacker and
  // defender. The army put aboard below becomes number 2.
  w.AddArmy(0, {46, 46}, {{1, 3000, 6}, {4, 800, 7}});
  w.AddArmy(1, {47, 47}, {{0, 2000}});
  int fleet = w.AddFleet(0, {39, 45}, 30);
  w.AddArmyAboard(0, fleet, {{3, 1200}});
  w.AddFleet(1, {70, 71}, 12);
  w.SetRelation(0, 1, relWar);
  GameState& s = w.s();
  // Five lines leave newslast at 4, the index of the last line, which the size and offset sums
  // below rely on.
  for (int i = 0; i < 5; ++i) AddNews(w.ctx, {NewsKind::Separator}, "News " + std::to_string(i));
  s.MercBand(3) = TMercBand{{45, 45}, 7, 2, 900, 6};
  s.proposal = TProposal{1, 2};
  // playorder[2] is nation 0, so playpos 2 and turn 0 agree, as the invariants demand of the
  // player in order.
  s.playorder = {3, 1, 0, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  s.playpos = 2;
  s.turn = 0;
  s.week = 7;
  s.year = 262;
  s.season = 2;
  s.mainpos[0] = 10;
  // The round trip expects this entry again as the width the main window is given after loading.
  s.mainpos[3] = 800;
  s.nations[0].human = 1;
  s.nations[0].reserved[3] = 9;
}

// Army 0 has attacked army 1 beside it: one unit of each on the field, made from slot 0.
void StartBattle(GameState& s) {
  s.battleon = true;
  s.attarmy = 0;
  s.defarmy = 1;
  s.batside = 1;
  s.deployed = true;
  s.batturn = 4;
  // The field is emptied first, so the two codes set below are the only units on it.
  for (auto& column : s.batmap)
    for (int16_t& code : column) code = battleemptysquare;
  s.batunits[0] = TBattleUnit{{2, 3}, 0, 1, 3000, 6, 80, 2, 0, 21, ""};
  // The code is three times the unit type plus the size class, and the second side adds 20. Type 1
  // in the largest size gives 5 here; type 0 in the middle size gives 21 for the other side.
  s.batmap[2][3] = 1 * 3 + 2;
  // The second side's units start at index 20, hence the side * 20 in the loop below.
  s.batunits[20] = TBattleUnit{{11, 3}, 0, 0, 2000, 5, 70, 3, 0, -1, ""};
  s.batmap[11][3] = 20 + 1;  // light infantry, 2,000 of at most 4,000: the middle size
  // The units above were made with empty names. Each takes the name of slot 0 of its own army, so
  // that both records agree.
  for (int side = 0; side < 2; ++side)
    std::copy(std::begin(s.armies[side].units[0].name), std::end(s.armies[side].units[0].name),
              s.batunits[side * 20].name);
}

TEST(SavedGame, SizeFollowsTheCounts) {
  SmallWorld w;
  BuildGame(w);
  std::vector<uint8_t> bytes = EncodeSavedGame(w.s());
  // With 3 armies, 2 fleets and 5 news lines this is 120,369 + 1,968 + 52 + 305 = 122,694 bytes.
  EXPECT_EQ(bytes.size(), 120369u + 656u * 3 + 26u * 2 + 61u * 5);
  // The third argument is newslast, 4, and not the number of lines, 5.
  EXPECT_EQ(bytes.size(), SavedGameSize(3, 2, 4, false));
  StartBattle(w.s());
  // A battle in progress adds a block of fixed size, whatever the counts are.
  EXPECT_EQ(EncodeSavedGame(w.s()).size(), bytes.size() + 2105u);
  // The file holds newslast + 1 lines, so going from -1 to 0 must add exactly one line of 61
  // bytes.
  w.s().newslast = -1;
  w.s().battleon = false;
  std::vector<uint8_t> noNews = EncodeSavedGame(w.s());
  w.s().newslast = 0;
  EXPECT_EQ(EncodeSavedGame(w.s()).size(), noNews.size() + 61u) << "newslast -1 writes no line";
}

// prepare turns the game from BuildGame into the variant to be saved. what goes into both the file
// name and the test name, so it has to be unique and free of spaces.
struct RoundTrip {
  const char* what;
  void (*prepare)(SmallWorld&);
};

class SavedGameRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// Saves a game, loads it into a world that holds another one, saves that again and compares the
// two files. Equal files cover the stored fields that are not compared one by one.
TEST_P(SavedGameRoundTrip, SaveLoadSaveIsByteIdentical) {
  SmallWorld w;
  BuildGame(w);
  GetParam().prepare(w);
  std::string path = TempPath(std::string("round_") + GetParam().what + ".sav");
  // An army is selected so that the check after the save can show the selection being dropped.
  w.s().selarmy = 1;
  ASSERT_TRUE(SaveGame(w.ctx, path));
  EXPECT_EQ(w.s().selarmy, -1);
  std::vector<uint8_t> first = FileBytes(path);
  EXPECT_EQ(first, EncodeSavedGame(w.s()));

  SmallWorld other;  // the same scenario tables, a different game in play
  // The extra army and the selected fleet are remains that a load has to replace or clear.
  other.AddArmy(5, {60, 60});
  other.s().selfleet = 0;
  FileResult loaded = LoadGame(other.ctx, path, CheckBattleInProgress);
  ASSERT_TRUE(loaded) << loaded.message;
  EXPECT_EQ(other.s().selfleet, -1);
  EXPECT_EQ(other.s().mapdata, w.s().mapdata);
  EXPECT_EQ(other.s().nations, w.s().nations);
  EXPECT_EQ(other.s().turn, w.s().turn);
  EXPECT_EQ(other.s().battleon, w.s().battleon);
  // Exactly one placement: a successful load moves the main window once.
  ASSERT_EQ(other.ui.mainWindowPlacements.size(), 1u);
  EXPECT_EQ(other.ui.mainWindowPlacements[0][3], 800) << "the main window takes the saved client width";

  std::string again = path + ".again";
  ASSERT_TRUE(SaveGame(other.ctx, again));
  EXPECT_EQ(FileBytes(again), first);
  EXPECT_TRUE(other.Sound());
  std::remove(path.c_str());
  std::remove(again.c_str());
}

INSTANTIATE_TEST_SUITE_P(Games, SavedGameRoundTrip,
                         ::testing::Values(RoundTrip{"plain", [](SmallWorld&) {}},
                                           RoundTrip{"battle", [](SmallWorld& w) { StartBattle(w.s()); }},
                                           RoundTrip{"no_news", [](SmallWorld& w) { w.s().newslast = -1; }},
                                           RoundTrip{"no_armies",
                                                     [](SmallWorld& w) {
                                                       // Removing marks the records, and packing then
                                                       // lowers the count. Without the packing, the file
                                                       // would still carry the removed armies instead of
                                                       // none.
                                                       for (int a = 0; a < w.s().armiestotal; ++a) RemoveArmy(w.ctx, a);
                                                       PackArmiesAndFleets(w.s());
                                                     }}),
                         [](const auto& info) { return std::string(info.param.what); });

// The file has no battle block, so loading switches battleon off and leaves the other battle
// fields as they were.
TEST(SavedGame, LoadingWithoutABattleKeepsTheBattleStateInMemory) {
  SmallWorld w;
  BuildGame(w);
  std::string path = TempPath("nobattle.sav");
  ASSERT_TRUE(SaveGame(w.ctx, path));
  SmallWorld other;
  StartBattle(other.s());
  // 33 differs from the 4 that StartBattle sets, so the check can tell a kept value from one set
  // anew.
  other.s().batturn = 33;
  ASSERT_TRUE(LoadGame(other.ctx, path, CheckBattleInProgress));
  EXPECT_FALSE(other.s().battleon);
  EXPECT_EQ(other.s().batturn, 33);
  std::remove(path.c_str());
}

// A player who shows all nations (shownat 16, the "All nations" button) saves a game that loads
// again; every single nation's value loads too, and one past All nations is refused.
TEST(SavedGame, EveryShownNationChoiceLoadsAgain) {
  // The two ends of the nation range, 0 and 15, and 16, which stands for all nations.
  for (int shown : {0, 15, nationcount}) {
    SmallWorld w;
    BuildGame(w);
    w.s().nations[3].shownat = static_cast<int16_t>(shown);
    GameState loaded;
    // Encoding and decoding stay in memory here; no file of this name is written.
    const FileResult result = DecodeSavedGame(EncodeSavedGame(w.s()), loaded, "shown.sav", CheckBattleInProgress);
    EXPECT_TRUE(result.ok) << shown << ": " << result.message;
    EXPECT_EQ(loaded.nations[3].shownat, shown);
  }
  SmallWorld w;
  BuildGame(w);
  w.s().nations[3].shownat = nationcount + 1;
  GameState loaded;
  EXPECT_FALSE(DecodeSavedGame(EncodeSavedGame(w.s()), loaded, "shown.sav", CheckBattleInProgress).ok);
}

// Writes v as a little-endian int16 at the offset.
void Put16(std::vector<uint8_t>& b, std::size_t at, int v) {
  b[at] = static_cast<uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

// Damages a good image in one place per case and expects LoadGame to refuse it, to say why, and to
// change nothing. The missing file at the end gets a message of its own.
TEST(SavedGame, EveryRefusalLeavesTheGameUntouched) {
  SmallWorld w;
  BuildGame(w);
  const std::vector<uint8_t> good = EncodeSavedGame(w.s());  // A = 3, F = 2, K = 4
  // The map takes 89,600 bytes and the cities 11,356, so the army count stands at 100,956. From
  // there each offset builds on the one before, because the armies, fleets and news lines vary in
  // number.
  const std::size_t countA = 89600 + 11356;
  const std::size_t firstArmy = countA + 2;
  // Three armies of 656 bytes from 100,958 put the fleet count at 102,926. A changed army count in
  // BuildGame would make this and all later offsets miss.
  const std::size_t countF = firstArmy + 3 * 656;
  const std::size_t firstFleet = countF + 2;
  const std::size_t firstNation = firstFleet + 2 * 26;
  const std::size_t countK = firstNation + 18752 + 600;
  // The news count is the index of the last line, 4, so five lines of 61 bytes follow it.
  const std::size_t order = countK + 2 + 5 * 61;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* expected;
  };
  // Each edit works on its own copy, so good stays intact and a case holds just the one fault.
  auto edited = [&](auto edit) {
    std::vector<uint8_t> b = good;
    edit(b);
    return b;
  };
  std::vector<Case> cases = {
      {"empty", {}, "it ends after 0 bytes"},
      {"cut in the map", std::vector<uint8_t>(good.begin(), good.begin() + 5000), "it ends after 5000 bytes"},
      {"one byte short", std::vector<uint8_t>(good.begin(), good.end() - 1), "before the game does"},
      {"one byte long", edited([](auto& b) { b.push_back(0); }), "and its counts make"},
      {"longer than any game", std::vector<uint8_t>(300000, 0), "it is longer than any saved game"},
      {"too many armies", edited([&](auto& b) { Put16(b, countA, 201); }), "counts 201 armies"},
      {"negative armies", edited([&](auto& b) { Put16(b, countA, -1); }), "counts -1 armies"},
      {"too many fleets", edited([&](auto& b) { Put16(b, countF, 101); }), "counts 101 fleets"},
      {"too many news lines", edited([&](auto& b) { Put16(b, countK, 40); }), "last news line is number 40"},
      {"news below -1", edited([&](auto& b) { Put16(b, countK, -2); }), "last news line is number -2"},
      {"a battle flag without its block", edited([](auto& b) { b.back() = 1; }), "and its counts make"},
      {"a city of nation 16", edited([](auto& b) { Put16(b, 89600 + 18, 16); }),
       "city 0 (Roma) has nat 16, outside -1..15"},
      {"an army off the map", edited([&](auto& b) { Put16(b, firstArmy, 320); }), "army 0 stands off the map"},
      {"a fleet carrying army 3 of 3", edited([&](auto& b) { Put16(b, firstFleet + 22, 3); }),
       "fleet 0 has army 3, outside -1..2"},
      {"a citylist entry beyond the cities", edited([&](auto& b) { Put16(b, firstNation + 72, 334); }),
       "nation 0 has a citylist entry 334, outside -32768..333"},
      {"a map code never stored", edited([](auto& b) { Put16(b, 0, 150); }), "unknown code 150"},
      {"turn beyond the nations", edited([&](auto& b) { Put16(b, order + 36, 16); }),
       "the game has turn 16, outside 0..15"},
      {"season 4", edited([&](auto& b) { Put16(b, order + 44, 4); }), "the game has season 4, outside 0..3"},
  };
  std::string path = TempPath("bad.sav");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(path, c.bytes);
    SmallWorld target;
    // The target holds an army and a selection, so a load that cleared anything before refusing
    // would be noticed.
    target.AddArmy(2, {50, 50});
    target.s().selarmy = 0;
    GameState before = target.s();
    FileResult result = LoadGame(target.ctx, path, CheckBattleInProgress);
    EXPECT_FALSE(result);
    // The message opens with the file and the general verdict; the particular reason is looked for
    // separately.
    EXPECT_NE(result.message.find("The file " + path + " is not a saved game of Marevast 2: "), std::string::npos)
        << result.message;
    EXPECT_NE(result.message.find(c.expected), std::string::npos) << result.message;
    // The player is told once, in the same words that the caller gets back.
    ASSERT_EQ(target.ui.messages.size(), 1u);
    EXPECT_EQ(target.ui.messages[0], result.message);
    EXPECT_TRUE(target.s() == before);
    EXPECT_TRUE(target.ui.mainWindowPlacements.empty());
  }
  std::remove(path.c_str());

  SmallWorld target;
  GameState before = target.s();
  // The file was removed just above, so this is the case of a path with nothing at it.
  FileResult missing = LoadGame(target.ctx, path, CheckBattleInProgress);
  EXPECT_EQ(missing.message, "Cannot open file " + path + ": there is no such file.");
  EXPECT_TRUE(target.s() == before);
}

TEST(SavedGame, AFailedSaveKeepsTheOldFileWhole) {
  SmallWorld w;
  BuildGame(w);
  std::string dir = TempPath("readonly");
  std::filesystem::create_directory(dir);
  std::string path = dir + "/game.sav";
  ASSERT_TRUE(SaveGame(w.ctx, path));
  std::vector<uint8_t> old = FileBytes(path);

  ::chmod(dir.c_str(), 0555);                        // no new file can be made beside the old one
  bool enforced = ::access(dir.c_str(), W_OK) != 0;  // root ignores the permission
  // The game now differs from the saved one, so a file that had been overwritten would no longer
  // match old.
  w.AddArmy(3, {60, 60});
  w.s().selarmy = 0;
  FileResult result = SaveGame(w.ctx, path);
  // If the permission isn't enforced, the save may go through and change the file. That is why old
  // is read again before the next part.
  if (enforced) {
    EXPECT_FALSE(result);
    EXPECT_EQ(result.message, "Cannot create file " + path + ": no temporary file can be made beside it in " + dir +
                                  ": you have no right to write in its folder.");
    EXPECT_EQ(w.ui.messages.back(), result.message);
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_EQ(w.s().selarmy, 0) << "an abandoned save changes nothing";
  }
  ::chmod(dir.c_str(), 0755);

  // The temporary name beside the target taken by a folder: the save cannot start, as root too.
  old = FileBytes(path);
  w.AddArmy(4, {62, 60});
  w.s().selarmy = 0;
  // A folder takes the exact name the save would use for its temporary file: the target path, then
  // .tmp and the process number.
  std::filesystem::create_directory(path + ".tmp" + std::to_string(::getpid()));
  result = SaveGame(w.ctx, path);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.message, "Cannot create file " + path + ": the temporary file " + path + ".tmp" +
                                std::to_string(::getpid()) +
                                " beside it cannot be made, for something else of that name is in the way.");
  EXPECT_EQ(FileBytes(path), old);
  EXPECT_EQ(w.s().selarmy, 0) << "an abandoned save changes nothing";
  // This comes after the folder has been made writable again, since otherwise its contents could
  // not be deleted.
  std::filesystem::remove_all(dir);

  EXPECT_EQ(SaveGame(w.ctx, "/nonexistent-folder/game.sav").message,
            "Cannot create file /nonexistent-folder/game.sav: no temporary file can be made beside it in "
            "/nonexistent-folder: its folder does not exist.");
}

}  // namespace
}  // namespace marevast
