// The strategic map's pictures for the unit map and the area map, and the raster operations that
// combine a picture with what a window already shows (emulated pixel by pixel): the unit map's
// selection mark (source AND NOT destination) on the square's picture, the area map's markers
// (AND, NOT-OR) and its view frame (XOR) on that window's backing image.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <vector>

#include "state/Tables.h"
#include "views/SquarePictures.h"
#include "views/TAreaMap.h"

namespace marevast::ui {

// Frame `column` of a horizontal sheet of equal frames, as an opaque 32-bit image; null when the
// sheet is missing or too small.
QImage ArtImage(const QString& sheet, int column, QSize frame);

// dest := src AND (NOT dest), src placed with its top left at `at` (clipped to dest).
void CombineAndNot(QImage& dest, QPoint at, const QImage& src);
// src stretched into rect (nearest neighbour) and combined with dest by the operation.
void StretchCombine(QImage& dest, const QRect& rect, const QImage& src, RasterOp op);

// The 32 x 32 square pictures. Army and fleet pictures are recoloured once per owner and kept
// until that owner's colours change (a loaded game may bring others).
class MapPictures {
 public:
  static constexpr int squaresize = 32;
  MapPictures();
  const QImage& Square(const GameState& s, int code);
  const QImage& SelectionMark() const { return terrain(selectionMarkImage); }

 private:
  const QImage& terrain(int image) const;
  const QImage& Recoloured(const GameState& s, ImageList list, int image, int owner);

  std::array<std::vector<QImage>, 8> lists_;  // by ImageList
  struct OwnerPictures {
    std::array<int32_t, 3> colours{};
    bool made = false;
    std::array<QImage, 3> armies, fleets;
  };
  std::array<OwnerPictures, nationcount> owners_;
  QImage missing_;  // shown for a picture the sheets lack
};

}  // namespace marevast::ui
