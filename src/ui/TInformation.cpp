/*
 * Shows the game's information text in a floating window that scrolls both ways. A rules object
 * holds the layout, the scroll state and the pieces of text to draw, while this widget turns Qt
 * events into calls on it. After such a call Sync copies the scroll state into the two bars and
 * asks for a repaint, and paintEvent draws whatever the rules then hold. Static registrations at
 * the end supply the window's factory and its screenshot.
 */
#include "ui/TInformation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <utility>

#include "views/Information.h"
#include "ui/GameFont.h"
#include "ui/GameText.h"
#include "ui/HelpWindow.h"
#include "ui/PendingInput.h"
#include "ui/Screenshots.h"
#include "ui/TPremierForm.h"
#include "ui/ToolWindow.h"
#include "ui/WindowRegistry.h"

namespace marevast::ui {

namespace {

using InfoRules = marevast::TInformation;

}  // namespace

TInformation::TInformation(TPremierForm& form)
    : QWidget(&form, GameToolWindowFlags()),
      form_(form),
      rules_(form.Context(), *this),
      textfont_(GameFont(InfoRules::textfontsize)),
      erasefont_(GameFont(InfoRules::erasefontsize)) {
  setObjectName(QStringLiteral("TInformation"));
  setWindowTitle(QString::fromLatin1(InfoRules::caption));
  SetHelpContext(this, InfoRules::helpcontext);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);
  // Made before the bars, since the loop below has it watch them too.
  keys_ = new KeysToMainWindow(form, this);
  keys_->Watch(this);

  scrollv_ = new QScrollBar(Qt::Vertical, this);
  scrollv_->setObjectName(QStringLiteral("ScrollBarV"));
  scrollh_ = new QScrollBar(Qt::Horizontal, this);
  scrollh_->setObjectName(QStringLiteral("ScrollBarH"));
  for (QScrollBar* bar : {scrollh_, scrollv_}) {
    bar->setAutoFillBackground(true);
    keys_->Watch(bar);
    connect(bar, &QScrollBar::valueChanged, this, &TInformation::Scrolled);
  }
  resize(rules_.layout.clientwidth, rules_.layout.clientheight);
}

// Every repaint measures each line it lays out, and the start of a turn lays the news and the
// nation's status out several times over: the widths are kept, the text shaping was most of the
// time from a human turn's end to the next.
int TInformation::TextWidth(std::string_view text) const {
  // The text alone is the key, which holds only while textfont_ stays the same; a change of font
  // would have to empty widths_.
  const std::string key(text);
  if (const auto known = widths_.find(key); known != widths_.end()) return known->second;
  // A full table is emptied whole, so it never grows past maxwidthskept and starts again with this
  // one text.
  if (widths_.size() >= maxwidthskept) widths_.clear();
  const int width = QFontMetrics(textfont_).horizontalAdvance(FromGameText(text));
  widths_.emplace(key, width);
  return width;
}

// ---- Window events ----

void TInformation::InitializeForm() {
  rules_.InitializeForm();
  // The scroll bars are set for the stored size already; placing the window changes nothing more.
  placing_ = true;
  PlaceGameWindow(this, form_, rules_.layout);
  placing_ = false;
  rules_.PaintForm();
  Sync();
}

void TInformation::showEvent(QShowEvent* event) {
  // A spontaneous show comes from the window system, such as a restore after minimising, and must
  // not lay the window out afresh.
  if (!event->spontaneous()) InitializeForm();
  QWidget::showEvent(event);
}

void TInformation::resizeEvent(QResizeEvent* event) {
  rules_.layout.clientwidth = width();
  rules_.layout.clientheight = height();
  // The new size is stored above first, so the rules see it here; during placement only the size
  // is taken over.
  if (!placing_) rules_.ResizeForm();
  Sync();
  QWidget::resizeEvent(event);
}

