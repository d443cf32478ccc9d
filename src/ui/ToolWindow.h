// What the three game windows that float above the main window share: they stay above the main
// window, show no border icons, hand every key pressed in them (or in their scroll bars) to the
// main window, close only once the main window has allowed the program to close, and take their
// place on the screen the same way (PlaceGameWindow).
//
// Stacking: the game windows are tool windows of the main window (transient for it), not windows
// "above" every other. The window manager keeps them over the main window and under everything
// that comes later: a dialog, message box, file dialog or the help opens on top of them and takes
// the focus, and another program's window can come over them.
#pragma once

#include <QObject>
#include <QPoint>
#include <Qt>

#include "views/WindowLayout.h"

class QCloseEvent;
class QFrame;
class QString;
class QToolButton;
class QWidget;

namespace marevast::ui {

class QtPremierForm;

// A tool window of the main window, sizable, with a caption and no border icons (no close,
// minimise or maximise button where the window manager honours that).
Qt::WindowFlags GameToolWindowFlags();

// Where the game windows may stand: the main window's screen, less what its panels take, below
// the main window's menu bar and tool bar.
ScreenRect FreeArea(const QtPremierForm& form);
// Places a top-level window as a layout says (the frame's top-left corner, the client's size),
// moved and if need be shrunk into the free area. A window that is maximised, or minimised, is
// brought back to its normal state first. A window the window manager has not framed yet is
// watched until it has its frame, so its frame lands where the layout says.
void PlaceGameWindow(QWidget* window, const QtPremierForm& form, const WindowLayout& layout);
// The window's place as a layout: its frame's top-left corner and its client size.
WindowLayout LayoutOf(const QWidget* window);

// The close query: a game window closes only after the main window's own close was allowed.
void CheckQuit(const QtPremierForm& form, QCloseEvent* event);

// The tool bar along the top of a game window ("Panel1", 28 pixels, lowered inner bevel).
QFrame* AddToolBar(QWidget* window);
// A 22 x 22 speed button with its hint on it, showing frame `frame` of a 20 x 20 glyph sheet.
QToolButton* AddSpeedButton(QFrame* toolbar, const char* name, const char* hint, const QString& sheet, int frame);

// Passes the key presses of watched widgets on to the main window's key handler.
class KeysToMainWindow : public QObject {
 public:
  KeysToMainWindow(QtPremierForm& form, QObject* parent) : QObject(parent), form_(form) {}
  // The widget's own key presses and those of the given children.
  void Watch(QWidget* widget);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QtPremierForm& form_;
};

}  // namespace marevast::ui
