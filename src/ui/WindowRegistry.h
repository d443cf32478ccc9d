// How the windows of the program find each other without the main window knowing every one of
// them: each window's source file registers what it offers with a static registration, and the
// main window, the Qt frontend and the screenshot run look the registrations up.
//
//   - game windows (area map, unit map, information, battlefield): created once at start, in
//     their order, right after the main window (GameWindows.h);
//   - commands: the modal dialogs the main window opens by menu item or button object name
//     ("mn_Politics" opens the relations dialog, "mn_Findcity" the find-city dialog ...);
//   - dialog views: the window that shows one model of the core (QtAFSupply shows TAFSupply,
//     QtBattleOver shows TBattleOver ...), used by the Qt DialogRunner and the frontend;
//   - screenshots: one picture per window for `marevast2 --screenshots DIR`.
//
// A registration is a namespace-scope constant in the window's .cpp, for example
//   const bool registered = RegisterCommand("mn_Politics", [](QtPremierForm& f) { ... });
// The UI library is an object library, so every registration is linked in.
//
// Names: a model keeps the game's name (TAFSupply, TUnitMap) in namespace marevast; the Qt class
// that shows or implements something is Qt + that name without the model's leading T (QtAFSupply,
// QtUnitMap; QtPremierForm, QtFrontend), in a file of its own name. The names the player and the
// help know stay the game's: object names, screenshots (TAFSupply.png) and the registrations'
// class names here ("TUnitMap").
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <vector>

class QWidget;

namespace marevast::ui {

class QtPremierForm;
class ScreenshotSession;

// A game window created at start: order 1 area map, 2 unit map, 3 information, 4 battlefield.
// create makes the window (parented to the main window) and attaches it (QtPremierForm::Windows()).
struct GameWindowRegistration {
  int order = 0;
  QString className;
  std::function<void(QtPremierForm&)> create;
};
bool RegisterGameWindow(GameWindowRegistration registration);
// In creation order.
std::vector<GameWindowRegistration> GameWindowRegistrations();

// A modal dialog opened by a menu item or tool-bar button, keyed by the menu item's object name.
using Command = std::function<void(QtPremierForm&)>;
bool RegisterCommand(const QString& itemName, Command command);
// The command of that item, or an empty function when its window does not exist.
Command FindCommand(const QString& itemName);

// The window that shows a model R of the core and returns once the player closed it, with a
// result of type Result (void for most; Answer or bool for the end-of-battle dialogs).
template <class R, class Result = void>
struct DialogView {
  using Show = std::function<Result(R& model, QWidget* parent)>;
  static Show& Handler() {
    static Show show;
    return show;
  }
};
template <class R, class Result = void>
bool RegisterDialogView(typename DialogView<R, Result>::Show show) {
  DialogView<R, Result>::Handler() = std::move(show);
  return true;
}

// One picture of `--screenshots DIR`: shoot opens the window on the session's game and writes it
// with session.Save(widget, className). Ordered by order, then class name.
struct ScreenshotRegistration {
  int order = 0;
  QString className;
  std::function<void(ScreenshotSession&)> shoot;
};
bool RegisterScreenshot(ScreenshotRegistration registration);
std::vector<ScreenshotRegistration> ScreenshotRegistrations();

}  // namespace marevast::ui
