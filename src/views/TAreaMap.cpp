/*
 * Turns requests for markers into drawing calls and remembers them so that a repaint can repeat
 * them. A Show method sends its markers through PrintBitmap, all with one raster operation, then
 * flips paintmode and records the request. PaintForm lays down the map and the frame and runs the
 * same methods over the list with recording off. Toggling the map, or resizing it after the first
 * time, empties the list, so the markers go. Which nation's markers appear depends on shownat of
 * the nation on turn, which the replay borrows and gives back.
 */
#include "views/TAreaMap.h"

#include <algorithm>

#include "state/SharedOps.h"
#include "views/TUnitMap.h"

namespace marevast {

// Each entry stands at the index of its Button value. A button added to the enum without a line
// here would leave null pointers at the end of the array.
const std::array<TAreaMap::ToolButton, TAreaMap::buttoncount> TAreaMap::buttons{{
    {"sb_areatog", "Toggle colour"},
    {"sb_areacits", "Show cities"},
    {"sb_areacap", "Show capital"},
    {"sb_areaarms", "Show armies"},
    {"sb_areaflts", "Show fleets"},
    {"sb_areaalln", "Show all"},
    {"sb_areali", "Light infantry"},
    {"sb_areahi", "Heavy infantry"},
    {"sb_areaarch", "Archers"},
    {"sb_arealc", "Light cavalry"},
    {"sb_areahc", "Heavy cavalry"},
    {"sb_areaallm", "All mercenaries"},
    {"sb_findcity", "Find a city"},
}};

TAreaMap::TAreaMap(GameContext& ctx, AreaMapView& view) : ctx_(ctx), view_(view) {}

void TAreaMap::InitializeForm() {
  firstsize = true;
  RestoreLayout(OnTurn().areamappos, layout);
  drawlast = -1;
  recording = true;
}

void TAreaMap::StoreFormPosition() { StoreLayout(OnTurn().areamappos, layout); }

// The numbers run opposite ways: mapmode 0 shows image 1, any other mode image 0.
int TAreaMap::MapImage() const { return ctx_.state().nations[ctx_.state().turn].mapmode == 0 ? 1 : 0; }

void TAreaMap::PaintForm() {
  view_.DrawMap(MapImage(), PixelRect{0, maptop, layout.clientwidth, layout.clientheight});
  // The map has just covered the old frame. Were it still held as drawn, UnitMapCursor would Xor
  // it once more and leave a stray frame on the fresh picture.
  framerect.left = -1;
  if (unitmap_) UnitMapCursor();

  // The replay shows each request for the nation it was made for, with the combinations
  // alternating from AND again, and records nothing.
  int16_t shownat = Shownat();
  paintmode = false;
  recording = false;
  for (int i = 0; i <= drawlast; ++i) {
    const DrawEntry entry = drawlist[i];
    // The Show methods read shownat from the nation on turn, so the recorded nation is put there
    // during the replay and the present choice is restored after the loop.
    if (entry.kind >= drawCities && entry.kind <= drawFleets) OnTurn().shownat = entry.argument;
    switch (entry.kind) {
      case drawCities: ShowCities(); break;
      case drawCapitals: ShowCapital(); break;
      case drawArmies: ShowArmies(); break;
      case drawFleets: ShowFleets(); break;
      case drawFoundCity: ShowFindCity(entry.argument); break;
      default:
        if (entry.kind >= drawMercs && entry.kind <= drawMercs + allmercs) ShowMercs(entry.kind - drawMercs);
    }
  }
  OnTurn().shownat = shownat;
  recording = true;
}

void TAreaMap::ToggleMap() {
  TNation& n = OnTurn();
  n.mapmode = static_cast<uint8_t>(1 - n.mapmode);
  drawlast = -1;
  paintmode = false;
  PaintForm();
}

void TAreaMap::ResizeForm() {
  // The first resize after the window is placed keeps the stored size as it is.
  if (!firstsize) {
    int& w = layout.clientwidth;
    int& h = layout.clientheight;
    if (w < maplength) w = maplength;
    if (h - maptop < mapheight) h = mapheight + maptop;
    // Compares both sides as whole percentages of the map's size and shrinks the larger: with the
    // height at 150 percent and the width at 200, the width becomes one and a half times
    // maplength. The minimum sizes are enforced first, so shrinking does not go below them.
    if ((h - maptop) * 100 / mapheight < w * 100 / maplength)
      w = (h - maptop) * maplength / mapheight;
    else if (w * 100 / maplength < (h - maptop) * 100 / mapheight)
      h = w * mapheight / maplength + maptop;
    drawlast = -1;
    PaintForm();
  }
  firstsize = false;
}

PixelRect TAreaMap::MarkerRect(TCoords square) const {
  int w = layout.clientwidth, h = layout.clientheight - maptop;
  PixelRect r;
  // Starts four squares before the marked one and spans eight. In a window twice maplength wide,
  // column 10 gives left 12 and right 28, about pixel 20. Near the map's edge left or top can fall
  // outside the map.
  r.left = PixelX(square.xcrd - 4);
  r.top = PixelY(square.ycrd - 4);
  r.right = r.left + w * 8 / maplength;
  r.bottom = r.top + h * 8 / mapheight;
  return r;
}

void TAreaMap::PrintBitmap(TCoords square, int marker) {
  // One bits of the picture leave the window alone under either operation. Zero bits clear the
  // window's bits with And and set them with NotOr, so successive requests stand out from each
  // other.
  view_.DrawPoint(marker, MarkerRect(square), paintmode ? RasterOp::NotOr : RasterOp::And);
}

bool TAreaMap::Shown(int nat) const {
  int16_t shownat = Shownat();
  // The test for a negative owner comes first, so what belongs to nobody stays hidden even when
  // all nations are shown.
  return nat >= 0 && (shownat == allnations || nat == shownat);
}

void TAreaMap::Finish(int kind) {
  // Flips only after the whole request, so its markers share one operation. The flip also happens
  // in a replay, which is how the alternation is reproduced.
  paintmode = !paintmode;
  StoreDraw(kind);
}

void TAreaMap::ShowCities() {
  const GameState& s = ctx_.state();
  for (int c = 0; c < citycount; ++c)
    if (Shown(s.cities[c].nat) && OnMap(s.cities[c].crds)) PrintBitmap(s.cities[c].crds, pointCity);
  Finish(drawCities);
}

void TAreaMap::ShowCapital() {
  const GameState& s = ctx_.state();
  for (int n = 0; n < nationcount; ++n) {
    const TNation& nation = s.nations[n];
    // A fallen nation has no capital to mark.
    if (nation.unity > 0 && Shown(n) && ValidCity(nation.capital) && OnMap(s.cities[nation.capital].crds))
      PrintBitmap(s.cities[nation.capital].crds, pointCapital);
  }
  Finish(drawCapitals);
}

void TAreaMap::ShowArmies() {
  const GameState& s = ctx_.state();
  // An army aboard a fleet keeps the fleet's square in its record, so it is marked there.
  for (int a = 0, total = ArmiesInUse(s); a < total; ++a)
    if (Shown(s.armies[a].nat) && OnMap(s.armies[a].crds)) PrintBitmap(s.armies[a].crds, pointArmy);
  Finish(drawArmies);
}

void TAreaMap::ShowFleets() {
  const GameState& s = ctx_.state();
  for (int f = 0, total = FleetsInUse(s); f < total; ++f) {
    const TFleet& fleet = s.fleets[f];
    if (fleet.weekno == -1 && Shown(fleet.nat) && OnMap(fleet.crds)) PrintBitmap(fleet.crds, pointFleet);
  }
  Finish(drawFleets);
}

// Counts as four requests: four list entries and four flips, which leave paintmode as it was.
// Cities and fleets share one operation, capitals and armies the other.
void TAreaMap::ShowAll() {
  ShowCities();
  ShowCapital();
  ShowFleets();
  ShowArmies();
}

void TAreaMap::ShowMercs(int type) {
  const GameState& s = ctx_.state();
  for (int band = 0; band < mercbandcount; ++band) {
    const TMercBand& b = s.MercBand(band);
    if (b.troops >= 0 && ValidType(b.utype) && (type == allmercs || b.utype == type) && OnMap(b.crds))
      PrintBitmap(b.crds, pointMercs + b.utype);
  }
  // Types 0 to 4 and allmercs give kinds 4 to 9, just below drawFoundCity, and PaintForm gets the
  // type back by subtracting drawMercs.
  Finish(drawMercs + type);
}

void TAreaMap::ShowFindCity(int city) {
  if (!ValidCity(city)) return;
  // A found city is drawn with NotOr whatever came before it. Nothing flips paintmode afterwards,
  // so the next Show request uses NotOr too.
  paintmode = true;
  const GameState& s = ctx_.state();
  if (OnMap(s.cities[city].crds)) PrintBitmap(s.cities[city].crds, IsCityCapital(s, city) ? pointCapital : pointCity);
  StoreDraw(city + 100);
}

void TAreaMap::StoreDraw(int kind) {
  // Otherwise a replay would add to the very list it is walking through.
  if (!recording) return;
  if (drawlast == drawlistsize - 1)
    std::copy(drawlist.begin() + 1, drawlist.end(), drawlist.begin());  // the oldest request goes
  else
    ++drawlast;
  // Found cities arrive as the city number plus 100, which keeps them apart from the other kinds:
  // 107 is stored as kind 10 with argument 7.
  drawlist[drawlast] = kind < 100 ? DrawEntry{static_cast<int16_t>(kind), Shownat()}
                                  : DrawEntry{drawFoundCity, static_cast<int16_t>(kind - 100)};
}

PixelRect TAreaMap::ViewFrame() const {
  const TNation& n = ctx_.state().nations[ctx_.state().turn];
  int w = layout.clientwidth, h = layout.clientheight - maptop;
  int unitcols = unitmap_ ? unitmap_->clientwidth / TUnitMap::squaresize : 0;
  int unitrows = unitmap_ ? unitmap_->clientheight / TUnitMap::squaresize : 0;
  PixelRect r;
  r.left = PixelX(n.viewx);
  r.top = PixelY(n.viewy);
  r.right = unitcols * w / maplength + r.left + 1;
  r.bottom = unitrows * h / mapheight + r.top;
  return r;
}

void TAreaMap::UnitMapCursor() {
  if (!unitmap_) return;
  PixelRect frame = ViewFrame();
  if (framerect.left != -1) view_.DrawPoint(pointFrame, framerect, RasterOp::Xor);  // takes the old frame away
  view_.DrawPoint(pointFrame, frame, RasterOp::Xor);
  // Only the same picture in the same rectangle undoes an Xor, so the rectangle actually drawn is
  // kept rather than worked out again later.
  framerect = frame;
}

void TAreaMap::AreaMapClick(int x, int y) {
  if (!unitmap_ || layout.clientwidth <= 0 || layout.clientheight <= maptop) return;
  // Shifts the click left and up by a part of the unit map's size, stopping at 0, before scaling
  // it to a square. With a unit map 640 wide, x 100 becomes 90, which is column 45 in a window
  // twice maplength wide. The check above keeps both divisors above zero.
  int sx = std::max(0, x - unitmap_->clientwidth / 64);
  int sy = std::max(0, y - unitmap_->clientheight / 64 - maptop);
  unitmap_->AreaMapClicked(sx * maplength / layout.clientwidth, sy * mapheight / (layout.clientheight - maptop));
}

}  // namespace marevast
