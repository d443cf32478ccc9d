/*
 * Drives the recruits dialog through two list boxes, each with a vector beside it: citynos holds
 * the city of each line of lbx_cities, slotnos the recruit slot of each line of lbx_units.
 * FillRecruitCities builds the first pair and picks a starting city; SetCityRecruits builds the
 * second for cityno. Raising a unit appends a line, while mobilising and disbanding work on the
 * selected lines and then rebuild the list. A line added to a list needs its entry in the vector
 * at the same place, or a later choice acts on the wrong city or recruit.
 */
#include "views/TArmyRecruits.h"

#include <algorithm>
#include <cctype>

#include "forces/ArmyReorganisation.h"
#include "forces/ForceLimits.h"
#include "forces/Orders.h"
#include "forces/Recruitment.h"
#include "policy/Taxation.h"
#include "state/SharedOps.h"

namespace marevast {

TArmyRecruits::TArmyRecruits(GameContext& ctx) : ctx_(ctx) { InitializeForm(); }

TNation& TArmyRecruits::Nation() { return ctx_.state().nations[ctx_.state().turn]; }

std::string TArmyRecruits::CityName(int city) const {
  return ValidCity(city) ? std::string(Text(ctx_.state().cities[city].name)) : std::string();
}

void TArmyRecruits::InitializeForm() {
  unittype = -1;
  unitsize = 0;
  // Chooses cityno, which SetCityRecruits needs to filter by.
  FillRecruitCities();
  SetCityRecruits();
  lbl_newunit.clear();
  lbl_initcost.clear();
  lbl_runcost.clear();
}

void TArmyRecruits::FillRecruitCities() {
  const GameState& s = ctx_.state();
  const TNation& n = Nation();
  lbx_cities.Clear();
  citynos.clear();
  int citieswithrecruits = 0;
  for (int i = 0; i < citycount; ++i) {
    int c = n.citylist[i];
    if (!ValidCity(c)) continue;
    bool hasrecruits = std::any_of(std::begin(n.recruits), std::end(n.recruits),
                                   [c](const TRecruit& r) { return RecruitUsed(r) && r.city == c; });
    if (hasrecruits) ++citieswithrecruits;
    // A city holding recruits is listed whatever its fortification, so its units can still be
    // picked; the capital is listed even without any.
    if (hasrecruits || CurrentFortification(s.cities[c].fort) >= 75 || c == n.capital) {
      std::string name = CityName(c);
      // The lambda takes unsigned char because std::toupper is undefined for negative char values.
      if (IsCityCapital(s, c))
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::toupper(ch); });
      lbx_cities.Add(name);
      citynos.push_back(static_cast<int16_t>(c));
    }
  }
  if (!RecruitUsed(n.recruits[0])) {
    cityno = n.capital;
  } else {
    int bestscore = -1;
    cityno = n.capital;
    for (int16_t c : citynos) {
      // One point for being the capital and one per recruit. A capital with two recruits ties at 3
      // with a city that has three, and the one listed first wins, as only a higher score replaces
      // the best.
      int score = c == n.capital ? 1 : 0;
      for (const TRecruit& r : n.recruits)
        if (RecruitUsed(r) && r.city == c) ++score;
      if (score > bestscore) {
        bestscore = score;
        cityno = c;
      }
    }
  }
  // Added after the scoring, so that loop sees real cities only, and before the search below, so
  // the selected line number already counts this entry.
  if (citieswithrecruits > 1) {
    lbx_cities.Insert(0, "All cities");
    citynos.insert(citynos.begin(), -1);
  }
  auto it = std::find(citynos.begin(), citynos.end(), cityno);
  lbx_cities.SelectOnly(it == citynos.end() ? -1 : static_cast<int>(it - citynos.begin()));
}

std::string TArmyRecruits::RecruitLine(int slot) const {
  const GameState& s = ctx_.state();
  const TRecruit& r = s.nations[s.turn].recruits[slot];
  std::string line = ValidType(r.utype) ? std::string(Text(s.unittypes[r.utype].shortname)) : "";
  line += "  " + CommaNumberSigned(r.troops) + "  ";
  // Four steps of ready make one grade: 23 gives grade 5, while 40 or more gives no quality name.
  int grade = r.ready / 4;
  if (grade >= 0 && grade < 10) line += Text(s.qualitynames[grade]);
  if (cityno == -1) line += "  " + CityName(r.city);
  return line;
}

void TArmyRecruits::SetCityRecruits() {
  const TNation& n = Nation();
  // With all cities selected the label names the capital, where RecruitUnit then raises the unit.
  lbl_create = "Create unit at " + CityName(cityno == -1 ? n.capital : cityno);
  lbl_cityat = "Units at " + (cityno == -1 ? std::string("all cities") : CityName(cityno));
  lbx_units.Clear();
  slotnos.clear();
  for (int slot = 0; slot < recruitslots; ++slot) {
    const TRecruit& r = n.recruits[slot];
    if (!RecruitUsed(r) || (cityno != -1 && r.city != cityno)) continue;
    lbx_units.Add(RecruitLine(slot));
    slotnos.push_back(static_cast<int16_t>(slot));
  }
}

