// What an army or a fleet holds at most, what recruits, repairs and fortification cost, and the
// refusals that state a limit. Each is written here once; every order and window that clips to a
// limit or names it in a message takes it from here.
#pragma once

#include <cstdint>
#include <string>

#include "state/Tables.h"

namespace marevast {

// An army needs troops div 100 tons: what a city's resupply fills it to and what a victor or a
// reorganised army keeps of a larger store. Supplies moved into it by an order may go one ton
// beyond that need (so an army of fewer than 100 men can still be given a ton): its capacity.
inline int32_t ArmySupplyNeed(int32_t troops) { return troops / 100; }
inline int32_t ArmySupplyCapacity(int32_t troops) { return ArmySupplyNeed(troops) + 1; }
// A fleet holds 8 tons a ship.
inline int32_t FleetSupplyCapacity(int32_t ships) { return ships * 8; }
// Money is moved into an army or fleet only up to this total; a resupplied army hands the rest to
// its treasury.
inline constexpr int16_t maxCarriedMoney = 1000;
// A fleet carries shipRoom troops a ship: it can take an army whose troops div shipRoom are no more
// than its ships.
inline bool FleetCanCarry(int32_t ships, int32_t troops) { return troops / shipRoom <= ships; }

// A city that sells supplies asks a talent for every five tons.
inline constexpr int32_t suppliesPerTalent = 5;
inline int32_t SupplyPrice(int32_t tons) { return tons / suppliesPerTalent; }

// Condition and fortification are percentages: 100 is whole, and no order goes beyond it.
inline constexpr int16_t fullCondition = 100;
inline constexpr int16_t fullFortification = 100;
// Repairing a fleet by points of condition costs ships x points div 5 talents.
inline int64_t RepairCost(int32_t ships, int32_t points) { return int64_t{ships} * points / 5; }
// Fortifying a city by points costs its population (thousands) x points talents.
inline int64_t FortifyCost(int32_t pop, int32_t points) { return int64_t{pop} * points; }

// A fleet ordered costs 10 talents a ship at once (and its upkeep every quarter, policy/Taxation.h).
inline int32_t FleetOrderCost(int32_t ships) { return ships * 10; }
// A recruit costs troops div 200 x its type's initial cost at once (its upkeep: policy/Taxation.h);
// an unknown type costs nothing.
inline int64_t RecruitCost(const GameState& s, int utype, int troops) {
  return ValidType(utype) ? int64_t{troops / 200} * s.unittypes[utype].initcost : 0;
}

// Moves up to step from giver to receiver: never more than the giver holds or the receiver's room
// (neither counted below 0). Every transfer between two armies or two fleets clips so.
void MoveUpTo(int16_t& giver, int16_t& receiver, int step, int32_t room);
// Money between two armies or two fleets: up to step, the receiver up to maxCarriedMoney.
void MoveCarriedMoney(int16_t& giver, int16_t& receiver, int step);

// The army or fleet a transfer dialog pairs with the one it opens for: the empty one of a split
// when there is one beside it, else the last one beside it (number -1: none).
struct TransferPartner {
  int16_t number = -1;
  bool split = false;
};

// "100,000": the troop limit of an army as the refusals write it.
std::string TroopLimitText();
// "This army already has 20 units.": an army whose unit slots are all taken.
std::string FullArmyMessage();

}  // namespace marevast
