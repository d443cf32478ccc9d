// One all-computer game of the simulator: a game session (session/GameSession.h) with a frontend
// that only listens, set up (a new game on the scenario, or a saved game opened), played nation
// after nation in playorder with the weekly and quarterly processing, measured and, on request,
// checked after every turn.
//
// What is counted, and how:
// - From the news events of each turn (the frontend hears every news line with its kind and
//   parties, however many a turn adds): cities captured and failed assaults (both counted for
//   the attacking nation), defections and revolts, wars declared (those drawn in by alliances
//   included), alliances, peace (agreed or sued for), army battles, fleets sunk, fleets lost at
//   sea, fleets built, leaders deposed.
// - From the tables: nations fallen (unity from above 0 to 0) and revived (0 to above 0),
//   mercenary bands hired (a band with men emptied during a turn; one hired in the turn that
//   ends a season and refilled by that season's market in the same turn is missed), embarkations
//   and landings (an army's under turning -1 and back), and the idle armies below.
// - Idle at war: after each of its turns, an army of the nation that played, on land since the
//   turn began, whose nation is at war and can reach (Reachable) an enemy city, is idle when it
//   neither changed square, nor embarked, nor fought (lost men, or spent moves beside an enemy city
//   or army, before or after: an assault or battle costs moves and men, but recruits and
//   mercenaries joining may hide the men, and a city taken is no longer an enemy's). Six
//   idle turns in a row -- a whole season -- count one stuck season for that army. Idle armies
//   that had a target worth going for (a city or army score above 100) are counted apart: they
//   are the ones a routing fault would hold back; the others are too weak for any target in reach.
//   Of them, those that need a fleet to reach their target -- it lies in another route zone, or
//   no walkable straight line and no land waypoint lead to it (an island, a coast across a
//   strait), so the army calls a fleet -- are waiting for one: for a free fleet, for a called
//   fleet to reach their beach, or on their beach for it. These are not routing faults.
//   Idle armies standing by their capital (on it or beside it) while an army threatens it as
//   DefendCapital sees threats (another nation's army in the capital's zone, an enemy within
//   19 squares or any army within 9) are counted apart too: they garrison it.
//   Idle armies stand still; an army sent back and forth by its route gets nowhere all the
//   same: whole seasons in which an army at war with a target above 100 neither fought nor
//   embarked and stayed within two squares of one spot are counted too (idle or not).
//   Armies aboard a fleet are not watched for idleness; instead every six turns in a row that an
//   army ends aboard count one whole season aboard: a fleet that cannot reach the beach it is to
//   land its army on keeps the army at sea.
//   (A nation that owns a fleet reaches every city by the rules; the idle armies that have an
//   enemy city in their own zone are counted too -- mostly reachable by land, though a zone may
//   hold coasts across a strait.)
#pragma once

#include <array>
#include <atomic>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "state/Tables.h"

namespace marevast::sim {

struct GameOptions {
  std::string scenario;                  // the scenario file
  std::string load;                      // a saved game to start from; empty for a new game
  int cycles = 20 * 24;                  // cycles to play (24 a year)
  bool check = false;                    // CheckInvariants after every turn; the first violation ends the game
  bool idle = false;                     // no nation acts; only the weekly and quarterly processing run
  std::string save;                      // where to save the final position; empty for nowhere
  int since = -1;                        // a nation whose "since your last turn" record is printed at each of its turns
  std::bitset<nationcount> challenging;  // the nations the challenging computer leads
};

struct NationFigures {
  int16_t cities = 0;
  int32_t population = 0;
  int32_t money = 0;
  int16_t unity = 0;
  int armies = 0;
  int32_t troops = 0;
  int fleets = 0;
};

// The world at the start of a year (the first row: the start of the game).
struct YearRow {
  int year = 0;
  std::array<NationFigures, nationcount> nations{};
};

struct Summary {
  int64_t citiescaptured = 0, assaultsfailed = 0, defections = 0;
  int64_t nationsfallen = 0, nationsrevived = 0;
  int64_t warsdeclared = 0, alliances = 0, peaces = 0;
  int64_t battles = 0, fleetssunk = 0, fleetslost = 0, fleetsbuilt = 0, depositions = 0;
  int64_t mercshired = 0, embarkations = 0, landings = 0;
  int64_t armyturnsatwar = 0;   // army turns at war with an enemy city reachable
  int64_t idleturnsatwar = 0;   // of those, the idle ones
  int64_t idlewithtarget = 0;   // of the idle ones, those with a target scoring above 100
  int64_t idleforfleet = 0;     // of those, the ones that need a fleet to reach their target
  int64_t idleguarding = 0;     // idle ones standing by their threatened capital
  int64_t idlelandward = 0;     // idle ones with an enemy city in their own route zone
  int64_t stuckseasons = 0;     // whole seasons an army stood idle at war
  int64_t stuckwithtarget = 0;  // of those, seasons it ended with a target scoring above 100
  int64_t stuckforfleet = 0;    // of those, seasons it ended waiting for a fleet
  int64_t stuckguarding = 0;    // seasons it ended guarding its threatened capital
  int64_t seasonsaboard = 0;    // whole seasons an army spent aboard a fleet (a voyage that never ends)
  int64_t hoverseasons = 0;     // whole seasons an army with a target stayed within two squares of one spot
  int64_t fallenearly = 0;      // nations fallen in the first three years (270..268 BC)
  std::array<int64_t, nationcount> assaults{};  // assaults made by each nation, won or lost
  int firstfall = 0;                            // the year (BC) the first nation fell; 0 when none did

  void Add(const Summary& other);
};

struct GameResult {
  uint32_t seed = 0;
  bool ok = true;
  std::string failure;  // what stopped the game early (an invariant broken, a bad file)
  int cycles = 0;       // cycles played
  std::vector<YearRow> years;
  Summary summary;
  std::vector<double> cyclemillis;  // time of each cycle's play (checks and counting excluded)
  double millis = 0;                // time of the whole game's play
  std::array<std::string, nationcount> names{};
  int16_t finalyear = 0, finalseason = 0, finalweek = 0;
  int warsatend = 0;  // pairs of nations still at war when the game ends
};

// Plays one game with the seed; counts finished cycles into progress (when given).
GameResult PlayGame(const GameOptions& options, uint32_t seed, std::atomic<int64_t>* progress = nullptr);

}  // namespace marevast::sim
