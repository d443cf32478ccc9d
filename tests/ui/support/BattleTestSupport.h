// What the battlefield's window tests share: a seeded game on the shipped scenario, a frontend
// that records the sounds (and plays none), an information window where the branch has none
// yet, and the moves that bring a battle about.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "ui/GameWindows.h"
#include "ui/QtFrontend.h"
#include "ui/TPremierForm.h"

namespace marevast::ui::testing {

// The Qt frontend with the sounds recorded instead of played; everything else as in the game.
class RecordingFrontend : public QtFrontend {
 public:
  explicit RecordingFrontend(TPremierForm& form) : QtFrontend(form) {}
  void MakeSound(int number) override {
    sounds.push_back(number);
    if (onSound) onSound(number);
  }
  void Pause(int tenths) override {
    pauses.push_back(tenths);
    QtFrontend::Pause(tenths);
  }
  std::vector<int> sounds;
  std::vector<int> pauses;
  std::function<void(int)> onSound;
};

// An information window for the battle tests when the program has none: between two of the
// general's units it takes the waiting input and reports a left press on itself. beforeLook runs
// first: a test queues the player's click there, where it waits in a game for the general's look.
class StandInInformation : public QWidget, public InformationWindow {
 public:
  explicit StandInInformation(QWidget* parent);
  QWidget* Widget() override { return this; }
  void PrintInfo() override { ++prints; }
  void ShowNews() override {}
  bool TakeLeftClick() override;
  int prints = 0;
  std::function<void()> beforeLook;
};

// A new game with these nations human, set up with a fixed seed so the computer nations play the
// same moves every time, started as after the new-game dialog; every nation's battle pauses 0.
void StartSeededGame(TPremierForm& form, const std::vector<int>& humans, uint32_t seed = 270);

// The first army of the nation, -1 when it has none.
int FirstArmyOf(const GameState& s, int nation);
// Moves the army onto a free land square next to the other army, as if it had marched there;
// false when there is none.
bool PlaceArmyNextTo(TPremierForm& form, int army, int enemy);
// The player clicks the army on the unit map and then the enemy army next to it.
void AttackFromUnitMap(TPremierForm& form, int army, int enemy);

}  // namespace marevast::ui::testing
