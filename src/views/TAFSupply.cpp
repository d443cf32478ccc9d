/*
 * Keeps the supply dialog's fields and label texts in step with the game state. The holder, an
 * army or a fleet, is fixed at construction; the squares about it give up to two cities and three
 * fleets as providers, one of which is current. CityOrFleet sets samenat for that provider, which
 * decides whether the handlers may move stores or only buy, so it has to run after each change of
 * provider. The handlers pass their changes on as orders, and PrintNumbers then reads the results
 * back from the state.
 */
#include "views/TAFSupply.h"

#include <algorithm>

#include "forces/ForceLimits.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"

namespace marevast {

TAFSupply::TAFSupply(GameContext& ctx, int army, int fleet) : ctx_(ctx) {
  const GameState& s = ctx_.state();
  if (ArmyInUse(s, army)) {
    armyno = static_cast<int16_t>(army);
  } else if (FleetInUse(s, fleet)) {
    fltno = static_cast<int16_t>(fleet);
  }
  InitializeForm();
}

void TAFSupply::InitializeForm() {
  supplyarmy = armyno >= 0;
  // The members start with the army's texts, so only a fleet has to replace them.
  if (!supplyarmy) {
    caption = "Supply fleet";
    helpcontext = 15;
    lbl_armyfleet = "Fleet's";
    lbl_afmoney = "Fleet's";
  }
  supps = 0;
  // Sets citprv or fltprv, which the two calls after it read.
  FindProviders();
  CityOrFleet();
  PrintNumbers();
}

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
    if (owner < 0 || owner >= nationcount || player.relations[owner] == relWar) return;
    // The first city keeps slot 0 and each further one goes into slot 1, so of three cities the
    // first and the last found remain.
    provcities[cities == 0 ? 0 : 1] = city;
    ++cities;
  });
  VisitBlock(sq, [&](TCoords c) {
    if (!IsFleetCode(s.Square(c))) return;
    int16_t fleet = FleetAt(s, c);
    // Only other fleets of the nation on turn qualify; the fleet being supplied cannot be its own
    // provider.
    if (fleet < 0 || fleet == fltno || s.fleets[fleet].nat != s.turn) return;
    // Takes the first free slot; once all three are taken, a further fleet replaces the third.
    int16_t* slot = std::find(std::begin(provfleets), std::end(provfleets), int16_t{-1});
    *(slot == std::end(provfleets) ? &provfleets[2] : slot) = fleet;
  });
  // The city with the larger supply comes first and so becomes the provider the dialog opens with.
  if (provcities[1] >= 0 && s.cities[provcities[1]].supply > s.cities[provcities[0]].supply)
    std::swap(provcities[0], provcities[1]);
  // ChangeProvider relies on this order: all cities first, then the fleets.
  for (int16_t city : provcities)
    if (city >= 0) lbx_providers.Add(std::string(Text(s.cities[city].name)));
  for (int16_t fleet : provfleets)
    if (fleet >= 0) lbx_providers.Add("fleet");
  // With neither city nor fleet found, provfleets[0] is still -1 and no provider is set.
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
  int cities =
      static_cast<int>(std::count_if(std::begin(provcities), std::end(provcities), [](int16_t c) { return c >= 0; }));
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

void TAFSupply::CityOrFleet() {
  const GameState& s = ctx_.state();
  samenat = Provider().Any() && SharesStores(s, s.turn, Provider());
  if (fltprv >= 0) {
    lbl_onat = "Supplies on";
    lbl_prvname = "fleet";
    lbl_natfltno1 = "Fleet's";
    lbl_natfltno2 = "money";
  } else {
    lbl_natfltno1 = "National";
    lbl_natfltno2 = "balance";
    lbl_onat = "Supplies at";
    lbl_prvname = citprv >= 0 ? std::string(Text(s.cities[citprv].name)) : "";
  }
  // Without a provider both groups are hidden; with one, exactly one group shows.
  transfergroupvisible = Provider().Any() && samenat;
  purchasegroupvisible = Provider().Any() && !samenat;
}

void TAFSupply::PrintNumbers() {
  GameState& s = ctx_.state();
  if (armyno < 0 && fltno < 0) return;
  lbl_prvsupps = Provider().Any() ? std::to_string(ProvidedSupply(s, Provider())) : "";
  lbl_afsupps = std::to_string(HeldSupply(s, Holder()));
  lbl_buysupplies = std::to_string(supps);
  lbl_buycost = std::to_string(SupplyPrice(supps));
  // A city provider shows the balance of the nation on turn, even when the city is another
  // nation's.
  lbl_natbal = fltprv >= 0 ? std::to_string(s.fleets[fltprv].money) : CommaNumberSigned(s.nations[s.turn].money);
  lbl_money = std::to_string(HeldMoney(s, Holder()));
}

void TAFSupply::ChangeSupply(SupplySpinner spinner, SpinDirection dir) {
  if (!Provider().Any() || !samenat) return;
  // The order's result is not looked at: the labels are printed from the state again, so they show
  // what was really moved.
  MoveSupplies(ctx_, ctx_.state().turn, Holder(), Provider(),
               SpinChange(dir, spinner == SupplySpinner::ud_supp10 ? 10 : 100));
  PrintNumbers();
}

void TAFSupply::ChangeMoney(MoneySpinner spinner, SpinDirection dir) {
  if (!Provider().Any() || !samenat) return;
  MoveMoney(ctx_, ctx_.state().turn, Holder(), Provider(),
            SpinChange(dir, spinner == MoneySpinner::ud_mon10 ? 10 : 100));
  PrintNumbers();
}

void TAFSupply::ChangeBuyAmount(BuySpinner spinner, SpinDirection dir) {
  if (citprv < 0 || samenat) return;
  // Passes the wanted total, not the step, and keeps the amount returned. Nothing is bought until
  // TransferSupply.
  supps = SuppliesForSale(ctx_.state(), Holder(), citprv,
                          supps + SpinChange(dir, spinner == BuySpinner::ud_buy10 ? 10 : 100));
  PrintNumbers();
}

void TAFSupply::TransferSupply() {
  if (citprv < 0 || samenat) return;
  BuySupplies(ctx_, ctx_.state().turn, Holder(), citprv, supps);
  // Starts the next purchase from nothing, so that a second press does not repeat this one.
  supps = 0;
  PrintNumbers();
}

void TAFSupply::OK() { closed_ = true; }

}  // namespace marevast
