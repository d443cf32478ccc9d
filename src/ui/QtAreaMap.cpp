/*
 * Shows the area map by handing window events, clicks and button presses to the model, whose
 * drawing comes back through DrawMap and DrawPoint into canvas_; paintEvent then merely copies the
 * canvas to the screen. Position and size travel both ways: the model's layout places the window
 * when it is shown, and move and resize events write the new values back. The canvas must have the
 * window's size before the model paints, so LayOutControls runs ahead of PaintForm.
 */
#include "ui/QtAreaMap.h"

#include <QCloseEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QToolButton>

#include "ui/HelpWindow.h"
#include "ui/MapArt.h"
#include "ui/QtPremierForm.h"
#include "ui/Screenshots.h"
#include "ui/ToolWindow.h"
#include "ui/WindowRegistry.h"

namespace marevast::ui {

namespace {

// PixelRect's right and bottom lie one past the last pixel, while a QRect made from two points
// includes both corners. Left 10 and right 18 thus become pixels 10 to 17, 8 wide.
QRect ToQRect(PixelRect r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

}  // namespace

QtAreaMap::QtAreaMap(QtPremierForm& form)
    : QWidget(&form, GameToolWindowFlags()), form_(form), model_(form.Session().AreaMap()) {
  // The frame follows the unit map's view only on the screen; a hidden map is drawn whole when shown.
  form.Session().ShowAreaMapOn(this, [this] { return isVisible(); });
  setObjectName(QStringLiteral("TAreaMap"));
  setWindowTitle(QString::fromLatin1(TAreaMap::caption));
  SetHelpContext(this, TAreaMap::helpcontext);
  // Qt need not clear the background before painting, since the canvas covers the whole window.
  setAttribute(Qt::WA_OpaquePaintEvent);
  keys_ = new KeysToMainWindow(form, this);
  keys_->Watch(this);

  for (int i = 0; i < 2; ++i)
    maps_[i] = ArtImage(QStringLiteral(":/art/areamap/MapsList.png"), i, QSize(maplength, mapheight));
  for (int i = 0; i < 10; ++i) points_[i] = ArtImage(QStringLiteral(":/art/areamap/PointsList.png"), i, QSize(8, 8));

  panel_ = AddToolBar(this);
  for (int b = 0; b < TAreaMap::buttoncount; ++b) {
    QToolButton* button = AddSpeedButton(panel_, TAreaMap::buttons[b].name, TAreaMap::buttons[b].hint,
                                         QStringLiteral(":/art/areamap/buttons.png"), b);
    button->move(3 + 24 * b, 3);  // 24 pixels apart from 3, as the unit map's buttons stand
    // b is captured by value, so each button keeps its own number after the loop ends.
    connect(button, &QToolButton::clicked, this, [this, b] { Pressed(b); });
    buttons_[b] = button;
  }
  resize(model_.layout.clientwidth, model_.layout.clientheight);
}

// The session's model is there with or without the window, so the window pointer is what decides.
TAreaMap* QtAreaMap::ModelOf(QtPremierForm& form) {
  return form.Windows().areaMap ? &form.Session().AreaMap() : nullptr;
}

void QtAreaMap::Pressed(int button) {
  switch (button) {
    case TAreaMap::sb_areatog: model_.ToggleMap(); break;
    case TAreaMap::sb_areacits: model_.ShowCities(); break;
    case TAreaMap::sb_areacap: model_.ShowCapital(); break;
    case TAreaMap::sb_areaarms: model_.ShowArmies(); break;
    case TAreaMap::sb_areaflts: model_.ShowFleets(); break;
    case TAreaMap::sb_areaalln: model_.ShowAll(); break;
    case TAreaMap::sb_findcity: UseFindCity(); break;
    // The subtraction turns a button number into a type number: sb_areali itself gives 0 and the
    // button after it 1. Any number not named above ends up here too.
    default: model_.ShowMercs(button - TAreaMap::sb_areali); break;  // the six mercenary buttons, in type order
  }
}

// Menu commands go through Pressed, so they do exactly what the tool bar does. A command's value
// is its button's number less one, as button 0 has no command: command 0 presses button 1. The
// assertion checks this shift at the first mercenary type, so an entry added ahead of it on one
// side alone stops the build. ShowAll is taken out before the shift is applied.
void QtAreaMap::Show(AreaMapCommand command) {
  static_assert(static_cast<int>(AreaMapCommand::LightInfantry) == TAreaMap::sb_areali - 1);
  if (command == AreaMapCommand::ShowAll) return Pressed(TAreaMap::sb_areaalln);
  // The commands follow the buttons after "Toggle colour", in order.
  Pressed(static_cast<int>(command) + 1);
}

// The search is started through the registered menu command, and nothing happens if none is
// registered under that name.
void QtAreaMap::UseFindCity() {
  if (const Command command = FindCommand(QStringLiteral("mn_Findcity"))) command(form_);
}

// ---- Window events ----

void QtAreaMap::InitializeForm() {
  // The model settles its layout first, then the window takes it. LayOutControls is called
  // outright because a window placed at the size it already has gets no resize event, and
  // PaintForm needs a canvas of the right size.
  model_.InitializeForm();
  PlaceGameWindow(this, form_, model_.layout);  // the first resize keeps it
  LayOutControls();
  model_.PaintForm();
}

void QtAreaMap::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored. They must not set up the map afresh.
  if (!event->spontaneous()) InitializeForm();
  QWidget::showEvent(event);
}

// ResizeForm may alter the size it is given. In that case the window is resized to the model's
// figures and this call returns unpainted; the resize event that follows does the painting once
// both sizes agree.
void QtAreaMap::resizeEvent(QResizeEvent* event) {
  model_.layout.clientwidth = width();
  model_.layout.clientheight = height();
  LayOutControls();
  model_.ResizeForm();
  if (QSize(model_.layout.clientwidth, model_.layout.clientheight) != size()) {
    resize(model_.layout.clientwidth, model_.layout.clientheight);
    return;
  }
  if (isVisible()) model_.PaintForm();
  QWidget::resizeEvent(event);
}

void QtAreaMap::moveEvent(QMoveEvent* event) {
  model_.layout.left = x();
  model_.layout.top = y();
  QWidget::moveEvent(event);
}

// The canvas is replaced just when the size changes, so a call at the same size keeps the picture.
// A new QImage holds undefined pixels, hence the fill.
void QtAreaMap::LayOutControls() {
  if (canvas_.size() != size()) {
    canvas_ = QImage(size(), QImage::Format_RGB32);
    canvas_.fill(palette().color(QPalette::Window));
  }
  panel_->setGeometry(0, 0, width(), toolbarheight);
}

void QtAreaMap::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), canvas_, event->rect());
}

