#include "ui/BattleScreenshot.h"

#include "combat/Battle.h"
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
  s.attarmy = static_cast<int16_t>(attacker);
  s.defarmy = static_cast<int16_t>(defender);
  s.battleon = false;
  return true;
}

void ScreenshotBattle::Fight() {
  // Both sides under the general, as if the human player had handed the battle over.
  for (TNation& n : ctx.state().nations) n.human = 0;
  marevast::TBattleMap battle(ctx);
  battle.concludeBattle = false;
  battle.turnlimit = 400;
  battle.StartBattle();
}

}  // namespace marevast::ui
