#include "computer/ChallengingComputer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "combat/StrategicCombat.h"
#include "computer/ComputerCommon.h"
#include "computer/ComputerMovement.h"
#include "computer/ComputerTurn.h"
#include "forces/FleetOrders.h"
#include "forces/ForceLimits.h"
#include "forces/Orders.h"
#include "forces/Recruitment.h"
#include "forces/Supply.h"
#include "maps/Movement.h"
#include "policy/Relations.h"
#include "policy/Taxation.h"
#include "state/BlockQueries.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"

namespace marevast {

using namespace computer;

namespace {

// A war is declared only on a nation whose armies, with its allies', are weaker than the
// nation's own by this ratio (in eighths), and then one turn in warChance on average. A nation of
// more than powerRatio times the other's power (NationPower) can outrecruit it: armies merely
// stronger than its (powerWarRatio) will do. No new war while maxFronts wars with a city to take
// are being fought.
constexpr int32_t warRatio = 12, powerWarRatio = 8;
constexpr int64_t powerRatio = 2;
constexpr int warChance = 4, maxFronts = 2;
// Talents kept in hand beyond a fleet's price when ordering it (as the classic computer, which
// orders none with 3,000 or less).
constexpr int32_t fleetReserve = 2000;
// How far an idle army looks for an own city to guard, and how near an enemy army must be to
// threaten that city.
constexpr int guardReach = 20, guardThreat = 8;
// How far from a city too strong for it an army waits for the armies gathering in it.
constexpr int stagingDistance = 2;
// Border cities are fortified up to fortifyTo per cent, at most fortifyOrders a turn, while the
// treasury keeps fortifyReserve talents; a border city has a foreign city or an enemy army within
// borderReach squares.
constexpr int fortifyTo = 90, fortifyOrders = 2, borderReach = 12;
constexpr int32_t fortifyReserve = 2500;
// Beyond richTreasury talents in hand, recruits in training are kept at a value of offenceValue,
// or of the nation's population divided by offencePeople when that is more.
constexpr int32_t richTreasury = 2000, offenceValue = 20000, offencePeople = 50;
// At war, recruits are raised on credit down to this share (in per cent) of the debt bound.
constexpr int32_t warCredit = 50;
// The season's tax rate: at most lowTaxRate (at 10 or less every city's loyalty grows each
// season) while a city other than the capital is below restlessLoyalty (a city below 30
// revolts), or while more than lowTaxReserve talents are in hand; at least contentTaxRate while
// the nation is content: unity of contentUnity or more and no city below contentLoyalty.
constexpr int32_t lowTaxReserve = 2000;
constexpr int lowTaxRate = 10, restlessLoyalty = 45;
constexpr int contentTaxRate = 30, contentUnity = 900, contentLoyalty = 60;
constexpr int mobilisedAtPeace = 20, mobilisedAtWar = 70;
// A fleet of fewer than smallFleetShips ships sails to join an own empty fleet within
// fleetJoinReach squares.
constexpr int smallFleetShips = 60, fleetJoinReach = 33;

bool OnLand(const TArmy& a) { return a.under != -1; }

// Route zones as a small number (region -1..7, side 0..1), for sets of zones.
int ZoneIndex(const GameState& s, TCoords square) {
  const Zone z = RouteZone(s, square);
  return (z.region + 1) * 2 + z.side;
}
using ZoneSet = uint32_t;
ZoneSet CityZones(const GameState& s, int nation) {
  ZoneSet zones = 0;
  for (int c = 0; c < citycount; ++c)
    if (s.cities[c].nat == nation && OnMap(s.cities[c].crds)) zones |= ZoneSet{1} << ZoneIndex(s, s.cities[c].crds);
  return zones;
}

// The strength of every nation's armies, in one pass over them.
using NationStrengths = std::array<int32_t, nationcount>;
NationStrengths ArmiesStrengths(const GameState& s) {
  NationStrengths total{};
  for (int a = 0; a < ArmiesInUse(s); ++a)
    if (ValidNation(s.armies[a].nat)) total[s.armies[a].nat] += ArmyStrength(s, a);
  return total;
}

// The army phase's decision for one army, as the target it goes for; what it does when no
// target is worth it is left to the caller.
enum class Goal { None, Army, City, Supply };
struct Decision {
  Goal goal = Goal::None;
  TCoords square{-1, -1};
};
}  // namespace

int16_t ConquestTarget(const GameState& s, int army) {
  const TArmy& a = s.armies[army];
  int best = -1, bestdistance = 0;
  int32_t strength = -1;  // worked out once a city is in reach
  bool fleet = false;
  auto consider = [&](int c) {
    if (!ValidCity(c) || !OnMap(s.cities[c].crds)) return;
    const int d = SquareDistance(a.crds, s.cities[c].crds);
    // The nearest, the lowest city number on ties.
    if (d > conquestReach || (best >= 0 && (d > bestdistance || (d == bestdistance && c > best)))) return;
    if (strength < 0) {
      strength = AssaultStrength(s, army);
      fleet = HasFleet(s, a.nat);
    }
    if (AssaultedDefence(s, army, c) >= strength || (!fleet && NeedsFleet(s, a.crds, s.cities[c].crds))) return;
    best = c;
    bestdistance = d;
  };
  for (int n = 0; n < nationcount; ++n) {
    const TNation& owner = s.nations[n];
    if (n == a.nat || owner.unity < 1 || Rel(s, a.nat, n) != relWar) continue;
    if (owner.citytot <= 6) {
      for (int entry = 0; entry < owner.citytot && entry < citycount; ++entry)
        if (ValidCity(owner.citylist[entry]) && s.cities[owner.citylist[entry]].nat == n)
          consider(owner.citylist[entry]);
    } else if (owner.unity <= 400 && ValidCity(owner.capital) && s.cities[owner.capital].nat == n) {
      consider(owner.capital);
    }
  }
  return static_cast<int16_t>(best);
}

namespace {

Decision Decide(const GameState& s, int army) {
  const TArmy& a = s.armies[army];
  // A city whose fall takes its nation's every city comes before any other target.
  if (OnLand(a)) {
    const int16_t c = ConquestTarget(s, army);
    if (c >= 0) return {Goal::City, s.cities[c].crds};
  }
  const TargetScore cs = ScoreCityTarget(s, army);
  const TargetScore as = ScoreArmyTarget(s, army);
  // An enemy army is gone for only when it is no farther than the best city: chasing armies
  // past open cities took nothing.
  if (as.score > 100 && (a.supply > 0 || a.morale > 59 || as.distance < 9) &&
      (cs.score <= 100 || as.distance <= cs.distance))
    return {Goal::Army, s.armies[as.target].crds};
  if (cs.score > 100 && (a.supply > 0 || cs.distance < 20)) return {Goal::City, s.cities[cs.target].crds};
  if (TotalTroops(s, army) / 500 >= a.supply || cs.target < 0) {
    const int16_t sc = ArmySupplyCity(s, army);
    if (sc >= 0) return {Goal::Supply, s.cities[sc].crds};
  }
  return {};
}

}  // namespace

int FleetsOf(const GameState& s, int nation) {
  int fleets = 0;
  for (int f = 0; f < FleetsInUse(s); ++f)
    if (s.fleets[f].nat == nation) ++fleets;
  return fleets;
}

bool HasFleet(const GameState& s, int nation) { return FleetsOf(s, nation) > 0; }

bool CanFight(const GameState& s, int nation, int other) {
  if (!ValidNation(nation) || !ValidNation(other) || s.nations[other].citytot <= 0) return false;
  if (s.nations[nation].citytot <= 0) return false;
  if (HasFleet(s, nation)) return true;
  const ZoneSet mine = CityZones(s, nation);
  for (int c = 0; c < citycount; ++c) {
    const TCity& city = s.cities[c];
    if (city.nat != other || !OnMap(city.crds)) continue;
    if (mine & (ZoneSet{1} << ZoneIndex(s, city.crds))) return true;
    for (int a = 0; a < ArmiesInUse(s); ++a)
      if (s.armies[a].nat == nation && OnLand(s.armies[a]) && !NeedsFleet(s, s.armies[a].crds, city.crds)) return true;
  }
  return false;
}

bool EitherCanFight(const GameState& s, int nation, int other) {
  return CanFight(s, nation, other) || CanFight(s, other, nation);
}

bool ArmyThreatens(const GameState& s, int army, int nation) {
  const TArmy& a = s.armies[army];
  if (!ValidNation(a.nat) || a.nat == nation) return false;
  if (HasFleet(s, a.nat)) return true;
  return (CityZones(s, nation) & (ZoneSet{1} << ZoneIndex(s, a.crds))) != 0;
}

bool AcceptsPeace(const GameContext& ctx, int nation, int other) {
  const GameState& s = ctx.state();
  if (!ValidNation(nation) || !ValidNation(other) || s.nations[nation].human != 0 || !ctx.challenging[nation])
    return false;
  if (Rel(s, nation, other) != relWar) return false;
  return !CanFight(s, nation, other) && !CanFight(s, other, nation);
}

void SeekPeace(GameContext& ctx) {
  GameState& s = ctx.state();
  const int me = s.turn;
  for (int e = 0; e < nationcount; ++e) {
    if (e == me || Rel(s, me, e) != relWar || s.nations[e].unity < 1) continue;
    if (CanFight(s, me, e) || CanFight(s, e, me) || !AcceptsPeace(ctx, e, me)) continue;
    SetRelation(ctx, me, e, relPeace);
    AddNews(ctx, {NewsKind::PeaceAgreed, static_cast<int16_t>(me), static_cast<int16_t>(e)},
            std::string(Text(s.nations[me].name)) + " and " + std::string(Text(s.nations[e].name)) +
                " have agreed to end their war.");
  }
}

namespace {

// What the nation on turn weighs every war with, found once a turn: the strength of each nation's
// armies, its own two strongest armies on land by assault, and whether it has a fleet.
struct WarMeans {
  NationStrengths armies{};
  int first = -1;  // the strongest army on land; -1 for none
  int32_t firststrength = 0, secondstrength = 0;
  bool fleet = false;
};

WarMeans MeasureWarMeans(const GameState& s) {
  const int me = s.turn;
  WarMeans m;
  m.armies = ArmiesStrengths(s);
  m.fleet = HasFleet(s, me);
  for (int a = 0; a < ArmiesInUse(s); ++a) {
    if (s.armies[a].nat != me || !OnLand(s.armies[a])) continue;
    const int32_t strength = AssaultStrength(s, a);
    if (m.first < 0 || strength > m.firststrength) {
      m.secondstrength = m.firststrength;
      m.first = a;
      m.firststrength = strength;
    } else {
      m.secondstrength = std::max(m.secondstrength, strength);
    }
  }
  return m;
}

// How far from the strongest army on land of the nation on turn lies the nearest city of the other
// within gatherReach squares whose assault that army, joined by the next strongest, could carry
// and that it can reach (by land, or the nation has a fleet); -1 for none: a war with no city to
// take only bled the armies that tried.
int NearestCityToTake(const GameState& s, const WarMeans& m, int other) {
  if (m.first < 0) return -1;
  const TCoords from = s.armies[m.first].crds;
  int nearest = -1;
  for (int c = 0; c < citycount; ++c) {
    const TCity& city = s.cities[c];
    if (city.nat != other || !OnMap(city.crds)) continue;
    const int d = SquareDistance(from, city.crds);
    if (d > gatherReach || (nearest >= 0 && d >= nearest)) continue;
    if (AssaultedDefence(s, m.first, c) >= m.firststrength + m.secondstrength) continue;
    if (m.fleet || !NeedsFleet(s, from, city.crds)) nearest = d;
  }
  return nearest;
}

// A war on the other as the nation on turn weighs it: how much stronger (in eighths) its armies
// are than the other's with its allies', and how far its strongest army is from the nearest city
// to take (NearestCityToTake).
struct WarProspect {
  int64_t odds = 0;   // 0: not a war to choose
  int distance = -1;  // -1 with odds 0
};

// The war is one to choose when its power is above 10/8 of the other's, the other has no ally
// that with it outnumbers its cities, its armies are stronger than the other's with its allies'
// by warRatio (by powerWarRatio with powerRatio times its power), and it can come at a city to
// take.
WarProspect WeighWar(const GameState& s, const WarMeans& m, int other) {
  const int me = s.turn;
  if (other == me || s.nations[other].unity < 1) return {};
  const int64_t power = int64_t{NationPower(s, me)} * 8 / NationPower(s, other);
  if (RelationStats(s, other).strongAlliance || power <= 10) return {};
  // The war brings in the other's allies: their armies count against ours.
  int64_t theirs = m.armies[other] + 1;
  for (int k = 0; k < nationcount; ++k)
    if (k != me && Rel(s, other, k) == relAlliance) theirs += m.armies[k];
  const int64_t odds = int64_t{m.armies[me]} * 8 / theirs;
  if (odds <= (power > powerRatio * 8 ? powerWarRatio : warRatio)) return {};
  // Any nation our armies can come at, as a player may attack any nation, whatever the
  // nation's enemies (the costlier tests last).
  if (!CanFight(s, me, other)) return {};
  const int distance = NearestCityToTake(s, m, other);
  return distance >= 0 ? WarProspect{odds, distance} : WarProspect{};
}

}  // namespace

int WarChoice(GameContext& ctx) {
  GameState& s = ctx.state();
  const int me = s.turn;
  if (s.season == harshseason) return -1;
  const WarMeans means = MeasureWarMeans(s);
  // Force is not spread over more fronts: a war with a city to take is one; a war no army can
  // carry to a city (far away, or every city too strong) is not.
  int fronts = 0;
  for (int e = 0; e < nationcount && fronts < maxFronts; ++e)
    if (e != me && Rel(s, me, e) == relWar && s.nations[e].unity >= 1 && NearestCityToTake(s, means, e) >= 0) ++fronts;
  if (fronts >= maxFronts) return -1;
  // The war nearest the strongest army, the best odds on ties: a city near at hand falls before
  // the armies marching to a far one run out of supplies.
  int best = -1;
  WarProspect bestwar;
  for (int i = 0; i < nationcount; ++i) {
    const int rel = Rel(s, me, i);
    if (rel != relPeace && rel != relTrade) continue;
    const WarProspect war = WeighWar(s, means, i);
    if (war.odds == 0) continue;
    if (best < 0 || war.distance < bestwar.distance || (war.distance == bestwar.distance && war.odds > bestwar.odds)) {
      best = i;
      bestwar = war;
    }
  }
  return best;
}

int AllyChoice(const GameState& s) {
  const int me = s.turn;
  // No computer nation accepts an alliance from a nation at war (ChooseAlliance).
  if (AtWar(s, me)) return -1;
  for (int k = 0; k < nationcount; ++k)
    if (k != me && Rel(s, me, k) == relAlliance) return -1;
  const WarMeans means = MeasureWarMeans(s);
  ChosenRelations chosen = CurrentRelations(s, me);
  int best = -1;
  for (int k = 0; k < nationcount; ++k) {
    if (k == me || s.nations[k].unity < 1 || s.nations[k].citytot <= 0 || s.nations[k].human != 0) continue;
    const int rel = Rel(s, me, k);
    if (rel != relPeace && rel != relTrade) continue;
    if (WarCount(s, k) > 0) continue;
    if (best >= 0 && s.nations[k].citytot <= s.nations[best].citytot) continue;
    if (WeighWar(s, means, k).odds > 0) continue;  // a nation to conquer, not to ally with
    // Only a partner that would accept the alliance from a player choosing the same relations.
    const int16_t was = chosen[k];
    chosen[k] = relAlliance;
    if (ChooseAlliance(s, me, k, chosen).done) best = k;
    chosen[k] = was;
  }
  return best;
}

void ChallengingDiplomacy(GameContext& ctx) {
  SeekPeace(ctx);
  if (const int ally = AllyChoice(ctx.state()); ally >= 0) SetRelation(ctx, ctx.state().turn, ally, relAlliance);
  const int candidate = WarChoice(ctx);
  if (candidate >= 0 && ctx.rng.Random(warChance) == 0) SetRelation(ctx, ctx.state().turn, candidate, relWar);
  TradeWithNationsAtPeace(ctx);
  TradeForRicherPartners(ctx);
}

int FleetShips(const GameState& s) { return std::min<int>(maxFleetShips, s.nations[s.turn].citytot + 50); }

int32_t FleetPrice(const GameState& s) { return FleetOrderCost(FleetShips(s)); }

bool WantsAnotherFleet(const GameState& s) {
  const int me = s.turn;
  const int fleets = FleetsOf(s, me);
  const int cities = s.nations[me].citytot;
  int wanted = 1 + (cities > 25 ? 1 : 0) + (cities > 50 ? 1 : 0);
  // An enemy reached only by sea wants one more.
  const ZoneSet mine = CityZones(s, me);
  for (int e = 0; e < nationcount; ++e) {
    if (e == me || Rel(s, me, e) != relWar || s.nations[e].citytot <= 0) continue;
    if ((CityZones(s, e) & mine) == 0) {
      ++wanted;
      break;
    }
  }
  if (fleets < wanted) return true;
  // A fleet for every army that must cross water, beside those already carrying one.
  int busy = 0;
  for (int f = 0; f < FleetsInUse(s); ++f)
    if (s.fleets[f].nat == me && s.fleets[f].army >= 0) ++busy;
  return fleets < busy + static_cast<int>(TransportSeekers(s).size());
}

void ChallengingBuildFleet(GameContext& ctx) {
  GameState& s = ctx.state();
  const int me = s.turn;
  if (s.fleetstotal >= fleetLimitForOrder) return;
  if (s.nations[me].money <= FleetPrice(s) + fleetReserve || !WantsAnotherFleet(s)) return;
  const int16_t city = FleetBuildCity(s, me);
  if (city >= 0) OrderFleet(s, me, city, FleetShips(s));
}

int16_t CityToFortify(const GameState& s) {
  const int me = s.turn;
  // The cities of every nation but its allies, at war or at peace (a border too strong to cross
  // keeps the peace), and the enemy armies that can come at the nation, found once.
  std::vector<TCoords> foreigncities, enemyarmies;
  for (int e = 0; e < citycount; ++e) {
    const int owner = s.cities[e].nat;
    if (ValidNation(owner) && owner != me && s.nations[owner].unity >= 1 && Rel(s, me, owner) != relAlliance)
      foreigncities.push_back(s.cities[e].crds);
  }
  for (int a = 0; a < ArmiesInUse(s); ++a)
    if (ValidNation(s.armies[a].nat) && Rel(s, me, s.armies[a].nat) == relWar && ArmyThreatens(s, a, me))
      enemyarmies.push_back(s.armies[a].crds);
  int best = -1;
  int64_t bestvalue = 0;
  for (int c = 0; c < citycount; ++c) {
    const TCity& city = s.cities[c];
    if (city.nat != me || city.fort >= fortifyTo || city.pop <= 0 || CityBesieged(s, c)) continue;
    // Threatened: a foreign city in the city's route zone or an enemy army within borderReach
    // squares.
    const bool border =
        std::any_of(foreigncities.begin(), foreigncities.end(),
                    [&](TCoords e) {
                      return SquareDistance(city.crds, e) <= borderReach && !DifferentZone(s, city.crds, e);
                    }) ||
        std::any_of(enemyarmies.begin(), enemyarmies.end(),
                    [&](TCoords e) { return SquareDistance(city.crds, e) <= borderReach; });
    if (!border) continue;
    // Each point adds the same defence whatever the city's size and costs pop talents: the
    // small cities first, the capital before all.
    const int64_t value = (IsCityCapital(s, c) ? 4 : 1) * 10000 / city.pop;
    if (value > bestvalue) {
      best = c;
      bestvalue = value;
    }
  }
  return static_cast<int16_t>(best);
}

void FortifyBorderCities(GameContext& ctx) {
  GameState& s = ctx.state();
  TNation& nation = s.nations[s.turn];
  for (int orders = 0; orders < fortifyOrders; ++orders) {
    const int16_t city = CityToFortify(s);
    if (city < 0) return;
    const int points = fortifyTo - s.cities[city].fort;
    if (nation.money - FortifyCost(s.cities[city].pop, points) < fortifyReserve) return;
    // The order a player gives in "Fortify <city>".
    FortifyCity(ctx, s.turn, city, points);
  }
}

namespace {

// In the last cycle of a season, after the classic computer's change of rate (SetSeasonTaxes):
// a content nation taxes at 30 or more; otherwise a restless city or money in hand holds the
// rate at 10 or less. See the header comment.
void SetChallengingTaxes(GameState& s) {
  const int me = s.turn;
  TNation& nation = s.nations[me];
  if (s.week != 11) return;
  bool restless = false, content = nation.unity >= contentUnity;
  for (int c = 0; c < citycount; ++c) {
    const TCity& city = s.cities[c];
    if (city.nat != me) continue;
    restless = restless || (city.loyalty < restlessLoyalty && !IsCityCapital(s, c));
    content = content && city.loyalty >= contentLoyalty;
  }
  // A content nation's taxes pay for its wars; a restless city's loyalty, or money in hand, keeps
  // the rate where loyalty grows every season, and unity with it: no city revolts, and a captured
  // one settles.
  if (content)
    nation.taxrate =
        static_cast<int16_t>(std::max(contentTaxRate, nation.money > lowTaxReserve ? 0 : int{nation.taxrate}));
  else if (restless || nation.money > lowTaxReserve)
    nation.taxrate = static_cast<int16_t>(std::min<int>(nation.taxrate, lowTaxRate));
}

}  // namespace

void ChallengingMilitary(GameContext& ctx) {
  GameState& s = ctx.state();
  const int me = s.turn;
  TNation& nation = s.nations[me];

  // Only a war one side can carry to the other, and an army that can come at the nation, are
  // threats to recruit against.
  const auto [mine, threat] = WeighForces(s, EitherCanFight, ArmyThreatens);

  // Money in hand pays for recruits; a fleet the nation needs and cannot yet pay comes first.
  const int32_t reserve = s.fleetstotal < fleetLimitForOrder && WantsAnotherFleet(s) ? FleetPrice(s) + fleetReserve : 0;
  int32_t deficit = threat - mine;
  // Money that lies idle raises an army to carry a war with: recruits are cheap, their upkeep
  // small, and a treasury hoarded took no city. The mobilisation rate is held low at peace: every
  // point of it costs unity and harvest.
  if (nation.money > reserve + richTreasury && nation.mobrate < (AtWar(s, me) ? mobilisedAtWar : mobilisedAtPeace))
    deficit = std::max({deficit, offenceValue, nation.population / offencePeople});
  // A neighbour whose armies outweigh ours by the ratio at which a war is declared is kept at
  // bay: ours are raised to within that ratio of its.
  const NationStrengths armies = ArmiesStrengths(s);
  for (int k = 0; k < nationcount; ++k) {
    const int rel = Rel(s, me, k);
    if (k == me || s.nations[k].unity < 1 || (rel != relPeace && rel != relTrade)) continue;
    const int32_t bay = static_cast<int32_t>(int64_t{armies[k]} * 8 / warRatio) - armies[me];
    if (bay > deficit && CanFight(s, k, me)) deficit = bay;
  }
  // At war the recruits may be paid on credit, as far as half the debt a leader survives.
  const int32_t credit = AtWar(s, me) ? DebtBound(nation) * warCredit / 100 : 0;
  if (deficit > 0 && nation.money > reserve - credit) ComputerRecruit(ctx, deficit);
  SetSeasonTaxes(ctx, mine, threat);
  SetChallengingTaxes(s);

  ChallengingBuildFleet(ctx);
  FortifyBorderCities(ctx);
  MergeSmallUnits(ctx);
}

void JoinSmallFleets(GameContext& ctx) {
  GameState& s = ctx.state();
  const int me = s.turn;
  for (int f = 0; f < FleetsInUse(s); ++f) {
    // A small fleet no army called this turn, with moves left.
    if (!FreeFleet(s, f) || s.fleets[f].ships >= smallFleetShips || OnMap(s.fleets[f].route)) continue;
    int partner = -1, bestdistance = 0;
    for (int o = 0; o < FleetsInUse(s); ++o) {
      if (o == f || !EmptyFleetInService(s, o) || s.fleets[f].ships + s.fleets[o].ships > maxFleetShips) continue;
      const int d = SquareDistance(s.fleets[f].crds, s.fleets[o].crds);
      if (d <= fleetJoinReach && (partner < 0 || d < bestdistance)) {
        partner = o;
        bestdistance = d;
      }
    }
    if (partner < 0) continue;
    if (!AdjacentSquares(s.fleets[f].crds, s.fleets[partner].crds)) MoveComputerFleet(ctx, f, s.fleets[partner].crds);
    // The order a player gives in "Join fleets": only a fleet beside it.
    if (s.fleets[f].nat == me && FleetInUse(s, partner) && AdjacentSquares(s.fleets[f].crds, s.fleets[partner].crds))
      JoinFleets(ctx, partner, f);
    return;  // at most one a turn, as one record may have taken another's place
  }
}

std::vector<int> TransportSeekers(const GameState& s) {
  std::vector<int> seekers;
  for (int a = 0; a < ArmiesInUse(s); ++a) {
    const TArmy& army = s.armies[a];
    if (army.nat != s.turn || !OnLand(army) || army.moves <= 0) continue;
    const Decision d = Decide(s, a);
    if (d.goal != Goal::None && NeedsFleet(s, army.crds, d.square)) seekers.push_back(a);
  }
  return seekers;
}

TransportPlan PlanTransport(const GameState& s) {
  TransportPlan plan;
  plan.fleet.fill(-1);
  std::vector<int> seekers = TransportSeekers(s);
  std::vector<int> free;
  for (int f = 0; f < FleetsInUse(s); ++f)
    if (FreeFleet(s, f)) free.push_back(f);
  // The nearest pair first, so a fleet on its way to an army stays that army's as it comes nearer.
  while (!seekers.empty() && !free.empty()) {
    std::size_t bi = 0, bf = 0;
    int best = -1;
    for (std::size_t i = 0; i < seekers.size(); ++i)
      for (std::size_t f = 0; f < free.size(); ++f) {
        const int d = SquareDistance(s.armies[seekers[i]].crds, s.fleets[free[f]].crds);
        if (best < 0 || d < best) {
          best = d;
          bi = i;
          bf = f;
        }
      }
    plan.fleet[seekers[bi]] = static_cast<int16_t>(free[bf]);
    plan.given[free[bf]] = true;
    seekers.erase(seekers.begin() + static_cast<std::ptrdiff_t>(bi));
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(bf));
  }
  return plan;
}

