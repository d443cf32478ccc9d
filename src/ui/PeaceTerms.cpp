/*
 * Adds a sunken panel with three word-wrapped lines of text to a dialog, which owns them as its
 * children.
 */
#include "ui/PeaceTerms.h"

#include <QFrame>
#include <QLabel>

#include "ui/GameText.h"

namespace marevast::ui {

void AddPeaceTerms(QWidget* dialog, const QRect& panel, const std::array<std::string, 3>& terms) {
  auto* frame = new QFrame(dialog);
  frame->setObjectName(QStringLiteral("bvl_terms"));
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setGeometry(panel);
  // Leaves 8 pixels above and below: a panel 100 high gives lines of 28, at offsets 8, 36 and 64.
  const int lineheight = (panel.height() - 16) / 3;
  for (int i = 0; i < 3; ++i) {
    auto* line = new QLabel(FromGameText(terms[i]), dialog);
    line->setObjectName(QStringLiteral("lbl_terms%1").arg(i + 1));
    line->setWordWrap(true);
    line->setGeometry(panel.left() + 12, panel.top() + 8 + i * lineheight, panel.width() - 24, lineheight);
  }
}

}  // namespace marevast::ui
