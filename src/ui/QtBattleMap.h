// The battlefield: a permanent always-on-top window, shown only while a tactical battle is on.
// A 28-pixel tool panel of eight speed buttons above the field of 14 x 12 squares of 32 x 32
// pixels (square (x, y) at pixel x * 32, y * 32 + 30). The battle's model is TBattleMap
// (combat/TBattleMap.h), the game session's battlefield: this window forwards every click and button
// to them and paints the field from the battle map, the cursor square and the squares the rules
// highlight.
//
// Pictures: BatMapList (17 frames: the 15 unit pictures, the empty field, the cursor) is cut from
// the sheet once; UnitsList (the 15 unit pictures in the attacker's colours, then in the
// defender's) is made again whenever a battle opens. The cursor and the highlights are drawn
// over a square's picture as source AND NOT screen, so the square shows in negative inside the
// cursor's black frame.
//
// A repaint only draws: it never selects the cursor's unit again (which would re-order an attack
// or rewrite the information window); the information text stays as the last click left it.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>

#include "combat/TBattleMap.h"
#include "ui/GameWindows.h"

class QToolButton;

namespace marevast::ui {

class QtPremierForm;

class QtBattleMap : public QWidget, public BattlefieldWindow {
  Q_OBJECT

 public:
  static constexpr int clientwidth = 448, clientheight = 414;
  static constexpr int fieldtop = 30, squaresize = 32;
  static constexpr int helpcontext = 4;
  static constexpr int fieldpicture = 15, cursorpicture = 16;

  // The tool panel, from the left.
  enum Button {
    sb_unitmoves,
    sb_friendlyunits,
    sb_enemyunits,
    sb_cancel,
    sb_endturn,
    sb_pauses,
    sb_compgen,
    sb_surrender,
    buttoncount
  };

  explicit QtBattleMap(QtPremierForm& form);

  // BattlefieldWindow: the main window's StartBattle calls Begin and Begun; the frontend forwards
  // the rest.
  QWidget* Widget() override { return this; }
  void Begin() override;
  // The human side's information window stands where the rules put it, beside the field.
  void Begun() override;
  void RedrawSquare(int x, int y) override;
  void SetCaption(const std::string& caption) override;
  void Highlight(int ax, int ay, int bx, int by) override;

  TBattleMap& Model() { return model_; }
  QToolButton* ToolButton(Button button) const { return buttons_[button]; }
  // The rectangle of a square in the client area.
  static QRect SquareRect(int x, int y) { return {x * squaresize, y * squaresize + fieldtop, squaresize, squaresize}; }
  // The picture a square shows now (with the cursor or a highlight when it has one).
  QPixmap SquarePicture(int x, int y) const;
  // "Change pauses": the delays dialog of the side on turn.
  void ChangePauses();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildToolPanel();
  // UnitsList for the two armies of the battle that opens.
  void BuildUnitsList();
  bool Marked(int x, int y) const;

  QtPremierForm& form_;
  TBattleMap& model_;
  std::array<QToolButton*, buttoncount> buttons_{};
  std::array<QPixmap, 17> batMapList_;
  std::array<QPixmap, 30> unitsList_;
  // The squares highlighted for the shot or fight being shown; a redraw takes a square's away.
  std::array<std::array<bool, battlerows>, battlecols> highlighted_{};
};

}  // namespace marevast::ui
