/*
 * Moves the world on by one cycle of two weeks. WeeklyProcessing works through the cities, armies
 * and fleets, then storms and recruits, and lets Calendar change the date last, so the steps
 * before it see the old season. When the week wraps round, Calendar calls QuarterlyProcessing:
 * upkeep is charged first, the cities' population and tribute are summed into their owners'
 * records, and NationQuarter then books income, adjusts unity and may depose computer leaders. The
 * steps draw from one generator, ctx.rng, so changing their order changes how the same game runs.
 */
#include "turns/WeeklyProcessing.h"

#include <algorithm>
#include <string>

#include "combat/Conquest.h"
#include "combat/StrategicCombat.h"
#include "maps/Movement.h"
#include "policy/Relations.h"
#include "policy/Taxation.h"
#include "state/BlockQueries.h"
#include "state/FieldRanges.h"
#include "state/Geometry.h"
#include "state/MercenaryMarket.h"
#include "state/NewGame.h"
#include "state/SharedOps.h"
#include "state/WideArithmetic.h"
#include "turns/TurnSequence.h"
#include "turns/WorldProcessing.h"

namespace marevast {

bool CalendarAtItsEnd(const GameState& s) { return s.year <= 1 && s.season == harshseason && s.week == 11; }

namespace {

// The forage of the current season (a damaged season number counts as season 0).
int16_t SeasonForage(const GameState& s) {
  return s.seasons[s.season >= 0 && s.season < seasoncount ? s.season : 0].forage;
}

void CityCycle(GameContext& ctx, int c) {
  GameState& s = ctx.state();
  TCity& city = s.cities[c];
  if (!ValidNation(city.nat)) return;  // an unplaced city record
  const TNation& owner = s.nations[city.nat];
  const bool besieged = CityBesieged(s, c);
  // With pop 50, forage 60 and mobrate 20, e is 50 * 20 / 10 = 100 and mobilisation takes 100 * 20
  // / 200 = 10, so the city gains 90. A forage below 40 makes e negative and the city eats its
  // stores.
  const int e = city.pop * (SeasonForage(s) - 40) / 10;
  int p = e - Keep32(int64_t{e} * owner.mobrate / 200);
  // A siege stops the gain but not the loss.
  if (besieged) p = std::min(p, 0);
  city.supply = static_cast<int16_t>(std::max(0, std::min(city.supply + p, 10 * city.pop)));
  if (city.supply == 0 && s.season == harshseason && ctx.rng.Random(3) == 0) city.loyalty -= 1;
  if (city.fort > 100) {
    if (besieged) {
      city.fort %= 100;  // the work under way is dropped
    } else {
      // Each hundred in fort is a point still to be built, at most 10 a cycle: 1540 becomes 1540 +
      // 10 - 1000 = 550, then 550 + 5 - 500 = 55.
      const int step = std::min(10, city.fort / 100);
      city.fort = static_cast<int16_t>(city.fort + step - 100 * step);
    }
  }
}

void ArmyCycle(GameState& s, int a) {
  TArmy& army = s.armies[a];
  if (army.nat < 0) return;  // removed, packed away at the next turn
  const int32_t troops = TotalTroops(s, a);
  // 20000 men eat 100 when under is -1; otherwise, at forage 60, 20000 * 30 / 20000 = 30.
  const int32_t ration = army.under == -1 ? troops / 200 : troops * (90 - SeasonForage(s)) / 20000;
  army.supply = static_cast<int16_t>(std::max<int32_t>(0, army.supply - ration));
  // Supplies per 10,000 men: below 10 morale sinks by 2 down to 51, from 10 to 15 it holds, above
  // 15 it climbs by 1 up to 70.
  const int32_t ratio = army.supply * 10000 / troops;
  if (ratio < 10) army.morale = static_cast<int16_t>(std::max(51, army.morale - 2));
  if (ratio > 15 && army.morale < 70) army.morale += 1;
  army.moves = ArmyMoveAllowance(s, a);
}

// The blow the sea deals a fleet in service this cycle.
int SeaBlow(GameContext& ctx, const TFleet& fleet) {
  GameState& s = ctx.state();
  // A worn fleet is hit harder: at cond 40 the draw reaches 59 and b 5, at cond 80 it reaches 19
  // and b stays 1.
  const int d = ctx.rng.Random(100 - fleet.cond);  // a draw from 0..99 - cond; 0 at cond 100
  int b = std::max(1, d / 10);
  if (s.season == harshseason) b = std::min(5, 2 * b);
  if (fleet.under == 1) b = std::min(8, 3 * b);
  if (OwnCityNear(s, fleet.nat, fleet.crds) == -1) {
    // With no own city near, a blow of 3 becomes 7, which FleetCycle treats as a storm; one of 2
    // becomes 5, which it does not.
    b = 2 * b + 1;
    if (s.season == harshseason && ctx.rng.Random(20) == 0) b = 30;
  } else {
    b /= 2;
  }
  return b;
}

void FleetCycle(GameContext& ctx, int f) {
  GameState& s = ctx.state();
  TFleet& fleet = s.fleets[f];
  if (fleet.nat < 0) return;
  fleet.route.xcrd = -1;
  fleet.supply = static_cast<int16_t>(std::max(0, fleet.supply - fleet.ships));
  // A positive weekno counts the weeks of building. Until the launch cond holds the number of the
  // building city, not the fleet's condition, so the return below must keep the blow of the sea
  // away from it.
  if (fleet.weekno > 0) {
    fleet.weekno -= 2;
    // An odd count (a damaged record) would pass 0 and put an unlaunched fleet in service.
    if (fleet.weekno <= 0) LaunchFleet(ctx, f);
    return;  // a fleet launched this cycle is not battered in the same cycle
  }
  if (fleet.weekno != -1) return;  // still waiting in the yard
  const int b = SeaBlow(ctx, fleet);
  if (b > 5)
    FleetBattleLosses(ctx, f, 100, b + 100);
  else
    fleet.cond = static_cast<int16_t>(fleet.cond - b);
  const std::string nationName(Text(s.nations[fleet.nat].name));
  // Tested after the blow but before the loss for empty stores, so a fleet that hunger takes below
  // 40 stays afloat until the next cycle's test.
  if (fleet.cond < 40) {
    ctx.ui().MakeSound(8);
    AddNews(ctx, {NewsKind::FleetLost, fleet.nat}, "A fleet belonging to " + nationName + " is lost at sea.");
    RemoveFleet(ctx, f);
    return;
  }
  if (b > 5)
    AddNews(ctx, {NewsKind::FleetDamaged, fleet.nat}, "A fleet belonging to " + nationName + " is damaged in a storm.");
  if (fleet.supply == 0) fleet.cond = static_cast<int16_t>(fleet.cond - ctx.rng.Random(2));
  fleet.moves = FleetMoveAllowance(s, f);
}

void Calendar(GameContext& ctx) {
  GameState& s = ctx.state();
  if (!CalendarAtItsEnd(s)) {
    // Weeks run 1, 3, 5, 7, 9, 11 and back to 1, so a quarter is six cycles.
    s.week = static_cast<int16_t>((s.week + 2) % 12);
    if (s.week == 1) {
      // The quarter is settled while s.season still names the season just ended. The year counts
      // down, being BC, when the season wraps to 0.
      QuarterlyProcessing(ctx);
      RefreshMercenaryBands(ctx);
      s.season = static_cast<int16_t>((s.season + 1) % seasoncount);
      if (s.season == 0) s.year -= 1;
    }
  }
  AddNews(ctx, {NewsKind::Separator}, " ");
  const int season = s.season >= 0 && s.season < seasoncount ? s.season : 0;
  AddNews(ctx, {NewsKind::Calendar},
          "Week  " + std::to_string(s.week) + "      " + std::string(Text(s.seasons[season].name)) + "      " +
              std::to_string(s.year) + "BC");
}

void ArmyUpkeep(GameContext& ctx, int a) {
  GameState& s = ctx.state();
  TArmy& army = s.armies[a];
  if (!ValidNation(army.nat)) return;
  TNation& nation = s.nations[army.nat];
  for (int slot = 0; slot < armyunitslots; ++slot) {
    const TArmyUnit& unit = army.units[slot];
    if (unit.troops <= 0) continue;
    if (unit.merc == 0) {
      AddToTreasury(nation.money, -int64_t{UnitUpkeep(s, unit.utype, unit.troops)});
    } else if (army.money > 0) {
      // A band is paid in full while any money is left: with 10 in the chest, a pay of 30 leaves
      // -20, the next band deserts, and the end of the routine sets the chest to 0.
      army.money = Keep16(army.money - int64_t{MercenaryPay(s, unit)});
    } else {
      // Unpaid, the band deserts with its share of the supplies. The unit moved into its slot is
      // not charged this quarter.
      army.supply = static_cast<int16_t>(army.supply - unit.troops / 100);
      RemoveArmyUnit(ctx, a, slot);
    }
  }
  army.money = std::max<int16_t>(0, army.money);
  army.supply = std::max<int16_t>(0, army.supply);
}

void CityQuarter(GameContext& ctx, int c) {
  GameState& s = ctx.state();
  TCity& city = s.cities[c];
  if (!ValidNation(city.nat)) return;
  TNation& owner = s.nations[city.nat];
  if (city.pop < city.popcap && !CityBesieged(s, c)) {
    // With popcap 100, pop 60, taxrate 12 and mobrate 30, g is 10, taxes take 1, mobilisation
    // takes 270 / 300 = 0, and the added 1 makes it 10 again, so pop becomes 70. Without that 1 a
    // city fewer than 4 short of its cap would not grow.
    int g = (city.popcap - city.pop) / 4;
    g = g - g * owner.taxrate / 120;
    g = g - g * owner.mobrate / 300 + 1;
    city.pop = static_cast<int16_t>(std::min(city.pop + g, static_cast<int>(city.popcap)));
  }
  Add32(owner.population, int64_t{city.pop} * 3000);
  owner.tribute = static_cast<int16_t>(owner.tribute + 4 * Tribute(s, c));
  if (owner.taxrate <= 10 && city.loyalty < 80) city.loyalty = static_cast<int16_t>(city.loyalty + ctx.rng.Random(4));
  // Happens one time in three. The division drops the remainder, so a taxrate of 8 or less costs
  // nothing and one of 40 at most 39 / 8 = 4.
  if (ctx.rng.Random(3) == 0) city.loyalty = static_cast<int16_t>(city.loyalty - ctx.rng.Random(owner.taxrate) / 8);
  if (city.loyalty < 30 && !IsCityCapital(s, c)) CityRevolt(ctx, c);
}

void NationQuarter(GameContext& ctx, int n) {
  GameState& s = ctx.state();
  TNation& nation = s.nations[n];
  if (nation.unity <= 0) return;
  nation.mobrate = std::max<int16_t>(0, nation.mobrate - 3);
  AddToTreasury(nation.money,
                int64_t{TaxIncome(nation, nation.taxrate)} + TributeIncome(nation) - AdministrationCost(nation));
  AddToTreasury(nation.money, TradeIncome(s, n));
  // Uses the mobrate already lowered above: 27 adds 15 - 5 = 10 and a taxrate of 20 adds 10 - 10 =
  // 0, so unity rises by 10.
  const int unity = nation.unity + (15 - nation.mobrate / 5) + (10 - nation.taxrate / 2);
  nation.unity = static_cast<int16_t>(std::clamp<int64_t>(unity, 300, ranges::unity.hi));
  if (nation.human == 0) {
    const bool unpopular = ctx.rng.Random(9) == 0 && nation.unity < deposingunity;
    // Too much debt brings a computer leader down at once, low unity only one time in nine. The
    // test follows the quarter's upkeep and income, so it sees the settled treasury.
    if (unpopular || BeyondDebtLimit(nation)) DeposeLeader(ctx, n);
  }
}

// Every pair of nations is visited once a quarter, whatever the nations' numbers, so every
// cooling-off count returns to 0 in time (a visit of each nation's relations to nations 0..7 only
// would heal some pairs twice and never heal a pair of two nations numbered 8 or more).
void HealTreaties(GameContext& ctx) {
  GameState& s = ctx.state();
  for (int a = 0; a < nationcount; ++a)
    for (int b = a + 1; b < nationcount; ++b) {
      const int v = s.nations[a].relations[b];
      if (v >= 0) continue;
      // -7 heals to -6, or one time in three to -4; the min stops -2 at 0 instead of 1.
      const int healed = ctx.rng.Random(3) == 0 ? std::min(0, v + 3) : v + 1;
      SetRelation(ctx, a, b, healed);
    }
}

}  // namespace

void LaunchFleet(GameContext& ctx, int f) {
  GameState& s = ctx.state();
  if (f < 0 || f >= maxfleets) return;
  TFleet& fleet = s.fleets[f];
  // The news entry below still reads the city from cond, so it has to be added before cond becomes
  // 100.
  const int city = fleet.cond;
  if (city < 0 || city >= citycount || !ValidNation(fleet.nat)) return;
  const TCoords square = NearestSquare(s, s.cities[city].crds, false);
  // With no water near its city (a damaged record) the fleet stays in the yard, off the map.
  if (!OnMap(square)) return;
  AddNews(ctx, {NewsKind::FleetBuilt, fleet.nat, fleet.cond},
          std::string(Text(s.nations[fleet.nat].name)) + " finishes a new fleet at " +
              std::string(Text(s.cities[city].name)) + ".");
  fleet.crds = square;
  fleet.cond = 100;
  fleet.weekno = -1;
  fleet.army = -1;
  fleet.supply = 50;
  fleet.money = 0;
  fleet.under = 0;
  SetFleetSquare(ctx, f);
}

void WeeklyProcessing(GameContext& ctx) {
  WorldProcessing processing(ctx);
  GameState& s = ctx.state();
  for (int c = 0; c < citycount; ++c) CityCycle(ctx, c);
  for (int a = 0; a < s.armiestotal && a < maxarmies; ++a) ArmyCycle(s, a);
  for (int f = 0; f < s.fleetstotal && f < maxfleets; ++f) FleetCycle(ctx, f);
  RaiseStorms(ctx);
  // A ready below 0 is left alone; the others gain two weeks, up to 24.
  for (TNation& n : s.nations)
    for (TRecruit& r : n.recruits)
      if (r.ready >= 0) r.ready = std::min<int16_t>(24, r.ready + 2);
  Calendar(ctx);
}

void QuarterlyProcessing(GameContext& ctx) {
  // When called from the weekly run this nests: the count goes to 2 and back to 1, so the outer
  // run stays marked after this one ends.
  WorldProcessing processing(ctx);
  GameState& s = ctx.state();
  for (int f = 0; f < s.fleetstotal && f < maxfleets; ++f) {
    const TFleet& fleet = s.fleets[f];
    if (ValidNation(fleet.nat) && fleet.weekno == -1)
      AddToTreasury(s.nations[fleet.nat].money, -int64_t{FleetUpkeep(fleet.ships)});
  }
  for (int a = 0; a < s.armiestotal && a < maxarmies; ++a) ArmyUpkeep(ctx, a);
  for (TNation& n : s.nations)
    for (const TRecruit& r : n.recruits)
      if (r.troops > 0) AddToTreasury(n.money, -int64_t{UnitUpkeep(s, r.utype, r.troops)});
  // CityQuarter adds to these totals, so they start from 0 and are complete before NationQuarter
  // runs.
  for (TNation& n : s.nations) {
    n.population = 0;
    n.tribute = 0;
  }
  for (int c = 0; c < citycount; ++c) CityQuarter(ctx, c);
  for (int n = 0; n < nationcount; ++n) NationQuarter(ctx, n);
  HealTreaties(ctx);
}

}  // namespace marevast
