// The game's pictures: frames cut from the PNG sheets embedded under ":/art" (a horizontal strip
// of equal frames, rows where a sheet has two states). Pixel art is enlarged by whole factors
// only, nearest neighbour, so it stays sharp on high-density screens.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <cstdint>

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

// An army, fleet or battle picture in a nation's colours (its record's colours, 0x00BBGGRR): every
// purple pixel (0x800080) takes the first colour, every white one the second, every pure blue one
// (0xFF0000 in that form) the third. Each pixel is tested against the placeholders in that order,
// so a pixel just recoloured is not recoloured again; other pixels and the alpha stay.
QPixmap RecolourIcon(const QPixmap& picture, const int32_t (&colours)[3]);

}  // namespace marevast::ui
