#include "ui/Art.h"

#include <QHash>
#include <QImage>
#include <cmath>

namespace marevast::ui {

namespace {

const QPixmap& Sheet(const QString& path) {
  static QHash<QString, QPixmap> sheets;
  auto found = sheets.find(path);
  if (found == sheets.end()) found = sheets.insert(path, QPixmap(path));
  return *found;
}

// 0x00BBGGRR, as the nation records keep colours, to Qt's 0xRRGGBB.
QRgb RgbOfColour(int32_t colour) {
  const auto c = static_cast<uint32_t>(colour);
  return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void AddScaled(QIcon& icon, const QPixmap& picture, QIcon::State state) {
  for (int factor = 1; factor <= 3; ++factor) icon.addPixmap(SharpPixmap(picture, factor), QIcon::Normal, state);
}

}  // namespace

QPixmap ArtFrame(const QString& sheet, int column, int row, QSize frame) {
  const QPixmap& all = Sheet(sheet);
  const QRect rect(QPoint(column * frame.width(), row * frame.height()), frame);
  if (all.isNull() || !all.rect().contains(rect)) return {};
  return all.copy(rect);
}

QPixmap SharpPixmap(const QPixmap& picture, qreal devicePixelRatio) {
  const int factor = std::max(1, static_cast<int>(std::floor(devicePixelRatio)));
  if (picture.isNull() || factor == 1) return picture;
  QPixmap scaled = picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  scaled.setDevicePixelRatio(factor);
  return scaled;
}

QIcon SharpIcon(const QPixmap& picture) {
  QIcon icon;
  if (!picture.isNull()) AddScaled(icon, picture, QIcon::Off);
  return icon;
}

QIcon TwoStateIcon(const QPixmap& up, const QPixmap& down) {
  QIcon icon;
  if (!up.isNull()) AddScaled(icon, up, QIcon::Off);
  if (!down.isNull()) AddScaled(icon, down, QIcon::On);
  return icon;
}

QPixmap RecolourIcon(const QPixmap& picture, const int32_t (&colours)[3]) {
  static constexpr QRgb placeholders[3] = {0x800080, 0xFFFFFF, 0x0000FF};  // purple, white, pure blue
  QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb rgb = line[x] & RGB_MASK;
      for (int k = 0; k < 3; ++k)
        if (rgb == placeholders[k]) {
          line[x] = (line[x] & ~RGB_MASK) | RgbOfColour(colours[k]);
          break;
        }
    }
  }
  return QPixmap::fromImage(image);
}

}  // namespace marevast::ui
