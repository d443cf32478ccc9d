/*
 * Turns recruits into army units, orders new fleets and keeps the mobilisation rate in step. A
 * recruit waits in its nation's list until MobiliseRecruit puts it into a nearby army, or into a
 * new one from NewArmyNear, names the unit and closes the gap in the list; DisbandRecruit drops it
 * and lowers the rate instead. For fleets, BuildFleetOpeningChecks reports those being built and
 * asks FleetBuildCity for a free coastal city, while OrderFleet creates the record and charges the
 * treasury.
 */
#include "forces/Recruitment.h"

#include <algorithm>
#include <cctype>

#include "forces/FleetOrders.h"
#include "forces/ForceLimits.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "state/WideArithmetic.h"

namespace marevast {

namespace {

// Indexed by unit type, so the order must match the type numbers. The word goes into names such as
// "3rd Guards Battalion".
const char* const battalionWords[unittypecount] = {"Foot", "Guards", "Bowmen", "Lancers", "Dragoons"};

// The number a unit's name begins with (after leading blanks), 0 when it begins with no digit.
int LeadingNumber(std::string_view name) {
  std::size_t i = 0;
  while (i < name.size() && name[i] == ' ') ++i;
  int n = 0;
  // isdigit is undefined for negative char values, so the cast is needed for characters beyond
  // ASCII.
  for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) {
    n = n * 10 + (name[i] - '0');
    if (n > 1000000) break;  // far beyond any unit number; keeps the sum in range
  }
  return n;
}

// Looks through the nation's armies for another unit of this type whose name begins with n.
// Mercenaries, whose merc is not 0, keep names of their own and do not use up a number.
bool NumberTaken(const GameState& s, int nation, int type, int n, int army, int slot) {
  for (int a = 0, total = ArmiesInUse(s); a < total; ++a) {
    if (s.armies[a].nat != nation) continue;
    for (int u = 0; u < armyunitslots; ++u) {
      const TArmyUnit& unit = s.armies[a].units[u];
      // Units have no gaps, so the first empty slot ends this army's list.
      if (unit.troops < 1) break;
      if (a == army && u == slot) continue;  // the unit being named
      if (unit.merc == 0 && unit.utype == type && LeadingNumber(Text(unit.name)) == n) return true;
    }
  }
  return false;
}

}  // namespace

// Above 100 only the remainder counts: 175 gives 75 and 200 gives 0, while 100 itself stays 100.
int16_t CurrentFortification(int16_t fort) { return fort <= 100 ? fort : static_cast<int16_t>(fort % 100); }

// The extra 1 makes even a small recruit raise the rate. With troops 2,000 and population 500,000
// the rise is 4 + 1, so 20 becomes 25; the result stops at 100. A population of 0 or less leaves
// the rate alone and avoids dividing by zero.
int16_t MobRateAfterRecruit(int16_t mobrate, int32_t population, int32_t troops) {
  if (population <= 0) return mobrate;
  return static_cast<int16_t>(std::min<int32_t>(100, mobrate + troops * 1000 / population + 1));
}

// Uses the same rounding as MobRateAfterRecruit, so the example there goes back from 25 to 20. The
// two cancel out only while the population is unchanged and neither limit, 0 or 100, was reached.
int16_t MobRateAfterDisband(int16_t mobrate, int32_t population, int32_t troops) {
  if (population <= 0) return mobrate;
  return static_cast<int16_t>(std::max<int32_t>(0, mobrate - troops * 1000 / population - 1));
}

MobiliseTarget FindMobiliseArmy(const GameState& s, int nation, int slot) {
  if (!ValidNation(nation) || slot < 0 || slot >= recruitslots) return {};
  const TRecruit& r = s.nations[nation].recruits[slot];
  if (!ValidCity(r.city)) return {};
  TCoords city = s.cities[r.city].crds;
  bool computer = s.nations[nation].human == 0;
  int kept = -1;
  for (int a = 0, total = ArmiesInUse(s); a < total; ++a) {
    const TArmy& army = s.armies[a];
    if (army.nat != nation) continue;
    int d = SquareDistance(army.crds, city);
    // A computer nation's recruits reach an army up to 5 squares away, a player's only one at
    // distance 1. The last match is kept, not the nearest.
    if (computer ? d < 6 : d == 1) kept = a;
  }
  if (kept < 0) return {};
  int16_t count = UnitCount(s, kept);
  // Only the kept army is tested. If it is full or would pass maxArmyTroops the result is empty,
  // even when an earlier army had room, and MobiliseRecruit then forms a new one.
  if (count >= armyunitslots || TotalTroops(s, kept) + r.troops > maxArmyTroops) return {};
  return MobiliseTarget{static_cast<int16_t>(kept), count};
}

