// The unit map's selection and orders: what a click on a square with a mouse button does (select,
// move, attack, embark, land), the tool bar's state, and the order handlers of its buttons (and of
// the main window's Unit map menu), each with its checks and messages. The window draws the map
// and forwards its events here; the management dialogs it opens are run through a DialogRunner.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "maps/Reach.h"
#include "state/GameContext.h"
#include "views/UnitMapSelection.h"

namespace marevast {

class DialogRunner;

// The figures of an attack, one line for the attack's confirmation and the status line: the
// army's troops and assault strength against a city's defence and walls, or the troops of two
// armies, or the ships of two fleets; empty when there is no such attack.
std::string AttackOdds(const GameState& s, int army, int16_t code, TCoords target);
std::string FleetAttackOdds(const GameState& s, int fleet, int enemy);

// What the window does for the rules: redraw squares and the selection mark, show the buttons.
class UnitMapView {
 public:
  virtual ~UnitMapView() = default;
  virtual void RepaintSquares() {}            // every visible square
  virtual void PrintMapSquare(TCoords) {}     // one square (which also removes the mark)
  virtual void DrawSelectionMark(TCoords) {}  // the mark on a visible square
  virtual void ButtonsChanged() {}            // the tool bar's buttons changed
  virtual void ViewChanged() {}               // viewx/viewy or the scroll bars changed
  virtual void OverlayChanged() {}            // the reach, the way or the status line changed
};

class TUnitMap {
 public:
  static constexpr const char* caption = "Unit map";
  static constexpr int helpcontext = 3;
  static constexpr int squaresize = 32, maptop = 30;
  // The smallest client area ResizeForm keeps: eight by eight whole squares.
  static constexpr int minclientwidth = 271, minclientheight = 301;

  // The tool bar, in the order of the window's buttons.
  enum Button {
    sb_supplyarmy,
    sb_recruitmercs,
    sb_transferunit,
    sb_splitarmy,
    sb_joinarmies,
    sb_changeunit,
    sb_disbandarmy,
    sb_supplyfleet,
    sb_repairfleet,
    sb_transferships,
    sb_splitfleet,
    sb_joinfleets,
    sb_scuttle,
    sb_fortifycity,
    sb_cancel,
    buttoncount
  };
  struct ToolButton {
    const char* name;
    const char* hint;
    bool visible;
    int left;
  };

  TUnitMap(GameContext& ctx, UnitMapView& view, DialogRunner& dialogs);

  // Window geometry and view (per player: unitmappos, viewx, viewy).
  void InitializeForm();
  int Cols() const { return (clientwidth - 15) / squaresize; }
  int Rows() const { return (clientheight - 45) / squaresize; }
  void PaintForm();
  void ResizeForm();
  void UnitMapScrolled() { PaintForm(); }
  void AreaMapClicked(int x, int y);
  // The square under a point of the client area (x, y in pixels).
  TCoords SquareAt(int x, int y) const;
  bool SquareVisible(TCoords c) const;

  // Clicks and the selection.
  void UnitMapClick(MouseButton button, TCoords c);
  void SelectUnit(TCoords c);
  void CheckForMove(TCoords c);
  void MoveHumanArmy(TCoords c);
  void MoveHumanFleet(TCoords c);
  void UpdateUMSelection();
  void EndUMSelection();
  void CancelSelection() { EndUMSelection(); }

  // Tool bar states.
  void AllButtonsOff();
  void ArmyButtonsOn();
  void FleetButtonsOn();
  void CityButtonsOn();

