// Each human player's layout of the three game windows (area map, unit map, information) lives in
// his nation record as left, top, client height and client width, so it travels with a saved game.
// The windows take their place from the record of the nation on turn when they are shown, and each
// stores its place back (StoreFormPosition) when the main window hides them or saves the game.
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
