/*
 * Draws the unit map and passes the player's input to the model, which holds the rules. Clicks,
 * scrolling and mouse moves go to the model, and it answers through calls such as PrintMapSquare,
 * DrawSelectionMark, ButtonsChanged, OverlayChanged and ViewChanged. Those only record state and
 * ask for an update; the drawing itself happens in paintEvent, which puts squares first, then
 * selection marks, then the reach and the way. The view's origin is kept in the record of the
 * nation in shownfor_, which InitializeForm sets when the window is shown.
 */
#include "ui/QtUnitMap.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>

#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "ui/GameFont.h"
#include "ui/GameText.h"
#include "ui/HelpWindow.h"
#include "ui/QtPremierForm.h"
#include "ui/Screenshots.h"
#include "ui/ToolWindow.h"
#include "ui/WindowRegistry.h"
#include "views/WindowLayout.h"

namespace marevast::ui {

namespace {

// The order handler of each tool-bar button, in the buttons' order.
constexpr void (TUnitMap::*orders[TUnitMap::buttoncount])() = {
    &TUnitMap::SupplyArmy,         &TUnitMap::RecruitMercenaries,
    &TUnitMap::ArmyToArmyTransfer, &TUnitMap::SplitArmy,
    &TUnitMap::JoinArmies,         &TUnitMap::ChangeUnitDetails,
    &TUnitMap::DisbandArmy,        &TUnitMap::SupplyFleet,
    &TUnitMap::RepairFlt,          &TUnitMap::FleetToFleetTransfer,
    &TUnitMap::SplitFleet,         &TUnitMap::JoinFleets,
    &TUnitMap::ScuttleFleet,       &TUnitMap::Fortify,
    &TUnitMap::CancelSelection,
};

MouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    // A mouse button other than right and middle, such as a side button, counts as left.
    default: return MouseButton::Left;
  }
}

}  // namespace

QtUnitMap::QtUnitMap(QtPremierForm& form)
    : QWidget(&form, GameToolWindowFlags()), form_(form), model_(form.Session().UnitMap()) {
  form.Session().ShowUnitMapOn(this);
  setObjectName(QStringLiteral("TUnitMap"));
  setWindowTitle(QString::fromLatin1(TUnitMap::caption));
  SetHelpContext(this, TUnitMap::helpcontext);
  // Qt no longer clears the background, so paintEvent has to cover the exposed ground itself, the
  // black strip under the tool bar and the corner by the bars included.
  setAttribute(Qt::WA_OpaquePaintEvent);
  keys_ = new KeysToMainWindow(form, this);
  keys_->Watch(this);

  panel_ = AddToolBar(this);
  for (int b = 0; b < TUnitMap::buttoncount; ++b) {
    const TUnitMap::ToolButton& rule = model_.buttons[b];
    QToolButton* button = AddSpeedButton(panel_, rule.name, rule.hint, QStringLiteral(":/art/unitmap/buttons.png"), b);
    // Buttons stay hidden until ButtonsChanged places and shows those the model wants.
    button->hide();
    // One index picks the model's button, its picture and its handler, so the three orders must
    // agree. It is captured by value because the loop moves on.
    connect(button, &QToolButton::clicked, this, [&model = model_, b] { (model.*orders[b])(); });
    buttons_[b] = button;
  }

  scrollh_ = new QScrollBar(Qt::Horizontal, this);
  scrollh_->setObjectName(QStringLiteral("ScrollBarH"));
  scrollh_->setPageStep(10);
  scrollv_ = new QScrollBar(Qt::Vertical, this);
  scrollv_->setObjectName(QStringLiteral("ScrollBarV"));
  scrollv_->setPageStep(10);
  for (QScrollBar* bar : {scrollh_, scrollv_}) {
    keys_->Watch(bar);
    connect(bar, &QScrollBar::valueChanged, this, &QtUnitMap::Scrolled);
  }
  // The window manager sizes the window in whole squares as the player drags its border, down
  // to eight by eight squares (the sizes ResizeForm keeps).
  setBaseSize(barsize, TUnitMap::maptop + barsize);
  // Beyond the base size, which is just the bars and the ground above the map, width and height
  // grow by one square at a time.
  setSizeIncrement(TUnitMap::squaresize, TUnitMap::squaresize);
  setMinimumSize(TUnitMap::minclientwidth, TUnitMap::minclientheight);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("lbl_status"));
  status_->setFont(GameFont(9));
  status_->setStyleSheet(QStringLiteral("background: rgba(20, 20, 20, 200); color: white; padding: 1px 4px;"));
  // Clicks and moves over the status line reach the map underneath, so the squares it covers can
  // still be used.
  status_->setAttribute(Qt::WA_TransparentForMouseEvents);
  status_->hide();
  // Without tracking, moves arrive only while a button is held, and Hover would not follow the
  // mouse.
  setMouseTracking(true);
  // Comes last because resizeEvent lays out the tool bar, the bars and the status line, which must
  // exist by then.
  resize(model_.clientwidth, model_.clientheight);
}

