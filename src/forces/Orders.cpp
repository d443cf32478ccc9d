/*
 * Carries out the army orders on the shared game state: raising recruits, hiring mercenary bands,
 * and splitting, joining and disbanding armies. An order returns Refused before its first write,
 * or Done, sometimes with the slot, city or army number the caller needs next. For mercenaries,
 * CanRecruitMercenaries decides whether bands are offered, HireBand tests the chosen band against
 * the army, and JoinBand writes the unit. Recruit and unit lists are filled from the front, so the
 * last slot alone shows whether a list is full.
 */
#include "forces/Orders.h"

#include "forces/ForceLimits.h"
#include "forces/Recruitment.h"
#include "state/Geometry.h"
#include "state/MercenaryMarket.h"
#include "state/SharedOps.h"
#include "state/WideArithmetic.h"

namespace marevast {

OrderResult RaiseRecruit(GameContext& ctx, int nation, int city, int utype, int troops) {
  GameState& s = ctx.state();
  if (!ValidNation(nation)) return OrderResult::Refused();
  TNation& n = s.nations[nation];
  // RemoveRecruit closes gaps, so a free last slot also guarantees that the search below finds a
  // slot within the array.
  if (n.recruits[recruitslots - 1].troops > 0)
    return OrderResult::Refused("You have reached your limit of " + std::to_string(recruitslots) + " units.");
  if (n.mobrate >= 100) return OrderResult::Refused("Your mobilisation rate is already 100%.");
  // CurrentFortification counts only the remainder above 100: a fort of 180 stands for 80 and
  // passes, 170 stands for 70 and is refused. An invalid city skips this test and meets the silent
  // refusal below.
  if (ValidCity(city) && city != n.capital && CurrentFortification(s.cities[city].fort) < 75)
    return OrderResult::Refused("This city's fortification has fallen below 75%.");
  if (!ValidType(utype) || !ValidCity(city)) return OrderResult::Refused();
  int slot = 0;
  while (slot < recruitslots && n.recruits[slot].troops > 0) ++slot;
  TRecruit& r = n.recruits[slot];
  r.troops = static_cast<int16_t>(troops);
  r.utype = static_cast<int16_t>(utype);
  // Starts at 0; MobiliseRecruit later turns a quarter of this value into the unit's quality.
  r.ready = 0;
  r.city = static_cast<int16_t>(city);
  // Only whole blocks of 200 men are charged: 1,100 men cost 5 times the initial cost, the same as
  // 1,000.
  AddToTreasury(n.money, -RecruitCost(s, utype, troops));
  n.mobrate = MobRateAfterRecruit(n.mobrate, n.population, troops);
  return OrderResult::Done(slot);
}

OrderResult CanRecruitMercenaries(const GameState& s, int army, int fleet) {
  if (!ArmyInUse(s, army)) return OrderResult::Refused();
  const int16_t city = BandCityNear(s, army);
  if (city < 0) return OrderResult::Refused();
  const TArmy& a = s.armies[army];
  const int32_t troops = TotalTroops(s, army);
  const int owner = s.cities[city].nat;
  if (a.units[armyunitslots - 1].troops >= 1) return OrderResult::Refused(FullArmyMessage());
  if (troops > maxArmyTroops) return OrderResult::Refused("This army cannot get any bigger.");
  // Both nation numbers index the relations table, so they are checked first. A city without a
  // valid owner therefore counts as not at war.
  if (ValidNation(owner) && ValidNation(a.nat) && s.nations[owner].relations[a.nat] == relWar)
    return OrderResult::Refused("You cannot recruit from an enemy city.");
  // Whole-number form of 15 tons per 10,000 men: 20,000 men with 29 tons come to 14 and are
  // refused, with 30 tons they come to 15 and pass.
  if (a.supply * 10000 / troops < 15)
    return OrderResult::Refused("No mercenaries will join an army with so few supplies.");
  if (FleetInUse(s, fleet) && !FleetCanCarry(s.fleets[fleet].ships, troops))
    return OrderResult::Refused("Your fleet cannot carry any more troops.");
  return OrderResult::Done(city);
}

OrderResult HireBand(GameContext& ctx, int army, int band) {
  GameState& s = ctx.state();
  if (!ArmyInUse(s, army) || band < 0 || band >= mercbandcount) return OrderResult::Refused();
  const TMercBand& b = s.MercBand(band);
  const TArmy& a = s.armies[army];
  const int32_t runcost = ValidType(b.utype) ? s.unittypes[b.utype].runcost : 0;
  const int32_t troops = TotalTroops(s, army);
  // The division is done before quality is applied, so fractions are lost early: 1,500 men at a
  // running cost of 3 give 4, and at quality 10 a price of 40, not 45. The money is compared here,
  // not deducted.
  if (a.money < b.troops * runcost / 1000 * b.quality)
    return OrderResult::Refused("Your army has too little money to pay these mercenaries.");
  if (troops + b.troops > maxArmyTroops)
    return OrderResult::Refused("An army can not contain more than " + TroopLimitText() + " troops.");
  const int16_t fleet = CarryingFleet(s, army);
  if (fleet >= 0 && !FleetCanCarry(s.fleets[fleet].ships, troops + b.troops))
    return OrderResult::Refused("This fleet has too little space for these mercenaries.");
  // JoinBand uses UnitCount as the index it writes to, so a full army must be turned away before
  // the call.
  if (UnitCount(s, army) >= armyunitslots) return OrderResult::Refused();
  JoinBand(ctx, army, band);
  return OrderResult::Done();
}

void JoinBand(GameContext& ctx, int army, int band) {
  GameState& s = ctx.state();
  TMercBand& b = s.MercBand(band);
  // With no gaps between units, their count is the number of the first free slot. It has to be
  // taken before the troops are filled in.
  TArmyUnit& unit = s.armies[army].units[UnitCount(s, army)];
  unit.merc = b.mname;
  // A name number outside the table gives an empty name instead of reading past the array.
  SetText(unit.name, b.mname >= 0 && b.mname < mercnamecount ? Text(s.mercnames[b.mname]) : std::string_view{});
  unit.troops = b.troops;
  unit.utype = b.utype;
  unit.quality = b.quality;
  // b refers to the market's own record, so it is marked empty only after its fields are copied.
  b.troops = -1;
  SetArmySquare(ctx, army);
}

int16_t AdjacentArmy(const GameState& s, int army) {
  if (!ArmyInUse(s, army)) return -1;
  const TArmy& a = s.armies[army];
  int16_t found = -1;
  for (int n = 0, total = ArmiesInUse(s); n < total; ++n)
    if (n != army && s.armies[n].nat == a.nat && AdjacentSquares(s.armies[n].crds, a.crds))
      found = static_cast<int16_t>(n);
  return found;
}

OrderResult SplitArmy(GameContext& ctx, int army) {
  GameState& s = ctx.state();
  if (!ArmyInUse(s, army)) return OrderResult::Refused();
  // Units have no gaps, so an empty second slot means there is at most one unit.
  if (s.armies[army].units[1].troops < 1)
    return OrderResult::Refused("You can not split an army containing only 1 unit.");
  // The fresh army stands on the map at once with no units, money or supplies. The army being
  // split is not changed here.
  const int16_t fresh = NewArmyNear(ctx, s.armies[army].nat, s.armies[army].crds);
  return fresh < 0 ? OrderResult::Refused() : OrderResult::Done(fresh);
}

OrderResult JoinArmies(GameContext& ctx, int army, int other) {
  GameState& s = ctx.state();
  if (!ArmyInUse(s, army) || !ArmyInUse(s, other) || army == other) return OrderResult::Refused();
  // under holds the code of the square beneath an army; -1 marks one aboard a fleet.
  if (s.armies[army].under == -1 || s.armies[other].under == -1)
    return OrderResult::Refused("An army on a fleet cannot be combined with another.");
  if (UnitCount(s, army) + UnitCount(s, other) > armyunitslots)
    return OrderResult::Refused("These 2 armies combined contain more than " + std::to_string(armyunitslots) +
                                " units.");
  if (TotalTroops(s, army) + TotalTroops(s, other) > maxArmyTroops)
    return OrderResult::Refused("These 2 armies combined contain more than " + TroopLimitText() + " troops.");
  TArmy& a = s.armies[army];
  // Money and supplies must move before the loop, because the other record is gone once its last
  // unit leaves.
  a.money = static_cast<int16_t>(a.money + s.armies[other].money);
  a.supply = static_cast<int16_t>(a.supply + s.armies[other].supply);
  // The last unit to leave removes the other army.
  while (UnitCount(s, other) > 0 && UnitCount(s, army) < armyunitslots) MoveArmyUnit(ctx, other, 0, army);
  if (HumanLed(s, a.nat)) a.moves = 0;
  return OrderResult::Done();
}

OrderResult DisbandArmy(GameContext& ctx, int army) {
  GameState& s = ctx.state();
  if (!ArmyInUse(s, army) || s.armies[army].under == -1) return OrderResult::Refused();
  const int nation = s.armies[army].nat;
  const int16_t city = OwnCityNear(s, nation, s.armies[army].crds);
  if (city < 0) return OrderResult::Refused("An army must be near its own city to disband.");
  if (ctx.ui().Confirm("Are you sure you want to disband this army ?") != Answer::Yes) return OrderResult::Refused();
  // Both stores are read from the army's record, so RemoveArmy has to come last.
  AddToTreasury(s.nations[nation].money, s.armies[army].money);
  s.cities[city].supply = static_cast<int16_t>(s.cities[city].supply + s.armies[army].supply);
  RemoveArmy(ctx, army);
  return OrderResult::Done();
}

}  // namespace marevast
