/*
 * Lets the nation on turn choose a fleet size and order it. InitializeForm fixes the building
 * city, each spinner click recomputes the size and its cost labels, and only OK touches the game
 * state.
 */
#include "views/TBuildFleet.h"

#include <algorithm>

#include "forces/ForceLimits.h"
#include "forces/Recruitment.h"
#include "policy/Taxation.h"
#include "state/SharedOps.h"

namespace marevast {

TBuildFleet::TBuildFleet(GameContext& ctx) : ctx_(ctx) { InitializeForm(); }

void TBuildFleet::InitializeForm() {
  cityno = FleetBuildCity(ctx_.state(), ctx_.state().turn);
  shipstot = 0;
  PrintNumbers();
}

void TBuildFleet::ChangeFleetSize(SizeSpinner spinner, SpinDirection dir) {
  int ships = shipstot + SpinChange(dir, spinner == SizeSpinner::ud_1s ? 1 : 10);
  // The size starts at 0, but any click brings it to at least 10: one ship up from 0 gives 1,
  // which is raised to 10.
  shipstot = static_cast<int16_t>(std::max(10, std::min<int>(maxFleetShips, ships)));
  PrintNumbers();
}

void TBuildFleet::PrintNumbers() {
  lbl_ships = std::to_string(shipstot);
  lbl_initcost = CommaNumberSigned(FleetOrderCost(shipstot));
  lbl_runcost = std::to_string(FleetUpkeep(shipstot));
  lbl_capacity = CommaNumberSigned(shipstot * shipRoom);
}

void TBuildFleet::OK() {
  GameState& s = ctx_.state();
  // OrderFleet stands last so that it runs only with ships and a valid city; a negative result
  // skips the message, yet the dialog still closes.
  if (shipstot > 0 && ValidCity(cityno) && OrderFleet(s, s.turn, cityno, shipstot) >= 0) {
    ctx_.ui().ShowMessage("The fleet will be built at " + std::string(Text(s.cities[cityno].name)) + ".");
    ctx_.ui().RefreshForms();
  }
  closed_ = true;
}

void TBuildFleet::Cancel() { closed_ = true; }

}  // namespace marevast
