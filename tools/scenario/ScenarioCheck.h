// The checker of a scenario: every value in its range (state/FieldRanges.h), every invariant of the
// game state and every design rule the shipped scenario keeps, one clear line per fault.
#pragma once

#include <string>
#include <vector>

#include "state/Tables.h"

namespace marevast::scenario {

// Faults of the scenario in s (as read from a scenario file), empty when it is sound. Checked on
// top of CheckInvariants: cities on city codes matching owner and size, one city a square, a free
// land square beside every city, no land joined to the rest only through a city, at least 8
// cities a nation, capitals held by their nation;
// armies on free land off row and column 0, fleets on water; storm zones at sea, 10 squares from
// every edge; band templates on city squares with valid name numbers (1..51), types, sizes and
// qualities; a fleet-building city for every nation with a city on the coast; every text ended
// within its field; season 3 harsh (forage below 40); the sea regions and route data (waypoints
// on their kind of square and zone, each sea region on one side of the sea limits, chains of their kind's points,
// consecutive points of a chain joined both ways by a straight path of their kind that the units' walks follow).
std::vector<std::string> CheckScenario(const GameState& s);

}  // namespace marevast::scenario
