/*
 * Checks a scenario's starting state and returns a list of readable complaints, without changing
 * the state. Run() fixes the order: value ranges, invariants and texts come first, then
 * IndexesSound() decides whether the remaining checks may follow the state's own indexes (city
 * owners, capitals, squares). The later checks recompute what the state also stores, such as map
 * codes, populations and tributes, and compare the two, or they walk the map to judge land, coasts
 * and waypoints. Complaints go through Fault() into one shared list, and a check normally carries
 * on after a complaint, so one run can report many.
 */
#include "ScenarioCheck.h"

#include <algorithm>
#include <map>

#include "computer/ComputerMovement.h"
#include "forces/Recruitment.h"
#include "state/FieldRanges.h"
#include "state/Geometry.h"
#include "state/Invariants.h"
#include "state/ScenarioFile.h"
#include "state/SharedOps.h"

namespace marevast::scenario {

namespace {

constexpr int minNationCities = 8;  // a nation of fewer than 6 falls at its next loss
constexpr int stormMargin = 10;     // storm blocks reach 10 squares from their centre

std::string Sq(TCoords c) { return std::to_string(c.xcrd) + " " + std::to_string(c.ycrd); }

// Keeps a reference to the state, which must outlive the checker, and gathers the complaints of
// one run.
class Checker {
 public:
  explicit Checker(const GameState& s) : s_(s) {}

  // The lines come out in the order of these calls. The list is not cleared at the start, so a
  // second Run() on the same object would add its lines after those of the first.
  std::vector<std::string> Run() {
    // These two come before the index test because they do not depend on it: Texts() loops over
    // fixed table sizes and follows no index stored in the state.
    Invariants();
    Texts();
    if (!IndexesSound()) return out_;
    Cities();
    LandCutOff();
    Nations();
    Armies();
    Fleets();
    Storms();
    Mercenaries();
    Seasons();
    Routes();
    return out_;
  }

 private:
  void Fault(const std::string& text) { out_.push_back(text); }
  // Reads nothing but the name of city c, so it can be used even while that city's owner and
  // square are still unproven.
  std::string CityName(int c) const {
    return "city " + std::to_string(c) + " (" + std::string(Text(s_.cities[c].name)) + ")";
  }
  std::string NationName(int n) const { return std::string(Text(s_.nations[n].name)); }

  // Every value in its range, and the invariants as a new game starts from the scenario: what the
  // game itself refuses to start from.
  void Invariants() {
    for (const std::string& line : OutOfRangeScenarioValues(s_)) Fault(line);
    for (const std::string& line : CheckScenarioInvariants(s_)) Fault(line);
  }

  // The record indexes the later checks follow; without them nothing more can be read safely.
  bool IndexesSound() {
    // The flag is lowered instead of returning at once, so every city and nation with a bad index
    // is listed before the run stops.
    bool sound = true;
    for (int c = 0; c < citycount; ++c) {
      const TCity& city = s_.cities[c];
      // Later checks read the map at city.crds and pass city.nat on as a nation number, so both
      // must be in range before they run.
      if (!OnMap(city.crds) || city.nat < 0 || city.nat >= nationcount) {
        Fault(CityName(c) + " has no nation or no square on the map");
        sound = false;
      }
    }
    for (int n = 0; n < nationcount; ++n)
      if (s_.nations[n].capital < 0 || s_.nations[n].capital >= citycount) {
        Fault(NationName(n) + " has no capital city");
        sound = false;
      }
    // Armies() and Fleets() run to these fixed counts rather than to the totals in the state, so a
    // state with other totals is not read further.
    if (s_.armiestotal != scenarioArmies || s_.fleetstotal != scenarioFleets) sound = false;
    return sound;
  }

