// The committed picture sheets under data/art/ against the sizes the windows expect of them, the
// generator's manifest (which must describe exactly the committed files) and the resource list.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kArt = fs::path(MAREVAST_SOURCE_DIR) / "data" / "art";

// Width and height are those of the whole sheet in pixels. A sheet may hold several rows: 17 by 2
// frames of 20 pixels give the 34 of toolbar/nations.png. The frame count is compared only with
// the manifest, as a PNG header has no such number.
struct Sheet {
  const char* path;
  int width, height, frames;
  bool recoloured;  // drawn with the three placeholder colours the game replaces
};

// What the windows cut out of each sheet: frame size times frame count.
const Sheet kSheets[] = {
    {"toolbar/commands.png", 9 * 20, 20, 9, false},   {"toolbar/nations.png", 17 * 20, 2 * 20, 34, false},
    {"about/about.png", 280, 72, 1, false},           {"icon/marevast2-16.png", 16, 16, 1, false},
    {"icon/marevast2-32.png", 32, 32, 1, false},      {"icon/marevast2-48.png", 48, 48, 1, false},
    {"icon/marevast2-64.png", 64, 64, 1, false},      {"icon/marevast2-128.png", 128, 128, 1, false},
    {"icon/marevast2-256.png", 256, 256, 1, false},   {"map/TerrainList.png", 13 * 32, 32, 13, false},
    {"map/Cities1List.png", 16 * 32, 32, 16, false},  {"map/Cities2List.png", 16 * 32, 32, 16, false},
    {"map/Cities3List.png", 16 * 32, 32, 16, false},  {"map/Cities4List.png", 16 * 32, 32, 16, false},
    {"map/CapitalsList.png", 16 * 32, 32, 16, false}, {"map/ArmiesList.png", 3 * 32, 32, 3, true},
    {"map/FleetsList.png", 3 * 32, 32, 3, true},      {"unitmap/buttons.png", 15 * 20, 20, 15, false},
    {"areamap/buttons.png", 13 * 20, 20, 13, false},  {"areamap/MapsList.png", 2 * 320, 140, 2, false},
    {"areamap/PointsList.png", 10 * 8, 8, 10, false}, {"battle/BatMapList.png", 17 * 32, 32, 17, true},
    {"battle/buttons.png", 8 * 20, 20, 8, false},
};

