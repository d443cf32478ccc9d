/*
 * Lets the player choose how many points to add to a city's fortification, showing the new level
 * and the cost. The choice lives in fortinc alone until OK passes it to FortifyCity.
 */
#include "views/TFortifyCity.h"

#include "forces/Supply.h"
#include "state/SharedOps.h"

namespace marevast {

TFortifyCity::TFortifyCity(GameContext& ctx, int city) : ctx_(ctx) {
  if (ValidCity(city)) cityno = static_cast<int16_t>(city);
  InitializeForm();
}

void TFortifyCity::InitializeForm() {
  fortinc = 0;
  if (cityno < 0) return;
  const TCity& city = ctx_.state().cities[cityno];
  caption = "Fortify " + std::string(Text(city.name));
  lbl_initfort = PercentLabel(city.fort);
  PrintNumbers();
}

void TFortifyCity::PrintNumbers() {
  if (cityno < 0) return;
  const TCity& city = ctx_.state().cities[cityno];
  lbl_newfort = PercentLabel(city.fort + fortinc);
  lbl_cost = std::to_string(FortifyCost(city.pop, fortinc));
}

void TFortifyCity::ChangeFortification(Spinner spinner, SpinDirection dir) {
  if (cityno < 0) return;
  // The wished total, not the step, goes through FortifyPoints, and its result becomes the new
  // fortinc: from 10, ud_10s up asks for 20.
  fortinc = FortifyPoints(ctx_.state(), cityno, fortinc + SpinChange(dir, spinner == Spinner::ud_1s ? 1 : 10));
  PrintNumbers();
}

void TFortifyCity::OK() {
  // With no points chosen no order is given; a refused order is shown, and the dialog closes all
  // the same.
  if (cityno >= 0 && fortinc > 0) ShowOrderResult(ctx_, FortifyCity(ctx_, ctx_.state().turn, cityno, fortinc));
  closed_ = true;
}

void TFortifyCity::Cancel() { closed_ = true; }

}  // namespace marevast
