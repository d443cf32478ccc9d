// libFuzzer target: any bytes as a saved game over a new game on the shipped scenario; a file the
// game accepts is played on with two seeds, a battle in progress to its end and then a quarter's
// cycles, with every invariant checked after every turn (support/GameFileTrial.h). A refused file
// must leave the game as it was, and an accepted one must keep every invariant.
#include <cstdio>
#include <cstdlib>

#include "FuzzBase.h"
#include "support/GameFileTrial.h"

using namespace marevast;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FileTrial trial = TrySavedGame(FuzzBaseGame(), {data, size});
  if (!trial.fault.empty()) {
    std::fprintf(stderr, "saved game fault: %s\n", trial.fault.c_str());
    std::abort();
  }
  return 0;
}