void TInformation::moveEvent(QMoveEvent* event) {
  rules_.layout.left = x();
  rules_.layout.top = y();
  QWidget::moveEvent(event);
}

void TInformation::closeEvent(QCloseEvent* event) { CheckQuit(form_, event); }

void TInformation::Scrolled() {
  // Either bar's signal ends here, so both positions are read.
  rules_.scrollh.SetPosition(scrollh_->value());
  rules_.scrollv.SetPosition(scrollv_->value());
  rules_.FormScrolled();
  Sync();
}

void TInformation::Sync() {
  // Without the blockers, setRange or setValue on the first bar could call Scrolled, which would
  // overwrite the rules' position for the second bar with its old value.
  const QSignalBlocker blockh(scrollh_), blockv(scrollv_);
  const int w = width(), h = height(), bar = InfoRules::barsize;
  const std::pair<QScrollBar*, const ScrollBarState*> bars[] = {{scrollh_, &rules_.scrollh}, {scrollv_, &rules_.scrollv}};
  for (auto [widget, state] : bars) {
    widget->setRange(state->min, state->max);
    widget->setPageStep(state->largechange);
    widget->setValue(state->position);
    widget->setVisible(state->visible);
  }
  // The bottom bar runs the whole width; the right one stands above it.
  scrollh_->setGeometry(0, h - bar, w, bar);
  // For example, with h 200 and bar 16 the right bar is 184 high while the bottom one shows,
  // otherwise 200.
  scrollv_->setGeometry(w - bar, 0, bar, h - (rules_.scrollh.visible ? bar : 0));
  update();
}

void TInformation::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int erasewidth = QFontMetrics(erasefont_).horizontalAdvance(QString::fromLatin1(rules_.blankline.c_str()));
  const int eraseheight = QFontMetrics(erasefont_).height();
  // Erasing comes before the text, or it would wipe out pieces lying on the same rows.
  for (const InfoErase& row : rules_.erased) painter.fillRect(row.x, row.y, erasewidth, eraseheight, Qt::white);
  painter.setFont(textfont_);
  const int ascent = QFontMetrics(textfont_).ascent();
  for (const InfoPiece& piece : rules_.pieces) {
    painter.setPen(piece.red ? QColor(0xFF, 0, 0) : QColor(0, 0, 0));
    // drawText wants the baseline while piece.y is the top of the line: y 20 with an ascent of 12
    // draws at 32.
    painter.drawText(piece.x, piece.y + ascent, FromGameText(piece.text));
  }
}

// ---- The main window's and the frontend's calls ----

void TInformation::StoreLayout() {
  rules_.layout = LayoutOf(this);
  rules_.StoreFormPosition();
}

void TInformation::Refresh() {
  rules_.PaintForm();
  Sync();
}

void TInformation::PrintInfo() {
  rules_.PrintInfo();
  Sync();
}

void TInformation::ShowNews() {
  rules_.PrintNews();
  Sync();
}

bool TInformation::TakeLeftClick() { return TakeLeftPress(this); }

namespace {

// Only the factory is stored during static initialisation; the window is made when it is called
// with a form, which becomes its parent and so deletes it.
const bool registered = RegisterGameWindow({3, QStringLiteral("TInformation"), [](TPremierForm& form) {
                                              form.Windows().information = new TInformation(form);
                                            }});

// The status of the human nation, as a player sees it on opening the game.
const bool shot = RegisterScreenshot({33, QStringLiteral("TInformation"), [](ScreenshotSession& session) {
                                        InformationWindow* window = session.Form().Windows().information;
                                        if (!window) return;
                                        // Showing a hidden window runs InitializeForm, so this
                                        // comes before the status is requested.
                                        window->Widget()->show();
                                        ShowNationStatus(session.Form().Context(), session.Form().State().turn);
                                        session.Save(window->Widget(), QStringLiteral("TInformation"));
                                      }});

}  // namespace

}  // namespace marevast::ui
