/*
 * Works out a nation's quarterly money figures in whole numbers and gathers them into a balance
 * sheet. Apart from ChangeTax, which stores a new rate, the functions only read the game.
 * Divisions drop their remainder, so the order of multiplying and dividing affects the result.
 */
#include "policy/Taxation.h"

#include <algorithm>

#include "policy/Relations.h"
#include "state/SharedOps.h"

namespace marevast {

int32_t UnitUpkeep(const GameState& s, int utype, int troops) {
  if (utype < 0 || utype >= unittypecount) return 0;
  // Dividing first charges only full groups of 200: 450 troops at a runcost of 3 cost 2 x 3 = 6,
  // and 199 troops cost nothing.
  return troops / 200 * s.unittypes[utype].runcost;
}

int32_t MercenaryPay(const GameState& s, const TArmyUnit& unit) {
  return UnitUpkeep(s, unit.utype, unit.troops) * unit.quality / 5;
}

int32_t DebtBound(const TNation& nation) { return std::min<int32_t>(maxdebt, nation.population / 500); }

bool BeyondDebtLimit(const TNation& nation) { return nation.money < -DebtBound(nation); }

int32_t DebtLimit(const TNation& nation) {
  const int32_t limit = DebtBound(nation);
  // A bound of 6240 takes the step 500 and shows as 6000, so a treasury of -6100 is past the
  // figure shown and yet not BeyondDebtLimit.
  const int32_t step = limit <= 5000 ? 100 : (limit <= 10000 ? 500 : 1000);
  return limit / step * step;
}

int32_t TaxIncome(const TNation& nation, int taxrate) { return nation.tribute * taxrate / 100; }

int32_t TributeIncome(const TNation& nation) { return nation.tribute / 4; }

int32_t AdministrationCost(const TNation& nation) { return nation.population / 20000 + 7 * nation.citytot; }

int32_t FleetUpkeep(int32_t ships) { return 3 * ships; }

OrderResult ChangeTax(GameState& s, int nation, int taxrate) {
  if (!ValidNation(nation) || taxrate < 0 || taxrate > maxtaxrate) return OrderResult::Refused();
  s.nations[nation].taxrate = static_cast<int16_t>(taxrate);
  return OrderResult::Done();
}

BalanceFigures BalanceSheet(const GameState& s, int nation) {
  BalanceFigures f;
  if (!ValidNation(nation)) return f;
  const TNation& n = s.nations[nation];
  f.tax = TaxIncome(n, n.taxrate);
  f.tribute = TributeIncome(n);
  f.trade = TradeIncome(s, nation);
  f.totrev = f.tax + f.tribute + f.trade;
  f.admin = AdministrationCost(n);
  // Unlike the quarterly upkeep, fleets still being built are counted too.
  for (int i = 0; i < s.fleetstotal && i < maxfleets; ++i)
    if (s.fleets[i].nat == nation) f.fleets += FleetUpkeep(s.fleets[i].ships);
  for (const TRecruit& r : n.recruits)
    if (r.troops > 0) f.recruits += UnitUpkeep(s, r.utype, r.troops);
  for (int a = 0; a < s.armiestotal && a < maxarmies; ++a) {
    if (s.armies[a].nat != nation) continue;
    for (const TArmyUnit& u : s.armies[a].units) {
      if (u.troops <= 0) continue;
      if (u.merc == 0)
        f.regs += UnitUpkeep(s, u.utype, u.troops);
      else
        f.mercs += MercenaryPay(s, u);
    }
  }
  f.totexp = f.admin + f.fleets + f.recruits + f.regs + f.mercs;
  // This is the treasury as it stands, not totrev minus totexp.
  f.balance = n.money;
  f.debtlimit = DebtLimit(n);
  return f;
}

}  // namespace marevast
