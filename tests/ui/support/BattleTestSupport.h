// What the battlefield's window tests share: a seeded game on the shipped scenario, a frontend
// that records the sounds (and plays none), and the moves that bring a battle about.
#pragma once

#include <functional>
#include <vector>

#include "ui/QtFrontend.h"
#include "ui/QtPremierForm.h"

namespace marevast::ui::testing {

// The Qt frontend with the sounds recorded instead of played; everything else as in the game.
class RecordingFrontend : public QtFrontend {
 public:
  explicit RecordingFrontend(QtPremierForm& form) : QtFrontend(form) {}
  void MakeSound(int number) override {
    sounds.push_back(number);
    if (onSound) onSound(number);
  }
  void Pause(int tenths) override {
    pauses.push_back(tenths);
    QtFrontend::Pause(tenths);
  }
  // beforeLook runs where the general looks for the player's click between two units: a test
  // queues the player's input there, where it waits in a game for that look.
  bool ComputerGeneralInterrupted() override {
    if (beforeLook) beforeLook();
    return QtFrontend::ComputerGeneralInterrupted();
  }
  std::vector<int> sounds;
  std::vector<int> pauses;
  std::function<void(int)> onSound;
  std::function<void()> beforeLook;
};

// A new game with these nations human, set up with a fixed seed so the computer nations play the
// same moves every time, started as after the new-game dialog; every nation's battle pauses 0.
void StartSeededGame(QtPremierForm& form, const std::vector<int>& humans, uint32_t seed = 270);

// The first army of the nation, -1 when it has none.
int FirstArmyOf(const GameState& s, int nation);
// Moves the army onto a free land square next to the other army, as if it had marched there;
// false when there is none.
bool PlaceArmyNextTo(QtPremierForm& form, int army, int enemy);
// The player clicks the army on the unit map and then the enemy army next to it.
void AttackFromUnitMap(QtPremierForm& form, int army, int enemy);

}  // namespace marevast::ui::testing
