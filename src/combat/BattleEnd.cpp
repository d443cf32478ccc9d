#include "combat/BattleEnd.h"

#include <algorithm>
#include <cstdlib>

#include "combat/StrategicCombat.h"
#include "state/SharedOps.h"
#include "state/WideArithmetic.h"

namespace marevast {

namespace {

std::string NationName(const GameState& s, int n) { return ValidNation(n) ? std::string(Text(s.nations[n].name)) : std::string(); }

// Troops of an army's unit slots, or of a side's battle records, summed by type into five
// numbers and their total.
std::array<int32_t, 6> ByType(const TArmyUnit* units) {
  std::array<int32_t, 6> sums{};
  for (int k = 0; k < armyunitslots; ++k) {
    if (units[k].troops <= 0) continue;
    sums[std::clamp<int>(units[k].utype, 0, unittypecount - 1)] += units[k].troops;
    sums[5] += units[k].troops;
  }
  return sums;
}

std::array<int32_t, 6> ByType(const TBattleUnit* records) {
  std::array<int32_t, 6> sums{};
  for (int k = 0; k < armyunitslots; ++k) {
    if (records[k].troops <= 0) continue;
    sums[std::clamp<int>(records[k].utype, 0, unittypecount - 1)] += records[k].troops;
    sums[5] += records[k].troops;
  }
  return sums;
}

}  // namespace

int64_t NationArmyStrength(const GameState& s, int nation) {
  int64_t sum = 0;
  int n = std::clamp<int>(s.armiestotal, 0, maxarmies);
  for (int a = 0; a < n; ++a)
    if (s.armies[a].nat == nation) sum += ArmyStrength(s, a);
  return sum;
}

PeaceComparison ComparePeace(const GameState& s, int winner, int loser) {
  PeaceComparison c;
  if (!ValidNation(winner) || !ValidNation(loser)) return c;
  const TNation& w = s.nations[winner];
  const TNation& l = s.nations[loser];
  c.pw = static_cast<int64_t>(w.population / 100) * w.unity;
  c.pl = static_cast<int64_t>(l.population / 100) * l.unity;
  c.fw = NationArmyStrength(s, winner);
  c.fl = NationArmyStrength(s, loser);
  return c;
}

int16_t ReparationSum(GameContext& ctx, int loser) {
  if (!ValidNation(loser)) return 0;
  const TNation& l = ctx.state().nations[loser];
  return static_cast<int16_t>(l.citytot * 10 + l.tribute / 4 + ctx.rng.Random(l.tribute / 4));
}

int16_t PayingLimit(const GameState& s, int nation) {
  if (!ValidNation(nation)) return 0;
  return static_cast<int16_t>(s.nations[nation].tribute / 2 + s.nations[nation].citytot * 20);
}

// ---------------------------------------------------------------------------------------------

void TBattleOver::InitializeForm() {
  const GameState& s = ctx.state();
  bool attackerwon = std::any_of(s.batunits.begin(), s.batunits.begin() + 20, [](const TBattleUnit& u) { return u.troops > 0; });
  winarmy = attackerwon ? s.attarmy : s.defarmy;
  losearmy = attackerwon ? s.defarmy : s.attarmy;
  winfirst = attackerwon ? 0 : 20;
  winnat = ValidArmy(winarmy) ? s.armies[winarmy].nat : -1;
  losenat = ValidArmy(losearmy) ? s.armies[losearmy].nat : -1;

  std::string win = NationName(s, winnat), lose = NationName(s, losenat);
  lbl_victory = win + "'s  army" + "  defeats  " + lose + "'s  army.";
  lbl_winner = win + "'s army";
  lbl_loser = lose + "'s army";

  std::array<int32_t, 6> winstart{}, winfinish = ByType(&s.batunits[winfirst]), losestart{};
  if (ValidArmy(winarmy)) winstart = ByType(s.armies[winarmy].units);
  if (ValidArmy(losearmy)) losestart = ByType(s.armies[losearmy].units);
  for (int i = 0; i < 6; ++i) {
    lbl_no[i] = CommaNumberSigned(winstart[i]);
    lbl_no[6 + i] = CommaNumberSigned(winfinish[i]);
    lbl_no[12 + i] = CommaNumberSigned(losestart[i]);
  }

  int money = ValidArmy(losearmy) ? s.armies[losearmy].money : 0;
  int supply = ValidArmy(losearmy) ? s.armies[losearmy].supply : 0;
  lbl_money = "The army of " + win + " captured " + (money >= 1 ? std::to_string(money) + " talents." : std::string("no money."));
  lbl_supply = "The army of " + win + " captured " +
               (supply >= 1 ? std::to_string(supply) + " tons of supplies." : std::string("no suuplies."));
}

void TBattleOver::OK() {
  GameState& s = ctx.state();
  if (!ValidArmy(winarmy) || !ValidArmy(losearmy) || !ValidNation(winnat) || !ValidNation(losenat)) return;
  TArmy& w = s.armies[winarmy];
  TArmy& l = s.armies[losearmy];

  for (TArmyUnit& slot : w.units) slot.troops = 0;
  int filled = 0;
  for (int r = winfirst; r < winfirst + armyunitslots; ++r) {
    const TBattleUnit& u = s.batunits[r];
    if (u.troops <= 0) continue;
    TArmyUnit& slot = w.units[filled++];
    slot.troops = u.troops;
    std::copy(std::begin(u.name), std::end(u.name), slot.name);
    slot.merc = u.merc;
    slot.utype = u.utype;
    slot.quality = std::max<int16_t>(6, u.quality);
    if (ctx.rng.Random(4) == 0) slot.quality = std::min<int16_t>(9, static_cast<int16_t>(slot.quality + 1));
  }

  w.money = static_cast<int16_t>(w.money + l.money);
  int32_t troops = TotalTroops(s, winarmy);
  w.supply = static_cast<int16_t>(w.supply + l.supply);
  w.supply = static_cast<int16_t>(std::min<int32_t>(w.supply, troops / 100));

  SetArmySquare(ctx, winarmy);
  RemoveArmy(ctx, losearmy);
  // When the last units of both sides fell in one fight, the defender is the winner with no unit
  // left: its army goes the way of every army without units, so no empty army stays on the map.
  if (UnitCount(s, winarmy) == 0) RemoveArmy(ctx, winarmy);

  TNation& wn = s.nations[winnat];
  TNation& ln = s.nations[losenat];
  wn.unity = static_cast<int16_t>(std::min(990, wn.unity + 25));
  LowerUnity(ln.unity, 25);
  AddNews(ctx, {NewsKind::ArmyDestroyed, static_cast<int16_t>(winnat), static_cast<int16_t>(losenat), -1, w.crds}, NationName(s, winnat) + " destroys army of " + NationName(s, losenat) + ".");

  peacewin = winnat;
  peacelose = losenat;
  next = PeaceDialog::None;
  if (wn.human != 0 && ln.human != 0) {
    next = PeaceDialog::BetweenHumans;
  } else if (ln.unity > 500 && ln.citytot > 7 && ctx.rng.Random(5) < 2) {
    // A beaten nation may sue for peace whichever side is the stronger, under the same conditions
    // as after a battle between computer nations (ArmyAttacksArmy): a war with a human side then
    // ends the same way, and the offer shows the terms BattlePeace will apply - honourable when
    // the winner is the weaker (FW < FL, the only case offered originally), harsh otherwise. The
    // player may always refuse.
    next = PeaceDialog::ComputerOffer;
  }
}

// ---------------------------------------------------------------------------------------------

void TBattlePols::InitializeForm() {
  GameState& s = ctx.state();
  bool winnerhuman = ValidNation(win) && s.nations[win].human != 0;
  lbl_result1 = (winnerhuman ? "After losing to you in battle " + NationName(s, lose)
                             : "After defeating you in battle " + NationName(s, win)) +
                " are willing to end";
  ctx.rng.Seed(static_cast<uint32_t>(win + lose));
  reparation = ReparationSum(ctx, lose);
  honourable = ComparePeace(s, win, lose).Honourable();
  if (honourable) {
    lbl_terms1 = "An honourable peace with no reparations or penalties.";
    lbl_terms2.clear();
    lbl_terms3.clear();
  } else {
    std::string subject = winnerhuman ? "They " : "You ";
    lbl_terms1 = subject + "will end all current trading agreements.";
    lbl_terms2 = subject + "will end all current alliances.";
    lbl_terms3 = subject + "will pay reparations of" + CommaNumberTrim(reparation) + " talents.";
  }
}

void TBattlePols::Yes() { BattlePeace(ctx, win, lose); }

// ---------------------------------------------------------------------------------------------

void THVHBatPols::InitializeForm() {
  GameState& s = ctx.state();
  winlimit = PayingLimit(s, win);
  loselimit = PayingLimit(s, lose);
  lbl_result1 = NationName(s, win) + " has defeated " + NationName(s, lose) + " in battle.";
  int16_t r = ReparationSum(ctx, lose);
  peacemoney = r;
  if (ComparePeace(s, win, lose).Honourable()) {
    lbl_terms1 = "An honourable peace with no reparations or penalties.";
    peacemoney = 0;
  } else {
    lbl_terms1 = NationName(s, lose) + " will end all current trading agreements.";
    lbl_terms2 = NationName(s, lose) + " will end all current alliances.";
    lbl_terms3 = NationName(s, lose) + " will pay reparations of " + CommaNumberTrim(r) + " talents.";
  }
  lbl_nat1 = NationName(s, win);
  lbl_nat2 = NationName(s, lose);
  PrintNumbers();
}

void THVHBatPols::PrintNumbers() {
  bool winnerpays = peacemoney < 0;
  lbl_give1 = winnerpays ? "will pay" : "will receive";
  lbl_give2 = winnerpays ? "will receive" : "will pay";
  lbl_mon1 = lbl_mon2 = CommaNumberTrim(std::abs(peacemoney)) + " talents";
}

void THVHBatPols::ChangeMoney(bool thousands, bool up) {
  int step = thousands ? 1000 : 100;
  int money = peacemoney;
  money = up ? std::min<int>(money + step, loselimit) : std::max<int>(money - step, -winlimit);
  peacemoney = static_cast<int16_t>(money);
  PrintNumbers();
}

void THVHBatPols::OK() {
  GameState& s = ctx.state();
  if (!ValidNation(win) || !ValidNation(lose)) return;
  AddToTreasury(s.nations[win].money, peacemoney);
  AddToTreasury(s.nations[lose].money, -peacemoney);
}

// ---------------------------------------------------------------------------------------------

void TBattleDelays::InitializeForm() {
  const GameState& s = ctx.state();
  int army = s.batside == 1 ? s.defarmy : s.attarmy;
  nation = ValidArmy(army) && ValidNation(s.armies[army].nat) ? s.armies[army].nat : -1;
  if (nation >= 0) {
    attackdelay = s.nations[nation].delays[0];
    shotdelay = s.nations[nation].delays[1];
  }
  PrintNumbers();
}

void TBattleDelays::PrintNumbers() {
  auto secs = [](int tenths) {
    std::string sign = tenths < 0 ? "-" : "";
    int t = std::abs(tenths);
    return sign + std::to_string(t / 10) + "." + std::to_string(t % 10) + "  secs";
  };
  lbl_shot = secs(shotdelay);
  lbl_attack = secs(attackdelay);
}

void TBattleDelays::ChangeDelay(Control control, bool up) {
  int step = (control == ud_shot10 || control == ud_attack10) ? 10 : 1;
  int16_t& delay = (control == ud_shot1 || control == ud_shot10) ? shotdelay : attackdelay;
  delay = static_cast<int16_t>(std::clamp(delay + (up ? step : -step), 0, 30));
  PrintNumbers();
}

void TBattleDelays::OK() {
  GameState& s = ctx.state();
  if (nation < 0) return;
  s.nations[nation].delays[0] = attackdelay;
  s.nations[nation].delays[1] = shotdelay;
  int att = ValidArmy(s.attarmy) ? s.armies[s.attarmy].nat : -1;
  int def = ValidArmy(s.defarmy) ? s.armies[s.defarmy].nat : -1;
  if (!ValidNation(att) || !ValidNation(def)) return;
  if (s.nations[att].human == 0) std::copy(std::begin(s.nations[def].delays), std::end(s.nations[def].delays), s.nations[att].delays);
  if (s.nations[def].human == 0) std::copy(std::begin(s.nations[att].delays), std::end(s.nations[att].delays), s.nations[def].delays);
}

}  // namespace marevast
