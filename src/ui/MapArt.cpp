/*
 * Cuts frames out of the map's picture sheets and combines them pixel by pixel with images in
 * memory. ArtImage() loads a sheet once and keeps it; the MapPictures constructor uses it to fill
 * one list of 32 x 32 pictures per sheet. Square() turns a map code into a picture from those
 * lists, or into one recoloured for its owner, and gives a plain grey square where a picture is
 * lacking. CombineAndNot() and StretchCombine() work on 32-bit pixels, so both of their images
 * must have that format.
 */
#include "ui/MapArt.h"

#include <algorithm>

namespace marevast::ui {

namespace {

struct ListSheet {
  const char* path;
  int frames;
};
// In ImageList order.
constexpr ListSheet listSheets[8] = {
    {":/art/map/TerrainList.png", 13}, {":/art/map/Cities1List.png", 16}, {":/art/map/Cities2List.png", 16},
    {":/art/map/Cities3List.png", 16}, {":/art/map/Cities4List.png", 16}, {":/art/map/CapitalsList.png", 16},
    {":/art/map/ArmiesList.png", 3},   {":/art/map/FleetsList.png", 3},
};

// Inverting or XOR-ing whole pixels also changes the top byte, which must be FF in a Format_RGB32
// image: FF ^ FF would leave 00.
inline QRgb Opaque(uint32_t rgb) { return 0xFF000000u | (rgb & 0xFFFFFFu); }

}  // namespace

QImage ArtImage(const QString& sheet, int column, QSize frame) {
  static const auto load = [](const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB32); };
  static std::vector<std::pair<QString, QImage>> sheets;
  auto found = std::find_if(sheets.begin(), sheets.end(), [&](const auto& entry) { return entry.first == sheet; });
  if (found == sheets.end()) {
    // A sheet that cannot be loaded is kept as a null image, so the disk is not tried again for
    // it.
    sheets.emplace_back(sheet, load(sheet));
    found = sheets.end() - 1;
  }
  const QRect rect(QPoint(column * frame.width(), 0), frame);
  // A frame must lie wholly inside the sheet: in one 96 pixels wide with frames of 32, column 2
  // covers 64 to 95 and fits, while column 3 gives a null image.
  if (found->second.isNull() || !found->second.rect().contains(rect)) return {};
  return found->second.copy(rect);
}

void CombineAndNot(QImage& dest, QPoint at, const QImage& src) {
  // The clipping lets the source hang over an edge: with its left side at -5, drawing starts at x
  // 0 with source column 5.
  const QRect area = QRect(at, src.size()).intersected(dest.rect());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* d = reinterpret_cast<QRgb*>(dest.scanLine(y));
    const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y - at.y()));
    // Black in the source gives black, and white gives the inverse of what was there: 102030
    // becomes EFDFCF.
    for (int x = area.left(); x <= area.right(); ++x) d[x] = Opaque(s[x - at.x()] & ~d[x]);
  }
}

void StretchCombine(QImage& dest, const QRect& rect, const QImage& src, RasterOp op) {
  // An empty rect would also mean a division by zero in the scaling below.
  if (src.isNull() || rect.isEmpty()) return;
  const QRect area = rect.intersected(dest.rect());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* d = reinterpret_cast<QRgb*>(dest.scanLine(y));
    // Measured from the full rect and not the clipped area, so a part outside dest does not shift
    // the picture. With 32 source rows in a rect 16 high, row 5 reads source row 10 and the last
    // row, 15, reads 30.
    const int sy = (y - rect.top()) * src.height() / rect.height();
    const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = s[(x - rect.left()) * src.width() / rect.width()];
      switch (op) {
        case RasterOp::Copy: d[x] = Opaque(p); break;
        case RasterOp::And: d[x] = Opaque(p & d[x]); break;
        // White in the source leaves the pixel as it is, and black turns it white.
        case RasterOp::NotOr: d[x] = Opaque(~p | d[x]); break;
        // The same picture drawn twice in the same place brings the old pixels back.
        case RasterOp::Xor: d[x] = Opaque(p ^ d[x]); break;
      }
    }
  }
}

MapPictures::MapPictures() : missing_(squaresize, squaresize, QImage::Format_RGB32) {
  missing_.fill(QColor(0x80, 0x80, 0x80));
  // A frame that cannot be cut still takes its slot as a null image, so positions in a list stay
  // equal to frame numbers.
  for (int list = 0; list < 8; ++list)
    for (int i = 0; i < listSheets[list].frames; ++i)
      lists_[list].push_back(ArtImage(QString::fromLatin1(listSheets[list].path), i, QSize(squaresize, squaresize)));
}

const QImage& MapPictures::terrain(int image) const {
  const std::vector<QImage>& list = lists_[static_cast<int>(ImageList::Terrain)];
  return image >= 0 && image < static_cast<int>(list.size()) && !list[image].isNull() ? list[image] : missing_;
}

// The owner must be a valid nation number, which Square() checks before it calls. The result
// refers to a picture kept in this object, and its pixels are replaced when that owner's colours
// change.
const QImage& MapPictures::Recoloured(const GameState& s, ImageList list, int image, int owner) {
  OwnerPictures& pictures = owners_[owner];
  std::array<int32_t, 3> colours;
  std::copy(std::begin(s.nations[owner].colours), std::end(s.nations[owner].colours), colours.begin());
  if (!pictures.made || pictures.colours != colours) {
    for (int k = 0; k < 3; ++k) {
      for (auto [from, to] :
           {std::pair{ImageList::Armies, &pictures.armies}, std::pair{ImageList::Fleets, &pictures.fleets}}) {
        const std::vector<QImage>& sources = lists_[static_cast<int>(from)];
        QImage picture = k < static_cast<int>(sources.size()) && !sources[k].isNull() ? sources[k] : missing_;
        // The copy shares its pixels with the source picture until it is detached, and recolouring
        // must not reach the source.
        picture.detach();
        RecolourIcon(s.nations[owner].colours, reinterpret_cast<uint32_t*>(picture.bits()),
                     static_cast<std::size_t>(picture.width()) * picture.height());
        (*to)[k] = picture;
      }
    }
    pictures.colours = colours;
    pictures.made = true;
  }
  // An image number out of range takes the nearest picture, so 5 shows picture 2.
  return (list == ImageList::Armies ? pictures.armies : pictures.fleets)[std::clamp(image, 0, 2)];
}

const QImage& MapPictures::Square(const GameState& s, int code) {
  const SquarePicture picture = PictureOfCode(code);
  if (picture.recolourfor >= 0 && picture.recolourfor < nationcount)
    return Recoloured(s, picture.list, picture.image, picture.recolourfor);
  const std::vector<QImage>& list = lists_[static_cast<int>(picture.list)];
  return picture.image >= 0 && picture.image < static_cast<int>(list.size()) && !list[picture.image].isNull()
             ? list[picture.image]
             : missing_;
}

}  // namespace marevast::ui
