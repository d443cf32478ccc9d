/*
 * Changes army records that a caller holds as copies, then writes them into the game's army table.
 * Transfers, splits, joins and disbanding touch just the TArmy passed in and read GameState for
 * limits and names; CommitArmyTransfer and CommitUnitChanges put the copies into the table and
 * settle what an emptied army leaves behind. The code relies on units filling the slots from 0
 * without gaps: no troops in slot 0 means an empty army, troops in the last slot a full one. The
 * working mobilisation rate travels beside the copies and reaches the nation at the commit.
 */
#include "forces/ArmyReorganisation.h"

#include <algorithm>

#include "forces/ForceLimits.h"
#include "forces/Recruitment.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "state/WideArithmetic.h"

namespace marevast {

namespace {

const char* const splitWords[unittypecount] = {"Foot ", "Guards ", "Bowmen ", "Lancers ", "Dragoons "};

// An unknown type gets 0, so JoinArmyUnits finds any men too many for it.
int MaxSize(const GameState& s, int utype) { return ValidType(utype) ? s.unittypes[utype].maxsize : 0; }

}  // namespace

int32_t ArmyMen(const TArmy& army) {
  int32_t men = 0;
  for (const TArmyUnit& u : army.units) men += u.troops;
  return men;
}

// Searches down from the top for the highest filled slot, so the result is also the index of the
// free slot where TransferUnit and SplitArmyUnit put a unit. A gap would count as used: men in
// slots 0 and 2 alone give 3.
int ArmyUnitsUsed(const TArmy& army) {
  for (int slot = armyunitslots - 1; slot >= 0; --slot)
    if (army.units[slot].troops >= 1) return slot + 1;
  return 0;
}

void RemoveUnitShifting(TArmy& army, int slot) {
  if (slot < 0 || slot >= armyunitslots) return;
  for (int i = slot; i < armyunitslots - 1; ++i) army.units[i] = army.units[i + 1];
  // Clearing the troops is enough: a slot without troops counts as empty whatever its other fields
  // still hold.
  army.units[armyunitslots - 1].troops = 0;
}

TransferPartner ArmyTransferPartner(const GameState& s, int army) {
  TransferPartner partner;
  if (!ArmyInUse(s, army)) return partner;
  const TArmy& a1 = s.armies[army];
  for (int a = 0, total = ArmiesInUse(s); a < total; ++a) {
    const TArmy& other = s.armies[a];
    if (a == army || other.nat != a1.nat || !AdjacentSquares(other.crds, a1.crds)) continue;
    // An army without units is the empty one of a split and wins over ordinary neighbours in
    // whatever order they come: once split is set, a later neighbour with men no longer replaces
    // it. Without one, the highest-numbered neighbour stands.
    if (other.units[0].troops < 1) {
      partner = TransferPartner{static_cast<int16_t>(a), true};
    } else if (!partner.split) {
      partner.number = static_cast<int16_t>(a);
    }
  }
  return partner;
}

// The room follows the receiver's men at this moment, so units moved earlier change how much it
// can take.
void MoveArmySupplies(TArmy& giver, TArmy& receiver, int step) {
  MoveUpTo(giver.supply, receiver.supply, step, ArmySupplyCapacity(ArmyMen(receiver)) - receiver.supply);
}

UnitTransfer TransferUnit(const GameState& s, TArmy& giver, int slot, TArmy& receiver, int receiverfleet) {
  const TArmyUnit unit = giver.units[slot];
  const int used = ArmyUnitsUsed(receiver);
  // The total includes the offered unit, since the limits must hold after the move. All three
  // checks come before the first write, so a refusal leaves both records as they were.
  const int32_t men = ArmyMen(receiver) + unit.troops;
  if (used >= armyunitslots) return UnitTransfer::NoRoom;
  if (men > maxArmyTroops) return UnitTransfer::TooLarge;
  if (receiverfleet >= 0 && !FleetCanCarry(s.fleets[receiverfleet].ships, men)) return UnitTransfer::NoSpace;
  receiver.units[used] = unit;
  receiver.moves = 0;
  RemoveUnitShifting(giver, slot);
  return UnitTransfer::Moved;
}

std::string TransferRefusal(bool noroom, bool toolarge) {
  if (noroom) return FullArmyMessage();
  if (toolarge) return "An army can not hold more than " + TroopLimitText() + " troops.";
  return {};
}

bool DisbandArmyUnit(const GameState& s, int nation, TArmy& army, int slot, int16_t citynear, int16_t& mobrate) {
  const TArmyUnit& unit = army.units[slot];
  if (unit.merc == 0) {
    if (citynear < 0) return false;
    // The rate is worked out before the removal, because unit refers into the army and would show
    // the next slot's troops after the shift. A mercenary unit skips this block and leaves the
    // rate alone.
    if (ValidNation(nation)) mobrate = MobRateAfterDisband(mobrate, s.nations[nation].population, unit.troops);
  }
  RemoveUnitShifting(army, slot);
  return true;
}

std::string DisbandQuestion(int count) {
  return "Are you sure you want to disband " + std::to_string(count) + " unit" + (count > 1 ? "s" : "") + ".";
}

namespace {

// An army keeps ArmySupplyNeed of its men (an army without units counts 1 man) after a
// reorganisation; the rest goes to the other army.
void ShedExcessSupply(TArmy& army, TArmy& other) {
  const int32_t cap = ArmySupplyNeed(std::max<int32_t>(1, ArmyMen(army)));
  if (army.supply > cap) {
    other.supply = static_cast<int16_t>(other.supply + army.supply - cap);
    army.supply = static_cast<int16_t>(cap);
  }
}

}  // namespace

OrderResult CanSplitArmyUnit(const GameState& s, const TArmy& army, int slot) {
  const TArmyUnit& unit = army.units[slot];
  if (unit.merc != 0) return OrderResult::Refused("You can only split regular units.");
  if (army.units[armyunitslots - 1].troops >= 1) return OrderResult::Refused(FullArmyMessage());
  // Two fifths is enough for two parts of SmallestSplitPart: with a maxsize of 1000 the unit needs
  // 400 men, which gives 200 and 200.
  if (unit.troops < MaxSize(s, unit.utype) * 2 / 5) return OrderResult::Refused("This unit is too small to split.");
  return OrderResult::Done();
}

int SmallestSplitPart(const GameState& s, int utype) { return MaxSize(s, utype) / 5; }

std::string SplitUnitName(int n, int utype) {
  return OrdinalNumber(n) + (ValidType(utype) ? splitWords[utype] : "") + " Battalion";
}

// The two parts are stored as given, so the caller must see that they add up to the unit's men and
// respect SmallestSplitPart.
void SplitArmyUnit(const GameState& s, int army, TArmy& record, int slot, int16_t part1, int16_t part2) {
  const int free = ArmyUnitsUsed(record);
  if (free >= armyunitslots) return;
  TArmyUnit& unit = record.units[slot];
  unit.troops = part1;
  TArmyUnit& added = record.units[free];
  // Copying the whole unit gives the new one the type and quality of the old; its troops and name
  // are replaced below.
  added = unit;
  added.merc = 0;
  added.troops = part2;
  // Starting at 1 makes n the next ordinal: two units of the type in other armies and the one
  // being split give 1 + 2 + 1 = 4.
  int n = 1;
  auto count = [&](const TArmy& a) {
    for (const TArmyUnit& u : a.units)
      if (u.merc == 0 && u.troops >= 1 && u.utype == unit.utype) ++n;
  };
  // The table's own entry for this army is skipped because the working record stands in for it;
  // counting both would count its units twice.
  for (int a = 0, total = ArmiesInUse(s); a < total; ++a)
    if (a != army && s.armies[a].nat == record.nat) count(s.armies[a]);
  // The record counts without the new unit: the shrunken unit that was split and the rest.
  added.troops = 0;
  count(record);
  added.troops = part2;
  SetText(added.name, SplitUnitName(n, unit.utype));
}

int16_t CommitArmyTransfer(GameContext& ctx, int nation, int army1, int army2, const TArmy& copy1, const TArmy& copy2,
                           int16_t mobrate, int16_t citynear) {
  GameState& s = ctx.state();
  if (ValidNation(nation)) s.nations[nation].mobrate = mobrate;
  s.armies[army1] = copy1;
  s.armies[army2] = copy2;
  SetArmySquare(ctx, army1);
  SetArmySquare(ctx, army2);
  TArmy& a1 = s.armies[army1];
  TArmy& a2 = s.armies[army2];
  // The order matters: army 2 sheds last, so a surplus neither can keep ends with army 1, even
  // above its need. With needs of 100 each and stores of 150 and 120, army 1 drops to 100, army 2
  // rises to 170 and hands back 70, leaving 170 and 100.
  ShedExcessSupply(a1, a2);
  ShedExcessSupply(a2, a1);
  if (a1.units[0].troops < 1 && a2.units[0].troops < 1) {
    // Mend: with both armies disbanded, each would hand its money and supplies to the other as
    // it went, and both shares were lost with the second. They go where "Change units" sends an
    // emptied army's: the money to the treasury, the supplies to the own city beside army 1.
    if (ValidNation(nation)) s.nations[nation].money += a1.money + a2.money;
    if (citynear >= 0)
      s.cities[citynear].supply = static_cast<int16_t>(s.cities[citynear].supply + a1.supply + a2.supply);
    RemoveArmy(ctx, army1);
    RemoveArmy(ctx, army2);
    return -1;
  }
  int16_t stands = static_cast<int16_t>(army1);
  // At most one army is empty from here on. What it holds must move over before RemoveArmy takes
  // its record.
  if (a1.units[0].troops < 1) {
    a2.supply = static_cast<int16_t>(a2.supply + a1.supply);
    a2.money = static_cast<int16_t>(a2.money + a1.money);
    RemoveArmy(ctx, army1);
    stands = static_cast<int16_t>(army2);
  }
  if (a2.units[0].troops < 1) {
    a1.supply = static_cast<int16_t>(a1.supply + a2.supply);
    a1.money = static_cast<int16_t>(a1.money + a2.money);
    RemoveArmy(ctx, army2);
  }
  return stands;
}

void CommitUnitChanges(GameContext& ctx, int nation, int army, const TArmy& copy, int16_t mobrate, int16_t citynear) {
  GameState& s = ctx.state();
  if (ValidNation(nation)) s.nations[nation].mobrate = mobrate;
  s.armies[army] = copy;
  if (copy.units[0].troops < 1) {
    if (ValidNation(nation)) AddToTreasury(s.nations[nation].money, copy.money);
    if (citynear >= 0) s.cities[citynear].supply = static_cast<int16_t>(s.cities[citynear].supply + copy.supply);
    RemoveArmy(ctx, army);
  } else {
    SetArmySquare(ctx, army);
  }
}

// The first loop only gathers totals, so a refusal changes nothing. Chosen slots without troops
// are passed over and do not count towards the two units needed.
OrderResult JoinArmyUnits(const GameState& s, TArmy& army, const bool (&chosen)[armyunitslots]) {
  int first = -1, count = 0, quality = 0;
  int32_t troops = 0;
  bool merc = false, mixed = false;
  for (int slot = 0; slot < armyunitslots; ++slot) {
    const TArmyUnit& unit = army.units[slot];
    if (!chosen[slot] || unit.troops < 1) continue;
    if (first < 0) first = slot;
    merc = merc || unit.merc != 0;
    mixed = mixed || unit.utype != army.units[first].utype;
    troops += unit.troops;
    quality += unit.quality;
    ++count;
  }
  if (count < 2) return OrderResult::Refused();
  if (merc) return OrderResult::Refused("You can only join regular units together.");
  if (mixed) return OrderResult::Refused("You can only combine units of the same type.");
  if (troops > MaxSize(s, army.units[first].utype))
    return OrderResult::Refused("These units are too large to be combined.");
  army.units[first].troops = static_cast<int16_t>(troops);
  // The average is taken per unit, not per man, and rounds down: 300 men of quality 5 with 100 men
  // of quality 2 give 7 / 2 = 3.
  army.units[first].quality = static_cast<int16_t>(quality / count);
  // Runs from the top down because each removal shifts the later slots. With 1, 3 and 5 chosen, 5
  // goes before 3; the other way round, the unit in 5 would slide to 4 and no longer match its
  // flag. The first slot is spared, as it now holds all the men.
  for (int slot = armyunitslots - 1; slot > first; --slot)
    if (chosen[slot] && army.units[slot].troops >= 1) RemoveUnitShifting(army, slot);
  return OrderResult::Done();
}

}  // namespace marevast
