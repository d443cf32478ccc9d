// The calls the rules make into the game's windows: redraws, the information window, the game
// windows opened, closed and refreshed, the nations' menu items and buttons, the turn's title and
// menus, the cursor, the hints and the main window's place on the screen.
//
// These only change what is shown, so each has an empty default: a frontend without windows has
// nothing to do for them and nobody is answered for. The two screen measures default to the
// smallest screen the game is laid out for.
#pragma once

#include <cstdint>
#include <string>

namespace marevast {

class WindowManagement {
 public:
  virtual ~WindowManagement() = default;

  // A square of the strategic map changed and is redrawn if visible.
  virtual void RedrawSquare(int /*x*/, int /*y*/) {}
  // The information window's text (infolines) changed and is printed.
  virtual void PrintInfo() {}
  // The news list is shown in the information window.
  virtual void ShowNews() {}

  virtual void RefreshForms() {}
  virtual void OpenAllForms() {}
  virtual void CloseAllForms() {}
  virtual void EnableNation(int /*nation*/) {}
  virtual void DisableNation(int /*nation*/) {}
  // The nation becomes the one selected for display (the rules set shownat): its Nations menu
  // item is ticked, its button pressed, and the information window shows its status.
  virtual void SelectNation(int /*nation*/) {}
  virtual void SetTurnTitle(const std::string& /*caption*/) {}
  virtual void TurnMenusOff() {}
  // The hourglass while the computer plays, the arrow otherwise.
  virtual void SetBusyCursor(bool /*busy*/) {}
  // The application's hint display and the tick of "Show hints".
  virtual void SetHints(bool /*shown*/) {}

  // Height of the screen in pixels (the new-game window layout depends on it).
  virtual int ScreenHeight() const { return 768; }
  // Top of the main window's client area on the screen.
  virtual int MainClientTop() const { return 22; }
  // The main window's left, top, client height and client width, written into mainpos before a
  // game is saved; a frontend without a main window leaves mainpos as it is.
  virtual void StoreMainWindowPos(int16_t (&/*mainpos*/)[4]) {}
  // A loaded game moves and sizes the main window from its mainpos.
  virtual void PlaceMainWindow(const int16_t (&/*mainpos*/)[4]) {}
};

}  // namespace marevast
