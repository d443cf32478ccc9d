// libFuzzer target: any bytes as a turn file of a game by mail, opened over a new game on the
// shipped scenario, as they are and re-signed with a key the trial knows (so that the saved game
// inside and the checks behind the signature are reached); a file accepted is played on for its
// turn and the turn file it makes is read back, every invariant checked. A refused file must
// leave the game as it was.
#include <cstdio>
#include <cstdlib>

#include "FuzzBase.h"
#include "support/TurnFileTrial.h"

using namespace marevast;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FileTrial trial = TryTurnFile(FuzzBaseGame(), {data, size});
  if (!trial.fault.empty()) {
    std::fprintf(stderr, "turn file fault: %s\n", trial.fault.c_str());
    std::abort();
  }
  return 0;
}
