// The invariants every rule of the game keeps, checked on a whole game state. Tests and the
// simulator run it after every turn; an empty list means the state is sound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "state/Tables.h"

namespace marevast {

// One line per violation, naming the record and what is wrong. Checked: relations symmetric with
// a nation's relation to itself 0; every city of a nation stands in that nation's citylist exactly
// once and in no other, citytot counts the non-empty entries, a capital belongs to its nation;
// city squares hold the city code of their owner (the capital code for a capital) and every city
// code on the map has its city; armies in use not aboard hold their symbol on their square with a
// land code in under, armies aboard have under -1 and exactly one fleet on their square names them;
// fleets in service hold their symbol on their square with under 0 or 1; every army or fleet code
// on the map belongs to one such record; used unit slots and recruit slots form unbroken runs from
// slot 0 and an army in use has a unit; turn = playorder[playpos] and playorder is a permutation;
// the counts and record indexes lie within their tables; and first of all, every value lies in
// its range (state/FieldRanges.h: the calendar among them). Removed records (nat -1) and unplaced
// city records (nat -1 in no citylist) are ignored. Never reads outside a table. At most `limit`
// lines, the first in the order above: a loader that names only the first fault asks for one.
std::vector<std::string> CheckInvariants(const GameState& s, std::size_t limit = SIZE_MAX);

// The same for a scenario as read from its file, which holds no order of play or calendar: they
// are checked as a new game starts them (playorder 0..15, week 1, season 0, 270 BC, no proposal,
// no battle).
std::vector<std::string> CheckScenarioInvariants(const GameState& s, std::size_t limit = SIZE_MAX);

}  // namespace marevast
