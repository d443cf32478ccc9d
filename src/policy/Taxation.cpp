/*
 * Computes upkeep, debt limits and tax income, and prepares the figures for two windows. The tax
 * dialog previews a rate in newtax and writes it to the nation on turn only in OK. The balance
 * sheet only reads the state, adding up revenue and expenses with the same upkeep functions.
 */
#include "policy/Taxation.h"

#include <algorithm>

#include "policy/Relations.h"
#include "state/SharedOps.h"

namespace marevast {

// Dividing first charges only full groups of 200: 399 troops cost one runcost and 199 cost
// nothing.
int32_t UnitUpkeep(const GameState& s, int utype, int troops) {
  if (utype < 0 || utype >= unittypecount) return 0;
  return troops / 200 * s.unittypes[utype].runcost;
}

// Quality 5 costs the same as a regular unit; an upkeep of 15 at quality 7 gives 105 / 5 = 21.
int32_t MercenaryPay(const GameState& s, const TArmyUnit& unit) {
  return UnitUpkeep(s, unit.utype, unit.troops) * unit.quality / 5;
}

// Compares with the unrounded limit, and a debt exactly on it still passes. For a population of
// 3170000 the limit is 6340, while DebtLimit rounds it down to 6000 in steps of 500.
bool BeyondDebtLimit(const TNation& nation) {
  return nation.money < -(nation.population / 500) || nation.money < -20000;
}

int32_t DebtLimit(const TNation& nation) {
  int32_t limit = std::min<int32_t>(20000, nation.population / 500);
  const int32_t step = limit <= 5000 ? 100 : (limit <= 10000 ? 500 : 1000);
  return limit / step * step;
}

// ---------------------------------------------------------------------------------------------
// Change tax level

TChangeTax::TChangeTax(GameContext& ctx) : ctx_(ctx) { InitializeForm(); }

void TChangeTax::InitializeForm() {
  const TNation& n = ctx_.state().nations[ctx_.state().turn];
  newtax = n.taxrate;
  // Only the slider is clamped; newtax keeps the stored rate until SetNewTax is called.
  trackbar = std::clamp<int>(newtax, 0, maxtaxrate);
  oldtax = std::to_string(n.taxrate);
  oldincome = CommaNumberSigned(n.tribute * n.taxrate / 100);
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
  // Multiplying before dividing keeps the precision: 250 at 15 percent gives 3750 / 100 = 37.
  newincome = CommaNumberSigned(n.tribute * newtax / 100);
}

void TChangeTax::OK() {
  ctx_.state().nations[ctx_.state().turn].taxrate = newtax;
  ctx_.ui().RefreshForms();
  closed_ = true;
}

void TChangeTax::Cancel() { closed_ = true; }

// ---------------------------------------------------------------------------------------------
// Balance sheet

TBalanceSheet::TBalanceSheet(const GameState& s, int nation) : s_(s), nation_(nation) { Paint(); }

void TBalanceSheet::Paint() {
  // The sums below use +=, so a repaint must start from zero. For an invalid nation the figures
  // stay zero and the texts are not rebuilt.
  figures = Figures{};
  if (nation_ < 0 || nation_ >= nationcount) return;
  const TNation& n = s_.nations[nation_];
  Figures& f = figures;
  f.tax = n.tribute * n.taxrate / 100;
  f.tribute = n.tribute / 4;
  f.trade = TradeIncome(s_, nation_);
  f.totrev = f.tax + f.tribute + f.trade;
  f.admin = n.population / 20000 + 7 * n.citytot;
  // Unlike the quarterly upkeep, fleets still being built are counted too.
  for (int i = 0; i < s_.fleetstotal && i < maxfleets; ++i)
    if (s_.fleets[i].nat == nation_) f.fleets += 3 * s_.fleets[i].ships;
  for (const TRecruit& r : n.recruits)
    if (r.troops > 0) f.recruits += UnitUpkeep(s_, r.utype, r.troops);
  for (int a = 0; a < s_.armiestotal && a < maxarmies; ++a) {
    if (s_.armies[a].nat != nation_) continue;
    for (const TArmyUnit& u : s_.armies[a].units) {
      if (u.troops <= 0) continue;
      if (u.merc == 0)
        f.regs += UnitUpkeep(s_, u.utype, u.troops);
      else
        f.mercs += MercenaryPay(s_, u);
    }
  }
  f.totexp = f.admin + f.fleets + f.recruits + f.regs + f.mercs;
  // The balance is the present treasury, not revenue minus expenses.
  f.balance = n.money;
  f.debtlimit = DebtLimit(n);

  // The values are matched by position, so their order must follow the members of Texts.
  texts = Texts{CommaNumberTrim(f.tax),    CommaNumberTrim(f.tribute),  CommaNumberTrim(f.trade),
                CommaNumberTrim(f.totrev), CommaNumberTrim(f.admin),    CommaNumberTrim(f.fleets),
                CommaNumberTrim(f.recruits), CommaNumberTrim(f.regs),   CommaNumberTrim(f.mercs),
                CommaNumberTrim(f.totexp), CommaNumberTrim(f.balance),  CommaNumberTrim(f.debtlimit)};
}

}  // namespace marevast
