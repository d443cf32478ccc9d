// The battle the screenshots of the battlefield's dialogs show: a copy of the screenshot game,
// played headless, in which the human nation's first army attacks the first army of the nation
// before it. Only the pictures use it; the game on screen is not touched.
#pragma once

#include "state/GameContext.h"
#include "state/HeadlessFrontend.h"

namespace marevast::ui {

class ScreenshotBattle {
 public:
  explicit ScreenshotBattle(const GameContext& game);
  ScreenshotBattle(const ScreenshotBattle&) = delete;
  ScreenshotBattle& operator=(const ScreenshotBattle&) = delete;

  // The armies of the screenshot battle in a game: attarmy and defarmy set; false when the
  // game has no such pair.
  static bool Choose(GameState& s, int humanNation);

  // The battle fought to its end with the computer general on both sides; the end-of-battle
  // dialogs are the caller's.
  void Fight();

  HeadlessFrontend ui;
  GameContext ctx;
};

}  // namespace marevast::ui
