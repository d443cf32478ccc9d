// The turn of a computer-led nation: diplomacy, weighing its military position (recruiting,
// mobilising and, at the end of a season, setting taxes), ordering fleets, tidying its armies'
// units, merging small armies and fleets, and moving its armies and then its fleets
// (ComputerMovement.h). Everything goes through the same tables and rules as a player's orders.
//
// Every routine here acts for the nation on turn (`turn`).
#pragma once

#include <cstdint>

#include "state/GameContext.h"

namespace marevast {

// What a computer nation still standing does in its turn: diplomacy, its military position, then
// its armies' and its fleets' moves. A nation the challenging computer leads (ctx.challenging)
// plays by ChallengingComputer.h instead. The turn sequence runs it (ComputerTurn, turns/TurnSequence.h)
// and hands the turn on; a computer army that starts a tactical battle (`battleon`) ends the army
// phase there.
void PlayComputerNation(GameContext& ctx);

// What is left of that turn once a tactical battle that interrupted it is over: the armies and
// fleets that have not moved yet act (ResumeComputerMoves); what the nation did before the battle
// is not done again.
void ResumeComputerNation(GameContext& ctx);

// Trade treaties, a war on the strongest weak enemy now and then, an alliance against an enemy,
// and swapping a trade partner for a richer one. A partner dropped for a richer nation is no
// longer a partner, so each is swapped at most once a turn: ending its treaty a second time
// would wipe the cooling-off just begun and take the nation past three partners.
void ComputerDiplomacy(GameContext& ctx);

// Trade treaties with every computer nation at peace while both have fewer than three partners.
void TradeWithNationsAtPeace(GameContext& ctx);
// Each trade partner swapped, at most once, for a richer computer nation at peace.
void TradeForRicherPartners(GameContext& ctx);

// Weighs own and allied army strength against the threat, recruits to close the gap, sets the
// tax rate in the last cycle of a season, then orders fleets and merges units, armies and fleets.
void ComputerMilitary(GameContext& ctx);

// Own and allied army strength (mine) against the threat: 6,000 for each ally and 15,000 for each
// war, the armies of allies at half strength, enemy armies at full strength, and armies of other
// nations near the capital (a quarter within 10 squares, half more for an enemy within 20). The
// challenging computer counts only the wars that `fightable` (nation, enemy) passes and the other
// nations' armies that `threatens` (army, nation) passes; without them everything counts.
struct ForceBalance {
  int32_t mine = 0, threat = 0;
};
using WarFilter = bool (*)(const GameState&, int nation, int enemy);
using ArmyFilter = bool (*)(const GameState&, int army, int nation);
ForceBalance WeighForces(const GameState& s, WarFilter fightable = nullptr, ArmyFilter threatens = nullptr);

// In the last cycle of a season: lower taxes for an uneasy or rich nation, raise them in debt or
// when outmatched with little money, none while unity is low and money in hand.
void SetSeasonTaxes(GameContext& ctx, int32_t mine, int32_t threat);

// Mobilises trained recruits and raises new ones (at most 8 a turn) while their value is below
// deficit.
void ComputerRecruit(GameContext& ctx, int32_t deficit);

// The city where the nation raises its recruits: the capital, or under threat a strong city
// nearest an enemy capital.
int16_t RecruitCity(const GameState& s);

// A random recruit to raise at city (type and size drawn from the game's generator; not ready).
TRecruit RandomRecruit(GameContext& ctx, int city);

// Orders a fleet when the nation has money and too few fleets for its size.
void ComputerBuildFleet(GameContext& ctx);

// Joins small regular units of one type within each army and dismisses tiny mercenary units.
void MergeSmallUnits(GameContext& ctx);

// At most one small army a turn disappears into a nearby own army with room for it.
void MergeSmallArmy(GameContext& ctx);

// At most one small empty fleet a turn absorbs a nearby own empty fleet.
void MergeSmallFleet(GameContext& ctx);

// Derived quantities of the computer's reckoning.

// population div 20000 x (unity div 100), in 32 bits for the nation on turn; for any other
// nation the same product taken in 16 bits and at least 1 (so it can be divided by).
int32_t NationPower(const GameState& s, int nation);

// How many nations the nation is at war with (relation 3).
int WarCount(const GameState& s, int nation);

struct RelationStatsResult {
  int trades = 0;               // TradeCount of the nation
  bool strongAlliance = false;  // it has an ally whose cities with its own outnumber ours
  bool atWar = false;           // it is at war with anyone
};
RelationStatsResult RelationStats(const GameState& s, int nation);

// troops div 100 x strength of the recruit's type, a 16-bit product.
int16_t RecruitValue(const GameState& s, const TRecruit& recruit);

}  // namespace marevast
