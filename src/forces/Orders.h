// The orders the players' dialogs and the computer nations give alike. Each checks what the order
// needs, then acts, and says what happened: the caller shows the refusal's message (the player's
// windows) or goes on without it (the computer). A refused order changes nothing.
//
// Where the computer plays by rules of its own it decides for itself whether to give the order at
// all (which armies to merge, when to stop raising recruits); the checks and the effects are here
// alone.
#pragma once

#include <cstdint>
#include <string>

#include "forces/FleetOrders.h"  // the fleet orders, given alike beside these
#include "state/GameContext.h"
#include "state/OrderResult.h"

namespace marevast {

// Raises a recruit of troops men of the unit type at the city for the nation, in its first free
// recruit slot (number): it costs troops div 200 x the type's initial cost at once and raises the
// mobilisation rate. Refused with "You have reached your limit of 40 units." when the last slot is
// taken, "Your mobilisation rate is already 100%." and, away from the capital, "This city's
// fortification has fallen below 75%."; silently for an unknown type or city.
OrderResult RaiseRecruit(GameContext& ctx, int nation, int city, int utype, int troops);

// The checks before an army is offered the mercenary bands of the city beside it: a band waits
// there (BandCityNear; silently otherwise), the army has a free unit slot (FullArmyMessage), at
// most 100,000 troops ("This army cannot get any bigger."), the city is not at war with it ("You
// cannot recruit from an enemy city."), it holds at least 15 tons a 10,000 men ("No mercenaries
// will join an army with so few supplies.") and, when the order was given through the fleet
// carrying it (fleet, else -1), that fleet carries its troops ("Your fleet cannot carry any more
// troops."). Done with the band city's number.
OrderResult CanRecruitMercenaries(const GameState& s, int army, int fleet);

// A player's army hires the mercenary band (the band's slot becomes empty). The army must be able
// to pay the band's quarter ("Your army has too little money to pay these mercenaries."), stay
// within 100,000 troops ("An army can not contain more than 100,000 troops.") and, aboard a fleet,
// fit it ("This fleet has too little space for these mercenaries."); an army without a free unit
// slot is refused silently.
OrderResult HireBand(GameContext& ctx, int army, int band);
// The band becomes the army's next unit, unchecked: HireBand's effect, and how a computer army
// takes on, free, the bands in the cities it visits.
void JoinBand(GameContext& ctx, int army, int band);

// The last army (in number order) of the same nation standing next to the army; -1 for none.
int16_t AdjacentArmy(const GameState& s, int army);

// The army is split: an empty army of its nation is formed beside it (NewArmyNear) for the
// transfer dialog to fill or remove. Refused with "You can not split an army containing only 1
// unit."; silently when there is no room for the new army. Done with the new army's number.
OrderResult SplitArmy(GameContext& ctx, int army);

// The other army joins the army: its units, supplies and money move over and it is gone. Refused
// when either is aboard a fleet ("An army on a fleet cannot be combined with another."), or
// together they hold more than 20 units ("These 2 armies combined contain more than 20 units.")
// or 100,000 troops ("These 2 armies combined contain more than 100,000 troops."). A player's
// join costs the army its moves; a computer nation merges its armies before they move and keeps
// them.
OrderResult JoinArmies(GameContext& ctx, int army, int other);

// A player's army beside one of its cities disbands after the confirmation "Are you sure you want
// to disband this army ?" (No or Cancel: nothing happens): its money goes to the treasury, its
// supplies to the city. Refused with "An army must be near its own city to disband."; an army
// aboard a fleet silently.
OrderResult DisbandArmy(GameContext& ctx, int army);

}  // namespace marevast
