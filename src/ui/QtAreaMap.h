// The area map window: the whole strategic map scaled to the window, the frame of the unit map's
// view and the markers its tool bar (and the main window's Area map menu) asks for. A thin view
// over the area map's model (TAreaMap), which keeps the display list, the scaling and the
// frame; this window combines the pictures they name with its backing image by the raster
// operation they give (COPY, AND, NOT-OR, XOR) and copies that image to the screen.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>

#include "ui/GameWindows.h"
#include "views/TAreaMap.h"

class QFrame;
class QToolButton;

namespace marevast::ui {

class KeysToMainWindow;
class QtPremierForm;

class QtAreaMap : public QWidget, public AreaMapWindow, public AreaMapView {
  Q_OBJECT

 public:
  static constexpr int toolbarheight = 28;

  explicit QtAreaMap(QtPremierForm& form);

  // The area map's model of the main window's game, or null when the window does not exist.
  static TAreaMap* ModelOf(QtPremierForm& form);
  TAreaMap& Model() { return model_; }

  // AreaMapWindow
  QWidget* Widget() override { return this; }
  void Show(AreaMapCommand command) override;
  void StoreLayout() override;
  void Refresh() override;
  void ShowAgain() override { InitializeForm(); }

  // "Find a city" (modal).
  void UseFindCity();

  // AreaMapView
  void DrawMap(int image, PixelRect rect) override;
  void DrawPoint(int marker, PixelRect rect, RasterOp op) override;

  QToolButton* Button(TAreaMap::Button b) const { return buttons_[b]; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void InitializeForm();
  void LayOutControls();
  void Pressed(int button);

  QtPremierForm& form_;
  TAreaMap& model_;                // the game session's
  std::array<QImage, 2> maps_;     // MapsList
  std::array<QImage, 10> points_;  // PointsList
  QImage canvas_;
  QFrame* panel_ = nullptr;
  std::array<QToolButton*, TAreaMap::buttoncount> buttons_{};
  KeysToMainWindow* keys_ = nullptr;
};

}  // namespace marevast::ui
