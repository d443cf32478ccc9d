#include "ui/ToolWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <memory>

#include "ui/TPremierForm.h"

namespace marevast::ui {

Qt::WindowFlags GameToolWindowFlags() {
  return Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

void KeysToMainWindow::Watch(QWidget* widget) { widget->installEventFilter(this); }

bool KeysToMainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    std::unique_ptr<QEvent> copy(event->clone());
    QCoreApplication::sendEvent(&form_, copy.get());
    // The key is the main window's; a scroll bar still scrolls with the arrow keys.
    return !qobject_cast<QWidget*>(watched)->inherits("QScrollBar");
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace marevast::ui
