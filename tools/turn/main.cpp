// marevast-turn: the turn files of games by mail, for scripts and servers.
//
//   marevast-turn new --humans Rome,Carthage --passwords FILE [--seed S] [--shared-folder] --output GAME.mvturn
//   marevast-turn new --from GAME.sav --passwords FILE [--shared-folder] --output GAME.mvturn
//   marevast-turn info FILE
//   marevast-turn verify FILE
//   marevast-turn export FILE --passwords FILE --output GAME.sav
//
// The password file holds one "Nation:password" a line (blank lines and lines beginning with #
// are skipped); the password is everything after the first colon. The tool keeps no password:
// only the keys derived from them go into the turn file. It reads the scenario "Marevast 2.DAT"
// of the game directory the game would use (--scenario FILE chooses another).
//
// Exit status: 0 when the command did what it says, 1 when it refused (one line on standard
// error says why), 2 for a command line it does not understand.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "mail/MailGame.h"
#include "session/GameSession.h"
#include "state/FileIO.h"
#include "state/GameDirectory.h"
#include "state/HeadlessFrontend.h"
#include "state/Random.h"
#include "state/ScenarioFile.h"
#include "turns/PickLeaders.h"
#include "views/DialogRunner.h"

namespace marevast {
namespace {

constexpr const char* usage =
    "Usage: marevast-turn new --humans Rome,Carthage --passwords FILE [--seed S] [--shared-folder] --output "
    "GAME.mvturn\n"
    "  or:  marevast-turn new --from GAME.sav --passwords FILE [--shared-folder] --output GAME.mvturn\n"
    "  or:  marevast-turn info FILE\n"
    "  or:  marevast-turn verify FILE\n"
    "  or:  marevast-turn export FILE --passwords FILE --output GAME.sav\n"
    "The turn files of games of Marevast 2 played by mail.\n"
    "\n"
    "Commands:\n"
    "  new      a new game by mail on the shipped scenario (the computer nations before the first\n"
    "           human play, and the file is the first human's turn), or with --from the saved\n"
    "           game (its human nations) made into a game by mail\n"
    "  info     who is on turn, the turn, the date, whether the signature holds\n"
    "  verify   exit 0 only when the file is whole and signed by the right player\n"
    "  export   the position as a plain saved game, for the player on turn (that nation's password)\n"
    "\n"
    "Options:\n"
    "  --humans NATIONS   the nations people lead, by name, separated by commas\n"
    "  --passwords FILE   one Nation:password a line\n"
    "  --seed S           the new game's seed (default: the clock)\n"
    "  --shared-folder    the players keep the turns in a shared folder (the game writes each turn there)\n"
    "  --output FILE      the file written\n"
    "  --scenario FILE    the scenario (default: \"Marevast 2.DAT\" here, else the installed game's)\n"
    "  --help             this text\n";

// An empty string means that the option was not given. The seed needs its own flag because 0 is a
// valid seed.
struct Options {
  std::string command, file, humans, passwords, from, output, scenario;
  uint32_t seed = 0;
  bool seeded = false, shared = false;
};

// The scenario of the game directory the game itself would use (state/GameDirectory.h); the tool
// still in its build folder also tries the build's game directory, last.
std::string DefaultScenario() { return ToolScenario(MAREVAST_BUILD_FOLDER, MAREVAST_GAME_DIR).string(); }

// Returns the exit status 1, so a command can print its reason and stop in a single return
// statement.
int Refuse(const std::string& why) {
  std::fprintf(stderr, "%s\n", why.c_str());
  return 1;
}

// Accepts each option with any command; the commands themselves check for what they need. A true
// result does not mean that the command exists, since main tests the name only afterwards.
bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
  if (argc < 2) {
    error = "no command given";
    return false;
  }
  o.command = argv[1];
  // Set before the loop, so a --scenario option replaces it.
  o.scenario = DefaultScenario();
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Moves i on to the value, so the loop does not read it again as an option. The next argument
    // is taken whatever it looks like: "--output --seed" makes "--seed" the output name.
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      into = argv[++i];
      return true;
    };
    bool ok = true;
    if (arg == "--humans") {
      ok = value(o.humans);
    } else if (arg == "--passwords") {
      ok = value(o.passwords);
    } else if (arg == "--from") {
      ok = value(o.from);
    } else if (arg == "--output") {
      ok = value(o.output);
    } else if (arg == "--scenario") {
      ok = value(o.scenario);
    } else if (arg == "--shared-folder") {
      o.shared = true;
    } else if (arg == "--seed") {
      std::string text;
      ok = value(text);
      // The end test refuses "12x", where only the first two characters are a number; a minus sign
      // or 4294967296 fails in from_chars itself. Testing ok first keeps the "needs a value"
      // message when there was no text to read.
      auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), o.seed);
      if (ok && (err != std::errc() || end != text.data() + text.size())) {
        error = "--seed takes a whole number from 0 to 4294967295";
        return false;
      }
      o.seeded = true;
    } else if (!arg.empty() && arg[0] != '-' && o.file.empty()) {
      // Only the first bare word is the file. A second one finds o.file already filled and ends up
      // as an unknown option.
      o.file = arg;
    } else {
      error = "unknown option " + std::string(arg);
      return false;
    }
    if (!ok) return false;
  }
  return true;
}

