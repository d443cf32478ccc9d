// marevast-sim: plays all-computer games of Marevast 2 without a window, to test, balance and
// time the rules. See Usage() for the options.
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bitset>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "SimGame.h"
#include "combat/BattleBalance.h"
#include "state/GameDirectory.h"
#include "state/Random.h"
#include "state/ScenarioFile.h"
#include "state/SharedOps.h"

namespace marevast::sim {
namespace {

// Turns the command line into one Options value and runs one of three jobs from it: tactical
// battles, the seat test or a plain set of games. Both jobs that play games go through PlayGames,
// which spreads them over threads and hands the results back in seed order, so the reports are
// printed by one thread after the others have finished. main has to settle the seed and match the
// nation list against the scenario before any game starts, since the worker threads read the
// options without a lock. Each job returns the exit code of the program.
const char* Usage() {
  // The limits in this text are typed by hand, while ParseOptions takes several from startyear and
  // nationcount, so a change there has to be copied here. The 6456 cycles are 269 years of 24.
  return "Usage: marevast-sim [options]\n"
         "Plays games of Marevast 2 with every nation led by the computer.\n"
         "  --years N      years to play, up to 269 (default 20; 24 cycles a year; the calendar ends\n"
         "                 at 1 BC)\n"
         "  --cycles N     cycles to play instead, up to 6456\n"
         "  --seed S       seed of the first game (default: from the clock); game g plays seed S + g - 1\n"
         "  --games G      games to play (default 1)\n"
         "  --threads T    games played side by side, one per thread (default 1)\n"
         "  --check        check every invariant after every turn; the first violation ends that game\n"
         "  --save FILE    save the final position (FILE-<g> with more than one game)\n"
         "  --load FILE    start from this saved game instead of a new game\n"
         "  --idle         no nation acts; only the weekly and quarterly processing run\n"
         "  --challenging LIST\n"
         "                 the nations the challenging computer leads (the others: the classic one):\n"
         "                 names or numbers 0..15 separated by commas, or all\n"
         "  --seats        the seat test instead of one set of games: each seed is played with the\n"
         "                 classic computer everywhere, with the even-numbered nations challenging,\n"
         "                 with the odd-numbered ones challenging, and with all challenging; prints\n"
         "                 the cities each nation holds at the end under either computer, and how\n"
         "                 idle the all-challenging games are against the all-classic ones\n"
         "  --battles N    fight N tactical battles between the unit types and print the balance table\n"
         "                 instead of playing games\n"
         "  --scenario F   the scenario file (default: \"Marevast 2.DAT\" in the working directory,\n"
         "                 else the installed game's; run from its build folder, else the built one)\n"
         "  --quiet        no yearly tables and no progress line\n"
         "  --since N      print what the others did since nation N's last turn (0 Rome .. 15 Thracia)\n"
         "                 at the start of each of its turns (best with --games 1)\n"
         "Exits with 1 when a game could not be played or broke an invariant, 2 on bad options.\n";
}

// Filled by ParseOptions and completed by main, then read without changes. The game member is a
// pattern: PlayGames copies it for each game and alters the copy.
struct Options {
  GameOptions game;
  int games = 1;
  int threads = 1;
  // Tells a seed of 0 given by the user from no seed at all; main asks the clock just in the
  // second case.
  bool seeded = false;
  uint32_t seed = 0;
  bool quiet = false;
  // Any number above 0 selects the battle table instead of games; 0 means the option was not
  // given.
  int battles = 0;
  bool seats = false;
  // Kept as text because names can be matched only after the scenario is read, and a later
  // --scenario may still change which file that is.
  std::string challenging;  // the --challenging list as given
};

// The whole text must be a number: "12x", " 5" and an empty text are refused, as is "+5", which
// from_chars does not take. Both limits are allowed values. The number is stored before the limits
// are tested, so value may have changed even when the result is false.
bool ParseNumber(std::string_view text, long long low, long long high, long long& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

// The scenario of the game directory the game itself would use (state/GameDirectory.h). The
// simulator still in its build folder also tries the build's game directory, last, so it needs no
// --scenario there; an installed one never looks into a build tree.
std::string DefaultScenario() { return ToolScenario(MAREVAST_BUILD_FOLDER, MAREVAST_GAME_DIR).string(); }

// Returns false (with a message printed) on bad options.
bool ParseOptions(int argc, char** argv, Options& o, bool& help) {
  // Defaults until an option replaces them. The -1 marks --cycles as not given, since 0 is a
  // number the user may ask for.
  int years = 20;
  int cycles = -1;
  o.game.scenario = DefaultScenario();
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Fetches the argument after the option and moves i past it, so the loop does not take it for
    // an option. Call it at most once per option. The next argument is taken whatever it looks
    // like: "--save --check" saves to a file named --check.
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "marevast-sim: %s needs a value\n", argv[i]);
        return false;
      }
      out = argv[++i];
      return true;
    };
    // Builds on value, so it also moves i. It prints its own message on failure, which lets the
    // callers below simply return false.
    auto number = [&](long long low, long long high, long long& out) {
      std::string_view text;
      if (!value(text)) return false;
      if (!ParseNumber(text, low, high, out)) {
        std::fprintf(stderr, "marevast-sim: %s wants a whole number from %lld to %lld, not \"%.*s\"\n",
                     std::string(arg).c_str(), low, high, static_cast<int>(text.size()), text.data());
        return false;
      }
      return true;
    };
    long long n = 0;
    std::string_view text;
    if (arg == "--help" || arg == "-h") {
      // Stops at once, so options after --help are not looked at, while a bad one before it has
      // already ended the run with an error.
      help = true;
      return true;
    } else if (arg == "--years") {
      // The calendar counts down from startyear, so one year less than that is the most that can
      // be played; --cycles has the same limit times 24.
      if (!number(0, startyear - 1, n)) return false;
      years = static_cast<int>(n);
    } else if (arg == "--cycles") {
      if (!number(0, (startyear - 1) * 24, n)) return false;
      cycles = static_cast<int>(n);
    } else if (arg == "--seed") {
      // The upper limit is the largest 32-bit unsigned number, so the cast below loses nothing.
      if (!number(0, 4294967295LL, n)) return false;
      o.seed = static_cast<uint32_t>(n);
      o.seeded = true;
    } else if (arg == "--games") {
      if (!number(1, 100000, n)) return false;
      o.games = static_cast<int>(n);
    } else if (arg == "--threads") {
      if (!number(1, 256, n)) return false;
      o.threads = static_cast<int>(n);
    } else if (arg == "--battles") {
      if (!number(1, 10000000, n)) return false;
      o.battles = static_cast<int>(n);
    } else if (arg == "--check") {
      o.game.check = true;
    } else if (arg == "--challenging") {
      if (!value(text)) return false;
      o.challenging = text;
    } else if (arg == "--seats") {
      o.seats = true;
    } else if (arg == "--idle") {
      o.game.idle = true;
    } else if (arg == "--since") {
      if (!number(0, nationcount - 1, n)) return false;
      o.game.since = static_cast<int>(n);
    } else if (arg == "--quiet") {
      o.quiet = true;
    } else if (arg == "--save") {
      if (!value(text)) return false;
      // An empty name means "save nowhere" in GameOptions, so letting it through would play the
      // whole game and silently drop the save.
      if (text.empty()) {
        std::fprintf(stderr, "marevast-sim: --save needs a file name, not an empty one\n");
        return false;
      }
      o.game.save = text;
    } else if (arg == "--load") {
      if (!value(text)) return false;
      // An empty name here means a new game in GameOptions, so it would start one instead of
      // opening a file.
      if (text.empty()) {
        std::fprintf(stderr, "marevast-sim: --load needs a file name, not an empty one\n");
        return false;
      }
      o.game.load = text;
    } else if (arg == "--scenario") {
      if (!value(text)) return false;
      o.game.scenario = text;
    } else {
      std::fprintf(stderr, "marevast-sim: unknown option \"%s\" (see --help)\n", argv[i]);
      return false;
    }
  }
  // --cycles wins over --years in whichever order they came, even with 0. With neither, 20 years
  // give 480 cycles.
  o.game.cycles = cycles >= 0 ? cycles : years * 24;
  return true;
}

