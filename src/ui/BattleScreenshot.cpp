#include "ui/BattleScreenshot.h"

#include "combat/TBattleMap.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "ui/Screenshots.h"

namespace marevast::ui {

namespace {

// A fixed seed, so the pictures show the same battle every time they are made.
constexpr uint32_t battleSeed = 264;

int FirstArmyOf(const GameState& s, int nation) {
  for (int a = 0; a < s.armiestotal && a < maxarmies; ++a)
    if (s.armies[a].nat == nation) return a;
  return -1;
}

}  // namespace

ScreenshotBattle::ScreenshotBattle(const GameContext& game) : ctx(game) {
  ctx.frontend = &ui;
  ctx.rng.Seed(battleSeed);
  Choose(ctx.state(), ScreenshotSession::humanNation);
}

bool ScreenshotBattle::Choose(GameState& s, int humanNation) {
  const int attacker = FirstArmyOf(s, humanNation);
  const int defender = FirstArmyOf(s, (humanNation + nationcount - 1) % nationcount);
  if (attacker < 0 || defender < 0) return false;
  // A battle the rules could have made, so that a game saved during it opens again: the two
  // nations at war and the defender beside the attacker, on the first free land square around it.
  TArmy& att = s.armies[attacker];
  TArmy& def = s.armies[defender];
  if (att.under < 0 || def.under < 0) return false;
  if (SquareDistance(att.crds, def.crds) != 1) {
    TCoords beside{-1, -1};
    for (int dx = -1; dx <= 1 && beside.xcrd < 0; ++dx)
      for (int dy = -1; dy <= 1 && beside.xcrd < 0; ++dy) {
        const TCoords c{static_cast<int16_t>(att.crds.xcrd + dx), static_cast<int16_t>(att.crds.ycrd + dy)};
        if ((dx || dy) && OnMap(c) && IsLandCode(s.Square(c))) beside = c;
      }
    if (beside.xcrd < 0) return false;
    s.Square(def.crds) = def.under;
    def.under = s.Square(beside);
    def.crds = beside;
    s.Square(beside) = static_cast<int16_t>(codeArmyBase + 16 * ArmySizeClass(TotalTroops(s, defender)) + def.nat);
  }
  s.nations[att.nat].relations[def.nat] = s.nations[def.nat].relations[att.nat] = relWar;
  s.attarmy = static_cast<int16_t>(attacker);
  s.defarmy = static_cast<int16_t>(defender);
  s.battleon = false;
  return true;
}

void ScreenshotBattle::Fight() {
  // Both sides under the general, as if the human player had handed the battle over.
  for (TNation& n : ctx.state().nations) n.human = 0;
  TBattleMap battle(ctx);
  battle.concludeBattle = false;
  battle.turnlimit = 400;
  battle.StartBattle();
}

}  // namespace marevast::ui
