// The program's start-up, shared by main() and the programs that run the game's real windows (the
// random-event tester, the benchmarks), so they all start the game the same way.
#pragma once

#include <memory>

#include "ui/TPremierForm.h"

namespace marevast::ui {

// The application's title, version, desktop entry name, icon and the game font's fallbacks.
// Call once, right after the QApplication is made.
void SetUpApplication();

// The main window (whose creation handler reads the scenario and sets up a game), then the game
// windows in their order, and the main window shown maximised.
std::unique_ptr<TPremierForm> OpenProgramWindows(TPremierForm::Options options = {});

}  // namespace marevast::ui
