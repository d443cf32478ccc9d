// The challenging computer: a second leader for computer nations, beside the classic one
// (ComputerTurn.h, ComputerMovement.h), playing the same rules through the same orders (the
// movement engine, strategic combat, forces/Orders.h, forces/Recruitment.h, SetRelation) with no
// money or knowledge the classic computer lacks. Which nations it leads is the program's choice
// (GameContext::challenging). It plays better where the classic computer is known to be weak:
//
// - Force is concentrated: an army too weak for any city joins a nearby own army with which it
//   could take one (they walk together and JoinArmies when side by side), or, at war, gathers in
//   a stronger own army; the strongest, with no one to join, waits two squares from the best
//   city for them, sailing there with a fleet when the city lies across water. An army goes for an enemy army only when
//   it is no farther than the best city.
// - Sea transport is planned: at the start of the army phase every army that must cross water is
//   given its own fleet, nearest pairs first, and calls only that one; an army with no fleet of
//   its own calls only a free fleet no plan gave away. No later caller takes a fleet from the
//   army it serves. Fleets are ordered by need: one, a second above 25 cities, a third above 50,
//   and one more while an enemy can only be reached by sea; and at least one for every army that
//   must cross water, beside those already carrying one.
// - Wars are chosen that can be fought: a nation the nation's armies can reach, whose armies,
//   with its allies', are clearly weaker (merely weaker than the armies of a nation of more than
//   twice its power, which can outrecruit it) and with a city near the nation's strongest army
//   that it, joined by the next strongest, could take, whether or not it counts the nation among
//   its enemies and however mobilised the nation is, as a player may attack any nation; of those,
//   the one whose city lies nearest (a far war kept the armies marching for supplies and took
//   nothing). No war is begun in the harsh season, nor while two wars with a city to take are on.
//   An army makes first for a city whose fall takes the whole of its nation. A war that neither
//   side can fight (across water with no fleet on either side) is ended by a peace offer; a nation
//   the challenging computer leads accepts such an offer by the same reckoning, the classic
//   computer never does (it makes peace only after a battle), and a human-led nation is offered
//   nothing (the rules give a computer no peace offer to a player).
// - A nation without an ally allies with the largest computer nation at peace with it that fights
//   no war, is not one to conquer (one WarChoice would take) and accepts the alliance as it would
//   a player's (ChooseAlliance: the proposer at war with no one): with an ally whose cities and
//   its own outnumber a nation's, that nation declares no war on it (as the classic computer
//   declares none on a nation with such an alliance).
// - In the last cycle of a season a content nation (unity of 900 or more, every city's loyalty 60
//   or more) raises its tax rate to 30 at least, for the money its wars need. Otherwise, while a
//   city other than the capital is restless (loyalty below 45; a city below 30 revolts) or money
//   is in hand, it keeps the rate at 10 or less, where every city's loyalty and the nation's unity
//   grow: no city revolts, a captured one settles, and with unity of 650 or more no city goes over
//   to an enemy that takes one nearby.
// - Recruiting answers the threats that can reach the nation: an enemy army counts only when its
//   nation has a fleet or it stands in the route zone of one of the nation's cities; a nation at
//   peace that can come at it and whose armies outweigh its own by the ratio at which a war is
//   declared is answered by raising its own to within that ratio. Recruits are raised only with
//   money in hand (at war, on credit down to half the debt bound, where a leader is deposed), and
//   not while a needed fleet cannot yet be paid for; money beyond that and a reserve keeps
//   recruits in training for an army to carry a war with (a hoarded treasury took no city), worth
//   20,000 or a fiftieth of the nation's people, while the mobilisation rate stays below 20 at
//   peace, 70 at war.
// - Border cities, those a foreign city or an enemy army can come at, are fortified as a player
//   fortifies them, at war and at peace (a border too strong to cross keeps the peace, and a
//   fortification stands until assaults wear it down), the capital first, then the small cities
//   (a point costs the city's population).
// - The capital is defended as the classic computer defends it, and an army with nothing to do
//   guards the own city an enemy army threatens most before it regroups.
// - Mercenary bands are taken on in the cities the armies visit and sought out by armies too weak
//   for a target. Armies and fleets join only side by side, as a player's do (Join armies and
//   Join fleets take an adjacent one): armies that gather for a target walk to each other first,
//   a small fleet sails to the fleet it joins; none disappears into one far away.
//
// Every routine acts for the nation on turn (`turn`) unless it names another.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "state/GameContext.h"

