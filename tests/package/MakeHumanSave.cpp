// marevast-make-human-save SCENARIO OUT.sav [SEED]: a new game on that scenario with the nation
// that plays first led by a human, saved to OUT.sav, so that a game opened with it begins at a
// human turn at once. The package test starts the installed game with it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "state/HeadlessFrontend.h"
#include "state/NewGame.h"
#include "state/SavedGame.h"
#include "state/ScenarioFile.h"
#include "turns/PickLeaders.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fputs("Usage: marevast-make-human-save SCENARIO OUT.sav [SEED]\n", stderr);
    return 2;
  }
  marevast::HeadlessFrontend ui;
  marevast::GameContext ctx(ui);
  ctx.state().datapath = argv[1];
  if (!marevast::ReadScenario(ctx)) {
    std::fprintf(stderr, "%s\n", ui.messages.empty() ? "the scenario could not be read" : ui.messages.back().c_str());
    return 1;
  }
  marevast::SetUpNewGameWithSeed(ctx, argc == 4 ? static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10)) : 1);
  marevast::LeaderChoices leaders = marevast::CurrentLeaders(ctx.state());
  leaders[ctx.state().turn].human = true;
  marevast::ApplyLeaderChoices(ctx, leaders);
  const marevast::FileResult saved = marevast::SaveGame(ctx, argv[2]);
  if (!saved) {
    std::fprintf(stderr, "%s\n", saved.message.c_str());
    return 1;
  }
  return 0;
}