// "Nation:password" lines, by nation number.
FileResult ReadPasswords(const std::string& path, const GameState& s, std::map<int, std::string>& passwords) {
  std::vector<uint8_t> bytes;
  // The third argument limits the password file to 64 KiB.
  FileResult read = ReadWholeFile(path, 64 * 1024, bytes);
  if (!read) return read;
  const std::string text(bytes.begin(), bytes.end());
  std::size_t start = 0, number = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // The last line may lack a newline; it then runs to the end of the text.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    // Counted before blank lines and comments are skipped, so the number in the error message
    // matches the line in the file.
    ++number;
    // Files with CR LF line ends would otherwise carry the CR into the password.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::size_t colon = line.find(':');
    // A line without a colon and a line with an unknown nation both give a negative number and
    // stop the reading. The name is passed on as written, with no spaces trimmed here.
    const int nation = colon == std::string::npos ? -1 : NationNamed(s, line.substr(0, colon));
    if (nation < 0)
      return FileResult::Failure("The password file " + path + " has no Nation:password on line " +
                                 std::to_string(number) + ".");
    // If a nation appears twice, the later line wins.
    passwords[nation] = line.substr(colon + 1);
  }
  return FileResult::Success();
}

// Brings the session to a position, either a fresh game with the chosen leaders or an opened save,
// and then hands that position to MailGame with the passwords. The turn file is written from
// inside game.Create through the turnWritten callback, so the outcome comes back in two results,
// and both must be good.
int NewGame(const Options& o) {
  if (o.output.empty()) return Refuse("new needs --output GAME.mvturn");
  if (o.passwords.empty()) return Refuse("new needs --passwords FILE");
  // The two tests are equal when both options are missing and also when both are given, so one
  // comparison refuses both cases.
  if (o.from.empty() == o.humans.empty()) return Refuse("new needs either --humans or --from, not both");
  HeadlessFrontend ui;
  DialogRunner dialogs;  // no unit-map dialog opens here
  GameSession session(ui, dialogs);
  GameContext& ctx = session.Context();
  session.UseGameFiles(o.scenario);
  const uint32_t seed = o.seeded ? o.seed : ClockSeed();
  // Even with --from the scenario is read first, and the saved game is opened after it.
  FileResult result = o.from.empty() ? session.StartNewGame(seed) : session.ReadScenario();
  if (!result) return Refuse(result.message);
  if (!o.from.empty()) {
    result = session.Open(o.from, true);
    if (!result) return Refuse(result.message);
    // Seeding after Open means that whatever Open does to the generator cannot replace the chosen
    // seed.
    ctx.rng.Seed(seed);
  } else {
    // Starts from the leaders as they stand and changes only the named nations, so the other
    // entries are passed back as they were.
    LeaderChoices leaders = CurrentLeaders(ctx.state());
    std::size_t start = 0;
    // For "Rome,Carthage" start goes 0, 5, 14 and the loop ends, as 14 is past the length of 13.
    // Because of the <=, a trailing comma leads to one more lookup with an empty name.
    while (start <= o.humans.size()) {
      std::size_t comma = o.humans.find(',', start);
      if (comma == std::string::npos) comma = o.humans.size();
      const std::string name = o.humans.substr(start, comma - start);
      start = comma + 1;
      const int nation = NationNamed(ctx.state(), name);
      if (nation < 0) return Refuse("There is no nation called \"" + name + "\".");
      leaders[nation].human = true;
    }
    ApplyLeaderChoices(ctx, leaders);
  }
  std::map<int, std::string> passwords;
  // Read only now because the nation names in the file are looked up in the loaded state.
  result = ReadPasswords(o.passwords, ctx.state(), passwords);
  if (!result) return Refuse(result.message);

  MailGame game(ctx, {});
  // Starts as a failure, so if Create succeeds without ever calling turnWritten, the command still
  // refuses with this message instead of reporting a file that was not written.
  FileResult written = FileResult::Failure("The game has no human turn to write.");
  TurnFile header;
  // Has to be set before Create runs. It captures written and header by reference, and the header
  // is kept for the closing message.
  game.turnWritten = [&](const std::vector<uint8_t>& bytes, const TurnFile& h) {
    written = ReplaceFile(o.output, bytes);
    header = h;
  };
  // The last argument is "." for a shared folder and empty otherwise.
  result = game.Create(passwords, InteractiveCost(), o.shared ? "." : "");
  if (!result) return Refuse(result.message);
  if (!written) return Refuse(written.message);
  const GameState& s = ctx.state();
  std::printf("%s: turn %u, %s, %s to play; send it to %s's player.\n", o.output.c_str(), header.turnno,
              TurnDate(s).c_str(), NationName(s, header.onturn).c_str(), NationName(s, header.onturn).c_str());
  return 0;
}

