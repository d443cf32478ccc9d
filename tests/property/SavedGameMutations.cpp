// marevast-mutations: the property that every saved game the game accepts plays soundly, tried on
// real saved games damaged field by field. Each mutated file takes one base file and sets one
// field (or, one time in four, the same field of every record of its table) to a boundary value;
// the fields are found at the offsets the saved-game format gives them (state/SavedGame.h,
// state/RecordCodec.cpp). The file is loaded as the game loads it and, when accepted, played by
// the computer (support/GameFileTrial.h) with every invariant checked.
//
// The files are tried in child processes, a batch each, so that a sanitizer's report (which ends
// the process) is counted against the file it came with and the run goes on with the next. Mutation i of a run is fixed
// by the run's seed and i, so any file the run reports is made again by the same options. Outcomes:
//   refused        the loader refused the file (and left the game as it was)
//   played clean   accepted and played with every invariant holding
//   violation      accepted, then an invariant broke (or a refused file changed the game)
//   report         the child ended by a signal or a sanitizer's exit code
// The files of every violation and report are written to --keep DIR with the child's words.
//
//   marevast-mutations --count N [--jobs J] [--seed S] [--cycles C] [--keep DIR] FILE.sav...
// Exits with 1 when any file gave a violation or a report.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "state/FileIO.h"
#include "state/Random.h"
#include "state/SavedGame.h"
#include "support/GameFileTrial.h"

namespace marevast {
namespace {

// One number of the file: where it is and how wide (1, 2 or 4 bytes, little-endian, signed).
struct Field {
  std::size_t offset;
  int width;
};

// A field of a table: its offset within the record and its width; the table's records.
struct Column {
  std::size_t first;   // offset of record 0's field
  std::size_t stride;  // record size
  int records;
  int width;
};

// The tables of one saved game and their numeric fields, at the offsets of the format. Texts
// (names, news) are left alone: every byte of them is accepted.
class Layout {
 public:
  explicit Layout(const std::vector<uint8_t>& b) {
    const std::size_t cities = 89600;
    Table({0, 2, 89600 / 2, 2});  // the map, one square code each
    Record(cities, 34, 334, {{14, 2}, {16, 2}, {18, 2}, {20, 2}, {22, 2}, {24, 2}, {26, 2}, {28, 2}, {30, 2}, {32, 2}});
    const std::size_t armycount = cities + 11356;
    Table({armycount, 2, 1, 2});
    const int armies = I16(b, armycount);
    const std::size_t armyrecords = armycount + 2;
    Record(armyrecords, 656, armies, {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 2}, {14, 2}});
    for (int slot = 0; slot < 20; ++slot)
      Record(armyrecords + 16 + 32 * slot, 656, armies, {{0, 2}, {2, 2}, {4, 2}, {6, 2}});
    const std::size_t fleetcount = armyrecords + 656 * static_cast<std::size_t>(armies);
    Table({fleetcount, 2, 1, 2});
    const int fleets = I16(b, fleetcount);
    Record(fleetcount + 2, 26, fleets,
           {{0, 2},
            {2, 2},
            {4, 2},
            {6, 2},
            {8, 2},
            {10, 2},
            {12, 2},
            {14, 2},
            {16, 2},
            {18, 2},
            {20, 2},
            {22, 2},
            {24, 2}});
    const std::size_t nations = fleetcount + 2 + 26 * static_cast<std::size_t>(fleets);
    std::vector<Field> nation;
    for (int k = 0; k < 16; ++k) nation.push_back({38 + 2 * static_cast<std::size_t>(k), 2});
    nation.push_back({70, 2});
    for (int i = 0; i < 334; i += 37) nation.push_back({72 + 2 * static_cast<std::size_t>(i), 2});
    for (std::size_t off : {1072, 1076, 1080, 1084}) nation.push_back({off, 4});
    for (std::size_t off = 1088; off <= 1102; off += 2) nation.push_back({off, 2});
    for (std::size_t off : {1131, 1132, 1168}) nation.push_back({off, 1});
    for (std::size_t off = 1134; off <= 1166; off += 2) nation.push_back({off, 2});
    Record(nations, 1172, 16, nation);
    for (int r = 0; r < 40; r += 3)
      Record(nations + 740 + 8 * static_cast<std::size_t>(r), 1172, 16, {{0, 2}, {2, 2}, {4, 2}, {6, 2}});
    const std::size_t bands = nations + 18752;
    Record(bands, 12, 50, {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}, {10, 2}});
    const std::size_t newscount = bands + 600;
    const int newslast = I16(b, newscount);
    const std::size_t order = newscount + 2 + 61 * static_cast<std::size_t>(newslast + 1);
    // playorder, proposal nation and kind, turn, playpos, week, year, season, mainpos.
    for (std::size_t off = 0; off < 32 + 4 + 10 + 8; off += 2) Table({order + off, 2, 1, 2});
    const std::size_t battleflag = order + 54;
    Table({battleflag, 0, 1, 1});
    if (battleflag < b.size() && b[battleflag] != 0) {
      const std::size_t block = battleflag + 1;
      for (std::size_t off : {0, 2, 4}) Table({block + off, 2, 1, 2});
      Table({block + 6, 0, 1, 1});
      Table({block + 7, 2, 1, 2});
      Record(block + 9, 44, 40, {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 2}, {14, 2}, {16, 2}, {18, 2}});
      Table({block + 9 + 1760, 2, 168, 2});
    }
  }

  const std::vector<Column>& columns() const { return columns_; }

 private:
  static int I16(const std::vector<uint8_t>& b, std::size_t at) {
    return at + 1 < b.size() ? static_cast<int16_t>(b[at] | b[at + 1] << 8) : 0;
  }
  void Table(Column c) {
    if (c.records > 0) columns_.push_back(c);
  }
  void Record(std::size_t first, std::size_t stride, int records, const std::vector<Field>& fields) {
    for (const Field& f : fields) Table({first + f.offset, stride, records, f.width});
  }
  std::vector<Column> columns_;
};

