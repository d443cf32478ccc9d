// The unit map window: the part of the strategic map the player works on, 32 pixels a square
// below a tool bar of 15 order buttons, with scroll bars on the right and at the bottom. It is a
// thin view over the unit map's model (TUnitMap): a click becomes a square and a mouse
// button for UnitMapClick, a button press calls its order handler, and the rules tell it which
// squares to draw, where the selection mark goes and which buttons show.
//
// Each paint draws the squares it covers straight from the cached pictures (a canvas of the whole
// window between the rules and the screen cost a second copy of every pixel). The selection mark,
// which the rules combine with what a square shows (source AND NOT destination), is kept as how
// often it was combined on each square since that square was last printed, and combined as the
// square is painted.
//
// Over the pictures, never into them, it draws the reach of the selected army or fleet (a light
// wash on every square one move order can take it to) and the way to the square under the mouse
// (a line through the squares it would step on, a ring where it arrives, a red cross where it
// cannot). A status line at the foot of the map says why a click gave no order; it lets clicks
// through to the map and is hidden while it has nothing to say.
#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <array>
#include <utility>
#include <vector>

#include "ui/GameWindows.h"
#include "ui/MapArt.h"
#include "views/TUnitMap.h"

class QFrame;
class QLabel;
class QScrollBar;
class QToolButton;

namespace marevast::ui {

class KeysToMainWindow;
class QtPremierForm;

class QtUnitMap : public QWidget, public UnitMapWindow, public UnitMapView {
  Q_OBJECT

 public:
  static constexpr int toolbarheight = 28, barsize = 15;

  explicit QtUnitMap(QtPremierForm& form);

  // UnitMapWindow
  QWidget* Widget() override { return this; }
  TUnitMap& Model() override { return model_; }
  void StoreLayout() override;
  // The command buttons go off at the end of the turn.
  void CloseForTurn() override;
  void ShowAgain() override { InitializeForm(); }
  // A hidden window has nothing to repaint (a repaint also stores the view it shows).
  void Refresh() override;
  void RedrawSquare(int x, int y) override;

  // UnitMapView: what the rules ask to be drawn.
  void RepaintSquares() override;
  void PrintMapSquare(TCoords c) override;
  void DrawSelectionMark(TCoords c) override;
  void ButtonsChanged() override;
  void ViewChanged() override;
  void OverlayChanged() override;

  // The client rectangle of a square of the map (it may lie partly outside the window).
  QRect SquareRect(TCoords c) const;
  // The part of the window the squares are drawn in: below the tool bar, beside the scroll bars.
  QRect MapArea() const;
  QToolButton* Button(TUnitMap::Button b) const { return buttons_[b]; }
  QLabel* StatusLine() const { return status_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void InitializeForm();
  void LayOutControls();
  void Scrolled();
  std::vector<std::pair<TCoords, int>>::iterator FindMark(TCoords c);
  // The reach and the way, over the squares already painted in area.
  void PaintOverlay(QPainter& painter, const QRect& area);
  // The window rectangle the reach and the way cover now.
  QRect OverlayRect() const;
  void PlaceStatusLine();

  QtPremierForm& form_;
  TUnitMap& model_;  // the game session's
  MapPictures pictures_;
  std::vector<std::pair<TCoords, int>> marks_;  // squares with the selection mark, how often combined
  QFrame* panel_ = nullptr;
  std::array<QToolButton*, TUnitMap::buttoncount> buttons_{};
  QScrollBar* scrollh_ = nullptr;
  QScrollBar* scrollv_ = nullptr;
  KeysToMainWindow* keys_ = nullptr;
  // The nation whose view the window shows: the one it was last opened for, also while it stays
  // up between that player's turns and the computer nations play.
  int shownfor_ = 0;
  QPoint wheelturned_;  // what the wheel turned less the whole notches already scrolled
  QLabel* status_ = nullptr;
  QRect overlay_;  // what the reach and the way covered when last drawn
};

}  // namespace marevast::ui