// Reads and checks the file; the game is decoded over the scenario.
FileResult Check(const Options& o, TurnFile& file, GameState& game) {
  // The missing file name is reported as a refusal, so it ends with status 1 and not with the
  // status 2 of a parse error.
  if (o.file.empty()) return FileResult::Failure(o.command + " needs a turn file");
  FileResult result = ReadScenario(game, o.scenario);
  if (!result) return result;
  return ReadTurnFileAt(o.file, file, game);
}

// Prints only after Check has succeeded, so the line saying that the signature holds rests on that
// result and is not tested again here.
int Info(const Options& o) {
  TurnFile file;
  GameState game;
  FileResult result = Check(o, file, game);
  if (!result) return Refuse(result.message);
  std::printf("Turn file  %s\n", o.file.c_str());
  std::printf("Game       %s\n", HexText(file.gameid).c_str());
  std::printf("Turn       %u\n", file.turnno);
  // The marker for a finished game is tested before onturn is used as an index into the nations.
  if (file.onturn == noNationOnTurn)
    std::printf("On turn    nobody: the game is over\n");
  else
    std::printf("On turn    %s (%s)\n", NationName(game, file.onturn).c_str(),
                std::string(Text(game.nations[file.onturn].leader)).c_str());
  std::printf("Date       %s\n", TurnDate(game).c_str());
  std::string players;
  for (const NationKey& k : file.keys) players += (players.empty() ? "" : ", ") + NationName(game, k.nation);
  std::printf("Players    %s\n", players.c_str());
  std::string challenging;
  for (int n = 0; n < nationcount; ++n)
    if (file.challenging >> n & 1) challenging += (challenging.empty() ? "" : ", ") + NationName(game, n);
  std::printf("Computer   %s\n",
              challenging.empty() ? "classic for every computer nation" : ("challenging for " + challenging).c_str());
  std::printf("Signature  holds: signed by %s, %s\n", NationName(game, file.signer).c_str(),
              file.turnno == 1 ? "who begins the game" : "whose turn came last");
  std::map<int, int> waiting;
  // Counts the reports for each nation; a nation seen for the first time starts at zero. The map
  // also sorts them, so the output follows the nation numbers and not the order in the file.
  for (const TurnReport& r : file.reports) ++waiting[r.nation];
  std::string reports;
  for (const auto& [nation, count] : waiting)
    reports += (reports.empty() ? "" : ", ") +
               (nation == nextPlayerReport ? std::string("the next player") : NationName(game, nation)) + " " +
               std::to_string(count);
  std::printf("Reports    %s\n", reports.empty() ? "none" : reports.c_str());
  if (file.SharedFolder()) std::printf("Folder     the players keep the turns in a shared folder\n");
  return 0;
}

