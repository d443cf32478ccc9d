#include "ScenarioSources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "SourceText.h"
#include "state/Geometry.h"
#include "state/ScenarioFile.h"
#include "state/SharedOps.h"

namespace marevast::scenario {

namespace {

constexpr const char* terrainChars = "~~.\"fhmMdwsb";  // codes 0..11 (code 1, storm, is never in the raster)
constexpr int newsSourceLines = openingnewslast + 1;

// Field sizes of the texts (characters, without the terminating NUL).
template <std::size_t N>
constexpr std::size_t Room(const char (&)[N]) {
  return N - 1;
}

}  // namespace

char TerrainChar(int code) { return code >= 0 && code < terraincount && code != codeStorm ? terrainChars[code] : '?'; }

int TerrainOfChar(char c) {
  for (int code = 0; code < terraincount; ++code)
    if (code != codeStorm && terrainChars[code] == c) return code;
  return -1;
}

namespace {

std::optional<std::vector<int32_t>> ParseList(const std::string& text, std::size_t count, int32_t lo, int32_t hi) {
  std::istringstream in(text);
  std::vector<int32_t> values;
  std::string word;
  while (in >> word) {
    std::optional<int32_t> v = ParseNumber(word, lo, hi);
    if (!v) return std::nullopt;
    values.push_back(*v);
  }
  if (values.size() != count) return std::nullopt;
  return values;
}

// Marks which numbered entries of a table a file gave, to report gaps and repeats.
class Coverage {
 public:
  Coverage(const char* what, int first, int count) : what_(what), first_(first), seen_(count, 0) {}
  // False (with a message) when entry n was already given.
  bool Take(FieldReader& f, int n) {
    if (seen_[n - first_]) {
      f.Fail(std::string(what_) + " " + std::to_string(n) + " is given twice");
      return false;
    }
    seen_[n - first_] = f.LineNumber();
    return true;
  }
  void ReportMissing(Diagnostics& diag, const std::string& file) const {
    for (std::size_t i = 0; i < seen_.size(); ++i)
      if (!seen_[i]) diag.Error(file, std::string(what_) + " " + std::to_string(first_ + i) + " is missing");
  }

 private:
  const char* what_;
  int first_;
  std::vector<int> seen_;
};

class Compiler {
 public:
  Compiler(const std::string& dir, GameState& s) : dir_(dir), s_(s) {}

  std::vector<std::string> Run() {
    s_ = GameState{};
    ReadMap();
    ReadTables();
    ReadNationNames();
    ReadCities();
    ReadNations();
    ReadRelations();
    ReadRecruits();
    ReadLeaders();
    ReadNews();
    ReadArmies();
    ReadFleets();
    ReadMercenaries();
    if (diag_.Empty()) Compose();
    return diag_.Messages();
  }

 private:
  bool Lines(const char* file, std::vector<SourceLine>& lines) { return ReadSourceLines(dir_, file, diag_, lines); }

  int NationByName(FieldReader& f, const std::string& name) {
    auto it = nationByName_.find(name);
    if (it != nationByName_.end()) return it->second;
    f.Fail("unknown nation '" + name + "'");
    return -1;
  }
  int CityByName(FieldReader& f, const std::string& name) {
    auto it = cityByName_.find(name);
    if (it != cityByName_.end()) return it->second;
    f.Fail("unknown city '" + name + "'");
    return -1;
  }

  // ---- map.txt ----
  void ReadMap() {
    const char* file = "map.txt";
    std::vector<SourceLine> lines;
    if (!Lines(file, lines)) return;
    if (lines.size() != mapheight) {
      diag_.Error(file, "must hold exactly " + std::to_string(mapheight) + " rows of the map, found " +
                            std::to_string(lines.size()));
      return;
    }
    for (int y = 0; y < mapheight; ++y) {
      const std::string& row = lines[y].text;
      if (row.size() != static_cast<std::size_t>(maplength)) {
        diag_.Error(
            file, lines[y].number,
            "a map row must have " + std::to_string(maplength) + " characters, found " + std::to_string(row.size()));
        continue;
      }
      for (int x = 0; x < maplength; ++x) {
        int code = TerrainOfChar(row[x]);
        if (code < 0) {
          diag_.Error(file, lines[y].number,
                      std::string("unknown terrain character '") + row[x] + "' at x " + std::to_string(x));
          break;
        }
        terrain_[x][y] = static_cast<int8_t>(code);
        s_.mapdata[x][y] = static_cast<int16_t>(code);
      }
    }
  }
  bool IsLand(int x, int y) const { return IsLandCode(terrain_[x][y]); }

