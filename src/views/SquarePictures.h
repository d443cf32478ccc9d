// Which picture shows a square of the strategic map, and how army, fleet and battle pictures take
// their owner's colours. The pictures themselves are the windows' (32 x 32 frames of the image
// lists); this only chooses the frame and recolours pixels.
#pragma once

#include <cstddef>
#include <cstdint>

namespace marevast {

enum class ImageList { Terrain, Cities1, Cities2, Cities3, Cities4, Capitals, Armies, Fleets };

struct SquarePicture {
  ImageList list = ImageList::Terrain;
  int image = 0;
  int recolourfor = -1;  // the owner whose colours an army or fleet picture takes; -1 none
  friend bool operator==(const SquarePicture&, const SquarePicture&) = default;
};

inline constexpr int selectionMarkImage = 12;  // of the terrain list

// The picture of a square code. A code that is never stored shows open sea rather than nothing.
SquarePicture PictureOfCode(int code);

// The three placeholder colours the army, fleet and battle pictures are drawn in (0x00BBGGRR, as
// the nation records keep colours): purple, white and pure blue.
inline constexpr int32_t placeholderColours[3] = {0x800080, 0xFFFFFF, 0xFF0000};

// 0x00BBGGRR to 0x00RRGGBB.
uint32_t RgbOfColour(int32_t colour);

// Recolours pixels given as 0xAARRGGBB: purple becomes the owner's first colour, white the second,
// pure blue the third; each pixel is tested in that order, so a pixel just recoloured is not
// recoloured again. Other pixels and every alpha stay as they are.
void RecolourIcon(const int32_t (&colours)[3], uint32_t* pixels, std::size_t count);

}  // namespace marevast
