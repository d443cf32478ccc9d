/*
 * Shifts ships, supplies and money between a fleet and a neighbour of its nation, or into an empty
 * fleet record that makes a split. Opening picks the partner and copies both records into fleet1
 * and fleet2; the spinners change those copies and refresh the labels. OK writes the copies back,
 * sets the map squares and folds a fleet left without ships into the other, while Cancel drops the
 * copies and removes an unused split fleet. Without a valid pair fltno or flt2no is -1, and the
 * handlers do nothing beyond closing.
 */
#include "forces/FleetReorganisation.h"

#include <algorithm>

#include "forces/Supply.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"

namespace marevast {

namespace {

// Moves up to step from giver to receiver: never more than the giver holds or the receiver's room.
void MoveQuantity(int16_t& giver, int16_t& receiver, int step, int32_t room) {
  // Negative holdings and negative room count as 0, so nothing flows backwards. With step 10, a
  // giver holding 7 and room for 3, the amount is 3 and the giver keeps 4.
  int32_t amount = std::min<int32_t>({step, std::max<int32_t>(0, giver), std::max<int32_t>(0, room)});
  giver = static_cast<int16_t>(giver - amount);
  receiver = static_cast<int16_t>(receiver + amount);
}

}  // namespace

TFleetToFleet::TFleetToFleet(GameContext& ctx, UnitMapSelection& selection) : ctx_(ctx), selection_(selection) {
  InitializeForm();
}

// An empty neighbour wins over one with ships whichever comes first, because newfleet stops later
// fleets with ships from replacing it. Among equals the highest number stays.
void TFleetToFleet::FindOtherFleet() {
  const GameState& s = ctx_.state();
  newfleet = false;
  flt2no = -1;
  const TFleet& f1 = s.fleets[fltno];
  for (int n = 0, total = FleetsInUse(s); n < total; ++n) {
    const TFleet& f = s.fleets[n];
    // weekno is -1 once a fleet is launched; OrderFleet sets it to 24 for one still being built,
    // so those are passed over here.
    if (n == fltno || f.nat != f1.nat || f.weekno != -1 || !AdjacentSquares(f.crds, f1.crds)) continue;
    if (f.ships == 0) {
      newfleet = true;
      flt2no = static_cast<int16_t>(n);
    } else if (!newfleet) {
      flt2no = static_cast<int16_t>(n);
    }
  }
}

void TFleetToFleet::InitializeForm() {
  const GameState& s = ctx_.state();
  fltno = FleetInUse(s, selection_.fltnum) ? selection_.fltnum : int16_t{-1};
  if (fltno < 0) return;
  FindOtherFleet();
  if (newfleet) {
    caption = "Split fleet";
    helpcontext = 18;
    // Read while the new fleet has no ships and no symbol, so that RemoveNewFleet can put the same
    // code back.
    newfleetsquare_ = s.Square(s.fleets[flt2no].crds);
  }
  fleet1 = s.fleets[fltno];
  if (flt2no >= 0) fleet2 = s.fleets[flt2no];
  PrintNumbers();
}

void TFleetToFleet::PrintNumbers() {
  if (fltno < 0 || flt2no < 0) return;
  lbl_flt1ships = std::to_string(fleet1.ships);
  lbl_flt1supply = std::to_string(fleet1.supply);
  lbl_flt1money = std::to_string(fleet1.money);
  lbl_flt2ships = std::to_string(fleet2.ships);
  lbl_flt2supply = std::to_string(fleet2.supply);
  lbl_flt2money = std::to_string(fleet2.money);
}

// A fleet with an army aboard keeps at least one ship: emptied, it would be removed on OK and the
// army and its men with it, without a word. The click moves what it can and says why it stopped.
void TFleetToFleet::ChangeShips(ShipSpinner spinner, SpinDirection dir) {
  if (fltno < 0 || flt2no < 0) return;
  int step = spinner == ShipSpinner::ud_ships1 ? 1 : 10;
  const bool up = dir == SpinDirection::Up;
  TFleet& giver = up ? fleet2 : fleet1;
  TFleet& receiver = up ? fleet1 : fleet2;
  int16_t spare = giver.ships;
  // Only the spare ships go through MoveQuantity, and the one held back is added again afterwards.
  // Of 5 ships with an army aboard, 4 are spare and 1 is kept, so a click of ten moves at most 4.
  if (giver.army >= 0) spare = static_cast<int16_t>(std::max(0, giver.ships - 1));
  const int16_t kept = static_cast<int16_t>(giver.ships - spare);
  const int16_t before = receiver.ships;
  MoveQuantity(spare, receiver.ships, step, maxFleetShips - receiver.ships);
  giver.ships = static_cast<int16_t>(spare + kept);
  const bool roomLeft = receiver.ships < maxFleetShips;
  // Speaks up only when the held-back ship cut the click short. A full receiver or a completed
  // step stays silent: from 5 ships, a click of ten moves 4 and shows the message, a click of one
  // does not.
  if (kept > 0 && spare == 0 && roomLeft && receiver.ships - before < step) ctx_.ui().ShowMessage(keepOneShipMessage);
  PrintNumbers();
}

// Room follows the receiver's ships in the working copy, so ships moved earlier in the dialog
// already count. At 8 tons a ship, 5 ships holding 36 tons take 4 more, whatever the step.
void TFleetToFleet::ChangeSupply(SupplySpinner spinner, SpinDirection dir) {
  if (fltno < 0 || flt2no < 0) return;
  int step = spinner == SupplySpinner::ud_supply10 ? 10 : 100;
  if (dir == SpinDirection::Up)
    MoveQuantity(fleet2.supply, fleet1.supply, step, FleetSupplyCapacity(fleet1.ships) - fleet1.supply);
  else
    MoveQuantity(fleet1.supply, fleet2.supply, step, FleetSupplyCapacity(fleet2.ships) - fleet2.supply);
  PrintNumbers();
}

// The limit is the same for any number of ships: a fleet holding 995 takes 5 from a step of 10.
void TFleetToFleet::ChangeMoney(MoneySpinner spinner, SpinDirection dir) {
  if (fltno < 0 || flt2no < 0) return;
  int step = spinner == MoneySpinner::ud_money10 ? 10 : 100;
  if (dir == SpinDirection::Up)
    MoveQuantity(fleet2.money, fleet1.money, step, maxCarriedMoney - fleet1.money);
  else
    MoveQuantity(fleet1.money, fleet2.money, step, maxCarriedMoney - fleet2.money);
  PrintNumbers();
}

// A split fleet that never received its symbol leaves the water under it as it was.
void TFleetToFleet::RemoveNewFleet() {
  GameState& s = ctx_.state();
  // The position has to be read before RemoveFleet takes the record away.
  TCoords square = s.fleets[flt2no].crds;
  RemoveFleet(ctx_, flt2no);
  if (OnMap(square) && IsWaterCode(newfleetsquare_)) s.Square(square) = newfleetsquare_;
}

void TFleetToFleet::OK() {
  closed_ = true;
  if (fltno < 0 || flt2no < 0) return;
  GameState& s = ctx_.state();
  s.fleets[fltno] = fleet1;
  s.fleets[flt2no] = fleet2;
  SetFleetSquare(ctx_, fltno);
  // A split fleet that is still empty gets no symbol, as it is removed a few lines below.
  if (fleet2.ships > 0 || !newfleet) SetFleetSquare(ctx_, flt2no);
  TFleet& f1 = s.fleets[fltno];
  TFleet& f2 = s.fleets[flt2no];
  if (f1.ships == 0) {
    selection_.fltnum = flt2no;
    selection_.crds = f2.crds;
    selection_.armynum = selection_.citynum = -1;
    // What the emptied fleet still holds passes to the other one before RemoveFleet, since f1
    // refers to the record being removed.
    f2.money = static_cast<int16_t>(f2.money + f1.money);
    f2.supply = static_cast<int16_t>(f2.supply + f1.supply);
    RemoveFleet(ctx_, fltno);
  }
  if (f2.ships == 0) {
    f1.money = static_cast<int16_t>(f1.money + f2.money);
    f1.supply = static_cast<int16_t>(f1.supply + f2.supply);
    // Only the split fleet needs RemoveNewFleet, which also restores the water code saved on
    // opening.
    if (newfleet)
      RemoveNewFleet();
    else
      RemoveFleet(ctx_, flt2no);
  }
}

void TFleetToFleet::Cancel() {
  closed_ = true;
  // The split fleet was already in the game state before the dialog opened, so dropping the copies
  // would leave an empty fleet behind. An ordinary neighbour needs no undoing.
  if (newfleet && flt2no >= 0) RemoveNewFleet();
}

}  // namespace marevast