  // What the player sees beside the pictures: the squares the selected army or fleet of the
  // nation on turn can reach with one move order, the way an order to the square under the mouse
  // would take (or that it cannot get there), and the status line. The marks are on until the
  // player turns them off (ShowReach); they go with the selection.
  void ShowReach(bool shown);
  bool ReachShown() const { return showreach_; }
  const UnitReach& Reach() const { return reach_; }
  // The mouse is over square c ((-1, -1): it left the map).
  void Hover(TCoords c);
  TCoords Hovered() const { return hovered_; }
  const MovePath& HoverPath() const { return hoverpath_; }
  // The square under the mouse is one the selected army or fleet is ordered to by a click, and the
  // order would not get it there.
  bool HoverBlocked() const { return hoverblocked_; }
  // The status line: why the last click gave no order, else what the way to the square under the
  // mouse says; empty when there is nothing to say.
  std::string StatusLine() const { return !reason_.empty() ? reason_ : hovertext_; }
  // A status line of the window's own (what the others did since the last turn, say), until the
  // next click.
  void SetStatus(const std::string& text);

  // Keyboard and pointing: the view centred on a square, and the army, fleet or city there
  // selected as a left click selects it.
  void CentreOn(TCoords c);
  void SelectAndCentre(TCoords c);
  void CentreOnSelection();
  // The next army or fleet of the nation on turn, after the one selected, that a move order can
  // still take somewhere; false (and a status line) when there is none.
  bool SelectNextUnitWithMoves();

  // Order handlers (tool bar and the main window's Unit map menu).
  void SupplyArmy();
  void RecruitMercenaries();
  void ArmyToArmyTransfer();
  void SplitArmy();
  void JoinArmies();
  void ChangeUnitDetails();
  void DisbandArmy();
  void SupplyFleet();
  void RepairFlt();
  void FleetToFleetTransfer();
  void SplitFleet();
  void JoinFleets();
  void ScuttleFleet();
  void Fortify();

  UnitMapSelection selected;
  std::array<ToolButton, buttoncount> buttons;
  int clientwidth = 264, clientheight = 364;
  int left = 0, top = 0;
  int scrollh = 0, scrollv = 0;  // scroll bar positions
  // The scroll bars' maxima: the view as far east and south as it goes, the last column (319)
  // and row (139) whole in the window.
  int ScrollHMax() const { return std::max(0, mapcols - Cols()); }
  int ScrollVMax() const { return std::max(0, maprows - Rows()); }
  static constexpr int mapcols = 320, maprows = 140;

 private:
  // Re-selects the selected square after a repaint: numbers, mark and buttons only; a repaint
  // never orders an attack or an embarkation.
  void Reselect();
  void Select(TCoords c, bool clicked);
  bool OwnArmy(int army) const;
  bool OwnFleet(int fleet) const;
  // "The army" of an army order: the army aboard the selected fleet, else the selected army.
  int16_t OrderArmy() const;
  bool AskOrAtWar(int owner, const char* question, const std::string& odds);
  void AfterDialog();
  // The army or fleet a transfer dialog left standing for the one it was opened for.
  void SelectAfterTransfer(int16_t army, int16_t fleet);
  // Open the transfer dialogs for the army or fleet (and its neighbour or the new one of a split).
  void TransferBetweenArmies(int16_t army);
  void TransferBetweenFleets(int16_t fleet);
  // The reach of what is selected now, worked out again only when the unit, its moves or the map
  // changed since the last time.
  void RefreshReach();
  void RefreshHover();
  void Say(std::string reason);
  // Why a click on c with the army or fleet that was to act (selarmy, selfleet) gave no order.
  std::string AttackRefused(int army, int fleet, TCoords c, int16_t code) const;
  std::string MoveRefused(TCoords c, int16_t code, int army, int fleet, TCoords before) const;

  GameContext& ctx_;
  UnitMapView& view_;
  DialogRunner& dialogs_;

  bool showreach_ = true;
  UnitReach reach_;
  uint64_t reachkey_ = 0;  // what the reach was worked out from
  TCoords hovered_{-1, -1};
  MovePath hoverpath_;
  bool hoverblocked_ = false;
  std::string hovertext_, reason_;
};

}  // namespace marevast