// A file that cannot be opened gives an empty string, not an error, so callers have to notice that
// themselves. Binary mode keeps the bytes exact for the checksum.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The caller must make sure that four bytes follow from the given offset. Each char goes through
// uint8_t first, because a signed char of 0x80 or more would otherwise spread its sign over the
// higher bytes. The bytes 00 00 01 18 give 280.
uint32_t BigEndian32(const std::string& bytes, size_t at) {
  return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
         (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
}

// The usual reflected CRC-32, as zlib computes it. The table holds the remainder of each byte
// value, so the main loop takes a whole byte per step instead of eight bits. An empty string gives
// 0.
uint32_t Crc32(const std::string& bytes) {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  uint32_t crc = 0xFFFFFFFFu;
  for (char ch : bytes) crc = table[(crc ^ uint8_t(ch)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

struct PngHeader {
  bool valid = false;
  int width = 0, height = 0, depth = 0, colourType = 0;
};

// The signature and the first chunk, which a PNG requires to be IHDR.
PngHeader ReadHeader(const std::string& bytes) {
  static const std::string signature("\x89PNG\r\n\x1a\n", 8);
  PngHeader h;
  // 33 bytes are the signature (8) and the whole IHDR chunk: length 4, type 4, data 13, checksum
  // 4. The size is tested first, so the fixed offsets read below are within the string. On a
  // mismatch the header goes back with valid false and zeros.
  if (bytes.size() < 33 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0) return h;
  h.valid = true;
  h.width = int(BigEndian32(bytes, 16));
  h.height = int(BigEndian32(bytes, 20));
  h.depth = uint8_t(bytes[24]);
  h.colourType = uint8_t(bytes[25]);
  return h;
}

// Splits at each bar and trims spaces only, not tabs. An empty field in the middle is kept, so the
// columns after it hold their numbers: "a | | b" gives "a", "" and "b".
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, '|')) {
    const auto first = field.find_first_not_of(' ');
    const auto last = field.find_last_not_of(' ');
    out.push_back(first == std::string::npos ? "" : field.substr(first, last - first + 1));
  }
  return out;
}

std::map<std::string, std::vector<std::string>> ReadManifest() {
  std::map<std::string, std::vector<std::string>> rows;
  std::ifstream in(kArt / "manifest.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    auto fields = Fields(line);
    // The path is the key and also stays as field 0, so the other columns count from 1. A later
    // row for the same path replaces the earlier one. A manifest that cannot be opened leaves the
    // map empty, and the first lookup then fails.
    rows[fields[0]] = fields;
  }
  return rows;
}

TEST(ArtSheets, EverySheetHasTheSizeItsWindowCutsFramesOutOf) {
  for (const Sheet& s : kSheets) {
    const std::string bytes = ReadFile(kArt / s.path);
    ASSERT_FALSE(bytes.empty()) << s.path << " is missing";
    const PngHeader h = ReadHeader(bytes);
    ASSERT_TRUE(h.valid) << s.path << " is not a PNG";
    EXPECT_EQ(h.width, s.width) << s.path;
    EXPECT_EQ(h.height, s.height) << s.path;
    EXPECT_EQ(h.depth, 8) << s.path;
    // Truecolour (2) or truecolour with alpha (6): no palette that could merge placeholder colours.
    EXPECT_TRUE(h.colourType == 2 || h.colourType == 6) << s.path << " colour type " << h.colourType;
  }
}

TEST(ArtSheets, PicturesThatFillASquareOrAreCombinedByRasterOperationsAreOpaque) {
  // The unit pictures replace the whole square on the map and the battlefield, so they carry their
  // own ground; so do terrain, cities, the area-map looks and the markers combined by raster
  // operations.
  for (const Sheet& s : kSheets) {
    const std::string name = s.path;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It takes in battle/BatMapList.png but not battle/buttons.png.
    const bool mustBeOpaque = name.rfind("map/", 0) == 0 || name.rfind("areamap/MapsList", 0) == 0 ||
                              name.rfind("areamap/PointsList", 0) == 0 || name.rfind("battle/BatMapList", 0) == 0;
    if (mustBeOpaque) {
      // Colour type 2 has no alpha channel. An unreadable file leaves the type at 0 and fails here
      // as well.
      EXPECT_EQ(ReadHeader(ReadFile(kArt / s.path)).colourType, 2) << s.path;
    }
  }
}

TEST(ArtSheets, ManifestDescribesTheCommittedFilesAndThePlaceholders) {
  const auto manifest = ReadManifest();
  for (const Sheet& s : kSheets) {
    auto it = manifest.find(s.path);
    ASSERT_NE(it, manifest.end()) << s.path << " is not in manifest.txt";
    const auto& f = it->second;
    // This has to stop the test, since fields 1 to 7 are indexed below without another check.
    ASSERT_EQ(f.size(), 8u) << s.path;
    EXPECT_EQ(std::stoi(f[1]), s.width) << s.path;
    EXPECT_EQ(std::stoi(f[2]), s.height) << s.path;
    EXPECT_EQ(std::stoi(f[3]), s.frames) << s.path;
    // The last column is the checksum in hexadecimal. It covers the file's bytes, not its pixels,
    // so a sheet merely saved again with other compression fails too.
    EXPECT_EQ(std::stoul(f[7], nullptr, 16), Crc32(ReadFile(kArt / s.path)))
        << s.path << " differs from the file the manifest was written for: rerun tools/art/make_art.py";
    // Fields 4 to 6 belong to the three placeholder colours, which the message numbers 1 to 3. A
    // recoloured sheet needs a number above 0 in each, any other sheet a lone dash.
    for (int k = 4; k <= 6; ++k) {
      if (s.recoloured) {
        EXPECT_GT(std::stoi(f[k]), 0) << s.path << " lacks placeholder colour " << k - 3;
      } else {
        EXPECT_EQ(f[k], "-") << s.path;
      }
    }
  }
}

TEST(ArtSheets, ResourceListNamesEveryPictureOnce) {
  const std::string qrc = ReadFile(kArt / "art.qrc");
  ASSERT_NE(qrc.find("prefix=\"/art\""), std::string::npos);
  // A multiset keeps repeated entries, which the counts below depend on. A set would hide a
  // picture listed twice.
  std::multiset<std::string> listed;
  for (size_t at = qrc.find("<file>"); at != std::string::npos; at = qrc.find("<file>", at + 1)) {
    const size_t end = qrc.find("</file>", at);
    // The 6 is the length of the opening tag. With the tag at 0 and the closing tag at 11, five
    // characters are taken from 6 on. An opening tag with attributes is not found, so its picture
    // would count as unlisted.
    listed.insert(qrc.substr(at + 6, end - at - 6));
  }
  std::set<std::string> onDisk;
  for (const auto& entry : fs::recursive_directory_iterator(kArt)) {
    // The generic form has forward slashes on every platform, to match the names in the list.
    if (entry.path().extension() == ".png") onDisk.insert(fs::relative(entry.path(), kArt).generic_string());
  }
  // Compared without repeats, this finds pictures missing from either side; the loop after it
  // finds the repeats.
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), onDisk);
  for (const auto& name : listed) EXPECT_EQ(listed.count(name), 1u) << name;
  for (const Sheet& s : kSheets) EXPECT_EQ(listed.count(s.path), 1u) << s.path;
}

}  // namespace
