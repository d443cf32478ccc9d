/*
 * Edits the unit slots, supplies and money of armies through dialogs that copy the records on
 * opening, change only the copies, and store them with the nation's mobilisation rate on OK. The
 * rename and split dialogs go one level deeper: they write into the copy held by the dialog that
 * opened them, so their result reaches the game only when that owner is confirmed too. Two rules
 * hold the code together: units are packed from slot 0, with troops below 1 marking an empty slot,
 * and line i of a list box stands for slot i. Each removal must therefore shift the slots and the
 * list alike.
 */
#include "forces/ArmyReorganisation.h"

#include <algorithm>

#include "forces/Recruitment.h"
#include "forces/Supply.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "state/WideArithmetic.h"

namespace marevast {

namespace {

// Indexed by utype, so the order must follow the unit types and the count must stay unittypecount.
const char* const splitWords[unittypecount] = {"Foot ", "Guards ", "Bowmen ", "Lancers ", "Dragoons "};

std::string ArmySummary(const TArmy& a) {
  int units = ArmyUnitsUsed(a);
  if (units == 0) return " ";
  return std::to_string(units) + (units == 1 ? " unit    " : " units    ") + CommaNumberTrim(ArmyMen(a)) + " troops";
}

std::string DisbandQuestion(int count) {
  return "Are you sure you want to disband " + std::to_string(count) + " unit" + (count > 1 ? "s" : "") + ".";
}

// Disbands the selected units of an army record (from the last slot down); a regular unit needs
// an own city beside the army, and lowers the working mobilisation rate. Shared by both dialogs.
void DisbandSelected(GameContext& ctx, TArmy& army, ListBox& list, int16_t citynear, int16_t& mobrate) {
  // The question counts all selected lines, including regular units that may then be refused
  // because no own city is near.
  if (list.SelCount() == 0) return;
  if (ctx.ui().Confirm(DisbandQuestion(list.SelCount())) != Answer::Yes) return;
  const TNation& n = ctx.state().nations[ctx.state().turn];
  bool refused = false;
  // Going from the last slot down keeps the selection valid: a removal shifts only slots above the
  // current one, and those have already been dealt with.
  for (int slot = armyunitslots - 1; slot >= 0; --slot) {
    if (!list.Selected(slot) || army.units[slot].troops < 1) continue;
    const TArmyUnit& unit = army.units[slot];
    // Only regular units depend on the city; selected mercenaries are disbanded anywhere, even
    // when other units in the same selection are refused.
    if (citynear < 0 && unit.merc == 0) {
      refused = true;
      continue;
    }
    // Must come before the removal: unit is a reference into the slot, which holds the next unit
    // once the slots have shifted. Mercenaries leave the rate alone.
    if (unit.merc == 0) mobrate = MobRateAfterDisband(mobrate, n.population, unit.troops);
    list.Delete(slot);
    RemoveUnitShifting(army, slot);
  }
  if (refused) ctx.ui().ShowMessage("An army must be near its own city to disband a regular unit.");
}

// Stops at the first empty slot, which loses nothing while the units are packed and keeps line
// numbers equal to slot numbers.
void FillUnitList(const GameState& s, const TArmy& army, ListBox& list) {
  list.Clear();
  for (int slot = 0; slot < armyunitslots && army.units[slot].troops >= 1; ++slot) list.Add(ArmyUnitLine(s, army.units[slot]));
}

// The supplies of an army beyond its troops div 100 go to the other army.
void ShedExcessSupply(TArmy& army, TArmy& other) {
  // An army of 2,550 men keeps 25 supplies, so with 40 it passes on 15. An army without units has
  // a cap of 0 and passes on everything.
  int32_t cap = std::max<int32_t>(1, ArmyMen(army)) / 100;
  if (army.supply > cap) {
    other.supply = static_cast<int16_t>(other.supply + army.supply - cap);
    army.supply = static_cast<int16_t>(cap);
  }
}

}  // namespace

// A type out of range, or a quality outside 0 to 9, is left out of the line instead of being
// looked up in the tables.
std::string ArmyUnitLine(const GameState& s, const TArmyUnit& unit) {
  std::string line = std::string(Text(unit.name)) + "  ";
  if (ValidType(unit.utype)) line += Text(s.unittypes[unit.utype].shortname);
  line += CommaNumberTrim(unit.troops) + "  ";
  if (unit.quality >= 0 && unit.quality < 10) line += Text(s.qualitynames[unit.quality]);
  return line;
}

// Summed in 32 bits because an army may hold up to 100,000 men, more than a 16-bit number can. All
// slots are added, so an emptied slot must have troops 0.
int32_t ArmyMen(const TArmy& army) {
  int32_t men = 0;
  for (const TArmyUnit& u : army.units) men += u.troops;
  return men;
}

// Finds the highest used slot, so the result is also the index of the first free one; Transfer and
// the split dialog append there. It equals the number of units only while there are no gaps.
int ArmyUnitsUsed(const TArmy& army) {
  for (int slot = armyunitslots - 1; slot >= 0; --slot)
    if (army.units[slot].troops >= 1) return slot + 1;
  return 0;
}

void RemoveUnitShifting(TArmy& army, int slot) {
  if (slot < 0 || slot >= armyunitslots) return;
  for (int i = slot; i < armyunitslots - 1; ++i) army.units[i] = army.units[i + 1];
  // Only the troops are cleared; the slot's other fields still hold the old last unit, so
  // emptiness must be tested by troops.
  army.units[armyunitslots - 1].troops = 0;
}

std::string SplitUnitName(int n, int utype) {
  return OrdinalNumber(n) + (ValidType(utype) ? splitWords[utype] : "") + " Battalion";
}

// ---- Army to army transfer / Split army ----

TArmyToArmy::TArmyToArmy(GameContext& ctx, UnitMapSelection& selection) : ctx_(ctx), selection_(selection) {
  InitializeForm();
}

void TArmyToArmy::InitializeForm() {
  const GameState& s = ctx_.state();
  armyno = fleet1no = army2no = fleet2no = -1;
  split = false;
  // A selected fleet stands for the army it carries; otherwise the selected army is used, and its
  // fleet is looked up if it is aboard one.
  if (selection_.fltnum >= 0 && selection_.fltnum < maxfleets && s.fleets[selection_.fltnum].nat >= 0) {
    armyno = s.fleets[selection_.fltnum].army;
    fleet1no = selection_.fltnum;
  } else {
    armyno = selection_.armynum;
    if (ArmyInUse(s, armyno) && s.armies[armyno].under == -1) fleet1no = FleetAt(s, s.armies[armyno].crds);
  }
  // With armyno left at -1 the transfer, disband, spinner and OK methods change nothing in the
  // game.
  if (!ArmyInUse(s, armyno)) {
    armyno = -1;
    return;
  }
  const TArmy& a1 = s.armies[armyno];
  // Looks for the partner among the nation's adjacent armies. One without units is the record
  // waiting to receive a split and wins over any other; without one, the last adjacent army found
  // is taken.
  for (int a = 0, total = ArmiesInUse(s); a < total; ++a) {
    const TArmy& other = s.armies[a];
    if (a == armyno || other.nat != a1.nat || !AdjacentSquares(other.crds, a1.crds)) continue;
    if (other.units[0].troops < 1) {
      army2no = static_cast<int16_t>(a);
      split = true;
    } else if (!split) {
      army2no = static_cast<int16_t>(a);
    }
  }
  if (split) {
    caption = "Split army";
    helpcontext = 14;
  }
  if (army2no >= 0 && s.armies[army2no].under == -1) fleet2no = FleetAt(s, s.armies[army2no].crds);
  // Taken from army 1's square alone, yet it decides for both armies whether regular units may be
  // disbanded.
  citynear = OwnCityNear(s, s.turn, a1.crds);
  army1 = a1;
  if (army2no >= 0) army2 = s.armies[army2no];
  mobrate = s.nations[s.turn].mobrate;
  FillLists();
  PrintNumbers();
}

void TArmyToArmy::FillLists() {
  FillUnitList(ctx_.state(), army1, lbx_units1);
  if (army2no >= 0) FillUnitList(ctx_.state(), army2, lbx_units2);
}

void TArmyToArmy::PrintNumbers() {
  if (armyno < 0 || army2no < 0) return;
  lbl_army1supp = std::to_string(army1.supply);
  lbl_army2supp = std::to_string(army2.supply);
  lbl_army1mon = std::to_string(army1.money);
  lbl_army2mon = std::to_string(army2.money);
  lbl_army1 = ArmySummary(army1);
  lbl_army2 = ArmySummary(army2);
}

// Tries each selected unit by itself, so a refusal does not stop the others: if a large unit would
// push the receiver over the limit, a smaller one from a lower slot can still go. Refused units
// stay with the giver, and each kind of refusal is reported at most once, after the loop.
void TArmyToArmy::Transfer(TArmy& giver, ListBox& giverlist, TArmy& receiver, ListBox& receiverlist, int receiverfleet) {
  if (armyno < 0 || army2no < 0 || giverlist.SelCount() == 0) return;
  const GameState& s = ctx_.state();
  bool noroom = false, toolarge = false, nospace = false;
  // Downward, so that removals do not move slots still to be visited. The units therefore arrive
  // in reverse order: slots 2 and 5 are appended as 5, then 2.
  for (int slot = armyunitslots - 1; slot >= 0; --slot) {
    if (!giverlist.Selected(slot) || giver.units[slot].troops < 1) continue;
    const TArmyUnit unit = giver.units[slot];
    // Recomputed for each unit, as earlier ones in the same transfer have already taken slots, men
    // and ship room.
    int used = ArmyUnitsUsed(receiver);
    int32_t men = ArmyMen(receiver) + unit.troops;
    if (used >= armyunitslots) {
      noroom = true;
    } else if (men > maxArmyTroops) {
      toolarge = true;
    } else if (receiverfleet >= 0 && men / shipRoom > s.fleets[receiverfleet].ships) {
      nospace = true;
    } else {
      receiver.units[used] = unit;
      // The receiving army loses its remaining moves as soon as one unit joins it; the giver keeps
      // its own.
      receiver.moves = 0;
      giverlist.Delete(slot);
      receiverlist.Add(ArmyUnitLine(s, unit));
      RemoveUnitShifting(giver, slot);
    }
  }
  if (noroom)
    ctx_.ui().ShowMessage("This army already has 20 units.");
  else if (toolarge)
    ctx_.ui().ShowMessage("An army can not hold more than 100,000 troops.");
  if (nospace) ctx_.ui().ShowMessage("This fleet can not carry any more troops.");
  PrintNumbers();
}

void TArmyToArmy::Army1Transfer() { Transfer(army1, lbx_units1, army2, lbx_units2, fleet2no); }
void TArmyToArmy::Army2Transfer() { Transfer(army2, lbx_units2, army1, lbx_units1, fleet1no); }

void TArmyToArmy::Disband(TArmy& army, ListBox& list) {
  if (armyno < 0 || army2no < 0) return;
  DisbandSelected(ctx_, army, list, citynear, mobrate);
  PrintNumbers();
}

void TArmyToArmy::Army1Disband() { Disband(army1, lbx_units1); }
void TArmyToArmy::Army2Disband() { Disband(army2, lbx_units2); }

void TArmyToArmy::ChangeSupply(SupplySpinner spinner, SpinDirection dir) {
  if (armyno < 0 || army2no < 0) return;
  TArmy& giver = dir == SpinDirection::Up ? army2 : army1;
  TArmy& receiver = dir == SpinDirection::Up ? army1 : army2;
  // What the receiver's men can still carry, never below 0, so an army already over its capacity
  // takes nothing more.
  int32_t room = std::max<int32_t>(0, ArmySupplyCapacity(ArmyMen(receiver)) - receiver.supply);
  // The smallest of the step, the giver's stock and the room: with the 100 spinner, a stock of 60
  // and room for 25, 25 are moved. The total of both armies stays the same.
  int32_t amount = std::min<int32_t>({spinner == SupplySpinner::ud_supp10 ? 10 : 100, std::max<int32_t>(0, giver.supply), room});
  giver.supply = static_cast<int16_t>(giver.supply - amount);
  receiver.supply = static_cast<int16_t>(receiver.supply + amount);
  PrintNumbers();
}

void TArmyToArmy::ChangeMoney(MoneySpinner spinner, SpinDirection dir) {
  if (armyno < 0 || army2no < 0) return;
  TArmy& giver = dir == SpinDirection::Up ? army2 : army1;
  TArmy& receiver = dir == SpinDirection::Up ? army1 : army2;
  // The last part of the step is cut in the same way: a giver with 70 money passes 70 on the 100
  // spinner, or less if the receiver would exceed maxCarriedMoney.
  int32_t amount = std::min<int32_t>({spinner == MoneySpinner::ud_mon10 ? 10 : 100, std::max<int32_t>(0, giver.money),
                                      std::max<int32_t>(0, maxCarriedMoney - receiver.money)});
  giver.money = static_cast<int16_t>(giver.money - amount);
  receiver.money = static_cast<int16_t>(receiver.money + amount);
  PrintNumbers();
}

void TArmyToArmy::OK() {
  closed_ = true;
  if (armyno < 0 || army2no < 0) return;
  GameState& s = ctx_.state();
  s.nations[s.turn].mobrate = mobrate;
  s.armies[armyno] = army1;
  s.armies[army2no] = army2;
  SetArmySquare(ctx_, armyno);
  SetArmySquare(ctx_, army2no);
  TArmy& a1 = s.armies[armyno];
  TArmy& a2 = s.armies[army2no];
  // Army 1 sheds first, so when both carry too much the whole surplus ends up with army 1. An
  // emptied army passes its supplies on here, but may get back what the other cannot keep; the
  // branches below return that to the survivor. With army 1 empty holding 30, and army 2 having
  // 500 men and 10: army 2 rises to 40, sheds 35, then gets them back.
  ShedExcessSupply(a1, a2);
  ShedExcessSupply(a2, a1);
  if (a1.units[0].troops < 1 && a2.units[0].troops < 1) {
    // Mend: with both armies disbanded, each would hand its money and supplies to the other as
    // it went, and both shares were lost with the second. They go where "Change units" sends an
    // emptied army's: the money to the treasury, the supplies to the own city beside army 1.
    s.nations[s.turn].money += a1.money + a2.money;
    if (citynear >= 0) s.cities[citynear].supply = static_cast<int16_t>(s.cities[citynear].supply + a1.supply + a2.supply);
    RemoveArmy(ctx_, armyno);
    RemoveArmy(ctx_, army2no);
    return;
  }
  if (a1.units[0].troops < 1) {
    // Army 1 is about to go, so the selection moves to the army that remains.
    selection_.armynum = army2no;
    selection_.crds = a2.crds;
    selection_.fltnum = selection_.citynum = -1;  // the selection names one thing only
    a2.supply = static_cast<int16_t>(a2.supply + a1.supply);
    a2.money = static_cast<int16_t>(a2.money + a1.money);
    RemoveArmy(ctx_, armyno);
  }
  if (a2.units[0].troops < 1) {
    a1.supply = static_cast<int16_t>(a1.supply + a2.supply);
    a1.money = static_cast<int16_t>(a1.money + a2.money);
    RemoveArmy(ctx_, army2no);
  }
}

void TArmyToArmy::Cancel() {
  closed_ = true;
  // The empty army of a split is already in the game state, so cancelling has to remove it; in a
  // plain transfer there is nothing to undo.
  if (split && army2no >= 0) RemoveArmy(ctx_, army2no);
}

// ---- Change units ----

void CloseUnlessClosed(TRenameArmyUnit& d) { if (!d.Closed()) d.Cancel(); }
void CloseUnlessClosed(TSplitArmyUnit& d) { if (!d.Closed()) d.Cancel(); }
void UnitDialogs::Run(TRenameArmyUnit& d) { CloseUnlessClosed(d); }
void UnitDialogs::Run(TSplitArmyUnit& d) { CloseUnlessClosed(d); }

TChangeArmyUnits::TChangeArmyUnits(GameContext& ctx, const UnitMapSelection& selection, UnitDialogs& dialogs)
    : ctx_(ctx), dialogs_(dialogs) {
  // When the selection names no army in use, armyno stays -1 and the dialog's methods do nothing.
  if (ArmyInUse(ctx_.state(), selection.armynum)) armyno = selection.armynum;
  InitializeForm();
}

void TChangeArmyUnits::InitializeForm() {
  const GameState& s = ctx_.state();
  if (armyno < 0) return;
  citynear = OwnCityNear(s, s.turn, s.armies[armyno].crds);
  army = s.armies[armyno];
  mobrate = s.nations[s.turn].mobrate;
  FillList();
}

void TChangeArmyUnits::FillList() { FillUnitList(ctx_.state(), army, lbx_units); }

void TChangeArmyUnits::RenameUnit() {
  if (armyno < 0) return;
  int count = lbx_units.SelCount();
  if (count > 1) {
    ctx_.ui().ShowMessage("You can only rename 1 unit at a time.");
    return;
  }
  if (count == 0) return;
  int slot = lbx_units.ItemIndex();
  if (army.units[slot].merc != 0) {
    ctx_.ui().ShowMessage("You can only rename regular units.");
    return;
  }
  TRenameArmyUnit rename(*this, slot);
  dialogs_.Run(rename);
  CloseUnlessClosed(rename);
  // The list holds finished text, so it is rebuilt to show a new name.
  FillList();
}

void TChangeArmyUnits::SplitUnit() {
  if (armyno < 0) return;
  int count = lbx_units.SelCount();
  if (count >= 2) {
    ctx_.ui().ShowMessage("You can only split 1 unit at a time.");
    return;
  }
  if (count == 0) return;
  int slot = lbx_units.ItemIndex();
  const TArmyUnit& unit = army.units[slot];
  // Splitting needs twice the smallest part allowed by ChangeSizes. For a maxsize of 1,000 a part
  // has at least 200 men, so a unit of 399 is refused and one of 400 can be split 200 and 200.
  int maxsize = ValidType(unit.utype) ? ctx_.state().unittypes[unit.utype].maxsize : 0;
  if (unit.merc != 0) {
    ctx_.ui().ShowMessage("You can only split regular units.");
  } else if (army.units[armyunitslots - 1].troops >= 1) {
    ctx_.ui().ShowMessage("This army already has 20 units.");
  } else if (unit.troops < maxsize * 2 / 5) {
    ctx_.ui().ShowMessage("This unit is too small to split.");
  } else {
    TSplitArmyUnit splitting(*this, slot);
    dialogs_.Run(splitting);
    CloseUnlessClosed(splitting);
    FillList();
  }
}

// First gathers totals over the selection, then checks them, and only then changes the copy, so a
// refused join leaves the army as it was. The lowest selected slot receives the men and keeps its
// name.
void TChangeArmyUnits::JoinUnits() {
  if (armyno < 0 || lbx_units.SelCount() < 2) return;
  const GameState& s = ctx_.state();
  int first = -1, count = 0, quality = 0;
  int32_t troops = 0;
  bool merc = false, mixed = false;
  for (int slot = 0; slot < armyunitslots; ++slot) {
    const TArmyUnit& unit = army.units[slot];
    if (!lbx_units.Selected(slot) || unit.troops < 1) continue;
    if (first < 0) first = slot;
    merc = merc || unit.merc != 0;
    mixed = mixed || unit.utype != army.units[first].utype;
    troops += unit.troops;
    quality += unit.quality;
    ++count;
  }
  if (count < 2) return;
  int type = army.units[first].utype;
  int maxsize = ValidType(type) ? s.unittypes[type].maxsize : 0;
  if (merc) {
    ctx_.ui().ShowMessage("You can only join regular units together.");
  } else if (mixed) {
    ctx_.ui().ShowMessage("You can only combine units of the same type.");
  } else if (troops > maxsize) {
    ctx_.ui().ShowMessage("These units are too large to be combined.");
  } else {
    army.units[first].troops = static_cast<int16_t>(troops);
    // A plain average over the units, rounded down and not weighted by their men: qualities 3 and
    // 6 give 4, whatever the sizes.
    army.units[first].quality = static_cast<int16_t>(quality / count);
    // Removes the absorbed units from the top down, stopping above first so that the joined unit
    // keeps its slot.
    for (int slot = armyunitslots - 1; slot > first; --slot)
      if (lbx_units.Selected(slot) && army.units[slot].troops >= 1) RemoveUnitShifting(army, slot);
    FillList();
  }
}

void TChangeArmyUnits::Disband() {
  if (armyno < 0) return;
  // No refill is needed, as DisbandSelected deletes the list lines along with the units.
  DisbandSelected(ctx_, army, lbx_units, citynear, mobrate);
}

// An army whose every unit was disbanded here is removed on OK: its money goes to the treasury
// and its supply to the own city beside it (lost when there is none), as when a whole army is
// disbanded beside a city. Otherwise the working copy replaces the record and the symbol follows
// the army's new size.
void TChangeArmyUnits::OK() {
  closed_ = true;
  if (armyno < 0) return;
  GameState& s = ctx_.state();
  s.nations[s.turn].mobrate = mobrate;
  // Stored before the branches, so that the map symbol is set from the new units.
  s.armies[armyno] = army;
  if (army.units[0].troops < 1) {
    AddToTreasury(s.nations[s.turn].money, army.money);
    if (citynear >= 0) s.cities[citynear].supply = static_cast<int16_t>(s.cities[citynear].supply + army.supply);
    RemoveArmy(ctx_, armyno);
  } else {
    SetArmySquare(ctx_, armyno);
  }
}

void TChangeArmyUnits::Cancel() { closed_ = true; }

// ---- Rename unit ----

TRenameArmyUnit::TRenameArmyUnit(TChangeArmyUnits& owner, int slot) : slot(slot), owner_(owner) {
  lbl_oldname = ed_newname = std::string(Text(owner_.army.units[slot].name));
}

void TRenameArmyUnit::OK() {
  // Changes the owner's working copy only; cancelling "Change units" afterwards drops the new
  // name.
  SetText(owner_.army.units[slot].name, ed_newname);
  closed_ = true;
}

void TRenameArmyUnit::Cancel() { closed_ = true; }

// ---- Split unit ----

TSplitArmyUnit::TSplitArmyUnit(TChangeArmyUnits& owner, int slot) : slot(slot), owner_(owner) {
  const TArmyUnit& unit = owner_.army.units[slot];
  lbl_oldunit = std::string(Text(unit.name));
  part1 = static_cast<int16_t>(unit.troops / 2);
  // Takes the remainder, so an odd man is not lost: 1,001 men start as 500 and 501.
  part2 = static_cast<int16_t>(unit.troops - part1);
  PrintNumbers();
}

void TSplitArmyUnit::PrintNumbers() {
  lbl_unit1 = CommaNumberSigned(part1);
  lbl_unit2 = CommaNumberSigned(part2);
}

void TSplitArmyUnit::ChangeSizes(Spinner spinner, SpinDirection dir) {
  int type = owner_.army.units[slot].utype;
  int least = ValidType(type) ? owner_.State().unittypes[type].maxsize / 5 : 0;
  int step = spinner == Spinner::ud_100s ? 100 : 1000;
  int16_t& giver = dir == SpinDirection::Down ? part1 : part2;
  int16_t& receiver = dir == SpinDirection::Down ? part2 : part1;
  // Gives up to the step but stops at the smallest part: with least 200, a part of 650 gives 450
  // on the 1,000 step. The outer max keeps a part already below least from giving a negative
  // amount, which would move men the wrong way.
  int amount = std::max(0, std::min(step, giver - least));
  giver = static_cast<int16_t>(giver - amount);
  receiver = static_cast<int16_t>(receiver + amount);
  PrintNumbers();
}

void TSplitArmyUnit::OK() {
  closed_ = true;
  TArmy& army = owner_.army;
  // The first free slot. With none left the dialog closes and the unit stays whole.
  int free = ArmyUnitsUsed(army);
  if (free >= armyunitslots) return;
  TArmyUnit& unit = army.units[slot];
  unit.troops = part1;
  TArmyUnit& added = army.units[free];
  // Copies the whole unit, so the new one shares its type and quality; troops and name are
  // replaced below.
  added = unit;
  added.merc = 0;
  added.troops = part2;
  const GameState& s = owner_.State();
  // Starts at 1 so that the new unit is numbered after the nation's existing regular units of its
  // type: 2 in other armies and 3 in this one, counting the one being split, give 6.
  int n = 1;
  auto count = [&](const TArmy& a) {
    for (const TArmyUnit& u : a.units)
      if (u.merc == 0 && u.troops >= 1 && u.utype == unit.utype) ++n;
  };
  for (int a = 0, total = ArmiesInUse(s); a < total; ++a)
    if (a != owner_.armyno && s.armies[a].nat == army.nat) count(s.armies[a]);
  // The working copy counts without the new unit: the shrunken unit that was split and the rest.
  added.troops = 0;
  count(army);
  // Restores the men after the count; left at 0, the slot would be taken as empty and the second
  // part lost.
  added.troops = part2;
  SetText(added.name, SplitUnitName(n, unit.utype));
}

void TSplitArmyUnit::Cancel() { closed_ = true; }

}  // namespace marevast