// Runs the same Check as info, so the two commands accept and refuse the same files; only the
// output differs.
int Verify(const Options& o) {
  TurnFile file;
  GameState game;
  FileResult result = Check(o, file, game);
  if (!result) return Refuse(result.message);
  std::printf("%s: turn %u, whole and signed by %s.\n", o.file.c_str(), file.turnno,
              NationName(game, file.signer).c_str());
  return 0;
}

int Export(const Options& o) {
  if (o.output.empty()) return Refuse("export needs --output GAME.sav");
  if (o.passwords.empty()) return Refuse("export needs --passwords FILE");
  TurnFile file;
  GameState game;
  FileResult result = Check(o, file, game);
  if (!result) return Refuse(result.message);
  std::map<int, std::string> passwords;
  // The whole password file is parsed, so a bad line refuses the export even when the needed
  // password is present.
  result = ReadPasswords(o.passwords, game, passwords);
  if (!result) return Refuse(result.message);
  // A finished game has no nation on turn, so no password is compared, though --passwords is still
  // required and its file must be readable.
  if (file.onturn != noNationOnTurn) {
    const auto password = passwords.find(file.onturn);
    SigningKey key;
    if (password == passwords.end())
      return Refuse("The password file has no password of " + NationName(game, file.onturn) + ".");
    // Unlocking serves only as the password test; the key is not used afterwards.
    if (!UnlockNationKey(*file.KeyOf(file.onturn), password->second, key))
      return Refuse("This is not the password of " + NationName(game, file.onturn) + ".");
  }
  // Writes the saved game bytes held in the turn file and does not encode the decoded state anew.
  result = ReplaceFile(o.output, file.savedgame);
  if (!result) return Refuse(result.message);
  std::printf("%s: the position of turn %u as a saved game.\n", o.output.c_str(), file.turnno);
  return 0;
}

}  // namespace
}  // namespace marevast

int main(int argc, char** argv) {
  using namespace marevast;
  // Help is looked for in all arguments before any parsing, so it wins over errors elsewhere on
  // the line, even where it stands as an option's value. It goes to standard output with status 0,
  // while the usage text after an error goes to standard error.
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
      std::fputs(usage, stdout);
      return 0;
    }
  }
  Options o;
  std::string error;
  // Options are parsed before the command name is tested, so with both wrong the message is about
  // the option.
  if (!ParseOptions(argc, argv, o, error)) {
    std::fprintf(stderr, "marevast-turn: %s\n%s", error.c_str(), usage);
    return 2;
  }
  if (o.command == "new") return NewGame(o);
  if (o.command == "info") return Info(o);
  if (o.command == "verify") return Verify(o);
  if (o.command == "export") return Export(o);
  std::fprintf(stderr, "marevast-turn: unknown command %s\n%s", o.command.c_str(), usage);
  return 2;
}
