// The game's sounds as files: well-formed WAVs, short enough for synchronous play, clean edges,
// the same bytes on every run, and the build's copies in the game directory up to date.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameSounds.h"

namespace fs = std::filesystem;
using marevast::sounds::GameSoundFileName;
using marevast::sounds::kGameSoundCount;

namespace {

// Throws when the file can't be opened, so gtest fails the test at a missing sound instead of
// comparing it as an empty one.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Lowest byte first: 24 08 00 00 in hex reads as 0x0824, or 2084. Nothing is checked here, so the
// caller must know that four bytes follow. The top byte is widened before its shift because 0x80
// or more would not fit a signed int.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
// The length is checked before the compare, so a tag cut off by the end of the data is simply not
// a match.
bool TagAt(const std::vector<uint8_t>& b, size_t at, const char* tag) {
  return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}

struct Wav {
  uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
  uint32_t rate = 0, byteRate = 0;
  std::vector<int16_t> samples;
  // Right for one channel only, as all samples are counted together: 11025 of them at a rate of
  // 11025 last 1.0 second.
  double Seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// Walks the RIFF chunks the way a player would; fails the test on anything inconsistent.
std::optional<Wav> ParseWav(const std::vector<uint8_t>& b) {
  // The length test must come first: it makes the read at 4 and the subtraction of 8 below valid.
  if (b.size() < 12 || !TagAt(b, 0, "RIFF") || !TagAt(b, 8, "WAVE")) {
    ADD_FAILURE() << "no RIFF/WAVE header";
    return std::nullopt;
  }
  // The RIFF size leaves out its own tag and size field, so a file of 2092 bytes must say 2084.
  EXPECT_EQ(Le32(b, 4), b.size() - 8) << "the RIFF size disagrees with the file";
  Wav wav;
  bool haveFormat = false, haveData = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = Le32(b, at + 4);
    // A chunk that claims too much ends the parse, since the sample loop below trusts its size.
    if (at + 8 + size > b.size()) {
      ADD_FAILURE() << "chunk at " << at << " runs past the end of the file";
      return std::nullopt;
    }
    if (TagAt(b, at, "fmt ")) {
      EXPECT_GE(size, 16u);
      wav.format = Le16(b, at + 8);
      wav.channels = Le16(b, at + 10);
      wav.rate = Le32(b, at + 12);
      wav.byteRate = Le32(b, at + 16);
      wav.blockAlign = Le16(b, at + 20);
      wav.bits = Le16(b, at + 22);
      haveFormat = true;
    } else if (TagAt(b, at, "data")) {
      EXPECT_TRUE(haveFormat) << "data before its format";
      EXPECT_EQ(size % 2, 0u);
      // Stops before an odd last byte, which has no partner. The cast restores the sign: FF FF
      // becomes -1.
      for (size_t i = 0; i + 1 < size; i += 2) wav.samples.push_back(static_cast<int16_t>(Le16(b, at + 8 + i)));
      haveData = true;
    }
    // RIFF chunks start at even offsets, and the padding byte is not in the size: a chunk of 5
    // bytes moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  if (!haveFormat || !haveData) {
    ADD_FAILURE() << "missing the fmt or data chunk";
    return std::nullopt;
  }
  return wav;
}

// The arguments go to the shell as they are, so callers do their own quoting; that lets a case
// pass none or several. Returns the exit status, or -1 if the shell did not exit normally.
// Standard error is kept in errorFile for the caller to read.
int RunTool(const std::string& arguments, const fs::path& errorFile) {
  const std::string command =
      std::string("'") + MAREVAST_SOUNDS_TOOL + "' " + arguments + " > /dev/null 2> '" + errorFile.string() + "'";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadText(const fs::path& path) {
  const std::vector<uint8_t> bytes = ReadBytes(path);
  return {bytes.begin(), bytes.end()};
}

class SoundFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time apart. A parameterised
    // test's name contains a slash, which makes a nested path, so the folder has to be made with
    // its parents.
    dir_ = fs::temp_directory_path() / ("marevast-sounds-test-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the generator into a fresh folder under the test's own and returns that folder.
  fs::path Generate(const std::string& name) {
    const fs::path out = dir_ / name;
    // Standard error goes beside the output folder, not into it, so a listing of the folder shows
    // sounds alone. A failed run is recorded but the path is still returned; reading a missing
    // file then throws.
    EXPECT_EQ(RunTool("'" + out.string() + "'", dir_ / "stderr.txt"), 0) << ReadText(dir_ / "stderr.txt");
    return out;
  }

  fs::path dir_;
};

struct Limit {
  int number;
  double longestSeconds;  // played synchronously: the game waits this long
};

// Steps and oars come with every square moved; shots and clashes with every blow of a battle.
constexpr Limit kLimits[] = {{1, 0.25}, {2, 0.25}, {3, 0.6}, {4, 0.6}, {5, 0.6},
                             {6, 2.0},  {7, 2.0},  {8, 2.0}, {9, 2.0}, {10, 2.0}};

// Format, length, loudness and edges are checked for each sound in kLimits; a sound added to the
// game needs a row there to be covered.
TEST_F(SoundFiles, EachIsAValidShortCleanPcmWav) {
  const fs::path out = Generate("wavs");
  constexpr int kFullScale = 32767;
  for (const Limit& limit : kLimits) {
    SCOPED_TRACE(GameSoundFileName(limit.number));
    const std::optional<Wav> wav = ParseWav(ReadBytes(out / GameSoundFileName(limit.number)));
    // Must be the fatal kind of check, as everything below dereferences wav.
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->format, 1) << "PCM";
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->bits, 16);
    EXPECT_EQ(wav->blockAlign, 2);
    EXPECT_EQ(wav->byteRate, wav->rate * 2);
    EXPECT_GE(wav->rate, 11025u);

    EXPECT_LE(wav->Seconds(), limit.longestSeconds);
    EXPECT_GE(wav->Seconds(), 0.05) << "too short to hear";

    const auto& s = wav->samples;
    int peak = 0;
    // Taken as an int, -32768 becomes 32768, so both ends of the range fail the clipping check
    // below.
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_LT(peak, kFullScale) << "clipped";
    EXPECT_GT(peak, kFullScale / 10) << "barely audible";

    // Starts and ends in silence: no click when playback begins or stops.
    const size_t halfMs = wav->rate / 2000, fiveMs = wav->rate / 200;
    EXPECT_LE(std::abs(s.front()), kFullScale / 100);
    EXPECT_LE(std::abs(s.back()), kFullScale / 100);
    // At 11025 samples a second this covers the first 5 samples, each at most 3276, and the next
    // loop the last 55, each at most 327. The opening may therefore rise sooner than the ending
    // may still sound.
    for (size_t i = 0; i < halfMs; ++i) ASSERT_LE(std::abs(s[i]), kFullScale / 10) << "sample " << i;
    for (size_t i = s.size() - fiveMs; i < s.size(); ++i) ASSERT_LE(std::abs(s[i]), kFullScale / 100) << "sample " << i;
  }
}