int16_t TransportFor(const GameState& s, const TransportPlan& plan, int army) {
  if (plan.fleet[army] >= 0) return plan.fleet[army];
  int best = -1, bestdistance = 0;
  for (int f = 0; f < FleetsInUse(s); ++f) {
    // A fleet with a route set this turn has been called by another army.
    if (!FreeFleet(s, f) || plan.given[f] || OnMap(s.fleets[f].route)) continue;
    const int d = SquareDistance(s.armies[army].crds, s.fleets[f].crds);
    if (best < 0 || d < bestdistance) {
      best = f;
      bestdistance = d;
    }
  }
  return static_cast<int16_t>(best);
}

int16_t RallyPartner(const GameState& s, int army) {
  const TArmy& a = s.armies[army];
  if (!OnLand(a)) return -1;
  const int32_t own = AssaultStrength(s, army);
  if (ScoreCityTarget(s, army).score > 100) return -1;  // it can take a city alone
  // The nearest partner with which a city can be taken; failing that (while at war), the
  // nearest stronger army, so that force is gathered in one army before a target offers.
  int best = -1, bestdistance = 0, stronger = -1, strongerdistance = 0;
  const bool atwar = AtWar(s, a.nat);
  const int32_t strength = ArmyStrength(s, army);
  for (int b = 0; b < ArmiesInUse(s); ++b) {
    const TArmy& other = s.armies[b];
    if (b == army || other.nat != a.nat || !OnLand(other)) continue;
    const int d = SquareDistance(a.crds, other.crds);
    if (d > gatherReach || (best >= 0 && d >= bestdistance)) continue;
    if (d > rallyReach && (!atwar || ArmyStrength(s, b) <= strength)) continue;
    if (UnitCount(s, army) + UnitCount(s, b) > armyunitslots ||
        TotalTroops(s, army) + TotalTroops(s, b) > maxArmyTroops)
      continue;
    if (d > 1 && NeedsFleet(s, a.crds, other.crds)) continue;
    if (d > rallyReach || ScoreCityTarget(s, army, own + AssaultStrength(s, b)).score <= 100) {
      if (atwar && ArmyStrength(s, b) > strength && (stronger < 0 || d < strongerdistance)) {
        stronger = b;
        strongerdistance = d;
      }
      continue;
    }
    best = b;
    bestdistance = d;
  }
  return static_cast<int16_t>(best >= 0 ? best : stronger);
}

