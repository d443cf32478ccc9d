/*
 * Plays the turn of the computer nation on turn: relations first, then recruiting, taxes, fleet
 * building and merging, then the moves of its armies and its fleets. The functions share the game
 * state and work for the nation in s.turn, unless they take a nation as a parameter. WeighForces
 * turns relations and army strengths into two sums, and the shortfall of its own side sets how
 * much is recruited, while both sums steer the tax rate. Nations flagged in ctx.challenging go to
 * a separate player, both at the start of a turn and when it resumes.
 */
#include "computer/ComputerTurn.h"

#include <algorithm>

#include "combat/StrategicCombat.h"
#include "computer/ChallengingComputer.h"
#include "computer/ComputerCommon.h"
#include "computer/ComputerMovement.h"
#include "forces/Orders.h"
#include "forces/Recruitment.h"
#include "policy/Relations.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "state/WideArithmetic.h"

namespace marevast {

using namespace computer;

namespace {

// A unit type record, or nullptr for a type number outside the table (damaged data).
const TUnitType* UnitType(const GameState& s, int utype) {
  return utype >= 0 && utype < unittypecount ? &s.unittypes[utype] : nullptr;
}

// Used recruit slots of the nation raised at city.
int RecruitsAt(const TNation& n, int city) {
  int count = 0;
  for (const TRecruit& r : n.recruits)
    if (r.troops > 0 && r.city == city) ++count;
  return count;
}

int UsedRecruitSlots(const TNation& n) {
  int count = 0;
  for (const TRecruit& r : n.recruits)
    if (r.troops > 0) ++count;
  return count;
}

}  // namespace

int32_t NationPower(const GameState& s, int nation) {
  const TNation& n = s.nations[nation];
  // Both divisions drop their remainders before the product: a population of 1,990,000 with unity
  // 650 gives 99 * 6 = 594, and unity below 100 gives 0.
  int32_t power = n.population / 20000 * (n.unity / 100);
  if (nation == s.turn) return power;
  int16_t taken = static_cast<int16_t>(power);  // the other nation's power is a 16-bit value
  // At least 1, because ComputerDiplomacy divides by the other nation's power.
  return std::max<int32_t>(1, taken);
}

int WarCount(const GameState& s, int nation) {
  int count = 0;
  for (int k = 0; k < nationcount; ++k)
    if (Rel(s, nation, k) == relWar) ++count;
  return count;
}

// The alliance test sets the cities of the nation on turn against those of the nation and one ally
// together: with 30 cities of its own, a nation of 20 allied to one of 15 counts as strongly
// allied. Each ally is tested singly, so several small ones do not add up.
RelationStatsResult RelationStats(const GameState& s, int nation) {
  RelationStatsResult r;
  r.trades = TradeCount(s, nation);
  int mycities = s.nations[s.turn].citytot;
  for (int k = 0; k < nationcount; ++k) {
    int rel = Rel(s, nation, k);
    if (rel == relAlliance && mycities < s.nations[nation].citytot + s.nations[k].citytot) r.strongAlliance = true;
    if (rel == relWar) r.atWar = true;
  }
  return r;
}

int16_t RecruitValue(const GameState& s, const TRecruit& recruit) {
  const TUnitType* type = UnitType(s, recruit.utype);
  if (!type) return 0;
  // Only full hundreds count: 2,550 troops of a type with strength 12 are worth 25 * 12 = 300.
  return static_cast<int16_t>(recruit.troops / 100 * type->strength);
}

// One pass over the nations opens trades and picks the best war candidate. War is declared only
// after the pass, so that the candidates are compared with each other first, and a war declared
// here sets busy and so rules out an alliance in the same call.
void ComputerDiplomacy(GameContext& ctx) {
  GameState& s = ctx.state();
  const int me = s.turn;
  TNation& mine = s.nations[me];
  const int32_t mypower = NationPower(s, me);

  bool busy = false;
  int candidate = -1;
  int32_t bestratio = 10;
  for (int i = 0; i < nationcount; ++i) {
    if (i == me || s.nations[i].unity < 1) continue;
    int rel = Rel(s, me, i);
    if (rel < relPeace || rel > relAlliance) continue;
    busy = AtWar(s, me) || mine.mobrate > 40 || s.season == harshseason;
    RelationStatsResult stats = RelationStats(s, i);
    // The ratio is in eighths and has to be above 10, so 11/8 of the other's power is the least
    // that tempts: 700 against 500 gives 5600 / 500 = 11 and qualifies, 600 against 500 gives 9
    // and does not. bestratio rises with each candidate, so the weakest victim wins and ties keep
    // the earlier one.
    int32_t ratio = mypower * 8 / NationPower(s, i);
    if (!busy && !stats.strongAlliance && s.nations[i].InEnemies(me) && ratio > bestratio) {
      candidate = i;
      bestratio = ratio;
      continue;
    }
    if (rel == relPeace && TradeCount(s, me) < 3 && stats.trades < 3 && s.nations[i].human == 0)
      SetRelation(ctx, me, i, relTrade);
  }

  // The generator is drawn from only when there is a candidate. Moving the draw in front of that
  // test would change every later random result of the turn.
  if (candidate >= 0 && ctx.rng.Random(10) == 0) {
    SetRelation(ctx, me, candidate, relWar);
    busy = true;
  }

  // An alliance against an enemy with a nation already fighting it; at most one.
  if (!busy && ctx.rng.Random(20) == 0) {
    for (int i = 0; i < nationcount && !busy; ++i) {
      if (!mine.InEnemies(i) || s.nations[i].unity < 1) continue;
      int rel = Rel(s, me, i);
      if (rel != relPeace && rel != relTrade) continue;
      if (RelationStats(s, i).strongAlliance) continue;
      for (int j = 0; j < nationcount; ++j) {
        if (j == me || s.nations[j].human != 0 || Rel(s, j, i) != relWar) continue;
        // The ally must bring the joint city count above the enemy's and be in fewer than two wars
        // itself.
        if (s.nations[j].citytot + mine.citytot <= s.nations[i].citytot || WarCount(s, j) >= 2) continue;
        SetRelation(ctx, me, j, relAlliance);
        busy = true;
        break;
      }
    }
  }

  TradeWithNationsAtPeace(ctx);
  TradeForRicherPartners(ctx);
}

void TradeWithNationsAtPeace(GameContext& ctx) {
  GameState& s = ctx.state();
  const int me = s.turn;
  for (int i = 0; i < nationcount; ++i) {
    if (i == me || Rel(s, me, i) != relPeace || s.nations[i].unity < 1) continue;
    // The trade counts are read anew for each nation, so trades made earlier in this loop count
    // toward the limit of three on either side.
    if (TradeCount(s, me) < 3 && TradeCount(s, i) < 3 && s.nations[i].human == 0) SetRelation(ctx, me, i, relTrade);
  }
}

void TradeForRicherPartners(GameContext& ctx) {
  GameState& s = ctx.state();
  const int me = s.turn;
  // A trade partner is dropped for a richer nation at peace. Once dropped it is no longer a
  // partner, so it is swapped at most once (ending it again would wipe its cooling-off).
  for (int i = 0; i < nationcount; ++i) {
    if (i == me || Rel(s, me, i) != relTrade) continue;
    for (int j = 0; j < nationcount; ++j) {
      if (j == me || s.nations[j].unity < 1 || Rel(s, me, j) != relPeace) continue;
      // The tribute must be strictly higher, so partners of equal worth are not exchanged.
      if (s.nations[j].tribute <= s.nations[i].tribute || TradeCount(s, j) >= 3 || s.nations[j].human != 0) continue;
      // The old trade ends before the new one starts, which is why the nation's own trade count
      // needs no check here.
      SetRelation(ctx, me, i, relPeace);
      SetRelation(ctx, me, j, relTrade);
      break;
    }
  }
}

// Strengths and the flat sums for allies and wars are added on one scale. A filter left empty lets
// every war or army count; one that is given can only take away from the threat, never from the
// nation's own side.
ForceBalance WeighForces(const GameState& s, WarFilter fightable, ArmyFilter threatens) {
  const int me = s.turn;
  const TNation& nation = s.nations[me];
  ForceBalance b;
  for (int k = 0; k < nationcount; ++k) {
    if (k == me) continue;
    if (Rel(s, me, k) == relAlliance) b.mine += 6000;
    if (Rel(s, me, k) == relWar && (!fightable || fightable(s, me, k))) b.threat += 15000;
  }
  const bool hascapital = ValidCity(nation.capital);
  const TCoords capital = hascapital ? s.cities[nation.capital].crds : TCoords{};
  for (int a = 0; a < ArmiesInUse(s); ++a) {
    const TArmy& army = s.armies[a];
    if (!ValidNation(army.nat)) continue;
    int32_t strength = ArmyStrength(s, a);
    int rel = Rel(s, me, army.nat);
    if (army.nat == me) {
      b.mine += strength;
      continue;
    }
    if (rel == relAlliance) b.mine += strength / 2;
    if (threatens && !threatens(s, a, me)) continue;
    if (rel == relWar) b.threat += strength;
    if (hascapital) {
      int d = SquareDistance(army.crds, capital);
      // The shares near the capital come on top of the full strength: an army of 8000 at war with
      // the nation counts 8000 + 2000 + 4000 = 14000 at distance 5, 12000 at distance 15 and 8000
      // from distance 20 on. Below distance 10 the quarter is added for any foreign army that
      // passes the filter, even one not at war.
      if (d < 10) b.threat += strength / 4;
      if (rel == relWar && d < 20) b.threat += strength / 2;
    }
  }
  return b;
}

void ComputerMilitary(GameContext& ctx) {
  // Weighed once, before recruiting, so the tax decision below uses the same balance that set the
  // deficit.
  const auto [mine, threat] = WeighForces(ctx.state());
  if (mine < threat) ComputerRecruit(ctx, threat - mine);
  SetSeasonTaxes(ctx, mine, threat);

  ComputerBuildFleet(ctx);
  MergeSmallUnits(ctx);
  MergeSmallArmy(ctx);
  MergeSmallFleet(ctx);
}

void SetSeasonTaxes(GameContext& ctx, int32_t mine, int32_t threat) {
  GameState& s = ctx.state();
  TNation& nation = s.nations[s.turn];
  if (s.week != 11) return;
  // Both changes can apply in one call: at unity 600, money 500 and no lead in strength, a rate of
  // 20 drops to 14 and then rises to 23. The floor of 5 also lifts a rate of 0 back to 5. The last
  // rule comes after both so that its 0 stands.
  if (nation.unity < 650 || nation.money > nation.population / 2000)
    nation.taxrate = static_cast<int16_t>(std::max(5, nation.taxrate - 6));
  if (nation.money < 0 || (mine <= threat && nation.money < 1000))
    nation.taxrate = static_cast<int16_t>(std::min(40, nation.taxrate + 9));
  if (nation.money > 0 && nation.unity < 500) nation.taxrate = 0;
}

// Works in two steps: trained recruits are mobilised until their value reaches the deficit, then
// new ones are raised until the value of all recruits, those just mobilised included, covers it.
void ComputerRecruit(GameContext& ctx, int32_t deficit) {
  GameState& s = ctx.state();
  const int me = s.turn;
  TNation& nation = s.nations[me];

  // Mobilising needs an army near a trained recruit's city, or a crowd of trained recruits.
  int trained = 0;
  bool armynear = false;
  for (const TRecruit& r : nation.recruits) {
    if (r.troops <= 0 || r.ready != 24) continue;
    ++trained;
    if (!ValidCity(r.city)) continue;
    for (int a = 0; a < ArmiesInUse(s) && !armynear; ++a)
      armynear = s.armies[a].nat == me && SquareDistance(s.armies[a].crds, s.cities[r.city].crds) < 6;
  }
  const bool mobilise = armynear || trained > 3;

  int32_t total = 0, mobilised = 0;
  for (int slot = 0; slot < recruitslots;) {
    const TRecruit& r = nation.recruits[slot];
    if (r.troops <= 0) {
      ++slot;
      continue;
    }
    // Taken before MobiliseRecruit, since r refers to the slot and afterwards shows the recruit
    // that moved into it.
    const int16_t value = RecruitValue(s, r);
    total += value;
    // A mobilised recruit's slot is taken by the next one, which is examined next.
    if (r.ready == 24 && mobilise && mobilised < deficit && MobiliseRecruit(ctx, me, slot)) {
      mobilised += value;
      continue;
    }
    ++slot;
  }

  // Chosen after mobilising, because RecruitCity looks at how many recruit slots are still in use
  // and where.
  const int16_t city = RecruitCity(s);
  if (!ValidCity(city)) return;
  int raised = 0;
  for (int slot = 0; slot < recruitslots && raised < 8; ++slot) {
    if (nation.recruits[slot].troops > 0) continue;
    // With a population of 1,000,000 deep debt starts at -2000; from there on no more than three
    // recruits are raised instead of eight.
    const bool deepdebt = nation.money <= -(nation.population / 500);
    if (total >= deficit || nation.mobrate >= 100 || (deepdebt && raised >= 3)) break;
    const TRecruit drawn = RandomRecruit(ctx, city);
    const OrderResult order = RaiseRecruit(ctx, me, city, drawn.utype, drawn.troops);
    // A refused order ends the raising rather than trying another draw.
    if (!order.done) break;
    ++raised;
    // Counts the recruit that was entered in the slot the order reports, not the one drawn.
    total += RecruitValue(s, nation.recruits[order.number]);
  }
}

int16_t RecruitCity(const GameState& s) {
  const int me = s.turn;
  const TNation& nation = s.nations[me];
  const int capital = nation.capital;
  if (!ValidCity(capital)) return -1;
  if (!AtWar(s, me)) return static_cast<int16_t>(capital);

  const TCoords capsquare = s.cities[capital].crds;
  bool armynear = false;
  for (int a = 0; a < ArmiesInUse(s) && !armynear; ++a)
    armynear = s.armies[a].nat == me && SquareDistance(s.armies[a].crds, capsquare) < 15;
  const int atcapital = RecruitsAt(nation, capital);
  // The capital keeps the recruits while no own army is within 15 squares, or while it holds no
  // more than a third of the used slots: with 10 in use, 3 at the capital keep it and 4 start the
  // search for another city.
  if (!armynear || UsedRecruitSlots(nation) / 3 >= atcapital) return static_cast<int16_t>(capital);

  int best = -1, bestdistance = 1000;
  for (int j = 0; j < nationcount; ++j) {
    if (Rel(s, me, j) != relWar || !ValidCity(s.nations[j].capital)) continue;
    const TCoords enemycapital = s.cities[s.nations[j].capital].crds;
    for (int entry = 0; entry < citycount; ++entry) {
      int c = nation.citylist[entry];
      if (c < 0) break;  // this choice reads the list up to its first empty entry
      // A city needs fewer recruits than the capital, which spreads them out. Among those left,
      // the one nearest to any enemy capital wins, and without one the choice falls back on the
      // capital.
      if (!ValidCity(c) || CurrentFortification(s.cities[c].fort) < 75 || RecruitsAt(nation, c) >= atcapital) continue;
      int d = SquareDistance(s.cities[c].crds, enemycapital);
      if (d < bestdistance) {
        best = c;
        bestdistance = d;
      }
    }
  }
  return static_cast<int16_t>(best >= 0 ? best : capital);
}

// Only draws a type and a size; nothing is entered in the nation's slots until RaiseRecruit is
// called with them.
TRecruit RandomRecruit(GameContext& ctx, int city) {
  GameState& s = ctx.state();
  int r = ctx.rng.Random(100);
  int16_t type = r < 35 ? 0 : r < 60 ? 1 : r < 75 ? 2 : r < 90 ? 3 : 4;
  int m = s.unittypes[type].maxsize;
  // For a maxsize of 3000 this gives 1000 to 3399, which the next line rounds down to hundreds and
  // caps at 3000.
  int size = m / 3 + ctx.rng.Random(4 * (m / 5));
  size = std::min(size / 100 * 100, m);
  TRecruit recruit;
  recruit.troops = static_cast<int16_t>(size);
  recruit.utype = type;
  recruit.ready = 0;
  recruit.city = static_cast<int16_t>(city);
  return recruit;
}

void ComputerBuildFleet(GameContext& ctx) {
  GameState& s = ctx.state();
  const int me = s.turn;
  const TNation& nation = s.nations[me];
  if (s.fleetstotal >= fleetLimitForOrder || nation.money <= 3000) return;
  int count = 0;  // a fleet under construction counts 4, so none is ordered while one is built
  for (int f = 0; f < FleetsInUse(s); ++f)
    if (s.fleets[f].nat == me) count += s.fleets[f].weekno >= 0 ? 4 : 1;
  // The first fleet needs only the money, the second more than 50 cities, the third more than 100,
  // and there is no fourth.
  if (count == 0 || (count == 1 && nation.citytot > 50) || (count == 2 && nation.citytot > 100)) {
    int16_t city = FleetBuildCity(s, me);
    if (city >= 0) OrderFleet(s, me, city, std::min<int>(maxFleetShips, nation.citytot + 50));
  }
}

void MergeSmallUnits(GameContext& ctx) {
  GameState& s = ctx.state();
  const int me = s.turn;
  for (int a = 0; a < ArmiesInUse(s); ++a) {
    TArmy& army = s.armies[a];
    // The owner is tested again at each slot, so the walk stops once a removal leaves the record
    // no longer the nation's.
    for (int u = 0; u < armyunitslots - 1 && army.nat == me; ++u) {
      TArmyUnit& unit = army.units[u];
      const TUnitType* type = UnitType(s, unit.utype);
      if (!type) continue;
      // The two limits keep a merged unit below maxsize: for 3000, at most 1999 and 999 men join,
      // which makes 2998. Mercenaries are left out on both sides.
      if (unit.merc == 0 && unit.troops > 0 && unit.troops < type->maxsize * 2 / 3) {
        for (int v = u + 1; v < armyunitslots; ++v) {
          const TArmyUnit& other = army.units[v];
          if (other.merc != 0 || other.troops <= 0 || other.utype != unit.utype) continue;
          if (other.troops >= type->maxsize / 3) continue;
          // The troops are added before the removal, because other refers to the slot that
          // RemoveArmyUnit gives up.
          unit.troops = static_cast<int16_t>(unit.troops + other.troops);
          unit.quality = static_cast<int16_t>((unit.quality + other.quality) / 2);
          RemoveArmyUnit(ctx, a, v);
          break;
        }
      }
      // Mercenary units are not merged but dropped once they fall below a sixth of maxsize, 500
      // men for 3000.
      if (army.nat == me && unit.merc != 0 && unit.troops > 0 && unit.troops < type->maxsize / 6)
        RemoveArmyUnit(ctx, a, u);
    }
  }
}

void MergeSmallArmy(GameContext& ctx) {
  GameState& s = ctx.state();
  const int me = s.turn;
  const int total = ArmiesInUse(s);
  for (int i = 0; i < total; ++i) {
    const TArmy& small = s.armies[i];
    // With less than 20,000 men here and less than 80,000 in the other army, the joined army stays
    // below the 100,000 men an army holds.
    if (small.nat != me || small.under == -1 || TotalTroops(s, i) >= 20000) continue;
    for (int j = 0; j < total; ++j) {
      TArmy& big = s.armies[j];
      if (j == i || big.nat != me || big.under == -1) continue;
      if (SquareDistance(small.crds, big.crds) >= 18 || UnitCount(s, i) + UnitCount(s, j) >= armyunitslots) continue;
      if (TotalTroops(s, j) >= 80000) continue;
      JoinArmies(ctx, j, i);
      // One pair per call: the indexes and the total were taken before the join and are not used
      // after it.
      return;
    }
  }
}

void MergeSmallFleet(GameContext& ctx) {
  GameState& s = ctx.state();
  const int total = FleetsInUse(s);
  for (int i = 0; i < total; ++i) {
    TFleet& small = s.fleets[i];
    // EmptyFleetInService keeps fleets that are being built or carry an army out of the merging,
    // on both sides.
    if (!EmptyFleetInService(s, i) || small.ships >= 40) continue;
    for (int j = 0; j < total; ++j) {
      TFleet& other = s.fleets[j];
      if (j == i || !EmptyFleetInService(s, j)) continue;
      if (SquareDistance(small.crds, other.crds) >= 34 || small.ships + other.ships >= maxFleetShips) continue;
      JoinFleets(ctx, i, j);
      return;
    }
  }
}

// The order matters: relations come first because the balance of forces depends on them, and
// armies move before fleets because an army that must cross water calls a fleet that the fleet
// phase then sails.
void PlayComputerNation(GameContext& ctx) {
  if (ctx.challenging[ctx.state().turn]) {
    PlayChallengingNation(ctx);
    return;
  }
  ComputerDiplomacy(ctx);
  ComputerMilitary(ctx);
  ComputerArmyMoves(ctx);
  ComputerFleetMoves(ctx);
}

// Tests the same flag as PlayComputerNation, so a turn is finished by the player that began it. On
// the classic path only the moves are taken up again; diplomacy and recruiting are not repeated.
void ResumeComputerNation(GameContext& ctx) {
  if (ctx.challenging[ctx.state().turn])
    ResumeChallengingNation(ctx);
  else
    ResumeComputerMoves(ctx);
}

}  // namespace marevast
