/*
 * Searches a complete game state for values outside what its tables and map can take, and
 * describes the first one found. Each helper covers one group of tables and returns a short
 * clause, or an empty string when it finds nothing. ImpossibleGameValue runs the seven general
 * helpers and hands back the first clause in their listed order; the battle helper follows only
 * when those found nothing and the caller asks for it. The state is only read, never corrected.
 */
#include "state/GameFileChecks.h"

#include "state/Geometry.h"

namespace marevast {

namespace {

bool NationOrNone(int n) { return n >= -1 && n < nationcount; }
bool CityOrNone(int c) { return c >= -1 && c < citycount; }
// The ranges leave gaps, so a number between two of them is refused: 11 is land and 20 a city, but
// 15 is neither. Capitals pass through IsCityCode, which reaches up to 99.
bool StoredCode(int code) {
  return IsWaterCode(code) || IsLandCode(code) || IsCityCode(code) || IsArmyCode(code) || IsFleetCode(code);
}

std::string Sq(TCoords c) { return "(" + std::to_string(c.xcrd) + ", " + std::to_string(c.ycrd) + ")"; }

std::string CheckMap(const GameState& s) {
  for (int x = 0; x < maplength; ++x)
    for (int y = 0; y < mapheight; ++y)
      if (!StoredCode(s.Square(x, y)))
        return "square (" + std::to_string(x) + ", " + std::to_string(y) + ") holds the unknown code " +
               std::to_string(s.Square(x, y));
  return {};
}

std::string CheckCities(const GameState& s) {
  for (int c = 0; c < citycount; ++c) {
    const TCity& city = s.cities[c];
    std::string name = "city " + std::to_string(c);
    if (!NationOrNone(city.nat)) return name + " has nation " + std::to_string(city.nat);
    if (!NationOrNone(city.allegiance)) return name + " has allegiance " + std::to_string(city.allegiance);
    // A city without an owner may have no place, marked by -1 in both coordinates. An owned city
    // at (-1, -1), or an ownerless one at (-1, 5), still has to pass OnMap and is reported.
    bool unplaced = city.nat == -1 && city.crds == TCoords{-1, -1};
    if (!unplaced && !OnMap(city.crds)) return name + " stands off the map at " + Sq(city.crds);
  }
  return {};
}

std::string CheckNations(const GameState& s) {
  for (int n = 0; n < nationcount; ++n) {
    const TNation& nat = s.nations[n];
    std::string name = "nation " + std::to_string(n);
    for (int i = 0; i < citycount; ++i)
      if (nat.citylist[i] >= citycount) return name + " lists city " + std::to_string(nat.citylist[i]);
    if (!CityOrNone(nat.capital)) return name + " has capital " + std::to_string(nat.capital);
    if (!NationOrNone(nat.conqueror)) return name + " has conqueror " + std::to_string(nat.conqueror);
    if (!NationOrNone(nat.shownat)) return name + " shows nation " + std::to_string(nat.shownat);
    for (int slot = 0; slot < recruitslots; ++slot) {
      const TRecruit& r = nat.recruits[slot];
      // Type and city matter only in a slot that holds troops; an empty slot may keep leftovers. A
      // negative troop count is not zero, so such a slot is checked too.
      if (r.troops != 0 && (!ValidType(r.utype) || r.city < 0 || r.city >= citycount))
        return name + " recruit slot " + std::to_string(slot) + " has type " + std::to_string(r.utype) + " at city " +
               std::to_string(r.city);
    }
  }
  return {};
}

std::string CheckArmies(const GameState& s, int armies) {
  for (int a = 0; a < armies; ++a) {
    const TArmy& army = s.armies[a];
    std::string name = "army " + std::to_string(a);
    if (!NationOrNone(army.nat)) return name + " has nation " + std::to_string(army.nat);
    // A record without a nation is not in use, so its remaining fields are not judged.
    if (army.nat < 0) continue;
    if (!OnMap(army.crds)) return name + " stands off the map at " + Sq(army.crds);
    // -1 is accepted here although StoredCode refuses it, hence the separate test for lower
    // values: -1 and 0 pass, -2 and 15 are reported.
    if (army.under < -1 || (army.under >= 0 && !StoredCode(army.under)))
      return name + " covers the unknown code " + std::to_string(army.under);
    // The units are read up to the first slot with fewer than one soldier; whatever lies behind
    // that slot is not looked at.
    for (int slot = 0; slot < armyunitslots && army.units[slot].troops >= 1; ++slot)
      if (!ValidType(army.units[slot].utype))
        return name + " unit " + std::to_string(slot) + " has type " + std::to_string(army.units[slot].utype);
  }
  return {};
}

std::string CheckFleets(const GameState& s, int armies, int fleets) {
  for (int f = 0; f < fleets; ++f) {
    const TFleet& fleet = s.fleets[f];
    std::string name = "fleet " + std::to_string(f);
    if (!NationOrNone(fleet.nat)) return name + " has nation " + std::to_string(fleet.nat);
    if (fleet.nat < 0) continue;
    // Tested before the building branch below, so it holds for fleets under construction as well.
    // -1 means no army aboard; any other value must be below the number of armies in use.
    if (fleet.army < -1 || fleet.army >= armies) return name + " carries army " + std::to_string(fleet.army);
    // While weekno is 0 or more the fleet is still being built and cond holds a city number. It
    // has no square yet, so the position and the covered code are skipped.
    if (fleet.weekno >= 0) {
      if (fleet.cond < 0 || fleet.cond >= citycount) return name + " is built at city " + std::to_string(fleet.cond);
      continue;
    }
    if (!OnMap(fleet.crds)) return name + " stands off the map at " + Sq(fleet.crds);
    // Unlike an army, a fleet on the map must cover a real code; -1 is reported.
    if (!StoredCode(fleet.under)) return name + " covers the unknown code " + std::to_string(fleet.under);
  }
  return {};
}

std::string CheckMercenaries(const GameState& s) {
  for (int b = 0; b < mercbandcount; ++b) {
    const TMercBand& band = s.MercBand(b);
    // Only a negative troop count takes a band out of the check; a band with 0 troops still needs
    // a valid name and type.
    if (band.troops < 0) continue;
    if (band.mname < 0 || band.mname >= mercnamecount || !ValidType(band.utype))
      return "mercenary band " + std::to_string(b) + " has name " + std::to_string(band.mname) + " and type " +
             std::to_string(band.utype);
  }
  return {};
}

std::string CheckOrder(const GameState& s) {
  for (int p = 0; p < nationcount; ++p)
    if (!ValidNation(s.playorder[p])) return "the order of play names nation " + std::to_string(s.playorder[p]);
  if (!ValidNation(s.turn)) return "the nation on turn is " + std::to_string(s.turn);
  if (s.playpos < 0 || s.playpos >= nationcount) return "the place in the order of play is " + std::to_string(s.playpos);
  if (s.season < 0 || s.season >= seasoncount) return "the season is " + std::to_string(s.season);
  if (!NationOrNone(s.proposal.nation)) return "the proposal comes from nation " + std::to_string(s.proposal.nation);
  return {};
}

std::string CheckBattle(const GameState& s, int armies) {
  // Both sides must be armies in use, so -1 is refused here.
  if (s.attarmy < 0 || s.attarmy >= armies || s.defarmy < 0 || s.defarmy >= armies)
    return "the battle is between armies " + std::to_string(s.attarmy) + " and " + std::to_string(s.defarmy);
  if (s.batside != 0 && s.batside != 1) return "the side on turn in the battle is " + std::to_string(s.batside);
  for (int u = 0; u < battleunitcount; ++u) {
    const TBattleUnit& unit = s.batunits[u];
    // A unit without troops is out of the battle, and its square, type and target are ignored.
    if (unit.troops <= 0) continue;
    if (unit.crds.xcrd < 0 || unit.crds.xcrd >= battlecols || unit.crds.ycrd < 0 || unit.crds.ycrd >= battlerows ||
        !ValidType(unit.utype) || unit.target < -1 || unit.target >= battleunitcount)
      return "battle unit " + std::to_string(u) + " is not a unit of the battlefield";
  }
  for (int x = 0; x < battlecols; ++x)
    for (int y = 0; y < battlerows; ++y) {
      int code = s.batmap[x][y];
      if (code != battleemptysquare && !IsBattleUnitCode(code))
        return "the battlefield holds the unknown code " + std::to_string(code);
    }
  return {};
}

}  // namespace

// armies and fleets are used as loop limits over the tables, so the caller must keep them within
// the table sizes.
std::string ImpossibleGameValue(const GameState& s, int armies, int fleets, bool battle) {
  // The braced list is built before the loop starts, so all seven checks run even if the first one
  // fails. None of them may therefore rely on an earlier one having passed.
  for (std::string problem : {CheckMap(s), CheckCities(s), CheckNations(s), CheckArmies(s, armies),
                              CheckFleets(s, armies, fleets), CheckMercenaries(s), CheckOrder(s)})
    if (!problem.empty()) return problem;
  return battle ? CheckBattle(s, armies) : std::string{};
}

}  // namespace marevast
