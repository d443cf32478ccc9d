// A turn file put to the test as a damaged copy or a hostile download would reach the game: it is
// opened as the game opens it (a refused file must leave the game as it was). Since no damaged
// file keeps a valid signature, the bytes are also tried re-signed: every player's key replaced
// by one whose password the trial knows and the file signed again, so that the saved game and
// the checks behind the signature are reached too. A file accepted that way is unlocked, its
// turn played (the computer nations after it included) and the turn file it makes read back,
// every invariant checked. Shared by the fuzz target and the tests of every input it found.
#pragma once

#include <cstdint>
#include <span>

#include "support/GameFileTrial.h"

namespace marevast {

FileTrial TryTurnFile(const GameState& base, std::span<const uint8_t> bytes);

}  // namespace marevast
