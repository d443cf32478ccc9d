// marevast-scenario: builds the scenario file from its text sources, dumps a scenario file back
// into sources, checks a scenario file against the game's invariants and design rules, surveys
// how well its route data leads the computer's fleets and armies, and renders its map to a PNG
// picture for review.
//
// Exit status: 0 success, 1 faults found (each printed on its own line), 2 wrong usage.
#include <iostream>
#include <string>
#include <vector>

#include "MapPicture.h"
#include "RouteSurvey.h"
#include "ScenarioCheck.h"
#include "ScenarioSources.h"
#include "state/ScenarioFile.h"

using namespace marevast;

namespace {

int Usage() {
  std::cerr << "usage: marevast-scenario build SRC_DIR OUT.DAT\n"
               "       marevast-scenario dump FILE.DAT OUT_DIR\n"
               "       marevast-scenario check FILE.DAT\n"
               "       marevast-scenario routes FILE.DAT\n"
               "       marevast-scenario render FILE.DAT OUT.png\n";
  return 2;
}

int Report(const std::vector<std::string>& faults) {
  for (const std::string& f : faults) std::cerr << f << "\n";
  return faults.empty() ? 0 : 1;
}

bool Read(const std::string& path, GameState& s) {
  FileResult r = ReadScenario(s, path);
  if (!r) std::cerr << r.message << "\n";
  return r.ok;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  const std::string& command = args[0];
  GameState s;
  if (command == "build" && args.size() == 3) {
    std::vector<std::string> faults = scenario::CompileSources(args[1], s);
    if (!faults.empty()) return Report(faults);
    FileResult r = WriteScenario(s, args[2]);
    if (!r) return Report({r.message});
    return 0;
  }
  if (command == "dump" && args.size() == 3) {
    if (!Read(args[1], s)) return 1;
    return Report(scenario::WriteSources(s, args[2]));
  }
  if (command == "check" && args.size() == 2) {
    if (!Read(args[1], s)) return 1;
    std::vector<std::string> faults = scenario::CheckScenario(s);
    if (faults.empty()) std::cout << args[1] << ": no faults\n";
    else std::cerr << args[1] << ": " << faults.size() << " faults\n";
    return Report(faults);
  }
  if (command == "routes" && args.size() == 2) {
    if (!Read(args[1], s)) return 1;
    std::cout << scenario::SurveyReport(s, scenario::SurveyRoutes(s));
    return 0;
  }
  if (command == "render" && args.size() == 3) {
    if (!Read(args[1], s)) return 1;
    if (!scenario::WritePng(scenario::RenderScenario(s), args[2])) return Report({"Cannot create file " + args[2]});
    return 0;
  }
  return Usage();
}
