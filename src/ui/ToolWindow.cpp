/*
 * Supplies the common parts of the floating game windows: their window flags, close check, tool
 * bar and buttons, and a filter that passes keys to the main window. Each window calls these
 * helpers while it is built and registers the widgets whose keys are to be passed on.
 */
#include "ui/ToolWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QToolButton>
#include <QWidget>
#include <memory>

#include "ui/Art.h"
#include "ui/TPremierForm.h"

namespace marevast::ui {

Qt::WindowFlags GameToolWindowFlags() {
  // CustomizeWindowHint switches off the default decorations, so only the title asked for here
  // appears, without a close button.
  return Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

void CheckQuit(const TPremierForm& form, QCloseEvent* event) {
  if (form.MayClose())
    event->accept();
  else
    event->ignore();
}

QFrame* AddToolBar(QWidget* window) {
  auto* panel = new QFrame(window);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setAutoFillBackground(true);
  // A click on the bar between its buttons is no click on the map below it.
  panel->setAttribute(Qt::WA_NoMousePropagation);
  return panel;
}

QToolButton* AddSpeedButton(QFrame* toolbar, const char* name, const char* hint, const QString& sheet, int frame) {
  constexpr int buttonsize = 22, glyphsize = 20;
  auto* button = new QToolButton(toolbar);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(QString::fromLatin1(hint));
  button->setIcon(SharpIcon(ArtFrame(sheet, frame, 0, QSize(glyphsize, glyphsize))));
  button->setIconSize(QSize(glyphsize, glyphsize));
  button->setAutoRaise(true);
  button->setFixedSize(buttonsize, buttonsize);
  // A click on a button leaves the keyboard focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

void KeysToMainWindow::Watch(QWidget* widget) { widget->installEventFilter(this); }

bool KeysToMainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    // The main window gets a clone because handling changes an event's accepted flag, and a scroll
    // bar may still need the original. sendEvent does not take ownership, so the pointer frees it.
    std::unique_ptr<QEvent> copy(event->clone());
    QCoreApplication::sendEvent(&form_, copy.get());
    // The key is the main window's; a scroll bar still scrolls with the arrow keys.
    return !qobject_cast<QWidget*>(watched)->inherits("QScrollBar");
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace marevast::ui