  // ---- tables.txt ----
  void ReadTables() {
    const char* file = "tables.txt";
    std::vector<SourceLine> lines;
    if (!Lines(file, lines)) return;
    Coverage terrain("terrain", 0, terraincount), unittype("unittype", 0, unittypecount),
        battletype("battletype", 0, 5), matchup("matchups row", 0, unittypecount), season("season", 0, seasoncount),
        quality("quality", 0, 10), rating("rating", 0, 10), relname("relationname", 0, 5), searegion("searegion", 0, 8),
        sealimit("sealimit", 0, 6), storm("stormzone", 0, stormzonecount), point("routepoint", 1, routepointcount),
        link("routelink", 0, 21), params("battleparams", 0, 1);
    std::string s;
    for (const SourceLine& line : lines) {
      FieldReader f(diag_, file, line);
      const std::string& key = f.Field(0);
      if (key == "terrain") {
        if (!f.Expect(4, "terrain | code | name | cost")) continue;
        int n = f.Number(1, 0, terraincount - 1, "terrain code");
        TTerrain& t = s_.terrains[n];
        std::string name = f.Text(2, Room(t.name), "terrain name");
        int cost = f.Number(3, 0, 100, "cost");
        if (f.ok() && terrain.Take(f, n)) {
          SetText(t.name, name);
          t.cost = static_cast<int16_t>(cost);
        }
      } else if (key == "unittype") {
        if (!f.Expect(12,
                      "unittype | n | name | shortname | batmoves | maxsize | batshots | batrange | batvuln | "
                      "initcost | runcost | strength"))
          continue;
        int n = f.Number(1, 0, unittypecount - 1, "unit type");
        TUnitType u;
        std::string name = f.Text(2, Room(u.name), "unit type name");
        std::string shortname = f.Text(3, Room(u.shortname), "short name");
        u.batmoves = static_cast<int16_t>(f.Number(4, 1, 13, "batmoves"));
        u.maxsize = static_cast<int16_t>(f.Number(5, 25, 30000, "maxsize"));
        u.batshots = static_cast<int16_t>(f.Number(6, 0, 99, "batshots"));
        u.batrange = static_cast<int16_t>(f.Number(7, 0, 13, "batrange"));
        u.batvuln = static_cast<int16_t>(f.Number(8, 0, 100, "batvuln"));
        u.initcost = static_cast<int16_t>(f.Number(9, 0, 1000, "initcost"));
        u.runcost = static_cast<int16_t>(f.Number(10, 0, 1000, "runcost"));
        u.strength = static_cast<int16_t>(f.Number(11, 1, 1000, "strength"));
        if (f.ok() && unittype.Take(f, n)) {
          SetText(u.name, name);
          SetText(u.shortname, shortname);
          s_.unittypes[n] = u;
        }
      } else if (key == "battletype") {
        if (!f.Expect(3, "battletype | n | t0 t1 t2 t3")) continue;
        int n = f.Number(1, 0, 4, "battletype");
        auto v = ParseList(f.Field(2), 4, 0, unittypecount - 1);
        if (!v) f.Fail("a formation is four unit types 0..4, not '" + f.Field(2) + "'");
        if (f.ok() && battletype.Take(f, n))
          for (int i = 0; i < 4; ++i) s_.battletypes[n][i] = static_cast<int16_t>((*v)[i]);
      } else if (key == "battleparams") {
        if (!f.Expect(2, "battleparams | p0 p1 p2 p3 p4")) continue;
        auto v = ParseList(f.Field(1), 5, 0, unittypecount - 1);
        if (!v) f.Fail("the move order is five unit types 0..4, not '" + f.Field(1) + "'");
        if (f.ok() && params.Take(f, 0))
          for (int i = 0; i < 5; ++i) s_.battleparams[i] = static_cast<int16_t>((*v)[i]);
      } else if (key == "matchups") {
        if (!f.Expect(3, "matchups | row | v0 v1 v2 v3 v4")) continue;
        int n = f.Number(1, 0, unittypecount - 1, "matchups row");
        auto v = ParseList(f.Field(2), 5, 1, 1000);
        if (!v) f.Fail("a matchups row is five values 1..1000, not '" + f.Field(2) + "'");
        if (f.ok() && matchup.Take(f, n))
          for (int i = 0; i < 5; ++i) s_.matchups[n][i] = static_cast<int16_t>((*v)[i]);
      } else if (key == "season") {
        if (!f.Expect(4, "season | n | name | forage")) continue;
        int n = f.Number(1, 0, seasoncount - 1, "season");
        TSeason& se = s_.seasons[n];
        std::string name = f.Text(2, Room(se.name), "season name");
        int forage = f.Number(3, 0, 200, "forage");
        if (f.ok() && season.Take(f, n)) {
          SetText(se.name, name);
          se.forage = static_cast<int16_t>(forage);
        }
      } else if (key == "quality" || key == "rating" || key == "relationname") {
        if (!f.Expect(3, (key + " | n | word").c_str())) continue;
        bool rel = key == "relationname";
        int n = f.Number(1, 0, rel ? 4 : 9, key.c_str());
        std::string word = f.Text(2, rel ? Room(s_.relationnames[0]) : Room(s_.qualitynames[0]), "word");
        Coverage& cov = key == "quality" ? quality : key == "rating" ? rating : relname;
        if (f.ok() && cov.Take(f, n)) {
          if (key == "quality")
            SetText(s_.qualitynames[n], word);
          else if (key == "rating")
            SetText(s_.ratingnames[n], word);
          else
            SetText(s_.relationnames[n], word);
        }
      } else if (key == "searegion") {
        if (!f.Expect(3, "searegion | n | xfrom xto yfrom yto")) continue;
        int n = f.Number(1, 0, 7, "searegion");
        auto v = ParseList(f.Field(2), 4, -1, maplength);
        if (!v) f.Fail("a sea region is four numbers xfrom xto yfrom yto, not '" + f.Field(2) + "'");
        if (f.ok() && searegion.Take(f, n))
          for (int i = 0; i < 4; ++i) s_.searegions[n][i] = static_cast<int16_t>((*v)[i]);
      } else if (key == "sealimit") {
        if (!f.Expect(3, "sealimit | n | x y")) continue;
        int n = f.Number(1, 0, 5, "sealimit");
        auto v = ParseList(f.Field(2), 2, -1, maplength);
        if (!v) f.Fail("a sea limit is two numbers x y, not '" + f.Field(2) + "'");
        if (f.ok() && sealimit.Take(f, n))
          for (int i = 0; i < 2; ++i) s_.sealimits[n][i] = static_cast<int16_t>((*v)[i]);
      } else if (key == "stormzone" || key == "routepoint") {
        bool rp = key == "routepoint";
        if (!f.Expect(3, rp ? "routepoint | k | x y" : "stormzone | n | x y")) continue;
        int n = rp ? f.Number(1, 1, routepointcount, "route point") : f.Number(1, 0, stormzonecount - 1, "storm zone");
        int16_t x = 0, y = 0;
        f.Square(2, x, y);
        if (f.ok() && (rp ? point : storm).Take(f, n)) (rp ? s_.routepoints[n - 1] : s_.stormzones[n]) = {x, y};
      } else if (key == "routelink") {
        if (!f.Expect(4, "routelink | kind | chain | p0 p1 p2 p3 p4 p5 p6 p7")) continue;
        int kind = f.Number(1, 0, 2, "route kind");
        int chain = f.Number(2, 0, 6, "chain");
        auto v = ParseList(f.Field(3), 8, 0, routepointcount);
        if (!v) f.Fail("a chain is eight waypoint numbers 0..58 (0 = unused), not '" + f.Field(3) + "'");
        if (f.ok() && link.Take(f, kind * 7 + chain))
          for (int i = 0; i < 8; ++i) s_.routelinks[kind][chain][i] = static_cast<int16_t>((*v)[i]);
      } else {
        f.Fail("unknown table '" + key + "'");
      }
    }
    for (const Coverage* c : {&terrain, &unittype, &battletype, &matchup, &season, &quality, &rating, &relname,
                              &searegion, &sealimit, &storm, &point, &link, &params})
      c->ReportMissing(diag_, file);
  }

