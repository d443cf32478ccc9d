/*
 * Scenario texts are compiled into a game state, and that state is encoded, dumped back to text,
 * checked for faults and drawn as a picture. Many tests begin with the state that Fixture()
 * compiles once, and copy it before they alter it; others take a new set of source texts and
 * replace a passage in it. Faults come back as lists of lines, which Joined() makes into one
 * string, so that a test can look for a fragment of the message. The closing tests run the command
 * line program as a child process and put the shipped scenario through the same round trip.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/wait.h>

#include "FixtureSources.h"
#include "MapPicture.h"
#include "PngImage.h"
#include "ScenarioCheck.h"
#include "ScenarioSources.h"
#include "state/FileIO.h"
#include "state/Geometry.h"
#include "state/NewGame.h"
#include "state/ScenarioFile.h"
#include "state/SharedOps.h"
#include "support/TestFiles.h"

#ifdef MAREVAST_TEST_HAS_ZLIB
#include <zlib.h>
#endif

namespace marevast::scenario::test {
namespace {

// Empty when equal, else where two scenario images first differ.
std::string FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  // Equality is settled first, because the loop below can also stop at the end of the shorter
  // image. For {1, 2, 3} and {1, 2} it stops at 2, and the text gives sizes 3 and 2 with the first
  // difference at offset 2.
  if (a == b) return {};
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at offset " +
         std::to_string(i);
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

// A caller that passes faults judges the messages itself; without it, any message fails the
// running test. The state is returned in both cases, so after a failed compile it may be
// incomplete.
GameState Compile(const Sources& src, const std::string& name, std::vector<std::string>* faults = nullptr) {
  GameState s;
  std::vector<std::string> out = CompileSources(WriteSourceDir(src, name), s);
  if (faults)
    *faults = out;
  else
    EXPECT_TRUE(out.empty()) << Joined(out);
  return s;
}

// The state is compiled on the first call and shared by later calls in the same process. A test
// that changes anything must copy it first. If the fixture does not compile, the failure shows in
// whichever test called first.
const GameState& Fixture() {
  static const GameState s = Compile(FixtureSources(), "fixture");
  return s;
}

// Gives the lowest index with that name, or -1. The caller below uses the result as an array index
// at once, so it must ask for a name the fixture has.
int CityNamed(const GameState& s, const std::string& name) {
  for (int c = 0; c < citycount; ++c)
    if (Text(s.cities[c].name) == name) return c;
  return -1;
}

// ---------------- the compiler ----------------

TEST(ScenarioCompiler, WorksOutWhatMustAgree) {
  const GameState& s = Fixture();
  EXPECT_EQ(EncodeScenario(s).size(), scenarioFileSize);
  for (int n = 0; n < nationcount; ++n) {
    const TNation& nat = s.nations[n];
    // The totals are counted again from the city records, so a nation's own figures are held
    // against what it really owns.
    int32_t population = 0, tribute = 0, held = 0;
    for (int c = 0; c < citycount; ++c)
      if (s.cities[c].nat == n) {
        // One point of pop stands for 3000 people: the city of 120 thousand used further down has
        // pop 40.
        population += s.cities[c].pop * 3000;
        // A nation's tribute is four times the sum of what its cities yield.
        tribute += 4 * Tribute(s, c);
        ++held;
      }
    EXPECT_EQ(nat.citytot, held);
    EXPECT_EQ(nat.population, population);
    EXPECT_EQ(nat.startpop, population);
    EXPECT_EQ(nat.tribute, tribute);
    EXPECT_EQ(nat.conqueror, -1);
    // The comparison is strict, so two equal names side by side fail as well as a wrong order. It
    // starts at 1 because each step looks back at the entry before.
    for (int i = 1; i < nat.citytot; ++i)
      EXPECT_LT(Text(s.cities[nat.citylist[i - 1]].name), Text(s.cities[nat.citylist[i]].name)) << "nation " << n;
    // The entry after the last city is -1, which ends the list for code that walks it without
    // citytot.
    EXPECT_EQ(nat.citylist[nat.citytot], -1);
    // Capital codes follow the codes of ordinary cities: 20 + 16 * 4 = 84 comes right after size
    // classes 0 to 3 of the 16 nations. Nation 5's capital therefore has code 89.
    EXPECT_EQ(s.Square(s.cities[nat.capital].crds), 84 + n);
  }
  // The mask has one bit for each nation: 0b110 sets bits 1 and 2, so nations 1 and 2 are the
  // enemies of nation 0.
  EXPECT_EQ(s.nations[0].enemies, 0b110);
  // The sources give a pair of nations on one line and refuse a second line for it, so the
  // compiler has to enter the relation on both sides.
  EXPECT_EQ(s.nations[0].relations[1], relWar);
  EXPECT_EQ(s.nations[1].relations[0], relWar);
  EXPECT_EQ(s.nations[5].relations[4], -3);
  EXPECT_EQ(s.nations[0].recruits[1].troops, 1200);
  EXPECT_EQ(s.nations[0].recruits[2].troops, 0);
  // A non-capital city of 120 thousand (city 17, nation 1) has size class 3.
  EXPECT_EQ(s.Square(s.cities[17].crds), 20 + 16 * 3 + 1);
  // Army 0 holds 30,000 men: class 1; it remembers the land it covers.
  EXPECT_EQ(s.Square(s.armies[0].crds), 216);
  EXPECT_TRUE(IsLandCode(s.armies[0].under));
  // Army 14 is aboard fleet 1 (30 ships, class 1), which names it.
  EXPECT_EQ(s.armies[14].under, -1);
  EXPECT_EQ(s.fleets[1].army, 14);
  EXPECT_EQ(s.Square(s.fleets[1].crds), 316 + 1);
  EXPECT_EQ(s.fleets[0].weekno, -1);
  EXPECT_EQ(s.fleets[0].route.xcrd, -1);
  EXPECT_EQ(s.armiestotal, scenarioArmies);
  EXPECT_EQ(s.fleetstotal, scenarioFleets);
  EXPECT_EQ(Text(s.news[13]), " ");
  EXPECT_EQ(Text(s.mercnames[1]), "Band 1");
  EXPECT_EQ(s.MercTemplate(0).crds, s.cities[CityNamed(s, "Town0")].crds);
  EXPECT_EQ(s.MercBand(0).troops, -1);
}

// One damaged passage: the first from in file becomes to. The text in expected is a fragment of
// the fault, not the whole line. If from no longer occurs in the fixture, Replace fails the test,
// so a row can't pass without doing its damage.
struct SourceDamage {
  const char* file;
  std::string from, to;
  const char* expected;
};

TEST(ScenarioCompiler, ReportsEachFaultWithFileAndLine) {
  // Several rows step just over a limit. The first city has pop 5, so its supply may reach 10 * 5
  // = 50 and 500 is refused; a news line of 61 characters is one too long; a map row that loses
  // one of its 320 characters is reported with 319. The routepoint row puts # before the line,
  // which makes it a comment and leaves number 9 without an entry.
  const SourceDamage cases[] = {
      {"cities.txt", "| 60 | 5 | 20 | 5 | 15 | 10\n", "| 60 | 5 | 20 | 5 | 15\n", "cities.txt:1: expected 10 fields"},
      {"cities.txt", "| Nat0 | Nat1 |", "| Nat99 | Nat1 |", "cities.txt:1: unknown nation 'Nat99'"},
      {"cities.txt", "Town0 |", "TownWithALongName |", "longer than 13 characters"},
      {"cities.txt", "| 60 | 5 | 20 |", "| 60 | 500 | 20 |",
       "supply (at most 10 x pop) must be a whole number from 0 to 50"},
      {"nations.txt", " | 600 | 10 | 15 | ", " | 600 | 10 | ", "nations.txt:1: expected 7 fields"},
      {"nations.txt", "| Town0 |", "| Atlantis |", "nations.txt:1: unknown city 'Atlantis'"},
      {"relations.txt", "Nat2 | Nat3 | trade", "Nat1 | Nat0 | trade",
       "relations.txt:2: the pair Nat1 and Nat0 is already given on line 1"},
      {"relations.txt", "| -3", "| friends", "relation must be trade, alliance, war or a negative number"},
      {"leaders.txt", "Nat3 | Leader 3-0\n", "", "Nat3 has 11 leaders, must have 12"},
      {"news.txt", "Opening line 2\n", std::string(61, 'x') + "\n",
       "news.txt:3: a news line has at most 60 characters"},
      {"map.txt", "\n~~~~", "\nZ~~~", "unknown terrain character 'Z' at x 0"},
      {"map.txt", "\n~~~~", "\n~~~", "a map row must have 320 characters, found 319"},
      {"tables.txt", "routepoint | 9 |", "# routepoint | 9 |", "tables.txt: routepoint 9 is missing"},
      {"tables.txt", "season | 3 |", "harvest | 3 |", "unknown table 'harvest'"},
      {"fleets.txt", "fleet | Nat0 | 110 100", "fleet | Nat0 | 60 40",
       "fleets.txt:1: the fleet at 60 40 is on a land square"},
      {"fleets.txt", "| 90 | 14", "| 90 | 3", "army 3 aboard belongs to another nation"},
      {"mercenaries.txt", "template | Town0 | 1 |", "template | Town0 | 0 |",
       "mname must be a whole number from 1 to 51"},
      {"armies.txt", "unit | 0 | 0 | 2000 | 5 | 2nd Foot Battalion\n", "", "army 14 has no units"},
  };
  for (const SourceDamage& d : cases) {
    // New texts for each row, so the damage of one row is not carried into the next.
    Sources src = FixtureSources();
    Replace(src, d.file, d.from, d.to);
    std::vector<std::string> faults;
    Compile(src, "damaged", &faults);
    // One damaged line can bring further messages after it, so the test asks only that the
    // expected one is among them.
    EXPECT_NE(Joined(faults).find(d.expected), std::string::npos) << d.expected << "\n got:\n" << Joined(faults);
  }
}

// Writes a square as the sources do, x and y with one space between. The replacements below search
// for this exact text.
std::string Sq(TCoords c) { return std::to_string(c.xcrd) + " " + std::to_string(c.ycrd); }

TEST(ScenarioCompiler, RefusesCitiesAtSeaOrTogether) {
  Sources src = FixtureSources();
  const GameState& s = Fixture();
  Replace(src, "cities.txt", "Town0 | " + Sq(s.cities[0].crds), "Town0 | 0 60");
  Replace(src, "cities.txt", "Town14 | " + Sq(s.cities[2].crds), "Town14 | " + Sq(s.cities[1].crds));
  std::vector<std::string> faults;
  Compile(src, "placement", &faults);
  std::string text = Joined(faults);
  EXPECT_NE(text.find("cities.txt:1: Town0 at 0 60 is on a sea square of map.txt"), std::string::npos) << text;
  EXPECT_NE(text.find("cities.txt:3: Town14 stands on the square of Town7"), std::string::npos) << text;
}

TEST(ScenarioCompiler, RefusesArmiesOnTheEdgeOrOffFreeLand) {
  const GameState& s = Fixture();
  struct Case {
    TCoords square;
    const char* expected;
  } cases[] = {{{0, s.armies[0].crds.ycrd}, "armies.txt:1: an army never stands in map row or column 0"},
               {s.cities[3].crds, "armies.txt:1: army 0 at "},
               {s.armies[1].crds, "armies.txt:3: army 1 at "}};
  for (const Case& c : cases) {
    Sources src = FixtureSources();
    Replace(src, "armies.txt", "army | Nat0 | " + Sq(s.armies[0].crds), "army | Nat0 | " + Sq(c.square));
    std::vector<std::string> faults;
    Compile(src, "armies", &faults);
    EXPECT_NE(Joined(faults).find(c.expected), std::string::npos) << c.expected << "\n got:\n" << Joined(faults);
  }
}

// ---------------- build -> dump -> build ----------------

TEST(ScenarioDumper, BuildDumpBuildIsByteIdentical) {
  const GameState& built = Fixture();
  std::vector<uint8_t> first = EncodeScenario(built);
  std::string file = TempPath("roundtrip.dat");
  ASSERT_TRUE(WriteScenario(built, file));
  // The dump is made from a state read back from the file, not from the one in memory, so anything
  // the file fails to hold would be missing from the texts too.
  GameState read;
  ASSERT_TRUE(ReadScenario(read, file));
  std::string dumped = TempPath("dumped");
  // A folder left by an earlier run is cleared first; old texts in it could otherwise be compiled
  // in place of ones the dump failed to write.
  std::filesystem::remove_all(dumped);
  ASSERT_TRUE(WriteSources(read, dumped).empty());
  GameState rebuilt;
  std::vector<std::string> faults = CompileSources(dumped, rebuilt);
  ASSERT_TRUE(faults.empty()) << Joined(faults);
  // Comparing the text with "" makes a failure print the sizes and the offset instead of two whole
  // images.
  EXPECT_EQ(FirstDifference(EncodeScenario(rebuilt), first), "");
  // The dump is canonical: dumping the rebuilt state writes the same texts again.
  std::string again = TempPath("dumped_again");
  std::filesystem::remove_all(again);
  ASSERT_TRUE(WriteSources(rebuilt, again).empty());
  for (const char* f : sourceFiles) {
    std::ifstream a(dumped + "/" + f), b(again + "/" + f);
    std::stringstream ta, tb;
    ta << a.rdbuf();
    tb << b.rdbuf();
    EXPECT_EQ(ta.str(), tb.str()) << f;
  }
}

TEST(ScenarioDumper, CityTerrainIsTheCommonestLandAround) {
  GameState s = Fixture();
  TCoords c = s.cities[0].crds;
  // The map holds a city code on the city's own square, so the dump must take the terrain from the
  // eight squares round it. The column to the west gives 3 squares of code 4; the other two
  // columns give 2 + 3 = 5 squares of code 9, which win.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx || dy) s.mapdata[c.xcrd + dx][c.ycrd + dy] = dx < 0 ? 4 : 9;  // 3 forest, 5 marsh
  std::string dir = TempPath("terrain");
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(WriteSources(s, dir).empty());
  std::ifstream in(dir + "/map.txt");
  // Comment lines are left out, so that the index of a row is its y on the map.
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line);)
    if (line[0] != '#') rows.push_back(line);
  // This has to stop the test when it fails, because the next line indexes the rows.
  ASSERT_EQ(rows.size(), 140u);
  // The text is indexed by row and then column, the other way round from mapdata, which takes x
  // first.
  EXPECT_EQ(rows[c.ycrd][c.xcrd], 'w');
}

// ---------------- the checker ----------------

TEST(ScenarioChecker, PassesTheFixture) {
  // The damaged copies below build on this: a fault already in the fixture could be mistaken for
  // one caused by the damage.
  std::vector<std::string> faults = CheckScenario(Fixture());
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// The checker's counterpart of SourceDamage: damage changes a copy of the compiled state directly,
// which reaches values the compiler would refuse. The expected text is a std::string because one
// row puts it together from coordinates of the fixture.
struct StateDamage {
  const char* what;
  std::function<void(GameState&)> damage;
  std::string expected;
};

TEST(ScenarioChecker, FailsDamagedCopiesWithClearLines) {
  // The city at place k of the nation's list, which is in name order. It lets a row pick a city of
  // a given nation without knowing its index.
  auto cityOf = [](const GameState& s, int nation, int k) { return s.nations[nation].citylist[k]; };
  // Messages count route points from 1 and the array from 0, so routepoints[8] is reported as 9
  // and routepoints[42] as 43. In the row with the wrong city code, city 17 should have 20 + 16 *
  // 3 + 1 = 69; code 21 keeps nation 1 but means size class 0.
  const StateDamage cases[] = {
      {"a city in the sea",
       [](GameState& s) {
         s.cities[5].crds = {0, 60};
       },
       "city 5 (Town35) at 0 60 stands in the sea"},
      {"a mobilisation rate the rules overflow on", [](GameState& s) { s.nations[2].mobrate = 20000; },
       "nation 2 has mobrate 20000, outside 0..100"},
      {"a treasury near -2^31", [](GameState& s) { s.nations[3].money = -2147483000; },
       "nation 3 has money -2147483000, outside -999999999..999999999"},
      {"a unit type of negative strength", [](GameState& s) { s.unittypes[1].strength = -5; },
       "unit type 1 has strength -5, outside 0..1000"},
      {"a storm zone by the edge", [](GameState& s) { s.stormzones[4].xcrd = 3; },
       "storm zone 4 has centre column 3, outside 10..309"},
      {"two cities on one square", [](GameState& s) { s.cities[6].crds = s.cities[5].crds; }, "shares its square"},
      {"a city code for the wrong size", [](GameState& s) { s.Square(s.cities[17].crds) = 21; },
       "city 17 (Town119) at"},
      {"a city hemmed in by sea",
       [](GameState& s) {
         // All eight squares round the city become water, while the city keeps its own square and
         // code.
         TCoords c = s.cities[20].crds;
         for (int dx = -1; dx <= 1; ++dx)
           for (int dy = -1; dy <= 1; ++dy)
             if (dx || dy) s.mapdata[c.xcrd + dx][c.ycrd + dy] = 0;
       },
       "has no free land square beside it"},
      {"land joined to the rest only through a city",
       [](GameState& s) {
         TCoords c = s.cities[20].crds;  // the square east of it keeps land; the sea closes round it
         // The square at (1, 0) has eight neighbours. These seven become water and the eighth is
         // the city at (0, 0), so the square is a region of its own whose one link is the city.
         // The squares west of the city are left alone.
         for (auto [dx, dy] : {std::pair{0, -1}, {0, 1}, {1, -1}, {1, 1}, {2, -1}, {2, 0}, {2, 1}})
           s.mapdata[c.xcrd + dx][c.ycrd + dy] = 0;
         // Set outright, so that the square is land whatever the fixture has there.
         s.mapdata[c.xcrd + 1][c.ycrd] = 2;
       },
       "(1 square) joins the rest only through city 20"},
      {"a storm zone near the edge",
       [](GameState& s) {
         // Column 5 is short of the first allowed column, 10. On a map of 320 columns the same
         // margin on the east makes 309 the last.
         s.stormzones[3] = {5, 60};
       },
       "storm zone 3 at 5 60 lies closer than 10 squares to the map edge"},
      {"a storm zone on land", [&](GameState& s) { s.stormzones[4] = s.cities[cityOf(s, 2, 1)].crds; },
       "storm zone 4 at"},
      {"a template with name number 0", [](GameState& s) { s.MercTemplate(7).mname = 0; },
       "band template 7 has name number 0"},
      {"a template away from any city",
       [](GameState& s) {
         s.MercTemplate(3).crds = {1, 1};
       },
       "band template 3 at 1 1 is not on a city square"},
      {"a template too big for its type", [](GameState& s) { s.MercTemplate(4).troops = 5000; },
       "band template 4 has 5000 men"},
      {"a city missing from its citylist", [](GameState& s) { s.nations[0].citylist[3] = -1; }, "citytot"},
      {"a citylist out of name order",
       [](GameState& s) { std::swap(s.nations[2].citylist[0], s.nations[2].citylist[1]); }, "not in city-name order"},
      {"a capital held by another nation", [&](GameState& s) { s.nations[2].capital = cityOf(s, 3, 2); },
       "is not held by it"},
      {"a wrong population", [](GameState& s) { s.nations[4].population += 3000; }, "has population"},
      {"an army in column 0",
       [](GameState& s) {
         // The order matters: the old square gets back the land the army covered before under is
         // overwritten, and the new square's code is saved in under before the army's code
         // replaces it. Otherwise a stray army code would stay on the map, or the army would
         // remember itself as its ground.
         TArmy& a = s.armies[2];
         s.Square(a.crds) = a.under;
         a.crds = {0, a.crds.ycrd};
         a.under = s.Square(a.crds);
         // Army codes start at 200 and go by nation within a size class, so this is a class 0
         // army. Class 1 of nation 0 is 200 + 16 = 216.
         s.Square(a.crds) = 200 + a.nat;
       },
       "army 2 stands in map row or column 0"},
      {"a mild winter", [](GameState& s) { s.seasons[3].forage = 45; }, "season 3, the harsh one, has forage 45"},
      {"the sea hub on land", [&](GameState& s) { s.routepoints[8] = s.cities[cityOf(s, 5, 0)].crds; },
       "route point 9 (kind 0) at"},
      {"a land waypoint on the wrong side", [](GameState& s) { s.routepoints[42] = s.routepoints[31]; },
       "route point 43 (kind 2) at " + std::to_string(Fixture().routepoints[31].xcrd) + " " +
           std::to_string(Fixture().routepoints[31].ycrd) + " lies where armies route with kind 1"},
      {"a sea region across the sea limits", [](GameState& s) { s.searegions[4][2] = 80; },
       "sea region 4 has land on both sides of the sea limits"},
      {"a chain across the sea", [](GameState& s) { s.routelinks[1][0][1] = 32; }, "do not see each other"},
      {"a chain with another kind's point", [](GameState& s) { s.routelinks[0][2][1] = 40; },
       "names waypoint 40, which is not of its kind"},
      {"a name without its end",
       [](GameState& s) { std::fill(std::begin(s.nations[0].name), std::end(s.nations[0].name), 'X'); },
       "the name of nation 0 does not end within its 10 characters"},
  };
  for (const StateDamage& d : cases) {
    // Each row damages its own copy, so faults don't add up from row to row.
    GameState s = Fixture();
    d.damage(s);
    std::string text = Joined(CheckScenario(s));
    EXPECT_NE(text.find(d.expected), std::string::npos) << d.what << ": expected '" << d.expected << "'\n got:\n"
                                                        << text;
  }
}

// Moves a city of nation 0 onto square c, keeping the map codes right.
void MoveCity(GameState& s, int city, TCoords c) {
  // The old square must be turned into land while the city still has its old coordinates; after
  // the next line they are gone. The nation's totals and city list need no change, since neither
  // owner nor size changes.
  s.Square(s.cities[city].crds) = codeFirstLand;
  s.cities[city].crds = c;
  s.Square(c) =
      IsCityCapital(s, city) ? CapitalCode(s.cities[city].nat) : CityCode(s.cities[city].nat, s.cities[city].pop);
}

// The first land square of column x, from row y on, with open sea on its west.
TCoords WestCoast(const GameState& s, int x, int y) {
  // Column x + 1 must be land as well, so a city placed here has land beside it. Both neighbours
  // are read without a bounds check, so x must not be the first or last column.
  for (; y < mapheight; ++y)
    if (IsLandCode(s.mapdata[x][y]) && IsWaterCode(s.mapdata[x - 1][y]) && IsLandCode(s.mapdata[x + 1][y]))
      return {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  // No square fits. Callers test the result with OnMap before they use it.
  return {};
}

TEST(ScenarioChecker, RequiresAFleetBuildingCityForCoastalNations) {
  const char* fault = "Nat0 has a city on the coast but none where a fleet can be built";
  // On the Levant coast in column 214 the city touches Mediterranean water, but no fleet is built
  // at a city inside the eastern waters.
  GameState s = Fixture();
  // The fixture's cities all lie inland, so the one moved here is nation 0's single city on the
  // coast and decides alone whether the fault appears.
  int city = s.nations[0].citylist[0];
  TCoords levant = WestCoast(s, 214, 99);
  ASSERT_TRUE(OnMap(levant));
  MoveCity(s, city, levant);
  EXPECT_NE(Joined(CheckScenario(s)).find(fault), std::string::npos);
  // One column further west it is a port.
  TCoords port = WestCoast(s, 213, 99);
  ASSERT_TRUE(OnMap(port));
  MoveCity(s, city, port);
  // Only this fault must be gone; others that the move may cause are not the concern here.
  EXPECT_EQ(Joined(CheckScenario(s)).find(fault), std::string::npos) << Joined(CheckScenario(s));
}

// ---------------- the picture ----------------

TEST(ScenarioPicture, ShowsTerrainAndCapitalsInTheirColours) {
  const GameState& s = Fixture();
  Image img = RenderScenario(s);
  EXPECT_EQ(img.Width(), 320 * pictureScale);
  EXPECT_EQ(img.Height(), 140 * pictureScale);
  TCoords cap = s.cities[s.nations[5].capital].crds;
  // Each map square is drawn as a block of pictureScale pixels a side. The offset of 2 takes a
  // pixel inside the capital's block, not one on its border.
  Rgb c = img.Get(cap.xcrd * pictureScale + 2, cap.ycrd * pictureScale + 2);
  // The colour has red in its lowest byte, then green, then blue: 0x0000FF would be pure red.
  uint32_t want = static_cast<uint32_t>(newGameColours[5][0]);
  EXPECT_EQ(c.r, want & 0xFF);
  EXPECT_EQ(c.g, (want >> 8) & 0xFF);
  EXPECT_EQ(c.b, (want >> 16) & 0xFF);
}

// PNG stores numbers with the highest byte first, so the bytes 0, 0, 0, 13 read as 13. The casts
// come before the shifts because a byte of 128 or more, shifted by 24 as a plain int, would not
// fit. The caller sees to it that four bytes exist from at on.
uint32_t Be32(const std::vector<uint8_t>& d, std::size_t at) {
  return uint32_t(d[at]) << 24 | uint32_t(d[at + 1]) << 16 | uint32_t(d[at + 2]) << 8 | d[at + 3];
}

TEST(ScenarioPicture, PngHasItsHeaderAndChunks) {
  Image img(5, 3, {10, 20, 30});
  img.Set(4, 2, {200, 100, 50});
  std::vector<uint8_t> png = EncodePng(img);
  const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  ASSERT_GT(png.size(), 8u);
  EXPECT_TRUE(std::equal(signature, signature + 8, png.begin()));
  // After the 8 signature bytes comes the first chunk: its length at 8, its name at 12, then its
  // data with the width at 16 and the height at 20. An IHDR chunk has 13 bytes of data.
  EXPECT_EQ(Be32(png, 8), 13u);
  EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
  EXPECT_EQ(Be32(png, 16), 5u);
  EXPECT_EQ(Be32(png, 20), 3u);
  // IEND carries no data, so the file ends with its name and a checksum of 4 bytes, which puts the
  // name 8 bytes from the end.
  EXPECT_EQ(std::string(png.end() - 8, png.end() - 4), "IEND");
}

#ifdef MAREVAST_TEST_HAS_ZLIB
std::vector<uint8_t> Inflate(const std::vector<uint8_t>& z, std::size_t size) {
  // The spare byte gives an empty stream a real buffer to write to. It also lets output that is
  // one byte too long come back and fail the comparison.
  std::vector<uint8_t> out(size + 1);
  uLongf length = static_cast<uLongf>(out.size());
  EXPECT_EQ(uncompress(out.data(), &length, z.data(), static_cast<uLong>(z.size())), Z_OK);
  out.resize(length);
  return out;
}

TEST(ScenarioPicture, DeflateStreamsInflateBack) {
  // Both large inputs are longer than the 65535 bytes one stored deflate block can hold and than
  // its window of 32 KiB. The empty and the two-byte inputs cover the other end.
  std::vector<uint8_t> runs(100000, 7), mixed;
  for (int i = 0; i < 70000; ++i)
    mixed.push_back(static_cast<uint8_t>((i * 2654435761u) >> 13 ^ (i % 300 < 40 ? 0 : i)));
  for (const auto& data : {runs, mixed, std::vector<uint8_t>{}, std::vector<uint8_t>{1, 2}}) {
    std::vector<uint8_t> z = ZlibCompress(data);
    EXPECT_EQ(Inflate(z, data.size()), data);
  }
  // A deflate match copies at most 258 bytes, so 100000 equal bytes need about 388 matches.
  // Staying under 1000 bytes shows that repeats are really found, which the round trip alone would
  // not.
  EXPECT_LT(ZlibCompress(runs).size(), 1000u);
}
#endif

// ---------------- the program ----------------

int RunTool(const std::string& arguments, const std::string& log) {
  // The program and the log are quoted here, but paths inside arguments must be quoted by the
  // caller. Errors are joined to the output after it is sent to the log, so both end up there, and
  // each run replaces the log of the one before.
  std::string command = "\"" + std::string(MAREVAST_SCENARIO_TOOL) + "\" " + arguments + " > \"" + log + "\" 2>&1";
  int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit code itself. A program ended by a signal gives
  // -1, which no test expects.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Status 0 means the work was done, 1 that the input was faulty or could not be read, and 2 that
// the command line was wrong. The steps depend on their order: check, render and dump read the
// file that build writes.
TEST(ScenarioProgram, ExitStatusSaysWhetherAllWasWell) {
  std::string log = TempPath("tool.log"), dat = TempPath("tool.dat"), png = TempPath("tool.png");
  std::string good = WriteSourceDir(FixtureSources(), "tool_good");
  Sources broken = FixtureSources();
  Replace(broken, "cities.txt", "| Nat0 | Nat1 |", "| Nat99 | Nat1 |");
  std::string bad = WriteSourceDir(broken, "tool_bad");

  EXPECT_EQ(RunTool("build \"" + good + "\" \"" + dat + "\"", log), 0) << ReadText(log);
  EXPECT_EQ(std::filesystem::file_size(dat), scenarioFileSize);
  EXPECT_EQ(RunTool("check \"" + dat + "\"", log), 0) << ReadText(log);
  EXPECT_NE(ReadText(log).find("no faults"), std::string::npos);
  EXPECT_EQ(RunTool("render \"" + dat + "\" \"" + png + "\"", log), 0) << ReadText(log);
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
  EXPECT_EQ(RunTool("dump \"" + dat + "\" \"" + TempPath("tool_dump") + "\"", log), 0) << ReadText(log);

  // The good build above left this file behind. It has to go first, or its presence later would
  // say nothing about the faulty build.
  std::filesystem::remove(dat);
  EXPECT_EQ(RunTool("build \"" + bad + "\" \"" + dat + "\"", log), 1);
  EXPECT_NE(ReadText(log).find("cities.txt:1: unknown nation 'Nat99'"), std::string::npos) << ReadText(log);
  EXPECT_FALSE(std::filesystem::exists(dat)) << "no scenario file is written from faulty sources";

  // A file of the wrong length is refused with the reader's message, not checked.
  std::ofstream(dat, std::ios::binary) << "too short";
  EXPECT_EQ(RunTool("check \"" + dat + "\"", log), 1);
  EXPECT_NE(ReadText(log).find("is not a scenario file of Marevast 2"), std::string::npos) << ReadText(log);
  EXPECT_EQ(RunTool("check \"" + TempPath("missing.dat") + "\"", log), 1);
  EXPECT_NE(ReadText(log).find("Cannot open file"), std::string::npos) << ReadText(log);
  EXPECT_EQ(RunTool("frobnicate", log), 2);
  EXPECT_EQ(RunTool("build only-one-argument", log), 2);
  EXPECT_EQ(RunTool("", log), 2);
  EXPECT_NE(ReadText(log).find("Usage: marevast-scenario build"), std::string::npos) << ReadText(log);
  for (const char* help : {"--help", "-h", "help"}) {
    EXPECT_EQ(RunTool(help, log), 0) << help;
    EXPECT_NE(ReadText(log).find("marevast-scenario render FILE.DAT OUT.png"), std::string::npos) << help;
  }
}

// ---------------- the shipped scenario ----------------

TEST(ShippedScenario, IsSoundAndRebuildsByteForByte) {
  std::vector<uint8_t> shipped;
  if (!ReadWholeFile(MAREVAST_SCENARIO_FILE, scenarioFileSize, shipped))
    GTEST_SKIP() << "the world data is not built yet";
  EXPECT_EQ(shipped.size(), scenarioFileSize);
  GameState s;
  ASSERT_TRUE(ReadScenario(s, MAREVAST_SCENARIO_FILE));
  std::vector<std::string> faults = CheckScenario(s);
  EXPECT_TRUE(faults.empty()) << Joined(faults);

  // The shipped bytes must come out by two routes: from the sources in the repository, and below
  // from a dump of the shipped file itself.
  GameState fromSources;
  faults = CompileSources(std::string(MAREVAST_SOURCE_DIR) + "/data/scenario", fromSources);
  ASSERT_TRUE(faults.empty()) << Joined(faults);
  EXPECT_EQ(FirstDifference(EncodeScenario(fromSources), shipped), "") << "the built file is older than data/scenario?";

  std::string dumped = TempPath("shipped_dump");
  std::filesystem::remove_all(dumped);
  ASSERT_TRUE(WriteSources(s, dumped).empty());
  GameState rebuilt;
  faults = CompileSources(dumped, rebuilt);
  ASSERT_TRUE(faults.empty()) << Joined(faults);
  EXPECT_EQ(FirstDifference(EncodeScenario(rebuilt), shipped), "");
}

// The picture the README shows is the one the tool draws from the shipped scenario; after a change
// of the world data it is drawn again with: marevast-scenario render "Marevast 2.DAT" docs/map.png
TEST(ShippedScenario, TheCommittedMapPictureIsWhatRenderDraws) {
  GameState s;
  if (!ReadScenario(s, MAREVAST_SCENARIO_FILE)) GTEST_SKIP() << "the world data is not built yet";
  std::vector<uint8_t> committed;
  ASSERT_TRUE(ReadWholeFile(std::string(MAREVAST_SOURCE_DIR) + "/docs/map.png", 16 << 20, committed));
  // The encoded bytes are compared, not the pixels, so a change in the PNG compression also calls
  // for a new picture. EXPECT_TRUE keeps a failure from printing both files.
  EXPECT_TRUE(EncodePng(RenderScenario(s)) == committed)
      << "docs/map.png is not what marevast-scenario render draws from the shipped scenario";
}

}  // namespace
}  // namespace marevast::scenario::test
