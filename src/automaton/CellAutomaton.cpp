/*
 * Grows one-dimensional cell patterns from a ten-entry rule and turns them into bitmap files.
 * NewPattern draws a rule and hands it to GrowPattern, which stores it and fills the picture row
 * by row, feeding NextGeneration its own last result. SaveBMP encodes that picture with EncodeBMP
 * and names the file after the stored rule, so rule and picture have to change together.
 */
#include "automaton/CellAutomaton.h"

#include <filesystem>

#include "state/ByteStream.h"
#include "state/FileIO.h"

namespace marevast {

std::vector<uint8_t> NextGeneration(std::span<const uint8_t> oldcells, const CellRule& rule) {
  const int n = static_cast<int>(oldcells.size());
  // The border cells -1 and n are always 0.
  auto old = [&](int j) -> int { return j >= 0 && j < n ? oldcells[j] : 0; };
  std::vector<uint8_t> cells(oldcells.size());
  // With states 0..3 the sum is at most 3 + 3 + 3 = 9, the last entry of the rule. A rule entry
  // above 3 would let the following generation index past it.
  for (int j = 0; j < n; ++j) cells[j] = rule[old(j - 1) + old(j) + old(j + 1)];
  return cells;
}

namespace {

constexpr uint32_t fileheadersize = 14;
constexpr uint32_t infoheadersize = 40;
constexpr int32_t screenpixelspermetre = 3780;  // 96 dots per inch

}  // namespace

std::vector<uint8_t> EncodeBMP(const CellPicture& picture) {
  // Rounds a row up to a multiple of four bytes: width 5 gives 15 bytes, (15 + 3) / 4 * 4 = 16, so
  // one pad byte follows the pixels.
  const uint32_t rowbytes = (static_cast<uint32_t>(picture.width) * 3 + 3) / 4 * 4;
  const uint32_t imagesize = rowbytes * static_cast<uint32_t>(picture.height);
  const uint32_t pixeloffset = fileheadersize + infoheadersize;

  ByteWriter out;
  out.Reserve(pixeloffset + imagesize);
  out.U8('B');
  out.U8('M');
  out.I32(static_cast<int32_t>(pixeloffset + imagesize));
  out.I32(0);  // reserved
  out.I32(static_cast<int32_t>(pixeloffset));

  out.I32(static_cast<int32_t>(infoheadersize));
  out.I32(picture.width);
  out.I32(picture.height);  // positive: the bottom row comes first
  out.U16(1);               // planes
  out.U16(24);              // bits per pixel
  out.I32(0);               // no compression
  out.I32(static_cast<int32_t>(imagesize));
  out.I32(screenpixelspermetre);
  out.I32(screenpixelspermetre);
  out.I32(0);  // no colour table
  out.I32(0);

  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      // The remainder keeps a state above 3 from indexing past the colour table.
      const CellColour& c = cellcolours[picture.At(x, y) % automatonstates];
      out.U8(c.blue);
      out.U8(c.green);
      out.U8(c.red);
    }
    for (uint32_t pad = static_cast<uint32_t>(picture.width) * 3; pad < rowbytes; ++pad) out.U8(0);
  }
  return out.Take();
}

CellAutomaton::CellAutomaton(SeedSource seedFromClock) : seedFromClock_(std::move(seedFromClock)) {}

void CellAutomaton::NewPattern() {
  rng_.Seed(seedFromClock_());
  CellRule rule;
  for (uint8_t& entry : rule) entry = static_cast<uint8_t>(rng_.Random(automatonstates));
  GrowPattern(rule);
}

void CellAutomaton::GrowPattern(const CellRule& rule) {
  rule_ = rule;
  std::vector<uint8_t> cells(automatoncells, 0);
  for (int j = seedfirstcell; j <= seedlastcell; ++j) cells[j] = 1;
  for (int g = 0; g < automatongenerations; ++g) {
    // Copied before the step, so row 0 is the seed itself; the generation computed after the last
    // row is dropped.
    for (int j = 0; j < automatoncells; ++j) picture_.At(j, g) = cells[j];
    cells = NextGeneration(cells, rule_);
  }
}

std::string CellAutomaton::PictureName() const {
  std::string name = "ca";
  for (uint8_t entry : rule_) name += static_cast<char>('0' + entry);
  return name + ".BMP";
}

FileResult CellAutomaton::SaveBMP(const std::string& folder) const {
  const std::string path = folder.empty() ? PictureName() : (std::filesystem::path(folder) / PictureName()).string();
  return ReplaceFile(path, EncodeBMP(picture_));
}

}  // namespace marevast