  template <std::size_t N>
  void TextField(const char (&field)[N], const std::string& what, bool mayBeEmpty = false) {
    // N is deduced from the array itself, so the limit follows the field's declaration: a char[16]
    // may hold 15 characters and its ending zero. One zero anywhere in the array is enough.
    bool ended = false;
    for (std::size_t i = 0; i < N; ++i) ended = ended || field[i] == '\0';
    if (!ended)
      Fault(what + " does not end within its " + std::to_string(N - 1) + " characters");
    else if (!mayBeEmpty && Text(field).empty())
      Fault(what + " is empty");
    // The cast matters where char is signed: byte 200 would otherwise compare as -56. The loop
    // stops at the first bad character, so a field gets at most one such line.
    for (char c : Text(field))
      if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) {
        Fault(what + " holds a character outside printable ASCII");
        break;
      }
  }

  void Texts() {
    for (int n = 0; n < nationcount; ++n) {
      TextField(s_.nations[n].name, "the name of nation " + std::to_string(n));
      for (int i = 0; i < leadernamecount; ++i)
        TextField(s_.leadernames[n][i], "leader name " + std::to_string(i) + " of nation " + std::to_string(n));
    }
    // emplace leaves the first holder of a name in place. If cities 4, 9 and 12 share a name, 9
    // and 12 are both reported against 4.
    std::map<std::string, int> names;
    for (int c = 0; c < citycount; ++c) {
      TextField(s_.cities[c].name, "the name of city " + std::to_string(c));
      auto [it, fresh] = names.emplace(std::string(Text(s_.cities[c].name)), c);
      if (!fresh) Fault(CityName(c) + " has the name of city " + std::to_string(it->second));
    }
    for (int t = 0; t < unittypecount; ++t) {
      TextField(s_.unittypes[t].name, "the name of unit type " + std::to_string(t));
      TextField(s_.unittypes[t].shortname, "the short name of unit type " + std::to_string(t));
    }
    for (int t = 0; t < terraincount; ++t) TextField(s_.terrains[t].name, "the name of terrain " + std::to_string(t));
    for (int i = 0; i < 10; ++i) {
      TextField(s_.qualitynames[i], "quality word " + std::to_string(i));
      TextField(s_.ratingnames[i], "rating word " + std::to_string(i));
    }
    for (int i = 0; i < seasoncount; ++i) TextField(s_.seasons[i].name, "the name of season " + std::to_string(i));
    for (int i = 0; i < 5; ++i) TextField(s_.relationnames[i], "relation word " + std::to_string(i));
    // Starts at 1 because number 0 is no band name: Mercenaries() refuses a template that uses it.
    for (int i = 1; i < mercnamecount; ++i) TextField(s_.mercnames[i], "band name " + std::to_string(i));
    for (int i = 0; i < newslines; ++i) TextField(s_.news[i], "news line " + std::to_string(i), i > openingnewslast);
    // The units of an army are read up to the first slot without troops; slots behind it are not
    // looked at. Their names may be empty, hence the last argument.
    for (int a = 0; a < scenarioArmies; ++a)
      for (int u = 0; u < armyunitslots && s_.armies[a].units[u].troops >= 1; ++u)
        TextField(s_.armies[a].units[u].name, "the name of unit " + std::to_string(u) + " of army " + std::to_string(a),
                  true);
  }

  // Looks at the eight neighbours and leaves out the city's own square. OnMap is tested before the
  // map is read, since a city on the edge has neighbours outside it.
  bool FreeLandBeside(TCoords c) const {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if ((dx || dy) && OnMap(c.xcrd + dx, c.ycrd + dy) && IsLandCode(s_.mapdata[c.xcrd + dx][c.ycrd + dy]))
          return true;
    return false;
  }

  // One water square outside the eastern waters in the block round c is enough. Nations() uses
  // this to decide whether a nation ought to have a city that can build fleets.
  bool CoastalOutsideEasternWaters(TCoords c) const {
    bool coast = false;
    VisitBlock(c, [&](TCoords q) { coast = coast || (IsWaterCode(s_.Square(q)) && !EasternWaters(q)); });
    return coast;
  }

