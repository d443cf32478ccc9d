// How well a scenario's route data leads the computer's fleets and armies. Every voyage and
// march is made with the game's own routing (MoveComputerFleet, MoveComputerArmy) on a copy of
// the scenario cleared of its armies and fleets, one unit at a time, a cycle's moves at a time:
// - voyages: from every sea waypoint and from the sea beside every coastal city, to the sea
//   beside every other coastal city (the square a fleet makes for, NearestSquare outside the
//   eastern waters);
// - marches: from the free land beside every city, to every other city of the same route zone
//   that a walk over free land of at most `marchreach` steps brings an army beside (the sea,
//   cities and high peaks in the way): the marches a computer army makes for a target in its
//   zone, not the walks round the Black Sea that join Africa to Europe.
// A voyage or march fails when the unit is not next to its goal after the cycle limit: it
// oscillated between waypoints, was sent nowhere, or stood at an obstacle the waypoints do not
// lead round.
#pragma once

#include <string>
#include <vector>

#include "state/Tables.h"

namespace marevast::scenario {

struct SurveyLimits {
  int voyagecycles = 25;  // a fleet sails 30 squares a cycle
  int fleetmoves = 30;
  int marchcycles = 80;  // an army of the size the computer fields walks 8 a cycle
  int armymoves = 8;
  int marchreach = 120;  // steps of the shortest walk
  int threads = 0;       // 0: as many as the machine has
};

struct RouteFailure {
  TCoords start;  // where the unit set out
  int city = -1;  // the city it was going to
  TCoords ended;  // where it stood when the cycles ran out
};

struct RouteSurvey {
  int voyages = 0, marches = 0;  // made
  std::vector<RouteFailure> failedvoyages, failedmarches;
};

RouteSurvey SurveyRoutes(const GameState& scenario, const SurveyLimits& limits = {});

// The survey as a report: the totals, the goals most often missed and the squares where most
// failed units ended (the traps), `top` lines each.
std::string SurveyReport(const GameState& scenario, const RouteSurvey& survey, int top = 12);

}  // namespace marevast::scenario
