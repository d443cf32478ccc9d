// The program's start-up as main() and the random-event tester use it, and the two switches that
// make a run repeatable: where new games take their seed, and play without sounds and pauses.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTimer>

#include "state/SavedGame.h"
#include "support/UiTestSupport.h"
#include "ui/ProgramStart.h"
#include "ui/Waiting.h"

namespace marevast::ui::testing {
namespace {

struct Program {
  explicit Program(uint32_t firstSeed, bool soundsAndPauses = true) : seed(firstSeed) {
    QtPremierForm::Options options;
    options.gameDirectory = QStringLiteral(MAREVAST_GAME_DIR);
    options.autosaveDirectory = folder.filePath(QStringLiteral("autosaves"));
    options.soundsAndPauses = soundsAndPauses;
    options.clockSeed = [this] { return seed++; };
    form = OpenProgramWindows(options);
  }
  QTemporaryDir folder;
  uint32_t seed;
  std::unique_ptr<QtPremierForm> form;
};

TEST(ProgramStart, ShowsTheMainWindowMaximisedOnTheScenarioRead) {
  Program program(7);
  EXPECT_TRUE(program.form->isVisible());
  EXPECT_TRUE(program.form->isMaximized());
  EXPECT_GT(program.form->State().cities[0].pop, 0);  // the scenario's cities are there
}

TEST(ProgramStart, NewGamesTakeTheirSeedFromTheSourceGiven) {
  Program first(7), second(7), other(8);
  EXPECT_EQ(EncodeSavedGame(first.form->State()), EncodeSavedGame(second.form->State()));
  EXPECT_NE(EncodeSavedGame(first.form->State()), EncodeSavedGame(other.form->State()));

  // File > New draws again from the source: the two programs still play the same game.
  NewGameWith(*first.form, {1});
  NewGameWith(*second.form, {1});
  EXPECT_EQ(EncodeSavedGame(first.form->State()), EncodeSavedGame(second.form->State()));
  EXPECT_EQ(first.form->Context().rng, second.form->Context().rng);
}

// A timer due at once fires only if the pause runs an event loop; inside the loop input is held.
TEST(ProgramStart, PausesWaitOnlyWhenSoundsAndPausesAreOn) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    Program program(7, on);
    bool fired = false, held = false;
    QTimer::singleShot(0, [&] {
      fired = true;
      held = InputHeld();
    });
    program.form->Context().ui().Pause(1);
    EXPECT_EQ(fired, on);
    EXPECT_EQ(held, on);
    EXPECT_FALSE(InputHeld());
  }
}

}  // namespace
}  // namespace marevast::ui::testing