  void Cities() {
    std::map<std::pair<int, int>, int> at;
    for (int c = 0; c < citycount; ++c) {
      const TCity& city = s_.cities[c];
      int16_t code = s_.Square(city.crds);
      // The code on the map depends on the owner and on whether the city is a capital, otherwise
      // also on its population. Whoever edits one of these in a scenario must keep the map square
      // in step.
      int16_t expected = IsCityCapital(s_, c) ? CapitalCode(city.nat) : CityCode(city.nat, city.pop);
      if (IsWaterCode(code))
        Fault(CityName(c) + " at " + Sq(city.crds) + " stands in the sea");
      else if (code != expected)
        Fault(CityName(c) + " at " + Sq(city.crds) + ": its square holds code " + std::to_string(code) + ", expected " +
              std::to_string(expected) + " for its owner and size");
      // As with the names, the first city on a square stays in the map and later ones are reported
      // against it.
      auto [it, fresh] = at.emplace(std::make_pair(city.crds.xcrd, city.crds.ycrd), c);
      if (!fresh) Fault(CityName(c) + " shares its square " + Sq(city.crds) + " with " + CityName(it->second));
      if (!FreeLandBeside(city.crds))
        Fault(CityName(c) + " at " + Sq(city.crds) + " has no free land square beside it");
      if (city.popcap <= 0) Fault(CityName(c) + " has popcap " + std::to_string(city.popcap) + " (must be above 0)");
      // The upper limit grows with the city: pop 12 allows 0 to 120 tons.
      if (city.supply < 0 || city.supply > 10 * city.pop)
        Fault(CityName(c) + " holds " + std::to_string(city.supply) + " tons of supply (0..10 x pop)");
      if (city.fort < 0 || city.fort > 100) Fault(CityName(c) + " has fort " + std::to_string(city.fort) + " (0..100)");
      if (city.loyalty < 0 || city.loyalty > 99)
        Fault(CityName(c) + " has loyalty " + std::to_string(city.loyalty) + " (0..99)");
      if (city.allegiance < 0 || city.allegiance >= nationcount) Fault(CityName(c) + " has no allegiance");
    }
  }

  // Every piece of land must join the rest of its land mass without passing a city: an army
  // standing in a pocket that only a city's square joins to the mainland could leave it only
  // through the city (which it visits or assaults instead of entering), while the straight paths
  // and waypoints it sees over land tell it that no fleet is needed.
  void LandCutOff() {
    // An army stands on free land, which it leaves when it marches.
    auto walkable = [&](int x, int y) {
      // LandPieces() also asks about squares one step outside the map, so this test must come
      // before the map is read.
      if (!OnMap(x, y)) return false;
      const int code = s_.mapdata[x][y];
      // A square with an army shows the army's code instead of its terrain, so it counts as
      // walkable without a look at the terrain cost. The cost table is indexed only once the code
      // is known to be land.
      return IsArmyCode(code) || (IsLandCode(code) && s_.terrains[code].cost < neverEntered);
    };
    auto city = [&](int x, int y) { return OnMap(x, y) && IsCityCode(s_.mapdata[x][y]); };
    // The map is labelled twice, first without the cities and then with them. Every walkable
    // square also belongs to the second set, so a piece lies wholly within one mass, and a mass of
    // two or more pieces is held together by city squares alone.
    const std::vector<int> pieces = LandPieces(walkable);
    const std::vector<int> masses = LandPieces([&](int x, int y) { return walkable(x, y) || city(x, y); });
    // The largest piece of each land mass is its mainland; every other piece is cut off.
    std::map<int, std::map<int, int>> sizes;  // mass -> piece -> squares
    std::map<int, TCoords> first;             // piece -> its first square
    for (int x = 0; x < maplength; ++x)
      for (int y = 0; y < mapheight; ++y)
        if (int piece = pieces[x * mapheight + y]; piece >= 0) {
          // The second label is never -1 here, because a square that has a piece also has a mass.
          ++sizes[masses[x * mapheight + y]][piece];
          // The scan runs by x and then y, and emplace keeps the first entry, so the square named
          // in the report is the one with the lowest x and, within that column, the lowest y.
          first.emplace(piece, TCoords{static_cast<int16_t>(x), static_cast<int16_t>(y)});
        }
    for (const auto& [mass, parts] : sizes) {
      if (parts.size() < 2) continue;
      // On a tie max_element takes the earlier entry, which is the lower piece number. With piece
      // 2 and piece 7 of 5 squares each, 2 is the mainland and 7 is reported.
      auto mainland =
          std::max_element(parts.begin(), parts.end(), [](auto& a, auto& b) { return a.second < b.second; });
      for (const auto& [piece, count] : parts) {
        if (piece == mainland->first) continue;
        std::string through;
        for (int c = 0; c < citycount; ++c) {
          bool touches = false;
          const auto thispiece = piece;  // clang 14 lets no lambda capture a structured binding
          // A city is listed when the block round it holds a square of this piece.
          VisitBlock(s_.cities[c].crds,
                     [&](TCoords q) { touches = touches || pieces[q.xcrd * mapheight + q.ycrd] == thispiece; });
          if (touches) through += (through.empty() ? "" : ", ") + CityName(c);
        }
        Fault("the land at " + Sq(first[piece]) + " (" + std::to_string(count) + (count == 1 ? " square" : " squares") +
              ") joins the rest only through " + through + ": an army there could leave it only through the city");
      }
    }
  }

