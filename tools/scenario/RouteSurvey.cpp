#include "RouteSurvey.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "computer/ComputerMovement.h"
#include "state/GameContext.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "state/UnattendedFrontend.h"

namespace marevast::scenario {
namespace {

constexpr int traveller = 0;  // the nation whose unit travels; at peace with all, so it only visits

// Numbers the squares column by column, matching the size of the steps list; the square must be on
// the map.
int Index(TCoords c) { return c.xcrd * mapheight + c.ycrd; }

// The scenario without its armies and fleets, the travelling nation at peace with everyone.
GameState EmptyWorld(const GameState& scenario) {
  GameState s = scenario;
  for (int a = 0; a < ArmiesInUse(s); ++a) {
    TArmy& army = s.armies[a];
    // The terrain goes back before the army is struck out. One whose under is -1 has none to give
    // back, and writing it would put -1 on the map.
    if (army.nat >= 0 && army.under != -1 && OnMap(army.crds)) s.Square(army.crds) = army.under;
    army.nat = -1;
  }
  for (int f = 0; f < FleetsInUse(s); ++f) {
    TFleet& fleet = s.fleets[f];
    if (fleet.nat >= 0 && fleet.weekno == -1 && OnMap(fleet.crds)) s.Square(fleet.crds) = fleet.under;
    fleet.nat = -1;
  }
  s.armiestotal = 0;
  s.fleetstotal = 0;
  s.battleon = 0;
  s.turn = traveller;
  s.nations[traveller].human = 0;
  // Peace is set in both directions, since each nation keeps its own list of relations.
  for (int n = 0; n < nationcount; ++n) {
    s.nations[traveller].relations[n] = relPeace;
    s.nations[n].relations[traveller] = relPeace;
  }
  return s;
}

bool Placed(const GameState& s, int city) { return ValidNation(s.cities[city].nat) && OnMap(s.cities[city].crds); }

// The steps of the shortest walk over free land (8-connected; cities, the sea and high peaks
// never entered) from start to each square, -1 beyond `reach` steps or out of reach.
std::vector<int> LandSteps(const GameState& s, TCoords start, int reach) {
  // A breadth-first search: ring holds the squares reached in d - 1 steps, so the first number a
  // square gets is its lowest. The start gets 0 without any test of its terrain; the caller checks
  // that it is land.
  std::vector<int> steps(maplength * mapheight, -1);
  std::vector<TCoords> ring{start}, next;
  steps[Index(start)] = 0;
  for (int d = 1; d <= reach && !ring.empty(); ++d) {
    next.clear();
    for (TCoords c : ring)
      VisitBlock(c, [&](TCoords q) {
        // A numbered square is passed over, which also stops the search from going in circles. The
        // land test comes before terrains is indexed by the code.
        const int code = s.Square(q);
        if (steps[Index(q)] >= 0 || !IsLandCode(code) || s.terrains[code].cost >= neverEntered) return;
        steps[Index(q)] = d;
        next.push_back(q);
      });
    ring.swap(next);
  }
  return steps;
}

// Whether a walk of at most `reach` steps brings an army beside the city from where the steps
// were counted.
bool WithinReach(const std::vector<int>& steps, TCoords city) {
  // LandSteps does not number city squares, so the squares around the city are asked instead.
  bool beside = false;
  VisitBlock(city, [&](TCoords q) { beside = beside || steps[Index(q)] >= 0; });
  return beside;
}

// The sea a fleet makes for beside a coastal city; none for an inland city.
TCoords Shore(const GameState& s, int city) {
  // Callers recognise the {-1, -1} of a city without a shore by testing OnMap.
  const TCoords c = s.cities[city].crds;
  return Placed(s, city) && CoastalSquare(s, c) ? NearestSquare(s, c, false) : TCoords{-1, -1};
}

// One journey to try. The goal is the shore square for a voyage but the city's own square for a
// march; city is kept to name the destination in a failure.
struct Trip {
  TCoords start;
  int city;
  TCoords goal;
};

// Sails or marches one unit of the travelling nation from trip.start toward trip.goal, a cycle's
// moves at a time; true when it ends next to the goal. The world is put back as it was.
bool Travel(GameContext& ctx, const Trip& trip, bool byfleet, const SurveyLimits& limits, TCoords& ended) {
  // Entry 0 of the fleets or armies is taken over for the trip, so the state must hold no other
  // units.
  GameState& s = ctx.state();
  bool arrived = false;
  if (byfleet) {
    s.fleetstotal = 1;
    TFleet& f = s.fleets[0];
    f = TFleet{};
    f.nat = traveller;
    f.crds = trip.start;
    // Read before SetFleetSquare puts the fleet on the map, so that the bare square can be
    // restored when it leaves.
    f.under = s.Square(trip.start);
    f.route = TCoords{-1, -1};
    f.weekno = -1;
    f.army = -1;
    f.ships = 50;
    f.cond = 100;
    f.supply = 400;
    SetFleetSquare(ctx, 0);
    for (int c = 0; c < limits.voyagecycles && !arrived; ++c) {
      // Moves are the one thing renewed for each cycle; supply and condition stay as the voyage
      // leaves them.
      s.fleets[0].moves = static_cast<int16_t>(limits.fleetmoves);
      MoveComputerFleet(ctx, 0, trip.goal);
      // One square away is enough, and the test follows the move, so a trip needs at least one
      // cycle even from beside the goal.
      arrived = SquareDistance(s.fleets[0].crds, trip.goal) <= 1;
    }
    ended = s.fleets[0].crds;
    s.Square(ended) = s.fleets[0].under;
    s.fleets[0].nat = -1;
    s.fleetstotal = 0;
  } else {
    s.armiestotal = 1;
    TArmy& a = s.armies[0];
    a = TArmy{};
    a.nat = traveller;
    a.crds = trip.start;
    a.under = s.Square(trip.start);
    a.units[0].troops = 1000;
    a.morale = 60;
    a.supply = 100;
    SetArmySquare(ctx, 0);
    // Also stops when the army no longer belongs to the traveller after a move, as there is then
    // nothing left to march.
    for (int c = 0; c < limits.marchcycles && !arrived && s.armies[0].nat == traveller; ++c) {
      s.armies[0].moves = static_cast<int16_t>(limits.armymoves);
      MoveComputerArmy(ctx, 0, trip.goal);
      arrived = SquareDistance(s.armies[0].crds, trip.goal) <= 1;
    }
    ended = s.armies[0].crds;
    // The square is restored only while the army still holds it with a known terrain; otherwise
    // under must not be written to the map.
    if (s.armies[0].nat == traveller && s.armies[0].under != -1) s.Square(ended) = s.armies[0].under;
    s.armies[0].nat = -1;
    s.armiestotal = 0;
  }
  return arrived;
}

// Makes the trips of every start on as many threads as asked; the failures in start order.
std::vector<RouteFailure> TravelAll(const GameState& world, const std::vector<std::vector<Trip>>& tripsbystart,
                                    bool byfleet, const SurveyLimits& limits) {
  std::vector<std::vector<RouteFailure>> failures(tripsbystart.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    // The survey shows nothing; a unit's travel asks nothing a player would answer, and should it,
    // the order goes on.
    UnattendedFrontend ui(goOnWithoutPeace);
    GameContext ctx(ui);
    for (size_t i = next++; i < tripsbystart.size(); i = next++) {
      ctx.state() = world;
      for (const Trip& trip : tripsbystart[i]) {
        TCoords ended{};
        if (!Travel(ctx, trip, byfleet, limits, ended)) failures[i].push_back({trip.start, trip.city, ended});
      }
    }
  };
  const int threads = limits.threads > 0 ? limits.threads : std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  std::vector<RouteFailure> all;
  for (auto& f : failures) all.insert(all.end(), f.begin(), f.end());
  return all;
}

}  // namespace

RouteSurvey SurveyRoutes(const GameState& scenario, const SurveyLimits& limits) {
  const GameState world = EmptyWorld(scenario);
  RouteSurvey survey;

  // Voyages.
  std::vector<std::pair<int, TCoords>> shores;
  for (int c = 0; c < citycount; ++c)
    if (TCoords shore = Shore(world, c); OnMap(shore)) shores.push_back({c, shore});
  std::vector<TCoords> seastarts;  // each square once, though waypoints and shores may share it
  auto addstart = [&](TCoords c) {
    if (std::find(seastarts.begin(), seastarts.end(), c) == seastarts.end()) seastarts.push_back(c);
  };
  // Waypoints are numbered from 1. One that does not lie on water is left out, as a fleet cannot
  // start there.
  for (int p = routekinds[0].first; p <= routekinds[0].last; ++p)
    if (TCoords w = world.routepoints[p - 1]; OnMap(w) && IsWaterCode(world.Square(w))) addstart(w);
  for (const auto& [city, shore] : shores) addstart(shore);
  std::vector<std::vector<Trip>> voyages(seastarts.size());
  // Every start is paired with every shore except one on the same square. Three waypoints and two
  // shores, all apart, give 3 x 2 + 2 x 1 = 8 voyages. Cities sharing a shore square give one
  // start but remain separate destinations.
  for (size_t i = 0; i < seastarts.size(); ++i)
    for (const auto& [city, shore] : shores)
      if (!(shore == seastarts[i])) voyages[i].push_back({seastarts[i], city, shore});
  for (const auto& v : voyages) survey.voyages += static_cast<int>(v.size());
  survey.failedvoyages = TravelAll(world, voyages, true, limits);

  // Marches.
  std::vector<std::vector<Trip>> marches;
  for (int from = 0; from < citycount; ++from) {
    if (!Placed(world, from)) continue;
    const TCoords start = NearestSquare(world, world.cities[from].crds, true);
    if (!OnMap(start) || !IsLandCode(world.Square(start))) continue;
    // Worked out once for each starting city and then used for all its destinations.
    const std::vector<int> steps = LandSteps(world, start, limits.marchreach);
    std::vector<Trip> trips;
    for (int to = 0; to < citycount; ++to) {
      const TCoords goal = world.cities[to].crds;
      // Leaves out cities that no short walk over land can reach, so that a failed march points to
      // the movement and not to the map. Placed comes before the tests that use goal as a map
      // square.
      if (to == from || !Placed(world, to) || DifferentZone(world, start, goal) || !WithinReach(steps, goal)) continue;
      trips.push_back({start, to, goal});
    }
    // Counted before the move below empties trips.
    survey.marches += static_cast<int>(trips.size());
    marches.push_back(std::move(trips));
  }
  survey.failedmarches = TravelAll(world, marches, false, limits);
  return survey;
}

std::string SurveyReport(const GameState& scenario, const RouteSurvey& survey, int top) {
  std::ostringstream out;
  auto percent = [](size_t part, int whole) { return whole ? 100.0 * static_cast<double>(part) / whole : 0.0; };
  auto listing = [&](const std::vector<RouteFailure>& failures, const char* goals) {
    std::map<int, int> bycity;
    std::map<std::pair<int, int>, int> byend;
    for (const RouteFailure& f : failures) {
      ++bycity[f.city];
      ++byend[{f.ended.xcrd, f.ended.ycrd}];
    }
    std::vector<std::pair<int, int>> cities;
    for (auto [city, n] : bycity) cities.push_back({n, city});
    std::stable_sort(cities.begin(), cities.end(), [](auto& a, auto& b) { return a.first > b.first; });
    out << "  " << goals << ":";
    for (size_t i = 0; i < cities.size() && static_cast<int>(i) < top; ++i) {
      const TCity& c = scenario.cities[cities[i].second];
      out << (i ? "," : "") << " " << Text(c.name) << " (" << c.crds.xcrd << " " << c.crds.ycrd << ") "
          << cities[i].first;
    }
    std::vector<std::pair<int, std::pair<int, int>>> ends;
    for (auto [square, n] : byend) ends.push_back({n, square});
    std::stable_sort(ends.begin(), ends.end(), [](auto& a, auto& b) { return a.first > b.first; });
    out << "\n  where they ended:";
    for (size_t i = 0; i < ends.size() && static_cast<int>(i) < top; ++i)
      out << (i ? "," : "") << " " << ends[i].second.first << " " << ends[i].second.second << " (" << ends[i].first
          << ")";
    out << "\n";
  };
  char line[160];
  std::snprintf(line, sizeof line, "Voyages: %zu of %d fail (%.1f%%)\n", survey.failedvoyages.size(), survey.voyages,
                percent(survey.failedvoyages.size(), survey.voyages));
  out << line;
  if (!survey.failedvoyages.empty()) listing(survey.failedvoyages, "shores most often missed");
  std::snprintf(line, sizeof line, "Marches: %zu of %d fail (%.1f%%)\n", survey.failedmarches.size(), survey.marches,
                percent(survey.failedmarches.size(), survey.marches));
  out << line;
  if (!survey.failedmarches.empty()) listing(survey.failedmarches, "cities most often missed");
  return out.str();
}

}  // namespace marevast::scenario
