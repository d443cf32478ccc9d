// The rules' one frontend: everything they say to the player and every call they make into the
// windows, grouped by concern in small interfaces. The game context keeps a single Frontend, so
// the rules reach any of them through ctx.ui(); a routine that needs only one concern may take
// only that interface.
//
// - PlayerQuestions: messages, confirmations, the end-turn warning, the leaders' and the
//   end-of-battle dialogs; none has a default, so every frontend says what it answers.
// - WindowManagement: redraws and the game windows; empty defaults, they only show.
// - Battlefield: the tactical battle's display, and the player's interruption of the computer
//   general, which has no default.
// - SoundsAndPauses and NewsReport: empty defaults, nothing waits on them.
//
// The Qt program implements it (ui/QtFrontend.h); HeadlessFrontend (tests, headless runs)
// records it and answers from a script; UnattendedFrontend (the simulator, the tools) shows
// nothing and answers as its creator decided.
#pragma once

#include "state/Battlefield.h"
#include "state/NewsReport.h"
#include "state/PlayerQuestions.h"
#include "state/SoundsAndPauses.h"
#include "state/WindowManagement.h"

namespace marevast {

// The mouse button of a click the windows forward to the rules (the unit map, the battlefield).
enum class MouseButton { Left, Right, Middle };

class Frontend : public PlayerQuestions,
                 public WindowManagement,
                 public Battlefield,
                 public SoundsAndPauses,
                 public NewsReport {};

}  // namespace marevast