  // Labels the 8-connected pieces of the squares `in` holds (-1 for the others), x-major.
  template <typename In>
  std::vector<int> LandPieces(In in) const {
    // A flood fill with its own stack, so a large land mass does not deepen the call stack. -1
    // means not labelled yet, and stays on squares that `in` refuses.
    std::vector<int> label(maplength * mapheight, -1);
    int next = 0;
    std::vector<TCoords> stack;
    for (int x = 0; x < maplength; ++x)
      for (int y = 0; y < mapheight; ++y) {
        if (!in(x, y) || label[x * mapheight + y] >= 0) continue;
        label[x * mapheight + y] = next;
        stack.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
        while (!stack.empty()) {
          TCoords c = stack.back();
          stack.pop_back();
          for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
              int u = c.xcrd + dx, v = c.ycrd + dy;
              // `in` must refuse squares off the map, and must be asked before the label is read:
              // with v = -1 the index u * mapheight - 1 would be the last square of column u - 1.
              if (!in(u, v) || label[u * mapheight + v] >= 0) continue;
              // Labelled when pushed, not when popped, so no square enters the stack twice.
              label[u * mapheight + v] = next;
              stack.push_back({static_cast<int16_t>(u), static_cast<int16_t>(v)});
            }
        }
        // Pieces are numbered 0, 1, 2 and so on in the order the scan meets them.
        ++next;
      }
    return label;
  }

  void Nations() {
    for (int n = 0; n < nationcount; ++n) {
      const TNation& nat = s_.nations[n];
      // The capital can be used as an index here because IndexesSound() has tested it against
      // citycount.
      if (s_.cities[nat.capital].nat != n)
        Fault("the capital of " + NationName(n) + ", " + CityName(nat.capital) + ", is not held by it");
      if (nat.citytot < minNationCities)
        Fault(NationName(n) + " holds " + std::to_string(nat.citytot) + " cities, at least " +
              std::to_string(minNationCities) + " are wanted");
      if (nat.unity <= 0) Fault(NationName(n) + " has unity " + std::to_string(nat.unity) + ": it starts fallen");
      if (nat.conqueror != -1) Fault(NationName(n) + " starts conquered by nation " + std::to_string(nat.conqueror));
      // Both sums are rebuilt from the cities by their owner, not from the nation's citylist, and
      // must match the stored totals exactly.
      int32_t population = 0, tribute = 0;
      bool coastal = false;
      for (int c = 0; c < citycount; ++c) {
        if (s_.cities[c].nat != n) continue;
        // One point of pop stands for 3000 people, so a city of pop 12 adds 36000.
        population += s_.cities[c].pop * 3000;
        tribute += 4 * Tribute(s_, c);
        coastal = coastal || CoastalOutsideEasternWaters(s_.cities[c].crds);
      }
      if (population != nat.population)
        Fault(NationName(n) + " has population " + std::to_string(nat.population) + ", its cities hold " +
              std::to_string(population));
      if (tribute != nat.tribute)
        Fault(NationName(n) + " has tribute " + std::to_string(nat.tribute) + ", its cities give " +
              std::to_string(tribute));
      // A negative answer from FleetBuildCity is taken as no such city. Nations without a suitable
      // coast are not expected to have one.
      if (coastal && FleetBuildCity(s_, n) < 0)
        Fault(NationName(n) + " has a city on the coast but none where a fleet can be built");
      // The citylist is kept in city-name order.
      std::string_view last;
      // Entries that are no city number are skipped and leave `last` as it was. Equal names pass,
      // since the test is strict, and the loop stops at the first city out of order because one
      // line is enough to show it.
      for (int i = 0; i < citycount; ++i) {
        int c = nat.citylist[i];
        if (c < 0 || c >= citycount) continue;
        if (Text(s_.cities[c].name) < last) {
          Fault("the citylist of " + NationName(n) + " is not in city-name order at " + CityName(c));
          break;
        }
        last = Text(s_.cities[c].name);
      }
    }
  }