// The values a field is set to: the edges of the fields' ranges and of the widths.
int64_t BoundaryValue(int width, RandomGenerator& rng, int64_t old) {
  static const int64_t narrow[] = {-32768, -32767, -10001, -10000, -1000, -25,   -2,    -1,    0,    1,   2,   9,
                                   10,     11,     14,     15,     16,    24,    25,    30,    31,   39,  40,  50,
                                   51,     58,     99,     100,    101,   199,   200,   247,   300,  333, 334, 347,
                                   990,    991,    1000,   1001,   10000, 10001, 20000, 32766, 32767};
  static const int64_t wide[] = {INT32_MIN, -2000000000, -1000000000, -999999999, -100000,    -1,       0,
                                 1,         100000,      999999999,   1000000000, 2000000000, INT32_MAX};
  static const int64_t bytes[] = {0, 1, 2, 127, 255};
  switch (rng.Random(8)) {
    case 0: return old + 1;
    case 1: return old - 1;
    default: break;
  }
  if (width == 1) return bytes[rng.Random(std::size(bytes))];
  if (width == 4) return wide[rng.Random(std::size(wide))];
  return narrow[rng.Random(std::size(narrow))];
}

void Put(std::vector<uint8_t>& b, std::size_t at, int width, int64_t value) {
  for (int i = 0; i < width && at + i < b.size(); ++i)
    b[at + i] = static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
}

int64_t Get(const std::vector<uint8_t>& b, std::size_t at, int width) {
  uint64_t v = 0;
  for (int i = 0; i < width && at + i < b.size(); ++i) v |= uint64_t{b[at + i]} << (8 * i);
  if (width == 1) return static_cast<uint8_t>(v);
  if (width == 2) return static_cast<int16_t>(v);
  return static_cast<int32_t>(v);
}

