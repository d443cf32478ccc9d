// The range of every number a game file holds: what the rules can produce, and so what a
// scenario file or a saved game may hold. A value outside its range can only come from a damaged
// or foreign file; the loaders refuse it and the scenario checker reports it. Within these
// ranges every formula of the rules is defined (the products that can pass 32 bits are worked
// out in 64 bits and stored back as the fields keep them, see state/WideArithmetic.h), and play
// from any accepted file stays within them: for each field the range is either narrowed to what
// play can reach ("narrowed"), or the rules that move the field keep it in range ("kept").
//
// Game records (both files; armies, fleets and bands only while in use):
//   city      nat, allegiance -1..15   crds on the map (a record of no nation may stand at -1, -1:
//             not placed)
//             pop 0..32767, popcap 1..32767 (kept: growth stops at popcap, and a new capital's +10
//             people and +20 room stop at the top of the range; a capital can move back and forth)
//             wealth 0..10000 (kept: a new capital's +25 stops at 10000, the top of "very rich")
//             fort 0..32767 (kept: work under way only falls, and an order adds at most 100 - fort
//             points of work, so a fortification order reaches 10,100 at most)
//             loyalty, supply any (16-bit, every use is a compare or a product well inside 32 bits)
//   nation    relations -24..3 (cooling-off counts start at -8 to -24)   citylist -32768..333
//             (below 0 empty)
//             money, startmoney -999,999,999..999,999,999 (kept: what the game can show; every
//             change goes through the treasury's wide sum, which keeps it there)
//             unity -10000..990 (kept: gains stop at 990; the losses of battles, captures and a
//             moved capital, which can come one after another between two quarters, stop at
//             -10000; 0 or below is a fallen nation)
//             mobrate 0..100, taxrate 0..100 (kept: recruits stop at 100, disbanding at 0, and a
//             nation whose population is 0 or below keeps its rate)
//             capital -1..333   citytot, startcities 0..334   conqueror -1..15
//             shownat 0..16 (16: all nations)   hints, mapmode, human 0..1
//             delays, both pauses 0..30 tenths of a second (narrowed: what the pauses dialog sets;
//             a computer side waits its opponent's pauses on every shot and attack)
//             population, startpop, tribute any (sums kept in 32 and 16 bits: a nation's count of
//             people drifts from its cities between quarters and may pass 0 either way; every rule
//             that divides by it or by a part of it takes a count of 0 or below as no people)
//             enemies, window layouts, view any (a layout is fitted to the screen when applied)
//   recruit   troops 0..32767; in use (troops above 0): ready 0..24, utype 0..4, city 0..333
//   army      nat -1..15; in use: crds on the map, under -1 or a stored code, morale 0..1000 (51..70
//             in normal play, +3 for a battle on the field, kept at 1000 at most), troops of all
//             its units 0..100,000 (narrowed: the most an army holds; every order that adds troops
//             refuses more, and the computer's free hire of bands stops there), supply, money and
//             moves any (16-bit sums); used unit slots: merc 0..51, utype 0..4, quality 0..9
//   fleet     nat -1..15; in use: weekno -1..24, ships 0..100, army -1 or an army in use; in
//             service (weekno -1): crds on the map, cond 0..100, under 0..1; being built: cond (its
//             city) 0..333; supply, money, moves and route any
//   band      troops -1..32767 (-1: no band); a band: crds on the map, mname 0..51, utype 0..4,
//             quality 0..9
//   map       every square a stored code: 0..11 water and land, 20..99 cities, 200..247 armies,
//             300..347 fleets
//   calendar  week 1, 3, 5, 7, 9, 11   season 0..3   year 1..270 (BC, counting down from 270; kept:
//             the calendar stands still at its last week, week 11 of season 3 of 1 BC)
//   order     playorder, turn 0..15   playpos 0..15   proposal nation -1..15, kind 0..2
//   battle    the battle block is checked as a battle where the battle's rules are
//             (combat/BattleChecks.h), handed to the saved-game loader by its callers
//
// Scenario tables (the scenario file only):
//   unittypes  batmoves 0..14   maxsize 1..32767   batshots 0..100   batrange 0..14
//              batvuln, initcost, runcost, strength 0..1000
//   battletypes, battleparams 0..4   matchups 0..100   terrains cost 0..100   forage 0..100
//   routelinks 0..58 (0: unused place)   stormzones x 10..309, y 10..129 (their storms stay on the
//   map)   routepoints, searegions, sealimits any (only compared; a point off the map is not used)
//   band templates: as bands, with mname 1..51 (0 is no name)
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "state/Tables.h"

