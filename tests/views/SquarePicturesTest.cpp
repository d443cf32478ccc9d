#include <gtest/gtest.h>

#include <vector>

#include "views/SquarePictures.h"

namespace marevast {
namespace {

TEST(SquarePictures, EachCodeShowsItsListAndImage) {
  struct Case {
    int code;
    SquarePicture picture;
  } cases[] = {
      {0, {ImageList::Terrain, 0, -1}},
      {1, {ImageList::Terrain, 1, -1}},
      {11, {ImageList::Terrain, 11, -1}},
      {20 + 16 * 0 + 5, {ImageList::Cities1, 5, -1}},
      {20 + 16 * 3 + 15, {ImageList::Cities4, 15, -1}},
      {84 + 1, {ImageList::Capitals, 1, -1}},
      {200 + 16 * 2 + 1, {ImageList::Armies, 2, 1}},
      {300 + 16 * 1 + 9, {ImageList::Fleets, 1, 9}},
      {15, {ImageList::Terrain, 0, -1}},  // never stored: open sea
      {250, {ImageList::Terrain, 0, -1}},
  };
  for (const Case& c : cases) EXPECT_EQ(PictureOfCode(c.code), c.picture) << c.code;
}

TEST(SquarePictures, RecolouringTakesEachPlaceholderOnce) {
  // The owner's first colour is white and its second pure blue: a purple pixel turned white must
  // not then become blue, nor that blue the third colour.
  const int32_t colours[3] = {0xFFFFFF, 0xFF0000, 0x00FF00};  // 0x00BBGGRR: white, blue, green
  std::vector<uint32_t> pixels = {0xFF800080, 0xFFFFFFFF, 0xFF0000FF, 0xFF123456, 0x80800080};
  RecolourIcon(colours, pixels.data(), pixels.size());
  EXPECT_EQ(pixels, (std::vector<uint32_t>{0xFFFFFFFF, 0xFF0000FF, 0xFF00FF00, 0xFF123456, 0x80FFFFFF}));
  EXPECT_EQ(RgbOfColour(0x0000FF), 0xFF0000u);  // pure red in the records' order
}

}  // namespace
}  // namespace marevast
