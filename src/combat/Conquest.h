// What follows when a city changes hands: capture by assault, nearby cities going over to the
// victor, defections and revolts, a nation moving its capital, falling to a conqueror or rising
// again, and a leader being deposed. Reported through the news list.
#pragma once

#include "state/GameContext.h"

namespace marevast {

// The city, taken by the army's assault, passes to the army's nation with all the consequences:
// defections nearby, a lost capital moved or the loser conquered.
void CaptureCity(GameContext& ctx, int city, int army);

// Cities of the captured city's owner within 9 squares of the army that are weak, disloyal and
// of a shaken nation defect to the army's nation.
void NearbyCitiesDefect(GameContext& ctx, int city, int army);

// The city goes over to nation; its old owner falls when it was its last city (a human leader
// is deposed before the nation's unity is set to 0, so the deposition cannot raise it again).
void CityDefects(GameContext& ctx, int city, int nation);

// The nation, having lost its capital, moves it to its strongest city more than 10 squares away.
// Returns whether it found one (it loses 50 unity either way).
bool MoveCapital(GameContext& ctx, int nation);

// Every city of loser passes to winner; the loser falls (unity 0, no armies, relations ended).
// The loser's citytot, population and tribute fall with each city, so its empty list and its
// count agree.
void ConquerNation(GameContext& ctx, int loser, int winner);

// The nation's leader is replaced; a human leader's fall ends that player's game. When all twelve
// names of the nation equal the current leader's, the leader stays (the draw would never end).
void DeposeLeader(GameContext& ctx, int nation);

// A disloyal city (not a capital) defects to its people's nation, to a nation at war with its
// owner whose army is near, or to a nation counting its owner among its enemies.
void CityRevolt(GameContext& ctx, int city);

// A fallen nation (holding no city) rises again when at least 8 cities owing it allegiance have
// loyalty below 40. Its relations start at 0 in both directions, so they stay symmetric.
void NationRevives(GameContext& ctx, int nation);

// Moves the city's entry from its owner's citylist into nation's list (kept in name order).
// The counts and the city's nat are changed by the callers.
void TransferCityList(GameState& s, int city, int nation);

// Writes a city's code on its square by owner and size; a capital's square is left as it is.
void SetCitySquare(GameContext& ctx, int city);

}  // namespace marevast