// Each run is a process of its own, so a sound that depended on the clock, the process id or a
// random seed would differ here.
TEST_F(SoundFiles, TwoRunsWriteIdenticalBytes) {
  const fs::path first = Generate("first");
  const fs::path second = Generate("second");
  for (int n = 1; n <= kGameSoundCount; ++n) {
    EXPECT_EQ(ReadBytes(first / GameSoundFileName(n)), ReadBytes(second / GameSoundFileName(n)))
        << GameSoundFileName(n);
  }
}

TEST_F(SoundFiles, TheGameDirectoryHoldsTheCurrentSounds) {
  const fs::path fresh = Generate("fresh");
  const fs::path game = MAREVAST_GAME_SOUNDS_DIR;
  EXPECT_EQ(game.filename(), "WAVS");
  for (int n = 1; n <= kGameSoundCount; ++n) {
    // Checked first so that a missing copy is reported by its path, before ReadBytes can throw.
    ASSERT_TRUE(fs::exists(game / GameSoundFileName(n))) << (game / GameSoundFileName(n));
    EXPECT_EQ(ReadBytes(game / GameSoundFileName(n)), ReadBytes(fresh / GameSoundFileName(n))) << GameSoundFileName(n);
  }
}

TEST_F(SoundFiles, RewritingReplacesOldFilesAndLeavesNoTemporaries) {
  const fs::path out = dir_ / "wavs";
  fs::create_directories(out);
  std::ofstream(out / GameSoundFileName(1)) << "not a sound";
  // Writes to the same folder as out, over the text just put in the first sound's place.
  Generate("wavs");
  EXPECT_TRUE(ParseWav(ReadBytes(out / GameSoundFileName(1))));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(out)) names.push_back(entry.path().filename().string());
  // A directory listing has no set order, so both lists are sorted alike. Comparing them whole
  // catches a leftover file as well as a missing one.
  std::sort(names.begin(), names.end());
  std::vector<std::string> expected;
  for (int n = 1; n <= kGameSoundCount; ++n) expected.push_back(GameSoundFileName(n));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
}

