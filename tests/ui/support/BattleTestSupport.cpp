#include "support/BattleTestSupport.h"

#include <gtest/gtest.h>
#include <QDialog>

#include "support/UiTestSupport.h"

#include "state/Geometry.h"
#include "state/NewGame.h"
#include "state/ScenarioFile.h"
#include "state/SharedOps.h"
#include "views/TPickLeaders.h"
#include "views/TUnitMap.h"

namespace marevast::ui::testing {

void StartSeededGame(QtPremierForm& form, const std::vector<int>& humans, uint32_t seed) {
  // A new game starts from the scenario as read: the one the window set up at its start (from
  // the clock) would leave its storms and bands in this one.
  const FileResult read = ReadScenario(form.Context());
  if (!read) {
    ADD_FAILURE() << read.message;
    return;
  }
  SetUpNewGameWithSeed(form.Context(), seed);
  TPickLeaders leaders(form.Context());
  for (int n : humans) leaders.HumanOrComputer(n);
  leaders.OK();
  for (TNation& n : form.State().nations) n.delays[0] = n.delays[1] = 0;
  // Whatever greets the first human turn (a computer nation's offer, the hot-seat cover of each
  // human player) is acknowledged.
  ModalScript greetings;
  for (int i = 0; i < 2 * nationcount; ++i)
    greetings.Then([](QWidget* window) {
      if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->accept();
    });
  greetings.Run([&] { form.BeginPlay(); });
}

int FirstArmyOf(const GameState& s, int nation) {
  for (int a = 0; a < s.armiestotal && a < maxarmies; ++a)
    if (s.armies[a].nat == nation) return a;
  return -1;
}

bool PlaceArmyNextTo(QtPremierForm& form, int army, int enemy) {
  GameContext& ctx = form.Context();
  GameState& s = ctx.state();
  const TCoords target = s.armies[enemy].crds;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      const TCoords c{static_cast<int16_t>(target.xcrd + dx), static_cast<int16_t>(target.ycrd + dy)};
      if ((dx == 0 && dy == 0) || !OnMap(c) || !IsLandCode(s.Square(c))) continue;
      TArmy& a = s.armies[army];
      WriteSquare(ctx, a.crds, a.under);
      a.crds = c;
      a.under = s.Square(c);
      SetArmySquare(ctx, army);
      return true;
    }
  return false;
}

void AttackFromUnitMap(QtPremierForm& form, int army, int enemy) {
  UnitMapView view;  // the unit map's rules on their own: only their clicks matter here
  TUnitMap map(form.Context(), view, form.Dialogs());
  const GameState& s = form.State();
  map.UnitMapClick(MouseButton::Left, s.armies[army].crds);
  map.UnitMapClick(MouseButton::Left, s.armies[enemy].crds);
}

}  // namespace marevast::ui::testing
