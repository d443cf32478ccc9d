/*
 * Each query runs a lambda over the block with VisitBlock and tests the square's code first, so a
 * fleet or city record is looked up only where the code shows one. A return in a lambda leaves
 * just that square, so a later match overwrites an earlier one.
 */
#include "state/BlockQueries.h"

#include "state/Geometry.h"
#include "state/SharedOps.h"

namespace marevast {

int16_t OwnFleetNear(const GameState& s, int nation, TCoords square, int exceptfleet) {
  int16_t found = -1;
  VisitBlock(square, [&](TCoords sq) {
    int code = s.Square(sq);
    if (!IsFleetCode(code) || CodeOwner(code) != nation) return;
    int16_t fleet = FleetAt(s, sq);
    if (fleet >= 0 && fleet != exceptfleet) found = fleet;
  });
  return found;
}

int16_t ProviderCityNear(const GameState& s, int nation, TCoords square) {
  int16_t own = OwnCityNear(s, nation, square);
  if (own >= 0) return own;
  int16_t found = -1;
  VisitBlock(square, [&](TCoords sq) {
    if (!IsCityCode(s.Square(sq))) return;
    int16_t city = CityAt(s, sq);
    if (city < 0) return;
    int owner = s.cities[city].nat;
    // Both numbers index the nation tables, so this test must come first: a city of no nation (nat
    // -1) is passed over.
    if (owner < 0 || owner >= nationcount || nation < 0 || nation >= nationcount) return;
    if (s.nations[owner].relations[nation] != relWar) found = city;
  });
  return found;
}

bool CityBesieged(const GameState& s, int city) {
  if (city < 0 || city >= citycount) return false;
  const TCity& c = s.cities[city];
  if (!OnMap(c.crds) || c.nat < 0 || c.nat >= nationcount) return false;
  bool besieged = false;
  VisitBlock(c.crds, [&](TCoords sq) {
    int code = s.Square(sq);
    if (IsArmyCode(code) && s.nations[CodeOwner(code)].relations[c.nat] == relWar) besieged = true;
  });
  return besieged;
}

}  // namespace marevast
