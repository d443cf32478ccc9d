#include "views/WindowLayout.h"

#include "maps/UnitMap.h"
#include "views/AreaMap.h"
#include "views/InformationWindow.h"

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

void StoreFormPositions(GameState& s, const TAreaMap& areamap, const TUnitMap& unitmap, const TInformation& information) {
  if (!ValidNation(s.turn)) return;
  TNation& n = s.nations[s.turn];
  StoreLayout(n.areamappos, areamap.layout);
  StoreLayout(n.unitmappos, {unitmap.left, unitmap.top, unitmap.clientheight, unitmap.clientwidth});
  StoreLayout(n.infopos, information.layout);
}

}  // namespace marevast
