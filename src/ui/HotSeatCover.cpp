/*
 * Builds a frameless dialog from a nation's emblem, its name and its leader, and closes it with
 * accept() on a left click or on Return, Enter or Space. The constructor does the whole layout,
 * and the two event handlers are the way out. The end of the code registers a scene that shows the
 * same dialog in a fixed size for a screenshot.
 */
#include "ui/HotSeatCover.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "ui/Art.h"
#include "ui/GameFont.h"
#include "ui/GameText.h"
#include "ui/QtPremierForm.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"

namespace marevast::ui {

HotSeatCover::HotSeatCover(const QString& nation, const QString& leader, int nationNumber, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("HotSeatCover"));
  setWindowTitle(QStringLiteral("Marevast 2"));
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(0x1c, 0x2a, 0x44));
  colours.setColor(QPalette::WindowText, QColor(0xf2, 0xe8, 0xcf));
  setPalette(colours);

  auto* column = new QVBoxLayout(this);
  // Two parts of the spare height go above the block and three below, so it sits a little over the
  // middle: of 500 spare pixels, 200 are above and 300 below.
  column->addStretch(2);
  const QPixmap picture = ArtFrame(QStringLiteral(":/art/toolbar/nations.png"), nationNumber, 0, QSize(20, 20));
  // Without a picture the emblem is left out, and the text alone names the nation.
  if (!picture.isNull()) {
    auto* emblem = new QLabel(this);
    // Four times the glyph, whole pixels, so the emblem stays sharp.
    emblem->setPixmap(
        SharpPixmap(picture.scaled(80, 80, Qt::IgnoreAspectRatio, Qt::FastTransformation), devicePixelRatioF()));
    emblem->setAlignment(Qt::AlignCenter);
    column->addWidget(emblem);
  }
  auto* title = new QLabel(nation + QStringLiteral("'s turn"), this);
  title->setObjectName(QStringLiteral("lbl_nation"));
  title->setFont(GameFont(32, true));
  title->setAlignment(Qt::AlignCenter);
  column->addWidget(title);
  auto* who = new QLabel(leader + QStringLiteral(", click to begin your turn."), this);
  who->setObjectName(QStringLiteral("lbl_leader"));
  who->setFont(GameFont(16));
  who->setAlignment(Qt::AlignCenter);
  column->addWidget(who);
  column->addStretch(3);

  setWindowState(Qt::WindowFullScreen);
}

void HotSeatCover::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) accept();
}

void HotSeatCover::keyPressEvent(QKeyEvent* event) {
  // Other keys end here, because the handler of QDialog is not called for them.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) accept();
}

namespace {
const bool screenshotRegistered =
    RegisterScreenshot({15, QStringLiteral("HotSeatCover"), [](ScreenshotSession& session) {
                          const TNation& nation = session.Form().State().nations[ScreenshotSession::humanNation];
                          HotSeatCover cover(FromGameText(Text(nation.name)), FromGameText(Text(nation.leader)),
                                             ScreenshotSession::humanNation, &session.Form());
                          // Undoes the full-screen state set by the constructor, so that the
                          // picture is 800 x 450 and does not depend on the screen.
                          cover.setWindowState(Qt::WindowNoState);
                          cover.resize(800, 450);
                          session.Save(&cover, QStringLiteral("HotSeatCover"));
                        }});
}  // namespace

}  // namespace marevast::ui