// FILE for a single game, FILE-<g> (before the extension) for game g of several.
std::string SaveName(const std::string& file, int game, int games) {
  // The number goes before the extension, so "out/end.sav" for game 3 of 5 becomes
  // "out/end-3.sav". Without it, games running side by side would write to the same file. game
  // counts from 1.
  if (file.empty() || games == 1) return file;
  std::filesystem::path p(file);
  std::string stem = p.stem().string() + "-" + std::to_string(game);
  return (p.parent_path() / (stem + p.extension().string())).string();
}

// The names come from the result and not from the rows, which hold figures by nation number alone.
void PrintYears(const GameResult& r) {
  for (const YearRow& row : r.years) {
    std::printf("  %d BC      cities  population    treasury  unity  armies   troops  fleets\n", row.year);
    for (int n = 0; n < nationcount; ++n) {
      const NationFigures& f = row.nations[n];
      std::printf("    %-10s %6d %11s %11s %6d %7d %8s %7d\n", r.names[n].c_str(), f.cities,
                  CommaNumberSigned(f.population).c_str(), CommaNumberSigned(f.money).c_str(), f.unity, f.armies,
                  CommaNumberSigned(f.troops).c_str(), f.fleets);
    }
  }
}

// Serves both a single game and the sum over several, so it relies on nothing but the counts and
// the names.
void PrintSummary(const Summary& m, const std::array<std::string, nationcount>& names) {
  auto line = [](const char* what, int64_t value) {
    std::printf("  %-34s %lld\n", what, static_cast<long long>(value));
  };
  line("cities captured", m.citiescaptured);
  line("assaults failed", m.assaultsfailed);
  line("defections and revolts", m.defections);
  line("nations fallen", m.nationsfallen);
  line("nations revived", m.nationsrevived);
  line("wars declared", m.warsdeclared);
  line("alliances", m.alliances);
  line("peace treaties", m.peaces);
  line("army battles", m.battles);
  line("fleets sunk", m.fleetssunk);
  line("fleets lost at sea", m.fleetslost);
  line("fleets built", m.fleetsbuilt);
  line("leaders deposed", m.depositions);
  line("mercenary bands hired", m.mercshired);
  line("armies embarked", m.embarkations);
  line("armies landed", m.landings);
  line("nations fallen by the end of 268 BC", m.fallenearly);
  // Zero stands for no fall. The string built here lives until the whole printf call ends, so its
  // c_str() stays valid while it is printed.
  std::printf("  %-34s %s\n", "first nation fell",
              m.firstfall ? (std::to_string(m.firstfall) + " BC").c_str() : "never");
  // The test for zero keeps a game without army turns at war from dividing by zero; 30 idle turns
  // of 120 print as 25.0%.
  std::printf("  %-34s %lld of %lld army turns (%.1f%%), %lld whole seasons\n", "idle at war, enemy city reachable",
              static_cast<long long>(m.idleturnsatwar), static_cast<long long>(m.armyturnsatwar),
              m.armyturnsatwar ? 100.0 * m.idleturnsatwar / m.armyturnsatwar : 0.0,
              static_cast<long long>(m.stuckseasons));
  std::printf("  %-34s %lld army turns, %lld of them waiting for a fleet\n", "  of them with a target above 100",
              static_cast<long long>(m.idlewithtarget), static_cast<long long>(m.idleforfleet));
  std::printf("  %-34s %lld army turns\n", "  of them with an enemy city by land",
              static_cast<long long>(m.idlelandward));
  std::printf("  %-34s %lld army turns\n", "  of them guarding their capital", static_cast<long long>(m.idleguarding));
  std::printf("  %-34s %lld with a target above 100, %lld of them waiting for a fleet; %lld guarding the capital\n",
              "  whole seasons ended", static_cast<long long>(m.stuckwithtarget),
              static_cast<long long>(m.stuckforfleet), static_cast<long long>(m.stuckguarding));
  std::printf("  %-34s %lld whole seasons\n", "at war with a target, got nowhere",
              static_cast<long long>(m.hoverseasons));
  line("whole seasons spent aboard a fleet", m.seasonsaboard);
  std::printf("  assaults by nation:");
  for (int n = 0; n < nationcount; ++n)
    std::printf(" %s %lld", names[n].c_str(), static_cast<long long>(m.assaults[n]));
  std::printf("\n");
}

