/*
 * Moves tons and talents between an army or fleet and the city or fleet beside it, and carries out
 * fleet repairs and city fortification. Each order first checks its parties and answers Refused
 * without touching the state; otherwise it clips the request, changes the game state and returns
 * the settled amount in Done. SharesStores separates the two ways of supply: MoveSupplies and
 * MoveMoney need a provider that shares, BuySupplies a city that does not. The Held and Provided
 * accessors return references straight into the game state without checking indices, so the orders
 * make their checks before calling them.
 */
#include "forces/Supply.h"

#include <algorithm>

#include "state/BlockQueries.h"
#include "state/SharedOps.h"
#include "state/WideArithmetic.h"

namespace marevast {

namespace {

bool HolderInUse(const GameState& s, SupplyHolder holder) {
  return holder.IsArmy() ? ArmyInUse(s, holder.army) : FleetInUse(s, holder.fleet);
}

// ValidCity has to be asked as well: SharesStores also answers false for an invalid city number,
// and the negation alone would turn that into a seller.
bool SellingCity(const GameState& s, int nation, int city) {
  return ValidCity(city) && !SharesStores(s, nation, SupplyProvider{static_cast<int16_t>(city), -1});
}

}  // namespace

int16_t& HeldSupply(GameState& s, SupplyHolder holder) {
  return holder.IsArmy() ? s.armies[holder.army].supply : s.fleets[holder.fleet].supply;
}

int16_t& HeldMoney(GameState& s, SupplyHolder holder) {
  return holder.IsArmy() ? s.armies[holder.army].money : s.fleets[holder.fleet].money;
}

// With both numbers set the fleet wins, as in SharesStores, so the check and the reference speak
// of the same store.
int16_t& ProvidedSupply(GameState& s, SupplyProvider provider) {
  return provider.fleet >= 0 ? s.fleets[provider.fleet].supply : s.cities[provider.city].supply;
}

int32_t FreeSupplyRoom(const GameState& s, SupplyHolder holder) {
  const int32_t room = holder.IsArmy()
                           ? ArmySupplyCapacity(TotalTroops(s, holder.army)) - s.armies[holder.army].supply
                           : FleetSupplyCapacity(s.fleets[holder.fleet].ships) - s.fleets[holder.fleet].supply;
  // A holder can carry more than its present capacity, for instance after losing troops: capacity
  // 50 with 70 aboard gives -20, which counts as no room.
  return std::max<int32_t>(0, room);
}

bool SharesStores(const GameState& s, int nation, SupplyProvider provider) {
  if (provider.fleet >= 0) return true;
  return ValidCity(provider.city) && s.cities[provider.city].nat == nation;
}

OrderResult MoveSupplies(GameContext& ctx, int nation, SupplyHolder holder, SupplyProvider provider, int change) {
  GameState& s = ctx.state();
  if (!HolderInUse(s, holder) || !provider.Any() || !SharesStores(s, nation, provider)) return OrderResult::Refused();
  int16_t& own = HeldSupply(s, holder);
  int16_t& stores = ProvidedSupply(s, provider);
  int32_t moved = change;
  if (moved < 0) {
    // Going back, moved is negative, so the limits are negated and max picks the one nearer 0:
    // holding 30 with change -50 gives max(-50, -30) = -30. A holder at or below 0 gives nothing.
    moved = std::max<int32_t>(moved, -std::max<int32_t>(0, own));
    if (provider.fleet >= 0) {
      // A provider fleet already above its capacity takes nothing back.
      const TFleet& f = s.fleets[provider.fleet];
      moved = std::max<int32_t>(moved, -std::max<int32_t>(0, FleetSupplyCapacity(f.ships) - f.supply));
    }
  } else {
    // Into the holder the smallest of request, stores and room counts: change 50, stores 40 and
    // room 25 move 25.
    moved = std::min<int32_t>(moved, std::max<int32_t>(0, stores));
    moved = std::min<int32_t>(moved, FreeSupplyRoom(s, holder));
  }
  // One signed amount settles both sides, so tons are neither made nor lost: with moved -30 the
  // holder drops by 30 and the stores rise by 30.
  own = static_cast<int16_t>(own + moved);
  stores = static_cast<int16_t>(stores - moved);
  return OrderResult::Done(moved);
}

OrderResult MoveMoney(GameContext& ctx, int nation, SupplyHolder holder, SupplyProvider provider, int change) {
  GameState& s = ctx.state();
  // The nation must be valid even when the provider is a fleet, because the treasury reference
  // below is taken in either case.
  if (!HolderInUse(s, holder) || !provider.Any() || !SharesStores(s, nation, provider) || !ValidNation(nation))
    return OrderResult::Refused();
  int16_t& own = HeldMoney(s, holder);
  int32_t& treasury = s.nations[nation].money;
  // Limits never fall below 0, so a holder already above the cap neither gives nor takes by way of
  // a negative limit.
  int32_t amount = change < 0 ? -change : change;
  // Here amount is a plain size and the branch gives the direction, unlike the signed moved of
  // MoveSupplies. A change of 0 takes the second branch and settles nothing.
  if (change > 0) {
    amount = std::min<int32_t>(amount, std::max(0, maxCarriedMoney - own));
    if (provider.fleet >= 0) {
      int16_t& other = s.fleets[provider.fleet].money;
      amount = std::min<int32_t>(amount, std::max<int32_t>(0, other));
      other = static_cast<int16_t>(other - amount);
    } else {
      // The treasury sets no limit of its own; only the request and the holder's room under the
      // cap have cut the amount.
      treasury -= amount;
    }
    own = static_cast<int16_t>(own + amount);
  } else {
    amount = std::min<int32_t>(amount, std::max<int32_t>(0, own));
    if (provider.fleet >= 0) {
      int16_t& other = s.fleets[provider.fleet].money;
      // The receiving fleet's room cuts the amount before either side is written, so the holder
      // loses exactly what the fleet gains.
      amount = std::min<int32_t>(amount, std::max(0, maxCarriedMoney - other));
      other = static_cast<int16_t>(other + amount);
    } else {
      treasury += amount;
    }
    own = static_cast<int16_t>(own - amount);
  }
  // The sign is put back for the caller: change -50 from a holder with 20 returns -20.
  return OrderResult::Done(change < 0 ? -amount : amount);
}

int16_t SuppliesForSale(const GameState& s, SupplyHolder holder, int city, int wanted) {
  if (!HolderInUse(s, holder) || !ValidCity(city)) return 0;
  const int16_t money = holder.IsArmy() ? s.armies[holder.army].money : s.fleets[holder.fleet].money;
  // Each limit cuts the result of the one before: 100 wanted, 80 in the city, room for 60 and 10
  // talents at five tons each give 50. Whether the city sells to this nation at all is decided in
  // BuySupplies.
  int32_t amount = std::max(0, wanted);
  amount = std::min<int32_t>(amount, s.cities[city].supply);
  amount = std::min<int32_t>(amount, FreeSupplyRoom(s, holder));
  amount = std::min<int32_t>(amount, money * suppliesPerTalent);
  // A city without supplies or a holder in debt sells nothing (never a negative amount).
  return static_cast<int16_t>(std::max<int32_t>(0, amount));
}

OrderResult BuySupplies(GameContext& ctx, int nation, SupplyHolder holder, int city, int amount) {
  GameState& s = ctx.state();
  if (!HolderInUse(s, holder) || !SellingCity(s, nation, city)) return OrderResult::Refused();
  TCity& c = s.cities[city];
  // An amount chosen for another city may exceed what this one now holds; buying it all would
  // leave the city's supply below 0.
  const int16_t bought = static_cast<int16_t>(std::clamp<int32_t>(amount, 0, std::max<int16_t>(0, c.supply)));
  HeldSupply(s, holder) = static_cast<int16_t>(HeldSupply(s, holder) + bought);
  c.supply = static_cast<int16_t>(c.supply - bought);
  // Only a valid nation is credited; the holder pays the same price either way, reckoned from the
  // tons really bought.
  if (ValidNation(c.nat)) AddToTreasury(s.nations[c.nat].money, SupplyPrice(bought));
  HeldMoney(s, holder) = static_cast<int16_t>(HeldMoney(s, holder) - SupplyPrice(bought));
  return OrderResult::Done(bought);
}

OrderResult CanRepairFleet(const GameState& s, int fleet) {
  if (!FleetInUse(s, fleet)) return OrderResult::Refused();
  const TFleet& f = s.fleets[fleet];
  // A negative result means no city of the fleet's nation is near. This is tested before the army
  // aboard, so a fleet failing both hears about the city.
  if (OwnCityNear(s, f.nat, f.crds) < 0)
    return OrderResult::Refused("The fleet can only be repaired at one of your cities.");
  if (f.army >= 0) return OrderResult::Refused("A fleet cannot be repaired while it is carrying an army.");
  return OrderResult::Done();
}

int16_t RepairPoints(const GameState& s, int fleet, int wanted) {
  if (!FleetInUse(s, fleet)) return 0;
  // A fleet 15 points short of full condition takes 15 of 30 wanted; a negative wish or a
  // condition above full gives 0.
  return static_cast<int16_t>(std::max(0, std::min(wanted, fullCondition - s.fleets[fleet].cond)));
}

OrderResult RepairFleet(GameContext& ctx, int fleet, int points) {
  GameState& s = ctx.state();
  const OrderResult allowed = CanRepairFleet(s, fleet);
  if (!allowed.done) return allowed;
  const int16_t repair = RepairPoints(s, fleet, points);
  if (repair <= 0) return OrderResult::Refused();
  TFleet& f = s.fleets[fleet];
  f.cond = static_cast<int16_t>(f.cond + repair);
  f.moves = 0;
  // The cost follows the clipped repair, not the points asked for, and enters the treasury as a
  // negative sum.
  AddToTreasury(s.nations[f.nat].money, -RepairCost(f.ships, repair));
  return OrderResult::Done(repair);
}

OrderResult CanFortifyCity(const GameState& s, int nation, int city) {
  if (!ValidCity(city) || !ValidNation(nation) || s.cities[city].nat != nation) return OrderResult::Refused();
  const int16_t fort = s.cities[city].fort;
  // The siege is tested first, so a besieged city gets that answer even when it is fully fortified
  // or has work under way.
  if (CityBesieged(s, city)) return OrderResult::Refused("You cannot fortify a city which is under siege.");
  if (fort == fullFortification) return OrderResult::Refused("This city cannot be fortified any further.");
  // Above 100, fort holds the points of work still pending in its hundreds.
  if (fort > fullFortification) return OrderResult::Refused("This city is already being fortified.");
  return OrderResult::Done();
}

int16_t FortifyPoints(const GameState& s, int city, int wanted) {
  if (!ValidCity(city)) return 0;
  // Work under way puts fort far above 100, the difference turns negative and the city takes 0
  // points.
  return static_cast<int16_t>(std::max(0, std::min(wanted, fullFortification - s.cities[city].fort)));
}

OrderResult FortifyCity(GameContext& ctx, int nation, int city, int points) {
  GameState& s = ctx.state();
  const OrderResult allowed = CanFortifyCity(s, nation, city);
  if (!allowed.done) return allowed;
  const int16_t work = FortifyPoints(s, city, points);
  if (work <= 0) return OrderResult::Refused();
  TCity& c = s.cities[city];
  // The points wait in the hundreds while the last two digits keep the present value: fort 40 with
  // 25 points becomes 2540, still read as 40. CanFortifyCity has refused any fort above 100, so no
  // earlier work is mixed in.
  c.fort = static_cast<int16_t>(c.fort + work * 100);
  AddToTreasury(s.nations[nation].money, -FortifyCost(c.pop, work));
  return OrderResult::Done(work);
}

}  // namespace marevast
