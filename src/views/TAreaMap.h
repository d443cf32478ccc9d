// The area map: the whole strategic map as one picture scaled to the window, the frame of the unit
// map's view, and markers for the cities, capitals, armies and fleets of the nation shown (or of
// all nations) and for the mercenary bands. Markers are drawn straight onto the window and are not
// kept as pixels; every request is recorded in a short display list instead and replayed, in order,
// whenever the window is painted again. This class holds that list, the scaling and the frame
// arithmetic; the window paints what it is told through AreaMapView.
#pragma once

#include <array>
#include <cstdint>

#include "state/GameContext.h"
#include "views/WindowLayout.h"

namespace marevast {

class TUnitMap;

// A rectangle of the client area in pixels; right and bottom lie just outside it.
struct PixelRect {
  int left = -1, top = 0, right = 0, bottom = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// How a picture is combined with what the window shows (dest), src being the picture.
enum class RasterOp {
  Copy,   // dest := src
  And,    // dest := src AND dest
  NotOr,  // dest := (NOT src) OR dest
  Xor,    // dest := src XOR dest: drawing the same picture twice restores the window
};

class AreaMapView {
 public:
  virtual ~AreaMapView() = default;
  // Map picture image (0 or 1) stretched into the rectangle with COPY.
  virtual void DrawMap(int /*image*/, PixelRect /*rect*/) {}
  // Marker picture (0..9) stretched into the rectangle with the operation.
  virtual void DrawPoint(int /*marker*/, PixelRect /*rect*/, RasterOp /*op*/) {}
};

class TAreaMap {
 public:
  static constexpr const char* caption = "Area map";
  static constexpr int helpcontext = 2;
  static constexpr int maptop = 30;  // the tool bar's area above the map
  static constexpr int drawlistsize = 50;

  // The tool bar, in the order of the window's buttons.
  enum Button {
    sb_areatog,
    sb_areacits,
    sb_areacap,
    sb_areaarms,
    sb_areaflts,
    sb_areaalln,
    sb_areali,
    sb_areahi,
    sb_areaarch,
    sb_arealc,
    sb_areahc,
    sb_areaallm,
    sb_findcity,
    buttoncount
  };
  struct ToolButton {
    const char* name;
    const char* hint;
  };
  static const std::array<ToolButton, buttoncount> buttons;

  // Markers (PointsList) and display-list kinds.
  enum Marker { pointCity, pointCapital, pointArmy, pointFleet, pointMercs, pointFrame = 9 };
  enum Kind : int16_t { drawCities, drawCapitals, drawArmies, drawFleets, drawMercs, drawFoundCity = 10 };
  static constexpr int allnations = 16, allmercs = 5;
  struct DrawEntry {
    int16_t kind = 0;
    int16_t argument = 0;  // the nation shown (kinds 0..3) or the city found (kind 10)
    friend bool operator==(const DrawEntry&, const DrawEntry&) = default;
  };

  TAreaMap(GameContext& ctx, AreaMapView& view);
  // The unit map whose view the frame marks and the clicks move; the area map works without one.
  void AttachUnitMap(TUnitMap* unitmap) { unitmap_ = unitmap; }

  void InitializeForm();
  // Writes the window's place into areamappos of the nation on turn.
  void StoreFormPosition();
  void PaintForm();
  void ToggleMap();
  void ResizeForm();
  void PrintBitmap(TCoords square, int marker);
  void ShowCities();
  void ShowCapital();
  void ShowArmies();
  void ShowFleets();
  void ShowAll();
  void ShowMercs(int type);  // 0..4 one unit type, 5 all
  void ShowMercsLI() { ShowMercs(0); }
  void ShowMercsHI() { ShowMercs(1); }
  void ShowMercsAr() { ShowMercs(2); }
  void ShowMercsLC() { ShowMercs(3); }
  void ShowMercsHC() { ShowMercs(4); }
  void ShowMercsAll() { ShowMercs(allmercs); }
  void ShowFindCity(int city);
  void StoreDraw(int kind);
  void UnitMapCursor();
  void AreaMapClick(int x, int y);

  // Scaling: square column x and row y to the pixel where the square starts.
  int PixelX(int x) const { return layout.clientwidth * x / maplength; }
  int PixelY(int y) const { return (layout.clientheight - maptop) * y / mapheight + maptop; }
  // The rectangle of a marker, eight squares wide and high about the square.
  PixelRect MarkerRect(TCoords square) const;
  // The rectangle of the unit map's view.
  PixelRect ViewFrame() const;
  // The map picture shown for the nation on turn's mapmode.
  int MapImage() const;

  std::array<DrawEntry, drawlistsize> drawlist{};
  int drawlast = -1;
  bool recording = true;
  bool paintmode = false;
  bool firstsize = true;
  PixelRect framerect;  // left -1: no frame drawn
  WindowLayout layout{0, 0, 170, 320};

 private:
  TNation& OnTurn() { return ctx_.state().nations[ctx_.state().turn]; }
  int16_t Shownat() const { return ctx_.state().nations[ctx_.state().turn].shownat; }
  bool Shown(int nat) const;
  // Flips the combination for the next Show operation and records this one.
  void Finish(int kind);

  GameContext& ctx_;
  AreaMapView& view_;
  TUnitMap* unitmap_ = nullptr;
};

}  // namespace marevast