namespace marevast {

struct FieldRange {
  int64_t lo, hi;
  bool Holds(int64_t v) const { return v >= lo && v <= hi; }
};

namespace ranges {
inline constexpr FieldRange nationOrNone{-1, nationcount - 1};
inline constexpr FieldRange nation{0, nationcount - 1};
inline constexpr FieldRange shownNation{0, nationcount};  // a nation, or nationcount for all nations
inline constexpr FieldRange cityOrNone{-1, citycount - 1};
inline constexpr FieldRange city{0, citycount - 1};
inline constexpr FieldRange unitType{0, unittypecount - 1};
inline constexpr FieldRange quality{0, 9};
inline constexpr FieldRange flag{0, 1};
inline constexpr FieldRange positive16{0, INT16_MAX};

inline constexpr FieldRange cityPop = positive16;
inline constexpr FieldRange cityPopcap{1, INT16_MAX};
inline constexpr FieldRange cityFort = positive16;
inline constexpr FieldRange cityWealth{0, 10000};

inline constexpr FieldRange relation{-24, relWar};
inline constexpr FieldRange citylistEntry{INT16_MIN, citycount - 1};
inline constexpr FieldRange money{-999999999, 999999999};
inline constexpr FieldRange unity{-10000, 990};
inline constexpr FieldRange percent{0, 100};  // mobrate, taxrate
inline constexpr FieldRange cityCount{0, citycount};

inline constexpr FieldRange recruitReady{0, 24};
inline constexpr FieldRange troops = positive16;

inline constexpr FieldRange armyMorale{0, 1000};
inline constexpr FieldRange armyTroops{0, maxArmyTroops};
inline constexpr FieldRange battlePause{0, 30};
inline constexpr FieldRange unitMerc{0, mercnamecount - 1};

inline constexpr FieldRange fleetWeekno{-1, 24};
inline constexpr FieldRange fleetShips{0, 100};
inline constexpr FieldRange fleetCond{0, 100};
inline constexpr FieldRange fleetUnder{0, 1};

inline constexpr FieldRange bandTroops{-1, INT16_MAX};
inline constexpr FieldRange bandName{0, mercnamecount - 1};
inline constexpr FieldRange templateName{1, mercnamecount - 1};

inline constexpr FieldRange season{0, seasoncount - 1};
inline constexpr FieldRange year{1, startyear};
inline constexpr FieldRange proposalKind{0, 2};

inline constexpr FieldRange batmoves{0, battlecols};
inline constexpr FieldRange maxsize{1, INT16_MAX};
inline constexpr FieldRange batshots{0, 100};
inline constexpr FieldRange batrange{0, battlecols};
inline constexpr FieldRange unitFigure{0, 1000};  // batvuln, initcost, runcost, strength
inline constexpr FieldRange matchup{0, 100};
inline constexpr FieldRange terrainCost{0, 100};
inline constexpr FieldRange forage{0, 100};
inline constexpr FieldRange routeLink{0, routepointcount};
inline constexpr FieldRange stormX{10, maplength - 11};
inline constexpr FieldRange stormY{10, mapheight - 11};
}  // namespace ranges

// A week of the season: 1, 3, 5, 7, 9 or 11.
inline bool ValidWeek(int week) { return week >= 1 && week <= 11 && week % 2 == 1; }

// Every value of the game records out of its range, one line each ("city 12 (Roma) has pop -1,
// outside 0..32767"); armies and fleets are the records in use. Only reads within the tables. At
// most `limit` lines, the first ones.
std::vector<std::string> OutOfRangeValues(const GameState& s, int armies, int fleets, std::size_t limit = SIZE_MAX);

// The same for the scenario tables (unit types, battle tables, terrains, seasons, route data,
// storm zones, band templates).
std::vector<std::string> OutOfRangeScenarioValues(const GameState& s, std::size_t limit = SIZE_MAX);

}  // namespace marevast
