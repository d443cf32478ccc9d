/*
 * Turns one nation's budget figures into label texts. The constructor paints once, and a later
 * Paint computes everything again from the referenced state, which must outlive this object.
 */
#include "views/TBalanceSheet.h"

#include "state/SharedOps.h"

namespace marevast {

TBalanceSheet::TBalanceSheet(const GameState& s, int nation) : s_(s), nation_(nation) { Paint(); }

void TBalanceSheet::Paint() {
  const BalanceFigures& f = figures = BalanceSheet(s_, nation_);
  // The figures are already stored here; only the texts keep their former content.
  if (!ValidNation(nation_)) return;  // no nation, no figures to write
  texts = Texts{CommaNumberTrim(f.tax),      CommaNumberTrim(f.tribute), CommaNumberTrim(f.trade),
                CommaNumberTrim(f.totrev),   CommaNumberTrim(f.admin),   CommaNumberTrim(f.fleets),
                CommaNumberTrim(f.recruits), CommaNumberTrim(f.regs),    CommaNumberTrim(f.mercs),
                CommaNumberTrim(f.totexp),   CommaNumberTrim(f.balance), CommaNumberTrim(f.debtlimit)};
}

}  // namespace marevast
