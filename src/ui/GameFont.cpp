/*
 * Makes fonts under one family name and registers substitutes for that same name, tried in the
 * listed order when the family is missing.
 */
#include "ui/GameFont.h"

#include <QStringList>

namespace marevast::ui {

namespace {
const QString family = QStringLiteral("Book Antiqua");
}

void InstallGameFontFallbacks() {
  QFont::insertSubstitutions(
      family, {QStringLiteral("P052"), QStringLiteral("TeX Gyre Pagella"), QStringLiteral("Palatino Linotype"),
               QStringLiteral("Palatino"), QStringLiteral("URW Palladio L"), QStringLiteral("serif")});
}

QFont GameFont(qreal points, bool bold) {
  QFont font(family);
  // Steers the match to a serif face when no listed family is installed.
  font.setStyleHint(QFont::Serif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace marevast::ui