  // ---- nations.txt (names first: every other file refers to them) ----
  void ReadNationNames() {
    if (!Lines("nations.txt", nationLines_)) return;
    if (nationLines_.size() != nationcount) {
      diag_.Error("nations.txt", "must hold exactly " + std::to_string(nationcount) + " nations, found " +
                                     std::to_string(nationLines_.size()));
      nationLines_.clear();
      return;
    }
    for (int n = 0; n < nationcount; ++n) {
      FieldReader f(diag_, "nations.txt", nationLines_[n]);
      std::string name = f.Text(0, Room(s_.nations[n].name), "nation name");
      if (!f.ok()) continue;
      if (!nationByName_.emplace(name, n).second) f.Fail("nation '" + name + "' is given twice");
      SetText(s_.nations[n].name, name);
    }
  }

  void ReadNations() {
    for (int n = 0; n < static_cast<int>(nationLines_.size()); ++n) {
      FieldReader f(diag_, "nations.txt", nationLines_[n]);
      if (!f.Expect(7, "name | capital city | money | unity | mobrate | taxrate | enemies")) continue;
      TNation& nat = s_.nations[n];
      int capital = CityByName(f, f.Field(1));
      nat.money = f.Number(2, -1000000000, 1000000000, "money");
      nat.unity = static_cast<int16_t>(f.Number(3, 1, 999, "unity"));
      nat.mobrate = static_cast<int16_t>(f.Number(4, 0, 100, "mobrate"));
      nat.taxrate = static_cast<int16_t>(f.Number(5, 0, 100, "taxrate"));
      std::istringstream in(f.Field(6));
      std::string name;
      while (in >> name) {
        int e = NationByName(f, name);
        if (e == n) f.Fail("a nation cannot be in its own enemies");
        if (e >= 0) nat.enemies = static_cast<uint16_t>(nat.enemies | (1u << e));
      }
      nat.capital = static_cast<int16_t>(capital);
      nat.conqueror = -1;
    }
  }

  // ---- cities.txt ----
  void ReadCities() {
    const char* file = "cities.txt";
    std::vector<SourceLine> lines;
    if (!Lines(file, lines)) return;
    if (lines.size() != citycount) {
      diag_.Error(file,
                  "must hold exactly " + std::to_string(citycount) + " cities, found " + std::to_string(lines.size()));
      return;
    }
    std::map<std::pair<int, int>, int> atSquare;
    for (int c = 0; c < citycount; ++c) {
      FieldReader f(diag_, file, lines[c]);
      if (!f.Expect(10, "name | x y | nation | allegiance | loyalty | supply | fort | pop | popcap | wealth")) continue;
      TCity& city = s_.cities[c];
      std::string name = f.Text(0, Room(city.name), "city name");
      f.Square(1, city.crds.xcrd, city.crds.ycrd);
      city.nat = static_cast<int16_t>(NationByName(f, f.Field(2)));
      city.allegiance = static_cast<int16_t>(NationByName(f, f.Field(3)));
      city.loyalty = static_cast<int16_t>(f.Number(4, 0, 99, "loyalty"));
      city.pop = static_cast<int16_t>(f.Number(7, 1, 32767, "pop"));
      city.supply = static_cast<int16_t>(f.Number(5, 0, std::min(32767, 10 * city.pop), "supply (at most 10 x pop)"));
      city.fort = static_cast<int16_t>(f.Number(6, 0, 100, "fort"));
      city.popcap = static_cast<int16_t>(f.Number(8, 1, 32767, "popcap"));
      city.wealth = static_cast<int16_t>(f.Number(9, 0, 10000, "wealth"));
      if (!f.ok()) continue;
      SetText(city.name, name);
      if (!cityByName_.emplace(name, c).second) f.Fail("city name '" + name + "' is given twice");
      if (!IsLand(city.crds.xcrd, city.crds.ycrd))
        f.Fail(name + " at " + std::to_string(city.crds.xcrd) + " " + std::to_string(city.crds.ycrd) +
               " is on a sea square of map.txt");
      auto [it, fresh] = atSquare.emplace(std::make_pair(city.crds.xcrd, city.crds.ycrd), c);
      if (!fresh) f.Fail(name + " stands on the square of " + std::string(Text(s_.cities[it->second].name)));
    }
  }

