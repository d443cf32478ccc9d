/*
 * Maps a square's code to an image list, a frame and possibly an owner, then swaps placeholder
 * colours in pixels for that owner's. Both colour sets pass through RgbOfColour first, so they
 * compare in pixel order.
 */
#include "views/SquarePictures.h"

#include "state/Geometry.h"

namespace marevast {

SquarePicture PictureOfCode(int code) {
  if (IsWaterCode(code) || IsLandCode(code)) return {ImageList::Terrain, code, -1};
  int owner = CodeOwner(code), sizeclass = CodeSizeClass(code);
  if (IsCapitalCode(code)) return {ImageList::Capitals, owner, -1};
  // Adding the size class relies on Cities1 to Cities4 standing next to each other in ImageList.
  if (IsCityCode(code)) return {static_cast<ImageList>(static_cast<int>(ImageList::Cities1) + sizeclass), owner, -1};
  if (IsArmyCode(code)) return {ImageList::Armies, sizeclass, owner};
  if (IsFleetCode(code)) return {ImageList::Fleets, sizeclass, owner};
  return {ImageList::Terrain, codeSea, -1};
}

uint32_t RgbOfColour(int32_t colour) {
  uint32_t c = static_cast<uint32_t>(colour);
  // Swaps the outer bytes and keeps the middle one: 0xFF0000 becomes 0x0000FF.
  return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

void RecolourIcon(const int32_t (&colours)[3], uint32_t* pixels, std::size_t count) {
  uint32_t from[3], to[3];
  for (int k = 0; k < 3; ++k) {
    from[k] = RgbOfColour(placeholderColours[k]);
    to[k] = RgbOfColour(colours[k]);
  }
  for (std::size_t i = 0; i < count; ++i) {
    uint32_t rgb = pixels[i] & 0xFFFFFFu, alpha = pixels[i] & 0xFF000000u;
    for (int k = 0; k < 3; ++k)
      if (rgb == from[k]) {
        pixels[i] = alpha | to[k];
        break;
      }
  }
}

}  // namespace marevast
