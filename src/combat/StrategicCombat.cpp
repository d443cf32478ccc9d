/*
 * Resolves map fights and assaults by turning troops, city values or ships into one strength
 * number per side, comparing them, and applying the outcome to the shared game state. Strengths
 * are read before any damage is done, so losses, spoils and captures all follow from the same pair
 * of numbers. BattleLosses does the troop losses for armies in the field, at a city wall and
 * aboard a fleet, and it can remove the army altogether, which later steps detect by a negative
 * nat. An army battle between two nations not led by humans can lead on to BattlePeace, which
 * rewrites relations and treasuries.
 */
#include "combat/StrategicCombat.h"

#include <algorithm>
#include <string>

#include "combat/BattleEnd.h"
#include "combat/Conquest.h"
#include "combat/TBattleMap.h"
#include "forces/ForceLimits.h"
#include "policy/Relations.h"
#include "state/SharedOps.h"
#include "state/WideArithmetic.h"

namespace marevast {

namespace {

constexpr int soundAssaultFails = 6;
constexpr int soundCityFalls = 7;
constexpr int soundFleetBattle = 8;
constexpr int soundArmyBattle = 9;
constexpr int unitArchers = 2;

// An invalid nation gives an empty name, so news text can still be built for a city whose nat is
// not a valid nation.
std::string Name(const GameState& s, int nation) {
  return ValidNation(nation) ? std::string(Text(s.nations[nation].name)) : std::string();
}

// The damage an assault does to one city value: between a quarter and a twentieth of it, more
// the stronger the assault. An assault of no strength does none (the formula would divide by 0).
int16_t SiegeDamage(int16_t x, int32_t defence, int32_t assault) {
  if (assault <= 0) return x;
  int64_t ratio = static_cast<int64_t>(x) * defence / assault;  // 64 bits: x x defence can pass 2^31
  // With x = 60, defence 9000 and assault 12000 the ratio is 45, which is also the floor of three
  // quarters. A hopeless assault leaves 58 of 60. The + 1 means values from 1 to 20 can come
  // through undamaged.
  int64_t v = std::max<int64_t>(x * 3 / 4, std::min<int64_t>(x * 19 / 20 + 1, ratio));
  return Keep16(v);
}

// Adds a beaten army's chest and stores to the winner's.
void TakeSpoils(TArmy& winner, const TArmy& loser) {
  // The loser's own amounts are not cleared here, so the caller has to remove that army
  // afterwards.
  winner.money = Keep16(winner.money + loser.money);
  winner.supply = Keep16(winner.supply + loser.supply);
}

}  // namespace

int32_t ArmyStrength(const GameState& s, int army) {
  if (!ValidArmy(army)) return 0;
  const TArmy& a = s.armies[army];
  int32_t sum = 0;
  for (const TArmyUnit& u : a.units)
    if (ValidType(u.utype)) sum += s.unittypes[u.utype].strength * u.troops / 100;
  // The division comes before the multiplication, so a sum below 80 gives strength 0 whatever the
  // morale, and a sum of 200 counts as 2 x morale.
  return sum / 80 * a.morale;
}

int32_t AssaultStrength(const GameState& s, int army) {
  if (!ValidArmy(army)) return 0;
  const TArmy& a = s.armies[army];
  int32_t sum = 0;
  for (const TArmyUnit& u : a.units) sum += u.utype == unitArchers ? 3 * u.troops : u.troops;
  return sum / 80 * a.morale;
}

int32_t CityDefence(const GameState& s, int city) {
  if (!ValidCity(city)) return 0;
  const TCity& c = s.cities[city];
  // Only the part above a full hundred counts once fort exceeds 100: 140 defends as 40, while
  // exactly 100 stays 100.
  int32_t f = c.fort > 100 ? c.fort % 100 : c.fort;
  // Loyalty 60, fort 40 and pop 20 give 9000 + 10000 + 4000 = 23000. A capital raises that to
  // 38333; foreign allegiance alone lowers it to 18400. Recruits are added after these factors and
  // so are not scaled by them.
  int32_t value = c.loyalty * 150 + f * 250 + c.pop * 200;
  if (IsCityCapital(s, city) && c.loyalty > 59) value = value * 5 / 3;
  if (c.nat != c.allegiance) value = value * 4 / 5;
  if (ValidNation(c.nat))
    for (const TRecruit& r : s.nations[c.nat].recruits)
      if (r.city == city) value += r.troops / 2;
  return value;
}

int32_t FleetStrength(GameContext& ctx, int fleet) {
  GameState& s = ctx.state();
  if (!ValidFleet(fleet)) return 0;
  const TFleet& f = s.fleets[fleet];
  int32_t strength = f.ships * f.cond / 10;
  if (f.army >= 0) strength += AssaultStrength(s, f.army) / 50;
  // Every call draws again, so the same fleet can measure differently twice; a caller must keep
  // the result if it needs it more than once. A base of 360 with a draw of 2 becomes 432, and a
  // base below 10 gets no bonus.
  strength += ctx.rng.Random(4) * (strength / 10);
  return strength;
}

void ArmyAttacksArmy(GameContext& ctx, int attacker, int defender) {
  GameState& s = ctx.state();
  if (!ValidArmy(attacker) || !ValidArmy(defender) || attacker == defender) return;
  const int na = s.armies[attacker].nat, nd = s.armies[defender].nat;
  if (!ValidNation(na) || !ValidNation(nd)) return;
  s.armies[attacker].moves = 0;
  if (s.nations[na].human != 0 || s.nations[nd].human != 0) {
    // Fought on the tactical battlefield; the battle takes over from here.
    s.attarmy = static_cast<int16_t>(attacker);
    // Both indices must be in the state before SetUpBattle, which is given nothing but the
    // context.
    s.defarmy = static_cast<int16_t>(defender);
    SetUpBattle(ctx);
    if (!BattleOfAbsentPlayers(ctx)) ctx.ui().StartBattle();
    return;
  }
  ctx.ui().MakeSound(soundArmyBattle);
  const int32_t sa = ArmyStrength(s, attacker), sd = ArmyStrength(s, defender);
  const bool attackerWins = sd < sa;
  const int winner = attackerWins ? attacker : defender, loser = attackerWins ? defender : attacker;
  const int32_t swin = attackerWins ? sa : sd, slose = attackerWins ? sd : sa;
  const int nw = attackerWins ? na : nd, nl = attackerWins ? nd : na;

  // The winner is never the weaker, so its strength is 0 only in a tie of two powerless armies:
  // that is fought as any even battle (factor 40). A negative strength (negative morale) takes
  // no losses rather than gaining troops.
  int32_t factor = swin > 0 ? slose * 40 / swin : 40;
  // Strengths of 3000 against 4000 give factor 30; an even fight gives the maximum of 40.
  BattleLosses(ctx, winner, std::max(0, factor));

  TArmy& w = s.armies[winner];
  const TArmy& l = s.armies[loser];
  TakeSpoils(w, l);
  // The limit uses the troops left after the losses, so an attacker drops captured supply beyond
  // the need of its survivors. A winning defender is not limited.
  if (attackerWins) w.supply = Keep16(std::min<int32_t>(w.supply, ArmySupplyNeed(TotalTroops(s, winner))));
  for (TArmyUnit& u : w.units) {
    if (u.troops <= 0) continue;
    // Survivors are lifted to quality 6 first, then have a one in four chance of another step, up
    // to 9. A unit of quality 4 therefore ends at 6 or 7.
    u.quality = std::max<int16_t>(6, u.quality);
    if (ctx.rng.Random(4) == 0) u.quality = std::min<int16_t>(9, static_cast<int16_t>(u.quality + 1));
  }
  // Must come after TakeSpoils, which still reads the loser's chest and stores.
  RemoveArmy(ctx, loser);
  LowerUnity(s.nations[nl].unity, 25);
  RaiseUnity(s.nations[nw].unity, 25);
  AddNews(ctx, {NewsKind::ArmyDestroyed, static_cast<int16_t>(nw), static_cast<int16_t>(nl), -1, w.crds},
          Name(s, nw) + " destroys army of " + Name(s, nl) + ".");
  // Two chances in five, and MaySueForPeace is asked only when the draw succeeds, with the loser's
  // unity already lowered.
  if (ctx.rng.Random(5) < 2 && MaySueForPeace(s.nations[nl])) BattlePeace(ctx, nw, nl);
}

void BattleLosses(GameContext& ctx, int army, int percent) {
  GameState& s = ctx.state();
  if (!ValidArmy(army)) return;
  TArmy& a = s.armies[army];
  // The inner division drops fractions: 1000 troops at percent 30 lose 30 x 9 = 270 when the
  // divisor is 105 and 30 x 8 = 240 when it is 119. A unit of fewer than 105 troops loses nothing.
  for (TArmyUnit& u : a.units) u.troops = Keep16(u.troops - percent * (u.troops / (105 + ctx.rng.Random(15))));
  // Runs from the last slot down, so that closing the gap after a removal cannot make the loop
  // skip a unit.
  for (int slot = armyunitslots - 1; slot >= 0; --slot) {
    const TArmyUnit& u = a.units[slot];
    if (u.troops <= 0 || !ValidType(u.utype)) continue;
    const int maxsize = s.unittypes[u.utype].maxsize;
    // For a maxsize of 1000, a regular unit survives with 100 troops or more and a mercenary one
    // needs 200.
    if ((u.merc == 0 && u.troops < maxsize / 10) || (u.merc != 0 && u.troops < maxsize / 5))
      RemoveArmyUnit(ctx, army, slot);
  }
}

int32_t AssaultedDefence(const GameState& s, int army, int city) {
  if (!ValidArmy(army) || !ValidCity(city)) return 0;
  const int32_t defence = CityDefence(s, city);
  return s.armies[army].nat == s.cities[city].allegiance ? defence * 9 / 10 : defence;
}

void ArmyAttacksCity(GameContext& ctx, int army, int city) {
  GameState& s = ctx.state();
  if (!ValidArmy(army) || !ValidCity(city)) return;
  const int nation = s.armies[army].nat;
  if (!ValidNation(nation)) return;
  TCity& c = s.cities[city];
  const int32_t assault = AssaultStrength(s, army);
  // The reduced value is stored before the damage, so that SiegeDamage works on the same fort
  // figure that CityDefence counted.
  if (c.fort > 100) c.fort = static_cast<int16_t>(c.fort % 100);
  // Taken before the three values are damaged; the same number sets the damage, the army's losses
  // and whether the city falls.
  const int32_t defence = AssaultedDefence(s, army, city);
  c.loyalty = SiegeDamage(c.loyalty, defence, assault);
  c.fort = SiegeDamage(c.fort, defence, assault);
  c.pop = SiegeDamage(c.pop, defence, assault);
  // An assault cannot leave the population under a sixth of popcap plus one: with popcap 60 the
  // floor is 11.
  c.pop = std::max<int16_t>(c.pop, static_cast<int16_t>(c.popcap / 6 + 1));
  // Follows the population change because the square's code depends on the city's size.
  SetCitySquare(ctx, city);
  // An assault of no strength takes the heaviest losses (the factor would divide by 0).
  int32_t factor = assault > 0 ? std::clamp<int32_t>(defence * 6 / assault, 1, 15) : 15;
  // Defence 9000 against assault 12000 gives factor 4 and equal strengths give 6. The ceiling of
  // 15 is reached when the defence is two and a half times the assault.
  BattleLosses(ctx, army, factor);
  s.armies[army].moves = 0;

  const std::string place = std::string(Text(c.name)) + "   (" + Name(s, c.nat) + ")";
  // A city falls only to an army that still exists: when the assault's own losses have
  // disbanded every unit, the assault has failed whatever the strengths were.
  if (assault > defence && s.armies[army].nat >= 0) {
    ctx.ui().MakeSound(soundCityFalls);
    // Reported before CaptureCity, while c.nat is still the old owner, and so ahead of any news
    // the capture itself produces.
    AddNews(ctx, {NewsKind::CityCaptured, static_cast<int16_t>(nation), c.nat, static_cast<int16_t>(city)},
            place + "  falls to " + Name(s, nation) + ".");
    CaptureCity(ctx, city, army);
  } else {
    ctx.ui().MakeSound(soundAssaultFails);
    AddNews(ctx, {NewsKind::AssaultFailed, static_cast<int16_t>(nation), c.nat, static_cast<int16_t>(city)},
            Name(s, nation) + " fails to capture " + place + ".");
  }
}

void BattlePeace(GameContext& ctx, int winner, int loser) {
  GameState& s = ctx.state();
  if (!ValidNation(winner) || !ValidNation(loser) || winner == loser) return;
  TNation& w = s.nations[winner];
  TNation& l = s.nations[loser];
  // The seed depends only on the sum, so the same two nations start from the same point in the
  // generator whichever of them won.
  ctx.rng.Seed(static_cast<uint32_t>(winner + loser));
  const int16_t reparation = ReparationSum(ctx, loser);
  // The terms are judged before SetRelation ends the war and before any treaty or treasury
  // changes.
  const bool honourable = ComparePeace(s, winner, loser).Honourable();
  SetRelation(ctx, winner, loser, relPeace);
  const std::string wn = Name(s, winner), ln = Name(s, loser);
  const NewsEvent terms{NewsKind::PeaceTerms, static_cast<int16_t>(loser), static_cast<int16_t>(winner)};
  if (honourable) {
    AddNews(ctx, {NewsKind::PeaceAgreed, static_cast<int16_t>(winner), static_cast<int16_t>(loser)},
            wn + " and " + ln + " have agreed to end their war.");
  } else {
    AddNews(ctx, {NewsKind::PeaceSued, static_cast<int16_t>(loser), static_cast<int16_t>(winner)},
            ln + " sues " + wn + " for peace and;");
    AddNews(ctx, terms, "    " + ln + " ends all current trading agreements.");
    AddNews(ctx, terms, "    " + ln + "  ends all current alliances.");
    AddNews(ctx, terms, "    " + ln + " pays reparations of " + CommaNumberSigned(reparation) + " talents.");
    for (int i = 0; i < nationcount; ++i)
      if (l.relations[i] == relTrade || l.relations[i] == relAlliance) SetRelation(ctx, loser, i, -10);
    AddToTreasury(l.money, -reparation);
    AddToTreasury(w.money, reparation);
  }
  // Allies of either side at war with the other side make peace too.
  for (int i = 0; i < nationcount; ++i) {
    const TNation& other = s.nations[i];
    // The winner's alliance with i becomes -8 in either case. Nation i itself stops fighting the
    // loser only if it is not human-led and does not count the loser among its enemies.
    if (w.relations[i] == relAlliance && l.relations[i] == relWar) {
      SetRelation(ctx, winner, i, -8);
      if (!other.InEnemies(loser) && other.human == 0) {
        SetRelation(ctx, loser, i, -8);
        AddNews(ctx, {NewsKind::PeaceAgreed, static_cast<int16_t>(loser), static_cast<int16_t>(i)},
                ln + " and " + Name(s, i) + " have agreed to end their war.");
      }
    }
    // After a sued peace this finds nothing, because the loser's alliances were already set to -10
    // above; it matters only when the peace was honourable.
    if (l.relations[i] == relAlliance && w.relations[i] == relWar) {
      SetRelation(ctx, loser, i, -8);
      if (!other.InEnemies(winner) && other.human == 0) {
        SetRelation(ctx, winner, i, -8);
        AddNews(ctx, {NewsKind::PeaceAgreed, static_cast<int16_t>(winner), static_cast<int16_t>(i)},
                wn + " and " + Name(s, i) + " have agreed to end their war.");
      }
    }
  }
}

void FleetAttacksFleet(GameContext& ctx, int attacker, int defender) {
  GameState& s = ctx.state();
  if (!ValidFleet(attacker) || !ValidFleet(defender) || attacker == defender) return;
  const int na = s.fleets[attacker].nat, nd = s.fleets[defender].nat;
  if (!ValidNation(na) || !ValidNation(nd)) return;
  ctx.ui().MakeSound(soundFleetBattle);
  s.fleets[attacker].moves = 0;
  // Each strength is drawn once and kept, so the victory test and the winner's losses use the same
  // figures.
  const int32_t s1 = FleetStrength(ctx, attacker), s2 = FleetStrength(ctx, defender);
  const bool attackerWins = s2 < s1;
  const int winner = attackerWins ? attacker : defender, loser = attackerWins ? defender : attacker;
  const int nw = attackerWins ? na : nd, nl = attackerWins ? nd : na;
  // Half the loser's ships, read before the fleet is removed, is the unity that one side loses and
  // the other gains: 30 ships move 15.
  const int sunk = s.fleets[loser].ships / 2;
  LowerUnity(s.nations[nl].unity, sunk);
  RaiseUnity(s.nations[nw].unity, sunk);
  FleetBattleLosses(ctx, winner, attackerWins ? s2 : s1, attackerWins ? s1 : s2);
  RemoveFleet(ctx, loser);
  AddNews(ctx, {NewsKind::FleetSunk, static_cast<int16_t>(nw), static_cast<int16_t>(nl), -1, s.fleets[winner].crds},
          Name(s, nw) + " sinks fleet of " + Name(s, nl) + ".");
}

void FleetBattleLosses(GameContext& ctx, int fleet, int32_t sl, int32_t sw) {
  GameState& s = ctx.state();
  if (!ValidFleet(fleet)) return;
  TFleet& f = s.fleets[fleet];
  // The winner is never the weaker, so r is at most 100 for every caller and e stays 0..100;
  // a winner of strength 0 (a tie of two powerless fleets) fought an even battle (r = 100).
  int64_t r = sw > 0 ? std::max<int64_t>(1, static_cast<int64_t>(sl) * 100 / sw) : 100;
  r = std::min<int64_t>(r, 100);
  // Squaring makes a clear victory cheap. Strengths of 600 against 800 give r = 75 and e = 56, so
  // 40 ships lose 7; an even battle costs about a third of ships and condition.
  const int e = static_cast<int>(r * r / 100);
  f.ships = Keep16(f.ships - f.ships * e / 300);
  f.cond = Keep16(f.cond - f.cond * e / 300);
  // Copied because the fleet's link to its army may be cleared while units are being removed
  // below.
  const int army = f.army;
  if (ValidArmy(army)) {
    BattleLosses(ctx, army, e);
    // BattleLosses may already have disbanded the army, hence the nat test. An e above 70 needs r
    // of at least 85.
    if (s.armies[army].nat >= 0 && e > 70) {
      // The loop includes k, so at least one unit goes even when k is 0. With e = 100 and 10
      // units, k is 4 and five units are lost.
      int k = e * UnitCount(s, army) / 250;
      // Stops early should the army lose its last unit (its fleet then carries no army).
      for (int n = 0; n <= k && s.armies[army].nat >= 0 && UnitCount(s, army) > 0; ++n)
        RemoveArmyUnit(ctx, army, ctx.rng.Random(UnitCount(s, army)));
    }
  }
  SetFleetSquare(ctx, fleet);
}

}  // namespace marevast
