/*
 * Finds where a game's tables contradict each other or the map, and describes each contradiction
 * in a line of text. One collector, capped at the caller's limit, passes through the checks: value
 * ranges first, then turn order, relations, cities, units and recruits, and last the forces
 * against every map square. A bad value does not stop the later checks unless the limit is
 * reached, so they test an index themselves before using it. The game passed in is never changed;
 * the scenario check works on a copy.
 */
#include "state/Invariants.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <vector>

#include "state/FieldRanges.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"

namespace marevast {

namespace {

// Collects at most `limit` lines. The parts are written out only for a line that is kept, so a
// badly broken game costs no more texts than the caller asked for.
class Report {
 public:
  explicit Report(std::size_t limit) : limit(limit) {}
  template <typename... Parts>
  void Add(const Parts&... parts) {
    if (Full()) return;
    std::ostringstream line;
    (line << ... << parts);
    lines.push_back(line.str());
  }
  // A limit of 0 is full from the start, so nothing is ever written out.
  bool Full() const { return lines.size() >= limit; }
  std::vector<std::string> lines;

 private:
  std::size_t limit;
};

// A square "(x, y)", written out only when its line is kept.
struct Where {
  explicit Where(TCoords c) : c(c) {}
  TCoords c;
};
std::ostream& operator<<(std::ostream& out, Where w) { return out << '(' << w.c.xcrd << ", " << w.c.ycrd << ')'; }

// "city 12 (Roma)", written out only when its line is kept.
struct CityName {
  CityName(const GameState& s, int c) : s(s), c(c) {}
  // Held by reference, so the object must not outlive the game it names. The index must already be
  // within the table, because printing reads the city's name.
  const GameState& s;
  int c;
};
std::ostream& operator<<(std::ostream& out, const CityName& n) {
  return out << "city " << n.c << " (" << Text(n.s.cities[n.c].name) << ')';
}

void CheckRelations(const GameState& s, Report& r) {
  for (int a = 0; a < nationcount; ++a) {
    if (s.nations[a].relations[a] != 0) r.Add("nation ", a, " has relation ", s.nations[a].relations[a], " to itself");
    // Starting at a + 1 compares each pair once, so one mismatch gives one line and not two.
    for (int b = a + 1; b < nationcount; ++b)
      if (s.nations[a].relations[b] != s.nations[b].relations[a])
        r.Add("relations not symmetric: nation ", a, " to ", b, " is ", s.nations[a].relations[b], ", ", b, " to ", a,
              " is ", s.nations[b].relations[a]);
  }
}

// Works in two passes: the nations' lists are walked first and count how often each city is named,
// then each city is held against that count, its owner and its map square.
void CheckCities(const GameState& s, Report& r) {
  std::vector<int> listedBy(citycount, -1);
  std::vector<int> listings(citycount, 0);
  for (int n = 0; n < nationcount; ++n) {
    const TNation& nat = s.nations[n];
    int entries = 0;
    for (int i = 0; i < citycount; ++i) {
      int c = nat.citylist[i];
      // Negative entries are free, and they may lie anywhere in the list, since the whole list is
      // scanned.
      if (c < 0) continue;
      // Counted before the range test, so an entry beyond the table still counts toward the total
      // compared with citytot.
      ++entries;
      if (c >= citycount) {
        r.Add("nation ", n, " citylist entry ", i, " names city ", c, ", beyond the table");
        continue;
      }
      ++listings[c];
      listedBy[c] = n;
      if (s.cities[c].nat != n)
        r.Add(CityName(s, c), " stands in the citylist of nation ", n, " but has nat ", s.cities[c].nat);
    }
    if (entries != nat.citytot) r.Add("nation ", n, " has citytot ", nat.citytot, " but ", entries, " cities listed");
    // A capital of -1 means the nation has none; the range is tested before the city is looked up.
    if (nat.capital < -1 || nat.capital >= citycount)
      r.Add("nation ", n, " has capital ", nat.capital, ", beyond the table");
    else if (nat.capital >= 0 && s.cities[nat.capital].nat != n)
      r.Add("nation ", n, " has capital ", CityName(s, nat.capital), " held by nation ", s.cities[nat.capital].nat);
  }
  for (int c = 0; c < citycount; ++c) {
    const TCity& city = s.cities[c];
    if (listings[c] > 1) r.Add(CityName(s, c), " stands ", listings[c], " times in citylists");
    if (city.nat == -1 && listings[c] == 0) continue;  // a record not placed in this world
    // A city with nat -1 that some nation still lists gets this far and is reported.
    if (!ValidNation(city.nat)) {
      r.Add(CityName(s, c), " has nat ", city.nat, ", not a nation");
      continue;
    }
    if (listings[c] == 0) r.Add(CityName(s, c), " of nation ", city.nat, " stands in no citylist");
    // The square may only be read once the city is known to be on the map.
    if (!OnMap(city.crds)) {
      r.Add(CityName(s, c), " stands off the map at ", Where(city.crds));
      continue;
    }
    int code = s.Square(city.crds);
    bool capital = s.nations[city.nat].capital == c;
    // A capital has one exact code, 84 + 3 = 87 for nation 3. Another city of that nation may have
    // 23, 39, 55 or 71, one per size class; whether the class fits the population is not checked.
    bool right = capital ? code == CapitalCode(city.nat)
                         : (code >= codeCityBase && code < codeCapitalBase && CodeOwner(code) == city.nat);
    if (!right)
      r.Add(CityName(s, c), " of nation ", city.nat, capital ? " (capital)" : "", " at ", Where(city.crds),
            " has square code ", code);
    if (city.popcap <= 0) r.Add(CityName(s, c), " has popcap ", city.popcap);
  }
}

void CheckUnitsAndRecruits(const GameState& s, int armies, Report& r) {
  for (int a = 0; a < armies; ++a) {
    const TArmy& army = s.armies[a];
    // A negative nation marks a record that is not in use.
    if (army.nat < 0) continue;
    int used = UnitCount(s, a);
    if (used == 0) r.Add("army ", a, " of nation ", army.nat, " has no units");
    for (int slot = 0; slot < used; ++slot) {
      const TArmyUnit& u = army.units[slot];
      // Troops are tested before the type, so an empty slot gives one line, whatever its type
      // says.
      if (u.troops < 1)
        r.Add("army ", a, " unit slot ", slot, " is empty inside the run of used slots");
      else if (u.utype < 0 || u.utype >= unittypecount)
        r.Add("army ", a, " unit slot ", slot, " has type ", u.utype);
    }
  }
  for (int n = 0; n < nationcount; ++n) {
    // Used recruit slots must come first without a gap. With troops of 500, 0, 300 the second slot
    // ends the run and the third is reported, without a look at its type or city.
    bool ended = false;
    for (int slot = 0; slot < recruitslots; ++slot) {
      const TRecruit& rec = s.nations[n].recruits[slot];
      if (rec.troops == 0) {
        ended = true;
      } else if (ended) {
        r.Add("nation ", n, " recruit slot ", slot, " is in use after a free slot");
      } else if (rec.utype < 0 || rec.utype >= unittypecount || rec.city < 0 || rec.city >= citycount) {
        r.Add("nation ", n, " recruit slot ", slot, " has type ", rec.utype, " and city ", rec.city);
      }
    }
  }
}

// Armies, fleets and the map symbols: each symbol on the map belongs to exactly one record on that
// square, and each record in use has its symbol.
void CheckForces(const GameState& s, int armies, int fleets, Report& r) {
  // One counter per square, indexed x * mapheight + y. Armies on land and finished fleets add to
  // it, and the sweep over the map at the end compares it with the symbols.
  std::vector<int> claimed(maplength * mapheight, 0);
  auto claim = [&](TCoords c) { ++claimed[c.xcrd * mapheight + c.ycrd]; };
  for (int a = 0; a < armies; ++a) {
    const TArmy& army = s.armies[a];
    if (army.nat < 0) continue;
    if (!ValidNation(army.nat)) {
      r.Add("army ", a, " has nat ", army.nat, ", not a nation");
      continue;
    }
    if (!OnMap(army.crds)) {
      r.Add("army ", a, " stands off the map at ", Where(army.crds));
      continue;
    }
    // A value from 0 up is the map code the army's symbol covers, so the army stands on the map
    // itself; -1 means it is aboard a fleet.
    if (army.under >= 0) {
      int code = s.Square(army.crds);
      if (!IsArmyCode(code) || CodeOwner(code) != army.nat)
        r.Add("army ", a, " of nation ", army.nat, " at ", Where(army.crds), " has square code ", code);
      if (!IsLandCode(army.under)) r.Add("army ", a, " covers code ", army.under, ", not land");
      // An army aboard makes no claim, because its square shows the fleet's symbol and the fleet
      // claims it.
      claim(army.crds);
    } else {
      int carriers = 0;
      // A carrier must both name this army and share its square; exactly one fleet may do so.
      for (int f = 0; f < fleets; ++f)
        if (s.fleets[f].nat >= 0 && s.fleets[f].army == a && s.fleets[f].crds == army.crds) ++carriers;
      if (army.under != -1) r.Add("army ", a, " has under ", army.under);
      if (carriers != 1) r.Add("army ", a, " is aboard, but ", carriers, " fleets at ", Where(army.crds), " carry it");
    }
  }
  for (int f = 0; f < fleets; ++f) {
    const TFleet& fleet = s.fleets[f];
    if (fleet.nat < 0) continue;
    if (!ValidNation(fleet.nat)) {
      r.Add("fleet ", f, " has nat ", fleet.nat, ", not a nation");
      continue;
    }
    if (fleet.army != -1) {
      // The bounds come first, so the army table is read only with a valid index.
      if (fleet.army < 0 || fleet.army >= armies || s.armies[fleet.army].nat < 0)
        r.Add("fleet ", f, " carries army ", fleet.army, ", which is not in use");
      else if (s.armies[fleet.army].under != -1 || !(s.armies[fleet.army].crds == fleet.crds))
        r.Add("fleet ", f, " carries army ", fleet.army, ", which is not aboard at ", Where(fleet.crds));
    }
    // A fleet still being built has no symbol, so it skips the square checks and claims nothing.
    if (fleet.weekno >= 0) {
      if (fleet.army != -1) r.Add("fleet ", f, " is being built but carries army ", fleet.army);
      continue;
    }
    if (fleet.weekno != -1) r.Add("fleet ", f, " has weekno ", fleet.weekno);
    if (!OnMap(fleet.crds)) {
      r.Add("fleet ", f, " stands off the map at ", Where(fleet.crds));
      continue;
    }
    int code = s.Square(fleet.crds);
    if (!IsFleetCode(code) || CodeOwner(code) != fleet.nat)
      r.Add("fleet ", f, " of nation ", fleet.nat, " at ", Where(fleet.crds), " has square code ", code);
    if (!IsWaterCode(fleet.under)) r.Add("fleet ", f, " covers code ", fleet.under, ", not water");
    claim(fleet.crds);
  }
  // The lowest-numbered city of each square, as CityAt finds it, looked up once for the whole map.
  std::vector<int16_t> cityOn(maplength * mapheight, -1);
  // Running downward lets the lowest number overwrite the others on a shared square.
  for (int c = citycount - 1; c >= 0; --c)
    if (OnMap(s.cities[c].crds))
      cityOn[s.cities[c].crds.xcrd * mapheight + s.cities[c].crds.ycrd] = static_cast<int16_t>(c);
  for (int x = 0; x < maplength; ++x)
    for (int y = 0; y < mapheight; ++y) {
      int code = s.Square(x, y);
      bool knownCode =
          IsWaterCode(code) || IsLandCode(code) || IsCityCode(code) || IsArmyCode(code) || IsFleetCode(code);
      TCoords c{static_cast<int16_t>(x), static_cast<int16_t>(y)};
      if (!knownCode) {
        r.Add("square ", Where(c), " holds code ", code, ", which is never stored");
      } else if (IsArmyCode(code) || IsFleetCode(code)) {
        // 0 means a symbol without a record, 2 or more that several records share a square that
        // can show only one of them.
        int n = claimed[x * mapheight + y];
        if (n != 1) r.Add("square ", Where(c), " holds code ", code, " but ", n, " armies or fleets stand there");
      } else if (IsCityCode(code)) {
        int city = cityOn[x * mapheight + y];
        if (city < 0 || s.cities[city].nat != CodeOwner(code))
          r.Add("square ", Where(c), " holds city code ", code, " but no city of nation ", CodeOwner(code),
                " is there");
      }
    }
}

void CheckOrderAndCounts(const GameState& s, Report& r) {
  if (s.armiestotal < 0 || s.armiestotal > maxarmies) r.Add("armiestotal is ", s.armiestotal);
  if (s.fleetstotal < 0 || s.fleetstotal > maxfleets) r.Add("fleetstotal is ", s.fleetstotal);
  if (s.newslast < -1 || s.newslast >= newslines) r.Add("newslast is ", s.newslast);
  // The play order must name each nation once. If nation 4 stands there twice and nation 9 not at
  // all, both get a line.
  std::vector<int> seen(nationcount, 0);
  for (int p = 0; p < nationcount; ++p) {
    int n = s.playorder[p];
    if (ValidNation(n))
      ++seen[n];
    else
      r.Add("playorder element ", p, " is ", n);
  }
  for (int n = 0; n < nationcount; ++n)
    if (seen[n] != 1) r.Add("nation ", n, " stands ", seen[n], " times in playorder");
  // The position is checked before it indexes the play order.
  if (s.playpos < 0 || s.playpos >= nationcount)
    r.Add("playpos is ", s.playpos);
  else if (s.turn != s.playorder[s.playpos])
    r.Add("turn is ", s.turn, " but playorder[", s.playpos, "] is ", s.playorder[s.playpos]);
}

}  // namespace

std::vector<std::string> CheckInvariants(const GameState& s, std::size_t limit) {
  Report r(limit);
  // The totals are clamped so that a broken one cannot drive the loops past the tables; the wrong
  // total itself is reported by CheckOrderAndCounts.
  int armies = std::clamp<int>(s.armiestotal, 0, maxarmies);
  int fleets = std::clamp<int>(s.fleetstotal, 0, maxfleets);
  r.lines = OutOfRangeValues(s, armies, fleets, limit);
  // The range lines count toward the same limit, so when they use it up the costlier checks are
  // skipped.
  if (r.Full()) return r.lines;
  CheckOrderAndCounts(s, r);
  CheckRelations(s, r);
  CheckCities(s, r);
  CheckUnitsAndRecruits(s, armies, r);
  CheckForces(s, armies, fleets, r);
  return r.lines;
}

std::vector<std::string> CheckScenarioInvariants(const GameState& s, std::size_t limit) {
  // A copy on the heap, as the state is large and the caller's must stay untouched.
  auto game = std::make_unique<GameState>(s);
  // The turn fields get values that agree with each other: nation 0 is first in the order, at
  // position 0 and on turn. What the scenario holds in the fields set here is therefore not
  // judged.
  for (int n = 0; n < nationcount; ++n) game->playorder[n] = static_cast<int16_t>(n);
  game->playpos = 0;
  game->turn = 0;
  game->week = 1;
  game->season = 0;
  game->year = startyear;
  game->proposal = {};
  game->battleon = false;
  return CheckInvariants(*game, limit);
}

}  // namespace marevast