  void Armies() {
    for (int a = 0; a < scenarioArmies; ++a) {
      const TArmy& army = s_.armies[a];
      // The scenario uses a fixed number of armies, so an empty slot below that count is itself a
      // fault.
      if (army.nat < 0) {
        Fault("army " + std::to_string(a) + " is not in use");
        continue;
      }
      if (army.under == -1) continue;  // aboard: the invariants tie it to its fleet
      if (army.crds.xcrd == 0 || army.crds.ycrd == 0)
        Fault("army " + std::to_string(a) + " stands in map row or column 0 (" + Sq(army.crds) + ")");
      // The map square holds the army's own code, so the ground is judged by the code the army
      // covers.
      if (!IsLandCode(army.under))
        Fault("army " + std::to_string(a) + " at " + Sq(army.crds) + " is not on free land (covers code " +
              std::to_string(army.under) + ")");
      if (army.morale < 0 || army.morale > 99)
        Fault("army " + std::to_string(a) + " has morale " + std::to_string(army.morale));
    }
  }

  void Fleets() {
    for (int f = 0; f < scenarioFleets; ++f) {
      const TFleet& fleet = s_.fleets[f];
      if (fleet.nat < 0 || fleet.weekno != -1) {
        Fault("fleet " + std::to_string(f) + " is not in service");
        continue;
      }
      // A storm square is accepted as well as open sea, because a storm may lie over the water the
      // fleet stands on.
      if (fleet.under != codeSea && fleet.under != codeStorm)
        Fault("fleet " + std::to_string(f) + " at " + Sq(fleet.crds) + " is not on water");
      if (EasternWaters(fleet.crds))
        Fault("fleet " + std::to_string(f) + " at " + Sq(fleet.crds) + " is in the eastern waters");
      if (fleet.ships < 1 || fleet.ships > 100)
        Fault("fleet " + std::to_string(f) + " has " + std::to_string(fleet.ships) + " ships (1..100)");
    }
  }

  void Storms() {
    for (int z = 0; z < stormzonecount; ++z) {
      TCoords c = s_.stormzones[z];
      // Both limits are inclusive. With a margin of 10 the lowest x allowed is 10 and the highest
      // is maplength - 11, whose block reaches maplength - 1, the last column.
      if (c.xcrd < stormMargin || c.xcrd > maplength - 1 - stormMargin || c.ycrd < stormMargin ||
          c.ycrd > mapheight - 1 - stormMargin) {
        Fault("storm zone " + std::to_string(z) + " at " + Sq(c) + " lies closer than " + std::to_string(stormMargin) +
              " squares to the map edge");
        continue;
      }
      // Reached only by centres that passed the margin test, so the square read here is on the
      // map.
      if (!IsWaterCode(s_.Square(c))) Fault("storm zone " + std::to_string(z) + " at " + Sq(c) + " is not at sea");
    }
  }

