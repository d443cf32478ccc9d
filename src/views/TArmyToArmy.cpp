/*
 * Moves units, supplies and money between two armies through working copies, so the game state
 * keeps its armies while the player tries things out. InitializeForm picks both armies and loads
 * the copies; the transfer, disband and spinner methods then change only the copies, the lists and
 * mobrate, and refresh the labels through PrintNumbers. OK hands the copies to CommitArmyTransfer,
 * while Cancel drops them. An armyno or army2no of -1 turns the changing methods into no-ops.
 */
#include "views/TArmyToArmy.h"

#include "forces/ArmyReorganisation.h"
#include "forces/FleetOrders.h"
#include "state/SharedOps.h"
#include "views/ArmyUnitList.h"

namespace marevast {

TArmyToArmy::TArmyToArmy(GameContext& ctx, int army, int carrier)
    : ctx_(ctx), army_(static_cast<int16_t>(army)), carrier_(static_cast<int16_t>(carrier)) {
  InitializeForm();
}

void TArmyToArmy::InitializeForm() {
  const GameState& s = ctx_.state();
  armyno = fleet1no = army2no = fleet2no = -1;
  split = false;
  // A fleet in use decides the army, whatever army number was passed; without one the army is
  // taken as given and its carrying fleet is looked up.
  if (FleetInUse(s, carrier_)) {
    armyno = s.fleets[carrier_].army;
    fleet1no = carrier_;
  } else {
    armyno = army_;
    fleet1no = CarryingFleet(s, armyno);
  }
  // Leaving here keeps army2no at -1 too, so the dialog opens with nothing to change and can still
  // be closed.
  if (!ArmyInUse(s, armyno)) {
    armyno = -1;
    return;
  }
  const TArmy& a1 = s.armies[armyno];
  const TransferPartner partner = ArmyTransferPartner(s, armyno);
  army2no = partner.number;
  split = partner.split;
  if (split) {
    caption = "Split army";
    helpcontext = 14;
  }
  fleet2no = CarryingFleet(s, army2no);
  citynear = OwnCityNear(s, s.turn, a1.crds);
  army1 = a1;
  if (army2no >= 0) army2 = s.armies[army2no];
  mobrate = s.nations[s.turn].mobrate;
  FillLists();
  PrintNumbers();
}

void TArmyToArmy::FillLists() {
  FillUnitList(ctx_.state(), army1, lbx_units1);
  if (army2no >= 0) FillUnitList(ctx_.state(), army2, lbx_units2);
}

void TArmyToArmy::PrintNumbers() {
  if (armyno < 0 || army2no < 0) return;
  lbl_army1supp = std::to_string(army1.supply);
  lbl_army2supp = std::to_string(army2.supply);
  lbl_army1mon = std::to_string(army1.money);
  lbl_army2mon = std::to_string(army2.money);
  lbl_army1 = ArmySummary(army1);
  lbl_army2 = ArmySummary(army2);
}

void TArmyToArmy::Transfer(TArmy& giver, ListBox& giverlist, TArmy& receiver, ListBox& receiverlist,
                           int receiverfleet) {
  if (armyno < 0 || army2no < 0 || giverlist.SelCount() == 0) return;
  const GameState& s = ctx_.state();
  bool noroom = false, toolarge = false, nospace = false;
  for (int slot = armyunitslots - 1; slot >= 0; --slot) {
    if (!giverlist.Selected(slot) || giver.units[slot].troops < 1) continue;
    // Copied before TransferUnit gets the giver by reference, so the receiver's new line can still
    // describe the unit afterwards.
    const TArmyUnit unit = giver.units[slot];
    switch (TransferUnit(s, giver, slot, receiver, receiverfleet)) {
      case UnitTransfer::NoRoom: noroom = true; break;
      case UnitTransfer::TooLarge: toolarge = true; break;
      case UnitTransfer::NoSpace: nospace = true; break;
      case UnitTransfer::Moved:
        giverlist.Delete(slot);
        receiverlist.Add(ArmyUnitLine(s, unit));
        break;
    }
  }
  // Refusals are gathered over the whole loop and reported once, so several refused units don't
  // bring up a message each.
  const std::string refusal = TransferRefusal(noroom, toolarge);
  if (!refusal.empty()) ctx_.ui().ShowMessage(refusal);
  if (nospace) ctx_.ui().ShowMessage(fleetFullMessage);
  PrintNumbers();
}

void TArmyToArmy::Army1Transfer() { Transfer(army1, lbx_units1, army2, lbx_units2, fleet2no); }
void TArmyToArmy::Army2Transfer() { Transfer(army2, lbx_units2, army1, lbx_units1, fleet1no); }

void TArmyToArmy::Disband(TArmy& army, ListBox& list) {
  if (armyno < 0 || army2no < 0) return;
  DisbandSelected(ctx_, army, list, citynear, mobrate);
  PrintNumbers();
}

void TArmyToArmy::Army1Disband() { Disband(army1, lbx_units1); }
void TArmyToArmy::Army2Disband() { Disband(army2, lbx_units2); }

void TArmyToArmy::ChangeSupply(SupplySpinner spinner, SpinDirection dir) {
  if (armyno < 0 || army2no < 0) return;
  const bool up = dir == SpinDirection::Up;
  MoveArmySupplies(up ? army2 : army1, up ? army1 : army2, spinner == SupplySpinner::ud_supp10 ? 10 : 100);
  PrintNumbers();
}

void TArmyToArmy::ChangeMoney(MoneySpinner spinner, SpinDirection dir) {
  if (armyno < 0 || army2no < 0) return;
  const bool up = dir == SpinDirection::Up;
  MoveCarriedMoney(up ? army2.money : army1.money, up ? army1.money : army2.money,
                   spinner == MoneySpinner::ud_mon10 ? 10 : 100);
  PrintNumbers();
}

void TArmyToArmy::OK() {
  closed_ = true;
  if (armyno < 0 || army2no < 0) return;
  // The returned army number tells which army to select: only when it is army2no does selectafter
  // leave -1.
  const int16_t stands = CommitArmyTransfer(ctx_, ctx_.state().turn, armyno, army2no, army1, army2, mobrate, citynear);
  if (stands == army2no) selectafter = army2no;
}

void TArmyToArmy::Cancel() {
  closed_ = true;
  // The second army of a split already stands in the game state, so Cancel has to remove it; an
  // ordinary neighbour is left alone.
  if (split && army2no >= 0) RemoveArmy(ctx_, army2no);
}

}  // namespace marevast
