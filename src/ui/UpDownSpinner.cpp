/*
 * Stacks two auto-repeating tool buttons, the upper one first, and sends both through Click, which
 * moves the position by one and then emits Clicked.
 */
#include "ui/UpDownSpinner.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace marevast::ui {

UpDownSpinner::UpDownSpinner(QWidget* parent) : QWidget(parent) {
  setFixedSize(width, height);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (bool up : {true, false}) {
    auto* arrow = new QToolButton(this);
    arrow->setObjectName(up ? QStringLiteral("btn_up") : QStringLiteral("btn_down"));
    arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
    arrow->setFixedSize(width, height / 2);
    arrow->setAutoRepeat(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    connect(arrow, &QToolButton::clicked, this, [this, up] { Click(up); });
    layout->addWidget(arrow);
  }
}

void UpDownSpinner::Click(bool up) {
  // At 1000 a click up leaves the position at 1000, yet the signal still goes out, so an arrow at
  // its limit keeps answering.
  position_ = std::clamp(position_ + (up ? 1 : -1), minimum, maximum);
  emit Clicked(up);
}

}  // namespace marevast::ui
