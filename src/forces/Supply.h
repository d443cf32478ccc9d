// Supplying an army or fleet from a city or fleet beside it, repairing a fleet and fortifying a
// city: the orders behind "Supply army", "Supply fleet", "Repair fleet" and "Fortify <city>" (and
// the computer nations' fortification), each checked and carried out here.
#pragma once

#include <cstdint>

#include "forces/ForceLimits.h"
#include "state/GameContext.h"
#include "state/OrderResult.h"

namespace marevast {

// What supplies and money move into: an army, or (army -1) a fleet.
struct SupplyHolder {
  int16_t army = -1;
  int16_t fleet = -1;
  bool IsArmy() const { return army >= 0; }
};

// Where they come from: a city, or (city -1) a fleet.
struct SupplyProvider {
  int16_t city = -1;
  int16_t fleet = -1;
  bool Any() const { return city >= 0 || fleet >= 0; }
};

int16_t& HeldSupply(GameState& s, SupplyHolder holder);
int16_t& HeldMoney(GameState& s, SupplyHolder holder);
int16_t& ProvidedSupply(GameState& s, SupplyProvider provider);
// The tons the holder can still take: its capacity less its supply, never below 0.
int32_t FreeSupplyRoom(const GameState& s, SupplyHolder holder);
// A provider that shares its stores with the nation's army or fleet: a fleet of its own, or one of
// its cities. Any other city sells them.
bool SharesStores(const GameState& s, int nation, SupplyProvider provider);

// Moves up to change tons between the holder and a provider that shares its stores (positive:
// into the holder): never more than the giver holds, the holder's free room, or, going back to a
// fleet, that fleet's free room. Done with the tons moved; refused silently by any other provider.
OrderResult MoveSupplies(GameContext& ctx, int nation, SupplyHolder holder, SupplyProvider provider, int change);
// Moves up to change talents the same way, between the holder and the provider fleet's money or
// the nation's treasury (which may go below 0): a receiver is filled only up to maxCarriedMoney.
OrderResult MoveMoney(GameContext& ctx, int nation, SupplyHolder holder, SupplyProvider provider, int change);
// What the holder can buy of wanted tons at a city that sells: no more than the city holds, the
// holder's room and five tons a talent of its money; never below 0.
int16_t SuppliesForSale(const GameState& s, SupplyHolder holder, int city, int wanted);
// Buys amount tons (cut to what the city now holds) at a city that sells, at five tons a talent
// paid to the city's nation; refused silently at a city that shares its stores.
OrderResult BuySupplies(GameContext& ctx, int nation, SupplyHolder holder, int city, int amount);

// A fleet is repaired only beside one of its nation's cities ("The fleet can only be repaired at
// one of your cities.") and without an army aboard ("A fleet cannot be repaired while it is
// carrying an army.").
OrderResult CanRepairFleet(const GameState& s, int fleet);
// The repair of wanted points the fleet can take: 0 up to what brings it to full condition.
int16_t RepairPoints(const GameState& s, int fleet, int wanted);
// Repairs the fleet by points (clipped by RepairPoints) at RepairCost to its nation; the fleet
// loses its remaining moves. Refused silently when nothing is repaired.
OrderResult RepairFleet(GameContext& ctx, int fleet, int points);

// Only the nation's own city is fortified (silently), and not while under siege ("You cannot
// fortify a city which is under siege."), at 100 % ("This city cannot be fortified any further.")
// or with work under way ("This city is already being fortified.").
OrderResult CanFortifyCity(const GameState& s, int nation, int city);
// The fortification of wanted points the city can take: 0 up to 100 %.
int16_t FortifyPoints(const GameState& s, int city, int wanted);
// Orders fortification work of points (clipped by FortifyPoints), paid at once by the nation at
// FortifyCost; the work goes on in the weekly processing. Refused silently when nothing is
// ordered.
OrderResult FortifyCity(GameContext& ctx, int nation, int city, int points);

}  // namespace marevast
