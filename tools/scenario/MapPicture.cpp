/*
 * Paints a game state into an image, later layers covering earlier ones: terrain, storm outlines,
 * route lines, cities, armies, fleets, then numbered route points. RenderScenario only reads the
 * state and leaves colours, centres and marks to the small helpers. Map squares become pixels by
 * multiplying by S, and shapes that reach past the border rely on Image::Set dropping outside
 * pixels.
 */
#include "MapPicture.h"

#include <string>

#include "computer/ComputerMovement.h"
#include "state/Geometry.h"
#include "state/NewGame.h"
#include "state/SharedOps.h"

namespace marevast::scenario {

namespace {

constexpr int S = pictureScale;

constexpr Rgb terrainColours[terraincount] = {{58, 100, 168},  {80, 80, 120},  {172, 196, 112}, {214, 210, 96},
                                              {52, 112, 52},   {160, 150, 92}, {128, 100, 72},  {236, 236, 240},
                                              {232, 208, 150}, {92, 146, 126}, {198, 186, 120}, {150, 162, 104}};
constexpr Rgb black{0, 0, 0}, white{255, 255, 255};
constexpr Rgb routeColours[4] = {{120, 220, 255}, {255, 140, 0}, {230, 30, 30}, {255, 230, 0}};

// A number outside the nation table gives magenta instead of reading past it. For 0x00FF8000 the
// low byte gives red 0, the next green 128 and the third blue 255.
Rgb NationColour(int n) {
  if (n < 0 || n >= nationcount) return {255, 0, 255};
  uint32_t c = static_cast<uint32_t>(newGameColours[n][0]);  // 0x00BBGGRR
  return {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>((c >> 8) & 0xFF),
          static_cast<uint8_t>((c >> 16) & 0xFF)};
}

// A 3 x 5 pixel digit font, one row of three bits per line, for the route point numbers.
constexpr uint8_t digits[10][5] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
                                   {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};

// Each digit takes 3 pixels and a gap, so 12 gets a black box 9 wide and 7 high. The value must
// not be negative: a minus sign would index outside the font.
void Number(Image& img, int x, int y, int value, Rgb c) {
  std::string text = std::to_string(value);
  img.FillRect(x - 1, y - 1, 4 * static_cast<int>(text.size()) + 1, 7, black);
  for (char ch : text) {
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col)
        if (digits[ch - '0'][row] & (4 >> col)) img.Set(x + col, y + row, c);
    x += 4;
  }
}

// A filled square of side size centred on a map square, with an outline.
void Mark(Image& img, TCoords c, int size, Rgb fill, Rgb outline) {
  // With S = 4, square 10 centres on pixel 42, so size 3 fills 41 to 43 and the outline 40 to 44.
  int cx = c.xcrd * S + S / 2, cy = c.ycrd * S + S / 2, x = cx - size / 2, y = cy - size / 2;
  img.FillRect(x - 1, y - 1, size + 2, size + 2, outline);
  img.FillRect(x, y, size, size, fill);
}

// The result indexes terrainColours, so it must be a terrain code even where the map holds a unit.
// An army's square takes the land code the army keeps under it, or the first land code when that
// lookup fails.
int TerrainUnder(const GameState& s, int x, int y) {
  int code = s.mapdata[x][y];
  if (IsWaterCode(code) || IsLandCode(code)) return code;
  if (IsFleetCode(code)) return codeSea;
  if (IsArmyCode(code)) {
    int a = ArmyAt(s, {static_cast<int16_t>(x), static_cast<int16_t>(y)});
    if (a >= 0 && IsLandCode(s.armies[a].under)) return s.armies[a].under;
  }
  return codeFirstLand;  // a city square: its terrain is not kept
}

TCoords Centre(TCoords c) {
  return {static_cast<int16_t>(c.xcrd * S + S / 2), static_cast<int16_t>(c.ycrd * S + S / 2)};
}

}  // namespace

