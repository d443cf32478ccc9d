// The game windows the main window drives: the three always-on-top tool windows shown during a
// human turn (area map, unit map, information) and the battlefield. Each window implements its
// interface here and attaches itself to the main window when it is created (WindowRegistry.h);
// the main window and the Qt frontend talk to whichever windows exist. The windows own no game:
// each shows its model, which the main window's game session holds (session/GameSession.h).
#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

namespace marevast {
class TUnitMap;
}

namespace marevast::ui {

// A tool window opened around each human turn. Between two turns of the same player it stays on
// the screen (CloseForTurn does not hide it); the main window hides it when another player's turn,
// a battle or no game follows.
class GameToolWindow {
 public:
  virtual ~GameToolWindow() = default;
  virtual QWidget* Widget() = 0;
  // Shown for the nation on turn, placed from that nation's stored layout; a window still on the
  // screen from that player's last turn is set up anew where it stands (ShowAgain).
  void OpenForTurn() {
    if (Widget()->isVisible())
      ShowAgain();
    else
      Widget()->show();
  }
  // The player's turn is over; what the window offers for the turn goes off.
  virtual void CloseForTurn() {}
  // What showing the window does, for a window that is shown already.
  virtual void ShowAgain() {}
  // Writes left, top, client height and client width into the nation on turn's record.
  virtual void StoreLayout() {}
  // Repaints after a dialog's OK or a change the rules report (RefreshForms).
  virtual void Refresh() { Widget()->update(); }
  // A square of the strategic map changed.
  virtual void RedrawSquare(int /*x*/, int /*y*/) {}
};

// The area map's display commands (its menu items and the main window's Ctrl keys).
enum class AreaMapCommand {
  ShowCities,
  ShowCapital,
  ShowArmies,
  ShowFleets,
  ShowAll,
  LightInfantry,
  HeavyInfantry,
  Archers,
  LightCavalry,
  HeavyCavalry,
  AllMercenaries,
};

class AreaMapWindow : public GameToolWindow {
 public:
  virtual void Show(AreaMapCommand command) = 0;
  // The nation selected for display changed (the map draws its cities, armies and fleets).
  virtual void NationSelected(int /*nation*/) {}
};

class UnitMapWindow : public GameToolWindow {
 public:
  // The unit map's selection and orders; the Unit map menu calls its order handlers.
  virtual TUnitMap& Model() = 0;
};

class InformationWindow : public GameToolWindow {
 public:
  // The information text (infolines) changed.
  virtual void PrintInfo() = 0;
  // The news list is shown.
  virtual void ShowNews() = 0;
  // The page of what the others did since the last turn of the nation on turn is shown.
  virtual void ShowSinceLastTurn() {}
  // A left click on the window since the last call (it hands a battle back to the player).
  virtual bool TakeLeftClick() { return false; }
};

class BattlefieldWindow {
 public:
  virtual ~BattlefieldWindow() = default;
  virtual QWidget* Widget() = 0;
  // The battle set up by the rules begins (or a loaded one resumes): the field is shown before the
  // session's battlefield starts it (the computer sides play on the screen), and Begun follows.
  virtual void Begin() = 0;
  virtual void Begun() {}
  virtual void RedrawSquare(int /*x*/, int /*y*/) {}
  virtual void SetCaption(const std::string& /*caption*/) {}
  virtual void Highlight(int /*ax*/, int /*ay*/, int /*bx*/, int /*by*/) {}
};

// Whichever of them exist; owned by the main window as its children.
struct GameWindows {
  AreaMapWindow* areaMap = nullptr;
  UnitMapWindow* unitMap = nullptr;
  InformationWindow* information = nullptr;
  BattlefieldWindow* battleMap = nullptr;
};

}  // namespace marevast::ui
