/*
 * Draws the information window from a model that holds the text as positioned pieces, together
 * with the scroll bars' state and the window's layout. Window events and calls from outside change
 * the model first; Sync then brings the scroll bars into line and asks for a repaint, and
 * paintEvent draws whatever pieces the model holds. A list for the events since the last turn lies
 * over the same area and is shown or hidden as a whole. It must be hidden before other text is
 * printed, or it would cover it.
 */
#include "ui/QtInformation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolTip>
#include <utility>

#include "state/BlockQueries.h"
#include "state/Geometry.h"
#include "state/SharedOps.h"
#include "ui/GameFont.h"
#include "ui/GameText.h"
#include "ui/HelpWindow.h"
#include "ui/PendingInput.h"
#include "ui/QtPremierForm.h"
#include "ui/Screenshots.h"
#include "ui/ToolWindow.h"
#include "ui/WindowRegistry.h"
#include "views/Information.h"
#include "views/SinceLastTurnPage.h"
#include "views/TUnitMap.h"

namespace marevast::ui {

QtInformation::QtInformation(QtPremierForm& form)
    : QWidget(&form, GameToolWindowFlags()),
      form_(form),
      model_(form.Session().Information()),
      textfont_(GameFont(TInformation::textfontsize)),
      erasefont_(GameFont(TInformation::erasefontsize)) {
  setObjectName(QStringLiteral("TInformation"));
  setWindowTitle(QString::fromLatin1(TInformation::caption));
  SetHelpContext(this, TInformation::helpcontext);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);
  form.Session().ShowInformationOn(this);
  keys_ = new KeysToMainWindow(form, this);
  keys_->Watch(this);

  scrollv_ = new QScrollBar(Qt::Vertical, this);
  scrollv_->setObjectName(QStringLiteral("ScrollBarV"));
  scrollh_ = new QScrollBar(Qt::Horizontal, this);
  scrollh_->setObjectName(QStringLiteral("ScrollBarH"));
  // The bars lie over the area where the parent paints its text, so they fill their own
  // background. Both report to the same slot, which reads the two positions together.
  for (QScrollBar* bar : {scrollh_, scrollv_}) {
    bar->setAutoFillBackground(true);
    keys_->Watch(bar);
    connect(bar, &QScrollBar::valueChanged, this, &QtInformation::Scrolled);
  }
  since_ = new QListWidget(this);
  since_->setObjectName(QStringLiteral("lbx_since"));
  since_->setFont(textfont_);
  since_->setFrameShape(QFrame::NoFrame);
  since_->setStyleSheet(QStringLiteral("QListWidget { background: white; color: black; }"));
  since_->hide();
  keys_->Watch(since_);
  // Each item carries its map square as a point, put there by ShowSinceLastTurn; a negative x
  // means there is no place to go to. The unit map window must exist before its model is asked to
  // centre.
  connect(since_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const QPoint square = item->data(Qt::UserRole).toPoint();
    if (form_.Windows().unitMap && square.x() >= 0)
      form_.Session().UnitMap().CentreOn(TCoords{int16_t(square.x()), int16_t(square.y())});
  });
  resize(model_.layout.clientwidth, model_.layout.clientheight);
}

// Every repaint measures each line it lays out, and the start of a turn lays the news and the
// nation's status out several times over: the widths are kept, the text shaping was most of the
// time from a human turn's end to the next.
int QtInformation::TextWidth(std::string_view text) const {
  // Widths are kept by text alone, which is right only while textfont_ stays as the constructor
  // set it; a change of font would have to clear the map.
  const std::string key(text);
  if (const auto known = widths_.find(key); known != widths_.end()) return known->second;
  // The store is emptied outright when full, which bounds its size without tracking use. Lines
  // still on show are simply measured again.
  if (widths_.size() >= maxwidthskept) widths_.clear();
  const int width = QFontMetrics(textfont_).horizontalAdvance(FromGameText(text));
  widths_.emplace(key, width);
  return width;
}

// ---- Window events ----

void QtInformation::InitializeForm() {
  model_.InitializeForm();
  // The scroll bars are set for the stored size already; placing the window changes nothing more.
  placing_ = true;
  // Placing the window can set off resizeEvent. placing_ keeps that event from calling ResizeForm
  // on the model, while the layout's size is still recorded.
  PlaceGameWindow(this, form_, model_.layout);
  placing_ = false;
  model_.PaintForm();
  HideSincePage();
  Sync();
}

void QtInformation::showEvent(QShowEvent* event) {
  // A spontaneous show comes from the window system, as when a minimised window is restored, and
  // leaves the contents alone. A show made by the program sets the form up afresh, which also
  // hides the list of events.
  if (!event->spontaneous()) InitializeForm();
  QWidget::showEvent(event);
}

void QtInformation::resizeEvent(QResizeEvent* event) {
  model_.layout.clientwidth = width();
  model_.layout.clientheight = height();
  if (!placing_) model_.ResizeForm();
  Sync();
  QWidget::resizeEvent(event);
}

