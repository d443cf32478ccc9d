// libFuzzer target: any bytes as the scenario file; a file the game accepts is set up as a new
// game and played with two seeds for a quarter's cycles from the last week of its first season
// (every nation's turn, the weekly and the quarterly processing), with every invariant checked
// after every turn (support/GameFileTrial.h). A refused file must
// leave the game as it was, and an accepted one must make a sound game that stays sound.
#include <cstdio>
#include <cstdlib>

#include "support/GameFileTrial.h"

using namespace marevast;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FileTrial trial = TryScenario({data, size});
  if (!trial.fault.empty()) {
    std::fprintf(stderr, "scenario fault: %s\n", trial.fault.c_str());
    std::abort();
  }
  return 0;
}