// Takes the vector by value because it sorts it, leaving the caller's order alone. p runs from 0
// to 1, and an empty list gives 0.
double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // Picks the nearest actual value instead of blending two; adding 0.5 before the cast rounds to
  // the nearest place. For 480 values and p 0.99 this is 0.99 * 479 + 0.5 = 474.71, so place 474,
  // the 475th smallest.
  std::size_t at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

// Needs the scenario file as well, as the battles are set up from its state. A violation found in
// the table makes the exit code 1, though the table is still printed in full.
int RunBattles(const Options& o) {
  GameState scenario;
  FileResult read = ReadScenario(scenario, o.game.scenario);
  if (!read) {
    std::fprintf(stderr, "marevast-sim: %s\n", read.message.c_str());
    return 1;
  }
  std::printf("%d battles\n", o.battles);
  BalanceTable table = RunBattleBalance(scenario, o.battles, o.seed);
  std::fputs(PrintBalanceTable(table).c_str(), stdout);
  for (const std::string& v : table.violations) std::printf("violation: %s\n", v.c_str());
  return table.violations.empty() ? 0 : 1;
}

// The nations a --challenging list names: "all", or names (any case) and numbers 0..15 separated
// by commas. False, with a message, for an unknown name.
bool ParseNations(std::string_view list, const GameState& scenario, std::bitset<nationcount>& nations) {
  nations.reset();
  // Counts only as the complete list and in lower case; inside a longer list the word is looked up
  // as a nation's name.
  if (list == "all") {
    nations.set();
    return true;
  }
  // Changes the letters A to Z alone, independent of the locale, and works on a copy so that the
  // scenario's names stay as they are.
  auto lower = [](std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
  };
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view item = list.substr(0, comma);
    // The last item has no comma, and then the list must be emptied explicitly: npos + 1 wraps to
    // 0, which would give the same list again and loop forever. A comma at the very end is
    // accepted, since nothing is left after it.
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    long long number = -1;
    if (!ParseNumber(item, 0, nationcount - 1, number)) {
      // Runs when the item is not a number, and stops at the first nation whose name matches.
      for (int n = 0; n < nationcount && number < 0; ++n)
        if (lower(Text(scenario.nations[n].name)) == lower(item)) number = n;
    }
    if (number < 0) {
      // Nations named earlier in the list are already set at this point, so the caller must not
      // use the set after a false result.
      std::fprintf(stderr, "marevast-sim: --challenging: no nation \"%.*s\" (names, numbers 0 to 15, or all)\n",
                   static_cast<int>(item.size()), item.data());
      return false;
    }
    nations.set(static_cast<std::size_t>(number));
  }
  return true;
}

