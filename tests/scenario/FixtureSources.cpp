/*
 * Builds a set of scenario source texts in memory, keyed by file name, for tests to change and
 * write out. The map and tables come from the real data; the other texts are made by fixed
 * formulas, so they don't vary between runs. The map is read first because cities and land armies
 * are placed on squares found in it. Replace alters one passage of a set, and WriteSourceDir puts
 * the set on disk.
 */
#include "FixtureSources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/TestFiles.h"

namespace marevast::scenario::test {

Sources FixtureSources() {
  Sources src;
  const std::string data = std::string(MAREVAST_SOURCE_DIR) + "/data/scenario/";
  src["map.txt"] = ReadText(data + "map.txt");
  src["tables.txt"] = ReadText(data + "tables.txt");

  // Inland squares: land with land all around, on a loose grid so no two are neighbours.
  std::vector<std::string> rows;
  std::istringstream map(src["map.txt"]);
  for (std::string line; std::getline(map, line);)
    if (!line.empty() && line[0] != '#') rows.push_back(line);
  auto land = [&](int x, int y) { return rows[y][x] != '~' && rows[y][x] != 'M'; };
  std::vector<std::pair<int, int>> inland;
  // A centre needs land two squares to each side and one above and below; steps of 5 and 4 keep
  // these blocks apart. The checks reach x = 315 and y = 136, so the map must have at least 137
  // rows of 316 squares. Entries 0..333 go to the cities, 334..347 to armies 0..13.
  for (int y = 3; y < 137 && inland.size() < 334 + 15; y += 4)
    for (int x = 3; x < 317 && inland.size() < 334 + 15; x += 5) {
      bool ok = true;
      for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -1; dy <= 1; ++dy) ok = ok && land(x + dx, y + dy);
      if (ok) inland.emplace_back(x, y);
    }
  EXPECT_EQ(inland.size(), 334u + 15u) << "the fixture needs more inland squares";

  std::string nations, cities, leaders, recruits, news, armies, fleets, mercs, relations;
  for (int n = 0; n < 16; ++n) {
    // Capital: the nation's first city (city n). City c is "Town<c x 7 mod 334>", so that name order
    // differs from number order.
    nations += "Nat" + std::to_string(n) + " | Town" + std::to_string(n * 7 % 334) + " | " + std::to_string(1000 + n) +
               " | 600 | 10 | 15 | " + (n == 0 ? "Nat1 Nat2" : "") + "\n";
    for (int k = 0; k < 12; ++k)
      leaders += "Nat" + std::to_string(n) + " | Leader " + std::to_string(n) + "-" + std::to_string(k) + "\n";
  }
  for (int c = 0; c < 334; ++c) {
    int n = c % 16;
    // 7 shares no factor with 334, so each town number comes up once. City 17 becomes Town119 of
    // Nat1, with Nat2 in the next field and pop 120 in place of 5 + 17 = 22.
    int number = c * 7 % 334;
    int pop = c == 17 ? 120 : 5 + c % 60;
    cities += "Town" + std::to_string(number) + " | " + std::to_string(inland[c].first) + " " +
              std::to_string(inland[c].second) + " | Nat" + std::to_string(n) + " | Nat" +
              std::to_string((n + 1) % 16) + " | 60 | " + std::to_string(pop) + " | 20 | " + std::to_string(pop) +
              " | " + std::to_string(pop + 10) + " | " + std::to_string(10 + c % 40) + "\n";
  }
  relations = "Nat0 | Nat1 | war\nNat2 | Nat3 | trade\nNat4 | Nat5 | -3\n";
  recruits = "Nat0 | Town0 | 2 | 600 | 4\nNat0 | Town0 | 1 | 1200 | 0\n";
  for (int i = 0; i < 27; ++i) news += i == 13 ? "_\n" : "Opening line " + std::to_string(i) + "\n";
  for (int a = 0; a < 14; ++a) {
    auto [x, y] = inland[334 + a];
    armies += "army | Nat" + std::to_string(a) + " | " + std::to_string(x) + " " + std::to_string(y) +
              " | 8 | 100 | 50 | 60\n";
    armies += "unit | 0 | 1 | " + std::string(a == 0 ? "30000" : "3000") + " | 6 | 1st Guards Battalion\n";
    if (a == 1) armies += "unit | 7 | 3 | 800 | 7 | Band seven\n";
  }
  // Army 14 waits aboard fleet 1 on open sea in the Ionian; fleet 0 sails off Sicily.
  armies += "army | Nat1 | 130 95 | 0 | 40 | 0 | 58\nunit | 0 | 0 | 2000 | 5 | 2nd Foot Battalion\n";
  // The 14 that ends fleet 1's row is the number of the army added after the loop's 0..13, and
  // both stand on 130 95; another army in that loop would shift the number.
  fleets =
      "fleet | Nat0 | 110 100 | 30 | 80 | 20 | 12 | 100 | -1\nfleet | Nat1 | 130 95 | 30 | 80 | 20 | 30 | 90 | 14\n";
  mercs = "mercname | \n";
  for (int i = 1; i < 52; ++i) mercs += "mercname | Band " + std::to_string(i) + "\n";
  // The second field runs from 1 to 51 and starts again at t = 51, so it never takes the value 0,
  // the position of the blank name.
  for (int t = 0; t < 200; ++t)
    mercs += "template | Town" + std::to_string(t * 7 % 334) + " | " + std::to_string(1 + t % 51) + " | " +
             std::to_string(t % 5) + " | 400 | 6\n";
  src["nations.txt"] = nations;
  src["cities.txt"] = cities;
  src["relations.txt"] = relations;
  src["recruits.txt"] = recruits;
  src["leaders.txt"] = leaders;
  src["news.txt"] = news;
  src["armies.txt"] = armies;
  src["fleets.txt"] = fleets;
  src["mercenaries.txt"] = mercs;
  return src;
}

std::string WriteSourceDir(const Sources& sources, const std::string& name) {
  std::string dir = TempPath(name);
  // Clearing the folder first keeps a text that is no longer in the set from surviving on disk
  // from an earlier call with the same name.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  for (const auto& [file, text] : sources) std::ofstream(dir + "/" + file, std::ios::binary) << text;
  return dir;
}

// Changes only the first match, so the search text must be distinct: "Nat1" in nations.txt is
// found in Nat0's row first. Without a match the test is marked as failed, but ASSERT_NE leaves
// only this function and the caller runs on.
void Replace(Sources& sources, const std::string& file, const std::string& from, const std::string& to) {
  std::string& text = sources[file];
  std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from << " not found in " << file;
  text.replace(at, from.size(), to);
}

}  // namespace marevast::scenario::test