bool MobiliseRecruit(GameContext& ctx, int nation, int slot) {
  GameState& s = ctx.state();
  if (!ValidNation(nation) || slot < 0 || slot >= recruitslots) return false;
  TRecruit r = s.nations[nation].recruits[slot];
  if (!RecruitUsed(r) || !ValidCity(r.city)) return false;
  MobiliseTarget target = FindMobiliseArmy(s, nation, slot);
  if (target.army < 0) {
    target.army = NewArmyNear(ctx, nation, s.cities[r.city].crds);
    target.slot = 0;
    // Nothing has been changed yet at this point, so the recruit stays in its list and can be
    // mobilised later.
    if (target.army < 0) return false;
  }
  TArmyUnit& unit = s.armies[target.army].units[target.slot];
  unit.merc = 0;
  unit.troops = r.troops;
  unit.utype = r.utype;
  // A ready value of 60 becomes quality 15; the remainder is dropped.
  unit.quality = static_cast<int16_t>(r.ready / 4);
  // The type must already be set, since NameArmyUnit reads it from the unit to choose the word and
  // number.
  NameArmyUnit(s, target.army, target.slot);
  RemoveRecruit(s, nation, slot);
  SetArmySquare(ctx, target.army);
  return true;
}

int16_t NewArmyNear(GameContext& ctx, int nation, TCoords square) {
  GameState& s = ctx.state();
  if (!ValidNation(nation) || !OnMap(square)) return -1;
  TCoords c = square;
  NearSquare(s, c, true);
  // NearSquare reports that it found no square through a negative xcrd. Both refusals come before
  // the army total is raised, so a failure leaves no half-made army.
  if (c.xcrd < 0 || s.armiestotal >= armyLimitForNew) return -1;
  int16_t number = s.armiestotal;
  s.armiestotal = static_cast<int16_t>(number + 1);
  TArmy& a = s.armies[number];
  a = TArmy{};
  a.crds = c;
  a.nat = static_cast<int16_t>(nation);
  // A computer nation's new army starts with one move, a player's with none.
  a.moves = s.nations[nation].human == 0 ? 1 : 0;
  // Must be saved before WriteSquare puts the army's code on the square, or what lay beneath would
  // be lost.
  a.under = s.Square(c);
  a.supply = 0;
  a.money = 0;
  a.morale = 59;
  WriteSquare(ctx, c, static_cast<int16_t>(codeArmyBase + nation));
  return number;
}

std::string OrdinalNumber(int n) {
  const char* suffix = "th ";
  int lasttwo = n % 100;
  // 11, 12 and 13 keep "th" in every hundred: 111 gives "111th " but 121 gives "121st ". The
  // trailing blank separates the number from the word that follows.
  if (lasttwo < 11 || lasttwo > 13) {
    switch (n % 10) {
      case 1: suffix = "st "; break;
      case 2: suffix = "nd "; break;
      case 3: suffix = "rd "; break;
      default: break;
    }
  }
  return std::to_string(n) + suffix;
}

void NameArmyUnit(GameState& s, int army, int slot) {
  if (army < 0 || army >= maxarmies || slot < 0 || slot >= armyunitslots) return;
  TArmyUnit& unit = s.armies[army].units[slot];
  int type = unit.utype;
  // Takes the lowest free number, so one left by a lost unit is used again. The search stops at
  // 99, which is given without a test when 1 to 98 are taken.
  int n = 1;
  while (n < 99 && NumberTaken(s, s.armies[army].nat, type, n, army, slot)) ++n;
  std::string word = ValidType(type) ? battalionWords[type] : "";
  SetText(unit.name, OrdinalNumber(n) + word + " Battalion");
}

void DisbandRecruit(GameState& s, int nation, int slot) {
  if (!ValidNation(nation) || slot < 0 || slot >= recruitslots) return;
  TNation& n = s.nations[nation];
  // The rate needs the recruit's troops, so it is worked out before RemoveRecruit overwrites the
  // slot.
  n.mobrate = MobRateAfterDisband(n.mobrate, n.population, n.recruits[slot].troops);
  RemoveRecruit(s, nation, slot);
}

