/*
 * Previews a tax rate for the nation on turn beside the current one. Moving the bar changes only
 * newtax and its labels; ChangeTax is called from OK alone, and Cancel just closes.
 */
#include "views/TChangeTax.h"

#include <algorithm>

#include "state/SharedOps.h"

namespace marevast {

TChangeTax::TChangeTax(GameContext& ctx) : ctx_(ctx) { InitializeForm(); }

void TChangeTax::InitializeForm() {
  const TNation& n = ctx_.state().nations[ctx_.state().turn];
  newtax = n.taxrate;
  // Only the bar is clipped here; newtax keeps the nation's stored rate until SetNewTax is called.
  trackbar = std::clamp<int>(newtax, 0, maxtaxrate);
  oldtax = std::to_string(n.taxrate);
  oldincome = CommaNumberSigned(TaxIncome(n, n.taxrate));
  PrintNewNumbers();
  closed_ = false;
}

void TChangeTax::SetNewTax(int position) {
  trackbar = std::clamp(position, 0, maxtaxrate);
  newtax = static_cast<int16_t>(trackbar);
  PrintNewNumbers();
}

void TChangeTax::PrintNewNumbers() {
  const TNation& n = ctx_.state().nations[ctx_.state().turn];
  newtaxtext = std::to_string(newtax);
  newincome = CommaNumberSigned(TaxIncome(n, newtax));
}

void TChangeTax::OK() {
  ChangeTax(ctx_.state(), ctx_.state().turn, newtax);
  ctx_.ui().RefreshForms();
  closed_ = true;
}

void TChangeTax::Cancel() { closed_ = true; }

}  // namespace marevast