// Mutation `index` of the run: base file and field drawn from (seed, index).
std::vector<uint8_t> Mutate(const std::vector<std::vector<uint8_t>>& bases, uint32_t seed, uint32_t index,
                            std::string& what) {
  RandomGenerator rng(seed * 2654435761u ^ (index * 40503u + 12345u));
  for (int warm = 0; warm < 4; ++warm) rng.Random(2);
  const int base = rng.Random(static_cast<int32_t>(bases.size()));
  std::vector<uint8_t> b = bases[base];
  Layout layout(b);
  const Column& c = layout.columns()[rng.Random(static_cast<int32_t>(layout.columns().size()))];
  const bool every = c.records > 1 && rng.Random(4) == 0;
  const int record = rng.Random(c.records);
  const std::size_t at = c.first + c.stride * static_cast<std::size_t>(record);
  const int64_t value = BoundaryValue(c.width, rng, Get(b, at, c.width));
  if (every)
    for (int r = 0; r < c.records; ++r) Put(b, c.first + c.stride * static_cast<std::size_t>(r), c.width, value);
  else
    Put(b, at, c.width, value);
  what = "base " + std::to_string(base) + ", offset " + std::to_string(every ? c.first : at) +
         (every ? " in every record (stride " + std::to_string(c.stride) + ")" : std::string()) +
         " := " + std::to_string(value);
  return b;
}

enum Outcome { refused = 0, clean = 10, violation = 20 };

struct Options {
  uint32_t count = 0;
  int jobs = 1;
  uint32_t seed = 1;
  int cycles = 48;
  std::string keep;
  std::vector<std::string> files;
};

bool Number(std::string_view text, long long low, long long high, long long& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    long long n = 0;
    auto value = [&](long long low, long long high) { return i + 1 < argc && Number(argv[++i], low, high, n); };
    if (arg == "--count" && value(1, 100000000))
      o.count = static_cast<uint32_t>(n);
    else if (arg == "--jobs" && value(1, 64))
      o.jobs = static_cast<int>(n);
    else if (arg == "--seed" && value(0, UINT32_MAX))
      o.seed = static_cast<uint32_t>(n);
    else if (arg == "--cycles" && value(6, 10000))
      o.cycles = static_cast<int>(n);
    else if (arg == "--keep" && i + 1 < argc)
      o.keep = argv[++i];
    else if (!arg.starts_with("--"))
      o.files.emplace_back(arg);
    else
      return false;
  }
  return o.count > 0 && !o.files.empty();
}

// A child's work: mutations first..last-1 in turn, each outcome written to `out` as one byte once
// the file is done; its words (a violation's fault) go to the log of that mutation. A sanitizer's
// report ends the child in the middle of a file: the parent then counts that file as a report.
[[noreturn]] void TryRange(const GameState& base, const std::vector<std::vector<uint8_t>>& bases, const Options& o,
                           uint32_t first, uint32_t last, int out, const std::string& logdir) {
  for (uint32_t i = first; i < last; ++i) {
    std::string what;
    std::vector<uint8_t> bytes = Mutate(bases, o.seed, i, what);
    const std::string log = logdir + "/mutation-" + std::to_string(i) + ".log";
    std::FILE* words = std::freopen(log.c_str(), "w", stderr);
    if (words) std::fprintf(stderr, "mutation %u: %s\n", i, what.c_str());
    std::fflush(stderr);
    FileTrial trial = TrySavedGame(base, bytes, TrialPlay{o.cycles, 1, false});
    uint8_t outcome = trial.accepted ? clean : refused;
    if (!trial.fault.empty()) {
      std::fprintf(stderr, "%s\n", trial.fault.c_str());
      outcome = violation;
    }
    std::fflush(stderr);
    if (outcome != violation) std::remove(log.c_str());
    if (write(out, &outcome, 1) != 1) _exit(3);
  }
  _exit(0);
}

