// Taxation and the balance sheet of a nation, and the money figures the quarterly processing
// shares with them: taxes, tribute, administration, unit and fleet upkeep, mercenary pay and the
// debt limit.
#pragma once

#include <cstdint>

#include "state/GameContext.h"
#include "state/OrderResult.h"

namespace marevast {

inline constexpr int maxtaxrate = 40;

// The quarterly cost of a unit or recruit: (troops div 200) x runcost of its type (0 for a type
// outside the table).
int32_t UnitUpkeep(const GameState& s, int utype, int troops);
// What a mercenary unit is paid each quarter from its army's chest: upkeep x quality div 5.
int32_t MercenaryPay(const GameState& s, const TArmyUnit& unit);

// The most a nation may owe: population div 500, and never more than maxdebt.
inline constexpr int32_t maxdebt = 20000;
int32_t DebtBound(const TNation& nation);
// The treasury is below minus the debt bound: the leader is overthrown.
bool BeyondDebtLimit(const TNation& nation);
// The debt bound as the balance sheet shows it, rounded down to a multiple of 100 (up to 5000),
// 500 (up to 10000) or 1000.
int32_t DebtLimit(const TNation& nation);

// One quarter's income and charges, as the quarterly processing books them.
int32_t TaxIncome(const TNation& nation, int taxrate);  // tribute x taxrate div 100
int32_t TributeIncome(const TNation& nation);           // tribute div 4
int32_t AdministrationCost(const TNation& nation);      // population div 20000 + 7 x citytot
int32_t FleetUpkeep(int32_t ships);                     // a fleet's quarterly running cost: 3 x ships

// The nation's tax rate becomes taxrate (0..maxtaxrate; another rate is refused).
OrderResult ChangeTax(GameState& s, int nation, int taxrate);

// The balance sheet of one nation: one quarter's revenue and expenses as the quarterly processing
// books them (the fleet line also counts fleets still being built), the treasury and the debt
// limit. A nation out of range has every figure 0.
struct BalanceFigures {
  int32_t tax = 0, tribute = 0, trade = 0, totrev = 0;
  int32_t admin = 0, fleets = 0, recruits = 0, regs = 0, mercs = 0, totexp = 0;
  int32_t balance = 0, debtlimit = 0;
};
BalanceFigures BalanceSheet(const GameState& s, int nation);

}  // namespace marevast
