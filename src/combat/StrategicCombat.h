// Conflicts decided on the strategic map: army against army (handed to the tactical battlefield
// when either side is human-led), army against city, fleet against fleet, and the peace a beaten
// nation may have to accept. Reported through the news list and sounds (6, 7, 8, 9).
#pragma once

#include <cstdint>

#include "state/GameContext.h"

namespace marevast {

// Strength measures. ArmyStrength: sum of type strength x troops div 100, div 80, x morale.
// AssaultStrength: troops with archers counted three times, div 80, x morale. CityDefence:
// loyalty, fortification, population, capital and allegiance factors and the recruits in
// training there. FleetStrength: ships x condition div 10 plus an army aboard, with a random
// bonus of 0..3 tenths (it draws from the game's generator).
int32_t ArmyStrength(const GameState& s, int army);
int32_t AssaultStrength(const GameState& s, int army);
int32_t CityDefence(const GameState& s, int city);
// The defence an army's assault on the city meets: CityDefence, a tenth less against the nation
// the city holds allegiance to.
int32_t AssaultedDefence(const GameState& s, int army, int city);
int32_t FleetStrength(GameContext& ctx, int fleet);

// The attacker (next to the defender, with moves left) spends its moves. When either nation is
// human-led the armies become `attarmy`/`defarmy`, the tactical battle is set up (SetUpBattle)
// and the frontend's StartBattle shows it; otherwise the stronger army (the defender on a tie) destroys the other. A
// winner of strength 0 (a tie of two powerless armies) takes the losses of an even battle.
void ArmyAttacksArmy(GameContext& ctx, int attacker, int defender);

// An assault on a city next to the army: damages loyalty, fortification and population, costs
// the army losses and, when the assault strength exceeds the defence, captures the city.
// A city falls only to an army that still exists: when the assault's own losses disband the
// whole army, the assault counts as failed (sound 6 and the failure news; the damage done stays),
// since the capture needs the army's nation, strength and square. An army of no assault
// strength does no damage and takes the heaviest losses (factor 15).
void ArmyAttacksCity(GameContext& ctx, int army, int city);

// Fleet battle: the weaker fleet (the defender on a tie) is sunk with any army aboard.
void FleetAttacksFleet(GameContext& ctx, int attacker, int defender);

// Ends the war of winner and loser after an army battle; a beaten loser may have to sue for
// peace, drop its treaties and pay reparations. Reseeds the generator with winner + loser.
void BattlePeace(GameContext& ctx, int winner, int loser);

// Troop losses of a winning or assaulting army (percent is the loss factor); units left too
// small are disbanded, and an army left with no unit is removed.
void BattleLosses(GameContext& ctx, int army, int percent);

// Losses of a fleet that fought a fleet of strength sl with its own strength sw (also the storm
// damage of the weekly processing); harms an army aboard. A winner is never the weaker, so the
// ratio is taken as at most even (e at most 100); sw of 0 or below counts as an even battle.
void FleetBattleLosses(GameContext& ctx, int fleet, int32_t sl, int32_t sw);

}  // namespace marevast
