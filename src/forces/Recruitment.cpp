#include "forces/Recruitment.h"

#include <algorithm>
#include <cctype>

#include "forces/Orders.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "state/WideArithmetic.h"

namespace marevast {

namespace {

const char* const battalionWords[unittypecount] = {"Foot", "Guards", "Bowmen", "Lancers", "Dragoons"};

bool RecruitUsed(const TRecruit& r) { return r.troops > 0; }

// The number a unit's name begins with (after leading blanks), 0 when it begins with no digit.
int LeadingNumber(std::string_view name) {
  std::size_t i = 0;
  while (i < name.size() && name[i] == ' ') ++i;
  int n = 0;
  for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) {
    n = n * 10 + (name[i] - '0');
    if (n > 1000000) break;  // far beyond any unit number; keeps the sum in range
  }
  return n;
}

bool NumberTaken(const GameState& s, int nation, int type, int n, int army, int slot) {
  for (int a = 0, total = ArmiesInUse(s); a < total; ++a) {
    if (s.armies[a].nat != nation) continue;
    for (int u = 0; u < armyunitslots; ++u) {
      const TArmyUnit& unit = s.armies[a].units[u];
      if (unit.troops < 1) break;
      if (a == army && u == slot) continue;  // the unit being named
      if (unit.merc == 0 && unit.utype == type && LeadingNumber(Text(unit.name)) == n) return true;
    }
  }
  return false;
}

}  // namespace

int16_t CurrentFortification(int16_t fort) { return fort <= 100 ? fort : static_cast<int16_t>(fort % 100); }

int16_t MobRateAfterRecruit(int16_t mobrate, int32_t population, int32_t troops) {
  if (population <= 0) return mobrate;
  return static_cast<int16_t>(std::min<int32_t>(100, mobrate + troops * 1000 / population + 1));
}

int16_t MobRateAfterDisband(int16_t mobrate, int32_t population, int32_t troops) {
  if (population <= 0) return mobrate;
  return static_cast<int16_t>(std::max<int32_t>(0, mobrate - troops * 1000 / population - 1));
}

MobiliseTarget FindMobiliseArmy(const GameState& s, int nation, int slot) {
  if (!ValidNation(nation) || slot < 0 || slot >= recruitslots) return {};
  const TRecruit& r = s.nations[nation].recruits[slot];
  if (!ValidCity(r.city)) return {};
  TCoords city = s.cities[r.city].crds;
  bool computer = s.nations[nation].human == 0;
  int kept = -1;
  for (int a = 0, total = ArmiesInUse(s); a < total; ++a) {
    const TArmy& army = s.armies[a];
    if (army.nat != nation) continue;
    int d = SquareDistance(army.crds, city);
    if (computer ? d < 6 : d == 1) kept = a;
  }
  if (kept < 0) return {};
  int16_t count = UnitCount(s, kept);
  if (count >= armyunitslots || TotalTroops(s, kept) + r.troops > maxArmyTroops) return {};
  return MobiliseTarget{static_cast<int16_t>(kept), count};
}

bool MobiliseRecruit(GameContext& ctx, int nation, int slot) {
  GameState& s = ctx.state();
  if (!ValidNation(nation) || slot < 0 || slot >= recruitslots) return false;
  TRecruit r = s.nations[nation].recruits[slot];
  if (!RecruitUsed(r) || !ValidCity(r.city)) return false;
  MobiliseTarget target = FindMobiliseArmy(s, nation, slot);
  if (target.army < 0) {
    target.army = NewArmyNear(ctx, nation, s.cities[r.city].crds);
    target.slot = 0;
    if (target.army < 0) return false;
  }
  TArmyUnit& unit = s.armies[target.army].units[target.slot];
  unit.merc = 0;
  unit.troops = r.troops;
  unit.utype = r.utype;
  unit.quality = static_cast<int16_t>(r.ready / 4);
  NameArmyUnit(s, target.army, target.slot);
  RemoveRecruit(s, nation, slot);
  SetArmySquare(ctx, target.army);
  return true;
}

int16_t NewArmyNear(GameContext& ctx, int nation, TCoords square) {
  GameState& s = ctx.state();
  if (!ValidNation(nation) || !OnMap(square)) return -1;
  TCoords c = square;
  NearSquare(s, c, true);
  if (c.xcrd < 0 || s.armiestotal >= armyLimitForNew) return -1;
  int16_t number = s.armiestotal;
  s.armiestotal = static_cast<int16_t>(number + 1);
  TArmy& a = s.armies[number];
  a = TArmy{};
  a.crds = c;
  a.nat = static_cast<int16_t>(nation);
  a.moves = s.nations[nation].human == 0 ? 1 : 0;
  a.under = s.Square(c);
  a.supply = 0;
  a.money = 0;
  a.morale = 59;
  WriteSquare(ctx, c, static_cast<int16_t>(codeArmyBase + nation));
  return number;
}

