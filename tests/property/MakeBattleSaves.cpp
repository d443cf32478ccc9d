// marevast-battle-saves: makes saved games of battles in progress as the rules start them, for the
// fuzzers' seed corpus (fuzz/corpus/savedgame/). From a real saved game (a simulator's, in mid
// game), some nations are made human and every nation's turn is played by the computer until an
// army attacks an army and a battle of the wanted kind opens on the battlefield; that game is saved.
//
//   marevast-battle-saves FROM.sav OUT_DIR
// writes OUT_DIR/battle-human-attacker.sav, battle-human-defender.sav, battle-two-humans.sav.
#include <cstdio>
#include <string>

#include "combat/BattleChecks.h"
#include "state/HeadlessFrontend.h"
#include "state/SavedGame.h"
#include "state/ScenarioFile.h"
#include "state/SharedOps.h"
#include "turns/TurnSequence.h"

namespace marevast {
namespace {

enum class Kind { HumanAttacker, HumanDefender, TwoHumans };

// Plays from the game in `from` with the nations of `humans` (a bit set) human, each nation's turn
// played by the computer, until a battle opens; true when it is of the wanted kind.
bool BattleOfKind(GameContext& ctx, uint32_t humans, Kind kind, int turns) {
  GameState& s = ctx.state();
  for (int n = 0; n < nationcount; ++n) s.nations[n].human = (humans >> n & 1) != 0;
  for (int t = 0; t < turns; ++t) {
    PackArmiesAndFleets(s);
    ComputerTurn(ctx);
    if (!s.battleon) continue;
    const bool att = s.nations[s.armies[s.attarmy].nat].human != 0;
    const bool def = s.nations[s.armies[s.defarmy].nat].human != 0;
    return (kind == Kind::HumanAttacker && att && !def) || (kind == Kind::HumanDefender && !att && def) ||
           (kind == Kind::TwoHumans && att && def);
  }
  return false;
}

int Run(const std::string& from, const std::string& out) {
  HeadlessFrontend ui;
  GameContext start(ui);
  if (FileResult read = ReadScenario(start.state(), MAREVAST_SCENARIO_FILE); !read) {
    std::fprintf(stderr, "%s\n", read.message.c_str());
    return 1;
  }
  if (FileResult loaded = LoadGame(start, from, CheckBattleInProgress); !loaded) {
    std::fprintf(stderr, "%s\n", loaded.message.c_str());
    return 1;
  }
  const std::pair<Kind, const char*> kinds[] = {{Kind::HumanAttacker, "battle-human-attacker.sav"},
                                                {Kind::HumanDefender, "battle-human-defender.sav"},
                                                {Kind::TwoHumans, "battle-two-humans.sav"}};
  int failed = 0;
  for (const auto& [kind, name] : kinds) {
    bool found = false;
    for (uint32_t seed = 1; seed < 2000 && !found; ++seed) {
      GameContext ctx(start);
      ctx.rng.Seed(seed);
      // Two humans need every nation human; otherwise half of them, a different half each seed.
      const uint32_t humans = kind == Kind::TwoHumans ? 0xffffu : (0x5555u << (seed % 2)) & 0xffffu;
      if (!BattleOfKind(ctx, humans, kind, 16 * 24)) continue;
      std::vector<std::string> faults = CheckBattleInProgress(ctx.state(), 1);
      if (!faults.empty()) {
        std::fprintf(stderr, "%s: the battle the rules opened is unsound: %s\n", name, faults.front().c_str());
        return 1;
      }
      found = SaveGame(ctx, out + "/" + name).ok;
    }
    if (!found) {
      std::fprintf(stderr, "%s: no such battle came about\n", name);
      ++failed;
    }
  }
  return failed ? 1 : 0;
}

}  // namespace
}  // namespace marevast

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Usage: marevast-battle-saves FROM.sav OUT_DIR\n");
    return 2;
  }
  return marevast::Run(argv[1], argv[2]);
}