Image RenderScenario(const GameState& s) {
  Image img(maplength * S, mapheight * S);
  for (int x = 0; x < maplength; ++x)
    for (int y = 0; y < mapheight; ++y) img.FillRect(x * S, y * S, S, S, terrainColours[TerrainUnder(s, x, y)]);

  // Storm zones: the block their storms can reach.
  for (const TCoords& z : s.stormzones) {
    // Ten squares each side of the zone's own: xcrd 20 runs from pixel 40 to 123, which is 84
    // pixels or 21 squares. The steps of 4 make the outline dotted.
    int x0 = (z.xcrd - 10) * S, y0 = (z.ycrd - 10) * S, x1 = (z.xcrd + 11) * S - 1, y1 = (z.ycrd + 11) * S - 1;
    for (int i = 0; i <= x1 - x0; i += 4) {
      img.Set(x0 + i, y0, white);
      img.Set(x0 + i, y1, white);
    }
    for (int i = 0; i <= y1 - y0; i += 4) {
      img.Set(x0, y0 + i, white);
      img.Set(x1, y0 + i, white);
    }
    Mark(img, z, 2, white, white);
  }

  // Route chains, then their points.
  for (int kind = 0; kind < 3; ++kind)
    for (const auto& chain : s.routelinks[kind])
      for (int i = 1; i < 8; ++i) {
        int a = chain[i - 1], b = chain[i];
        // Chain entries count from 1; an entry outside the table drops the links that touch it,
        // not the whole chain.
        if (a < 1 || b < 1 || a > routepointcount || b > routepointcount) continue;
        TCoords p = Centre(s.routepoints[a - 1]), q = Centre(s.routepoints[b - 1]);
        img.Line(p.xcrd, p.ycrd, q.xcrd, q.ycrd, routeColours[kind]);
      }

  for (int c = 0; c < citycount; ++c) {
    const TCity& city = s.cities[c];
    if (!OnMap(city.crds)) continue;
    if (IsCityCapital(s, c))
      Mark(img, city.crds, 8, NationColour(city.nat), white);
    else
      Mark(img, city.crds, 4 + CitySizeClass(city.pop), NationColour(city.nat), black);
  }
  for (int a = 0; a < s.armiestotal; ++a) {
    const TArmy& army = s.armies[a];
    if (army.nat < 0 || army.under < 0 || !OnMap(army.crds)) continue;
    TCoords p = Centre(army.crds);
    for (int d = -4; d <= 4; ++d)
      for (int t = -1; t <= 1; ++t) {  // a cross, outlined
        img.Set(p.xcrd + d, p.ycrd + t, black);
        img.Set(p.xcrd + t, p.ycrd + d, black);
      }
    for (int d = -3; d <= 3; ++d) {
      img.Set(p.xcrd + d, p.ycrd, NationColour(army.nat));
      img.Set(p.xcrd, p.ycrd + d, NationColour(army.nat));
    }
  }
  for (int f = 0; f < s.fleetstotal; ++f) {
    const TFleet& fleet = s.fleets[f];
    if (fleet.nat < 0 || fleet.weekno != -1 || !OnMap(fleet.crds)) continue;
    TCoords p = Centre(fleet.crds);
    img.FillRect(p.xcrd - 5, p.ycrd - 1, 11, 5, white);  // a hull with a sail
    img.FillRect(p.xcrd - 4, p.ycrd, 9, 3, NationColour(fleet.nat));
    img.FillRect(p.xcrd - 1, p.ycrd - 6, 3, 5, white);
  }

  // Drawn last so that no unit hides a number. The range includes both ends and k counts from 1,
  // hence k - 1.
  for (int kind = 0; kind < 4; ++kind)
    for (int k = routekinds[kind].first; k <= routekinds[kind].last; ++k) {
      TCoords c = s.routepoints[k - 1];
      if (!OnMap(c)) continue;
      Mark(img, c, 3, routeColours[kind], black);
      TCoords p = Centre(c);
      Number(img, p.xcrd + 4, p.ycrd - 2, k, routeColours[kind]);
    }
  return img;
}

}  // namespace marevast::scenario
