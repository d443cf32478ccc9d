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
// - RoutePoint, when no waypoint sees the goal, retries from an open square beside the goal;
//   that retry is made at most routeRetries times in a row, then no waypoint is given, so a
//   goal boxed in by the other kind of square cannot make the search run on for ever.
// - A fleet sent to land (a beach, a city, an army) makes for the water square nearest it and
//   sails there directly when the way is clear; a fleet already next to its target, or on it,
//   does not sail away from it before acting there.
// - Armies go straight toward a target, and see waypoints, only along lines they can walk
//   (PassablePath): a line of land squares on which the walks of the movement engine, cycle
//   after cycle, get beside its end. A line that only the spot of a city, an army or the high
//   peaks interrupts is land all the same, and an army sent along it would stand there for ever
//   (on the coast road by Gaza, two cities and the sea stopped every army from Egypt).
// - A nation without a fleet skips, besides the targets across a zone boundary, those in the
//   army's own zone that no land route leads to (no walkable straight line, no land waypoint):
//   RouteStep would send the army for a fleet the nation does not have, and it would stand on
//   the shore turn after turn while a target it can walk to lies open.
// - SeekMercenaries looks only at bands in the army's own route zone (see there).
// - RouteStep calls for a fleet also when no waypoint leads to a target in the army's own zone
//   (islands and coasts the route data joins to no land route), instead of giving no waypoint
//   and leaving the army where it stands for good.
// - A fleet that can carry less than half of an army is no transport for it (Reachable, the
//   target scores and FleetForArmy count only fleets with room for half its men or more; a fleet
//   being built counts with the ships ordered). Embarking cuts a computer army down to its fleet's
//   room, and the part left aboard of an army too big for the fleet is too weak for the target it
//   sailed for: it would land again beside the rest, merge with it and call the fleet once more,
//   turn after turn, while a fleet worn down by storms and battles never carried anyone anywhere.
// - FleetForArmy picks up an army already on the shore where it stands, the fleet coming to the
//   sea beside it (the square nearest the fleet), when the ray toward the fleet would first cross
//   land: beyond a cape or an isthmus that ray sends the army over land, along a coast lined with
//   its own cities, to a far beach it may never reach.
// - FleetForArmy passes over a fleet whose route is already set: another army called it this
//   turn (routes are cleared every cycle), and taking it away would leave that army waiting on
//   the beach while the fleet sails to whichever army asked last. An army standing beside such a
//   fleet still embarks: the fleet need not sail anywhere for it, and an army that called it from
//   afar would otherwise keep it idle beside a waiting army for as long as it fails to arrive.
// - A beach, where an army waits for its fleet or is to be landed, is free land: when the square
//   the ray walk gives holds a city or an army, the free land beside the meeting point (for a
//   pick-up) or nearest the square (for a landing) is taken instead. Where only cities and
//   armies line the water beside the meeting point, the army and its fleet meet at the free land
//   with sea beside it nearest that point (within four squares) and that sea: a fleet in such a
//   bay would otherwise wait there for an army that can never stand beside it.
// - A battle started while the capital is being defended ends the army phase there, as one
//   started by any other army move does; a threat destroyed meanwhile is no longer gone for.
// - MoveComputerArmy and MoveComputerFleet compare the moves left with those at the start of
//   each pass, and a pass continues only from a waypoint found in that pass: every pass that
//   gets nowhere costs a move, so every call ends. An army whose waypoint is its own square (it
//   stands on the beach where its fleet is to meet it) waits there instead of wandering off in
//   an open direction.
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
// True when the army's nation has a fleet that can carry it (see above), or the square is in the
// army's route zone.
bool Reachable(const GameState& s, int army, TCoords square);

// A chosen target: its number (-1 for none), score and distance. No target scores -10000.
struct TargetScore {
  int16_t target = -1;
  int32_t score = -10000;
  int distance = 0;
};
// Without a fleet, targets no land route leads to are skipped (see above).
TargetScore ScoreCityTarget(const GameState& s, int army);
TargetScore ScoreArmyTarget(const GameState& s, int army);
// Fleet strengths carry a random part, so this draws from the game's generator.
TargetScore ScoreFleetTarget(GameContext& ctx, int fleet);

// Where an army or fleet takes on supplies; -1 when the nation has no (coastal) city.
int16_t ArmySupplyCity(const GameState& s, int army);
int16_t FleetSupplyCity(const GameState& s, int fleet);

// An army visits the cities within 4 squares for supplies and pay, and takes on, free, the
// mercenary bands waiting in those that are not enemy cities (only while its nation is at war).
void ArmyCityVisits(GameContext& ctx, int army);
// A fleet visits its own cities within 3 squares, and friendly ones with supplies while it has money.
void FleetCityVisits(GameContext& ctx, int fleet);

// Sends the army to the nearest mercenary band within 19 squares, in its route zone, at a city
// not at war with `turn`.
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

// The army's next waypoint toward target: along the land route within its zone, else by fleet
// (FleetForArmy, which may replace target with the beach where the army is to be picked up).
// A target in the army's own zone that no waypoint leads to is also sought by fleet.
TCoords RouteStep(GameContext& ctx, int army, TCoords& target);
// Calls the nearest free own fleet that can carry the army: embarks when it is adjacent (no
// waypoint), else sends the army to the coast toward the fleet (the waypoint and new target; an
// army on the shore stays where it is) and the fleet to the water beside it (its route).
TCoords FleetForArmy(GameContext& ctx, int army, TCoords& target);

// Moves the army toward target (or, aboard a fleet, tells the fleet where to land it).
void MoveComputerArmy(GameContext& ctx, int army, TCoords target);
// Moves the fleet toward target, then, next to it, enters the water, lands the army aboard,
// visits the city or attacks the enemy fleet there.
void MoveComputerFleet(GameContext& ctx, int fleet, TCoords target);

// The army phase (ends early when a battle begins) and the fleet phase of the turn.
void ComputerArmyMoves(GameContext& ctx);
void ComputerFleetMoves(GameContext& ctx);

}  // namespace marevast
