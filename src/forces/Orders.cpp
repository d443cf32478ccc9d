#include "forces/Orders.h"

#include "forces/Recruitment.h"
#include "state/SharedOps.h"
#include "state/WideArithmetic.h"

namespace marevast {

namespace {

// A player's join spends the moves of what it joins into; the computer merges before it moves.
bool HumanLed(const GameState& s, int nation) { return ValidNation(nation) && s.nations[nation].human != 0; }

}  // namespace

OrderResult RaiseRecruit(GameContext& ctx, int nation, int city, int utype, int troops) {
  GameState& s = ctx.state();
  if (!ValidNation(nation)) return OrderResult::Refused();
  TNation& n = s.nations[nation];
  if (n.recruits[recruitslots - 1].troops > 0) return OrderResult::Refused("You have reached your limit of 40 units.");
  if (n.mobrate >= 100) return OrderResult::Refused("Your mobilisation rate is already 100%.");
  if (ValidCity(city) && city != n.capital && CurrentFortification(s.cities[city].fort) < 75)
    return OrderResult::Refused("This city's fortification has fallen below 75%.");
  if (!ValidType(utype) || !ValidCity(city)) return OrderResult::Refused();
  int slot = 0;
  while (slot < recruitslots && n.recruits[slot].troops > 0) ++slot;
  TRecruit& r = n.recruits[slot];
  r.troops = static_cast<int16_t>(troops);
  r.utype = static_cast<int16_t>(utype);
  r.ready = 0;
  r.city = static_cast<int16_t>(city);
  AddToTreasury(n.money, -(int64_t{troops / 200} * s.unittypes[utype].initcost));
  n.mobrate = MobRateAfterRecruit(n.mobrate, n.population, troops);
  return OrderResult::Done(slot);
}

OrderResult HireBand(GameContext& ctx, int army, int band) {
  GameState& s = ctx.state();
  if (!ArmyInUse(s, army) || band < 0 || band >= mercbandcount) return OrderResult::Refused();
  const TMercBand& b = s.MercBand(band);
  const TArmy& a = s.armies[army];
  const int32_t runcost = ValidType(b.utype) ? s.unittypes[b.utype].runcost : 0;
  const int32_t troops = TotalTroops(s, army);
  if (a.money < b.troops * runcost / 1000 * b.quality)
    return OrderResult::Refused("Your army has too little money to pay these mercenaries.");
  if (troops + b.troops > maxArmyTroops) return OrderResult::Refused("An army can not contain more than 100,000 troops.");
  const int16_t fleet = a.under == -1 ? FleetAt(s, a.crds) : int16_t{-1};
  if (fleet >= 0 && (troops + b.troops) / shipRoom > s.fleets[fleet].ships)
    return OrderResult::Refused("This fleet has too little space for these mercenaries.");
  if (UnitCount(s, army) >= armyunitslots) return OrderResult::Refused();
  JoinBand(ctx, army, band);
  return OrderResult::Done();
}

void JoinBand(GameContext& ctx, int army, int band) {
  GameState& s = ctx.state();
  TMercBand& b = s.MercBand(band);
  TArmyUnit& unit = s.armies[army].units[UnitCount(s, army)];
  unit.merc = b.mname;
  SetText(unit.name, b.mname >= 0 && b.mname < mercnamecount ? Text(s.mercnames[b.mname]) : std::string_view{});
  unit.troops = b.troops;
  unit.utype = b.utype;
  unit.quality = b.quality;
  b.troops = -1;
  SetArmySquare(ctx, army);
}

OrderResult JoinArmies(GameContext& ctx, int army, int other) {
  GameState& s = ctx.state();
  if (!ArmyInUse(s, army) || !ArmyInUse(s, other) || army == other) return OrderResult::Refused();
  if (s.armies[army].under == -1 || s.armies[other].under == -1)
    return OrderResult::Refused("An army on a fleet cannot be combined with another.");
  if (UnitCount(s, army) + UnitCount(s, other) > armyunitslots)
    return OrderResult::Refused("These 2 armies combined contain more than 20 units.");
  if (TotalTroops(s, army) + TotalTroops(s, other) > maxArmyTroops)
    return OrderResult::Refused("These 2 armies combined contain more than 100,000 troops.");
  TArmy& a = s.armies[army];
  a.money = static_cast<int16_t>(a.money + s.armies[other].money);
  a.supply = static_cast<int16_t>(a.supply + s.armies[other].supply);
  // The last unit to leave removes the other army.
  while (UnitCount(s, other) > 0 && UnitCount(s, army) < armyunitslots) MoveArmyUnit(ctx, other, 0, army);
  if (HumanLed(s, a.nat)) a.moves = 0;
  return OrderResult::Done();
}

OrderResult DisbandArmy(GameContext& ctx, int army) {
  GameState& s = ctx.state();
  if (!ArmyInUse(s, army) || s.armies[army].under == -1) return OrderResult::Refused();
  const int nation = s.armies[army].nat;
  const int16_t city = OwnCityNear(s, nation, s.armies[army].crds);
  if (city < 0) return OrderResult::Refused("An army must be near its own city to disband.");
  if (ctx.ui().Confirm("Are you sure you want to disband this army ?") != Answer::Yes) return OrderResult::Refused();
  AddToTreasury(s.nations[nation].money, s.armies[army].money);
  s.cities[city].supply = static_cast<int16_t>(s.cities[city].supply + s.armies[army].supply);
  RemoveArmy(ctx, army);
  return OrderResult::Done();
}

OrderResult JoinFleets(GameContext& ctx, int fleet, int other) {
  GameState& s = ctx.state();
  if (!FleetInUse(s, fleet) || !FleetInUse(s, other) || fleet == other) return OrderResult::Refused();
  TFleet& f = s.fleets[fleet];
  const TFleet& o = s.fleets[other];
  if (f.ships + o.ships > maxFleetShips) return OrderResult::Refused("There are more than 100 ships in these fleets combined.");
  if (f.army >= 0 || o.army >= 0) return OrderResult::Refused("You cannot join fleets if one is carrying an army.");
  f.ships = static_cast<int16_t>(f.ships + o.ships);
  f.supply = static_cast<int16_t>(f.supply + o.supply);
  f.money = static_cast<int16_t>(f.money + o.money);
  if (HumanLed(s, f.nat)) f.moves = 0;
  SetFleetSquare(ctx, fleet);
  RemoveFleet(ctx, other);
  return OrderResult::Done();
}

OrderResult ScuttleFleet(GameContext& ctx, int fleet) {
  GameState& s = ctx.state();
  if (!FleetInUse(s, fleet)) return OrderResult::Refused();
  const int nation = s.fleets[fleet].nat;
  const int16_t city = OwnCityNear(s, nation, s.fleets[fleet].crds);
  if (s.fleets[fleet].army >= 0) return OrderResult::Refused("A fleet cannot be scuttled while it is carrying an army.");
  if (city < 0) return OrderResult::Refused("To scuttle a fleet it must be near one of your cities.");
  if (ctx.ui().Confirm("Are you sure you want to scuttle this fleet ?") != Answer::Yes) return OrderResult::Refused();
  ctx.ui().MakeSound(8);
  AddToTreasury(s.nations[nation].money, s.fleets[fleet].money);
  s.cities[city].supply = static_cast<int16_t>(s.cities[city].supply + s.fleets[fleet].supply);
  RemoveFleet(ctx, fleet);
  return OrderResult::Done();
}

}  // namespace marevast
