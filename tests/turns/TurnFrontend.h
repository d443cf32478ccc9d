// A headless frontend for the turn-sequence tests: it runs a test's stand-in for the leaders
// dialog, keeps why each fallen leader's game ended, and logs the window calls in order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "state/GameContext.h"
#include "state/HeadlessFrontend.h"
#include "turns/TurnSequence.h"

namespace marevast {

class TurnFrontend : public HeadlessFrontend {
 public:
  // Runs when the leaders dialog opens; nothing changes when empty.
  std::function<void()> pickLeaders;
  // Runs on every caption change (a computer turn sets its caption first).
  std::function<void(const std::string&)> onTitle;

  // Set by the test: the game whose fallen leaders are reported.
  GameState* game = nullptr;
  std::vector<LeaderFall> falls;

  // Window calls in order: "open", "close", "menus off", "fall N", "battle".
  std::vector<std::string> log;

  void PickLeaders() override {
    HeadlessFrontend::PickLeaders();
    log.push_back("pick leaders");
    if (pickLeaders) pickLeaders();
  }
  void SetTurnTitle(const std::string& caption) override {
    HeadlessFrontend::SetTurnTitle(caption);
    if (onTitle) onTitle(caption);
  }
  void HumanLeaderFalls(int nation) override {
    HeadlessFrontend::HumanLeaderFalls(nation);
    log.push_back("fall " + std::to_string(nation));
    if (game) falls.push_back(WhyLeaderFell(*game, nation));
  }
  void OpenAllForms() override { log.push_back("open"); }
  void CloseAllForms() override { log.push_back("close"); }
  void TurnMenusOff() override { log.push_back("menus off"); }
  void StartBattle() override {
    HeadlessFrontend::StartBattle();
    log.push_back("battle");
  }

  int Count(const std::string& entry) const {
    int n = 0;
    for (const std::string& e : log) n += e == entry;
    return n;
  }
};

}  // namespace marevast
