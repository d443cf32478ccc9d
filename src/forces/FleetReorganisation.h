// Moving ships, supplies and money between two adjacent fleets, and splitting a fleet into a new
// one: the "Fleet to fleet transfer" dialog, working on copies of both fleet records.
#pragma once

#include <cstdint>
#include <string>

#include "forces/DialogControls.h"
#include "forces/Recruitment.h"
#include "state/GameContext.h"
#include "state/UnitMapSelection.h"

namespace marevast {

class TFleetToFleet {
 public:
  static constexpr int left = 20, top = 20, clientwidth = 490, clientheight = 255;
  // Said when a click would take the last ship from a fleet that carries an army.
  static constexpr const char* keepOneShipMessage = "A fleet carrying an army must keep at least one ship.";
  enum class ShipSpinner { ud_ships1, ud_ships10 };
  enum class SupplySpinner { ud_supply10, ud_supply100 };
  enum class MoneySpinner { ud_money10, ud_money100 };

  TFleetToFleet(GameContext& ctx, UnitMapSelection& selection);  // runs InitializeForm

  void InitializeForm();
  void FindOtherFleet();
  void PrintNumbers();
  // Up moves from fleet 2 to fleet 1, down from fleet 1 to fleet 2.
  void ChangeShips(ShipSpinner spinner, SpinDirection dir);
  void ChangeSupply(SupplySpinner spinner, SpinDirection dir);
  void ChangeMoney(MoneySpinner spinner, SpinDirection dir);
  void OK();
  void Cancel();
  bool Closed() const { return closed_; }

  std::string caption = "Fleet to fleet transfer";
  int helpcontext = 17;
  int16_t fltno = -1, flt2no = -1;
  bool newfleet = false;
  TFleet fleet1, fleet2;  // working copies
  std::string lbl_flt1ships, lbl_flt1supply, lbl_flt1money, lbl_flt2ships, lbl_flt2supply, lbl_flt2money;

 private:
  void RemoveNewFleet();
  GameContext& ctx_;
  UnitMapSelection& selection_;
  int16_t newfleetsquare_ = 0;  // the water code under a split fleet that never got its symbol
  bool closed_ = false;
};

}  // namespace marevast
