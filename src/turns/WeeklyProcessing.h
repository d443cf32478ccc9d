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
// The calendar ends with its last week, week 11 of the harsh season of 1 BC: the year before
// would be 0, a date no game has. Time stands still there (the weekly processing goes on, but the
// date stays and no season ends, so no quarterly processing follows), and every human leader's
// game ends at the start of the next turn as it does when the allotted years are over.
bool CalendarAtItsEnd(const GameState& s);
// Puts a newly built fleet to sea on the water nearest its building city (cond names the city).
void LaunchFleet(GameContext& ctx, int fleet);

}  // namespace marevast
