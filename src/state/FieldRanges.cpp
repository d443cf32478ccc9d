#include "state/FieldRanges.h"

#include <type_traits>

#include "state/Geometry.h"

namespace marevast {

namespace {

bool StoredCode(int code) {
  return IsWaterCode(code) || IsLandCode(code) || IsCityCode(code) || IsArmyCode(code) || IsFleetCode(code);
}

std::string Sq(TCoords c) { return "(" + std::to_string(c.xcrd) + ", " + std::to_string(c.ycrd) + ")"; }

std::string Span(FieldRange r) { return std::to_string(r.lo) + ".." + std::to_string(r.hi); }

// A record's name for a fault line: a text, or a function that makes it.
template <typename Who>
std::string Name(const Who& who) {
  if constexpr (std::is_invocable_v<const Who&>)
    return who();
  else
    return std::string(who);
}

// At most `limit` lines; who() and the texts are made only for a line that is kept.
class Faults {
 public:
  explicit Faults(std::size_t limit) : limit(limit) {}
  // "<who> has <field> <value>, outside lo..hi" when value is out of range. who() names the
  // record; it is called only for a fault, so that a sound game costs no texts.
  template <typename Who>
  void Check(const Who& who, const char* field, int64_t value, FieldRange range) {
    // The value arrives widened to 64 bits, so 16-bit and 32-bit fields share this test without
    // being cut.
    if (!range.Holds(value) && !Full())
      lines.push_back(Name(who) + " has " + field + " " + std::to_string(value) + ", outside " + Span(range));
  }
  template <typename Who>
  void OnMap(const Who& who, TCoords c) {
    // The qualifier is needed: inside this class the plain name finds the member, not the map
    // test.
    if (!marevast::OnMap(c) && !Full()) lines.push_back(Name(who) + " stands off the map at " + Sq(c));
  }
  template <typename Line>
  void Add(const Line& line) {
    if (!Full()) lines.push_back(Name(line));
  }
  // Reaching the limit does not stop the passes; they walk on and merely add nothing, which keeps
  // the first faults. A limit of 0 is full from the start.
  bool Full() const { return lines.size() >= limit; }
  std::vector<std::string> lines;