// ---- Window events ----

void QtUnitMap::InitializeForm() {
  // Set first, since painting and SquareRect use it to find the view's origin.
  shownfor_ = form_.State().turn;
  model_.InitializeForm();
  // Snapped to whole squares by the resize.
  PlaceGameWindow(this, form_, {model_.left, model_.top, model_.clientheight, model_.clientwidth});
  LayOutControls();
  model_.PaintForm();
  // What the others did is announced where the player looks first.
  const GameState& s = form_.State();
  // The turn is tested before it serves as an index; a turn that is no valid nation counts as
  // having no reports.
  const std::size_t reports = ValidNation(s.turn) ? form_.Context().since[s.turn].entries.size() : 0;
  if (reports > 0)
    model_.SetStatus(std::to_string(reports) + (reports == 1 ? " report" : " reports") +
                     " since your last turn: Ctrl+T shows them.");
}

void QtUnitMap::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system, for instance when a minimized window is
  // restored, and must not set the window up again.
  if (!event->spontaneous()) InitializeForm();
  QWidget::showEvent(event);
}

void QtUnitMap::resizeEvent(QResizeEvent* event) {
  // The real size goes to the model, and ResizeForm snaps it to whole squares. If that changed it,
  // the snapped size is asked for and this call ends; the resize event that follows finds both
  // sizes equal and paints. ResizeForm must therefore leave a snapped size as it is, or the
  // requests would go on.
  model_.clientwidth = width();
  model_.clientheight = height();
  model_.ResizeForm();
  // The bars follow the window's edges at every size, also one the window manager keeps against
  // the snapped one asked for here (during a drag), so no strip of an older picture stays.
  LayOutControls();
  if (QSize(model_.clientwidth, model_.clientheight) != size()) {
    resize(model_.clientwidth, model_.clientheight);
    update();
    return;
  }
  if (isVisible()) model_.PaintForm();
  QWidget::resizeEvent(event);
}

void QtUnitMap::moveEvent(QMoveEvent* event) {
  model_.left = x();
  model_.top = y();
  QWidget::moveEvent(event);
}

void QtUnitMap::LayOutControls() {
  const int w = width(), h = height();
  panel_->setGeometry(0, 0, w, toolbarheight);
  scrollh_->setGeometry(0, h - barsize, w, barsize);
  // The vertical bar fills the height between the tool bar and the horizontal bar, ending at h -
  // barsize.
  scrollv_->setGeometry(w - barsize, toolbarheight, barsize, h - toolbarheight - barsize);
  PlaceStatusLine();
}

