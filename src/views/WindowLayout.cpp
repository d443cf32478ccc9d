/*
 * Converts window places between the four 16-bit numbers of a nation record and int layouts, and
 * fits a layout into a screen area. Storing and reading share one order, with height before width,
 * so StoreLayout and StoredLayout must change together. StoreFormPosition writes nothing unless
 * the turn names a valid nation.
 */
#include "views/WindowLayout.h"

#include <algorithm>

#include "views/TUnitMap.h"

namespace marevast {

WindowLayout StoredLayout(const int16_t (&pos)[4]) { return {pos[0], pos[1], pos[2], pos[3]}; }

void StoreLayout(int16_t (&pos)[4], const WindowLayout& layout) {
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

WindowLayout FitInto(const WindowLayout& layout, const FrameMargins& frame, const ScreenRect& freearea) {
  WindowLayout fitted = layout;
  const int sidesx = frame.left + frame.right, sidesy = frame.top + frame.bottom;
  // The inner max is needed because std::clamp must not get an upper bound below its lower one.
  // With side margins of 4 and 4 and a free width of 800 from 0, a client width of 900 becomes 792
  // and left becomes 0.
  fitted.clientwidth = std::clamp(layout.clientwidth, 1, std::max(1, freearea.width - sidesx));
  fitted.clientheight = std::clamp(layout.clientheight, 1, std::max(1, freearea.height - sidesy));
  // The far edges first, the near ones last: where both cannot hold, the title bar stays in.
  const int right = freearea.left + freearea.width, bottom = freearea.top + freearea.height;
  fitted.left = std::max(freearea.left, std::min(layout.left, right - fitted.clientwidth - sidesx));
  fitted.top = std::max(freearea.top, std::min(layout.top, bottom - fitted.clientheight - sidesy));
  return fitted;
}

void StoreFormPosition(GameState& s, const TUnitMap& unitmap) {
  if (ValidNation(s.turn))
    StoreLayout(s.nations[s.turn].unitmappos, {unitmap.left, unitmap.top, unitmap.clientheight, unitmap.clientwidth});
}

}  // namespace marevast
