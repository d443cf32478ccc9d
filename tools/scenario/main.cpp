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
#include "state/FileIO.h"
#include "state/ScenarioFile.h"

using namespace marevast;

namespace {

// In the usual layout of a --help, from which the build makes the manual page.
const char* const usage =
    "Usage: marevast-scenario build SRC_DIR OUT.DAT\n"
    "  or:  marevast-scenario dump FILE.DAT OUT_DIR\n"
    "  or:  marevast-scenario check FILE.DAT\n"
    "  or:  marevast-scenario routes FILE.DAT\n"
    "  or:  marevast-scenario render FILE.DAT OUT.png\n"
    "Builds, dumps, checks and draws the scenario files of Marevast 2.\n"
    "\n"
    "Commands:\n"
    "  build SRC_DIR OUT.DAT    compile the text sources into a scenario file\n"
    "  dump FILE.DAT OUT_DIR    write a scenario file back as sources\n"
    "  check FILE.DAT           list every value out of range, broken invariant and broken design\n"
    "                           rule\n"
    "  routes FILE.DAT          survey how the route data leads fleets and armies\n"
    "  render FILE.DAT OUT.png  draw the map\n"
    "  --help                   this text\n"
    "\n"
    "Exit status: 0 success, 1 faults found, 2 wrong usage.\n";

int Usage() {
  std::cerr << usage;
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
  if ((command == "--help" || command == "-h" || command == "help") && args.size() == 1) {
    std::cout << usage;
    return 0;
  }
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
    if (faults.empty())
      std::cout << args[1] << ": no faults\n";
    else
      std::cerr << args[1] << ": " << faults.size() << " faults\n";
    return Report(faults);
  }
  if (command == "routes" && args.size() == 2) {
    if (!Read(args[1], s)) return 1;
    std::cout << scenario::SurveyReport(s, scenario::SurveyRoutes(s));
    return 0;
  }
  if (command == "render" && args.size() == 3) {
    if (!Read(args[1], s)) return 1;
    FileResult written = ReplaceFile(args[2], scenario::EncodePng(scenario::RenderScenario(s)));
    if (!written) return Report({written.message});
    return 0;
  }
  return Usage();
}
