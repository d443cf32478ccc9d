// The balance sheet of one nation: its figures (BalanceSheet) written with CommaNumberTrim, all
// recomputed each time the dialog is painted.
#pragma once

#include <string>

#include "policy/Taxation.h"

namespace marevast {

class TBalanceSheet {
 public:
  TBalanceSheet(const GameState& s, int nation);  // paints once

  void Paint();

  BalanceFigures figures;
  // The label texts in the order of the figures: lbl_tax .. lbl_debtlimit.
  struct Texts {
    std::string tax, tribute, trade, totrev, admin, fleets, recruits, regs, mercs, totexp, balance, debtlimit;
  } texts;

 private:
  const GameState& s_;
  int nation_;
};

}  // namespace marevast
