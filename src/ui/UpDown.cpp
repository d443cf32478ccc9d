#include "ui/UpDown.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace marevast::ui {

namespace {
// Held down, an arrow repeats after this long, then at the second interval.
constexpr int firstRepeatMs = 400, repeatMs = 100;
}  // namespace

UpDown::UpDown(const char* name, int left, int top, QWidget* parent) : QWidget(parent) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(left, top, width, height);
  setFocusPolicy(Qt::StrongFocus);
  repeat_.setSingleShot(false);
  connect(&repeat_, &QTimer::timeout, this, &UpDown::Repeat);
}

QRect UpDown::ArrowRect(SpinDirection dir) const {
  const int half = height / 2;
  // The lower arrow takes what the halving leaves, so an odd height loses no row: 25 would split
  // into 12 and 13.
  return dir == SpinDirection::Up ? QRect(0, 0, width, half) : QRect(0, half, width, height - half);
}

QPoint UpDown::ArrowCentre(SpinDirection dir) const { return ArrowRect(dir).center(); }

void UpDown::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (SpinDirection dir : {SpinDirection::Up, SpinDirection::Down}) {
    QStyleOptionButton button;
    button.initFrom(this);
    button.rect = ArrowRect(dir);
    button.state |= QStyle::State_Raised;
    if (pressed_ && held_ == dir) button.state = (button.state & ~QStyle::State_Raised) | QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = button.rect.adjusted(3, 2, -3, -2);
    style()->drawPrimitive(dir == SpinDirection::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                           &arrow, &painter, this);
  }
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

void UpDown::setVisible(bool visible) {
  QWidget::setVisible(visible);
  if (caption_) caption_->setVisible(visible);
}

void UpDown::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() & ~Qt::KeypadModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp: emit Clicked(SpinDirection::Up); break;
    case Qt::Key_Down:
    case Qt::Key_PageDown: emit Clicked(SpinDirection::Down); break;
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

void UpDown::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
}

// Losing the focus (to a message box the click brought up, say) ends a hold.
void UpDown::focusOutEvent(QFocusEvent* event) {
  pressed_ = false;
  repeat_.stop();
  update();
  QWidget::focusOutEvent(event);
}

void UpDown::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !isEnabled()) return;
  held_ = event->position().y() < height / 2 ? SpinDirection::Up : SpinDirection::Down;
  pressed_ = true;
  update();
  emit Clicked(held_);
  if (pressed_) repeat_.start(firstRepeatMs);  // not when the click's message box ended the hold
}

void UpDown::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_ = false;
  repeat_.stop();
  update();
}

void UpDown::changeEvent(QEvent* event) {
  // A spinner hidden or disabled while held stops repeating.
  if (event->type() == QEvent::EnabledChange && !isEnabled()) {
    pressed_ = false;
    repeat_.stop();
  }
  QWidget::changeEvent(event);
}

void UpDown::Repeat() {
  // A message box a click brought up (a fleet that must keep its last ship) ends the hold: the
  // arrow must not go on clicking behind it, nor after it, when the release went to the box.
  const QWidget* modal = QApplication::activeModalWidget();
  const bool held = QGuiApplication::mouseButtons() & Qt::LeftButton;
  if (!pressed_ || !held || !isVisible() || (modal && modal != window())) {
    pressed_ = false;
    repeat_.stop();
    return;
  }
  repeat_.setInterval(repeatMs);
  emit Clicked(held_);
}

}  // namespace marevast::ui
