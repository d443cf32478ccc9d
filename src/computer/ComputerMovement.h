// How a computer nation moves its armies and then its fleets at the end of its turn. Each unit
// scores the enemy cities, armies and fleets against its own strength and goes for the best,
// or falls back on resupplying, hiring mercenaries, defending the capital or regrouping. It
// finds its way along the scenario's waypoints (routepoints, routelinks) and water zones
// (searegions, sealimits); an army that must cross water calls a fleet, walks to the coast,
// embarks, and is carried and landed by the fleet phase. The stepping, visiting, embarking,
// landing and fighting are the movement engine's and strategic combat's; this only decides
// where each unit goes.
//
// Everything acts for the nation on turn (`turn`).
//
// Decisions of our own, where the rules leave the choice open:
// - A target whose strength (CityDefence, ArmyStrength, FleetStrength) is 0 is skipped by the
//   scores: nothing can be measured against it.
// - ChainStep gives no waypoint for route kind 3 (it has no hub and no chains), nor when no seen
//   waypoint shares a chain with the point that sees the goal or with the hub.
// - RayWalk stops at the map edge: the last square of the start's kind is the last one on the
//   map and there is no first square of the other kind.
// - A threat to the capital destroyed by an earlier defender in the same call is no longer gone
//   for (its record names no army any more).
//
// Mends, each for a way the moves went wrong without it:
// - RoutePoint, when no waypoint sees the goal, retries from an open square beside the goal at
//   most routeRetries times in a row, then gives no waypoint: a goal boxed in by the other kind
//   of square would make the retries go on for ever.
// - MoveComputerArmy and MoveComputerFleet compare the moves left with those at the start of
//   each pass, not of the call, and a pass continues only from a waypoint found in that pass:
//   once a unit had made any progress, a pass that got nowhere cost nothing and the call never
//   ended. Now every pass that gets nowhere costs a move.
// - A fleet sent to land (a beach, a city, an army) makes for the water square nearest it and
//   sails there directly when the way is clear, and a fleet already next to its target, or on
//   it, does not sail away before acting there: the waypoints lead only from waypoint to
//   waypoint, and a fleet following them alone never came alongside a beach off its sea routes,
//   its army never landed.
// - A battle started while the capital is being defended ends the army phase there, as one
//   started by any other army move does: a second army attacking meanwhile would start a second
//   battle on top of the first.
// - Armies go straight toward a target, and see waypoints, only along lines they can walk
//   (PassablePath): a line of land squares on which the walks of the movement engine, cycle
//   after cycle, get beside its end. A line that only the spot of a city, an army or the high
//   peaks interrupts is land all the same; an army sent along it walked up to the obstacle and
//   stood there for ever, never looking for a waypoint (on the coast road by Gaza, two cities
//   and the sea stopped every army from Egypt).
// - RouteStep calls for a fleet also when no waypoint leads to a target in the army's own zone,
//   and a nation without a fleet skips, besides the targets across a zone boundary, those in
//   the army's own zone that no land route leads to (no walkable straight line, no land
//   waypoint). The eight sea regions of the scenario cannot give every island a zone of its own
//   (Chios lies in the Asian zone), and the waypoints cannot lead every march; by the zone rule
//   alone such a target was taken for one in reach over land, and the army chose it turn after
//   turn without ever getting a step nearer: standing on the shore, or going back and forth
//   between the shore and the capital while a target it could walk to lay open.
// - FleetForArmy picks up an army already on the shore where it stands, the fleet coming to the
//   sea beside it (the square nearest the fleet), when the ray toward the fleet would first cross
//   land: beyond a cape, an isthmus or a range of high peaks that ray sent the army to a beach it
//   could never walk to, and the fleet waited for it there for ever.
// - A beach, where an army waits for its fleet, is free land: when the square the ray walk gives
//   holds a city or an army, the free land beside the meeting point is taken instead. Where only
//   cities and armies line the water beside the meeting point, the army and its fleet meet at
//   the free land with sea beside it nearest that point (within four squares) and that sea: the
//   army could never stand beside a fleet waiting there, and neither ever moved again.
// - An army aboard is landed on free land with the sea beside it: when the ray from the target
//   toward the fleet meets the sea at a city or an army, the landing is at the free shore nearest
//   that square (within four squares), else the nearest free land. A fleet sent to a city square
//   visits it instead of landing, and the land nearest a city may lie behind a row of cities
//   where no fleet can come alongside: the army stayed aboard for ever.
#pragma once

