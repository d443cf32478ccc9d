/*
 * Previews a fleet repair and orders it on OK. repinc holds the points chosen so far, and the
 * labels are recomputed from it and the fleet's present condition after each step.
 */
#include "views/TRepairFleet.h"

#include "forces/Supply.h"
#include "state/SharedOps.h"

namespace marevast {

TRepairFleet::TRepairFleet(GameContext& ctx, int fleet) : ctx_(ctx) {
  if (FleetInUse(ctx_.state(), fleet)) fltno = static_cast<int16_t>(fleet);
  InitializeForm();
}

void TRepairFleet::InitializeForm() {
  repinc = 0;
  if (fltno < 0) return;
  lbl_initrep = PercentLabel(ctx_.state().fleets[fltno].cond);
  PrintNumbers();
}

void TRepairFleet::PrintNumbers() {
  if (fltno < 0) return;
  const TFleet& f = ctx_.state().fleets[fltno];
  lbl_newrep = PercentLabel(f.cond + repinc);
  lbl_cost = std::to_string(RepairCost(f.ships, repinc));
}

void TRepairFleet::ChangeRepair(Spinner spinner, SpinDirection dir) {
  if (fltno < 0) return;
  // The whole new total is passed, not just the step, so RepairPoints decides what repinc becomes.
  repinc = RepairPoints(ctx_.state(), fltno, repinc + SpinChange(dir, spinner == Spinner::ud_1s ? 1 : 10));
  PrintNumbers();
}

void TRepairFleet::OK() {
  // With no points chosen, OK closes without giving an order.
  if (fltno >= 0 && repinc > 0) ShowOrderResult(ctx_, RepairFleet(ctx_, fltno, repinc));
  closed_ = true;
}

void TRepairFleet::Cancel() { closed_ = true; }

}  // namespace marevast