namespace marevast {

// The challenging computer's turn: diplomacy, military, then its armies' and fleets' moves.
void PlayChallengingNation(GameContext& ctx);
// The moves left of a turn a tactical battle interrupted (as ResumeComputerNation).
void ResumeChallengingNation(GameContext& ctx);

// How many fleet records the nation owns (those being built included), and whether any, as
// Reachable counts them.
int FleetsOf(const GameState& s, int nation);
bool HasFleet(const GameState& s, int nation);
// Whether the nation can carry a war to the other: it has cities and either the nation owns a
// fleet, one of its armies has a land route to one of them, or one of its cities lies in the
// route zone of one of them.
bool CanFight(const GameState& s, int nation, int other);
// Whether either of the two can carry the war to the other.
bool EitherCanFight(const GameState& s, int nation, int other);
// Whether the army can reach a city of the nation as a threat: its own nation has a fleet, or it
// stands in the route zone of one of the nation's cities.
bool ArmyThreatens(const GameState& s, int army, int nation);

// Ends by a peace offer each war the nation on turn and its enemy can neither of them fight, when
// the enemy accepts (AcceptsPeace); posts "<a> and <b> have agreed to end their war.".
void SeekPeace(GameContext& ctx);
// Whether the nation answers yes to a peace offer from the other: only a computer nation the
// challenging computer leads, at war with it, and only when neither can fight the other.
bool AcceptsPeace(const GameContext& ctx, int nation, int other);
// The nation a war would be declared on now, or -1: see the header comment.
int WarChoice(GameContext& ctx);
// The computer nation the nation on turn allies with now, or -1: none while it has an ally; else
// the one with the most cities (at least one) of those at peace or trading with it (not cooling
// off), at war with no one, not clearly weaker than it as WarChoice weighs a war and accepting the
// alliance as ChooseAlliance decides for a player proposing it, the first on ties.
int AllyChoice(const GameState& s);
// Peace where no war can be fought, an ally (AllyChoice), a war now and then (WarChoice), and
// trade as the classic computer trades.
void ChallengingDiplomacy(GameContext& ctx);

// The strength of the armies that can reach the nation on turn against its own, recruiting to
// close the gap with the money in hand, the season's taxes (see the header comment), fleets by
// need, fortification, and tidying units and fleets.
void ChallengingMilitary(GameContext& ctx);
// The own city to fortify next: one that a foreign city (of a nation not allied with it, in the
// city's route zone) or an enemy army can come at within a few squares,
// not besieged and not yet at the height the computer builds to, the capital first and then
// the small cities (a point of fortification adds as much defence anywhere and costs the city's
// population in talents); -1 for none.
int16_t CityToFortify(const GameState& s);
// Orders fortification work at such cities, as a player does in "Fortify <city>", while the
// treasury keeps a reserve.
void FortifyBorderCities(GameContext& ctx);
// Whether the nation on turn has fewer fleets (being built included) than it wants: see the
// header comment.
bool WantsAnotherFleet(const GameState& s);
// The ships of a fleet it orders, as the classic computer sizes them (cities + 50, at most 100),
// and their price (10 talents a ship): a small nation pays no more than it can keep at sea.
int FleetShips(const GameState& s);
int32_t FleetPrice(const GameState& s);
// Orders such a fleet when the nation has fewer fleets (in service or being built) than it
// wants and the money for it with a reserve.
void ChallengingBuildFleet(GameContext& ctx);

// The fleet each army of the nation on turn is to call (-1: none): every army on land whose goal
// lies across water gets a free fleet, the nearest pair of army and fleet first.
struct TransportPlan {
  std::array<int16_t, maxarmies> fleet{};
  std::array<bool, maxfleets> given{};
};
TransportPlan PlanTransport(const GameState& s);
// The armies it plans for: those of the nation on turn on land with moves left whose goal lies
// across water.
std::vector<int> TransportSeekers(const GameState& s);
// The fleet the army calls: its own from the plan, else the nearest free fleet the plan did not
// give to another army and no call has taken this turn; -1 for none.
int16_t TransportFor(const GameState& s, const TransportPlan& plan, int army);

// The own army the army should join to take a city neither can take alone (within rallyReach
// squares, by land, room for both), the nearest first; failing that, while at war, the nearest
// stronger own army within gatherReach, so force gathers in one army before a target offers;
// -1 for none.
inline constexpr int rallyReach = 15, gatherReach = 60;
int16_t RallyPartner(const GameState& s, int army);

// The nearest city within conquestReach squares of the army, of a nation at war with its own,
// whose fall takes the whole nation with it (any city of a nation down to 6 cities or fewer, or
// the capital of a nation whose unity is 400 or less), that the army's assault carries and that
// it can reach (by land, or its nation has a fleet); -1 for none.
inline constexpr int conquestReach = 25;
int16_t ConquestTarget(const GameState& s, int army);

// One small fleet (under 60 ships) that no army called this turn sails toward the nearest own
// empty fleet within 33 squares with room for its ships and, beside it, joins it through the
// Join fleets order.
void JoinSmallFleets(GameContext& ctx);

// The army phase and the fleet phase; with unmovedonly, only what has not moved yet acts.
void ChallengingArmyMoves(GameContext& ctx, bool unmovedonly = false);

}  // namespace marevast