// Plays the games of the options side by side, with a progress line unless quiet.
std::vector<GameResult> PlayGames(const Options& o, const GameOptions& game) {
  // Used for the progress line only. A game that stops early leaves the count short of this total,
  // so the waiting loop below goes by finished games instead.
  const int64_t totalcycles = static_cast<int64_t>(o.games) * game.cycles;
  // Sized before any thread starts, so each game writes its own element without a lock and the
  // vector never moves. Place g holds the game of seed S + g, whichever thread played it.
  std::vector<GameResult> results(o.games);
  std::atomic<int> next{0};
  std::atomic<int> done{0};
  std::atomic<int64_t> progress{0};
  // Threads draw game numbers from one shared counter, so a thread with short games simply takes
  // more of them. The atomic increment gives each number to one thread; numbers drawn past the
  // last game just end the loop.
  auto worker = [&] {
    for (int g = next++; g < o.games; g = next++) {
      // A copy of its own, because the save name differs from game to game and the pattern is
      // shared by the threads.
      GameOptions options = game;
      options.save = SaveName(game.save, g + 1, o.games);
      // The seed depends on the game number and not on the thread, so --threads does not change
      // which games are played. The sum wraps: after seed 4294967295 comes 0.
      results[g] = PlayGame(options, o.seed + static_cast<uint32_t>(g), &progress);
      ++done;
    }
  };
  std::vector<std::thread> threads;
  // More threads than games would find nothing to do.
  for (int t = 0; t < std::min(o.threads, o.games); ++t) threads.emplace_back(worker);
  // This thread plays no games itself; it wakes four times a second to redraw the line. The line
  // goes to stderr, which keeps it out of a report sent to a file.
  while (!o.quiet && done < o.games) {
    std::fprintf(stderr, "\rgames %d/%d, cycles %lld/%lld", done.load(), o.games,
                 static_cast<long long>(progress.load()), static_cast<long long>(totalcycles));
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  // Must come before the return: the workers use local variables of this function by reference,
  // and joining also makes their results visible here.
  for (std::thread& t : threads) t.join();
  if (!o.quiet)
    std::fprintf(stderr, "\rgames %d/%d, cycles %lld/%lld\n", o.games, o.games, static_cast<long long>(progress.load()),
                 static_cast<long long>(totalcycles));
  return results;
}

// Cities each nation holds at the end of each game, summed over the games.
std::array<int64_t, nationcount> FinalCities(const std::vector<GameResult>& results) {
  std::array<int64_t, nationcount> cities{};
  // A game that could not be set up has no rows, and back() on an empty vector is undefined, so
  // such a game adds nothing.
  for (const GameResult& r : results)
    if (!r.years.empty())
      for (int n = 0; n < nationcount; ++n) cities[n] += r.years.back().nations[n].cities;
  return cities;
}

// Prints a line for each failed game and returns their number. A result without rows counts as
// failed as well, whatever its ok says.
int Failures(const std::vector<GameResult>& results) {
  int failed = 0;
  for (const GameResult& r : results)
    if (r.years.empty() || !r.ok) {
      ++failed;
      std::printf("seed %u FAILED: %s\n", r.seed, r.failure.c_str());
    }
  return failed;
}

// Plays the same seeds four times, changing nothing but who leads the nations, so that differences
// come from the computer player and not from other starting seeds.
int RunSeats(const Options& o) {
  const int games = o.games;
  std::printf("Seat test: %d seeds from %u, %d cycles\n", games, o.seed, o.game.cycles);
  GameOptions game = o.game;
  // The four sets would otherwise save under the same names, each overwriting the one before.
  game.save.clear();
  std::bitset<nationcount> even, odd;
  for (int n = 0; n < nationcount; ++n) (n % 2 == 0 ? even : odd).set(static_cast<std::size_t>(n));
  // Drops a list given with --challenging; the seat test decides the seats itself.
  game.challenging.reset();
  const std::vector<GameResult> classic = PlayGames(o, game);
  game.challenging = even;
  const std::vector<GameResult> evens = PlayGames(o, game);
  game.challenging = odd;
  const std::vector<GameResult> odds = PlayGames(o, game);
  game.challenging.set();
  const std::vector<GameResult> all = PlayGames(o, game);
  const int failed = Failures(classic) + Failures(evens) + Failures(odds) + Failures(all);

  // The set with every nation challenging is left out here: cities one nation gains there are
  // often lost by another challenging one, which would hide the effect being measured.
  const auto base = FinalCities(classic), withevens = FinalCities(evens), withodds = FinalCities(odds);
  const auto& names = classic.front().names;
  std::printf("  cities at the end, mean of %d games   classic  challenging  change\n", games);
  int worse = 0;
  for (int n = 0; n < nationcount; ++n) {
    const double was = static_cast<double>(base[n]) / games;
    // Each nation is read from the set in which its own half was challenging: nation 3 from the
    // odd set, nation 4 from the even one. Its rivals in the other half were classic there.
    const double now = static_cast<double>(n % 2 == 0 ? withevens[n] : withodds[n]) / games;
    // Compares the unrounded means, so a nation can be marked worse beside a printed change of
    // -0.00, as with one city fewer over 1000 games.
    if (now < was) ++worse;
    std::printf("    %2d %-32s %7.2f  %11.2f  %+6.2f%s\n", n, names[n].c_str(), was, now, now - was,
                now < was ? "  worse" : "");
  }
  // The same comparison summed over each half, in total cities instead of means. From 80 to 100
  // cities prints as +25.0%; a half that held none prints 0.0%.
  for (int parity = 0; parity < 2; ++parity) {
    int64_t was = 0, now = 0;
    for (int n = parity; n < nationcount; n += 2) {
      was += base[n];
      now += parity == 0 ? withevens[n] : withodds[n];
    }
    std::printf(
        "  %s-numbered nations challenging: %lld cities under the classic computer, %lld challenging (%+.1f%%)\n",
        parity == 0 ? "even" : "odd", static_cast<long long>(was), static_cast<long long>(now),
        was ? 100.0 * static_cast<double>(now - was) / static_cast<double>(was) : 0.0);
  }
  std::printf("  nations doing worse challenging than classic: %d\n", worse);

  // From here on the two uniform sets are compared, all-classic in c and all-challenging in h.
  Summary c, h;
  int classicwars = 0, challengingwars = 0;
  for (const GameResult& r : classic) {
    c.Add(r.summary);
    // Wars at the end belong to the result and not to the Summary, so Add does not cover them.
    classicwars += r.warsatend;
  }
  for (const GameResult& r : all) {
    h.Add(r.summary);
    challengingwars += r.warsatend;
  }
  // Divides the summed counts, so a game with many army turns at war weighs more than one with
  // few.
  auto idle = [](const Summary& m) { return m.armyturnsatwar ? 100.0 * m.idleturnsatwar / m.armyturnsatwar : 0.0; };
  std::printf("  %-40s %12s %12s\n", "all-classic against all-challenging", "classic", "challenging");
  std::printf("  %-40s %11.1f%% %11.1f%%\n", "idle army turns at war", idle(c), idle(h));
  std::printf("  %-40s %12lld %12lld\n", "whole seasons that got nowhere", static_cast<long long>(c.hoverseasons),
              static_cast<long long>(h.hoverseasons));
  std::printf("  %-40s %12lld %12lld\n", "whole idle seasons at war", static_cast<long long>(c.stuckseasons),
              static_cast<long long>(h.stuckseasons));
  std::printf("  %-40s %12lld %12lld\n", "cities captured", static_cast<long long>(c.citiescaptured),
              static_cast<long long>(h.citiescaptured));
  std::printf("  %-40s %12lld %12lld\n", "wars declared", static_cast<long long>(c.warsdeclared),
              static_cast<long long>(h.warsdeclared));
  std::printf("  %-40s %12lld %12lld\n", "peace treaties", static_cast<long long>(c.peaces),
              static_cast<long long>(h.peaces));
  std::printf("  %-40s %12d %12d\n", "wars still on at the end", classicwars, challengingwars);
  std::printf("  %-40s %12lld %12lld\n", "nations fallen", static_cast<long long>(c.nationsfallen),
              static_cast<long long>(h.nationsfallen));
  if (failed) std::printf("%d games FAILED\n", failed);
  return failed ? 1 : 0;
}

int Run(const Options& o) {
  // The clock covers playing alone, not the printing below. steady_clock is used because it does
  // not jump when the system time is set.
  auto started = std::chrono::steady_clock::now();
  const std::vector<GameResult> results = PlayGames(o, o.game);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  Summary all;
  std::vector<double> cycles, games;
  int failed = 0;
  for (int g = 0; g < o.games; ++g) {
    const GameResult& r = results[g];
    // Skipped before anything is added, so a game that was not set up affects neither the totals
    // nor the times.
    if (r.years.empty()) {  // the game could not be set up
      ++failed;
      std::printf("Game %d of %d, seed %u: FAILED: %s\n", g + 1, o.games, r.seed, r.failure.c_str());
      continue;
    }
    std::printf("Game %d of %d, seed %u: %d cycles, ends %d BC season %d week %d\n", g + 1, o.games, r.seed, r.cycles,
                r.finalyear, r.finalseason, r.finalweek);
    // A game that broke off after it began is counted as failed but still reported, and what it
    // played goes into the totals and times.
    if (!r.ok) {
      ++failed;
      std::printf("  FAILED: %s\n", r.failure.c_str());
    }
    if (!o.quiet) PrintYears(r);
    PrintSummary(r.summary, r.names);
    all.Add(r.summary);
    cycles.insert(cycles.end(), r.cyclemillis.begin(), r.cyclemillis.end());
    games.push_back(r.millis);
  }
  // With a single game the totals would repeat the summary just printed.
  if (o.games > 1 && !games.empty()) {
    std::printf("All %d games:\n", o.games);
    PrintSummary(all, results[0].names);
  }

  // Measures the whole process, so the peak covers the games that ran side by side and the results
  // kept for the report. Linux gives ru_maxrss in kilobytes, as printed.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  double mean = 0;
  for (double c : cycles) mean += c;
  // Averages over the cycles of all games together; times 480 it estimates a 20-year game even
  // when other lengths were played.
  if (!cycles.empty()) mean /= static_cast<double>(cycles.size());
  std::printf("Time per cycle: median %.3f ms, 99th percentile %.3f ms, max %.3f ms (%zu cycles)\n",
              Percentile(cycles, 0.5), Percentile(cycles, 0.99), cycles.empty() ? 0.0 : Percentile(cycles, 1.0),
              cycles.size());
  std::printf("Time per game: median %.1f ms, max %.1f ms; per 20-year game (480 cycles) at the mean cycle: %.1f ms\n",
              Percentile(games, 0.5), games.empty() ? 0.0 : Percentile(games, 1.0), mean * 480);
  std::printf("Wall time %.2f s on %d thread(s); peak memory %ld KB\n", wall, std::min(o.threads, o.games),
              usage.ru_maxrss);
  if (failed) std::printf("%d of %d games FAILED\n", failed, o.games);
  return failed ? 1 : 0;
}

}  // namespace
}  // namespace marevast::sim

