/*
 * Sets up a fresh game on a state whose scenario has been read, and renews the storms of each
 * cycle. SetUpNewGameWithSeed puts the calendar in place early, because RaiseStorms picks the odds
 * and size of storms by season and week. RaiseStorms turns the old storm squares back to sea, lets
 * each zone draw for a new storm and hands the struck squares to StormSquare, which decides
 * whether a square can take one. Chance comes from ctx.rng, so the order of the draws is part of
 * what a seed gives.
 */
#include "state/NewGame.h"

#include <cstring>
#include <utility>

#include "state/Geometry.h"
#include "state/MercenaryMarket.h"
#include "state/SharedOps.h"

namespace marevast {

// Rows follow the nation numbers, and the three values of a row become colours[0..2]. The blue
// byte is the high one, so 0x0000FF in the second row is red.
const int32_t newGameColours[nationcount][3] = {
    {0x800080, 0xFFFFFF, 0xFF0000}, {0x0000FF, 0x000000, 0xFFFFFF}, {0x008080, 0xFFFFFF, 0x000080},
    {0x800000, 0xFFFFFF, 0xFF00FF}, {0xFFFFFF, 0xFF0000, 0x808080}, {0x00FF00, 0x000000, 0x808080},
    {0x000080, 0xFFFF00, 0x808080}, {0xFFFF00, 0x000000, 0xFF00FF}, {0x00FFFF, 0x000000, 0x0000FF},
    {0x800000, 0x008080, 0xFFFF00}, {0x008000, 0x000000, 0x00FFFF}, {0x808000, 0x000000, 0xFF0000},
    {0xFF0000, 0x000000, 0xFFFF00}, {0xFF00FF, 0x000000, 0x0000FF}, {0x0000FF, 0xC0C0C0, 0x800080},
    {0x808080, 0xFFFFFF, 0x000000}};

namespace {

struct StormStrength {
  int odds;    // a zone storms when a draw from 0..odds-1 is 0
  int radius;  // the always-struck core reaches radius squares, the ragged edge twice as far
};

// Week 5 still counts as early and week 6 does not: in season 0 the chance per zone falls from 1
// in 15 to 1 in 30, and the core from radius 4 to 3.
StormStrength StormsOf(int season, int week) {
  bool early = week <= 5;
  switch (season) {
    case 0: return early ? StormStrength{15, 4} : StormStrength{30, 3};
    case 1: return {40, 2};
    case 2: return early ? StormStrength{30, 3} : StormStrength{15, 4};
    default: return {5, 5};  // the harsh season
  }
}

}  // namespace

// A place is stored as left, top, height, width. The information window gets the height that
// remains: 284 on a screen of 600 lines, 164 on one of 480.
void SetWindowLayout(TNation& n, int screenHeight, int clientTop) {
  auto set = [](int16_t(&pos)[4], int left, int top, int height, int width) {
    pos[0] = static_cast<int16_t>(left);
    pos[1] = static_cast<int16_t>(top);
    pos[2] = static_cast<int16_t>(height);
    pos[3] = static_cast<int16_t>(width);
  };
  set(n.areamappos, 2, clientTop + 29, 170, 320);
  if (screenHeight >= 600)
    set(n.unitmappos, 332, clientTop + 29, 461, 431);
  else
    set(n.unitmappos, 332, clientTop + 29, 365, 303);
  set(n.infopos, 2, clientTop + 224, screenHeight - 316, 320);
}

void SetUpNewGame(GameContext& ctx) { SetUpNewGameWithSeed(ctx, ClockSeed()); }

void SetUpNewGameWithSeed(GameContext& ctx, uint32_t seed) {
  GameState& s = ctx.state();
  // Seeding must come before the first draw. Bands, storms, leaders and order of play then draw in
  // that order; moving one of them changes the later results for the same seed.
  ctx.rng.Seed(seed);
  ForgetSinceLastTurn(ctx);
  int screenHeight = ctx.ui().ScreenHeight();
  s.hasfile = false;
  s.battleon = false;
  s.deployed = false;
  s.season = 0;
  s.week = 1;
  s.year = startyear;
  s.proposal.nation = -1;
  std::memset(s.infolines, 0, sizeof s.infolines);
  s.infolast = -1;
  s.newslast = openingnewslast;
  RefreshMercenaryBands(ctx);
  RaiseStorms(ctx);
  int clientTop = ctx.ui().MainClientTop();
  for (int n = 0; n < nationcount; ++n) {
    TNation& nat = s.nations[n];
    SetText(nat.leader, Text(s.leadernames[n][ctx.rng.Random(leadernamecount)]));
    nat.human = 0;
    nat.hints = 1;
    nat.mapmode = 1;
    nat.viewy = 45;
    nat.viewx = 55;
    nat.shownat = static_cast<int16_t>(n);
    nat.delays[0] = 30;
    nat.delays[1] = 20;
    SetWindowLayout(nat, screenHeight, clientTop);
  }
  for (int p = 0; p < nationcount; ++p) s.playorder[p] = static_cast<int16_t>(p);
  // Swapping places in the list 0..15 keeps each nation in it exactly once, also when a place
  // draws itself.
  for (int p = 0; p < nationcount; ++p) std::swap(s.playorder[p], s.playorder[ctx.rng.Random(nationcount)]);
  s.playpos = 0;
  s.turn = s.playorder[0];
  for (int n = 0; n < nationcount; ++n)
    for (int c = 0; c < 3; ++c) s.nations[n].colours[c] = newGameColours[n][c];
}

void StormSquare(GameContext& ctx, int zone, int dx, int dy) {
  GameState& s = ctx.state();
  if (zone < 0 || zone >= stormzonecount) return;
  TCoords centre = s.stormzones[zone];
  int x = centre.xcrd + dx, y = centre.ycrd + dy;
  if (!OnMap(x, y)) return;
  TCoords square{static_cast<int16_t>(x), static_cast<int16_t>(y)};
  bool nearCity = false;
  VisitBlock(square, [&](TCoords sq) { nearCity = nearCity || IsCityCode(s.Square(sq)); });
  if (nearCity) return;  // storms never touch the waters next to a city
  int code = s.Square(square);
  if (code == codeSea) {
    WriteSquare(ctx, square, codeStorm);
  } else if (IsFleetCode(code)) {
    // The square has to keep the fleet's symbol, so the storm is noted in under, the sea the fleet
    // stands on.
    int16_t fleet = FleetAt(s, square);
    if (fleet >= 0) s.fleets[fleet].under = codeStorm;
  }
}

void RaiseStorms(GameContext& ctx) {
  GameState& s = ctx.state();
  // Storms under fleets do not show on the map, so the sweep over the zones below cannot find
  // them; they are cleared here.
  for (int f = 0; f < s.fleetstotal && f < maxfleets; ++f) s.fleets[f].under = codeSea;
  // The reach of 10 is twice the largest radius in StormsOf (5). A larger radius there needs a
  // wider sweep here, or old storms would stay at the edge.
  for (const TCoords& centre : s.stormzones)
    for (int x = centre.xcrd - 10; x <= centre.xcrd + 10; ++x)
      for (int y = centre.ycrd - 10; y <= centre.ycrd + 10; ++y)
        if (OnMap(x, y) && s.Square(x, y) == codeStorm)
          WriteSquare(ctx, TCoords{static_cast<int16_t>(x), static_cast<int16_t>(y)}, codeSea);
  StormStrength storm = StormsOf(s.season, s.week);
  int r = storm.radius;
  for (int z = 0; z < stormzonecount; ++z) {
    if (ctx.rng.Random(storm.odds) != 0) continue;
    for (int dx = -2 * r; dx <= 2 * r; ++dx)
      for (int dy = -2 * r; dy <= 2 * r; ++dy) {
        // With radius 2 the core is 5 by 5 squares inside a block of 9 by 9. Core squares make no
        // draw; each of the other 56 is struck with an even chance.
        bool core = dx >= -r && dx <= r && dy >= -r && dy <= r;
        if (core || ctx.rng.Random(2) == 0) StormSquare(ctx, z, dx, dy);
      }
  }
}

}  // namespace marevast