  // ---- relations.txt ----
  void ReadRelations() {
    const char* file = "relations.txt";
    std::vector<SourceLine> lines;
    if (!Lines(file, lines)) return;
    std::vector<std::vector<int>> given(nationcount, std::vector<int>(nationcount, 0));
    for (const SourceLine& line : lines) {
      FieldReader f(diag_, file, line);
      if (!f.Expect(3, "nation | nation | trade|alliance|war|<negative number>")) continue;
      int a = NationByName(f, f.Field(0)), b = NationByName(f, f.Field(1));
      const std::string& word = f.Field(2);
      int value = word == "trade" ? relTrade : word == "alliance" ? relAlliance : word == "war" ? relWar : 0;
      if (value == 0) {
        std::optional<int32_t> v = ParseNumber(word, -32768, -1);
        if (v)
          value = *v;
        else
          f.Fail("relation must be trade, alliance, war or a negative number, not '" + word + "'");
      }
      if (!f.ok()) continue;
      if (a == b) {
        f.Fail("a nation has no relation with itself");
      } else if (given[a][b]) {
        f.Fail("the pair " + f.Field(0) + " and " + f.Field(1) + " is already given on line " +
               std::to_string(given[a][b]));
      } else {
        given[a][b] = given[b][a] = line.number;
        s_.nations[a].relations[b] = s_.nations[b].relations[a] = static_cast<int16_t>(value);
      }
    }
  }

  // ---- recruits.txt ----
  void ReadRecruits() {
    const char* file = "recruits.txt";
    std::vector<SourceLine> lines;
    if (!Lines(file, lines)) return;
    int used[nationcount] = {};
    for (const SourceLine& line : lines) {
      FieldReader f(diag_, file, line);
      if (!f.Expect(5, "nation | city | utype | troops | ready")) continue;
      int n = NationByName(f, f.Field(0));
      int city = CityByName(f, f.Field(1));
      int utype = f.Number(2, 0, unittypecount - 1, "utype");
      int troops = f.Number(3, 1, 32767, "troops");
      int ready = f.Number(4, 0, 24, "ready");
      if (!f.ok()) continue;
      if (used[n] == recruitslots) {
        f.Fail("a nation has at most " + std::to_string(recruitslots) + " recruits");
        continue;
      }
      s_.nations[n].recruits[used[n]++] = {static_cast<int16_t>(ready), static_cast<int16_t>(utype),
                                           static_cast<int16_t>(troops), static_cast<int16_t>(city)};
    }
  }

  // ---- leaders.txt ----
  void ReadLeaders() {
    const char* file = "leaders.txt";
    std::vector<SourceLine> lines;
    if (!Lines(file, lines)) return;
    int count[nationcount] = {};
    for (const SourceLine& line : lines) {
      FieldReader f(diag_, file, line);
      if (!f.Expect(2, "nation | leader name")) continue;
      int n = NationByName(f, f.Field(0));
      std::string name = f.Text(1, Room(s_.leadernames[0][0]), "leader name");
      if (!f.ok()) continue;
      if (count[n] == leadernamecount) {
        f.Fail("more than " + std::to_string(leadernamecount) + " leaders for " + f.Field(0));
        continue;
      }
      SetText(s_.leadernames[n][count[n]++], name);
    }
    for (int n = 0; n < nationcount; ++n)
      if (count[n] != leadernamecount && !nationLines_.empty())
        diag_.Error(file, std::string(Text(s_.nations[n].name)) + " has " + std::to_string(count[n]) +
                              " leaders, must have " + std::to_string(leadernamecount));
  }

  // ---- news.txt ----
  void ReadNews() {
    const char* file = "news.txt";
    std::vector<SourceLine> lines;
    if (!Lines(file, lines)) return;
    if (lines.size() != newsSourceLines) {
      diag_.Error(file, "must hold exactly " + std::to_string(newsSourceLines) + " news lines, found " +
                            std::to_string(lines.size()));
      return;
    }
    for (int i = 0; i < newsSourceLines; ++i) {
      std::string text = Trim(lines[i].text);
      if (text == "_") text = " ";
      if (text.size() > static_cast<std::size_t>(newswidth))
        diag_.Error(file, lines[i].number,
                    "a news line has at most " + std::to_string(newswidth) + " characters, this one " +
                        std::to_string(text.size()));
      else
        SetText(s_.news[i], text);
    }
  }

