// Reorganising armies: the rules of moving units, supplies and money between two adjacent armies
// (and splitting an army into a new one), and of splitting, joining and disbanding the units of
// one army. "Army to army transfer" and "Change units" work on copies of the army records and
// apply these rules to the copies; they write the records back only on OK.
#pragma once

#include <cstdint>
#include <string>

#include "forces/ForceLimits.h"
#include "state/GameContext.h"
#include "state/OrderResult.h"

namespace marevast {

// The men of an army record (0 for an army without units).
int32_t ArmyMen(const TArmy& army);
// The used unit slots of an army record.
int ArmyUnitsUsed(const TArmy& army);
// Removes the unit in slot from an army record: every later slot moves down one place and slot
// 19's troops become 0.
void RemoveUnitShifting(TArmy& army, int slot);

// The army a transfer pairs with the army: one of its nation beside it.
TransferPartner ArmyTransferPartner(const GameState& s, int army);

// Supplies between two army records: up to step, within the giver's store and the receiver's room
// (ArmySupplyCapacity of its men). Money moves by MoveCarriedMoney.
void MoveArmySupplies(TArmy& giver, TArmy& receiver, int step);

// What became of a unit offered to another army record.
enum class UnitTransfer { Moved, NoRoom, TooLarge, NoSpace };
// Moves the giver's unit in slot into the receiver's first free slot (the receiver's moves become
// 0), unless the receiver has no free slot (NoRoom), would pass maxArmyTroops (TooLarge) or, aboard
// receiverfleet (-1 on land), would not fit it (NoSpace).
UnitTransfer TransferUnit(const GameState& s, TArmy& giver, int slot, TArmy& receiver, int receiverfleet);
// The refusals of a run of transfers: the room or the size one (room first), then the fleet's.
std::string TransferRefusal(bool noroom, bool toolarge);
inline constexpr const char* fleetFullMessage = "This fleet can not carry any more troops.";

// Disbands the unit in slot of an army record; a regular unit needs an own city beside the army
// (citynear, -1 for none: false, nothing changes) and lowers mobrate as disbanding recruits does.
bool DisbandArmyUnit(const GameState& s, int nation, TArmy& army, int slot, int16_t citynear, int16_t& mobrate);
inline constexpr const char* disbandAwayMessage = "An army must be near its own city to disband a regular unit.";
// "Are you sure you want to disband 3 units."
std::string DisbandQuestion(int count);

// Whether the unit in slot can be split: refused with "You can only split regular units.",
// FullArmyMessage and "This unit is too small to split." (below two fifths of its type's maxsize).
OrderResult CanSplitArmyUnit(const GameState& s, const TArmy& army, int slot);
// The smallest part a split leaves of a unit of the type: maxsize div 5.
int SmallestSplitPart(const GameState& s, int utype);
// The name a split gives its new unit: "<n><suffix> <type word> " + " Battalion" (the type words
// carry a trailing blank here, so the name holds two blanks before "Battalion").
std::string SplitUnitName(int n, int utype);
// Splits the unit in slot of the army record (army number army, -1 for a record not in the
// table) into part1 and part2 men: the second part becomes a new regular unit in the first free
// slot, named by SplitUnitName after the regular units of its type the nation's armies hold.
void SplitArmyUnit(const GameState& s, int army, TArmy& record, int slot, int16_t part1, int16_t part2);

// Writes the two army records of a transfer back (army 2 the one beside army 1, or the empty
// army of a split) with the nation's working mobilisation rate, and sheds each army's excess
// supply to the other. An army left without units is removed, its money and supplies going to
// the other; when both are, they go to the treasury and to the own city beside army 1 (citynear,
// lost when -1). Returns what stands for army 1 now: army 1, army 2 when army 1 was emptied, -1
// when both were.
int16_t CommitArmyTransfer(GameContext& ctx, int nation, int army1, int army2, const TArmy& copy1, const TArmy& copy2,
                           int16_t mobrate, int16_t citynear);

// Writes the army record of "Change units" back with the nation's working mobilisation rate. An
// army whose every unit was disbanded is removed: its money goes to the treasury and its supply to
// the own city beside it (citynear; lost when -1), as when a whole army is disbanded beside a
// city. Otherwise the symbol follows the army's new size.
void CommitUnitChanges(GameContext& ctx, int nation, int army, const TArmy& copy, int16_t mobrate, int16_t citynear);

// Joins the chosen slots of an army record into the first of them (troops added, quality
// averaged). Refused with "You can only join regular units together.", "You can only combine
// units of the same type." and "These units are too large to be combined."; silently when fewer
// than two units are chosen.
OrderResult JoinArmyUnits(const GameState& s, TArmy& army, const bool (&chosen)[armyunitslots]);

}  // namespace marevast
