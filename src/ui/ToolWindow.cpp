#include "ui/ToolWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>

#include "ui/Art.h"
#include "ui/QtPremierForm.h"

namespace marevast::ui {

Qt::WindowFlags GameToolWindowFlags() { return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint; }

namespace {

// The frame the window manager gave the last game window it framed: a window about to be shown
// for the first time is assumed to get the same.
FrameMargins lastFrame;

FrameMargins FrameOf(const QWidget* window) {
  const QRect frame = window->frameGeometry(), client = window->geometry();
  const FrameMargins margins{client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                             frame.bottom() - client.bottom()};
  if (margins != FrameMargins{}) lastFrame = margins;
  return margins == FrameMargins{} ? lastFrame : margins;
}

bool Framed(const QWidget* window) { return window->frameGeometry() != window->geometry(); }

// Until the window manager has framed a window, Qt takes its position for that of the client
// area. Such a window is placed by its client area, as far inside the frame as the last framed
// game window's frame reached, and looked at again until the window manager has framed it and
// the frame has stood where the layout asks for a while: a frame that came out elsewhere (the
// window manager's last word on a busy machine can come late) is moved there. Where the layout
// asks is worked out anew at every look, since the free area below the main window's bars moves
// too while the window manager frames the main window (a game opened as the program starts).
class FramePlacement : public QObject {
 public:
  static constexpr const char* name = "FramePlacement";
  explicit FramePlacement(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QString::fromLatin1(name));
  }
  // The window's own, made at its first placement.
  static FramePlacement& Of(QWidget* window) {
    QObject* found = window->findChild<QObject*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    return found ? *static_cast<FramePlacement*>(found) : *new FramePlacement(window);
  }
  // corner: where the frame's outer corner is to stand, as the screen and the main window are now.
  void Place(std::function<QPoint()> corner) {
    corner_ = std::move(corner);
    const QPoint frame = corner_();
    if (Framed(window_)) {
      pending_ = false;
      if (window_->pos() != frame) window_->move(frame);
      return;
    }
    window_->setGeometry(QRect(frame + QPoint(lastFrame.left, lastFrame.top), window_->size()));
    looks_ = steady_ = 0;
    if (!pending_) {
      pending_ = true;
      QTimer::singleShot(lookinterval, this, &FramePlacement::Look);
    }
  }

 private:
  // Every 20 ms, five seconds at most; done once the frame has stood right for 200 ms.
  static constexpr int lookinterval = 20, looks = 250, steadylooks = 10;
  void Look() {
    if (!pending_) return;
    if (window_->isVisible() && Framed(window_)) {
      FrameOf(window_);
      if (const QPoint wanted = corner_(); window_->pos() != wanted) {
        window_->move(wanted);
        steady_ = 0;
      } else if (++steady_ >= steadylooks) {
        pending_ = false;
        return;
      }
    }
    // A window manager that draws no frame leaves the window where it was placed.
    if (++looks_ >= looks) {
      pending_ = false;
      return;
    }
    QTimer::singleShot(lookinterval, this, &FramePlacement::Look);
  }

  QWidget* window_;
  std::function<QPoint()> corner_;
  bool pending_ = false;
  int looks_ = 0, steady_ = 0;
};

}  // namespace

ScreenRect FreeArea(const QtPremierForm& form) {
  const QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  int barsbottom = available.top() + form.menuBar()->sizeHint().height() + QtPremierForm::toolbarheight;
  if (const QWidget* client = form.centralWidget(); client && form.isVisible())
    barsbottom = client->mapToGlobal(QPoint(0, QtPremierForm::toolbarheight)).y();
  const int top = std::clamp(barsbottom, available.top(), available.bottom());
  return {available.left(), top, available.width(), available.bottom() + 1 - top};
}

void PlaceGameWindow(QWidget* window, const QtPremierForm& form, const WindowLayout& layout) {
  if (window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
    window->setWindowState(Qt::WindowNoState);
  const WindowLayout sized = FitInto(layout, FrameOf(window), FreeArea(form));
  if (window->size() != QSize(sized.clientwidth, sized.clientheight))
    window->resize(sized.clientwidth, sized.clientheight);
  // The window may have snapped its size (whole squares, the map's proportions).
  FramePlacement::Of(window).Place([window, &form, sized] {
    const WindowLayout placed =
        FitInto({sized.left, sized.top, window->height(), window->width()}, FrameOf(window), FreeArea(form));
    return QPoint(placed.left, placed.top);
  });
}

WindowLayout LayoutOf(const QWidget* window) { return {window->x(), window->y(), window->height(), window->width()}; }

void CheckQuit(const QtPremierForm& form, QCloseEvent* event) {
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
