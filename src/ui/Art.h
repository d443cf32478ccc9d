// The game's pictures: frames cut from the PNG sheets embedded under ":/art" (a horizontal strip
// of equal frames, rows where a sheet has two states). Pixel art is enlarged by whole factors
// only, nearest neighbour, so it stays sharp on high-density screens.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace marevast::ui {

// Frame column, row of the sheet (":/art/toolbar/commands.png" ...); a null pixmap when the
// sheet is missing or too small.
QPixmap ArtFrame(const QString& sheet, int column, int row, QSize frame);
// The picture enlarged by the whole part of the device pixel ratio (at least 1), nearest
// neighbour, with that ratio set so it keeps its logical size.
QPixmap SharpPixmap(const QPixmap& picture, qreal devicePixelRatio);
// An icon holding the picture at 1x, 2x and 3x, so Qt never smooths it.
QIcon SharpIcon(const QPixmap& picture);
// A two-state icon: up shown when the button is up, down when it is pressed.
QIcon TwoStateIcon(const QPixmap& up, const QPixmap& down);

}  // namespace marevast::ui