 private:
  std::size_t limit;
};

void MapCodes(const GameState& s, Faults& f) {
  for (int x = 0; x < maplength; ++x)
    for (int y = 0; y < mapheight; ++y)
      if (!StoredCode(s.Square(x, y)))
        f.Add([&] {
          // Add calls this at once or not at all, so capturing the loop variables by reference is
          // sound.
          return "square (" + std::to_string(x) + ", " + std::to_string(y) + ") holds the unknown code " +
                 std::to_string(s.Square(x, y));
        });
}

void Cities(const GameState& s, Faults& f) {
  for (int c = 0; c < citycount; ++c) {
    const TCity& city = s.cities[c];
    const auto who = [&] { return "city " + std::to_string(c) + " (" + std::string(Text(city.name)) + ")"; };
    f.Check(who, "nat", city.nat, ranges::nationOrNone);
    f.Check(who, "allegiance", city.allegiance, ranges::nationOrNone);
    // Both halves are needed: a city of nation 3 at (-1, -1) is still reported, and so is one of
    // no nation at (-1, 5).
    bool unplaced = city.nat == -1 && city.crds == TCoords{-1, -1};
    if (!unplaced) f.OnMap(who, city.crds);
    f.Check(who, "pop", city.pop, ranges::cityPop);
    f.Check(who, "popcap", city.popcap, ranges::cityPopcap);
    f.Check(who, "fort", city.fort, ranges::cityFort);
    f.Check(who, "wealth", city.wealth, ranges::cityWealth);
  }
}

void Nations(const GameState& s, Faults& f) {
  for (int n = 0; n < nationcount; ++n) {
    const TNation& nat = s.nations[n];
    const auto who = [&] { return "nation " + std::to_string(n); };
    for (int k = 0; k < nationcount; ++k) f.Check(who, "relation", nat.relations[k], ranges::relation);
    for (int i = 0; i < citycount; ++i) f.Check(who, "a citylist entry", nat.citylist[i], ranges::citylistEntry);
    f.Check(who, "money", nat.money, ranges::money);
    f.Check(who, "startmoney", nat.startmoney, ranges::money);
    f.Check(who, "unity", nat.unity, ranges::unity);
    f.Check(who, "mobrate", nat.mobrate, ranges::percent);
    f.Check(who, "taxrate", nat.taxrate, ranges::percent);
    f.Check(who, "capital", nat.capital, ranges::cityOrNone);
    f.Check(who, "citytot", nat.citytot, ranges::cityCount);
    f.Check(who, "startcities", nat.startcities, ranges::cityCount);
    f.Check(who, "conqueror", nat.conqueror, ranges::nationOrNone);
    f.Check(who, "shownat", nat.shownat, ranges::shownNation);
    f.Check(who, "hints", nat.hints, ranges::flag);
    f.Check(who, "mapmode", nat.mapmode, ranges::flag);
    f.Check(who, "human", nat.human, ranges::flag);
    f.Check(who, "attack pause", nat.delays[0], ranges::battlePause);
    f.Check(who, "shot pause", nat.delays[1], ranges::battlePause);
    for (int slot = 0; slot < recruitslots; ++slot) {
      const TRecruit& r = nat.recruits[slot];
      const auto rec = [&] { return who() + " recruit slot " + std::to_string(slot); };
      f.Check(rec, "troops", r.troops, ranges::troops);
      if (r.troops <= 0) continue;
      f.Check(rec, "ready", r.ready, ranges::recruitReady);
      f.Check(rec, "type", r.utype, ranges::unitType);
      f.Check(rec, "city", r.city, ranges::city);
    }
  }
}

void Armies(const GameState& s, int armies, Faults& f) {
  for (int a = 0; a < armies; ++a) {
    const TArmy& army = s.armies[a];
    const auto who = [&] { return "army " + std::to_string(a); };
    f.Check(who, "nat", army.nat, ranges::nationOrNone);
    if (army.nat < 0) continue;
    f.OnMap(who, army.crds);
    if (army.under != -1 && !StoredCode(army.under))
      f.Add([&] { return who() + " covers the unknown code " + std::to_string(army.under); });
    f.Check(who, "morale", army.morale, ranges::armyMorale);
    int64_t troops = 0;
    for (int slot = 0; slot < armyunitslots && army.units[slot].troops >= 1; ++slot) {
      const TArmyUnit& u = army.units[slot];
      troops += u.troops;
      const auto unit = [&] { return who() + " unit " + std::to_string(slot); };
      f.Check(unit, "merc", u.merc, ranges::unitMerc);
      f.Check(unit, "type", u.utype, ranges::unitType);
      f.Check(unit, "quality", u.quality, ranges::quality);
    }
    f.Check(who, "troops", troops, ranges::armyTroops);
  }
}

void Fleets(const GameState& s, int armies, int fleets, Faults& f) {
  for (int i = 0; i < fleets; ++i) {
    const TFleet& fleet = s.fleets[i];
    const auto who = [&] { return "fleet " + std::to_string(i); };
    f.Check(who, "nat", fleet.nat, ranges::nationOrNone);
    if (fleet.nat < 0) continue;
    f.Check(who, "weekno", fleet.weekno, ranges::fleetWeekno);
    f.Check(who, "ships", fleet.ships, ranges::fleetShips);
    // The upper end follows the armies in use: 12 armies allow -1..11, and no armies allow only
    // -1.
    f.Check(who, "army", fleet.army, FieldRange{-1, armies - 1});
    // While a fleet is being built, cond holds its city, so 250 is valid here but too high for a
    // fleet in service. The square and under are not checked until it is in service.
    if (fleet.weekno >= 0) {
      f.Check(who, "building city", fleet.cond, ranges::city);
      continue;
    }
    f.OnMap(who, fleet.crds);
    f.Check(who, "cond", fleet.cond, ranges::fleetCond);
    f.Check(who, "under", fleet.under, ranges::fleetUnder);
  }
}

// The caller passes the range for names because the two kinds of band differ: name 0 passes for a
// band in the game but is a fault in a template.
template <typename Who>
void Band(const TMercBand& band, const Who& who, FieldRange names, Faults& f) {
  f.Check(who, "troops", band.troops, ranges::bandTroops);
  // Only a negative count means no band; one with 0 troops is still checked in full.
  if (band.troops < 0) return;
  f.OnMap(who, band.crds);
  f.Check(who, "name", band.mname, names);
  f.Check(who, "type", band.utype, ranges::unitType);
  f.Check(who, "quality", band.quality, ranges::quality);
}

void OrderAndCalendar(const GameState& s, Faults& f) {
  for (int p = 0; p < nationcount; ++p) f.Check("the order of play", "a nation", s.playorder[p], ranges::nation);
  f.Check("the game", "turn", s.turn, ranges::nation);
  f.Check("the game", "playpos", s.playpos, ranges::nation);
  // A lo..hi range cannot express this rule: week 4 lies between 1 and 11 and must still be
  // refused.
  if (!ValidWeek(s.week))
    f.Add([&] { return "the game has week " + std::to_string(s.week) + ", not one of 1, 3, 5, 7, 9, 11"; });
  f.Check("the game", "season", s.season, ranges::season);
  f.Check("the game", "year", s.year, ranges::year);
  f.Check("the proposal", "nation", s.proposal.nation, ranges::nationOrNone);
  f.Check("the proposal", "kind", s.proposal.kind, ranges::proposalKind);
}

}  // namespace

std::vector<std::string> OutOfRangeValues(const GameState& s, int armies, int fleets, std::size_t limit) {
  Faults f(limit);
  OrderAndCalendar(s, f);
  Cities(s, f);
  Nations(s, f);
  Armies(s, armies, f);
  Fleets(s, armies, fleets, f);
  for (int b = 0; b < mercbandcount; ++b)
    Band(
        s.MercBand(b), [&] { return "mercenary band " + std::to_string(b); }, ranges::bandName, f);
  MapCodes(s, f);
  return f.lines;
}

std::vector<std::string> OutOfRangeScenarioValues(const GameState& s, std::size_t limit) {
  Faults f(limit);
  for (int t = 0; t < unittypecount; ++t) {
    const TUnitType& u = s.unittypes[t];
    const auto who = [&] { return "unit type " + std::to_string(t); };
    f.Check(who, "batmoves", u.batmoves, ranges::batmoves);
    f.Check(who, "maxsize", u.maxsize, ranges::maxsize);
    f.Check(who, "batshots", u.batshots, ranges::batshots);
    f.Check(who, "batrange", u.batrange, ranges::batrange);
    f.Check(who, "batvuln", u.batvuln, ranges::unitFigure);
    f.Check(who, "initcost", u.initcost, ranges::unitFigure);
    f.Check(who, "runcost", u.runcost, ranges::unitFigure);
    f.Check(who, "strength", u.strength, ranges::unitFigure);
    for (int k = 0; k < unittypecount; ++k) f.Check(who, "a matchup", s.matchups[t][k], ranges::matchup);
  }
  for (const auto& formation : s.battletypes)
    for (int16_t t : formation) f.Check("a battle formation", "unit type", t, ranges::unitType);
  for (int16_t t : s.battleparams) f.Check("the battle move order", "unit type", t, ranges::unitType);
  for (int t = 0; t < terraincount; ++t)
    f.Check("terrain " + std::to_string(t), "cost", s.terrains[t].cost, ranges::terrainCost);
  for (int i = 0; i < seasoncount; ++i)
    f.Check("season " + std::to_string(i), "forage", s.seasons[i].forage, ranges::forage);
  for (const auto& kind : s.routelinks)
    for (const auto& chain : kind)
      for (int16_t point : chain) f.Check("a route chain", "waypoint", point, ranges::routeLink);
  for (int z = 0; z < stormzonecount; ++z) {
    const auto who = [&] { return "storm zone " + std::to_string(z); };
    f.Check(who, "centre column", s.stormzones[z].xcrd, ranges::stormX);
    f.Check(who, "centre row", s.stormzones[z].ycrd, ranges::stormY);
  }
  for (int t = 0; t < merctemplatecount; ++t)
    Band(s.MercTemplate(t), "mercenary template " + std::to_string(t), ranges::templateName, f);
  return f.lines;
}

}  // namespace marevast