void QtUnitMap::paintEvent(QPaintEvent* event) {
  const GameState& s = form_.State();
  // The origin is that of the nation the window was opened for, not of the nation now moving, so
  // the view holds still during the others' turns.
  const TNation& n = s.nations[shownfor_];
  QPainter painter(this);
  // The corner between the two scroll bars.
  painter.fillRect(event->rect().intersected(QRect(width() - barsize, height() - barsize, barsize, barsize)),
                   palette().color(QPalette::Window));
  const QRect area = event->rect().intersected(MapArea());
  painter.fillRect(area.intersected(QRect(0, toolbarheight, width(), TUnitMap::maptop - toolbarheight)), Qt::black);
  // Nothing of the squares is exposed. An empty area ends here too, as its bottom is -1.
  if (area.bottom() < TUnitMap::maptop) return;
  constexpr int size = TUnitMap::squaresize;
  const int top = std::max(area.top(), TUnitMap::maptop) - TUnitMap::maptop;
  // Only squares touched by the exposed area are drawn. Offsets from squaresize to 2 * squaresize
  // - 1, for example, give row 1 alone.
  for (int j = top / size; j <= (area.bottom() - TUnitMap::maptop) / size; ++j)
    for (int i = area.left() / size; i <= area.right() / size; ++i) {
      const TCoords c{static_cast<int16_t>(n.viewx + i), static_cast<int16_t>(n.viewy + j)};
      // The view can reach past the edge of the map, and the map's data must not be read there.
      if (!OnMap(c)) {
        painter.fillRect(SquareRect(c), Qt::black);
        continue;
      }
      const QImage& picture = pictures_.Square(s, s.Square(c));
      const auto mark = FindMark(c);
      if (mark == marks_.end()) {
        painter.drawImage(SquareRect(c).topLeft(), picture);
        continue;
      }
      // The mark goes onto a copy, because the picture is shared by later paints. It is combined
      // as many times as DrawSelectionMark was called since the square was last printed.
      QImage marked = picture.copy();
      for (int k = 0; k < mark->second; ++k) CombineAndNot(marked, QPoint(0, 0), pictures_.SelectionMark());
      painter.drawImage(SquareRect(c).topLeft(), marked);
    }
  // Painted after the squares, which would otherwise cover it.
  PaintOverlay(painter, area);
}

void QtUnitMap::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  model_.UnitMapClick(ButtonOf(event->button()), model_.SquareAt(at.x(), at.y()));
}

// The wheel scrolls the map as many squares a notch as the desktop scrolls lines; with Shift, or
// a sideways wheel, it scrolls east and west.
void QtUnitMap::wheelEvent(QWheelEvent* event) {
  QPoint delta = event->angleDelta();
  if ((event->modifiers() & Qt::ShiftModifier) && delta.x() == 0) delta = QPoint(delta.y(), 0);
  // Touchpads and fine wheels send parts of a notch, so the turns are summed and the rest is kept.
  // With 120 to a notch, three turns of 50 make 150: one notch is used and 30 remain.
  wheelturned_ += delta;
  constexpr int notch = QWheelEvent::DefaultDeltasPerStep;
  const int notchesx = wheelturned_.x() / notch, notchesy = wheelturned_.y() / notch;
  wheelturned_ -= QPoint(notchesx * notch, notchesy * notch);
  const int squares = QApplication::wheelScrollLines();
  // A turn away from the player is positive and lowers the bar's value. setValue keeps within the
  // bar's range and, if the value changes, leads to Scrolled.
  if (notchesx) scrollh_->setValue(scrollh_->value() - notchesx * squares);
  if (notchesy) scrollv_->setValue(scrollv_->value() - notchesy * squares);
  event->accept();
}

void QtUnitMap::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // MapArea begins right under the tool bar, above the first row of squares, hence the second
  // test. The square -1, -1 tells the model that the mouse is on none.
  model_.Hover(MapArea().contains(at) && at.y() >= TUnitMap::maptop ? model_.SquareAt(at.x(), at.y())
                                                                    : TCoords{-1, -1});
  QWidget::mouseMoveEvent(event);
}

void QtUnitMap::leaveEvent(QEvent* event) {
  model_.Hover(TCoords{-1, -1});
  QWidget::leaveEvent(event);
}

void QtUnitMap::closeEvent(QCloseEvent* event) { CheckQuit(form_, event); }

void QtUnitMap::Scrolled() {
  // Both bars are connected here, so both positions are copied whichever one moved.
  model_.scrollh = scrollh_->value();
  model_.scrollv = scrollv_->value();
  model_.UnitMapScrolled();
}

// ---- The main window's calls ----

void QtUnitMap::StoreLayout() {
  // The window's place is read afresh into the model first, because StoreFormPosition takes it
  // from there.
  const WindowLayout place = LayoutOf(this);
  model_.left = place.left;
  model_.top = place.top;
  model_.clientwidth = place.clientwidth;
  model_.clientheight = place.clientheight;
  StoreFormPosition(form_.State(), model_);
}

void QtUnitMap::Refresh() {
  // A hidden window needs no painting; InitializeForm does it at the next show.
  if (isVisible()) model_.PaintForm();
}

