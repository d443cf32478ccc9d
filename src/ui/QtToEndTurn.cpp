/*
 * Asks whether the turn is really over, listing the findings handed in by the caller. The
 * constructor lays out one label for each line shown and, where the line has a square on the map,
 * a "Show" button and a double click that both run Choose. Choose records the line and rejects, so
 * the caller sees the same result as for "Make more moves" and tells the two apart by Chosen. The
 * screenshot scene at the end runs the real check on an altered copy of the game.
 */
#include "ui/QtToEndTurn.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "state/SharedOps.h"
#include "turns/TurnSequence.h"
#include "ui/DialogWidgets.h"
#include "ui/GameFont.h"
#include "ui/GameText.h"
#include "ui/QtPremierForm.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"
#include "views/TToEndTurn.h"

namespace marevast::ui {

QtToEndTurn::QtToEndTurn(const std::vector<std::string>& lines, const std::vector<TCoords>& squares, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("TToEndTurn"));
  setWindowTitle(QStringLiteral("End turn ?"));
  setFixedSize(clientwidth, clientheight);
  move(10, 60);
  setFont(GameFont(9));

  // The findings on a white box, one line every 16 pixels.
  auto* box = new QLabel(this);
  box->setObjectName(QStringLiteral("pnl_lines"));
  box->setAutoFillBackground(true);
  box->setStyleSheet(QStringLiteral("background: white; border: 1px solid #808080;"));
  // The box reaches 10 pixels beyond the lines on either side: it starts at 18 and is 420 - 36 =
  // 384 wide.
  box->setGeometry(linesleft - 10, linestop - 8, clientwidth - 2 * (linesleft - 10),
                   TToEndTurn::shownlines * linespacing + 16);
  // Lines beyond the number the box has room for are dropped.
  const int shown = std::min<int>(int(lines.size()), TToEndTurn::shownlines);
  for (int i = 0; i < shown; ++i) {
    // The label is a child of the dialog and made after the box, so it lies above it, and its
    // transparent background lets the white through.
    auto* line = new QLabel(FromGameText(lines[i]), this);
    line->setObjectName(QStringLiteral("lbl_line%1").arg(i + 1));
    line->setStyleSheet(QStringLiteral("background: transparent; color: black;"));
    line->setGeometry(linesleft, linestop + i * linespacing, clientwidth - 2 * linesleft, linespacing);
    // squares may be shorter than lines, and is empty from the shorter constructor. A line without
    // a square on the map stays plain text, with no button and no double click.
    if (i >= int(squares.size()) || !OnMap(squares[i])) continue;
    auto* show = new QPushButton(QStringLiteral("Show"), this);
    show->setObjectName(QStringLiteral("btn_show%1").arg(i + 1));
    show->setToolTip(QStringLiteral("Select this on the unit map and make more moves"));
    show->setFont(GameFont(8));
    show->setAutoDefault(true);  // Enter on a focused "Show" shows, as in every dialog
    show->setGeometry(clientwidth - linesleft - showwidth + 6, linestop + i * linespacing, showwidth, linespacing);
    // The line ends before its button, in a smaller font where the game's runs wide.
    line->resize(show->x() - linesleft - 4, linespacing);
    FitText(line);
    connect(show, &QPushButton::clicked, this, [this, i] { Choose(i); });
    // The property marks the label as one that can be chosen and carries its index to eventFilter.
    line->setProperty("line", i);
    line->installEventFilter(this);
  }

  // bottom() is the last pixel inside the box. With five lines the box would cover 16 to 111, and
  // this text would start at 127.
  const int labelstop = box->geometry().bottom() + 16;
  // A little wider than the box, for the fonts that run wide.
  auto* more = new QLabel(QStringLiteral("If you have not finished your turn click   MAKE MORE MOVES."), this);
  more->setGeometry(linesleft - 14, labelstop, clientwidth - 2 * (linesleft - 14), 20);
  auto* finished = new QLabel(QStringLiteral("If you are finished moving this turn click   END TURN."), this);
  finished->setGeometry(linesleft - 14, labelstop + 24, clientwidth - 2 * (linesleft - 14), 20);

  auto* end = new QPushButton(QStringLiteral("End turn"), this);
  end->setObjectName(QStringLiteral("btn_ok"));
  end->setGeometry(clientwidth / 2 - 150, clientheight - 48, 130, 30);
  connect(end, &QPushButton::clicked, this, &QDialog::accept);
  auto* moves = new QPushButton(QStringLiteral("Make more moves"), this);
  moves->setObjectName(QStringLiteral("Button1"));
  // Enter goes back to the turn unless another button has the focus, so a stray key does not end
  // it.
  moves->setDefault(true);
  moves->setGeometry(clientwidth / 2 + 20, clientheight - 48, 130, 30);
  connect(moves, &QPushButton::clicked, this, &QDialog::reject);
}

void QtToEndTurn::Choose(int line) {
  // Stored before reject, because closing the dialog hands control back to the caller, who then
  // reads Chosen.
  chosen_ = line;
  reject();
}

// Turns a double click on a marked label into the choice of its line and swallows the event. The
// rest goes on to QDialog.
bool QtToEndTurn::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick && watched->property("line").isValid()) {
    Choose(watched->property("line").toInt());
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

namespace {
// Carthage's armies as a careless player leaves them: short of supplies (not so short that their
// moves are cut, which would count as moving) and of pay.
const bool screenshotRegistered =
    RegisterScreenshot({11, QStringLiteral("TToEndTurn"), [](ScreenshotSession& session) {
                          // A copy, so the armies changed below leave the session's own game as it
                          // was.
                          GameState careless = session.Form().State();
                          for (int a = 0; a < careless.armiestotal; ++a)
                            if (careless.armies[a].nat == ScreenshotSession::humanNation) {
                              // The supply grows with the troops and is at least 1: 20000 men give
                              // 300000 / 10000 + 1 = 31, and 500 men give 0 + 1 = 1.
                              careless.armies[a].supply =
                                  static_cast<int16_t>(TotalTroops(careless, a) * 15 / 10000 + 1);
                              careless.armies[a].money = -1;
                            }
                          const TToEndTurn check(CheckEndOfTurn(careless));
                          QtToEndTurn dialog(check.Shown(), check.ShownSquares(), &session.Form());
                          session.Save(&dialog, QStringLiteral("TToEndTurn"));
                        }});
}  // namespace

}  // namespace marevast::ui