std::string OrdinalNumber(int n) {
  const char* suffix = "th ";
  int lasttwo = n % 100;
  if (lasttwo < 11 || lasttwo > 13) {
    switch (n % 10) {
      case 1: suffix = "st "; break;
      case 2: suffix = "nd "; break;
      case 3: suffix = "rd "; break;
      default: break;
    }
  }
  return std::to_string(n) + suffix;
}

void NameArmyUnit(GameState& s, int army, int slot) {
  if (army < 0 || army >= maxarmies || slot < 0 || slot >= armyunitslots) return;
  TArmyUnit& unit = s.armies[army].units[slot];
  int type = unit.utype;
  int n = 1;
  while (n < 99 && NumberTaken(s, s.armies[army].nat, type, n, army, slot)) ++n;
  std::string word = ValidType(type) ? battalionWords[type] : "";
  SetText(unit.name, OrdinalNumber(n) + word + " Battalion");
}

void RemoveRecruit(GameState& s, int nation, int slot) {
  if (!ValidNation(nation) || slot < 0 || slot >= recruitslots) return;
  TRecruit* r = s.nations[nation].recruits;
  for (int i = slot; i < recruitslots - 1; ++i) r[i] = r[i + 1];
  r[recruitslots - 1].troops = 0;
}

int16_t FleetBuildCity(const GameState& s, int nation) {
  if (!ValidNation(nation)) return -1;
  int capital = s.nations[nation].capital;
  if (!ValidCity(capital)) return -1;  // a nation without a capital holds no city to build at
  TCoords home = s.cities[capital].crds;
  int best = -1, bestdistance = 1000;
  for (int c = 0; c < citycount; ++c) {
    const TCity& city = s.cities[c];
    if (city.nat != nation || !OnMap(city.crds) || EasternWaters(city.crds)) continue;
    TCoords water = city.crds;
    NearSquare(s, water, false);
    if (water.xcrd < 0) continue;
    int distance = SquareDistance(city.crds, home);
    for (int f = 0, total = FleetsInUse(s); f < total; ++f) {
      const TFleet& fleet = s.fleets[f];
      if (fleet.nat == nation && fleet.weekno >= 0 && fleet.cond == c) distance = 2000;
    }
    if (distance < bestdistance) {
      bestdistance = distance;
      best = c;
    }
  }
  return static_cast<int16_t>(best);
}

int16_t OrderFleet(GameState& s, int nation, int city, int ships) {
  if (!ValidNation(nation) || !ValidCity(city) || s.fleetstotal < 0 || s.fleetstotal >= maxfleets) return -1;
  int16_t number = s.fleetstotal;
  s.fleetstotal = static_cast<int16_t>(number + 1);
  TFleet& f = s.fleets[number];
  f = TFleet{};
  f.crds = s.cities[city].crds;  // not on the map until launched
  f.route = TCoords{-1, -1};
  f.nat = static_cast<int16_t>(nation);
  f.cond = static_cast<int16_t>(city);
  f.army = -1;
  f.ships = static_cast<int16_t>(ships);
  f.weekno = 24;
  AddToTreasury(s.nations[nation].money, -(ships * 10));
  return number;
}

bool BuildFleetOpeningChecks(GameContext& ctx) {
  GameState& s = ctx.state();
  int nation = s.turn;
  if (!ValidNation(nation)) return false;
  bool announced = false;
  for (int f = 0, total = FleetsInUse(s); f < total; ++f) {
    const TFleet& fleet = s.fleets[f];
    if (fleet.nat != nation || fleet.weekno < 0) continue;
    std::string city = ValidCity(fleet.cond) ? std::string(Text(s.cities[fleet.cond].name)) : "";
    ctx.ui().ShowMessage("A fleet of " + std::to_string(fleet.ships) + " ships will be ready in " +
                         std::to_string(fleet.weekno) + " weeks at " + city + ".");
    announced = true;
  }
  if (FleetBuildCity(s, nation) < 0) {
    ctx.ui().ShowMessage(announced ? "You do not have a free coastal city at this time."
                                   : "Only nations with coastal cities can build fleets.");
    return false;
  }
  // 99 fleets leave room for exactly one more; a full table (100) is refused as well.
  if (s.fleetstotal >= fleetLimitForOrder) {
    ctx.ui().ShowMessage("You cannot build a fleet at this time.");
    return false;
  }
  return true;
}

// ---- Army recruits ----

TArmyRecruits::TArmyRecruits(GameContext& ctx) : ctx_(ctx) { InitializeForm(); }

TNation& TArmyRecruits::Nation() { return ctx_.state().nations[ctx_.state().turn]; }

std::string TArmyRecruits::CityName(int city) const {
  return ValidCity(city) ? std::string(Text(ctx_.state().cities[city].name)) : std::string();
}

