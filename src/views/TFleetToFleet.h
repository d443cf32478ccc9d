// "Fleet to fleet transfer" / "Split fleet": the model of the dialog that moves ships, supplies
// and money between a fleet and the fleet beside it (the empty fleet of a split). It works on
// copies of both fleets (forces/FleetOrders.h) and writes them back on OK.
#pragma once

#include <cstdint>
#include <string>

#include "state/GameContext.h"
#include "views/DialogControls.h"

namespace marevast {

class TFleetToFleet {
 public:
  static constexpr int left = 20, top = 20, clientwidth = 490, clientheight = 255;
  enum class ShipSpinner { ud_ships1, ud_ships10 };
  enum class SupplySpinner { ud_supply10, ud_supply100 };
  enum class MoneySpinner { ud_money10, ud_money100 };

  TFleetToFleet(GameContext& ctx, int fleet);  // runs InitializeForm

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
  // After OK: fleet 2 when fleet 1 gave it every ship (the selection moves there), else -1.
  int16_t selectafter = -1;
  std::string lbl_flt1ships, lbl_flt1supply, lbl_flt1money, lbl_flt2ships, lbl_flt2supply, lbl_flt2money;

 private:
  GameContext& ctx_;
  int16_t fleet_;               // what the order was given for
  int16_t newfleetsquare_ = 0;  // the water code under a split fleet that never got its symbol
  bool closed_ = false;
};

}  // namespace marevast