  void Mercenaries() {
    for (int t = 0; t < merctemplatecount; ++t) {
      const TMercBand& b = s_.MercTemplate(t);
      std::string what = "band template " + std::to_string(t);
      // OnMap comes first so that CityAt is asked about real squares only. A wrong place does not
      // end the checks of this band, as the values below do not depend on it.
      if (!OnMap(b.crds) || CityAt(s_, b.crds) < 0) {
        Fault(what + " at " + Sq(b.crds) + " is not on a city square");
      }
      if (b.mname < 1 || b.mname >= mercnamecount)
        Fault(what + " has name number " + std::to_string(b.mname) + " (1.." + std::to_string(mercnamecount - 1) +
              "; 0 would join as a regular unit)");
      // The type must be valid before the size check, which looks up maxsize with it; a band with
      // a bad type therefore gets no size or quality check.
      if (b.utype < 0 || b.utype >= unittypecount) {
        Fault(what + " has unit type " + std::to_string(b.utype));
        continue;
      }
      if (b.troops < 1 || b.troops > s_.unittypes[b.utype].maxsize)
        Fault(what + " has " + std::to_string(b.troops) + " men (1.." + std::to_string(s_.unittypes[b.utype].maxsize) +
              " for its type)");
      if (b.quality < 0 || b.quality > 9) Fault(what + " has quality " + std::to_string(b.quality) + " (0..9)");
    }
  }

  void Seasons() {
    // The message spells out season 3 while the test uses harshseason, so the two must be changed
    // together.
    if (s_.seasons[harshseason].forage >= 40)
      Fault("season 3, the harsh one, has forage " + std::to_string(s_.seasons[harshseason].forage) +
            " (below 40 wanted)");
    for (int t = 0; t < unittypecount; ++t)
      if (s_.unittypes[t].maxsize < 25) Fault("unit type " + std::to_string(t) + " has maxsize below 25");
  }

