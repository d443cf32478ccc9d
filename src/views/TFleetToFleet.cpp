/*
 * Moves ships, supplies and money between two fleets on working copies. InitializeForm finds the
 * partner fleet and loads the copies, the spinner methods shift amounts between them, and OK
 * passes both to CommitFleetTransfer. If either fleet number is -1 the spinners do nothing and OK
 * only closes.
 */
#include "views/TFleetToFleet.h"

#include "forces/FleetOrders.h"
#include "state/SharedOps.h"

namespace marevast {

TFleetToFleet::TFleetToFleet(GameContext& ctx, int fleet) : ctx_(ctx), fleet_(static_cast<int16_t>(fleet)) {
  InitializeForm();
}

void TFleetToFleet::FindOtherFleet() {
  const TransferPartner partner = FleetTransferPartner(ctx_.state(), fltno);
  flt2no = partner.number;
  newfleet = partner.split;
}

void TFleetToFleet::InitializeForm() {
  const GameState& s = ctx_.state();
  fltno = FleetInUse(s, fleet_) ? fleet_ : int16_t{-1};
  // FindOtherFleet needs a fleet in use, so it is skipped here and flt2no stays -1.
  if (fltno < 0) return;
  FindOtherFleet();
  if (newfleet) {
    caption = "Split fleet";
    helpcontext = 18;
    // The square under the new fleet is read at opening and kept, since both the commit and the
    // undo of a split need it.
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

// The click moves what it can and says why it stopped when a fleet's army keeps its last ship.
void TFleetToFleet::ChangeShips(ShipSpinner spinner, SpinDirection dir) {
  if (fltno < 0 || flt2no < 0) return;
  const bool up = dir == SpinDirection::Up;
  // The first argument gives and the second receives, so Up passes fleet2 first. A true result
  // brings up the message, and the labels are redrawn either way.
  if (MoveFleetShips(up ? fleet2 : fleet1, up ? fleet1 : fleet2, spinner == ShipSpinner::ud_ships1 ? 1 : 10))
    ctx_.ui().ShowMessage(keepOneShipMessage);
  PrintNumbers();
}

void TFleetToFleet::ChangeSupply(SupplySpinner spinner, SpinDirection dir) {
  if (fltno < 0 || flt2no < 0) return;
  const bool up = dir == SpinDirection::Up;
  MoveFleetSupplies(up ? fleet2 : fleet1, up ? fleet1 : fleet2, spinner == SupplySpinner::ud_supply10 ? 10 : 100);
  PrintNumbers();
}

void TFleetToFleet::ChangeMoney(MoneySpinner spinner, SpinDirection dir) {
  if (fltno < 0 || flt2no < 0) return;
  const bool up = dir == SpinDirection::Up;
  MoveCarriedMoney(up ? fleet2.money : fleet1.money, up ? fleet1.money : fleet2.money,
                   spinner == MoneySpinner::ud_money10 ? 10 : 100);
  PrintNumbers();
}

void TFleetToFleet::OK() {
  closed_ = true;
  if (fltno < 0 || flt2no < 0) return;
  // selectafter changes only when the commit returns the second fleet's number; otherwise it stays
  // -1.
  if (CommitFleetTransfer(ctx_, fltno, flt2no, fleet1, fleet2, newfleet, newfleetsquare_) == flt2no)
    selectafter = flt2no;
}

void TFleetToFleet::Cancel() {
  closed_ = true;
  // A split has already put the second fleet into the game state, so it is undone here; an
  // existing partner fleet stays untouched.
  if (newfleet && flt2no >= 0) UndoSplitFleet(ctx_, flt2no, newfleetsquare_);
}

}  // namespace marevast
