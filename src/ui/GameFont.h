// The game's font: it asks for "Book Antiqua"; where that is not installed the nearest
// Palatino-like family stands in (P052 of the URW base fonts, then TeX Gyre Pagella), then any
// serif font.
#pragma once

#include <QFont>

namespace marevast::ui {

// Registers the stand-ins for "Book Antiqua" with Qt's font matching; once, before any window.
void InstallGameFontFallbacks();
// "Book Antiqua" at the size, in points.
QFont GameFont(qreal points, bool bold = false);

}  // namespace marevast::ui
