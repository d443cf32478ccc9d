/*
 * Builds a complete game state in code, with no scenario file, and adds pieces to it one call at a
 * time. The state is cleared and its tables filled first, since the helpers look up free records,
 * names and square codes in it. Cities take the first unplaced record, while armies and fleets are
 * appended at the running totals, and each helper returns the record's number for use in later
 * calls. A placed army or fleet keeps the terrain it covers in its own record, so that boarding
 * can give the square back. A refused call records a test failure and lets the test run on.
 */
#include "support/SmallWorld.h"

#include <algorithm>

#include "state/Geometry.h"
#include "state/Invariants.h"
#include "state/NewGame.h"
#include "state/SharedOps.h"
#include "turns/TurnSequence.h"

namespace marevast {

namespace {

const char* const nationNames[nationcount] = {"Rome",    "Carthage", "Seleucid",   "Ptolemaic", "Macedonia", "Numidia",
                                              "Gaul",    "Greece",   "Celtiberia", "Illyria",   "Dacia",     "Bithynia",
                                              "Galatia", "Armenia",  "Media",      "Thracia"};

struct TerrainRow {
  const char* name;
  int16_t cost;
};
// The position of a row is the terrain code written on the map: code 2, painted for the land
// block, is Plains at cost 1.
const TerrainRow terrainRows[terraincount] = {{"Open sea", 1}, {"Storm", 2}, {"Plains", 1},    {"Farmland", 1},
                                              {"Forest", 2},   {"Hills", 2}, {"Mountains", 4}, {"High mountain", 10},
                                              {"Desert", 3},   {"Marsh", 3}, {"Steppe", 1},    {"Scrub", 2}};

// The order of the rows is the unit type number used elsewhere: HeavyInfantry asks for type 1 and
// splits at that row's 4,000 men.
void FillUnitTypes(GameState& s) {
  //                       name              short    moves maxsize shots range vuln init run strength
  const TUnitType types[unittypecount] = {{"light infantry", "L.Inf", 3, 4000, 0, 0, 3, 10, 4, 4},
                                          {"heavy infantry", "H.Inf", 2, 4000, 0, 0, 1, 20, 8, 8},
                                          {"archers", "Archers", 3, 2000, 10, 4, 2, 15, 6, 5},
                                          {"light cavalry", "L.Cav", 5, 2000, 0, 0, 2, 25, 10, 6},
                                          {"heavy cavalry", "H.Cav", 4, 1500, 0, 0, 1, 40, 16, 10}};
  std::copy(std::begin(types), std::end(types), s.unittypes.begin());
}

void FillNames(GameState& s) {
  const char* const qualities[10] = {"Rabble",  "Raw",  "Green",   "Poor",  "Fair",
                                     "Average", "Good", "Veteran", "Elite", "Legendary"};
  const char* const ratings[10] = {"Abysmal",  "Very poor", "Poor", "Low",       "Fair",
                                   "Moderate", "Good",      "High", "Very high", "Superb"};
  const char* const relations[5] = {"Peace", "Trade", "Ally", "War", "Truce"};
  for (int i = 0; i < 10; ++i) {
    SetText(s.qualitynames[i], qualities[i]);
    SetText(s.ratingnames[i], ratings[i]);
  }
  for (int i = 0; i < 5; ++i) SetText(s.relationnames[i], relations[i]);
  const char* const seasonNames[seasoncount] = {"Spring", "Summer", "Autumn", "Winter"};
  const int16_t forage[seasoncount] = {60, 80, 70, 30};
  for (int i = 0; i < seasoncount; ++i) {
    SetText(s.seasons[i].name, seasonNames[i]);
    s.seasons[i].forage = forage[i];
  }
  for (int i = 0; i < mercnamecount; ++i) SetText(s.mercnames[i], "Band " + std::to_string(i));
  for (int n = 0; n < nationcount; ++n)
    for (int k = 0; k < leadernamecount; ++k)
      SetText(s.leadernames[n][k], std::string(nationNames[n]) + " leader " + std::to_string(k));
}

void FillBattleTables(GameState& s) {
  const int16_t formations[5][4] = {{1, 0, 2, 3}, {1, 1, 2, 4}, {0, 1, 3, 4}, {2, 1, 0, 3}, {1, 2, 4, 3}};
  const int16_t order[5] = {2, 3, 4, 0, 1};
  for (int i = 0; i < 5; ++i) {
    std::copy(std::begin(formations[i]), std::end(formations[i]), s.battletypes[i]);
    s.battleparams[i] = order[i];
  }
  // The values lie around 10 and lean to the higher type number: type 4 against type 0 gives 14,
  // type 0 against type 4 gives 6, and equal types give 10.
  for (int a = 0; a < unittypecount; ++a)
    for (int b = 0; b < unittypecount; ++b) s.matchups[a][b] = static_cast<int16_t>(10 + a - b);
}

}  // namespace

// The corners may come in either order and are clipped: x from -5 to 3 paints columns 0..3, and a
// rectangle wholly off the map paints nothing. Only map codes change, not the records of cities,
// armies or fleets standing there, so paint before placing them.
void PaintSquares(GameState& s, int x0, int y0, int x1, int y1, int16_t code) {
  for (int x = std::max(0, std::min(x0, x1)); x <= std::min(maplength - 1, std::max(x0, x1)); ++x)
    for (int y = std::max(0, std::min(y0, y1)); y <= std::min(mapheight - 1, std::max(y0, y1)); ++y)
      s.Square(x, y) = code;
}

void MakeSmallWorldState(GameState& s) {
  // City records are not set again below, so AddCity relies on this reset leaving nat and
  // crds.xcrd at -1 in them. It also leaves the open sea, code 0, on which the land block is
  // painted.
  s = GameState{};
  PaintSquares(s, smallLandX0, smallLandY0, smallLandX1, smallLandY1, 2);
  for (int i = 0; i < terraincount; ++i) {
    SetText(s.terrains[i].name, terrainRows[i].name);
    s.terrains[i].cost = terrainRows[i].cost;
  }
  FillUnitTypes(s);
  // Has to run before the loop over the nations, which copies leader name 0 of each nation as its
  // current leader.
  FillNames(s);
  FillBattleTables(s);
  for (int n = 0; n < nationcount; ++n) {
    TNation& nat = s.nations[n];
    SetText(nat.name, nationNames[n]);
    SetText(nat.leader, s.leadernames[n][0]);
    // AddCity takes the first negative entry as free; a 0 here would read as city number 0.
    std::fill(std::begin(nat.citylist), std::end(nat.citylist), int16_t{-1});
    std::copy(std::begin(newGameColours[n]), std::end(newGameColours[n]), nat.colours);
    nat.money = nat.startmoney = 1000;
    nat.unity = 600;
    nat.mobrate = 10;
    nat.taxrate = 10;
    nat.capital = -1;
    nat.conqueror = -1;
    nat.hints = 1;
    nat.mapmode = 1;
    nat.shownat = static_cast<int16_t>(n);
    nat.delays[0] = 30;
    nat.delays[1] = 20;
    s.playorder[n] = static_cast<int16_t>(n);
  }
  // Storm zones in open sea: two rows, north and south of the land block.
  for (int z = 0; z < stormzonecount; ++z)
    s.stormzones[z] = TCoords{static_cast<int16_t>(15 + (z % 10) * 30), static_cast<int16_t>(z < 10 ? 15 : 120)};
  // The name number starts at 1 because merc 0 marks a unit that is not a mercenary. Template 7,
  // for example, gets name 8 and type 2.
  for (int t = 0; t < merctemplatecount; ++t)
    s.MercTemplate(t) = TMercBand{TCoords{0, 0}, static_cast<int16_t>(1 + t % (mercnamecount - 1)),
                                  static_cast<int16_t>(t % unittypecount), 400, 6};
  // An empty band has -1 men and lies off the map, which sets it apart from the templates waiting
  // at (0, 0).
  for (int b = 0; b < mercbandcount; ++b) s.MercBand(b) = TMercBand{TCoords{-1, -1}, 0, 0, -1, 0};
  s.turn = 0;
  s.playpos = 0;
  s.week = 1;
  s.season = 0;
  s.year = startyear;
  // This is the index of the last line, not a count: 0 would already mean one line of news.
  s.newslast = -1;
}

// ctx is built on ui, so ui must stay declared before it in the class.
SmallWorld::SmallWorld(uint32_t seed) : ctx(ui) {
  ctx.rng.Seed(seed);
  MakeSmallWorldState(ctx.state());
  AttachTurnSequence(ctx);
}

namespace {
// Guards the indexing by nation in the helpers. ADD_FAILURE does not leave the calling function,
// so each caller has to return by itself when this is false.
bool KnownNation(int nation, const char* helper) {
  if (nation >= 0 && nation < nationcount) return true;
  ADD_FAILURE() << helper << ": nation " << nation << " is not a nation";
  return false;
}
}  // namespace

int SmallWorld::AddCity(int nation, TCoords square, int pop, bool capital, const std::string& name) {
  GameState& st = s();
  if (!KnownNation(nation, "AddCity")) return -1;
  int city = -1;
  for (int c = 0; c < citycount && city < 0; ++c)
    if (st.cities[c].nat == -1 && st.cities[c].crds.xcrd == -1) city = c;
  int entry = -1;
  for (int i = 0; i < citycount && entry < 0; ++i)
    if (st.nations[nation].citylist[i] < 0) entry = i;
  // Both free places are found before anything is written, so a refused call leaves the world as
  // it was.
  if (city < 0 || entry < 0 || !OnMap(square)) {
    ADD_FAILURE() << "AddCity: no free city record, or the square is off the map";
    return -1;
  }
  TCity& c = st.cities[city];
  SetText(c.name, name.empty() ? "City" + std::to_string(city) : name);
  c.crds = square;
  c.nat = c.allegiance = static_cast<int16_t>(nation);
  c.loyalty = 70;
  c.supply = static_cast<int16_t>(5 * pop);
  c.fort = 0;
  c.pop = static_cast<int16_t>(pop);
  // At least 1, so a city of pop 0 still has room for one; pop 10 gives 20.
  c.popcap = static_cast<int16_t>(std::max(1, 2 * pop));
  c.wealth = 20;
  TNation& n = st.nations[nation];
  n.citylist[entry] = static_cast<int16_t>(city);
  ++n.citytot;
  // The starting figures follow the current ones, so cities added while building the world count
  // as held from the start. Each point of pop adds 3,000 people: the default 10 adds 30,000.
  n.startcities = n.citytot;
  n.population += pop * 3000;
  n.startpop = n.population;
  if (capital) n.capital = static_cast<int16_t>(city);
  // Unlike an army or a fleet, the city keeps no note of the terrain its code replaces.
  st.Square(square) = capital ? CapitalCode(nation) : CityCode(nation, pop);
  return city;
}

int SmallWorld::AddArmy(int nation, TCoords square, std::initializer_list<UnitSpec> units) {
  // The explicit vector selects the other overload; passing the list on unchanged would call this
  // one again.
  return AddArmy(nation, square, std::vector<UnitSpec>(units));
}

int SmallWorld::AddArmy(int nation, TCoords square, const std::vector<UnitSpec>& units) {
  GameState& st = s();
  if (!KnownNation(nation, "AddArmy")) return -1;
  // Checked before any record is claimed, because both numbers index name tables further down.
  // Troops and quality are taken as given.
  bool typesKnown = std::all_of(units.begin(), units.end(), [](const UnitSpec& u) {
    return u.utype >= 0 && u.utype < unittypecount && u.merc >= 0 && u.merc < mercnamecount;
  });
  // OnMap stands before the read of the square, so coordinates off the map never reach it.
  if (st.armiestotal >= maxarmies || !OnMap(square) || !IsLandCode(st.Square(square)) || units.empty() ||
      units.size() > armyunitslots || !typesKnown) {
    ADD_FAILURE() << "AddArmy: the table is full, the square is not free land, the units are not 1..20, or a "
                     "unit's type or mercenary name is beyond its table";
    return -1;
  }
  // The numbers in use are 0 to armiestotal - 1, with no gaps, which is the range Board tests
  // against.
  int army = st.armiestotal++;
  TArmy& a = st.armies[army];
  a = TArmy{};
  a.crds = square;
  a.nat = static_cast<int16_t>(nation);
  a.moves = 20;
  // Must be read before SetArmySquare puts the army's symbol there, or the terrain would be lost.
  a.under = st.Square(square);
  a.supply = 1000;
  a.money = 500;
  a.morale = 60;
  int slot = 0;
  for (const UnitSpec& u : units) {
    TArmyUnit& unit = a.units[slot++];
    unit.merc = u.merc;
    unit.utype = u.utype;
    unit.troops = u.troops;
    unit.quality = u.quality;
    SetText(unit.name, u.merc ? Text(st.mercnames[u.merc]) : Text(st.unittypes[u.utype].name));
  }
  SetArmySquare(ctx, army);
  return army;
}

int SmallWorld::AddFleet(int nation, TCoords square, int ships) {
  GameState& st = s();
  if (!KnownNation(nation, "AddFleet")) return -1;
  if (st.fleetstotal >= maxfleets || !OnMap(square) || !IsWaterCode(st.Square(square))) {
    ADD_FAILURE() << "AddFleet: the table is full or the square is not free water";
    return -1;
  }
  int fleet = st.fleetstotal++;
  TFleet& f = st.fleets[fleet];
  f = TFleet{};
  f.crds = square;
  f.route = TCoords{-1, -1};
  f.nat = static_cast<int16_t>(nation);
  // -1 marks a fleet in service; one under construction holds its remaining weeks here.
  f.weekno = -1;
  f.moves = 20;
  f.supply = static_cast<int16_t>(4 * ships);
  f.ships = static_cast<int16_t>(ships);
  f.cond = 100;
  // -1 means nobody aboard, since 0 is a valid army number.
  f.army = -1;
  f.under = st.Square(square);
  SetFleetSquare(ctx, fleet);
  return fleet;
}

// The city must already be placed, as the fleet takes its square from the record; only the
// number's range is checked here.
int SmallWorld::AddFleetBuilding(int nation, int city, int weekno) {
  GameState& st = s();
  if (!KnownNation(nation, "AddFleetBuilding")) return -1;
  if (st.fleetstotal >= maxfleets || city < 0 || city >= citycount) {
    ADD_FAILURE() << "AddFleetBuilding: the table is full or the city is not a city";
    return -1;
  }
  int fleet = st.fleetstotal++;
  TFleet& f = st.fleets[fleet];
  f = TFleet{};
  f.crds = st.cities[city].crds;
  f.route = TCoords{-1, -1};
  f.nat = static_cast<int16_t>(nation);
  f.weekno = static_cast<int16_t>(weekno);
  f.ships = 10;
  // While the fleet is being built this field holds the city's number, not a condition.
  f.cond = static_cast<int16_t>(city);
  f.army = -1;
  // Nothing is covered, because no symbol is drawn and the city's code stays on the map.
  f.under = 0;
  return fleet;
}

void SmallWorld::Board(int army, int fleet) {
  GameState& st = s();
  if (army < 0 || army >= st.armiestotal || fleet < 0 || fleet >= st.fleetstotal) {
    ADD_FAILURE() << "Board: army " << army << " or fleet " << fleet << " is not in use";
    return;
  }
  TArmy& a = st.armies[army];
  TFleet& f = st.fleets[fleet];
  // Done before crds changes, while it still names the old square. An army already aboard has
  // under -1 and is skipped, so the fleet's symbol is not overwritten.
  if (a.under >= 0) st.Square(a.crds) = a.under;
  a.crds = f.crds;
  a.under = -1;
  f.army = static_cast<int16_t>(army);
}

int SmallWorld::AddArmyAboard(int nation, int fleet, std::initializer_list<UnitSpec> units) {
  // Raised on any land square, then carried aboard, which gives that square back.
  GameState& st = s();
  // Stays off the map when no land is found; AddArmy then reports the failure and nothing is
  // boarded.
  TCoords land{-1, -1};
  for (int x = 0; x < maplength && land.xcrd < 0; ++x)
    for (int y = 0; y < mapheight && land.xcrd < 0; ++y)
      if (IsLandCode(st.Square(x, y))) land = TCoords{static_cast<int16_t>(x), static_cast<int16_t>(y)};
  int army = AddArmy(nation, land, units);
  if (army >= 0) Board(army, fleet);
  return army;
}

// Neither number is checked, so both must be valid nations.
void SmallWorld::SetRelation(int a, int b, int16_t value) {
  s().nations[a].relations[b] = value;
  s().nations[b].relations[a] = value;
}

void SmallWorld::PlaceMercTemplates(TCoords square) {
  for (int t = 0; t < merctemplatecount; ++t) s().MercTemplate(t).crds = square;
}

std::vector<std::string> SmallWorld::Violations() const { return CheckInvariants(s()); }

::testing::AssertionResult SmallWorld::Sound() const {
  std::vector<std::string> lines = Violations();
  if (lines.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  for (const std::string& line : lines) failure << "\n  " << line;
  return failure;
}

std::vector<std::string> News(const GameState& s) {
  std::vector<std::string> lines;
  for (int i = 0; i <= s.newslast; ++i) lines.emplace_back(Text(s.news[i]));
  return lines;
}

std::vector<std::string> InfoLines(const GameState& s) {
  std::vector<std::string> lines;
  for (int i = 0; i <= s.infolast; ++i) lines.emplace_back(Text(s.infolines[i]));
  return lines;
}

// 10,000 men become units of 4,000, 4,000 and 2,000. Zero or fewer gives an empty list, which
// AddArmy refuses, as it does the 21 units that more than 80,000 men would need.
std::vector<UnitSpec> HeavyInfantry(int troops) {
  std::vector<UnitSpec> units;
  for (; troops > 0; troops -= 4000) units.push_back({1, static_cast<int16_t>(std::min(troops, 4000))});
  return units;
}

}  // namespace marevast