void TArmyRecruits::ChangeCity(int line) {
  if (line < 0 || line >= lbx_cities.Count() || line >= static_cast<int>(citynos.size())) return;
  lbx_cities.SelectOnly(line);
  cityno = citynos[line];
  SetCityRecruits();
}

void TArmyRecruits::NewUnitType(int type) {
  if (!ValidType(type)) return;
  unittype = static_cast<int16_t>(type);
  // Starts at a fifth of the maximum, the smallest size ChangeUnitSize allows.
  unitsize = static_cast<int16_t>(ctx_.state().unittypes[type].maxsize / 5);
  PrintNumbers();
}

void TArmyRecruits::ChangeUnitSize(SizeSpinner spinner, SpinDirection dir) {
  if (!ValidType(unittype)) return;
  int maxsize = ctx_.state().unittypes[unittype].maxsize;
  int size = unitsize + SpinChange(dir, spinner == SizeSpinner::ud_100s ? 100 : 1000);
  // With a maxsize of 5000 the size stays within 1000 to 5000: 4500 plus 1000 stops at 5000.
  unitsize = static_cast<int16_t>(std::max(maxsize / 5, std::min(maxsize, size)));
  PrintNumbers();
}

void TArmyRecruits::PrintNumbers() {
  // Until a type is chosen unittype is -1, which must not index unittypes.
  if (!ValidType(unittype)) return;
  const GameState& s = ctx_.state();
  lbl_newunit = std::string(Text(s.unittypes[unittype].shortname)) + CommaNumberTrim(unitsize);
  lbl_initcost = std::to_string(RecruitCost(s, unittype, unitsize));
  lbl_runcost = std::to_string(UnitUpkeep(s, unittype, unitsize));
}

void TArmyRecruits::RecruitUnit() {
  GameState& s = ctx_.state();
  TNation& n = Nation();
  // "All cities" raises its units at the capital.
  const int16_t city = cityno == -1 ? n.capital : cityno;
  const OrderResult raised = RaiseRecruit(ctx_, s.turn, city, unittype, unitsize);
  // A refused order ends here with both lists untouched; the number is read as a slot only after
  // success.
  if (!ShowOrderResult(ctx_, raised)) return;
  const int slot = raised.number;
  const TUnitType& t = s.unittypes[unittype];
  // Laid out like RecruitLine, with "not ready" in place of the quality name.
  std::string line = std::string(Text(t.shortname)) + "  " + CommaNumberSigned(unitsize) + "  not ready";
  if (cityno == -1) line += "  " + CityName(n.capital);
  lbx_units.Add(line);
  // The new line carries its slot, so that selecting it disbands this recruit and no other.
  slotnos.push_back(static_cast<int16_t>(slot));
  if (city != n.capital && (lbx_cities.Count() == 0 || lbx_cities.items[0] != "All cities")) {
    int line0 = lbx_cities.ItemIndex();
    lbx_cities.Insert(0, "All cities");
    citynos.insert(citynos.begin(), -1);
    lbx_cities.SelectOnly(line0 < 0 ? -1 : line0 + 1);
  }
}

void TArmyRecruits::MobilizeUnits() {
  if (lbx_units.SelCount() == 0) return;
  const TNation& n = Nation();
  bool failed = false;
  // Works through slotnos as it stood before the first order; the list is rebuilt only after the
  // loop, so line numbers and selection hold until then.
  for (int line = lbx_units.Count() - 1; line >= 0; --line) {
    if (!lbx_units.Selected(line) || line >= static_cast<int>(slotnos.size())) continue;
    int slot = slotnos[line];
    // A selected unit that is not ready is passed over without counting as a failure.
    if (n.recruits[slot].ready >= readyToMobilise && !MobiliseRecruit(ctx_, ctx_.state().turn, slot)) failed = true;
  }
  // One message covers however many units were refused.
  if (failed) ctx_.ui().ShowMessage("You cannot mobilise a unit at this time.");
  SetCityRecruits();
  ctx_.ui().RefreshForms();
}

void TArmyRecruits::DisbandUnits() {
  int count = lbx_units.SelCount();
  if (count == 0) return;
  // Asks once for the whole selection, before any slot is touched; any answer but Yes leaves
  // everything as it was.
  if (ctx_.ui().Confirm(DisbandQuestion(count)) != Answer::Yes) return;
  for (int line = lbx_units.Count() - 1; line >= 0; --line) {
    if (!lbx_units.Selected(line) || line >= static_cast<int>(slotnos.size())) continue;
    DisbandRecruit(ctx_.state(), ctx_.state().turn, slotnos[line]);
  }
  // The slots have changed, so lines and slotnos are built again from the nation's recruits.
  SetCityRecruits();
}

void TArmyRecruits::OK() {
  ctx_.ui().RefreshForms();
  closed_ = true;
}

}  // namespace marevast
