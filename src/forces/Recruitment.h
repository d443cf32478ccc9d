// Raising regular troops and ordering fleets: the recruit slots of a nation, mobilising a trained
// recruit into an army beside its city, forming new armies, naming regular units, choosing where a
// fleet is built and ordering it. The orders behind "Army recruits" and "Build fleet".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/GameContext.h"

namespace marevast {

// A recruit slot in use holds troops.
inline bool RecruitUsed(const TRecruit& r) { return r.troops > 0; }

// A recruit is mobilisable from this much training (eight cycles of two weeks).
inline constexpr int16_t readyToMobilise = 16;

// The current fortification percentage of a city: fort itself up to 100, fort mod 100 while
// fortification work is under way.
int16_t CurrentFortification(int16_t fort);

// The mobilisation rate after raising or disbanding a unit of troops men in a nation of
// population people: min(100, rate + troops x 1000 div population + 1) and
// max(0, rate - troops x 1000 div population - 1). A nation without population (no cities) keeps
// its rate unchanged: it has nothing to recruit or disband, and the formulas would divide by 0.
// So does a nation whose population has fallen below 0 (it lost, between two quarters, cities
// that had grown since they were counted): a negative divisor would turn a recruit into a fall of
// the rate below 0 and a disbanding into a rise past 100.
int16_t MobRateAfterRecruit(int16_t mobrate, int32_t population, int32_t troops);
int16_t MobRateAfterDisband(int16_t mobrate, int32_t population, int32_t troops);

// The army (and its unit slot) a recruit of the nation would join: the last army of the nation
// adjacent to the recruit's city (for a computer nation, within 5 squares), used only while it has
// fewer than 20 units and room for the recruit's troops. army -1 when there is none.
struct MobiliseTarget {
  int16_t army = -1;
  int16_t slot = -1;
};
MobiliseTarget FindMobiliseArmy(const GameState& s, int nation, int slot);

// Turns the recruit slot into an army unit (joining FindMobiliseArmy's army, or a new army beside
// the city); false, with the recruit left in place, when no army can take it.
bool MobiliseRecruit(GameContext& ctx, int nation, int slot);

// Forms an empty army of the nation on the last free land square of the block around square
// (moves 1 for a computer nation, 0 for a human one, morale 59); -1 when there is no such square
// or 198 armies are in use. Writes the army's symbol.
int16_t NewArmyNear(GameContext& ctx, int nation, TCoords square);

// "1st ", "2nd ", "3rd ", "11th " ... : the number and its ordinal suffix with a trailing blank.
std::string OrdinalNumber(int n);

// Names a newly mobilised regular unit "<n><suffix> <Foot|Guards|Bowmen|Lancers|Dragoons>
// Battalion" with the first number not yet carried by a regular unit of its type in the nation's
// armies (99 at most).
void NameArmyUnit(GameState& s, int army, int slot);

// Deletes a recruit slot; the later slots move down one place, so the used slots stay a run.
void RemoveRecruit(GameState& s, int nation, int slot);
// Disbands the recruit in the slot: the nation's mobilisation rate falls by its troops
// (MobRateAfterDisband) and the slot is removed.
void DisbandRecruit(GameState& s, int nation, int slot);

// The coastal city (outside the eastern waters, with water in its block) nearest the nation's
// capital that is not already building a fleet of the nation; the lowest number wins ties; -1
// when there is none.
int16_t FleetBuildCity(const GameState& s, int nation);

// Orders a fleet of ships at the city: a new fleet record, launched after 24 weeks, paid at once
// (FleetOrderCost). Returns the fleet number, -1 when the fleet table is full.
int16_t OrderFleet(GameState& s, int nation, int city, int ships);

// The main window's checks before "Build fleet" opens: announces every fleet of the nation on
// turn under construction, then refuses when there is no free coastal city or no room for a
// fleet. True when the dialog may open.
bool BuildFleetOpeningChecks(GameContext& ctx);

}  // namespace marevast