void TArmyRecruits::InitializeForm() {
  unittype = -1;
  unitsize = 0;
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
    if (hasrecruits || CurrentFortification(s.cities[c].fort) >= 75 || c == n.capital) {
      std::string name = CityName(c);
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
      int score = c == n.capital ? 1 : 0;
      for (const TRecruit& r : n.recruits)
        if (RecruitUsed(r) && r.city == c) ++score;
      if (score > bestscore) {
        bestscore = score;
        cityno = c;
      }
    }
  }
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
  int grade = r.ready / 4;
  if (grade >= 0 && grade < 10) line += Text(s.qualitynames[grade]);
  if (cityno == -1) line += "  " + CityName(r.city);
  return line;
}

void TArmyRecruits::SetCityRecruits() {
  const TNation& n = Nation();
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
  unitsize = static_cast<int16_t>(ctx_.state().unittypes[type].maxsize / 5);
  PrintNumbers();
}

void TArmyRecruits::ChangeUnitSize(SizeSpinner spinner, SpinDirection dir) {
  if (!ValidType(unittype)) return;
  int maxsize = ctx_.state().unittypes[unittype].maxsize;
  int size = unitsize + SpinChange(dir, spinner == SizeSpinner::ud_100s ? 100 : 1000);
  unitsize = static_cast<int16_t>(std::max(maxsize / 5, std::min(maxsize, size)));
  PrintNumbers();
}

void TArmyRecruits::PrintNumbers() {
  if (!ValidType(unittype)) return;
  const TUnitType& t = ctx_.state().unittypes[unittype];
  lbl_newunit = std::string(Text(t.shortname)) + CommaNumberTrim(unitsize);
  lbl_initcost = std::to_string(unitsize / 200 * t.initcost);
  lbl_runcost = std::to_string(unitsize / 200 * t.runcost);
}

void TArmyRecruits::RecruitUnit() {
  GameState& s = ctx_.state();
  TNation& n = Nation();
  // "All cities" raises its units at the capital.
  const int16_t city = cityno == -1 ? n.capital : cityno;
  const OrderResult raised = RaiseRecruit(ctx_, s.turn, city, unittype, unitsize);
  if (!ShowOrderResult(ctx_, raised)) return;
  const int slot = raised.number;
  const TUnitType& t = s.unittypes[unittype];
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
  for (int line = lbx_units.Count() - 1; line >= 0; --line) {
    if (!lbx_units.Selected(line) || line >= static_cast<int>(slotnos.size())) continue;
    int slot = slotnos[line];
    if (n.recruits[slot].ready >= readyToMobilise && !MobiliseRecruit(ctx_, ctx_.state().turn, slot)) failed = true;
  }
  if (failed) ctx_.ui().ShowMessage("You cannot mobilise a unit at this time.");
  SetCityRecruits();
  ctx_.ui().RefreshForms();
}

void TArmyRecruits::DisbandUnits() {
  int count = lbx_units.SelCount();
  if (count == 0) return;
  std::string question = "Are you sure you want to disband " + std::to_string(count) + " unit" + (count > 1 ? "s" : "") + ".";
  if (ctx_.ui().Confirm(question) != Answer::Yes) return;
  TNation& n = Nation();
  for (int line = lbx_units.Count() - 1; line >= 0; --line) {
    if (!lbx_units.Selected(line) || line >= static_cast<int>(slotnos.size())) continue;
    int slot = slotnos[line];
    n.mobrate = MobRateAfterDisband(n.mobrate, n.population, n.recruits[slot].troops);
    RemoveRecruit(ctx_.state(), ctx_.state().turn, slot);
  }
  SetCityRecruits();
}

void TArmyRecruits::OK() {
  ctx_.ui().RefreshForms();
  closed_ = true;
}

// ---- Build fleet ----

TBuildFleet::TBuildFleet(GameContext& ctx) : ctx_(ctx) { InitializeForm(); }

void TBuildFleet::InitializeForm() {
  cityno = FleetBuildCity(ctx_.state(), ctx_.state().turn);
  shipstot = 0;
  PrintNumbers();
}

void TBuildFleet::ChangeFleetSize(SizeSpinner spinner, SpinDirection dir) {
  int ships = shipstot + SpinChange(dir, spinner == SizeSpinner::ud_1s ? 1 : 10);
  shipstot = static_cast<int16_t>(std::max(10, std::min<int>(maxFleetShips, ships)));
  PrintNumbers();
}

void TBuildFleet::PrintNumbers() {
  lbl_ships = std::to_string(shipstot);
  lbl_initcost = CommaNumberSigned(shipstot * 10);
  lbl_runcost = std::to_string(shipstot * 3);
  lbl_capacity = CommaNumberSigned(shipstot * shipRoom);
}

void TBuildFleet::OK() {
  GameState& s = ctx_.state();
  if (shipstot > 0 && ValidCity(cityno) && OrderFleet(s, s.turn, cityno, shipstot) >= 0) {
    ctx_.ui().ShowMessage("The fleet will be built at " + std::string(Text(s.cities[cityno].name)) + ".");
    ctx_.ui().RefreshForms();
  }
  closed_ = true;
}

void TBuildFleet::Cancel() { closed_ = true; }

}  // namespace marevast