  // ---- armies.txt ----
  void ReadArmies() {
    const char* file = "armies.txt";
    std::vector<SourceLine> lines;
    if (!Lines(file, lines)) return;
    int army = -1, units = 0;
    for (const SourceLine& line : lines) {
      FieldReader f(diag_, file, line);
      const std::string& key = f.Field(0);
      if (key == "army") {
        if (army >= 0 && units == 0) f.Fail("army " + std::to_string(army) + " has no units");
        ++army;
        units = 0;
        if (army >= scenarioArmies) {
          f.Fail("the scenario has exactly " + std::to_string(scenarioArmies) + " armies");
          continue;
        }
        if (!f.Expect(7, "army | nation | x y | moves | supply | money | morale")) continue;
        TArmy& a = s_.armies[army];
        a.nat = static_cast<int16_t>(NationByName(f, f.Field(1)));
        f.Square(2, a.crds.xcrd, a.crds.ycrd);
        a.moves = static_cast<int16_t>(f.Number(3, 0, 100, "moves"));
        a.supply = static_cast<int16_t>(f.Number(4, 0, 32767, "supply"));
        a.money = static_cast<int16_t>(f.Number(5, 0, 32767, "money"));
        a.morale = static_cast<int16_t>(f.Number(6, 0, 99, "morale"));
        armyLine_[army] = line.number;
      } else if (key == "unit") {
        if (army < 0 || army >= scenarioArmies) {
          f.Fail("a unit line must follow its army line");
          continue;
        }
        if (!f.Expect(6, "unit | merc | utype | troops | quality | name")) continue;
        if (units == armyunitslots) {
          f.Fail("an army has at most " + std::to_string(armyunitslots) + " units");
          continue;
        }
        TArmyUnit u;
        u.merc = static_cast<int16_t>(f.Number(1, 0, mercnamecount - 1, "merc"));
        u.utype = static_cast<int16_t>(f.Number(2, 0, unittypecount - 1, "utype"));
        u.troops = static_cast<int16_t>(f.Number(3, 1, 32767, "troops"));
        u.quality = static_cast<int16_t>(f.Number(4, 0, 9, "quality"));
        std::string name = f.Text(5, Room(u.name), "unit name");
        if (!f.ok()) continue;
        SetText(u.name, name);
        s_.armies[army].units[units++] = u;
      } else {
        f.Fail("expected an 'army' or 'unit' line, not '" + key + "'");
      }
    }
    if (army >= 0 && army < scenarioArmies && units == 0)
      diag_.Error(file, "army " + std::to_string(army) + " has no units");
    if (army + 1 < scenarioArmies)
      diag_.Error(file, "the scenario has exactly " + std::to_string(scenarioArmies) + " armies, found " +
                            std::to_string(army + 1));
  }

  // ---- fleets.txt ----
  void ReadFleets() {
    const char* file = "fleets.txt";
    std::vector<SourceLine> lines;
    if (!Lines(file, lines)) return;
    if (lines.size() != scenarioFleets) {
      diag_.Error(file, "must hold exactly " + std::to_string(scenarioFleets) + " fleets, found " +
                            std::to_string(lines.size()));
      return;
    }
    for (int n = 0; n < scenarioFleets; ++n) {
      FieldReader f(diag_, file, lines[n]);
      if (!f.Expect(9, "fleet | nation | x y | moves | supply | money | ships | cond | army")) continue;
      if (f.Field(0) != "fleet") f.Fail("expected a 'fleet' line, not '" + f.Field(0) + "'");
      TFleet& fl = s_.fleets[n];
      fl.nat = static_cast<int16_t>(NationByName(f, f.Field(1)));
      f.Square(2, fl.crds.xcrd, fl.crds.ycrd);
      fl.moves = static_cast<int16_t>(f.Number(3, 0, 100, "moves"));
      fl.supply = static_cast<int16_t>(f.Number(4, 0, 32767, "supply"));
      fl.money = static_cast<int16_t>(f.Number(5, 0, 32767, "money"));
      fl.ships = static_cast<int16_t>(f.Number(6, 1, 100, "ships"));
      fl.cond = static_cast<int16_t>(f.Number(7, 0, 100, "cond"));
      fl.army = static_cast<int16_t>(f.Number(8, -1, scenarioArmies - 1, "army"));
      fl.route = {-1, -1};
      fl.weekno = -1;
      fl.under = codeSea;
      if (!f.ok()) continue;
      if (!IsWaterCode(terrain_[fl.crds.xcrd][fl.crds.ycrd]))
        f.Fail("the fleet at " + f.Field(2) + " is on a land square of map.txt");
      if (fl.army >= 0) {
        const TArmy& a = s_.armies[fl.army];
        if (a.nat != fl.nat) f.Fail("army " + std::to_string(fl.army) + " aboard belongs to another nation");
        if (!(a.crds == fl.crds))
          f.Fail("army " + std::to_string(fl.army) + " aboard must stand on the fleet's square");
        for (int other = 0; other < n; ++other)
          if (s_.fleets[other].army == fl.army) f.Fail("army " + std::to_string(fl.army) + " is aboard two fleets");
      }
    }
  }