// Exit code 2 is for a command line that cannot be used, including an unknown nation in the list;
// 1 is for files that cannot be read and for failures in the job itself.
int main(int argc, char** argv) {
  using namespace marevast::sim;
  Options options;
  bool help = false;
  if (!ParseOptions(argc, argv, options, help)) return 2;
  if (help) {
    std::fputs(Usage(), stdout);
    return 0;
  }
  // Done before any job is chosen, because the battles use the seed too.
  if (!options.seeded) options.seed = marevast::ClockSeed();
  // Printed for a seed from the clock as well, so that such a run can be repeated with --seed.
  std::printf("Seed %u\n", options.seed);
  // Battles take precedence over --seats, and the nation list is not even looked at.
  if (options.battles > 0) return RunBattles(options);
  // Reads the scenario just for the nations' names and throws it away afterwards; the games are
  // given the file name.
  if (!options.challenging.empty()) {
    marevast::GameState scenario;
    if (marevast::FileResult read = marevast::ReadScenario(scenario, options.game.scenario); !read) {
      std::fprintf(stderr, "marevast-sim: %s\n", read.message.c_str());
      return 1;
    }
    if (!ParseNations(options.challenging, scenario, options.game.challenging)) return 2;
  }
  // By now a bad list has ended the run, even though the seat test ignores a good one.
  if (options.seats) return RunSeats(options);
  return Run(options);
}
