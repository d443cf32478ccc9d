/*
 * Cuts frames out of picture sheets, enlarges them by whole factors and recolours them. ArtFrame
 * copies a frame from a sheet cached by Sheet, and the icon makers pass pictures through AddScaled
 * to SharpPixmap. A missing picture travels as a null pixmap, which the icon makers leave out.
 */
#include "ui/Art.h"

#include "views/SquarePictures.h"

#include <QHash>
#include <QImage>
#include <cmath>

namespace marevast::ui {

namespace {

// Each path is loaded once; a failed load is kept too, as a null pixmap. Use the reference before
// the next call, since inserting a sheet may move the entries.
const QPixmap& Sheet(const QString& path) {
  static QHash<QString, QPixmap> sheets;
  auto found = sheets.find(path);
  if (found == sheets.end()) found = sheets.insert(path, QPixmap(path));
  return *found;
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
  // 2.75 gives 2: a 16 by 16 picture becomes 32 by 32 pixels with ratio 2. 1.5 gives 1 and no
  // change.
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
  // This format is not premultiplied, so translucent pixels keep their full colour values for the
  // comparison.
  QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y)
    marevast::RecolourIcon(colours, reinterpret_cast<uint32_t*>(image.scanLine(y)),
                           static_cast<std::size_t>(image.width()));
  return QPixmap::fromImage(image);
}

}  // namespace marevast::ui