  // ---- mercenaries.txt ----
  void ReadMercenaries() {
    const char* file = "mercenaries.txt";
    std::vector<SourceLine> lines;
    if (!Lines(file, lines)) return;
    int names = 0, templates = 0;
    for (const SourceLine& line : lines) {
      FieldReader f(diag_, file, line);
      const std::string& key = f.Field(0);
      if (key == "mercname") {
        if (!f.Expect(2, "mercname | name")) continue;
        std::string name = f.Text(1, Room(s_.mercnames[0]), "band name", names == 0);
        if (!f.ok()) continue;
        if (names == mercnamecount)
          f.Fail("there are exactly " + std::to_string(mercnamecount) + " band names");
        else
          SetText(s_.mercnames[names++], name);
      } else if (key == "template") {
        if (!f.Expect(6, "template | city | mname | utype | troops | quality")) continue;
        int city = CityByName(f, f.Field(1));
        TMercBand t;
        t.mname = static_cast<int16_t>(f.Number(2, 1, mercnamecount - 1, "mname"));
        t.utype = static_cast<int16_t>(f.Number(3, 0, unittypecount - 1, "utype"));
        t.troops = static_cast<int16_t>(f.Number(4, 1, 32767, "troops"));
        t.quality = static_cast<int16_t>(f.Number(5, 0, 9, "quality"));
        if (!f.ok()) continue;
        if (templates == merctemplatecount) {
          f.Fail("there are exactly " + std::to_string(merctemplatecount) + " band templates");
          continue;
        }
        t.crds = s_.cities[city].crds;
        s_.MercTemplate(templates++) = t;
      } else {
        f.Fail("expected a 'mercname' or 'template' line, not '" + key + "'");
      }
    }
    if (names != mercnamecount)
      diag_.Error(file, "must hold " + std::to_string(mercnamecount) + " band names, found " + std::to_string(names));
    if (templates != merctemplatecount)
      diag_.Error(file, "must hold " + std::to_string(merctemplatecount) + " band templates, found " +
                            std::to_string(templates));
  }

  // ---- what the compiler works out ----
  void Compose() {
    // Cities into their nations' lists, in name order.
    std::vector<int> order(citycount);
    for (int c = 0; c < citycount; ++c) order[c] = c;
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return Text(s_.cities[a].name) < Text(s_.cities[b].name); });
    for (TNation& n : s_.nations) std::fill(std::begin(n.citylist), std::end(n.citylist), int16_t{-1});
    int32_t tribute[nationcount] = {};
    for (int c : order) {
      const TCity& city = s_.cities[c];
      TNation& n = s_.nations[city.nat];
      n.citylist[n.citytot++] = static_cast<int16_t>(c);
      n.population += city.pop * 3000;
      tribute[city.nat] += 4 * Tribute(s_, c);
    }
    for (int n = 0; n < nationcount; ++n) {
      TNation& nat = s_.nations[n];
      if (tribute[n] > 32767)
        diag_.Error("cities.txt", std::string(Text(nat.name)) + "'s tribute base " + std::to_string(tribute[n]) +
                                      " does not fit its 16-bit field");
      nat.tribute = static_cast<int16_t>(tribute[n]);
      nat.startpop = nat.population;
      nat.startmoney = nat.money;
      nat.startcities = nat.citytot;
      if (s_.cities[nat.capital].nat != n)
        diag_.Error("nations.txt", nationLines_[n].number,
                    std::string(Text(s_.cities[nat.capital].name)) + " is not held by " + std::string(Text(nat.name)));
    }
    for (int c = 0; c < citycount; ++c) {
      const TCity& city = s_.cities[c];
      s_.Square(city.crds) = IsCityCapital(s_, c) ? CapitalCode(city.nat) : CityCode(city.nat, city.pop);
    }

    // Armies, then fleets with the armies aboard.
    s_.armiestotal = scenarioArmies;
    s_.fleetstotal = scenarioFleets;
    std::vector<bool> aboard(scenarioArmies, false);
    for (int f = 0; f < scenarioFleets; ++f)
      if (s_.fleets[f].army >= 0) aboard[s_.fleets[f].army] = true;
    for (int a = 0; a < scenarioArmies; ++a) {
      TArmy& army = s_.armies[a];
      if (aboard[a]) {
        army.under = -1;
        continue;
      }
      std::string where = std::to_string(army.crds.xcrd) + " " + std::to_string(army.crds.ycrd);
      int16_t code = s_.Square(army.crds);
      if (army.crds.xcrd == 0 || army.crds.ycrd == 0)
        diag_.Error("armies.txt", armyLine_[a], "an army never stands in map row or column 0 (" + where + ")");
      else if (!IsLandCode(code))
        diag_.Error("armies.txt", armyLine_[a],
                    "army " + std::to_string(a) + " at " + where + " is not on free land (square code " +
                        std::to_string(code) + ")");
      army.under = code;
      s_.Square(army.crds) = static_cast<int16_t>(codeArmyBase + 16 * ArmySizeClass(TotalTroops(s_, a)) + army.nat);
    }
    for (int f = 0; f < scenarioFleets; ++f) {
      TFleet& fleet = s_.fleets[f];
      if (!IsWaterCode(s_.Square(fleet.crds)))
        diag_.Error("fleets.txt", "fleet " + std::to_string(f) + " shares its square with another fleet");
      s_.Square(fleet.crds) = static_cast<int16_t>(codeFleetBase + 16 * FleetSizeClass(fleet.ships) + fleet.nat);
    }
  }

  std::string dir_;
  GameState& s_;
  Diagnostics diag_;
  int8_t terrain_[maplength][mapheight] = {};
  std::vector<SourceLine> nationLines_;
  std::map<std::string, int> nationByName_, cityByName_;
  int armyLine_[scenarioArmies] = {};
};

// ---------------- the dumper ----------------

class Writer {
 public:
  Writer(const GameState& s, const std::string& dir) : s_(s), dir_(dir) {}

