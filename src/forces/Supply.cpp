/*
 * Moves supplies and money between a unit and its neighbours, and sells fortification and repairs
 * against a national treasury. Each dialog takes its subject from the unit map selection, keeps -1
 * when nothing there qualifies, and then ignores its spinners. The supply dialog finds its
 * providers once, and the chosen one decides whether goods are transferred freely within the
 * nation or bought from another. Its spinners for transfers write straight to the game state,
 * whereas purchases, fortification and repairs gather an amount first and apply it on a button.
 * Label text is rebuilt from the state after each change.
 */
#include "forces/Supply.h"

#include <algorithm>

#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "state/WideArithmetic.h"

namespace marevast {

namespace {

std::string Percent(int value) { return std::to_string(value) + " %"; }

}  // namespace

// ---- Supply army / Supply fleet ----

TAFSupply::TAFSupply(GameContext& ctx, const UnitMapSelection& selection) : ctx_(ctx) {
  const GameState& s = ctx_.state();
  // An army wins when the selection names both an army and a fleet, so at most one of armyno and
  // fltno is ever set.
  if (ArmyInUse(s, selection.armynum)) {
    armyno = selection.armynum;
  } else if (FleetInUse(s, selection.fltnum)) {
    fltno = selection.fltnum;
  }
  InitializeForm();
}

void TAFSupply::InitializeForm() {
  // The army wording is already in the member initialisers, so only a fleet needs its labels
  // replaced.
  supplyarmy = armyno >= 0;
  if (!supplyarmy) {
    caption = "Supply fleet";
    helpcontext = 15;
    lbl_armyfleet = "Fleet's";
    lbl_afmoney = "Fleet's";
  }
  supps = 0;
  // The order matters: CityOrFleet reads the provider picked here, and PrintNumbers reads the
  // labels' source through it.
  FindProviders();
  CityOrFleet();
  PrintNumbers();
}

// Collects the neighbouring cities and fleets that can supply the unit, lists them and picks the
// first. It leaves both providers at -1 when there is no unit or it is off the map, and
// HasProvider then keeps the accessors from indexing with -1.
void TAFSupply::FindProviders() {
  const GameState& s = ctx_.state();
  citprv = fltprv = -1;
  std::fill(std::begin(provcities), std::end(provcities), int16_t{-1});
  std::fill(std::begin(provfleets), std::end(provfleets), int16_t{-1});
  lbx_providers.Clear();
  if (armyno < 0 && fltno < 0) return;
  TCoords sq = armyno >= 0 ? s.armies[armyno].crds : s.fleets[fltno].crds;
  if (!OnMap(sq)) return;
  const TNation& player = s.nations[s.turn];
  int cities = 0;
  VisitBlock(sq, [&](TCoords c) {
    int16_t city = CityAt(s, c);
    if (city < 0) return;
    int owner = s.cities[city].nat;
    // Foreign cities qualify too unless the nation on turn is at war with the owner; they sell
    // rather than transfer.
    if (owner < 0 || owner >= nationcount || player.relations[owner] == relWar) return;
    // There are two places: the first city found keeps the first, and a later one overwrites the
    // second.
    provcities[cities == 0 ? 0 : 1] = city;
    ++cities;
  });
  VisitBlock(sq, [&](TCoords c) {
    if (!IsFleetCode(s.Square(c))) return;
    int16_t fleet = FleetAt(s, c);
    // The fleet being supplied lies in its own block, so it must be excluded or it could trade
    // with itself.
    if (fleet < 0 || fleet == fltno || s.fleets[fleet].nat != s.turn) return;
    // Fills the first free place; once all three are taken, a further fleet replaces the third.
    int16_t* slot = std::find(std::begin(provfleets), std::end(provfleets), int16_t{-1});
    *(slot == std::end(provfleets) ? &provfleets[2] : slot) = fleet;
  });
  // The better stocked city comes first and so becomes the default provider.
  if (provcities[1] >= 0 && s.cities[provcities[1]].supply > s.cities[provcities[0]].supply)
    std::swap(provcities[0], provcities[1]);
  // Cities are listed before fleets, and ChangeProvider relies on this to turn a line back into an
  // array index.
  for (int16_t city : provcities)
    if (city >= 0) lbx_providers.Add(std::string(Text(s.cities[city].name)));
  for (int16_t fleet : provfleets)
    if (fleet >= 0) lbx_providers.Add("fleet");
  if (provcities[0] >= 0)
    citprv = provcities[0];
  else
    fltprv = provfleets[0];
  lbx_providers.visible = lbx_providers.Count() >= 2;
  if (lbx_providers.visible) lbx_providers.SelectOnly(0);
}

void TAFSupply::ChangeProvider(int line) {
  if (line < 0 || line >= lbx_providers.Count()) return;
  lbx_providers.SelectOnly(line);
  int cities = static_cast<int>(std::count_if(std::begin(provcities), std::end(provcities), [](int16_t c) { return c >= 0; }));
  if (line < cities) {
    citprv = provcities[line];
    fltprv = -1;
  } else {
    fltprv = provfleets[line - cities];
    citprv = -1;
  }
  CityOrFleet();
  PrintNumbers();
}

// Derives samenat, the labels and the visible group from the current provider, so it has to run
// after every change of provider. A fleet provider is always of the nation on turn, as
// FindProviders admits no other.
void TAFSupply::CityOrFleet() {
  const GameState& s = ctx_.state();
  if (fltprv >= 0) {
    samenat = true;
    lbl_onat = "Supplies on";
    lbl_prvname = "fleet";
    lbl_natfltno1 = "Fleet's";
    lbl_natfltno2 = "money";
  } else {
    lbl_natfltno1 = "National";
    lbl_natfltno2 = "balance";
    lbl_onat = "Supplies at";
    lbl_prvname = citprv >= 0 ? std::string(Text(s.cities[citprv].name)) : "";
    samenat = citprv >= 0 && s.cities[citprv].nat == s.turn;
  }
  transfergroupvisible = HasProvider() && samenat;
  purchasegroupvisible = HasProvider() && !samenat;
}

void TAFSupply::PrintNumbers() {
  GameState& s = ctx_.state();
  if (armyno < 0 && fltno < 0) return;
  lbl_prvsupps = HasProvider() ? std::to_string(ProviderSupply()) : "";
  lbl_afsupps = std::to_string(OwnSupply());
  lbl_buysupplies = std::to_string(supps);
  lbl_buycost = std::to_string(supps / 5);
  lbl_natbal = fltprv >= 0 ? std::to_string(s.fleets[fltprv].money) : CommaNumberSigned(s.nations[s.turn].money);
  lbl_money = std::to_string(OwnMoney());
}

// Returns a reference into the game state, so assigning to it changes the army or fleet itself.
// One of armyno and fltno must be set.
int16_t& TAFSupply::OwnSupply() {
  GameState& s = ctx_.state();
  return supplyarmy ? s.armies[armyno].supply : s.fleets[fltno].supply;
}

int16_t& TAFSupply::OwnMoney() {
  GameState& s = ctx_.state();
  return supplyarmy ? s.armies[armyno].money : s.fleets[fltno].money;
}

// A provider must be chosen, since without a fleet the city index is used unchecked.
int16_t& TAFSupply::ProviderSupply() {
  GameState& s = ctx_.state();
  return fltprv >= 0 ? s.fleets[fltprv].supply : s.cities[citprv].supply;
}

// An army of 5,000 men can hold 5000 / 100 + 1 = 51, so with 45 aboard there is room for 6. A unit
// above its capacity has room 0, never a negative amount.
int32_t TAFSupply::OwnFreeCapacity() const {
  const GameState& s = ctx_.state();
  int32_t room = supplyarmy ? ArmySupplyCapacity(TotalTroops(s, armyno)) - s.armies[armyno].supply
                            : FleetSupplyCapacity(s.fleets[fltno].ships) - s.fleets[fltno].supply;
  return std::max<int32_t>(0, room);
}

// A positive change moves supplies from the provider to the unit, a negative one moves them back.
void TAFSupply::ChangeSupply(SupplySpinner spinner, SpinDirection dir) {
  if (!HasProvider() || !samenat) return;
  GameState& s = ctx_.state();
  int32_t change = SpinChange(dir, spinner == SupplySpinner::ud_supp10 ? 10 : 100);
  if (change < 0) {
    // Both limits are negated here, so max picks the smaller movement: a step of -100 with 30 held
    // becomes -30.
    change = std::max<int32_t>(change, -std::max<int32_t>(0, OwnSupply()));
    if (fltprv >= 0) {
      // A provider fleet already above its capacity takes nothing back.
      int32_t room = std::max<int32_t>(0, FleetSupplyCapacity(s.fleets[fltprv].ships) - s.fleets[fltprv].supply);
      change = std::max<int32_t>(change, -room);
    }
  } else {
    change = std::min<int32_t>(change, std::max<int32_t>(0, ProviderSupply()));
    change = std::min<int32_t>(change, OwnFreeCapacity());
  }
  // The same change is added on one side and taken from the other, so the total stays constant.
  OwnSupply() = static_cast<int16_t>(OwnSupply() + change);
  ProviderSupply() = static_cast<int16_t>(ProviderSupply() - change);
  PrintNumbers();
}

// Moves money at once; with a city as provider the other side is the national treasury, not the
// city. A unit holding 950 talents receives only 50 from a step of 100.
void TAFSupply::ChangeMoney(MoneySpinner spinner, SpinDirection dir) {
  if (!HasProvider() || !samenat) return;
  GameState& s = ctx_.state();
  int32_t amount = spinner == MoneySpinner::ud_mon10 ? 10 : 100;
  int32_t& treasury = s.nations[s.turn].money;
  // Limits never fall below 0, so a holder already above 1000 talents neither gives nor takes by
  // way of a negative limit.
  if (dir == SpinDirection::Up) {
    amount = std::min<int32_t>(amount, std::max(0, maxCarriedMoney - OwnMoney()));
    if (fltprv >= 0) {
      amount = std::min<int32_t>(amount, std::max<int32_t>(0, s.fleets[fltprv].money));
      s.fleets[fltprv].money = static_cast<int16_t>(s.fleets[fltprv].money - amount);
    } else {
      treasury -= amount;
    }
    OwnMoney() = static_cast<int16_t>(OwnMoney() + amount);
  } else {
    amount = std::min<int32_t>(amount, std::max<int32_t>(0, OwnMoney()));
    if (fltprv >= 0) {
      amount = std::min<int32_t>(amount, std::max(0, maxCarriedMoney - s.fleets[fltprv].money));
      s.fleets[fltprv].money = static_cast<int16_t>(s.fleets[fltprv].money + amount);
    } else {
      treasury += amount;
    }
    OwnMoney() = static_cast<int16_t>(OwnMoney() - amount);
  }
  PrintNumbers();
}

void TAFSupply::ChangeBuyAmount(BuySpinner spinner, SpinDirection dir) {
  if (citprv < 0 || samenat) return;
  const GameState& s = ctx_.state();
  // The spinner adjusts the total to be bought, which is then cut to the city's stock, the unit's
  // room and its money. Five supplies cost one talent, so 7 talents allow at most 35.
  int32_t amount = std::max(0, supps + SpinChange(dir, spinner == BuySpinner::ud_buy10 ? 10 : 100));
  amount = std::min<int32_t>(amount, s.cities[citprv].supply);
  amount = std::min<int32_t>(amount, OwnFreeCapacity());
  amount = std::min<int32_t>(amount, OwnMoney() * 5);
  // A city without supplies or a holder in debt buys nothing (never a negative amount).
  supps = static_cast<int16_t>(std::max<int32_t>(0, amount));
  PrintNumbers();
}

void TAFSupply::TransferSupply() {
  if (citprv < 0 || samenat) return;
  GameState& s = ctx_.state();
  TCity& city = s.cities[citprv];
  // Mend: the amount set on the spinner survives a change of provider, so it may exceed what
  // the city now chosen holds; buying it all would leave that city's supply below 0.
  supps = static_cast<int16_t>(std::clamp<int32_t>(supps, 0, std::max<int16_t>(0, city.supply)));
  OwnSupply() = static_cast<int16_t>(OwnSupply() + supps);
  city.supply = static_cast<int16_t>(city.supply - supps);
  // The seller's treasury gains the same whole-number price the unit pays below; 14 supplies cost
  // 2 talents.
  if (city.nat >= 0 && city.nat < nationcount) AddToTreasury(s.nations[city.nat].money, supps / 5);
  OwnMoney() = static_cast<int16_t>(OwnMoney() - supps / 5);
  // Cleared only after both payments, which are worked out from it.
  supps = 0;
  PrintNumbers();
}

void TAFSupply::OK() { closed_ = true; }

// ---- Fortify city ----

TFortifyCity::TFortifyCity(GameContext& ctx, const UnitMapSelection& selection) : ctx_(ctx) {
  if (ValidCity(selection.citynum)) cityno = selection.citynum;
  InitializeForm();
}

void TFortifyCity::InitializeForm() {
  fortinc = 0;
  if (cityno < 0) return;
  const TCity& city = ctx_.state().cities[cityno];
  caption = "Fortify " + std::string(Text(city.name));
  lbl_initfort = Percent(city.fort);
  PrintNumbers();
}

void TFortifyCity::PrintNumbers() {
  if (cityno < 0) return;
  const TCity& city = ctx_.state().cities[cityno];
  lbl_newfort = Percent(city.fort + fortinc);
  lbl_cost = std::to_string(static_cast<int32_t>(city.pop) * fortinc);
}

void TFortifyCity::ChangeFortification(Spinner spinner, SpinDirection dir) {
  if (cityno < 0) return;
  const TCity& city = ctx_.state().cities[cityno];
  int increment = fortinc + SpinChange(dir, spinner == Spinner::ud_1s ? 1 : 10);
  // The increment stops at 100 % in total: at 95 %, a step of 10 gives 5. While work is under way
  // fort is above 100, the limit is negative and the increment stays 0.
  fortinc = static_cast<int16_t>(std::max(0, std::min(increment, 100 - city.fort)));
  PrintNumbers();
}

void TFortifyCity::OK() {
  if (cityno >= 0 && fortinc > 0) {
    GameState& s = ctx_.state();
    TCity& city = s.cities[cityno];
    // The ordered increase is stored in the hundreds and leaves the current percentage readable as
    // fort mod 100. Ordering 20 at 40 % gives 2040, which still reads as 40.
    city.fort = static_cast<int16_t>(city.fort + fortinc * 100);
    // The price is population times percentage points, widened to 64 bits before multiplying and
    // passed as a negative amount.
    AddToTreasury(s.nations[s.turn].money, -(int64_t{city.pop} * fortinc));
  }
  closed_ = true;
}

void TFortifyCity::Cancel() { closed_ = true; }

// ---- Repair fleet ----

TRepairFleet::TRepairFleet(GameContext& ctx, const UnitMapSelection& selection) : ctx_(ctx) {
  if (FleetInUse(ctx_.state(), selection.fltnum)) fltno = selection.fltnum;
  InitializeForm();
}

void TRepairFleet::InitializeForm() {
  repinc = 0;
  if (fltno < 0) return;
  lbl_initrep = Percent(ctx_.state().fleets[fltno].cond);
  PrintNumbers();
}

void TRepairFleet::PrintNumbers() {
  if (fltno < 0) return;
  const TFleet& f = ctx_.state().fleets[fltno];
  lbl_newrep = Percent(f.cond + repinc);
  // Each percentage point costs a fifth of a talent per ship, rounded down over the whole order:
  // 12 ships repaired by 10 cost 24.
  lbl_cost = std::to_string(f.ships * repinc / 5);
}

void TRepairFleet::ChangeRepair(Spinner spinner, SpinDirection dir) {
  if (fltno < 0) return;
  const TFleet& f = ctx_.state().fleets[fltno];
  int increment = repinc + SpinChange(dir, spinner == Spinner::ud_1s ? 1 : 10);
  // A fleet at 70 % can be raised by 30 at most, and spinning down stops at 0.
  repinc = static_cast<int16_t>(std::max(0, std::min(increment, 100 - f.cond)));
  PrintNumbers();
}

void TRepairFleet::OK() {
  // Confirming with no increment only closes the dialog, so the fleet keeps its moves.
  if (fltno >= 0 && repinc > 0) {
    GameState& s = ctx_.state();
    TFleet& f = s.fleets[fltno];
    f.cond = static_cast<int16_t>(f.cond + repinc);
    f.moves = 0;
    // Uses the same formula as the cost label, so the charge equals the figure shown.
    if (f.nat >= 0 && f.nat < nationcount) AddToTreasury(s.nations[f.nat].money, -(f.ships * repinc / 5));
  }
  closed_ = true;
}

void TRepairFleet::Cancel() { closed_ = true; }

}  // namespace marevast
