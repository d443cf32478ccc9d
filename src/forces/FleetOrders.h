// The fleet orders the players' windows and the computer nations give alike: the record a new
// fleet needs, splitting, joining and scuttling fleets, and moving ships, supplies and money
// between two fleets. Each checks, acts and says what happened (OrderResult).
#pragma once

#include <cstdint>

#include "forces/ForceLimits.h"
#include "state/GameContext.h"
#include "state/OrderResult.h"

namespace marevast {

// A player's join spends the moves of what it joins into; a computer nation merges its armies and
// fleets before they move and keeps them.
inline bool HumanLed(const GameState& s, int nation) { return ValidNation(nation) && s.nations[nation].human != 0; }

// The record of a new fleet of the nation at crds, under the next fleet number: in service
// (weekno -1), without ships, army or route. Every path that makes a fleet starts from it; the
// caller checks first that the table has room.
int16_t NewFleetRecord(GameState& s, int nation, TCoords crds);

// The last fleet in service of the same nation standing next to the fleet; -1 for none.
int16_t AdjacentFleet(const GameState& s, int fleet);
// The fleet carrying the army: an army aboard has no square under it (under -1) and shares its
// fleet's square. -1 for an army ashore or not in service.
int16_t CarryingFleet(const GameState& s, int army);

// A fleet is split only from this many ships.
inline constexpr int16_t minShipsToSplit = 20;
// An empty fleet for a split, on the last water square of the block around the fleet (no symbol
// yet: the transfer dialog writes it or removes the fleet); -1 when there is no water square or
// fleetLimitForSplit fleets are in use.
int16_t NewFleetNear(GameContext& ctx, int fleet);
// The fleet is split: NewFleetNear makes the empty fleet its ships are moved into. Refused with
// "You can not split a fleet containing less than 20 ships.", "You can not split a fleet carrying
// an army." and "You can not make any more fleets at this time.". Done with the new fleet.
OrderResult SplitFleet(GameContext& ctx, int fleet);

// The fleet a transfer pairs with the fleet: one of its nation in service beside it.
TransferPartner FleetTransferPartner(const GameState& s, int fleet);

// Ships between two fleet records: up to step, the receiver up to maxFleetShips. A fleet with an
// army aboard keeps its last ship: emptied, it would be removed and the army and its men with it.
// True when that ship alone stopped the move short (the window says keepOneShipMessage).
bool MoveFleetShips(TFleet& giver, TFleet& receiver, int step);
inline constexpr const char* keepOneShipMessage = "A fleet carrying an army must keep at least one ship.";
// Supplies between two fleet records: up to step, within the giver's store and the receiver's
// room (FleetSupplyCapacity of its ships, measured on the records, so ships moved first make room).
// Money moves by MoveCarriedMoney.
void MoveFleetSupplies(TFleet& giver, TFleet& receiver, int step);

// Writes the two fleet records of a transfer back (fleet 2 the one beside fleet 1, or the new
// fleet of a split, which covered splitsquare). A fleet left without ships is removed, its money
// and supplies going to the other; an emptied new fleet leaves the water under it as it was.
// Returns what stands for fleet 1 now: fleet 1, or fleet 2 when fleet 1 gave away every ship.
int16_t CommitFleetTransfer(GameContext& ctx, int fleet1, int fleet2, const TFleet& copy1, const TFleet& copy2,
                            bool split, int16_t splitsquare);
// Removes the new fleet of a split that was given up; the water under it stays as it was.
void UndoSplitFleet(GameContext& ctx, int fleet, int16_t splitsquare);

// The other fleet joins the fleet: ships, supplies and money, and it is gone. Refused with "There
// are more than 100 ships in these fleets combined." and "You cannot join fleets if one is
// carrying an army.". As with armies, only a player's join costs the fleet its moves.
OrderResult JoinFleets(GameContext& ctx, int fleet, int other);

// A player's fleet beside one of its cities is scuttled after "Are you sure you want to scuttle
// this fleet ?" (sound 8): money to the treasury, supplies to the city. Refused with "A fleet
// cannot be scuttled while it is carrying an army." and "To scuttle a fleet it must be near one of
// your cities.".
OrderResult ScuttleFleet(GameContext& ctx, int fleet);

}  // namespace marevast
