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

#include "state/GameContext.h"
#include "state/OrderResult.h"

namespace marevast {

// Raises a recruit of troops men of the unit type at the city for the nation, in its first free
// recruit slot (number): it costs troops div 200 x the type's initial cost at once and raises the
// mobilisation rate. Refused with "You have reached your limit of 40 units." when the last slot is
// taken, "Your mobilisation rate is already 100%." and, away from the capital, "This city's
// fortification has fallen below 75%."; silently for an unknown type or city.
OrderResult RaiseRecruit(GameContext& ctx, int nation, int city, int utype, int troops);

// A player's army hires the mercenary band (the band's slot becomes empty). The army must be able
// to pay the band's quarter ("Your army has too little money to pay these mercenaries."), stay
// within 100,000 troops ("An army can not contain more than 100,000 troops.") and, aboard a fleet,
// fit it ("This fleet has too little space for these mercenaries."); an army without a free unit
// slot is refused silently.
OrderResult HireBand(GameContext& ctx, int army, int band);
// The band becomes the army's next unit, unchecked: HireBand's effect, and how a computer army
// takes on, free, the bands in the cities it visits.
void JoinBand(GameContext& ctx, int army, int band);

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

// The other fleet joins the fleet: ships, supplies and money, and it is gone. Refused with "There
// are more than 100 ships in these fleets combined." and "You cannot join fleets if one is
// carrying an army.". As with armies, only a player's join costs the fleet its moves.
OrderResult JoinFleets(GameContext& ctx, int fleet, int other);

// A player's fleet beside one of its cities is scuttled after "Are you sure you want to scuttle
// this fleet ?" (sound 8): money to the treasury, supplies to the city. Refused with "A fleet
// cannot be scuttled while it is carrying an army." and "To scuttle a fleet it must be near one of
// your cities.".
OrderResult ScuttleFleet(GameContext& ctx, int fleet);

}  // namespace marevast
