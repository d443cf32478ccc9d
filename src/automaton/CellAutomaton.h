// The cellular automaton reached from the about box: a one-dimensional, four-state, totalistic
// automaton. A new cell is rule[sum of itself and its two neighbours], the sum being 0..9, so a rule
// is ten states. From a seed row of twelve red cells in the middle it grows 400 generations of 300
// cells into a picture (one pixel per cell, one row per generation), and the picture can be saved as
// a Windows bitmap named after its rule. It touches nothing of the game.
//
// Its random rules come from a generator of its own, seeded from the clock for every new pattern.
// Mended on purpose: it never draws from or reseeds the game's generator, so looking at patterns in
// the middle of a game leaves that game's random sequence (and its reproducibility) as it was.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "state/FileResult.h"
#include "state/Random.h"

namespace marevast {

inline constexpr int automatonstates = 4;
inline constexpr int automatoncells = 300;        // cells of a generation, columns of the picture
inline constexpr int automatongenerations = 400;  // generations drawn, rows of the picture
inline constexpr int rulelength = 10;             // one entry per neighbourhood sum 0..9
inline constexpr int seedfirstcell = 144;         // the seed row: cells 144..155 are 1, the rest 0
inline constexpr int seedlastcell = 155;

using CellRule = std::array<uint8_t, rulelength>;

struct CellColour {
  uint8_t red, green, blue;
  friend bool operator==(const CellColour&, const CellColour&) = default;
};

// The colour of each state: 0 white, 1 red, 2 blue, 3 green.
inline constexpr std::array<CellColour, automatonstates> cellcolours = {
    {{0xFF, 0xFF, 0xFF}, {0xFF, 0x00, 0x00}, {0x00, 0x00, 0xFF}, {0x00, 0x80, 0x00}}};

// A picture of cell states (0..3), row by row from the top; the window paints it in cellcolours.
struct CellPicture {
  CellPicture(int w, int h) : width(w), height(h), states(static_cast<std::size_t>(w) * h, 0) {}

  uint8_t At(int x, int y) const { return states[static_cast<std::size_t>(y) * width + x]; }
  uint8_t& At(int x, int y) { return states[static_cast<std::size_t>(y) * width + x]; }

  int width;
  int height;
  std::vector<uint8_t> states;
};

// The generation after oldcells under rule. The cells beyond either end count as 0, so the first and
// last cells see one neighbour fewer.
std::vector<uint8_t> NextGeneration(std::span<const uint8_t> oldcells, const CellRule& rule);

// The picture as a bitmap file: 24 bits per pixel, uncompressed, rows bottom-up and padded to four
// bytes, as every picture viewer reads it.
std::vector<uint8_t> EncodeBMP(const CellPicture& picture);

class CellAutomaton {
 public:
  using SeedSource = std::function<uint32_t()>;

  // The picture starts white and the rule all 0 until the first pattern is drawn. The seed source
  // is the clock; tests give a fixed one.
  explicit CellAutomaton(SeedSource seedFromClock = ClockSeed);

  // A new structure: the automaton's own generator is seeded from the clock, a rule is drawn
  // (each entry uniformly 0..3) and the pattern grown from it.
  void NewPattern();
  // Grows the 400 generations of rule from the seed row into the picture.
  void GrowPattern(const CellRule& rule);

  // "ca" + the ten rule digits + ".BMP", e.g. ca0123012301.BMP.
  std::string PictureName() const;
  // Writes the picture under PictureName() into folder (the working directory when empty),
  // replacing a file of that name through a temporary file, so a failed write leaves an older
  // picture whole. A failure returns "Cannot create file X: <why>." and nothing is changed.
  FileResult SaveBMP(const std::string& folder) const;

  const CellRule& rule() const { return rule_; }
  const CellPicture& picture() const { return picture_; }

 private:
  SeedSource seedFromClock_;
  RandomGenerator rng_;
  CellRule rule_{};
  CellPicture picture_{automatoncells, automatongenerations};
};

}  // namespace marevast