  // Route data: the waypoints of each kind on their kind of square and zone, the chains of kinds
  // 0..2 made of their kind's points, and consecutive points of a chain joined both ways.
  void Routes() {
    // A region whose land straddled the sea limits would be two zones, and its armies would call
    // fleets to go from one of its towns to the next.
    for (int r = 0; r < 8; ++r) {
      // The four values are low x, high x, low y and high y, and the bounds themselves lie outside
      // the region: 10 and 20 cover x from 11 to 19.
      const int16_t* rect = s_.searegions[r];
      if (rect[0] >= rect[1] || rect[2] >= rect[3]) {
        Fault("sea region " + std::to_string(r) + " is an empty rectangle");
        continue;
      }
      bool sides[2] = {false, false};
      // The rectangle may reach past the map, so the scan is cut to the squares that exist.
      for (int x = std::max(0, rect[0] + 1); x < std::min<int>(maplength, rect[1]); ++x)
        for (int y = std::max(0, rect[2] + 1); y < std::min<int>(mapheight, rect[3]); ++y) {
          TCoords c{static_cast<int16_t>(x), static_cast<int16_t>(y)};
          Zone z = RouteZone(s_, c);
          // A square inside the rectangle counts only when it is land and RouteZone places it in
          // this very region.
          if (!WaterKind(s_.Square(c)) && z.region == r) sides[z.side] = true;
        }
      if (sides[0] && sides[1]) Fault("sea region " + std::to_string(r) + " has land on both sides of the sea limits");
    }
    // The ways between waypoints are judged on a copy without the armies, which move on: a
    // chain's consecutive land waypoints must lead to each other both ways as armies go
    // (PassablePath: a line of land their walks follow past cities and peaks), sea waypoints by
    // straight sea lines both ways (a line drawn from either end may clip a cape the other misses).
    GameState open = s_;
    for (int x = 0; x < maplength; ++x)
      for (int y = 0; y < mapheight; ++y)
        if (IsArmyCode(open.mapdata[x][y])) {
          // The army is looked up in s_, which keeps its army codes, while the copy is being
          // rewritten. If no army is found on the square, plain land takes its place.
          int a = ArmyAt(s_, {static_cast<int16_t>(x), static_cast<int16_t>(y)});
          open.mapdata[x][y] = a >= 0 ? s_.armies[a].under : codeFirstLand;
        }
    auto joined = [&](int kind, TCoords a, TCoords b) {
      return kind == 0 ? StraightPath(open, a, b) && StraightPath(open, b, a)
                       : PassablePath(open, a, b) && PassablePath(open, b, a);
    };
    // Waypoints are numbered from 1, hence the p - 1 at each lookup, which leaves 0 free to mean
    // an empty place in a chain.
    for (int kind = 0; kind < 4; ++kind) {
      const RouteKindPoints& k = routekinds[kind];
      for (int p = k.first; p <= k.last; ++p) {
        TCoords c = s_.routepoints[p - 1];
        std::string what = "route point " + std::to_string(p) + " (kind " + std::to_string(kind) + ") at " + Sq(c);
        if (!OnMap(c)) {
          Fault(what + " is off the map");
          continue;
        }
        bool water = WaterKind(s_.Square(c));
        // The zone is used for the message below; the verdict itself comes from RouteKind, which
        // must give back the kind whose number range holds this point.
        Zone zone = RouteZone(s_, c);
        if (kind == 0) {
          if (!water)
            Fault(what + " is not on water");
          else if (EasternWaters(c))
            Fault(what + " is in the eastern waters");
        } else if (water) {
          Fault(what + " is not on land");
        } else if (RouteKind(s_, c) != kind) {
          Fault(what + " lies where armies route with kind " + std::to_string(RouteKind(s_, c)) + " (region " +
                std::to_string(zone.region) + ", side " + std::to_string(zone.side) + ")");
        }
      }
      // The points of kind 3 are checked above, but it has no chains, so the chain and hub checks
      // are passed over.
      if (kind == 3) continue;
      bool hubInChain = false;
      for (int chain = 0; chain < 7; ++chain) {
        const int16_t* pts = s_.routelinks[kind][chain];
        std::string what = "route chain " + std::to_string(chain) + " of kind " + std::to_string(kind);
        bool ended = false;
        for (int i = 0; i < 8; ++i) {
          int p = pts[i];
          // Empty places may stand only at the end of a chain: 12, 15, 0, 0 is accepted, while 12,
          // 0, 15 is reported at 15.
          if (p == 0) {
            ended = true;
            continue;
          }
          if (ended) {
            Fault(what + " has a waypoint after an empty place");
            break;
          }
          // Must come before the lookups below, which use p as an index. Since a bad number ends
          // the chain, the previous place is known to be a valid waypoint when the next one is
          // compared with it.
          if (p < k.first || p > k.last) {
            Fault(what + " names waypoint " + std::to_string(p) + ", which is not of its kind (" +
                  std::to_string(k.first) + ".." + std::to_string(k.last) + ")");
            break;
          }
          hubInChain = hubInChain || p == k.hub;
          // A point off the map was already reported in the loop over the points, so the chain is
          // left without a second line.
          if (i > 0 && !OnMap(s_.routepoints[p - 1])) break;
          if (i > 0 && OnMap(s_.routepoints[pts[i - 1] - 1]) &&
              !joined(kind, s_.routepoints[pts[i - 1] - 1], s_.routepoints[p - 1]))
            Fault(what + ": waypoints " + std::to_string(pts[i - 1]) + " and " + std::to_string(p) +
                  " do not see each other both ways by a straight " + (kind == 0 ? "sea" : "walkable land") + " path");
        }
      }
      // One appearance in any of the kind's chains is enough.
      if (!hubInChain)
        Fault("the hub " + std::to_string(k.hub) + " of route kind " + std::to_string(kind) + " is in no chain");
    }
  }

  const GameState& s_;
  std::vector<std::string> out_;
};

}  // namespace

// The checker is a temporary that lives until Run() has returned its copy of the list, so nothing
// refers to `s` afterwards.
std::vector<std::string> CheckScenario(const GameState& s) { return Checker(s).Run(); }

}  // namespace marevast::scenario
