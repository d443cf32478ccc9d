/*
 * Empties the queue of waiting input through an event filter that stands on the whole application
 * for a moment. TakeLeftPress() installs an InputTaker, lets Qt process its events once, removes
 * the filter and returns what it noted.
 */
#include "ui/PendingInput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace marevast::ui {

namespace {

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu: return true;
    default: return false;
  }
}

// Swallows the user input delivered while it is installed, noting a left press on the window.
class InputTaker : public QObject {
 public:
  explicit InputTaker(QWidget* window) : window_(window) {}
  bool pressed = false;

  // An application filter sees an event before its receiver does, and true stops it there. Events
  // that are not user input pass through and are handled as usual.
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (!IsUserInput(event->type())) return false;
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        OnWindow(receiver))
      pressed = true;
    return true;
  }

 private:
  bool OnWindow(QObject* receiver) const {
    // Mouse input comes to the native window before any widget, and as it is swallowed there, the
    // window handle has to count as a hit too.
    if (receiver == window_->windowHandle()) return true;
    auto* widget = qobject_cast<QWidget*>(receiver);
    return widget && (widget == window_ || window_->isAncestorOf(widget));
  }
  QWidget* window_;
};

}  // namespace

bool TakeLeftPress(QWidget* window) {
  if (!window) return false;
  InputTaker taker(window);
  QCoreApplication::instance()->installEventFilter(&taker);
  // Paint events and timers run in here as well, so other code of the program may be called before
  // this returns.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::instance()->removeEventFilter(&taker);
  return taker.pressed;
}

}  // namespace marevast::ui
