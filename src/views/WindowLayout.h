// Each human player's layout of the three game windows (area map, unit map, information) lives in
// his nation record as left, top, client height and client width, so it travels with a saved game.
// The windows take their place from the record of the nation on turn when they are shown, and each
// stores its place back (StoreFormPosition) when the main window hides them or saves the game.
//
// Left and top are always the outer top-left corner of the window's frame (title bar and border
// included), on every path: the place a window is given, the place read back from it, the new
// game's layout and the battle's. Height and width are always those of the client area.
#pragma once

#include <cstdint>

#include "state/Tables.h"

namespace marevast {

class TUnitMap;

// A window's place on the screen: the outer top-left corner and the size of its client area.
struct WindowLayout {
  int left = 0;
  int top = 0;
  int clientheight = 0;
  int clientwidth = 0;
  friend bool operator==(const WindowLayout&, const WindowLayout&) = default;
};

// A rectangle of the screen in pixels.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// How far a window's frame reaches beyond its client area on each side.
struct FrameMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const FrameMargins&, const FrameMargins&) = default;
};

// The layout brought wholly into the free area, frame included: a client area larger than the
// free area holds is made smaller, then the window is moved in. Where the free area is too small
// even for the window's frame, the top-left corner still goes into it, so a title bar is never
// left above the free area (over the main window's bars) or off the screen. A layout a player
// gave on this screen is returned as it is.
WindowLayout FitInto(const WindowLayout& layout, const FrameMargins& frame, const ScreenRect& freearea);

// The layout a nation record keeps in one of its position fields (left, top, height, width).
WindowLayout StoredLayout(const int16_t (&pos)[4]);
void StoreLayout(int16_t (&pos)[4], const WindowLayout& layout);
// Places a window from a position field. A record that was never given a layout (a client size of
// zero) moves the window but keeps its current size, so it never shrinks to nothing.
void RestoreLayout(const int16_t (&pos)[4], WindowLayout& layout);

// Writes the unit map's left, top, client height and client width into unitmappos of the nation on
// turn (the area map and the information window store theirs with StoreFormPosition).
void StoreFormPosition(GameState& s, const TUnitMap& unitmap);

}  // namespace marevast
