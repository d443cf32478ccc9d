/*
 * Writes armies, fleets, city walls and mercenary bands straight into the game state for the
 * nation on turn. The army and fleet methods pick a starting square and pass it to ArmyNear or
 * FleetNear, which fill the new record, put it on the map and only then read the selection from
 * the state. Changes stay in the game, so a later scene builds on earlier ones.
 */
#include "ui/ScreenshotScenes.h"

#include "forces/Recruitment.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"

namespace marevast::ui {

TCoords ScreenshotScene::Capital() const {
  const GameState& s = game_.state();
  return s.cities[s.nations[s.turn].capital].crds;
}

// Units fill the slots from 0 in list order, so the list must fit the army's slot array. If no
// army could be made, the selection comes back as constructed.
UnitMapSelection ScreenshotScene::ArmyNear(TCoords square, std::initializer_list<Unit> units) {
  GameState& s = game_.state();
  UnitMapSelection selection;
  const int16_t army = NewArmyNear(game_, s.turn, square);
  if (army < 0) return selection;
  int slot = 0;
  for (const Unit& u : units) {
    TArmyUnit& unit = s.armies[army].units[slot];
    unit.merc = 0;
    unit.utype = u.utype;
    unit.troops = u.troops;
    unit.quality = u.quality;
    NameArmyUnit(s, army, slot++);
  }
  s.armies[army].supply = 40;
  s.armies[army].money = 250;
  SetArmySquare(game_, army);
  selection.armynum = army;
  // Taken from the army, not from the parameter, which is only where the search began.
  selection.crds = s.armies[army].crds;
  selection.square = s.Square(selection.crds);
  return selection;
}

UnitMapSelection ScreenshotScene::FleetNear(TCoords square, int ships, int cond) {
  GameState& s = game_.state();
  UnitMapSelection selection;
  NearSquare(s, square, false);
  // Checked before the count grows: with 5 fleets, the new one gets index 5 and the total becomes
  // 6.
  if (square.xcrd < 0 || s.fleetstotal >= maxfleets) return selection;
  const int16_t fleet = s.fleetstotal++;
  TFleet& f = s.fleets[fleet];
  f = TFleet{};
  f.crds = square;
  f.route.xcrd = -1;
  f.nat = s.turn;
  f.ships = static_cast<int16_t>(ships);
  f.cond = static_cast<int16_t>(cond);
  f.supply = static_cast<int16_t>(4 * ships);
  f.money = 120;
  f.moves = 20;
  // Read before SetFleetSquare, so it keeps what the square held without this fleet; the selection
  // reads the square again afterwards.
  f.under = s.Square(square);
  SetFleetSquare(game_, fleet);
  selection.fltnum = fleet;
  selection.crds = square;
  selection.square = s.Square(square);
  return selection;
}

UnitMapSelection ScreenshotScene::ArmyBesideCapital(std::initializer_list<Unit> units) {
  return ArmyNear(Capital(), units);
}

UnitMapSelection ScreenshotScene::ArmyBeside(int army, std::initializer_list<Unit> units) {
  return ArmyNear(game_.state().armies[army].crds, units);
}

UnitMapSelection ScreenshotScene::FleetBesideCapital(int ships, int cond) { return FleetNear(Capital(), ships, cond); }

UnitMapSelection ScreenshotScene::FleetBeside(int fleet, int ships, int cond) {
  return FleetNear(game_.state().fleets[fleet].crds, ships, cond);
}

UnitMapSelection ScreenshotScene::CityToFortify() {
  GameState& s = game_.state();
  UnitMapSelection selection;
  selection.citynum = s.nations[s.turn].capital;
  s.cities[selection.citynum].fort = 40;
  selection.crds = Capital();
  selection.square = s.Square(selection.crds);
  return selection;
}

UnitMapSelection ScreenshotScene::ArmyAtBands() {
  GameState& s = game_.state();
  // Four bands of different kinds, taken from the first templates.
  for (int band = 0, t = 0; band < mercbandcount; ++band) {
    TMercBand& b = s.MercBand(band);
    // Bands past the fourth keep this -1; for the first four the template overwrites it.
    b.troops = -1;
    if (t < 4) {
      // Takes templates 0, 7, 14 and 21.
      b = s.MercTemplate(t * 7);
      b.crds = Capital();
      // Half as many again, rounded down: 301 becomes 451.
      b.troops = static_cast<int16_t>(b.troops * 3 / 2);
      ++t;
    }
  }
  return ArmyBesideCapital({{1, 3000, 5}, {3, 1000, 6}});
}

}  // namespace marevast::ui