void QtUnitMap::CloseForTurn() { model_.AllButtonsOff(); }

// Only the turn the window is open for redraws its squares: while the window stays up between a
// player's turns, the computer nations' moves are shown when the player's next turn opens.
void QtUnitMap::RedrawSquare(int x, int y) {
  const TCoords c{static_cast<int16_t>(x), static_cast<int16_t>(y)};
  if (isVisible() && form_.State().turn == shownfor_ && model_.SquareVisible(c)) PrintMapSquare(c);
}

// ---- What the rules draw ----

QRect QtUnitMap::SquareRect(TCoords c) const {
  const TNation& n = form_.State().nations[shownfor_];
  // The view's first square lies at x 0 and y maptop. With viewx 12, column 15 starts at 3 *
  // squaresize, and squares left of or above the view get places outside the map area.
  return QRect((c.xcrd - n.viewx) * TUnitMap::squaresize, (c.ycrd - n.viewy) * TUnitMap::squaresize + TUnitMap::maptop,
               TUnitMap::squaresize, TUnitMap::squaresize);
}

QRect QtUnitMap::MapArea() const {
  return QRect(0, toolbarheight, width() - barsize, height() - toolbarheight - barsize);
}

// Returns end() for a square without a mark. DrawSelectionMark raises the count of an existing
// entry, so a square appears once at most and the first match is enough.
std::vector<std::pair<TCoords, int>>::iterator QtUnitMap::FindMark(TCoords c) {
  return std::find_if(marks_.begin(), marks_.end(), [&](const auto& mark) { return mark.first == c; });
}

void QtUnitMap::RepaintSquares() {
  // Printing the whole map wipes the marks, so a mark that is to stay has to be drawn again after
  // this call.
  marks_.clear();
  overlay_ = OverlayRect();
  // The tool bar and the scroll bars repaint themselves when they change.
  update(MapArea());
}

void QtUnitMap::PrintMapSquare(TCoords c) {
  // Printing a square shows it bare, so its mark and count are dropped.
  if (const auto mark = FindMark(c); mark != marks_.end()) marks_.erase(mark);
  update(SquareRect(c));
}

// Counts the mark rather than painting it, so that paintEvent can repeat it whenever the square is
// exposed again.
void QtUnitMap::DrawSelectionMark(TCoords c) {
  const auto mark = FindMark(c);
  if (mark == marks_.end())
    marks_.emplace_back(c, 1);
  else
    ++mark->second;
  update(SquareRect(c));
}

void QtUnitMap::ButtonsChanged() {
  for (int b = 0; b < TUnitMap::buttoncount; ++b) {
    buttons_[b]->move(model_.buttons[b].left, 3);
    buttons_[b]->setVisible(model_.buttons[b].visible);
  }
}

// ---- The reach, the way and the status line ----

namespace {

// The fourth number is the opacity: a wash of 60 out of 255 leaves the squares well visible.
const QColor reachWash(255, 255, 255, 60), reachEdge(255, 214, 0), reachEdgeShadow(0, 0, 0, 150);
const QColor wayLine(255, 255, 255), wayShadow(0, 0, 0, 170), wayStopped(230, 30, 30);

// QRectF gives the true middle: 20 for a width of 40 from 0, where QRect's whole-number centre
// would be 19.
QPointF Centre(const QRect& square) { return QRectF(square).center(); }

}  // namespace

// The smallest rectangle round all that PaintOverlay may draw, cut to the map area. It is empty
// when there is no reach, no way and no blocked square.
QRect QtUnitMap::OverlayRect() const {
  QRect covered;
  for (TCoords c : model_.Reach().squares) covered |= SquareRect(c);
  const MovePath& way = model_.HoverPath();
  if (!way.steps.empty() || model_.HoverBlocked()) {
    covered |= SquareRect(model_.Hovered());
    covered |= SquareRect(model_.Reach().from);
    for (TCoords c : way.steps) covered |= SquareRect(c);
  }
  return covered.intersected(MapArea());
}

