/*
 * Creates, splits, merges and removes fleets, partly in the game's table and partly on pairs of
 * copied records. A split puts an empty fleet on nearby water; FleetTransferPartner then knows it
 * by its lack of ships, MoveFleetShips and MoveFleetSupplies shift contents between two records,
 * and CommitFleetTransfer writes both back and removes one left without ships. JoinFleets and
 * ScuttleFleet act on the table at once. Like the commit, they pass on money and supplies before
 * the emptied record goes.
 */
#include "forces/FleetOrders.h"

#include <algorithm>
#include <string>

#include "forces/ForceLimits.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "state/WideArithmetic.h"

namespace marevast {

int16_t NewFleetRecord(GameState& s, int nation, TCoords crds) {
  // Fleets are numbered from 0, so the old total is the new fleet's number.
  const int16_t number = s.fleetstotal;
  s.fleetstotal = static_cast<int16_t>(number + 1);
  TFleet& f = s.fleets[number];
  // The reset wipes whatever an earlier fleet left in this slot before the new values go in.
  f = TFleet{};
  f.crds = crds;
  f.route = TCoords{-1, -1};
  f.nat = static_cast<int16_t>(nation);
  return number;
}

int16_t AdjacentFleet(const GameState& s, int fleet) {
  if (!FleetInUse(s, fleet)) return -1;
  const TFleet& f = s.fleets[fleet];
  int16_t found = -1;
  for (int n = 0, total = FleetsInUse(s); n < total; ++n) {
    const TFleet& other = s.fleets[n];
    if (n != fleet && other.nat == f.nat && other.weekno == -1 && AdjacentSquares(other.crds, f.crds))
      found = static_cast<int16_t>(n);
  }
  return found;
}

int16_t CarryingFleet(const GameState& s, int army) {
  return ArmyInUse(s, army) && s.armies[army].under == -1 ? FleetAt(s, s.armies[army].crds) : int16_t{-1};
}

int16_t NewFleetNear(GameContext& ctx, int fleet) {
  GameState& s = ctx.state();
  if (!FleetInUse(s, fleet)) return -1;
  TCoords water = s.fleets[fleet].crds;
  // The search starts from the fleet's own square and overwrites water with what it finds; a
  // negative xcrd means it found nothing.
  NearSquare(s, water, false);
  if (water.xcrd < 0 || s.fleetstotal >= fleetLimitForSplit) return -1;
  const int16_t number = NewFleetRecord(s, s.fleets[fleet].nat, water);
  // Both halves of a split must start with the same cond, which the fresh record does not have by
  // itself.
  s.fleets[number].cond = s.fleets[fleet].cond;
  return number;
}

OrderResult SplitFleet(GameContext& ctx, int fleet) {
  GameState& s = ctx.state();
  if (!FleetInUse(s, fleet)) return OrderResult::Refused();
  if (s.fleets[fleet].ships < minShipsToSplit)
    return OrderResult::Refused("You can not split a fleet containing less than " + std::to_string(minShipsToSplit) +
                                " ships.");
  if (s.fleets[fleet].army >= 0) return OrderResult::Refused("You can not split a fleet carrying an army.");
  // This comes after the other refusals because it already adds a fleet to the table. The ships
  // stay where they are until the transfer moves them.
  const int16_t fresh = NewFleetNear(ctx, fleet);
  if (fresh < 0) return OrderResult::Refused("You can not make any more fleets at this time.");
  return OrderResult::Done(fresh);
}

TransferPartner FleetTransferPartner(const GameState& s, int fleet) {
  TransferPartner partner;
  if (!FleetInUse(s, fleet)) return partner;
  const TFleet& f1 = s.fleets[fleet];
  for (int n = 0, total = FleetsInUse(s); n < total; ++n) {
    const TFleet& f = s.fleets[n];
    if (n == fleet || f.nat != f1.nat || f.weekno != -1 || !AdjacentSquares(f.crds, f1.crds)) continue;
    // A fleet without ships is the new one of a split and is preferred to any neighbour with
    // ships, whichever comes first. Among several of the same kind the highest number wins.
    if (f.ships == 0) {
      partner = TransferPartner{static_cast<int16_t>(n), true};
    } else if (!partner.split) {
      partner.number = static_cast<int16_t>(n);
    }
  }
  return partner;
}

bool MoveFleetShips(TFleet& giver, TFleet& receiver, int step) {
  int16_t spare = giver.ships;
  // The ship held back is taken out of spare before the move, so MoveUpTo can not touch it, and is
  // added back afterwards.
  if (giver.army >= 0) spare = static_cast<int16_t>(std::max(0, giver.ships - 1));
  const int16_t kept = static_cast<int16_t>(giver.ships - spare);
  const int16_t before = receiver.ships;
  MoveUpTo(spare, receiver.ships, step, maxFleetShips - receiver.ships);
  giver.ships = static_cast<int16_t>(spare + kept);
  const bool roomLeft = receiver.ships < maxFleetShips;
  // True needs all four: a ship was held back, every other ship went, the receiver had room and
  // fewer than step arrived. A giver of 5 with an army, asked for 10, sends 4 to a receiver of 20
  // and gives true; asked for 4, it sends the same 4 but gives false, as the order was met in
  // full.
  return kept > 0 && spare == 0 && roomLeft && receiver.ships - before < step;
}

void MoveFleetSupplies(TFleet& giver, TFleet& receiver, int step) {
  MoveUpTo(giver.supply, receiver.supply, step, FleetSupplyCapacity(receiver.ships) - receiver.supply);
}

void UndoSplitFleet(GameContext& ctx, int fleet, int16_t splitsquare) {
  GameState& s = ctx.state();
  // The square is read first, because the record can not be relied on once RemoveFleet has run.
  // The saved code is written back after the removal so that it is what remains on the map, and
  // only if it is a water code.
  const TCoords square = s.fleets[fleet].crds;
  RemoveFleet(ctx, fleet);
  if (OnMap(square) && IsWaterCode(splitsquare)) s.Square(square) = splitsquare;
}

int16_t CommitFleetTransfer(GameContext& ctx, int fleet1, int fleet2, const TFleet& copy1, const TFleet& copy2,
                            bool split, int16_t splitsquare) {
  GameState& s = ctx.state();
  s.fleets[fleet1] = copy1;
  s.fleets[fleet2] = copy2;
  SetFleetSquare(ctx, fleet1);
  // A new fleet that never received a ship never got its symbol.
  if (copy2.ships > 0 || !split) SetFleetSquare(ctx, fleet2);
  TFleet& f1 = s.fleets[fleet1];
  TFleet& f2 = s.fleets[fleet2];
  int16_t stands = static_cast<int16_t>(fleet1);
  // When every ship went over to fleet 2, that fleet carries on in place of fleet 1 and the caller
  // must go on with the returned number.
  if (f1.ships == 0) {
    stands = static_cast<int16_t>(fleet2);
    f2.money = static_cast<int16_t>(f2.money + f1.money);
    f2.supply = static_cast<int16_t>(f2.supply + f1.supply);
    RemoveFleet(ctx, fleet1);
  }
  if (f2.ships == 0) {
    f1.money = static_cast<int16_t>(f1.money + f2.money);
    f1.supply = static_cast<int16_t>(f1.supply + f2.supply);
    // The new fleet of a split needs its covered square put back, which a plain removal is not
    // given.
    if (split)
      UndoSplitFleet(ctx, fleet2, splitsquare);
    else
      RemoveFleet(ctx, fleet2);
  }
  return stands;
}

OrderResult JoinFleets(GameContext& ctx, int fleet, int other) {
  GameState& s = ctx.state();
  // A fleet joined to itself would double its ships and then be removed, so equal numbers are
  // refused.
  if (!FleetInUse(s, fleet) || !FleetInUse(s, other) || fleet == other) return OrderResult::Refused();
  TFleet& f = s.fleets[fleet];
  const TFleet& o = s.fleets[other];
  // The sum may reach the limit but not pass it: with a limit of 100, 60 and 40 ships join, 60 and
  // 41 do not.
  if (f.ships + o.ships > maxFleetShips)
    return OrderResult::Refused("There are more than " + std::to_string(maxFleetShips) +
                                " ships in these fleets combined.");
  if (f.army >= 0 || o.army >= 0) return OrderResult::Refused("You cannot join fleets if one is carrying an army.");
  f.ships = static_cast<int16_t>(f.ships + o.ships);
  f.supply = static_cast<int16_t>(f.supply + o.supply);
  f.money = static_cast<int16_t>(f.money + o.money);
  if (HumanLed(s, f.nat)) f.moves = 0;
  // The symbol is set again after the ships are added, and the other record is removed last
  // because o still refers to it above.
  SetFleetSquare(ctx, fleet);
  RemoveFleet(ctx, other);
  return OrderResult::Done();
}

OrderResult ScuttleFleet(GameContext& ctx, int fleet) {
  GameState& s = ctx.state();
  if (!FleetInUse(s, fleet)) return OrderResult::Refused();
  const int nation = s.fleets[fleet].nat;
  const int16_t city = OwnCityNear(s, nation, s.fleets[fleet].crds);
  // The question is asked only after both refusals are ruled out, so a player never confirms an
  // order that can not be carried out. An army aboard is reported before a missing city.
  if (s.fleets[fleet].army >= 0)
    return OrderResult::Refused("A fleet cannot be scuttled while it is carrying an army.");
  if (city < 0) return OrderResult::Refused("To scuttle a fleet it must be near one of your cities.");
  if (ctx.ui().Confirm("Are you sure you want to scuttle this fleet ?") != Answer::Yes) return OrderResult::Refused();
  ctx.ui().MakeSound(8);
  // Money and supplies are paid out while the record still exists; any answer but Yes has already
  // returned with nothing changed.
  AddToTreasury(s.nations[nation].money, s.fleets[fleet].money);
  s.cities[city].supply = static_cast<int16_t>(s.cities[city].supply + s.fleets[fleet].supply);
  RemoveFleet(ctx, fleet);
  return OrderResult::Done();
}

}  // namespace marevast
