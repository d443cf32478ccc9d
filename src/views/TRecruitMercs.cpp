/*
 * Lists the mercenary bands waiting at the city near an army and hires the selected one. Line i of
 * the list box stands for the band in bandnos[i], so both must change together. ChangeUnit has to
 * select a line before RecruitMercUnit can act, and each hire clears that selection.
 */
#include "views/TRecruitMercs.h"

#include <algorithm>

#include "forces/Orders.h"
#include "state/MercenaryMarket.h"
#include "state/SharedOps.h"

namespace marevast {

TRecruitMercs::TRecruitMercs(GameContext& ctx, int army) : ctx_(ctx) {
  // An army not in use leaves armyno at -1, on which InitializeForm stops with an empty list.
  if (ArmyInUse(ctx_.state(), army)) armyno = static_cast<int16_t>(army);
  InitializeForm();
}

std::string TRecruitMercs::BandLine(int band) const {
  const GameState& s = ctx_.state();
  const TMercBand& b = s.MercBand(band);
  std::string line;
  if (b.mname >= 0 && b.mname < mercnamecount) line += Text(s.mercnames[b.mname]);
  line += "  ";
  if (ValidType(b.utype)) line += Text(s.unittypes[b.utype].shortname);
  line += "  " + CommaNumberSigned(b.troops) + "  ";
  if (b.quality >= 0 && b.quality < 10) line += Text(s.qualitynames[b.quality]);
  return line;
}

void TRecruitMercs::InitializeForm() {
  const GameState& s = ctx_.state();
  unitno = -1;
  std::fill(std::begin(bandnos), std::end(bandnos), int16_t{-1});
  lbx_mercs.Clear();
  if (armyno < 0) return;
  cityno = BandCityNear(s, armyno);
  if (cityno < 0) return;
  const TCity& city = s.cities[cityno];
  lbl_city = "Units at " + std::string(Text(city.name));
  fltno = CarryingFleet(s, armyno);
  int listed = 0;
  for (int band = 0; band < mercbandcount; ++band) {
    const TMercBand& b = s.MercBand(band);
    // A band belongs to the city when it stands on exactly the city's square.
    if (!BandInUse(b) || !(b.crds == city.crds)) continue;
    // After the tenth, every further band takes the tenth place.
    bandnos[std::min(listed, maxlines - 1)] = static_cast<int16_t>(band);
    ++listed;
  }
  for (int16_t band : bandnos)
    if (band >= 0) lbx_mercs.Add(BandLine(band));
}

void TRecruitMercs::ChangeUnit(int line) {
  if (line < 0 || line >= lbx_mercs.Count() || bandnos[line] < 0) return;
  const GameState& s = ctx_.state();
  lbx_mercs.SelectOnly(line);
  unitno = static_cast<int16_t>(line);
  const TMercBand& b = s.MercBand(bandnos[line]);
  int32_t runcost = ValidType(b.utype) ? s.unittypes[b.utype].runcost : 0;
  // Multiplying before dividing keeps the precision: 500 troops at runcost 20 and quality 6 give
  // 60000 / 1000 = 60.
  lbl_cost = std::to_string(b.troops * runcost * b.quality / 1000);
}

void TRecruitMercs::RecruitMercUnit() {
  if (unitno < 0 || unitno >= maxlines || bandnos[unitno] < 0 || armyno < 0) return;
  // Counted before hiring, this is the slot the new unit will take; if it is the last one, the
  // army is full afterwards and the dialog closes.
  const int slot = UnitCount(ctx_.state(), armyno);
  if (!ShowOrderResult(ctx_, HireBand(ctx_, armyno, bandnos[unitno]))) return;
  // The later bands move up one place to match the line deleted from the list box.
  for (int i = unitno; i < maxlines - 1; ++i) bandnos[i] = bandnos[i + 1];
  bandnos[maxlines - 1] = -1;
  lbx_mercs.Delete(unitno);
  unitno = -1;
  lbl_cost = "0";
  if (slot == armyunitslots - 1 || lbx_mercs.Count() == 0) OK();
}

void TRecruitMercs::OK() { closed_ = true; }

}  // namespace marevast