  std::vector<std::string> Run() {
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    Map();
    Tables();
    Nations();
    Cities();
    Relations();
    Recruits();
    Leaders();
    News();
    Armies();
    Fleets();
    Mercenaries();
    return faults_;
  }

 private:
  void Save(const char* file, const std::string& text) {
    std::ofstream out(dir_ + "/" + file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) faults_.push_back(std::string(file) + ": cannot be written in " + dir_);
  }
  std::string NationName(int n) {
    if (n >= 0 && n < nationcount) return std::string(Text(s_.nations[n].name));
    faults_.push_back("nation number " + std::to_string(n) + " has no name");
    return "?";
  }
  std::string CityName(int c) {
    if (c >= 0 && c < citycount) return std::string(Text(s_.cities[c].name));
    faults_.push_back("city number " + std::to_string(c) + " has no name");
    return "?";
  }
  static std::string Sq(TCoords c) { return std::to_string(c.xcrd) + " " + std::to_string(c.ycrd); }
  template <typename... T>
  static std::string Row(const T&... fields) {
    std::string line;
    ((line += (line.empty() ? "" : " | ") + Str(fields)), ...);
    return line + "\n";
  }
  static std::string Str(const std::string& v) { return v; }
  static std::string Str(const char* v) { return v; }
  static std::string Str(std::string_view v) { return std::string(v); }
  static std::string Str(int v) { return std::to_string(v); }
  template <typename Int>
  static std::string List(const Int* values, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? " " : "") + std::to_string(values[i]);
    return text;
  }

  // The terrain under a square that a city covers: the commonest land kind of its block.
  int CoveredTerrain(int x, int y) const {
    int votes[terraincount] = {};
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (OnMap(x + dx, y + dy)) {
          int16_t code = s_.mapdata[x + dx][y + dy];
          if (IsArmyCode(code)) {
            int a = ArmyAt(s_, {static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy)});
            code = a >= 0 ? s_.armies[a].under : codeFirstLand;
          }
          if (IsLandCode(code)) ++votes[code];
        }
    int best = codeFirstLand;
    for (int code = codeFirstLand; code <= codeLastLand; ++code)
      if (votes[code] > votes[best]) best = code;
    return best;
  }

  void Map() {
    std::string text =
        "# Marevast 2 strategic map, 320 columns x 140 rows, generated by tools/mapgen/generate.js\n"
        "# (coastlines: Natural Earth 1:10m land via the npm package world-atlas; land kinds: "
        "tools/mapgen/terrain.js).\n"
        "# Frame: column x covers longitude -10.5 + 0.2168 x .. (x + 1), row y covers latitude 52.8 N - 0.1657 y .. (y "
        "+ 1);\n"
        "#   col = floor((lon + 10.5) / 0.2168), row = floor((52.8 - lat) / 0.1657).\n"
        "# Legend: ~ open sea (0), . plains (2), \" farmland (3), f forest (4), h hills (5), m mountains (6),\n"
        "#   M high mountains (7, impassable), d desert (8), w marsh (9), s steppe (10), b scrub (11).\n";
    for (int y = 0; y < mapheight; ++y) {
      for (int x = 0; x < maplength; ++x) {
        int code = s_.mapdata[x][y];
        if (IsCityCode(code))
          code = CoveredTerrain(x, y);
        else if (IsArmyCode(code)) {
          int a = ArmyAt(s_, {static_cast<int16_t>(x), static_cast<int16_t>(y)});
          code = a >= 0 ? s_.armies[a].under : codeFirstLand;
        } else if (IsFleetCode(code) || code == codeStorm)
          code = codeSea;
        char c = TerrainChar(code);
        if (c == '?') {
          faults_.push_back("map square " + std::to_string(x) + " " + std::to_string(y) + " holds code " +
                            std::to_string(code) + ", which map.txt cannot show");
          c = '.';
        }
        text += c;
      }
      text += '\n';
    }
    Save("map.txt", text);
  }

  void Tables() {
    std::string t = "# Scenario tables; the layout of each line is described in FORMAT.md.\n";
    for (int n = 0; n < terraincount; ++n) t += Row("terrain", n, Text(s_.terrains[n].name), s_.terrains[n].cost);
    for (int n = 0; n < unittypecount; ++n) {
      const TUnitType& u = s_.unittypes[n];
      t += Row("unittype", n, Text(u.name), Text(u.shortname), u.batmoves, u.maxsize, u.batshots, u.batrange, u.batvuln,
               u.initcost, u.runcost, u.strength);
    }
    for (int n = 0; n < 5; ++n) t += Row("battletype", n, List(s_.battletypes[n], 4));
    t += Row("battleparams", List(s_.battleparams, 5));
    for (int n = 0; n < unittypecount; ++n) t += Row("matchups", n, List(s_.matchups[n], 5));
    for (int n = 0; n < seasoncount; ++n) t += Row("season", n, Text(s_.seasons[n].name), s_.seasons[n].forage);
    for (int n = 0; n < 10; ++n) t += Row("quality", n, Text(s_.qualitynames[n]));
    for (int n = 0; n < 10; ++n) t += Row("rating", n, Text(s_.ratingnames[n]));
    for (int n = 0; n < 5; ++n) t += Row("relationname", n, Text(s_.relationnames[n]));
    for (int n = 0; n < 8; ++n) t += Row("searegion", n, List(s_.searegions[n], 4));
    for (int n = 0; n < 6; ++n) t += Row("sealimit", n, List(s_.sealimits[n], 2));
    for (int n = 0; n < stormzonecount; ++n) t += Row("stormzone", n, Sq(s_.stormzones[n]));
    for (int k = 1; k <= routepointcount; ++k) t += Row("routepoint", k, Sq(s_.routepoints[k - 1]));
    for (int kind = 0; kind < 3; ++kind)
      for (int chain = 0; chain < 7; ++chain) t += Row("routelink", kind, chain, List(s_.routelinks[kind][chain], 8));
    Save("tables.txt", t);
  }

  void Nations() {
    std::string t = "# name | capital city | money | unity | mobrate | taxrate | enemies\n";
    for (int n = 0; n < nationcount; ++n) {
      const TNation& nat = s_.nations[n];
      std::string enemies;
      for (int e = 0; e < nationcount; ++e)
        if (nat.InEnemies(e)) enemies += (enemies.empty() ? "" : " ") + NationName(e);
      t += Row(NationName(n), CityName(nat.capital), static_cast<int>(nat.money), nat.unity, nat.mobrate, nat.taxrate,
               enemies);
    }
    Save("nations.txt", t);
  }

  void Cities() {
    std::string t = "# name | x y | nation | allegiance | loyalty | supply | fort | pop | popcap | wealth\n";
    for (int c = 0; c < citycount; ++c) {
      const TCity& city = s_.cities[c];
      t += Row(Text(city.name), Sq(city.crds), NationName(city.nat), NationName(city.allegiance), city.loyalty,
               city.supply, city.fort, city.pop, city.popcap, city.wealth);
    }
    Save("cities.txt", t);
  }

  void Relations() {
    std::string t = "# nation | nation | trade|alliance|war|<negative number>; every other pair is at peace\n";
    for (int a = 0; a < nationcount; ++a)
      for (int b = a + 1; b < nationcount; ++b) {
        int v = s_.nations[a].relations[b];
        if (v == relPeace) continue;
        std::string word = v == relTrade      ? "trade"
                           : v == relAlliance ? "alliance"
                           : v == relWar      ? "war"
                                              : std::to_string(v);
        if (v > relWar) faults_.push_back("relation " + std::to_string(v) + " has no source form");
        t += Row(NationName(a), NationName(b), word);
      }
    Save("relations.txt", t);
  }

  void Recruits() {
    std::string t = "# nation | city | utype | troops | ready\n";
    for (int n = 0; n < nationcount; ++n)
      for (const TRecruit& r : s_.nations[n].recruits) {
        if (r.troops <= 0) break;
        t += Row(NationName(n), CityName(r.city), r.utype, r.troops, r.ready);
      }
    Save("recruits.txt", t);
  }

  void Leaders() {
    std::string t = "# nation | leader name (twelve for each nation)\n";
    for (int n = 0; n < nationcount; ++n)
      for (int i = 0; i < leadernamecount; ++i) t += Row(NationName(n), Text(s_.leadernames[n][i]));
    Save("leaders.txt", t);
  }

  void News() {
    std::string t = "# The opening news lines 0..26; a line of a single _ is the blank separator line.\n";
    for (int i = 0; i <= openingnewslast; ++i) {
      std::string line(Text(s_.news[i]));
      t += (Trim(line).empty() ? "_" : line) + "\n";
    }
    Save("news.txt", t);
  }

  void Armies() {
    std::string t =
        "# army | nation | x y | moves | supply | money | morale\n"
        "# unit | merc | utype | troops | quality | name\n";
    for (int a = 0; a < scenarioArmies; ++a) {
      const TArmy& army = s_.armies[a];
      t += Row("army", NationName(army.nat), Sq(army.crds), army.moves, army.supply, army.money, army.morale);
      for (const TArmyUnit& u : army.units) {
        if (u.troops < 1) break;
        t += Row("unit", u.merc, u.utype, u.troops, u.quality, Text(u.name));
      }
    }
    Save("armies.txt", t);
  }

  void Fleets() {
    std::string t = "# fleet | nation | x y | moves | supply | money | ships | cond | army\n";
    for (int f = 0; f < scenarioFleets; ++f) {
      const TFleet& fl = s_.fleets[f];
      t += Row("fleet", NationName(fl.nat), Sq(fl.crds), fl.moves, fl.supply, fl.money, fl.ships, fl.cond, fl.army);
    }
    Save("fleets.txt", t);
  }

  void Mercenaries() {
    std::string t =
        "# mercname | name: the 52 band names (index 0 is never used by a band)\n"
        "# template | city | mname | utype | troops | quality: the 200 band templates\n";
    for (int i = 0; i < mercnamecount; ++i) t += Row("mercname", Text(s_.mercnames[i]));
    for (int i = 0; i < merctemplatecount; ++i) {
      const TMercBand& b = s_.MercTemplate(i);
      int city = CityAt(s_, b.crds);
      if (city < 0) faults_.push_back("band template " + std::to_string(i) + " does not stand on a city square");
      t += Row("template", CityName(city), b.mname, b.utype, b.troops, b.quality);
    }
    Save("mercenaries.txt", t);
  }

  const GameState& s_;
  std::string dir_;
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> CompileSources(const std::string& dir, GameState& s) { return Compiler(dir, s).Run(); }

std::vector<std::string> WriteSources(const GameState& s, const std::string& dir) { return Writer(s, dir).Run(); }

}  // namespace marevast::scenario