// x() and y() give the corner of the window with its frame, while the size recorded in resizeEvent
// is that of the client area.
void QtInformation::moveEvent(QMoveEvent* event) {
  model_.layout.left = x();
  model_.layout.top = y();
  QWidget::moveEvent(event);
}

void QtInformation::closeEvent(QCloseEvent* event) { CheckQuit(form_, event); }

// Tooltips are found by hit testing, since the texts are painted and not widgets. A piece under
// the pointer without a tip does not end the search. Passing the piece's rectangle to showText
// makes the tip vanish when the pointer leaves that text; where nothing matches, an old tip is
// hidden and the event ignored.
bool QtInformation::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  for (const InfoPiece& piece : model_.pieces) {
    const QRect area(piece.x, piece.y, TextWidth(piece.text), TInformation::lineheight);
    if (!area.contains(help->pos())) continue;
    if (const std::string tip = AbbreviationTip(piece.text); !tip.empty()) {
      QToolTip::showText(help->globalPos(), QString::fromStdString(tip), this, area);
      return true;
    }
  }
  QToolTip::hideText();
  event->ignore();
  return true;
}

// Takes both positions whichever bar moved, lets the model lay the text out for them, then copies
// the model's state back in case it differs from what the bars showed.
void QtInformation::Scrolled() {
  model_.scrollh.SetPosition(scrollh_->value());
  model_.scrollv.SetPosition(scrollv_->value());
  model_.FormScrolled();
  Sync();
}

void QtInformation::Sync() {
  // Setting a range or value can emit valueChanged, which would lead to Scrolled and back into
  // Sync. The blockers stop that until this method returns.
  const QSignalBlocker blockh(scrollh_), blockv(scrollv_);
  const int w = width(), h = height(), bar = TInformation::barsize;
  const std::pair<QScrollBar*, const ScrollBarState*> bars[] = {{scrollh_, &model_.scrollh},
                                                                {scrollv_, &model_.scrollv}};
  for (auto [widget, state] : bars) {
    // The range goes first because setValue clips to the range in force: going from 0..10 to 0..50
    // with position 40, setting the value first would leave the bar at 10.
    widget->setRange(state->min, state->max);
    widget->setPageStep(state->largechange);
    widget->setValue(state->position);
    widget->setVisible(state->visible);
  }
  // The bottom bar runs the whole width; the right one stands above it.
  scrollh_->setGeometry(0, h - bar, w, bar);
  // For a bar 16 thick in a window 300 high, the right bar is 284 high while the bottom one shows
  // and 300 when it is hidden.
  scrollv_->setGeometry(w - bar, 0, bar, h - (model_.scrollh.visible ? bar : 0));
  since_->setGeometry(0, 0, w, h);
  update();
}

// All erased rows are filled before any text is drawn, so an erasure cannot wipe out a piece.
// Their width is that of the model's blank line in erasefont_, not in the text font.
void QtInformation::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int erasewidth = QFontMetrics(erasefont_).horizontalAdvance(QString::fromLatin1(model_.blankline.c_str()));
  const int eraseheight = QFontMetrics(erasefont_).height();
  for (const InfoErase& row : model_.erased) painter.fillRect(row.x, row.y, erasewidth, eraseheight, Qt::white);
  painter.setFont(textfont_);
  const int ascent = QFontMetrics(textfont_).ascent();
  for (const InfoPiece& piece : model_.pieces) {
    painter.setPen(piece.red ? QColor(0xFF, 0, 0) : QColor(0, 0, 0));
    // A piece's y is the top of its line, but drawText expects the baseline, so the ascent is
    // added: y 40 with an ascent of 12 draws at 52. The tooltip test uses the same top without it.
    painter.drawText(piece.x, piece.y + ascent, FromGameText(piece.text));
  }
}

// ---- The main window's and the frontend's calls ----

void QtInformation::StoreLayout() {
  // The layout is read from the window itself just before the model stores it, so the stored
  // position is the current one.
  model_.layout = LayoutOf(this);
  model_.StoreFormPosition();
}

// Unlike PrintInfo and ShowNews, this leaves the list of events up if it is showing; only the text
// beneath is laid out again.
void QtInformation::Refresh() {
  model_.PaintForm();
  Sync();
}

void QtInformation::PrintInfo() {
  HideSincePage();
  model_.PrintInfo();
  Sync();
}

void QtInformation::ShowNews() {
  HideSincePage();
  model_.PrintNews();
  Sync();
}

// Rebuilds the list from the game's present state on each call and lays it over the whole window,
// scroll bars included. The model's pieces are untouched, so hiding the list brings the former
// text back.
void QtInformation::ShowSinceLastTurn() {
  since_->clear();
  for (const SinceLastTurnPage::Line& line : MakeSinceLastTurnPage(form_.Context()).lines) {
    // Giving the list as parent appends the item and makes the list its owner; clear() deletes it
    // on the next call.
    auto* item = new QListWidgetItem(FromGameText(line.text), since_);
    item->setData(Qt::UserRole, QPoint(line.crds.xcrd, line.crds.ycrd));
    if (line.heading || line.hint) {
      item->setForeground(line.heading ? QColor(0xFF, 0, 0) : QColor(0x70, 0x70, 0x70));
      // Enabled without being selectable, so headings and hints cannot be highlighted like events.
      // A line marked as both takes the heading's red.
      item->setFlags(Qt::ItemIsEnabled);
    } else if (line.crds.xcrd >= 0) {
      item->setToolTip(QStringLiteral("Click to see it on the unit map"));
    }
  }
  since_->setGeometry(0, 0, width(), height());
  since_->show();
  since_->raise();
}

