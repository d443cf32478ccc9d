/*
 * Packs a window's place into the four slots of a position field and unpacks it again, all in one
 * slot order. The unit map's place is written only while a valid nation is on turn.
 */
#include "views/WindowLayout.h"

#include "views/UnitMap.h"

namespace marevast {

WindowLayout StoredLayout(const int16_t (&pos)[4]) { return {pos[0], pos[1], pos[2], pos[3]}; }

void StoreLayout(int16_t (&pos)[4], const WindowLayout& layout) {
  // The casts keep 16 bits, so values must lie within -32768 to 32767: 40000 would come back as
  // -25536.
  pos[0] = static_cast<int16_t>(layout.left);
  pos[1] = static_cast<int16_t>(layout.top);
  pos[2] = static_cast<int16_t>(layout.clientheight);
  pos[3] = static_cast<int16_t>(layout.clientwidth);
}

void RestoreLayout(const int16_t (&pos)[4], WindowLayout& layout) {
  WindowLayout stored = StoredLayout(pos);
  layout.left = stored.left;
  layout.top = stored.top;
  if (stored.clientheight > 0 && stored.clientwidth > 0) {
    layout.clientheight = stored.clientheight;
    layout.clientwidth = stored.clientwidth;
  }
}

void StoreFormPosition(GameState& s, const TUnitMap& unitmap) {
  if (ValidNation(s.turn))
    StoreLayout(s.nations[s.turn].unitmappos, {unitmap.left, unitmap.top, unitmap.clientheight, unitmap.clientwidth});
}

}  // namespace marevast