void QtUnitMap::PaintOverlay(QPainter& painter, const QRect& area) {
  const UnitReach& reach = model_.Reach();
  const MovePath& way = model_.HoverPath();
  if (reach.squares.empty() && way.steps.empty() && !model_.HoverBlocked()) return;
  painter.save();
  // Keeps wide lines and circles inside the exposed part of the map; the restore at the end lifts
  // the clip again.
  painter.setClipRect(area);
  // A light wash on every square reached, and a line round the whole reach (the unit's own square
  // counted in) so that its edge reads at a glance.
  auto inside = [&reach](int x, int y) {
    const TCoords c{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    return c == reach.from || reach.Contains(c);
  };
  for (TCoords c : reach.squares) {
    const QRect square = SquareRect(c);
    if (square.intersects(area)) painter.fillRect(square, reachWash);
  }
  // The whole dark outline is drawn before the yellow one. Drawing both square by square would let
  // one square's shadow cover its neighbour's yellow.
  for (const auto& [pen, inset] : {std::pair{QPen(reachEdgeShadow, 4), 2}, std::pair{QPen(reachEdge, 2), 2}}) {
    painter.setPen(QPen(pen.color(), pen.widthF(), Qt::SolidLine, Qt::SquareCap));
    for (TCoords c : reach.squares) {
      // The edge runs just inside the square: for a 40 pixel square at 0, from 1 to 37.
      const QRect square = SquareRect(c).adjusted(inset - 1, inset - 1, -inset, -inset);
      // The test is widened by 4 pixels because the thick pen reaches beyond the line it follows.
      if (!square.adjusted(-4, -4, 4, 4).intersects(area)) continue;
      // A side is drawn only where the neighbour is outside the reach, so the borders between
      // reached squares stay clear.
      if (!inside(c.xcrd, c.ycrd - 1)) painter.drawLine(square.topLeft(), square.topRight());
      if (!inside(c.xcrd, c.ycrd + 1)) painter.drawLine(square.bottomLeft(), square.bottomRight());
      if (!inside(c.xcrd - 1, c.ycrd)) painter.drawLine(square.topLeft(), square.bottomLeft());
      if (!inside(c.xcrd + 1, c.ycrd)) painter.drawLine(square.topRight(), square.bottomRight());
    }
  }
  const bool blocked = model_.HoverBlocked();
  if (!way.steps.empty() || blocked) {
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF line;
    // The line starts at the unit. If the way is blocked without a step, this is its only point
    // and no line is drawn.
    line << Centre(SquareRect(reach.from));
    for (TCoords c : way.steps) line << Centre(SquareRect(c));
    const QColor colour = way.arrives ? wayLine : wayStopped;
    if (line.size() > 1) {
      painter.setPen(QPen(wayShadow, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.drawPolyline(line);
      painter.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.drawPolyline(line);
      painter.setPen(QPen(wayShadow, 1));
      painter.setBrush(colour);
      // Starts at 1 so that the unit's own square gets no dot.
      for (int i = 1; i < line.size(); ++i) painter.drawEllipse(line[i], 3.5, 3.5);
      painter.setBrush(Qt::NoBrush);
    }
    // The square under the mouse gets a ring, or a red cross when it is blocked. The ring is white
    // even when a way that stops short is drawn in red.
    const QRectF target = QRectF(SquareRect(model_.Hovered())).adjusted(5, 5, -5, -5);
    if (!blocked) {
      painter.setPen(QPen(wayShadow, 5));
      painter.drawEllipse(target);
      painter.setPen(QPen(wayLine, 3));
      painter.drawEllipse(target);
    } else {
      for (const QPen& pen :
           {QPen(wayShadow, 6, Qt::SolidLine, Qt::RoundCap), QPen(wayStopped, 3.5, Qt::SolidLine, Qt::RoundCap)}) {
        painter.setPen(pen);
        painter.drawLine(target.topLeft(), target.bottomRight());
        painter.drawLine(target.topRight(), target.bottomLeft());
      }
    }
  }
  painter.restore();
}

void QtUnitMap::PlaceStatusLine() {
  const QRect map = MapArea();
  const int h = status_->sizeHint().height();
  // bottom() is the last row inside the map, hence the + 1: with a bottom of 439 and a height of
  // 20 the line covers 420 to 439.
  status_->setGeometry(map.left(), map.bottom() + 1 - h, map.width(), h);
}

void QtUnitMap::OverlayChanged() {
  const QRect now = OverlayRect();
  // The old and the new area are both repainted, or the last way drawn would stay on the map.
  update(overlay_ | now);
  overlay_ = now;
  const QString text = FromGameText(model_.StatusLine());
  if (text != status_->text()) status_->setText(text);
  status_->setVisible(!text.isEmpty());
  if (!text.isEmpty()) {
    // Placed after the text is set, because the height comes from the label's size hint.
    PlaceStatusLine();
    status_->raise();
  }
}

void QtUnitMap::ViewChanged() {
  // Without the blockers, setRange could undo the model's position. If the range shrank to 30
  // while the bar stood at 45, the bar would move to 30 and Scrolled would copy that into the
  // model before its own value is read below.
  const QSignalBlocker blockh(scrollh_), blockv(scrollv_);
  scrollh_->setRange(0, model_.ScrollHMax());
  scrollv_->setRange(0, model_.ScrollVMax());
  scrollh_->setValue(model_.scrollh);
  scrollv_->setValue(model_.scrollv);
}

namespace {

// The new window has the main window as its Qt parent, which deletes it.
const bool registered = RegisterGameWindow(
    {2, QStringLiteral("TUnitMap"), [](QtPremierForm& form) { form.Windows().unitMap = new QtUnitMap(form); }});

// The human nation's first army selected: the mark on its square and the army's buttons shown.
const bool shot = RegisterScreenshot({30, QStringLiteral("TUnitMap"), [](ScreenshotSession& session) {
                                        UnitMapWindow* window = session.Form().Windows().unitMap;
                                        if (!window) return;
                                        const GameState& s = session.Form().State();
                                        TUnitMap& model = window->Model();
                                        for (int a = 0; a < ArmiesInUse(s); ++a)
                                          if (s.armies[a].nat == s.turn && s.armies[a].under >= 0) {
                                            const TCoords c = s.armies[a].crds;
                                            // Puts the army in the middle of the view, but not
                                            // beyond the north or west edge. With 12 columns, an
                                            // army at column 30 gives 24, and one at column 4
                                            // gives 0 instead of -2.
                                            model.AreaMapClicked(std::max(0, c.xcrd - model.Cols() / 2),
                                                                 std::max(0, c.ycrd - model.Rows() / 2));
                                            model.UnitMapClick(MouseButton::Left, c);
                                            break;
                                          }
                                        session.Save(window->Widget(), QStringLiteral("TUnitMap"));
                                      }});

// The same army with its reach lit and the way to one of the farthest squares it reaches drawn, as
// the player sees them with the mouse resting there.
const bool reachShot =
    RegisterScreenshot({30, QStringLiteral("TUnitMap-reach"), [](ScreenshotSession& session) {
                          UnitMapWindow* window = session.Form().Windows().unitMap;
                          if (!window) return;
                          TUnitMap& model = window->Model();
                          const UnitReach& reach = model.Reach();
                          // This scene selects nothing itself. It uses the reach left by the
                          // selection above and saves no picture if there is none.
                          if (reach.squares.empty()) return;
                          // Far away, and off the straight lines so that the way bends.
                          auto score = [&](TCoords c) {
                            // Distance counts ten times as much as the smaller of the two offsets.
                            // Of two squares both at distance 5, one with offsets 5 and 3 scores
                            // 53 and one with 5 and 0 scores 50.
                            return SquareDistance(c, reach.from) * 10 +
                                   std::min(std::abs(c.xcrd - reach.from.xcrd), std::abs(c.ycrd - reach.from.ycrd));
                          };
                          const TNation& n = session.Form().State().nations[session.Form().State().turn];
                          std::vector<TCoords> seen;  // whole squares in the window
                          for (TCoords c : reach.squares)
                            if (c.xcrd >= n.viewx && c.xcrd < n.viewx + model.Cols() && c.ycrd >= n.viewy &&
                                c.ycrd < n.viewy + model.Rows())
                              seen.push_back(c);
                          if (seen.empty()) return;
                          const TCoords target = *std::max_element(
                              seen.begin(), seen.end(), [&](TCoords a, TCoords b) { return score(a) < score(b); });
                          model.Hover(target);
                          session.Save(window->Widget(), QStringLiteral("TUnitMap-reach"));
                          // Takes the way off again, so it does not appear in later pictures of
                          // this window.
                          model.Hover(TCoords{-1, -1});
                        }});

}  // namespace

}  // namespace marevast::ui
