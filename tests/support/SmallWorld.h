// Small worlds built in code, for every subsystem's tests.
//
//   SmallWorld w;                                   // sea everywhere, a land block, 16 nations at peace
//   int rome = w.AddCity(0, {50, 50}, 30, true);    // a capital of nation 0 (map code 84)
//   int army = w.AddArmy(0, {51, 50}, {{1, 3000}, {4, 1000, 7}});
//   int fleet = w.AddFleet(0, {38, 50}, 20);
//   w.Board(army2, fleet);                          // an army aboard a fleet
//   w.SetRelation(0, 1, relWar);
//   SomeRule(w.ctx, ...);   EXPECT_TRUE(w.Sound());  // every invariant still holds
//
// The world (MakeSmallWorldState):
// - map: open sea (code 0) everywhere except the land block x 40..79, y 40..69 of plains (code 2);
//   PaintSquares puts other terrain anywhere (no storms are on the map until RaiseStorms runs);
// - terrains 0..11 with costs: sea 1, storm 2, plains 1, farmland 1, forest 2, hills 2, mountains 4,
//   high mountains (code 7) 10 = impassable, desert 3, marsh 3, steppe 1, scrub 2;
// - unit types 0..4 (light infantry, heavy infantry, archers, light cavalry, heavy cavalry) with the
//   values in SmallWorld.cpp (maxsize 4000, 4000, 2000, 2000, 1500; only archers shoot);
// - seasons Spring 60, Summer 80, Autumn 70, Winter 30 (forage); quality, rating, relation names;
// - 16 nations named as the game names them, each with 12 leader names "<nation> leader k", alive
//   (unity 600), money 1000, tax 10, mobilisation 10, no cities (capital -1), every citylist entry
//   -1, the new-game colours; all relations 0 (peace); the enemy sets empty;
// - no city, army or fleet in use: city records not placed have nat -1 and crds (-1, -1) and stand
//   in no citylist (the invariant checker ignores them);
// - 20 storm zones in open sea away from the land block; 200 mercenary templates of 400 men of
//   quality 6 (name numbers 1..52, type = number mod 5) waiting at square (0, 0) until
//   PlaceMercTemplates moves them; all 50 current bands empty;
// - calendar week 1, season 0, year 270; playorder 0..15, playpos 0, turn 0; no news (newslast -1).
//
// Every helper keeps the map codes, the records, citylist/citytot/nat and the counts consistent, so a
// world built with them passes CheckInvariants. Misuse (an army on water, a full table) is reported as
// a test failure and the helper returns -1.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/GameContext.h"
#include "state/HeadlessFrontend.h"
#include "state/Tables.h"

namespace marevast {

inline constexpr int smallLandX0 = 40, smallLandX1 = 79, smallLandY0 = 40, smallLandY1 = 69;

// Terrain codes the movement tests paint, with their costs in the small world.
inline constexpr int16_t forest = 4;         // cost 2
inline constexpr int16_t mountains = 6;      // cost 4
inline constexpr int16_t highMountains = 7;  // cost 10: never entered

// One army unit for AddArmy: type, men, quality; merc non-zero (a mercnames number, 1..51) makes it a
// mercenary unit named after its band.
struct UnitSpec {
  int16_t utype = 0;
  int16_t troops = 1000;
  int16_t quality = 5;
  int16_t merc = 0;
};

// A square from computed coordinates (the map's are 16-bit).
inline TCoords Sq(int x, int y) { return TCoords{static_cast<int16_t>(x), static_cast<int16_t>(y)}; }

// The news lines of the game, oldest first.
std::vector<std::string> News(const GameState& s);

// The lines the information window shows now, first to last.
std::vector<std::string> InfoLines(const GameState& s);

// Heavy infantry units of the small world (4,000 men the most) holding troops men in all.
std::vector<UnitSpec> HeavyInfantry(int troops);

// Fills every table and scalar of a small world (see above) into s, replacing what it held.
void MakeSmallWorldState(GameState& s);

// Sets a rectangle of squares (both corners included, clipped to the map) to a terrain code.
void PaintSquares(GameState& s, int x0, int y0, int x1, int y1, int16_t code);

class SmallWorld {
 public:
  explicit SmallWorld(uint32_t seed = 1);
  SmallWorld(const SmallWorld&) = delete;
  SmallWorld& operator=(const SmallWorld&) = delete;

  HeadlessFrontend ui;
  GameContext ctx;

  GameState& s() { return ctx.state(); }
  const GameState& s() const { return ctx.state(); }

  void Paint(int x0, int y0, int x1, int y1, int16_t code) { PaintSquares(s(), x0, y0, x1, y1, code); }

  // A city of the nation on the square (land or water alike; the city code replaces it), with
  // pop thousands (popcap 2 x pop, supply 5 x pop, loyalty 70, wealth 20, no fort). It takes the
  // lowest unplaced city number, the first empty citylist entry of the nation, raises citytot and
  // writes the city code (the capital code, and the nation's capital, when capital is set).
  // Returns the city number.
  int AddCity(int nation, TCoords square, int pop = 10, bool capital = false, const std::string& name = "");

  // An army of the nation on a land square (under := the land code), moves 20, supply 1000, money
  // 500, morale 60; its units named after their types. Writes its symbol. Returns the army number.
  int AddArmy(int nation, TCoords square, std::initializer_list<UnitSpec> units = {{0, 1000}});
  int AddArmy(int nation, TCoords square, const std::vector<UnitSpec>& units);

  // A fleet in service of the nation on a water square (under := 0 or 1), moves 20, supply 4 x ships,
  // condition 100, no army. Writes its symbol. Returns the fleet number.
  int AddFleet(int nation, TCoords square, int ships = 10);

  // A fleet being built at the city (weekno weeks still to go, cond = the city, crds the city's
  // square, no symbol on the map). Returns the fleet number.
  int AddFleetBuilding(int nation, int city, int weekno = 24);

  // Puts an army aboard a fleet: its old square gets its under code back, it takes the fleet's
  // square, under := -1 and the fleet's army names it.
  void Board(int army, int fleet);

  // An army of the nation created directly aboard the fleet.
  int AddArmyAboard(int nation, int fleet, std::initializer_list<UnitSpec> units = {{0, 1000}});

  // Sets the relation of a and b both ways.
  void SetRelation(int a, int b, int16_t value);

  // Moves every mercenary template to the square (normally a city's square).
  void PlaceMercTemplates(TCoords square);

  // The invariant violations of the world now (empty = sound); Sound() is their absence, and
  // prints them as the failure message when used as EXPECT_TRUE(w.Sound()).
  std::vector<std::string> Violations() const;
  ::testing::AssertionResult Sound() const;
};

}  // namespace marevast