void QtInformation::HideSincePage() { since_->hide(); }

// Asked by QtFrontend::ComputerGeneralInterrupted to learn whether the player wants to stop the
// general.
bool QtInformation::TakeLeftClick() { return TakeLeftPress(this); }

namespace {

const bool registered = RegisterGameWindow({3, QStringLiteral("TInformation"), [](QtPremierForm& form) {
                                              // The pointer stored here is what the frontend tests
                                              // before each call, so those calls do nothing until
                                              // the window has been created.
                                              form.Windows().information = new QtInformation(form);
                                            }});

// The status of the human nation, as a player sees it on opening the game.
const bool shot = RegisterScreenshot({33, QStringLiteral("TInformation"), [](ScreenshotSession& session) {
                                        InformationWindow* window = session.Form().Windows().information;
                                        if (!window) return;
                                        // Showing a hidden window runs InitializeForm, which lays
                                        // out the text anew, so the status is written only
                                        // afterwards.
                                        window->Widget()->show();
                                        ShowNationStatus(session.Form().Context(), session.Form().State().turn);
                                        session.Save(window->Widget(), QStringLiteral("TInformation"));
                                      }});

// "Since your last turn" after a turn of the others, staged on a copy of the game: the two foreign
// armies nearest to Carthage's cities march up to them, a city falls and an army is destroyed.
const bool sinceShot = RegisterScreenshot(
    {33, QStringLiteral("TInformation-since"), [](ScreenshotSession& session) {
       InformationWindow* window = session.Form().Windows().information;
       if (!window) return;
       GameContext& ctx = session.Form().Context();
       // The staging below writes to the form's own context, which is why this copy is assigned
       // back at the end.
       const GameContext saved = ctx;
       GameState& s = ctx.state();
       const int me = s.turn;
       BeginSinceLastTurn(ctx, me);
       int marched = 0;
       // Armies are tried in index order until two have moved. The first own city within a
       // distance of 12 that has a free square decides where an army goes.
       for (int a = 0; a < ArmiesInUse(s) && marched < 2; ++a) {
         TArmy& army = s.armies[a];
         if (army.nat == me || army.nat < 0 || army.under < 0) continue;
         for (int c = 0; c < citycount; ++c) {
           if (s.cities[c].nat != me || SquareDistance(s.cities[c].crds, army.crds) > 12) continue;
           TCoords beside = s.cities[c].crds;
           NearSquare(s, beside, true);
           // A negative x from NearSquare means no square was found, so the next city is tried.
           if (beside.xcrd < 0) continue;
           // The order matters: the old square gets back what the army stood on, the army moves,
           // and the new square's content is saved in under before SetArmySquare marks the army
           // there.
           s.Square(army.crds) = army.under;
           army.crds = beside;
           army.under = s.Square(beside);
           SetArmySquare(ctx, a);
           ++marched;
           break;
         }
       }
       // Only news is added here; the city keeps its owner. The first city held by a nation other
       // than the player's and that of city 0 supplies both events: city 0's nation takes it, then
       // loses an army to its nation.
       for (int c = 0; c < citycount; ++c)
         if (s.cities[c].nat >= 0 && s.cities[c].nat != me && s.cities[c].nat != s.cities[0].nat) {
           const std::string place(Text(s.cities[c].name));
           AddNews(ctx, {NewsKind::CityCaptured, s.cities[0].nat, s.cities[c].nat, static_cast<int16_t>(c)},
                   place + "   (" + std::string(Text(s.nations[s.cities[c].nat].name)) + ")  falls to " +
                       std::string(Text(s.nations[s.cities[0].nat].name)) + ".");
           NewsEvent battle{NewsKind::ArmyDestroyed, s.cities[c].nat, s.cities[0].nat};
           battle.where = s.cities[c].crds;
           AddNews(ctx, battle,
                   std::string(Text(s.nations[s.cities[c].nat].name)) + " destroys army of " +
                       std::string(Text(s.nations[s.cities[0].nat].name)) + ".");
           break;
         }
       EndSinceLastTurn(ctx, me);
       // The window is shown before the list, because showing it may run InitializeForm, which
       // hides the list.
       window->Widget()->show();
       window->ShowSinceLastTurn();
       session.Save(window->Widget(), QStringLiteral("TInformation-since"));
       ctx = saved;
       // Comes after the context is restored, so that the list is hidden and the news printed from
       // the restored game, not the staged one.
       window->ShowNews();
     }});

}  // namespace

}  // namespace marevast::ui