struct BadCall {
  const char* name;
  const char* arguments;  // "FILE" stands for a plain file that is in the way
  int expectedStatus;
  // Needs only to appear somewhere in standard error.
  const char* expectedMessage;
};

// gtest finds this by its name and prints a failing case by its label instead of its raw bytes.
void PrintTo(const BadCall& call, std::ostream* out) { *out << call.name; }

// Takes the parameter interface alone, because TestWithParam would bring in ::testing::Test a
// second time beside SoundFiles.
class SoundToolErrors : public SoundFiles, public ::testing::WithParamInterface<BadCall> {};

TEST_P(SoundToolErrors, RefusesWithAMessageAndWritesNothing) {
  const BadCall& bad = GetParam();
  // A plain file where the output folder should be.
  const fs::path blocker = dir_ / "a-file";
  std::ofstream(blocker) << "x";
  std::string arguments = bad.arguments;
  if (const size_t at = arguments.find("FILE"); at != std::string::npos) {
    // Only the path is quoted, and the shell joins what follows: FILE/wavs becomes
    // '.../a-file'/wavs, a single argument.
    arguments.replace(at, 4, "'" + blocker.string() + "'");
  }
  const fs::path errors = dir_ / "stderr.txt";
  EXPECT_EQ(RunTool(arguments, errors), bad.expectedStatus);
  EXPECT_NE(ReadText(errors).find(bad.expectedMessage), std::string::npos) << ReadText(errors);
  EXPECT_EQ(ReadText(blocker), "x");
  // Matters for the "a b" case, where a tool that accepted its first argument would create this
  // relative folder.
  EXPECT_FALSE(fs::exists("a")) << "nothing made in the working directory";
}

INSTANTIATE_TEST_SUITE_P(Calls, SoundToolErrors,
                         ::testing::Values(BadCall{"no folder", "", 2, "usage: marevast-sounds OUT_DIR"},
                                           BadCall{"two folders", "a b", 2, "usage: marevast-sounds OUT_DIR"},
                                           BadCall{"folder is a file", "FILE", 1, "cannot make the folder"},
                                           BadCall{"folder under a file", "FILE/wavs", 1, "cannot make the folder"}),
                         [](const auto& info) {
                           // gtest allows only letters, digits and underscores in these names, so
                           // "no folder" becomes no_folder.
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

TEST(GameSoundNumbers, OnlyOneToTenExist) {
  EXPECT_EQ(GameSoundFileName(1), "Sound1.WAV");
  EXPECT_EQ(GameSoundFileName(10), "Sound10.WAV");
  EXPECT_THROW(marevast::sounds::MakeGameSound(0), std::out_of_range);
  // Uses the count, not 11, so the upper bound follows the count while the names above stay fixed.
  EXPECT_THROW(marevast::sounds::MakeGameSound(kGameSoundCount + 1), std::out_of_range);
}

}  // namespace