void RemoveRecruit(GameState& s, int nation, int slot) {
  if (!ValidNation(nation) || slot < 0 || slot >= recruitslots) return;
  TRecruit* r = s.nations[nation].recruits;
  // Later recruits move down one slot, so a slot number above this one that a caller still holds
  // now points at a different recruit.
  for (int i = slot; i < recruitslots - 1; ++i) r[i] = r[i + 1];
  // Zero troops is what marks the slot free; its other fields keep their old values.
  r[recruitslots - 1].troops = 0;
}

int16_t FleetBuildCity(const GameState& s, int nation) {
  if (!ValidNation(nation)) return -1;
  int capital = s.nations[nation].capital;
  if (!ValidCity(capital)) return -1;  // a nation without a capital holds no city to build at
  TCoords home = s.cities[capital].crds;
  // The 1000 works with the 2000 set below: a city with a fleet on order can never come under the
  // starting value, so it is not chosen and -1 results when no other city qualifies.
  int best = -1, bestdistance = 1000;
  for (int c = 0; c < citycount; ++c) {
    const TCity& city = s.cities[c];
    if (city.nat != nation || !OnMap(city.crds) || EasternWaters(city.crds)) continue;
    TCoords water = city.crds;
    NearSquare(s, water, false);
    // No water beside the city: it is not coastal and cannot build.
    if (water.xcrd < 0) continue;
    int distance = SquareDistance(city.crds, home);
    for (int f = 0, total = FleetsInUse(s); f < total; ++f) {
      const TFleet& fleet = s.fleets[f];
      if (fleet.nat == nation && fleet.weekno >= 0 && fleet.cond == c) distance = 2000;
    }
    // The comparison is strict, so of two cities equally far from the capital the lower number
    // wins.
    if (distance < bestdistance) {
      bestdistance = distance;
      best = c;
    }
  }
  return static_cast<int16_t>(best);
}

int16_t OrderFleet(GameState& s, int nation, int city, int ships) {
  if (!ValidNation(nation) || !ValidCity(city) || s.fleetstotal < 0 || s.fleetstotal >= maxfleets) return -1;
  // Not on the map until launched: it waits at its city, cond naming the city meanwhile.
  const int16_t number = NewFleetRecord(s, nation, s.cities[city].crds);
  TFleet& f = s.fleets[number];
  f.cond = static_cast<int16_t>(city);
  f.ships = static_cast<int16_t>(ships);
  // Weeks left until launch, as the opening message reports them; a value of 0 or more also marks
  // cond as a city number.
  f.weekno = 24;
  // An order of 50 ships takes 500 talents. The treasury is not tested here, so a caller that
  // cares must do so first.
  AddToTreasury(s.nations[nation].money, -FleetOrderCost(ships));
  return number;
}

bool BuildFleetOpeningChecks(GameContext& ctx) {
  GameState& s = ctx.state();
  int nation = s.turn;
  if (!ValidNation(nation)) return false;
  bool announced = false;
  for (int f = 0, total = FleetsInUse(s); f < total; ++f) {
    const TFleet& fleet = s.fleets[f];
    if (fleet.nat != nation || fleet.weekno < 0) continue;
    std::string city = ValidCity(fleet.cond) ? std::string(Text(s.cities[fleet.cond].name)) : "";
    ctx.ui().ShowMessage("A fleet of " + std::to_string(fleet.ships) + " ships will be ready in " +
                         std::to_string(fleet.weekno) + " weeks at " + city + ".");
    announced = true;
  }
  if (FleetBuildCity(s, nation) < 0) {
    // A fleet already on order shows that the nation has a coastal city, so the refusal then says
    // that none is free at present.
    ctx.ui().ShowMessage(announced ? "You do not have a free coastal city at this time."
                                   : "Only nations with coastal cities can build fleets.");
    return false;
  }
  // 99 fleets leave room for exactly one more; a full table (100) is refused as well.
  if (s.fleetstotal >= fleetLimitForOrder) {
    ctx.ui().ShowMessage("You cannot build a fleet at this time.");
    return false;
  }
  return true;
}

}  // namespace marevast