#include <cstdint>
#include <vector>

#include "state/GameContext.h"

namespace marevast {

inline constexpr int routeRetries = 4;

// Waypoints of each route kind (numbers 1..58, number k is routepoints element k - 1): kind 0
// are the fleets' sea routes, kinds 1..3 the armies' land routes. Kind 3 has no hub.
struct RouteKindPoints {
  int first, last, hub;  // hub 0 = none
};
inline constexpr RouteKindPoints routekinds[4] = {{1, 25, 9}, {26, 39, 32}, {40, 54, 43}, {55, 58, 0}};

// A square is of the water kind when its code is below 2 or above 299 (a fleet's square counts
// as water), of the land kind otherwise.
bool WaterKind(int code);

// The route zone of a square: the last searegions rectangle holding it strictly inside (-1 for
// none), and side 0 when it lies north-west of some sealimits corner, else 1.
struct Zone {
  int region = -1;
  int side = 1;
  friend bool operator==(const Zone&, const Zone&) = default;
};
Zone RouteZone(const GameState& s, TCoords square);
bool DifferentZone(const GameState& s, TCoords a, TCoords b);
// The route kind an army on the square follows: 3 inside a region, else 1 for side 1, 2 for side 0.
int RouteKind(const GameState& s, TCoords square);

// True when every square of the straight line from a to b after a, b included, is of a's kind.
// False when a = b or either square is off the map.
bool StraightPath(const GameState& s, TCoords a, TCoords b);

// StraightPath, and the army's walks along the line get beside b (WalkableLine): no city, army
// or high peak on the way stops them where the step beside it is blocked too.
bool PassablePath(const GameState& s, TCoords a, TCoords b);

// Walks the straight line from a through b and on until a square of the other kind is met (for
// a land start, water in EasternWaters counts as land). xcrd -1 marks a result that is none.
struct RayWalkResult {
  TCoords last;   // the last square of a's kind
  TCoords first;  // the first square of the other kind
};
RayWalkResult RayWalk(const GameState& s, TCoords a, TCoords b);

// The square three steps away in the last direction whose three squares are all of a's kind
// (while fleets move, water counts as well); xcrd -1 when no direction is open.
TCoords OpenDirection(const GameState& s, TCoords a, bool fleetmode);

// The next waypoint of route kind `kind` from `from` toward `to`; xcrd -1 for none. Fleets route
// with kind 0, so the open-direction fallbacks of kind 0 look with fleetmode set; armies (kinds
// 1..3) see waypoints along PassablePath lines, fleets along StraightPath lines.
TCoords RoutePoint(const GameState& s, int kind, TCoords from, TCoords to);
// Of the seen waypoints (numbers), the one fewest chain positions from waypoint `sees` (the one
// that sees the goal), else the one fewest positions from the kind's hub; xcrd -1 for none.
TCoords ChainStep(const GameState& s, int kind, const std::vector<int>& seen, int sees);

// True when the 3 x 3 block around the square holds water of code 0 or 1 and the square is not
// in EasternWaters.
bool CoastalSquare(const GameState& s, TCoords square);
// True when the army's nation has a fleet (any fleet record, one being built included), or the
// square is in the army's route zone.
bool Reachable(const GameState& s, int army, TCoords square);

// A chosen target: its number (-1 for none), score and distance. No target scores -10000.
struct TargetScore {
  int16_t target = -1;
  int32_t score = -10000;
  int distance = 0;
};
// Without a fleet, targets no land route leads to are skipped (see above).
TargetScore ScoreCityTarget(const GameState& s, int army);
// The same for the army at an assault strength of b (armies that would join before the assault).
TargetScore ScoreCityTarget(const GameState& s, int army, int32_t b);
TargetScore ScoreArmyTarget(const GameState& s, int army);
// Fleet strengths carry a random part, so this draws from the game's generator.
TargetScore ScoreFleetTarget(GameContext& ctx, int fleet);

// Where an army or fleet takes on supplies; -1 when the nation has no (coastal) city.
int16_t ArmySupplyCity(const GameState& s, int army);
int16_t FleetSupplyCity(const GameState& s, int fleet);

// An army visits the cities within 4 squares for supplies and pay, and takes on, free, the
// mercenary bands waiting in those that are not enemy cities (only while its nation is at war),
// each only while the army stays within the 100,000 men an army holds.
void ArmyCityVisits(GameContext& ctx, int army);
// A fleet visits its own cities within 3 squares, and friendly ones with supplies while it has money.
void FleetCityVisits(GameContext& ctx, int fleet);

// Sends the army to the nearest mercenary band within 19 squares at a city not at war with `turn`.
void SeekMercenaries(GameContext& ctx, int army);
// Sends an idle army to the capital, or, when the capital is already covered, to the nearest city.
void Regroup(GameContext& ctx, int army);
// Sends own armies (at most threats + 2) against the armies threatening the capital.
void DefendCapital(GameContext& ctx);
// Whether the army threatens the nation's capital at cap as DefendCapital sees it: another
// nation's army in the capital's route zone, at war with the nation within 19 squares, or any
// within 9; and whether any army threatens it so.
bool ThreatensCapital(const GameState& s, int nation, int army, TCoords cap);
bool CapitalThreatened(const GameState& s, int nation, TCoords cap);

// Whether an army on `from` must go by sea to `goal`: it lies in another route zone, or neither a
// walkable straight line nor a land waypoint leads to it (RouteStep then calls a fleet).
bool NeedsFleet(const GameState& s, TCoords from, TCoords goal);

// Which fleet an army calls when it must go by sea: the nearest free one (the classic computer's
// way), or the one a plan gave it (-1: none).
inline constexpr int16_t nearestFreeFleet = -2;

// A fleet of the nation on turn in service with no army aboard; a free one has moves left too.
bool EmptyFleetInService(const GameState& s, int fleet);
bool FreeFleet(const GameState& s, int fleet);
// The nearest such fleet to the army (first on ties); -1 for none.
int16_t NearestFreeFleet(const GameState& s, int army);

// The army's next waypoint toward target: along the land route within its zone, else by fleet
// (FleetForArmy, which may replace target with the beach where the army is to be picked up).
// A target in the army's own zone that no waypoint leads to is also sought by fleet.
TCoords RouteStep(GameContext& ctx, int army, TCoords& target, int16_t fleet = nearestFreeFleet);
// Calls the fleet (by default the nearest free own fleet; a fleet that is not free is no call):
// embarks when it is adjacent (no waypoint), else sends the army to the coast toward the fleet
// (the waypoint and new target; an army on the shore stays where it is) and the fleet to the
// water beside it (its route).
TCoords FleetForArmy(GameContext& ctx, int army, TCoords& target, int16_t fleet = nearestFreeFleet);

// Moves the army toward target (or, aboard a fleet, tells the fleet where to land it); an army
// that must go by sea calls `fleet`.
void MoveComputerArmy(GameContext& ctx, int army, TCoords target, int16_t fleet = nearestFreeFleet);
// Moves the fleet toward target, then, next to it, enters the water, lands the army aboard,
// visits the city or attacks the enemy fleet there.
void MoveComputerFleet(GameContext& ctx, int fleet, TCoords target);

// The army phase (ends early when a battle begins) and the fleet phase of the turn.
void ComputerArmyMoves(GameContext& ctx);
// With unmovedonly, only the fleets that have not used a move yet act.
void ComputerFleetMoves(GameContext& ctx, bool unmovedonly = false);
// The two phases again, once a tactical battle that interrupted the turn is over: only the
// armies and fleets that have not used a move yet act (the capital's defence was seen to before).
void ResumeComputerMoves(GameContext& ctx);

}  // namespace marevast
