// Taxation and the balance sheet of the nation on turn, and the money figures the quarterly
// processing shares with them: unit upkeep, mercenary pay and the debt limit.
#pragma once

#include <cstdint>
#include <string>

#include "state/GameContext.h"

namespace marevast {

inline constexpr int maxtaxrate = 40;

// The quarterly cost of a unit or recruit: (troops div 200) x runcost of its type (0 for a type
// outside the table).
int32_t UnitUpkeep(const GameState& s, int utype, int troops);
// What a mercenary unit is paid each quarter from its army's chest: upkeep x quality div 5.
int32_t MercenaryPay(const GameState& s, const TArmyUnit& unit);

// The treasury below which a leader is overthrown: -(population div 500), or -20000 at most.
bool BeyondDebtLimit(const TNation& nation);
// The debt limit as the balance sheet shows it: the smaller of 20000 and population div 500,
// rounded down to a multiple of 100 (up to 5000), 500 (up to 10000) or 1000.
int32_t DebtLimit(const TNation& nation);

// The Change tax level dialog of the nation on turn: a track bar 0..40 sets the new rate.
class TChangeTax {
 public:
  explicit TChangeTax(GameContext& ctx);  // runs InitializeForm

  void InitializeForm();
  // The track bar moved to position (clipped to 0..40).
  void SetNewTax(int position);
  void PrintNewNumbers();
  void OK();
  void Cancel();

  int16_t newtax = 0;
  int trackbar = 0;
  // The label texts: lbl_oldtax, lbl_oldincome, lbl_newtax, lbl_newincome.
  std::string oldtax, oldincome, newtaxtext, newincome;
  bool Closed() const { return closed_; }

 private:
  GameContext& ctx_;
  bool closed_ = false;
};

// The balance sheet of one nation: one quarter's revenue and expenses as the quarterly processing
// books them (the fleet line also counts fleets still being built), the treasury and the debt
// limit. Paint recomputes every figure and its text (CommaNumberTrim).
class TBalanceSheet {
 public:
  TBalanceSheet(const GameState& s, int nation);  // paints once

  void Paint();

  struct Figures {
    int32_t tax = 0, tribute = 0, trade = 0, totrev = 0;
    int32_t admin = 0, fleets = 0, recruits = 0, regs = 0, mercs = 0, totexp = 0;
    int32_t balance = 0, debtlimit = 0;
  } figures;
  // The label texts in the same order: lbl_tax .. lbl_debtlimit.
  struct Texts {
    std::string tax, tribute, trade, totrev, admin, fleets, recruits, regs, mercs, totexp, balance,
        debtlimit;
  } texts;

 private:
  const GameState& s_;
  int nation_;
};

}  // namespace marevast