// The point is counted from the window's top left corner, tool bar strip included, as are the
// rectangles given to DrawMap and DrawPoint.
void QtAreaMap::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  model_.AreaMapClick(at.x(), at.y());
}

void QtAreaMap::closeEvent(QCloseEvent* event) { CheckQuit(form_, event); }

// ---- The main window's and the unit map's calls ----

void QtAreaMap::StoreLayout() {
  model_.layout = LayoutOf(this);
  model_.StoreFormPosition();
}

// A hidden window can skip this, because showing it paints the map anyway.
void QtAreaMap::Refresh() {
  if (isVisible()) model_.PaintForm();
}

// ---- What the rules draw ----

void QtAreaMap::DrawMap(int image, PixelRect rect) {
  // The mask keeps the index at 0 or 1, whatever number comes in: 2 picks picture 0 and 3 picks
  // picture 1.
  StretchCombine(canvas_, ToQRect(rect), maps_[image & 1], RasterOp::Copy);
  update(ToQRect(rect));
}

void QtAreaMap::DrawPoint(int marker, PixelRect rect, RasterOp op) {
  // Markers outside 0 to 9 are ignored, which keeps the array access in range.
  if (marker < 0 || marker >= static_cast<int>(points_.size())) return;
  StretchCombine(canvas_, ToQRect(rect), points_[marker], op);
  update(ToQRect(rect));
}

namespace {

// The main window is the new window's parent and so deletes it.
const bool registered = RegisterGameWindow(
    {1, QStringLiteral("TAreaMap"), [](QtPremierForm& form) { form.Windows().areaMap = new QtAreaMap(form); }});

// Carthage's cities, then all armies, then the mercenary bands: markers by AND, NOT-OR, AND.
const bool shot = RegisterScreenshot({31, QStringLiteral("TAreaMap"), [](ScreenshotSession& session) {
                                        TAreaMap* model = QtAreaMap::ModelOf(session.Form());
                                        // The scene is left out if the area map window was not
                                        // created.
                                        if (!model) return;
                                        QWidget* window = session.Form().Windows().areaMap->Widget();
                                        // Showing comes first, since it initialises and paints the
                                        // map; the markers are then added to that picture.
                                        window->show();
                                        // This is a reference into the running game, so the nation
                                        // shown is changed for the armies alone and put back
                                        // straight after.
                                        TNation& n = session.Form().State().nations[session.Form().State().turn];
                                        const int16_t shown = n.shownat;
                                        model->ShowCities();
                                        n.shownat = TAreaMap::allnations;
                                        model->ShowArmies();
                                        n.shownat = shown;
                                        model->ShowMercsAll();
                                        session.Save(window, QStringLiteral("TAreaMap"));
                                      }});

}  // namespace

}  // namespace marevast::ui
