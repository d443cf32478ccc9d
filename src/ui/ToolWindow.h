// What the three game windows that float above the main window share: they stay on top, show no
// border icons, hand every key pressed in them (or in their scroll bars) to the main window, and
// close only once the main window has allowed the program to close.
#pragma once

#include <QObject>
#include <Qt>

class QCloseEvent;
class QFrame;
class QString;
class QToolButton;
class QWidget;

namespace marevast::ui {

class TPremierForm;

// A tool window always on top of the others, sizable, with a caption and no border icons.
Qt::WindowFlags GameToolWindowFlags();

// The close query: a game window closes only after the main window's own close was allowed.
void CheckQuit(const TPremierForm& form, QCloseEvent* event);

// The tool bar along the top of a game window ("Panel1", 28 pixels, lowered inner bevel).
QFrame* AddToolBar(QWidget* window);
// A 22 x 22 speed button with its hint on it, showing frame `frame` of a 20 x 20 glyph sheet.
QToolButton* AddSpeedButton(QFrame* toolbar, const char* name, const char* hint, const QString& sheet, int frame);

// Passes the key presses of watched widgets on to the main window's key handler.
class KeysToMainWindow : public QObject {
 public:
  KeysToMainWindow(TPremierForm& form, QObject* parent) : QObject(parent), form_(form) {}
  // The widget's own key presses and those of the given children.
  void Watch(QWidget* widget);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TPremierForm& form_;
};

}  // namespace marevast::ui
