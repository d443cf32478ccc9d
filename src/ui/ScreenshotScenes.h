// The situations the management dialogs' screenshots show, set up on a copy of the screenshot
// game for the nation on turn (Carthage): armies and fleets placed beside its capital, bands of
// mercenaries waiting there. Each returns the unit map's selection that opens its dialog.
#pragma once

#include <initializer_list>

#include "state/GameContext.h"
#include "views/UnitMapSelection.h"

namespace marevast::ui {

class ScreenshotScene {
 public:
  struct Unit {
    int16_t utype, troops, quality;
  };

  explicit ScreenshotScene(GameContext& game) : game_(game) {}

  // A regular army of these units on a free square beside the capital (or beside another army).
  UnitMapSelection ArmyBesideCapital(std::initializer_list<Unit> units);
  UnitMapSelection ArmyBeside(int army, std::initializer_list<Unit> units);
  // A fleet in service on the water beside the capital.
  UnitMapSelection FleetBesideCapital(int ships, int cond);
  UnitMapSelection FleetBeside(int fleet, int ships, int cond);
  // The capital with its walls at 40 %.
  UnitMapSelection CityToFortify();
  // Four bands waiting at the capital and an army beside it.
  UnitMapSelection ArmyAtBands();

 private:
  UnitMapSelection ArmyNear(TCoords square, std::initializer_list<Unit> units);
  UnitMapSelection FleetNear(TCoords square, int ships, int cond);
  TCoords Capital() const;
  GameContext& game_;
};

}  // namespace marevast::ui
