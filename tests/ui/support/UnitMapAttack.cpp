// The unit map's rules on their own: the battle tests need only its clicks, not its window.
#include "maps/UnitMap.h"
#include "support/BattleTestSupport.h"

namespace marevast::ui::testing {

void AttackFromUnitMap(TPremierForm& form, int army, int enemy) {
  UnitMapView view;
  marevast::TUnitMap map(form.Context(), view, form.Dialogs());
  const GameState& s = form.State();
  map.UnitMapClick(marevast::MouseButton::Left, s.armies[army].crds);
  map.UnitMapClick(marevast::MouseButton::Left, s.armies[enemy].crds);
}

}  // namespace marevast::ui::testing