int Run(const Options& o) {
  GameState base;
  std::string why;
  if (!TrialBase(MAREVAST_SCENARIO_FILE, base, why)) {
    std::fprintf(stderr, "marevast-mutations: %s\n", why.c_str());
    return 1;
  }
  std::vector<std::vector<uint8_t>> bases;
  for (const std::string& f : o.files) {
    std::vector<uint8_t> bytes;
    FileResult read = ReadWholeFile(f, SavedGameSize(maxarmies, maxfleets, newslines - 1, true), bytes);
    FileTrial trial = read ? TrySavedGame(base, bytes, TrialPlay{6, 1, false}) : FileTrial{};
    if (!read || !trial.accepted || !trial.fault.empty()) {
      std::fprintf(stderr, "marevast-mutations: %s is no sound saved game to start from: %s%s\n", f.c_str(),
                   read.message.c_str(), (trial.message + trial.fault).c_str());
      return 1;
    }
    bases.push_back(std::move(bytes));
  }
  if (!o.keep.empty()) std::filesystem::create_directories(o.keep);
  const std::string logdir = o.keep.empty() ? std::filesystem::temp_directory_path().string() : o.keep;

  // Children take batches of mutations; each reports through a pipe of its own.
  struct Child {
    pid_t pid;
    int pipe;
    uint32_t next, last;
  };
  constexpr uint32_t batch = 250;
  std::vector<Child> children;
  std::map<std::string, uint32_t> counts;
  uint32_t handed = 0, done = 0;
  auto start = [&](uint32_t first, uint32_t last) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      TryRange(base, bases, o, first, last, fds[1], logdir);
    }
    close(fds[1]);
    if (pid < 0) return false;
    children.push_back({pid, fds[0], first, last});
    return true;
  };
  auto record = [&](uint32_t i, const char* outcome) {
    ++counts[outcome];
    ++done;
    if (std::strcmp(outcome, "refused") != 0 && std::strcmp(outcome, "played clean") != 0) {
      std::string what;
      std::vector<uint8_t> bytes = Mutate(bases, o.seed, i, what);
      if (!o.keep.empty()) (void)ReplaceFile(o.keep + "/mutation-" + std::to_string(i) + ".sav", bytes);
      std::ifstream log(logdir + "/mutation-" + std::to_string(i) + ".log");
      std::string line, words;
      for (int n = 0; n < 12 && std::getline(log, line); ++n) words += (n ? " | " : "") + line;
      std::printf("%s: %s\n", outcome, words.empty() ? what.c_str() : words.c_str());
    }
    if (done % 1000 == 0) {
      std::printf("%u of %u:", done, o.count);
      for (const auto& [name, n] : counts) std::printf(" %s %u", name.c_str(), n);
      std::printf("\n");
    }
    std::fflush(stdout);
  };
  while (done < o.count) {
    while (handed < o.count && static_cast<int>(children.size()) < o.jobs) {
      const uint32_t last = std::min(o.count, handed + batch);
      if (!start(handed, last)) {
        std::perror("marevast-mutations: fork");
        return 1;
      }
      handed = last;
    }
    // The first child with news: an outcome, or its end.
    Child& c = children.front();
    uint8_t outcome = 0;
    if (read(c.pipe, &outcome, 1) == 1) {
      record(c.next++, outcome == refused ? "refused" : outcome == clean ? "played clean" : "violation");
      if (c.next < c.last) {
        std::rotate(children.begin(), children.begin() + 1, children.end());
        continue;
      }
    }
    close(c.pipe);
    int status = 0;
    waitpid(c.pid, &status, 0);
    const uint32_t next = c.next, last = c.last;
    children.erase(children.begin());
    if (next < last) {  // ended in the middle of a file: a sanitizer's report or a crash
      record(next, "report");
      if (next + 1 < last && !start(next + 1, last)) return 1;
    }
  }
  std::printf("Mutated saved games: %u from %zu files, %d cycles each:", done, bases.size(), o.cycles);
  for (const char* name : {"refused", "played clean", "violation", "report"}) std::printf(" %s %u", name, counts[name]);
  std::printf("\n");
  return counts["violation"] + counts["report"] > 0 ? 1 : 0;
}

}  // namespace
}  // namespace marevast

int main(int argc, char** argv) {
  marevast::Options o;
  if (!marevast::Parse(argc, argv, o)) {
    std::fprintf(stderr,
                 "Usage: marevast-mutations --count N [--jobs J] [--seed S] [--cycles C] [--keep DIR] FILE.sav...\n"
                 "Loads N saved games, each a FILE with one field set to a boundary value, and plays each\n"
                 "accepted one for C cycles (default 48) with every invariant checked.\n");
    return 2;
  }
  return marevast::Run(o);
}
