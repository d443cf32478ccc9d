// The world between turns: every cycle (two weeks) cities, armies, fleets, storms, recruits and the
// calendar; every sixth cycle, when a season ends, the nations' accounts, growth, loyalty, unity,
// revolts and depositions, and the healing of broken treaties.
#pragma once

#include <cstdint>

#include "state/GameContext.h"

namespace marevast {

// Runs once per cycle, when playpos returns to 0; runs QuarterlyProcessing when a season ends.
void WeeklyProcessing(GameContext& ctx);
// The quarter's upkeep, growth, tribute, taxes and trade, loyalty and revolts, mobilisation,
// unity, depositions of computer leaders, and the healing of cooling-off relations: every pair of
// nations with a negative relation heals once a quarter, whatever the nations' numbers.
void QuarterlyProcessing(GameContext& ctx);
// Puts a newly built fleet to sea on the water nearest its building city (cond names the city).
void LaunchFleet(GameContext& ctx, int fleet);
// The sum over the nations trading or allied with the nation of their tribute div 12.
int32_t TradeIncome(const GameState& s, int nation);

// The moves an army and a fleet get for a cycle, from their present troops, supply, ships,
// condition and cargo (the weekly processing gives them; ArmyMoved and FleetMoved compare).
int16_t ArmyMoveAllowance(const GameState& s, int army);
int16_t FleetMoveAllowance(const GameState& s, int fleet);

}  // namespace marevast
