/*
 * Settles a finished battle and works out the peace that may follow. FindBattleOutcome has to run
 * before ConcludeBattle: it takes the starting strengths from the army slots, which ConcludeBattle
 * then overwrites with the survivors. ConcludeBattle's answer tells the caller which peace comes
 * next: OfferPeace and AcceptPeace for a computer's offer, or PeaceBetweenHumansTerms,
 * StepPeaceMoney and PayPeaceMoney between two humans. The last functions keep the battle pauses
 * of the two sides.
 */
#include "combat/BattleEnd.h"

#include <algorithm>
#include <cstdlib>

#include "combat/StrategicCombat.h"
#include "forces/ForceLimits.h"
#include "state/FieldRanges.h"
#include "state/SharedOps.h"
#include "state/WideArithmetic.h"

namespace marevast {

namespace {

// Troops of an army's unit slots, or of a side's battle records, summed by type.
template <typename Unit>
TroopsByType ByType(const Unit* units) {
  TroopsByType sums{};
  for (int k = 0; k < armyunitslots; ++k) {
    if (units[k].troops <= 0) continue;
    // A type outside the table is counted under the nearest valid one, so the sums by type still
    // add up to the total.
    sums[std::clamp<int>(units[k].utype, 0, unittypecount - 1)] += units[k].troops;
    sums[troopstotal] += units[k].troops;
  }
  return sums;
}

}  // namespace

int64_t NationArmyStrength(const GameState& s, int nation) {
  int64_t sum = 0;
  // Clamped so that a wrong armiestotal cannot lead the loop outside the army table.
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
  // Hundreds of people times unity, the remainder dropped: 12345 people at unity 600 give 123 *
  // 600 = 73800. The cast comes before the product, which is thus made in 64 bits.
  c.pw = static_cast<int64_t>(w.population / 100) * w.unity;
  c.pl = static_cast<int64_t>(l.population / 100) * l.unity;
  c.fw = NationArmyStrength(s, winner);
  c.fl = NationArmyStrength(s, loser);
  return c;
}

int16_t ReparationSum(GameContext& ctx, int loser) {
  if (!ValidNation(loser)) return 0;
  const TNation& l = ctx.state().nations[loser];
  // With 12 cities and a tribute of 400 this is 120 + 100 + 0..99, so 220..319. It draws from the
  // game's generator, so calling it again may give another sum.
  return static_cast<int16_t>(l.citytot * 10 + l.tribute / 4 + ctx.rng.Random(l.tribute / 4));
}

bool MaySueForPeace(const TNation& loser) { return loser.unity > 500 && loser.citytot > 7; }

int16_t PayingLimit(const GameState& s, int nation) {
  if (!ValidNation(nation)) return 0;
  // The most a nation can be made to pay: a tribute of 400 and 12 cities allow 200 + 240 = 440.
  return static_cast<int16_t>(s.nations[nation].tribute / 2 + s.nations[nation].citytot * 20);
}

// ---------------------------------------------------------------------------------------------
// The battle's result

BattleOutcome FindBattleOutcome(const GameState& s) {
  BattleOutcome o;
  // Only the attacker's records are looked at. If none has troops the defender counts as the
  // winner, even when it has none either, so the battle must be over before this is asked.
  const bool attackerwon = std::any_of(s.batunits.begin(), s.batunits.begin() + armyunitslots,
                                       [](const TBattleUnit& u) { return u.troops > 0; });
  o.winarmy = attackerwon ? s.attarmy : s.defarmy;
  o.losearmy = attackerwon ? s.defarmy : s.attarmy;
  o.winfirst = attackerwon ? 0 : armyunitslots;
  o.winnat = ValidArmy(o.winarmy) ? s.armies[o.winarmy].nat : -1;
  o.losenat = ValidArmy(o.losearmy) ? s.armies[o.losearmy].nat : -1;
  o.winfinish = ByType(&s.batunits[o.winfirst]);
  // The army slots still hold the numbers from before the battle, while the records hold what is
  // left.
  if (ValidArmy(o.winarmy)) o.winstart = ByType(s.armies[o.winarmy].units);
  if (ValidArmy(o.losearmy)) {
    o.losestart = ByType(s.armies[o.losearmy].units);
    o.money = s.armies[o.losearmy].money;
    o.supply = s.armies[o.losearmy].supply;
  }
  return o;
}

PeaceDialog ConcludeBattle(GameContext& ctx, const BattleOutcome& o) {
  GameState& s = ctx.state();
  if (!ValidArmy(o.winarmy) || !ValidArmy(o.losearmy) || !ValidNation(o.winnat) || !ValidNation(o.losenat))
    return PeaceDialog::None;
  TArmy& w = s.armies[o.winarmy];
  TArmy& l = s.armies[o.losearmy];

  // The slots are emptied first and refilled from the front, so survivors close the gaps: records
  // 3 and 7 of a side end up in slots 0 and 1.
  for (TArmyUnit& slot : w.units) slot.troops = 0;
  int filled = 0;
  for (int r = o.winfirst; r < o.winfirst + armyunitslots; ++r) {
    const TBattleUnit& u = s.batunits[r];
    if (u.troops <= 0) continue;
    TArmyUnit& slot = w.units[filled++];
    slot.troops = u.troops;
    std::copy(std::begin(u.name), std::end(u.name), slot.name);
    slot.merc = u.merc;
    slot.utype = u.utype;
    // Survivors come out with quality 6 at least, and one in four gains a point up to 9: a 4
    // becomes 6 or 7, a 9 stays 9.
    slot.quality = std::max<int16_t>(6, u.quality);
    if (ctx.rng.Random(4) == 0) slot.quality = std::min<int16_t>(9, static_cast<int16_t>(slot.quality + 1));
  }

  w.money = static_cast<int16_t>(w.money + l.money);
  // Counted after the refill, so the captured supply is cut to what the survivors need, not the
  // army that began the battle.
  int32_t troops = TotalTroops(s, o.winarmy);
  w.supply = static_cast<int16_t>(w.supply + l.supply);
  w.supply = static_cast<int16_t>(std::min<int32_t>(w.supply, ArmySupplyNeed(troops)));

  SetArmySquare(ctx, o.winarmy);
  // Must follow the lines that take the loser's money and supply through l.
  RemoveArmy(ctx, o.losearmy);
  // When the last units of both sides fell in one fight, the defender is the winner with no unit
  // left: its army goes the way of every army without units, so no empty army stays on the map.
  if (UnitCount(s, o.winarmy) == 0) RemoveArmy(ctx, o.winarmy);

  TNation& wn = s.nations[o.winnat];
  TNation& ln = s.nations[o.losenat];
  RaiseUnity(wn.unity, 25);
  LowerUnity(ln.unity, 25);
  AddNews(ctx, {NewsKind::ArmyDestroyed, o.winnat, o.losenat, -1, w.crds},
          std::string(Text(wn.name)) + " destroys army of " + std::string(Text(ln.name)) + ".");

  if (wn.human != 0 && ln.human != 0) return PeaceDialog::BetweenHumans;
  // A beaten nation may sue for peace whichever side is the stronger, under the same conditions
  // as after a battle between computer nations (ArmyAttacksArmy): a war with a human side then
  // ends the same way, and the offer shows the terms BattlePeace will apply - honourable when
  // the winner is the weaker (FW < FL, the only case offered originally), harsh otherwise. The
  // player may always refuse.
  if (MaySueForPeace(ln) && ctx.rng.Random(5) < 2) return PeaceDialog::ComputerOffer;
  return PeaceDialog::None;
}

// ---------------------------------------------------------------------------------------------
// Peace terms

OfferedPeaceTerms OfferPeace(GameContext& ctx, int win, int lose) {
  OfferedPeaceTerms terms{static_cast<int16_t>(win), static_cast<int16_t>(lose)};
  // Seeding with the two nation numbers makes the sum repeatable: the same pair with the same
  // cities and tribute gets the same offer. The seed has to be set directly before ReparationSum
  // draws.
  ctx.rng.Seed(static_cast<uint32_t>(win + lose));
  terms.reparation = ReparationSum(ctx, lose);
  terms.honourable = ComparePeace(ctx.state(), win, lose).Honourable();
  return terms;
}

// Only the two nation numbers are handed on; the amount and the honourable flag in terms are not.
void AcceptPeace(GameContext& ctx, const OfferedPeaceTerms& terms) { BattlePeace(ctx, terms.win, terms.lose); }

HumanPeaceTerms PeaceBetweenHumansTerms(GameContext& ctx, int win, int lose) {
  const GameState& s = ctx.state();
  HumanPeaceTerms terms{static_cast<int16_t>(win), static_cast<int16_t>(lose)};
  terms.winlimit = PayingLimit(s, win);
  terms.loselimit = PayingLimit(s, lose);
  // No seeding here, so the sum follows the running generator; keep the returned terms instead of
  // asking twice.
  terms.reparation = ReparationSum(ctx, lose);
  terms.honourable = ComparePeace(s, win, lose).Honourable();
  terms.peacemoney = terms.honourable ? 0 : terms.reparation;
  return terms;
}

int16_t StepPeaceMoney(const HumanPeaceTerms& terms, int money, int step) {
  // Positive money is paid by the loser, negative by the winner. With loselimit 440, a step of 20
  // from 430 stops at 440; a step down stops at -winlimit.
  return static_cast<int16_t>(step > 0 ? std::min<int>(money + step, terms.loselimit)
                                       : std::max<int>(money + step, -terms.winlimit));
}

void PayPeaceMoney(GameState& s, const HumanPeaceTerms& terms, int money) {
  if (!ValidNation(terms.win) || !ValidNation(terms.lose)) return;
  // The same amount is added on one side and taken from the other; a negative amount reverses the
  // flow.
  AddToTreasury(s.nations[terms.win].money, money);
  AddToTreasury(s.nations[terms.lose].money, -money);
}

// ---------------------------------------------------------------------------------------------
// Battle delays

int BattleDelayNation(const GameState& s) {
  const int army = s.batside == 1 ? s.defarmy : s.attarmy;
  return ValidArmy(army) && ValidNation(s.armies[army].nat) ? s.armies[army].nat : -1;
}

int16_t StepBattleDelay(int delay, int step) {
  // Steps beyond either end stay at the end of the allowed range.
  return static_cast<int16_t>(std::clamp<int64_t>(delay + step, ranges::battlePause.lo, ranges::battlePause.hi));
}

void SetBattleDelays(GameState& s, int nation, int16_t attackdelay, int16_t shotdelay) {
  if (!ValidNation(nation)) return;
  s.nations[nation].delays[0] = attackdelay;
  s.nations[nation].delays[1] = shotdelay;
  const int att = ValidArmy(s.attarmy) ? s.armies[s.attarmy].nat : -1;
  const int def = ValidArmy(s.defarmy) ? s.armies[s.defarmy].nat : -1;
  if (!ValidNation(att) || !ValidNation(def)) return;
  // A computer nation takes over its opponent's pauses, so with one human in the battle both sides
  // run at the human's setting. Outside a battle between two valid nations only the given nation
  // changes.
  if (s.nations[att].human == 0)
    std::copy(std::begin(s.nations[def].delays), std::end(s.nations[def].delays), s.nations[att].delays);
  if (s.nations[def].human == 0)
    std::copy(std::begin(s.nations[att].delays), std::end(s.nations[att].delays), s.nations[def].delays);
}

}  // namespace marevast