namespace {

// The own city within guardReach of the army, in its zone, that the strongest enemy army
// within guardThreat squares threatens and no other own army stands beside; -1 for none.
int16_t CityToGuard(const GameState& s, int army) {
  const TArmy& a = s.armies[army];
  // The enemy armies (with their strength) and the nation's other armies, found once.
  struct Enemy {
    TCoords crds;
    int32_t strength;
  };
  std::vector<Enemy> enemies;
  std::vector<TCoords> own;
  for (int t = 0; t < ArmiesInUse(s); ++t) {
    const TArmy& other = s.armies[t];
    if (!ValidNation(other.nat) || t == army) continue;
    if (other.nat == a.nat) own.push_back(other.crds);
    if (Rel(s, a.nat, other.nat) == relWar) enemies.push_back({other.crds, ArmyStrength(s, t)});
  }
  if (enemies.empty()) return -1;
  int best = -1;
  int64_t bestthreat = 0;
  for (int c = 0; c < citycount; ++c) {
    const TCity& city = s.cities[c];
    if (city.nat != a.nat || !OnMap(city.crds)) continue;
    const int d = SquareDistance(a.crds, city.crds);
    if (d > guardReach || DifferentZone(s, a.crds, city.crds)) continue;
    int64_t threat = 0;
    for (const Enemy& e : enemies)
      if (SquareDistance(e.crds, city.crds) <= guardThreat) threat = std::max<int64_t>(threat, e.strength);
    if (threat == 0 ||
        std::any_of(own.begin(), own.end(), [&](TCoords o) { return SquareDistance(o, city.crds) <= 1; }))
      continue;
    const int64_t weighed = threat / (d + 1);
    if (weighed > bestthreat) {
      best = c;
      bestthreat = weighed;
    }
  }
  return static_cast<int16_t>(best);
}

bool Gone(const GameState& s, int army) { return s.armies[army].nat != s.turn; }

// Free land two squares from the city, nearest the army and reached over land (or by sea, with
// bysea), where an army too weak for the city waits for the armies that gather in it; none when
// there is no such square.
TCoords StagingPost(const GameState& s, int army, TCoords city, bool bysea) {
  const TCoords from = s.armies[army].crds;
  if (SquareDistance(from, city) <= stagingDistance + 1) return TCoords{-1, -1};
  TCoords best{-1, -1};
  int bestdistance = 0;
  for (int x = city.xcrd - stagingDistance; x <= city.xcrd + stagingDistance; ++x)
    for (int y = city.ycrd - stagingDistance; y <= city.ycrd + stagingDistance; ++y) {
      const TCoords c{static_cast<int16_t>(x), static_cast<int16_t>(y)};
      if (!OnMap(c) || SquareDistance(c, city) != stagingDistance || !IsLandCode(s.Square(c))) continue;
      const int d = SquareDistance(c, from);
      if (OnMap(best) && d >= bestdistance) continue;
      if (!bysea && NeedsFleet(s, from, c)) continue;
      best = c;
      bestdistance = d;
    }
  return best;
}

// Two armies side by side become one: the one with more moves left keeps them (first on ties).
// Returns the army that remains, or -1 when the join was refused.
int JoinSideBySide(GameContext& ctx, int army, int other) {
  GameState& s = ctx.state();
  if (SquareDistance(s.armies[army].crds, s.armies[other].crds) > 1) return -1;
  const bool keep = s.armies[army].moves >= s.armies[other].moves;
  const int stays = keep ? army : other;
  if (!JoinArmies(ctx, stays, keep ? other : army).done) return -1;
  return stays;
}

void ActArmy(GameContext& ctx, const TransportPlan& plan, int army, bool joined) {
  GameState& s = ctx.state();
  ArmyCityVisits(ctx, army);
  if (Gone(s, army)) return;
  if (s.armies[army].moves > 0) {
    const Decision d = Decide(s, army);
    const int16_t fleet = OnLand(s.armies[army]) ? TransportFor(s, plan, army) : int16_t{-1};
    if (d.goal != Goal::None) {
      MoveComputerArmy(ctx, army, d.square, fleet);
    } else if (const int16_t partner = RallyPartner(s, army); partner >= 0) {
      // Too weak for any city alone: go to the partner and join it.
      if (SquareDistance(s.armies[army].crds, s.armies[partner].crds) > 1)
        MoveComputerArmy(ctx, army, s.armies[partner].crds, -1);
      if (Gone(s, army) || s.battleon || Gone(s, partner)) return;
      const int stays = JoinSideBySide(ctx, army, partner);
      if (stays == army && !joined && s.armies[army].moves > 0) {
        ActArmy(ctx, plan, army, true);
        return;
      }
    } else {
      SeekMercenaries(ctx, army);
      if (Gone(s, army) || s.battleon) return;
      const TargetScore as = ScoreArmyTarget(s, army);
      const TargetScore cs = ScoreCityTarget(s, army);
      if (as.score > 70) {
        MoveComputerArmy(ctx, army, s.armies[as.target].crds, fleet);
      } else if (cs.score > 85) {
        MoveComputerArmy(ctx, army, s.cities[cs.target].crds, fleet);
      } else if (cs.target >= 0 && !ArmyMoved(s, army)) {
        // Too weak for any city, with none to join: wait near the best one for those that
        // gather in it.
        // A city across water is waited for across it: the army sails there with a fleet of
        // its own, as those that gather later do.
        const bool bysea = fleet >= 0 && NeedsFleet(s, s.armies[army].crds, s.cities[cs.target].crds);
        const TCoords post = StagingPost(s, army, s.cities[cs.target].crds, bysea);
        if (OnMap(post)) MoveComputerArmy(ctx, army, post, bysea ? fleet : int16_t{-1});
      }
    }
  }
  if (Gone(s, army) || s.battleon || ArmyMoved(s, army) || !OnLand(s.armies[army])) return;
  const int16_t guard = CityToGuard(s, army);
  if (guard >= 0)
    MoveComputerArmy(ctx, army, s.cities[guard].crds, -1);
  else
    Regroup(ctx, army);
}

}  // namespace

void ChallengingArmyMoves(GameContext& ctx, bool unmovedonly) {
  GameState& s = ctx.state();
  if (!unmovedonly) DefendCapital(ctx);
  const TransportPlan plan = PlanTransport(s);
  for (int a = 0; a < ArmiesInUse(s) && !s.battleon; ++a) {
    if (s.armies[a].nat != s.turn || (unmovedonly && ArmyMoved(s, a))) continue;
    ActArmy(ctx, plan, a, false);
  }
}

void PlayChallengingNation(GameContext& ctx) {
  ChallengingDiplomacy(ctx);
  ChallengingMilitary(ctx);
  ChallengingArmyMoves(ctx);
  JoinSmallFleets(ctx);
  ComputerFleetMoves(ctx);
}

void ResumeChallengingNation(GameContext& ctx) {
  ChallengingArmyMoves(ctx, true);
  ComputerFleetMoves(ctx, true);
}

}  // namespace marevast
